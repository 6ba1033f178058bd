#include "feste.h"

#include "kalender.h"
#include "tsv.h"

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

QVector<QString> werte(const TsvTabelle &t, int zeile, int spalte)
{
    QVector<QString> v;
    for (const std::string_view w : tsvWerte(t.feld(zeile, spalte)))
        v.append(QString::fromUtf8(w.data(), int(w.size())));
    return v;
}

int zahl(const TsvTabelle &t, int zeile, int spalte)
{
    return t.text(zeile, spalte).toInt();
}

Fest fest(const char *name, int tag, int monat, std::initializer_list<const char *> varianten)
{
    Fest f{QString::fromUtf8(name), {}, FestArt::Fest};
    f.tag = tag;
    f.monat = monat;
    for (const char *v : varianten)
        f.varianten.append(QString::fromUtf8(v));
    return f;
}

// The movable feasts, days from Easter (bewegliche_feste.tsv).
void bewegliche(QVector<Fest> &k)
{
    const TsvTabelle t(std::string_view(bewegliche_feste, sizeof bewegliche_feste - 1), "bewegliche_feste.tsv");
    const int name = t.spalte("name"), ostern = t.spalte("ostern"), schreibweisen = t.spalte("schreibweisen");
    for (int z = 0; z < t.zeilen(); ++z) {
        Fest f{t.text(z, name), werte(t, z, schreibweisen), FestArt::Beweglich};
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
            f.versatz = zahl(t, z, ostern);
            f.monat = zahl(t, z, monat);
            f.tag = zahl(t, z, tag);
            f.wochentag = w.wochentag;
            k.append(f);
        }
}

QVector<Fest> baueKatalog()
{
    QVector<Fest> k;
    k.append(fest("Neujahr", 1, 1, {"Circumcisio Domini", "Circumcisionis Domini", "Beschneidung des Herrn",
                                     "Neujahrstag"}));
    k.append(fest("Epiphanias", 6, 1, {"Heilige Drei Könige", "Epiphania Domini", "Epiphaniae",
                                         "Epiphaniae Domini", "Epiphaniam", "Dreikönigstag",
                                         "Erscheinung des Herrn", "Trium regum"}));
    k.append(fest("Pauli Bekehrung", 25, 1, {"Conversio Pauli", "Conversionis Pauli", "Pauli Bekehrungstag"}));
    k.append(fest("Mariä Lichtmess", 2, 2, {"Purificatio Mariae", "Purificationis Mariae", "Mariä Reinigung",
                                             "Lichtmess"}));
    k.append(fest("Petri Stuhlfeier", 22, 2, {"Cathedra Petri", "Cathedrae Petri", "Petri Stuhlfeyer"}));
    Fest matthias = fest("Matthias", 24, 2, {"Matthiae", "Matthiae apostoli", "Matthiastag"});
    matthias.schaltjahrEinTagSpaeter = true; // the leap day was inserted before it
    k.append(matthias);
    k.append(fest("Gregor", 12, 3, {"Gregorii", "Gregorius", "Gregorii papae"}));
    k.append(fest("Joseph", 19, 3, {"Josephi", "Josef", "Josephstag"}));
    k.append(fest("Mariä Verkündigung", 25, 3, {"Annuntiatio Mariae", "Annunciatio Mariae",
                                                  "Annuntiationis Mariae", "Annunciationis Mariae",
                                                  "Verkündigung des Herrn"}));
    k.append(fest("Georg", 23, 4, {"Georgii", "Georgius", "Georgstag"}));
    k.append(fest("Markus", 25, 4, {"Marci", "Marcus", "Marci evangelistae"}));
    k.append(fest("Philippus und Jakobus", 1, 5, {"Philippi et Jacobi", "Philippi Jacobi",
                                                   "Philipp und Jakob"}));
    k.append(fest("Kreuzauffindung", 3, 5, {"Inventio crucis", "Inventionis crucis", "Kreuzerfindung"}));
    k.append(fest("Johannes der Täufer", 24, 6, {"Johannis", "Johanni", "Johannis Baptistae", "Johannistag",
                                                  "Nativitas Johannis Baptistae", "Johannis des Täufers"}));
    k.append(fest("Peter und Paul", 29, 6, {"Petri et Pauli", "Petri Pauli", "Peter und Pauls Tag",
                                                   "Peter Paul"}));
    k.append(fest("Mariä Heimsuchung", 2, 7, {"Visitatio Mariae", "Visitationis Mariae", "Heimsuchung Mariä"}));
    k.append(fest("Maria Magdalena", 22, 7, {"Mariae Magdalenae", "Magdalenae", "Magdalena", "Magdalenentag"}));
    k.append(fest("Jakobi", 25, 7, {"Jacobi", "Jacobi apostoli", "Jakobus", "Jakobstag"}));
    k.append(fest("Petri Kettenfeier", 1, 8, {"Petri ad vincula", "Petri Kettenfeyer"}));
    k.append(fest("Laurentius", 10, 8, {"Laurentii", "Laurentiustag", "Lorenz"}));
    k.append(fest("Mariä Himmelfahrt", 15, 8, {"Assumptio Mariae", "Assumptionis Mariae", "Mariä Himmelfahrtstag"}));
    k.append(fest("Bartholomäus", 24, 8, {"Bartholomaei", "Bartholomäi", "Bartholomäustag"}));
    k.append(fest("Mariä Geburt", 8, 9, {"Nativitas Mariae", "Nativitatis Mariae", "Mariä Geburtstag"}));
    k.append(fest("Kreuzerhöhung", 14, 9, {"Exaltatio crucis", "Exaltationis crucis", "Kreuzerhöhungstag"}));
    k.append(fest("Matthäus", 21, 9, {"Matthaei", "Matthäi", "Matthaei apostoli"}));
    k.append(fest("Michaelis", 29, 9, {"Michaelis archangeli", "Michael", "Michaelistag"}));
    k.append(fest("Gallus", 16, 10, {"Galli", "Gallustag"}));
    k.append(fest("Simon und Judas", 28, 10, {"Simonis et Judae", "Simon Judä", "Simonis Judae"}));
    k.append(fest("Allerheiligen", 1, 11, {"Omnium sanctorum", "Aller Heiligen"}));
    k.append(fest("Allerseelen", 2, 11, {"Omnium animarum", "Aller Seelen"}));
    k.append(fest("Martini", 11, 11, {"Martinus", "Martin", "Martini episcopi", "Martinstag"}));
    k.append(fest("Elisabeth", 19, 11, {"Elisabethae", "Elisabethtag"}));
    k.append(fest("Katharina", 25, 11, {"Catharinae", "Katharinae", "Katharinentag"}));
    k.append(fest("Andreas", 30, 11, {"Andreae", "Andreä", "Andreastag"}));
    k.append(fest("Nikolaus", 6, 12, {"Nicolai", "Nikolai", "Nikolaustag"}));
    k.append(fest("Mariä Empfängnis", 8, 12, {"Conceptio Mariae", "Conceptionis Mariae", "Immaculata conceptio"}));
    k.append(fest("Lucia", 13, 12, {"Luciae", "Luzia", "Luciatag"}));
    k.append(fest("Thomas", 21, 12, {"Thomae", "Thomae apostoli", "Thomastag"}));
    k.append(fest("Christtag", 25, 12, {"Weihnachten", "Nativitas Domini", "Nativitatis Domini",
                                         "Christfest", "Christi Geburt", "Erster Weihnachtstag",
                                         "1. Weihnachtstag"}));
    k.append(fest("Stephanus", 26, 12, {"Stephani", "Stephan", "Stephanstag", "Zweiter Weihnachtstag",
                                          "2. Weihnachtstag"}));
    k.append(fest("Johannes Evangelist", 27, 12, {"Johannis evangelistae", "Johannis Evangelist",
                                                   "Johannes der Evangelist", "Dritter Weihnachtstag",
                                                   "3. Weihnachtstag"}));
    k.append(fest("Unschuldige Kinder", 28, 12, {"Innocentium", "Sanctorum Innocentium",
                                                  "Tag der unschuldigen Kinder"}));
    k.append(fest("Silvester", 31, 12, {"Silvestri", "Sylvester", "Silvestertag"}));
    bewegliche(k);
    quatember(k);
    return k;
}

