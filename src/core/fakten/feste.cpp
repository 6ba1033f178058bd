/*
 * Builds the catalogue of feasts from built-in tables and works out on which day a feast or period
 * falls in a given year. A feast is one of three kinds, a fixed day, a distance from Easter or an
 * Ember day after an anchor, and festDatum() turns each into a QDate under the chosen calendar,
 * Easter rule and diocese. festeAm() goes the other way by computing the feasts of the year and
 * comparing them with the day. The catalogue and the lists of periods and local feasts are built
 * once, at first use, and stay unchanged, so pointers to their entries remain valid.
 */
#include "feste.h"

#include "bistuemer.h"
#include "kalender.h"
#include "tsv.h"

#include <algorithm>

namespace {

const char bewegliche_feste[] =
#include "tabellen/bewegliche_feste.inc"
    ;
const char quatember_tsv[] =
#include "tabellen/quatember.inc"
    ;
const char zeitraeume_tsv[] =
#include "tabellen/zeitraeume.inc"
    ;
const char ortsfeste_tsv[] =
#include "tabellen/ortsfeste.inc"
    ;

// An empty or unreadable field gives 0, and 0 has a meaning in some columns: as a distance it is
// Easter Sunday itself, and as the month of an Ember anchor it says that the anchor is counted
// from Easter.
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
    const TsvTabelle t(std::string_view(text, sizeof text - 1), "data/tabellen/heilige.tsv");
    const int name = t.spalte("name"), monat = t.spalte("monat"), tag = t.spalte("tag"),
              schaltjahrtag = t.spalte("schaltjahrtag"), latein = t.spalte("latein"),
              genitiv = t.spalte("genitiv"), varianten = t.spalte("varianten"),
              mehrdeutig = t.spalte("mehrdeutig"), abweichend = t.spalte("abweichend"),
              quelle = t.spalte("quelle");
    QVector<Fest> feste;
    for (int z = 0; z < t.zeilen(); ++z) {
        Fest f{t.text(z, name), {}, FestArt::Fest};
        f.monat = zahl(t, z, monat);
        f.tag = zahl(t, z, tag);
        // Every year has the day: 29 February is no fixed feast's.
        if (f.name.isEmpty() || !QDate(2000, f.monat, f.tag).isValid() || (f.monat == 2 && f.tag == 29))
            qFatal("%s:%d: a fixed feast needs a name and a day other than 29 February", t.dateiname(),
                   t.zeilennummer(z));
        // The column is checked but not stored: a row with tag 24 must hold 25 here and month 2,
        // and only the flag is kept. festDatum() adds the day.
        if (!t.feld(z, schaltjahrtag).empty()) {
            // The one rule the catalogue knows: the day after in leap years.
            if (zahl(t, z, schaltjahrtag) != f.tag + 1 || f.monat != 2)
                qFatal("%s:%d: schaltjahrtag must be the next day of February", t.dateiname(), t.zeilennummer(z));
            f.schaltjahrEinTagSpaeter = true;
        }
        f.latein = t.text(z, latein);
        f.genitiv = t.text(z, genitiv);
        // The Latin name and its genitive come first among the variants, before the spellings of
        // the table.
        for (const QString &v : {f.latein, f.genitiv})
            if (!v.isEmpty())
                f.varianten.append(v);
        f.varianten += t.werte(z, varianten).toVector();
        f.mehrdeutig = t.werte(z, mehrdeutig).toVector();
        f.abweichend = t.werte(z, abweichend).toVector();
        f.quelle = t.text(z, quelle);
        if (f.quelle.isEmpty())
            qFatal("%s:%d: every row names its source", t.dateiname(), t.zeilennummer(z));
        feste.append(f);
    }
    // These must join before the sort to land at their place in the year. As the sort is stable,
    // they follow the general feasts of the same day.
    feste += bistumsfeste(); // the feasts of one diocese alone
    std::stable_sort(feste.begin(), feste.end(), [](const Fest &a, const Fest &b) {
        return a.monat != b.monat ? a.monat < b.monat : a.tag < b.tag;
    });
    return feste;
}

// The movable feasts, days from Easter (bewegliche_feste.tsv).
void bewegliche(QVector<Fest> &k)
{
    const TsvTabelle t(std::string_view(bewegliche_feste, sizeof bewegliche_feste - 1), "bewegliche_feste.tsv");
    const int name = t.spalte("name"), ostern = t.spalte("ostern"), schreibweisen = t.spalte("schreibweisen");
    for (int z = 0; z < t.zeilen(); ++z) {
        Fest f{t.text(z, name), t.werte(z, schreibweisen).toVector(), FestArt::Beweglich};
        // Negative before Easter, positive after it: -2 is Good Friday, 39 Ascension Day.
        f.versatz = zahl(t, z, ostern);
        k.append(f);
    }
}

