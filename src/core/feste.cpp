#include "feste.h"

#include "kalender.h"

namespace {

Fest beweglich(const char *name, int versatz, std::initializer_list<const char *> varianten)
{
    Fest f{QString::fromUtf8(name), {}, FestArt::Beweglich};
    f.versatz = versatz;
    for (const char *v : varianten)
        f.varianten.append(QString::fromUtf8(v));
    return f;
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

// The Ember Wednesday, Friday and Saturday after an anchor: a Sunday counted
// from Easter (monat 0) or a fixed day.
void quatember(QVector<Fest> &k, const char *nach, int versatz, int tag, int monat, const char *latein)
{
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
    k.append(beweglich("Fastnacht", -47, {"Fastnachtsdienstag", "Faschingsdienstag"}));
    k.append(beweglich("Aschermittwoch", -46, {"Dies cinerum", "Feria quarta cinerum", "Cineres", "Cinerum",
                                              "Caput ieiunii"}));
    quatember(k, "Invocavit", -42, 0, 0, "post Invocavit");
    k.append(fest("Gregor", 12, 3, {"Gregorii", "Gregorius", "Gregorii papae"}));
    k.append(fest("Joseph", 19, 3, {"Josephi", "Josef", "Josephstag"}));
    k.append(fest("Mariä Verkündigung", 25, 3, {"Annuntiatio Mariae", "Annunciatio Mariae",
                                                  "Annuntiationis Mariae", "Annunciationis Mariae",
                                                  "Verkündigung des Herrn"}));
    k.append(beweglich("Gründonnerstag", -3, {"Coena Domini", "Feria quinta in coena Domini",
                                               "Hoher Donnerstag"}));
    k.append(beweglich("Karfreitag", -2, {"Parasceve", "Feria sexta in parasceve", "Stiller Freitag",
                                           "Charfreitag"}));
    k.append(beweglich("Karsamstag", -1, {"Sabbatum sanctum", "Ostersonnabend", "Ostersamstag",
                                           "Karsonnabend", "Charsamstag"}));
    k.append(beweglich("Ostermontag", 1, {"Feria secunda Paschae", "Zweiter Ostertag", "2. Ostertag"}));
    k.append(beweglich("Osterdienstag", 2, {"Feria tertia Paschae", "Dritter Ostertag", "3. Ostertag"}));
    k.append(fest("Georg", 23, 4, {"Georgii", "Georgius", "Georgstag"}));
    k.append(fest("Markus", 25, 4, {"Marci", "Marcus", "Marci evangelistae"}));
    k.append(fest("Philippus und Jakobus", 1, 5, {"Philippi et Jacobi", "Philippi Jacobi",
                                                   "Philipp und Jakob"}));
    k.append(fest("Kreuzauffindung", 3, 5, {"Inventio crucis", "Inventionis crucis", "Kreuzerfindung"}));
    k.append(beweglich("Christi Himmelfahrt", 39, {"Ascensio Domini", "Ascensionis Domini", "Himmelfahrt",
                                                    "Auffahrt Christi"}));
    k.append(beweglich("Pfingstmontag", 50, {"Feria secunda Pentecostes", "Zweiter Pfingsttag",
                                              "2. Pfingsttag"}));
    k.append(beweglich("Pfingstdienstag", 51, {"Feria tertia Pentecostes", "Dritter Pfingsttag",
                                                  "3. Pfingsttag"}));
    quatember(k, "Pfingsten", 49, 0, 0, "post Pentecosten");
    k.append(beweglich("Fronleichnam", 60, {"Corpus Christi", "Corporis Christi", "Festum Corporis Christi"}));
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
    quatember(k, "Kreuzerhöhung", 0, 14, 9, "post Exaltationem crucis");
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
    quatember(k, "Lucia", 0, 13, 12, "post Luciae");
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