QDate tagDesKalenders(int Jahr, int monat, int tag, bool isJulianisch)
{
    return isJulianisch ? ausJulianischemDatum(Jahr, monat, tag) : QDate(Jahr, monat, tag);
}

} // namespace

const QVector<Fest> &festkalender()
{
    static const QVector<Fest> katalog = baueKatalog();
    return katalog;
}

QDate festDatum(const Fest &fest, int Jahr, bool isJulianisch, Osterrechnung regel)
{
    const QDate EasterDate = fest.art == FestArt::Fest ? QDate() : osterDatum(Jahr, isJulianisch, regel);
    switch (fest.art) {
    case FestArt::Beweglich:
        return EasterDate.addDays(fest.versatz);
    case FestArt::Fest: {
        const bool spaeter = fest.schaltjahrEinTagSpaeter && pruefeSchaltjahr(Jahr, !isJulianisch);
        return tagDesKalenders(Jahr, fest.monat, fest.tag + (spaeter ? 1 : 0), isJulianisch);
    }
    case FestArt::Quatember: {
        const QDate anker = fest.monat == 0 ? EasterDate.addDays(fest.versatz)
                                            : tagDesKalenders(Jahr, fest.monat, fest.tag, isJulianisch);
        // Strictly after the anchor: 1..7 days on. Weekdays agree in both
        // calendars, so the toolkit's Gregorian weekday serves.
        const int w = anker.dayOfWeek() % 7; // 0 Sunday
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
    const int Jahr = isJulianisch ? julianischesDatum(tag).jJahr : tag.year();
    for (const Fest &f : festkalender())
        if (festDatum(f, Jahr, isJulianisch, regel) == tag)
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
            Zeitraum r{t.text(z, name), werte(t, z, schreibweisen)};
            r.vonOstern = t.feld(z, bezug) == "Ostern";
            if (r.vonOstern) {
                r.von = zahl(t, z, von);
                r.bis = zahl(t, z, bis);
            } else { // "12-25": month and day
                r.monat = t.text(z, von).section(QLatin1Char('-'), 0, 0).toInt();
                r.von = t.text(z, von).section(QLatin1Char('-'), 1, 1).toInt();
                r.bis = t.text(z, bis).section(QLatin1Char('-'), 1, 1).toInt();
            }
            l.append(r);
        }
        return l;
    }();
    return liste;
}

QPair<QDate, QDate> zeitraumTage(const Zeitraum &zeitraum, int Jahr, bool isJulianisch, Osterrechnung regel)
{
    if (zeitraum.vonOstern) {
        const QDate ostern = osterDatum(Jahr, isJulianisch, regel);
        return {ostern.addDays(zeitraum.von), ostern.addDays(zeitraum.bis)};
    }
    return {tagDesKalenders(Jahr, zeitraum.monat, zeitraum.von, isJulianisch),
            tagDesKalenders(Jahr, zeitraum.monat, zeitraum.bis, isJulianisch)};
}