// The Ember Wednesday, Friday and Saturday after each anchor of
// quatember.tsv: a Sunday counted from Easter or a fixed day.
void quatember(QVector<Fest> &k)
{
    const TsvTabelle t(std::string_view(quatember_tsv, sizeof quatember_tsv - 1), "quatember.tsv");
    const int nach = t.spalte("nach"), ostern = t.spalte("ostern"), monat = t.spalte("monat"), tag = t.spalte("tag"),
              latein = t.spalte("latein");
    // The weekdays count from Sunday as 0, the same numbering that festDatum() gets from
    // dayOfWeek() % 7; the two must stay in step.
    static const struct {
        const char *deutsch;
        const char *latein;
        int wochentag;
    } Tage[] = {{"Quatembermittwoch", "feria quarta quatuor temporum", 3},
                {"Quatemberfreitag", "feria sexta quatuor temporum", 5},
                {"Quatembersamstag", "sabbatum quatuor temporum", 6}};
    for (int z = 0; z < t.zeilen(); ++z)
        for (const auto &w : Tage) {
            Fest f{QString::fromUtf8(w.deutsch) + QStringLiteral(" nach ") + t.text(z, nach),
                   {QString::fromUtf8(w.latein) + QLatin1Char(' ') + t.text(z, latein)},
                   FestArt::Quatember};
            // Both kinds of anchor are copied as they are. A month other than 0 makes festDatum()
            // use the fixed day and ignore versatz.
            f.versatz = zahl(t, z, ostern);
            f.monat = zahl(t, z, monat);
            f.tag = zahl(t, z, tag);
            f.wochentag = w.wochentag;
            k.append(f);
        }
}

// The fixed feasts in the order of the year, then the movable feasts and the
// Ember days, each in the order of their tables.
QVector<Fest> baueKatalog()
{
    QVector<Fest> k = festeAusTabelle();
    bewegliche(k);
    quatember(k);
    return k;
}

// Takes a day in the chosen calendar and returns it in Gregorian reckoning, so the result can lie
// in the next year: the Julian 25 December 1700 is 5 January 1701.
QDate tagDesKalenders(int Jahr, int monat, int tag, bool isJulianisch)
{
    return isJulianisch ? ausJulianischemDatum(Jahr, monat, tag) : QDate(Jahr, monat, tag);
}

} // namespace

// Names the catalogue's general day, without regard to a diocese or a leap year. Feasts with no
// other days on record give an empty note.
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

// The first call reads the tables of the feasts and, through bistumsfeste(), those of the
// dioceses. Code that runs while the catalogue is being built must not call this.
const QVector<Fest> &festkalender()
{
    static const QVector<Fest> katalog = baueKatalog();
    return katalog;
}

// An invalid QDate means that the feast has no day in this year and diocese, so callers must test
// for it. Only fixed feasts depend on the diocese; the other kinds ignore it.
QDate festDatum(const Fest &fest, int Jahr, bool isJulianisch, Osterrechnung regel, const QString &bistum)
{
    // Entered also without a chosen diocese if the feast belongs to one, because such a feast must
    // then be refused. The first and last year of its period still count.
    if (fest.art == FestArt::Fest && (!bistum.isEmpty() || !fest.bistum.isEmpty())) {
        // The diocese's own day (bistuemer.h); a feast of another diocese, or
        // outside the years it kept it, has none.
        if (!fest.bistum.isEmpty()
            && (fest.bistum != bistum || (fest.bistumVon && Jahr < fest.bistumVon)
                || (fest.bistumBis && Jahr > fest.bistumBis)))
            return QDate();
        int monat = 0, tag = 0;
        // The diocese's day is final: the shift for leap years further down is not applied to it.
        if (bistumsTag(fest, bistum, Jahr, monat, tag))
            return tagDesKalenders(Jahr, monat, tag, isJulianisch);
    }
    // Easter is left out for fixed feasts, which do not need it; festeAm() comes through here for
    // the whole catalogue.
    const QDate EasterDate = fest.art == FestArt::Fest ? QDate() : osterDatum(Jahr, isJulianisch, regel);
    switch (fest.art) {
    case FestArt::Beweglich:
        return EasterDate.addDays(fest.versatz);
    case FestArt::Fest: {
        // The leap year is that of the calendar in use. 1700 has a 29 February in the Julian
        // calendar only, so a feast of 24 February moves to the 25th there and stays put in the
        // Gregorian one.
        const bool spaeter = fest.schaltjahrEinTagSpaeter && pruefeSchaltjahr(Jahr, !isJulianisch);
        return tagDesKalenders(Jahr, fest.monat, fest.tag + (spaeter ? 1 : 0), isJulianisch);
    }
    case FestArt::Quatember: {
        const QDate anker = fest.monat == 0 ? EasterDate.addDays(fest.versatz)
                                            : tagDesKalenders(Jahr, fest.monat, fest.tag, isJulianisch);
        // Strictly after the anchor: 1..7 days on. Weekdays agree in both
        // calendars, so the toolkit's Gregorian weekday serves.
        const int w = anker.dayOfWeek() % 7; // 0 Sunday
        // Adding 6 keeps the left side of % from going negative, and the 1 added at the end rules
        // out the anchor itself. From a Sunday (w 0) to Wednesday (3): 9 % 7 + 1 = 3 days; from a
        // Wednesday to Wednesday: 6 % 7 + 1 = 7.
        return anker.addDays((fest.wochentag - w + 6) % 7 + 1);
    }
    }
    // Reached only by a kind that the switch does not list.
    return QDate();
}

