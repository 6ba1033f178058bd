/*
 * Builds the catalogue of feasts and works out the day on which a feast falls in a given year.
 * Fixed feasts come from the embedded table, movable feasts and Ember days are added in code, and
 * baueKatalog merges both into one list that festkalender keeps for the whole run. festDatum turns
 * an entry and a year into a day; festeAm goes the other way by asking festDatum about every
 * entry. A fault in the table stops the program when the catalogue is first asked for.
 */
#include "feste.h"

#include "kalender.h"
#include "tsv.h"

#include <algorithm>

namespace {

// versatz counts days from Easter Sunday, negative before it.
Fest beweglich(const char *name, int versatz, std::initializer_list<const char *> varianten)
{
    Fest f{QString::fromUtf8(name), {}, FestArt::Beweglich};
    f.versatz = versatz;
    for (const char *v : varianten)
        f.varianten.append(QString::fromUtf8(v));
    return f;
}

QVector<QString> werte(const TsvTabelle &t, int zeile, int spalte)
{
    QVector<QString> w;
    for (const std::string_view v : tsvWerte(t.feld(zeile, spalte)))
        w.append(QString::fromUtf8(v.data(), static_cast<int>(v.size())));
    return w;
}

// An empty field and one that is no number both give 0. As a month or day 0 makes no valid date,
// so festeAusTabelle stops on it.
int zahl(const TsvTabelle &t, int zeile, int spalte)
{
    bool ok = false;
    const int n = t.text(zeile, spalte).toInt(&ok);
    return ok ? n : 0;
}

// The fixed feasts of data/tabellen/heilige.tsv, in the order of the year; of
// feasts on one day the table's first stands first.
QVector<Fest> festeAusTabelle()
{
    static const char text[] =
#include "tabellen/heilige.inc"
        ;
    // sizeof counts the closing NUL of the literal, which is not part of the table.
    const TsvTabelle t(std::string_view(text, sizeof text - 1), "data/tabellen/heilige.tsv");
    const int name = t.spalte("name"), monat = t.spalte("monat"), tag = t.spalte("tag"),
              schaltjahrtag = t.spalte("schaltjahrtag"), latein = t.spalte("latein"),
              genitiv = t.spalte("genitiv"), varianten = t.spalte("varianten"),
              mehrdeutig = t.spalte("mehrdeutig"), abweichend = t.spalte("abweichend"),
              quelle = t.spalte("quelle");
    QVector<Fest> feste;
    for (int z = 0; z < t.zeilen(); ++z) {
        Fest f{t.text(z, name), {}, FestArt::Fest};
        // The check below uses 2000, a leap year, where 29 February is valid; that day therefore
        // needs its own test.
        f.monat = zahl(t, z, monat);
        f.tag = zahl(t, z, tag);
        // Every year has the day: 29 February is no fixed feast's.
        if (f.name.isEmpty() || !QDate(2000, f.monat, f.tag).isValid() || (f.monat == 2 && f.tag == 29))
            qFatal("%s:%d: a fixed feast needs a name and a day other than 29 February", t.dateiname(),
                   t.zeilennummer(z));
        // The number is only checked, not stored: a row for 24 February must say 25 here, and
        // festDatum adds the one day itself.
        if (!t.feld(z, schaltjahrtag).empty()) {
            // The one rule the catalogue knows: the day after in leap years.
            if (zahl(t, z, schaltjahrtag) != f.tag + 1 || f.monat != 2)
                qFatal("%s:%d: schaltjahrtag must be the next day of February", t.dateiname(), t.zeilennummer(z));
            f.schaltjahrEinTagSpaeter = true;
        }
        f.latein = t.text(z, latein);
        f.genitiv = t.text(z, genitiv);
        // The Latin name and the genitive also count as variants, ahead of those listed in the
        // table.
        for (const QString &v : {f.latein, f.genitiv})
            if (!v.isEmpty())
                f.varianten.append(v);
        f.varianten += werte(t, z, varianten);
        f.mehrdeutig = werte(t, z, mehrdeutig);
        f.abweichend = werte(t, z, abweichend);
        f.quelle = t.text(z, quelle);
        if (f.quelle.isEmpty())
            qFatal("%s:%d: every row names its source", t.dateiname(), t.zeilennummer(z));
        feste.append(f);
    }
    // baueKatalog walks this list once from front to back, so it relies on the order by month and
    // day.
    std::stable_sort(feste.begin(), feste.end(), [](const Fest &a, const Fest &b) {
        return a.monat != b.monat ? a.monat < b.monat : a.tag < b.tag;
    });
    return feste;
}

// The Ember Wednesday, Friday and Saturday after an anchor: a Sunday counted
// from Easter (monat 0) or a fixed day.
void quatember(QVector<Fest> &k, const char *nach, int versatz, int tag, int monat, const char *latein)
{
    // Weekdays count from Sunday as 0, the way festDatum reduces dayOfWeek.
    static const struct {
        const char *deutsch;
        const char *latein;
        int wochentag;
    } Tage[] = {{"Quatembermittwoch", "feria quarta quatuor temporum", 3},
                {"Quatemberfreitag", "feria sexta quatuor temporum", 5},
                {"Quatembersamstag", "sabbatum quatuor temporum", 6}};
    for (const auto &t : Tage) {
        Fest f{QString::fromUtf8(t.deutsch) + QStringLiteral(" nach ") + QString::fromUtf8(nach),
               {QString::fromUtf8(t.latein) + QLatin1Char(' ') + QString::fromUtf8(latein)},
               FestArt::Quatember};
        // festDatum reads versatz only when monat is 0, and otherwise tag and monat; the caller
        // passes 0 for the unused ones.
        f.versatz = versatz;
        f.tag = tag;
        f.monat = monat;
        f.wochentag = t.wochentag;
        k.append(f);
    }
}

QVector<Fest> baueKatalog()
{
    QVector<Fest> k;
    const QVector<Fest> feste = festeAusTabelle();
    // Index of the next fixed feast not yet in the catalogue, carried from one festeBis call to
    // the next.
    int naechstes = 0;
    // The fixed feasts up to and including the one named; the movable feasts
    // keep their places among them.
    auto festeBis = [&](const char *name) {
        while (naechstes < feste.size()) {
            k.append(feste.at(naechstes));
            // The index moves past the named feast before the return, so the next call starts
            // behind it. The calls must follow the order of the sorted table: a name already
            // passed is not found again and ends in the qFatal below.
            if (feste.at(naechstes++).name == QString::fromUtf8(name))
                return;
        }
        qFatal("data/tabellen/heilige.tsv: no feast %s", name);
    };
    festeBis("Matthias");
    // In a year with Easter on 16 April, -47 gives 28 February, or 29 February in a leap year.
    k.append(beweglich("Fastnacht", -47, {"Fastnachtsdienstag", "Faschingsdienstag"}));
    k.append(beweglich("Aschermittwoch", -46, {"Dies cinerum", "Feria quarta cinerum", "Cineres", "Cinerum",
                                              "Caput ieiunii"}));
    // Invocavit is the Sunday 42 days before Easter, so its Ember days fall 39, 37 and 36 days
    // before Easter.
    quatember(k, "Invocavit", -42, 0, 0, "post Invocavit");
    festeBis("Mariä Verkündigung");
    k.append(beweglich("Gründonnerstag", -3, {"Coena Domini", "Feria quinta in coena Domini",
                                               "Hoher Donnerstag"}));
    k.append(beweglich("Karfreitag", -2, {"Parasceve", "Feria sexta in parasceve", "Stiller Freitag",
                                           "Charfreitag"}));
    k.append(beweglich("Karsamstag", -1, {"Sabbatum sanctum", "Ostersonnabend", "Ostersamstag",
                                           "Karsonnabend", "Charsamstag"}));
    k.append(beweglich("Ostermontag", 1, {"Feria secunda Paschae", "Zweiter Ostertag", "2. Ostertag"}));
    k.append(beweglich("Osterdienstag", 2, {"Feria tertia Paschae", "Dritter Ostertag", "3. Ostertag"}));
    festeBis("Kreuzauffindung");
    k.append(beweglich("Christi Himmelfahrt", 39, {"Ascensio Domini", "Ascensionis Domini", "Himmelfahrt",
                                                    "Auffahrt Christi"}));
    k.append(beweglich("Pfingstmontag", 50, {"Feria secunda Pentecostes", "Zweiter Pfingsttag",
                                              "2. Pfingsttag"}));
    k.append(beweglich("Pfingstdienstag", 51, {"Feria tertia Pentecostes", "Dritter Pfingsttag",
                                                  "3. Pfingsttag"}));
    quatember(k, "Pfingsten", 49, 0, 0, "post Pentecosten");
    k.append(beweglich("Fronleichnam", 60, {"Corpus Christi", "Corporis Christi", "Festum Corporis Christi"}));
    festeBis("Kreuzerhöhung");
    // A fixed anchor, 14 September: the Easter offset stays 0 and is not read.
    quatember(k, "Kreuzerhöhung", 0, 14, 9, "post Exaltationem crucis");
    festeBis("Lucia");
    quatember(k, "Lucia", 0, 13, 12, "post Luciae");
    // The fixed feasts after Lucia; without this the end of the year would be missing.
    k += feste.mid(naechstes);
    return k;
}

QDate tagDesKalenders(int Jahr, int monat, int tag, bool isJulianisch)
{
    // Either way the result is a QDate in Gregorian reckoning, so days from both calendars can be
    // compared directly.
    return isJulianisch ? ausJulianischemDatum(Jahr, monat, tag) : QDate(Jahr, monat, tag);
}

} // namespace