// Tries every feast, since the movable ones have no fixed place to look up. The pointers lead into
// the static catalogue and must not be deleted.
QVector<const Fest *> festeAm(const QDate &tag, bool isJulianisch, Osterrechnung regel, const QString &bistum)
{
    QVector<const Fest *> treffer;
    // Needed because two invalid dates compare equal: without it, an invalid day would match each
    // feast that festDatum() refuses for the diocese.
    if (!tag.isValid())
        return treffer;
    // The year must come from the calendar in use. 5 January 1701 is still 25 December 1700 in the
    // Julian calendar, and with 1701 Christmas would be missed.
    const int Jahr = isJulianisch ? julianischesDatum(tag).jJahr : tag.year();
    for (const Fest &f : festkalender())
        if (festDatum(f, Jahr, isJulianisch, regel, bistum) == tag)
            treffer.append(&f);
    return treffer;
}

const QVector<Zeitraum> &zeitraeume()
{
    static const QVector<Zeitraum> liste = [] {
        QVector<Zeitraum> l;
        const TsvTabelle t(std::string_view(zeitraeume_tsv, sizeof zeitraeume_tsv - 1), "zeitraeume.tsv");
        const int name = t.spalte("zeitraum"), schreibweisen = t.spalte("schreibweisen"), bezug = t.spalte("bezug"),
                  von = t.spalte("von"), bis = t.spalte("bis");
        for (int z = 0; z < t.zeilen(); ++z) {
            Zeitraum r{t.text(z, name), t.werte(z, schreibweisen).toVector()};
            // The reference decides what von and bis mean: days from Easter, or days of the months
            // in monat and bisMonat. Distances go through zahl() because their minus is a sign,
            // while in "12-25" it separates month 12 from day 25.
            r.vonOstern = t.feld(z, bezug) == "Ostern";
            if (r.vonOstern) {
                r.von = zahl(t, z, von);
                r.bis = zahl(t, z, bis);
            } else { // "12-25": month and day
                r.monat = t.text(z, von).section(QLatin1Char('-'), 0, 0).toInt();
                r.von = t.text(z, von).section(QLatin1Char('-'), 1, 1).toInt();
                r.bisMonat = t.text(z, bis).section(QLatin1Char('-'), 0, 0).toInt();
                r.bis = t.text(z, bis).section(QLatin1Char('-'), 1, 1).toInt();
            }
            l.append(r);
        }
        return l;
    }();
    return liste;
}

// These entries have spellings and a note but no day, so nothing here computes a date for them.
// The line number of the table is kept with each.
const QVector<Ortsfest> &ortsfeste()
{
    static const QVector<Ortsfest> liste = [] {
        QVector<Ortsfest> l;
        const TsvTabelle t(std::string_view(ortsfeste_tsv, sizeof ortsfeste_tsv - 1), "ortsfeste.tsv");
        const int name = t.spalte("ortsfest"), schreibweisen = t.spalte("schreibweisen"), hinweis = t.spalte("hinweis");
        for (int z = 0; z < t.zeilen(); ++z)
            l.append(Ortsfest{t.text(z, name), t.werte(z, schreibweisen).toVector(), t.text(z, hinweis),
                              t.zeilennummer(z)});
        return l;
    }();
    return liste;
}

// Returns the first and last day in Gregorian reckoning. A period from Easter moves with the
// Easter rule; a fixed one takes both ends in the same Jahr and does not use the rule. No diocese
// enters here.
QPair<QDate, QDate> zeitraumTage(const Zeitraum &zeitraum, int Jahr, bool isJulianisch, Osterrechnung regel)
{
    if (zeitraum.vonOstern) {
        const QDate ostern = osterDatum(Jahr, isJulianisch, regel);
        return {ostern.addDays(zeitraum.von), ostern.addDays(zeitraum.bis)};
    }
    return {tagDesKalenders(Jahr, zeitraum.monat, zeitraum.von, isJulianisch),
            tagDesKalenders(Jahr, zeitraum.bisMonat, zeitraum.bis, isJulianisch)};
}