// Gives an empty string for a feast without deviating days; otherwise names the day used here and
// lists the others.
QString festHinweis(const Fest &fest)
{
    if (fest.abweichend.isEmpty())
        return QString();
    QString andere;
    for (const QString &a : fest.abweichend)
        andere += (andere.isEmpty() ? QString() : QStringLiteral("; ")) + a;
    return fest.name + QStringLiteral(" steht hier am ") + QString::number(fest.tag) + QLatin1Char('.')
           + QString::number(fest.monat) + QStringLiteral(".; andere Tage: ") + andere + QLatin1Char('.');
}

const QVector<Fest> &festkalender()
{
    // festeAm hands out pointers into this list, so it must stay unchanged once built.
    static const QVector<Fest> katalog = baueKatalog();
    return katalog;
}

QDate festDatum(const Fest &fest, int Jahr, bool isJulianisch, Osterrechnung regel)
{
    // A fixed feast does not need Easter, so the computation is skipped and the invalid date is
    // never read.
    const QDate EasterDate = fest.art == FestArt::Fest ? QDate() : osterDatum(Jahr, isJulianisch, regel);
    switch (fest.art) {
    case FestArt::Beweglich:
        return EasterDate.addDays(fest.versatz);
    case FestArt::Fest: {
        // The leap year is that of the calendar asked for: 1700 has a 29 February in the Julian
        // calendar but not in the Gregorian, so a flagged feast of 24 February moves to the 25th
        // only in the Julian one.
        const bool spaeter = fest.schaltjahrEinTagSpaeter && pruefeSchaltjahr(Jahr, !isJulianisch);
        return tagDesKalenders(Jahr, fest.monat, fest.tag + (spaeter ? 1 : 0), isJulianisch);
    }
    case FestArt::Quatember: {
        const QDate anker = fest.monat == 0 ? EasterDate.addDays(fest.versatz)
                                            : tagDesKalenders(Jahr, fest.monat, fest.tag, isJulianisch);
        // Strictly after the anchor: 1..7 days on. Weekdays agree in both
        // calendars, so the toolkit's Gregorian weekday serves.
        const int w = anker.dayOfWeek() % 7; // 0 Sunday
        // From a Sunday (w = 0) to Wednesday: (3 - 0 + 6) % 7 + 1 = 3 days. From a Wednesday (w =
        // 3): 6 % 7 + 1 = 7, the next week and not the anchor itself. The + 6 also keeps the
        // dividend from going negative.
        return anker.addDays((fest.wochentag - w + 6) % 7 + 1);
    }
    }
    return QDate();
}

QVector<const Fest *> festeAm(const QDate &tag, bool isJulianisch, Osterrechnung regel)
{
    QVector<const Fest *> treffer;
    if (!tag.isValid())
        return treffer;
    // The two years differ around New Year: 5 January 1800 is 25 December 1799 in the Julian
    // calendar, and its feasts must be sought in 1799.
    const int Jahr = isJulianisch ? julianischesDatum(tag).jJahr : tag.year();
    // One year is enough: the offsets run from -47 to 60 days around Easter, and the Ember days
    // after Lucia end by 20 December, so no feast spills into a neighbouring year.
    for (const Fest &f : festkalender())
        if (festDatum(f, Jahr, isJulianisch, regel) == tag)
            treffer.append(&f);
    return treffer;
}
