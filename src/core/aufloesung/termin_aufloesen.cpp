// Resolving a Termin, the middle of a lookup: a Termin (read by
// leser/termin_lesen.cpp) in one evaluated year gives its days, from the
// year's Sundays (kalender/kirchenjahr.h), the feast catalogue and the
// diocese's days (fakten/); the relations are the table of termin_intern.h.
// The days' result and GEDCOM lines are written in ausgabe/termin_schreiben.cpp.
// Naming a day is the way back: a day gives its Sunday and weekday.
#include "termin.h"

#include "bistuemer.h"
#include "feste.h"
#include "jahresanfang.h"
#include "kalender.h"
#include "termin_intern.h"
#include "wortschatz.h"

#include <QStringBuilder>

#include <algorithm>

namespace {

using terminteile::datumsTeile;
using terminteile::relation;
using terminteile::Relation;
using terminteile::Wochentage;
using terminteile::zitat;

// The day in its relation to the anchor's day. Weekdays agree in both
// calendars, so the toolkit's Gregorian weekday serves.
QDate verschiebe(const QDate &anker, const Termin &t)
{
    const Relation &r = relation(t.bezug);
    const int w = anker.dayOfWeek() % 7; // 0 Sunday
    switch (r.art) {
    // after the octave: from the anchor's day plus tage (the octave day)
    case Relation::WochentagNach: return anker.addDays(r.tage + (t.wochentag - w + 6) % 7 + 1);
    case Relation::WochentagVor: return anker.addDays(-((w - t.wochentag + 6) % 7 + 1));
    case Relation::Tage: break;
    }
    return anker.addDays(r.tage + r.faktor * t.anzahl);
}

// --- Finding the day in a year ------------------------------------------------

// The slot of the year's list that holds the day, 0 when the day is none of its Sundays.
int slotAm(const Jahresauswertung &jahr, const QDate &tag)
{
    if (!tag.isValid() || tag.dayOfWeek() != 7 || !jahr.EasterDate.isValid())
        return 0;
    const qint64 slot = jahr.sonntage.EasterIndex + jahr.EasterDate.daysTo(tag) / 7;
    return slot >= 1 && slot <= jahr.sonntage.anzahl ? int(slot) : 0;
}

TerminTag festTag(int fest, const Jahresauswertung &jahr)
{
    const QDate tag = festDatum(festkalender().at(fest), jahr.Jahr, jahr.isJulianisch, jahr.osterrechnung,
                                jahr.bistum);
    return TerminTag{slotAm(jahr, tag), festkalender().at(fest).name, tag};
}

// The slots of the list with the Sunday's identity, in calendar order. Where
// the Sunday's place follows from the count (vermutung, a slot number), that
// slot is tried first; the identity decides all the same.
QVector<TerminTag> suche(const Sonntagsliste &liste, Sonntagskennung kennung, int vermutung)
{
    auto tag = [&](int k) {
        return TerminTag{k + 1, liste.eintraege[size_t(k)].name, liste.eintraege[size_t(k)].datum};
    };
    QVector<TerminTag> tage;
    if (vermutung >= 1 && vermutung <= liste.anzahl && liste.eintraege[size_t(vermutung - 1)].kennung == kennung) {
        tage.append(tag(vermutung - 1));
        return tage;
    }
    for (int k = 0; k < liste.anzahl; ++k)
        if (liste.eintraege[size_t(k)].kennung == kennung)
            tage.append(tag(k));
    return tage;
}

// The identity of a Termin of TerminArt::Sonntag: by its kennung, or by the
// window's name where only that is given.
bool kennungVon(const Termin &t, Sonntagskennung &k)
{
    k = t.sonntag;
    if (t.name.isEmpty() || sonntagsName(k) == t.name)
        return !sonntagsName(k).isEmpty();
    for (int a = 0; a <= int(Sonntagsart::Weihnachten); ++a)
        if (!istGezaehlteSonntagsart(Sonntagsart(a)) && sonntagsName({Sonntagsart(a), 0}) == t.name) {
            k = Sonntagskennung{Sonntagsart(a), 0};
            return true;
        }
    return false;
}

// The n-th Sunday after Christmas Day as the registers count it: after
// 25 December, also when that is 26 December (which the window names
// "Weihnachten"). Of the year before's Christmas the Sundays up to 5 January
// count; the second would otherwise be Epiphany or after it.
TerminAufloesung nachWeihnachten(int n, const Jahresauswertung &jahr)
{
    TerminAufloesung a;
    const QString name = sonntagsName({Sonntagsart::NachWeihnachten, n});
    if (n > 2) {
        a.fehler = QStringLiteral("Es gibt höchstens zwei Sonntage nach Weihnachten; dann folgt Epiphanias.");
        return a;
    }
    if (jahr.Jahr < 1 || jahr.Jahr > 9999) {
        a.fehler = QStringLiteral("Das Jahr muss zwischen 1 und 9999 liegen.");
        return a;
    }
    for (const int j : {jahr.Jahr - 1, jahr.Jahr}) {
        const QDate weihnachten = kalenderDatum(j, 12, 25, jahr.isJulianisch);
        const QDate tag = weihnachten.addDays(7 - weihnachten.dayOfWeek() % 7 + 7 * (n - 1));
        if (kalenderjahr(tag, jahr.isJulianisch) != jahr.Jahr)
            continue;
        if (j < jahr.Jahr && n == 2 && kalenderDatum(jahr.Jahr, 1, 5, jahr.isJulianisch) < tag)
            continue;
        TerminTag t{slotAm(jahr, tag), name, tag};
        if (t.slot && jahr.sonntage.eintraege[size_t(t.slot - 1)].name != name)
            a.hinweise.append(QStringLiteral("Die Kirchenbücher zählen den Sonntag nach dem 25. Dezember als "
                                             "1. Sonntag nach Weihnachten; im Fenster heißt dieser Sonntag ")
                              % zitat(jahr.sonntage.eintraege[size_t(t.slot - 1)].name) % QLatin1Char('.'));
        a.tage.append(t);
    }
    if (a.tage.isEmpty()) {
        a.fehler = QStringLiteral("Das Jahr ") % QString::number(jahr.Jahr) % QStringLiteral(" hat keinen Sonntag ")
                   % zitat(name)
                   % (n == 1 ? QStringLiteral(": Der Sonntag nach dem 25. Dezember fällt nicht in dieses Jahr.")
                             : QStringLiteral(": Der erste Sonntag des Jahres fällt nicht auf den 2. bis 5. Januar."));
        // The window names 2 January so when 26 December was a Sunday.
        if (n == 1 && jahr.sonntage.anzahl > 0 && jahr.sonntage.eintraege[0].name == name)
            a.fehler += QStringLiteral(" Der Sonntag, den das Fenster so nennt, ist in den Kirchenbüchern der "
                                       "2. Sonntag nach Weihnachten.");
    } else if (a.tage.size() > 1) {
        a.hinweise.append(QStringLiteral("Das Jahr ") % QString::number(jahr.Jahr) % QStringLiteral(" hat zwei Sonntage ")
                          % zitat(name) % QStringLiteral(", im Januar und im Dezember; beide werden ausgegeben."));
    }
    return a;
}

// A Sunday among the Sunday slots of the year, by its identity or its count.
TerminAufloesung loeseSonntagAuf(const Termin &termin, const Jahresauswertung &jahr)
{
    const Sonntagsliste &liste = jahr.sonntage;
    auto J = [&jahr] { return QString::number(jahr.Jahr); };
    TerminAufloesung a;

    // One slot by its identity; the note tells the registers' count apart.
    auto nimm = [&](Sonntagskennung kennung, int vermutung, const QString &hinweis = QString()) {
        const QString &name = sonntagsName(kennung);
        a.tage = suche(liste, kennung, vermutung);
        if (a.tage.isEmpty()) {
            a.fehler = QStringLiteral("Das Jahr ") % J() % QStringLiteral(" hat keinen Sonntag ") % zitat(name);
            if (kennung.art == Sonntagsart::Epiphanias)
                a.fehler += QStringLiteral(": Der 6. Januar ist kein Sonntag.");
            else if (kennung.art == Sonntagsart::Weihnachten)
                a.fehler += QStringLiteral(": Weder der 25. noch der 26. Dezember ist ein Sonntag.");
            else
                a.fehler += QLatin1Char('.');
            return;
        }
        if (!hinweis.isEmpty())
            a.hinweise.append(hinweis);
    };
    // wovon names the Sundays in the plural, or in the singular where the year has just one.
    auto zuviele = [&](int hat, const char *wovon, const QString &letzter) {
        a.fehler = QStringLiteral("Das Jahr ") % J() % QStringLiteral(" hat nur ") % QString::number(hat)
                   % QLatin1Char(' ') % QString::fromUtf8(wovon) % QStringLiteral(" (der ")
                   % QString::number(hat) % QStringLiteral(". ist ") % zitat(letzter) % QStringLiteral(").");
    };
    auto weitergezaehlt = [&](int n, const char *wovon, Sonntagsart art) -> QString {
        return QStringLiteral("Der ") % QString::number(n) % QStringLiteral(". Sonntag ")
               % QString::fromUtf8(wovon) % QStringLiteral(" heißt ") % J() % QStringLiteral(" im Fenster ")
               % zitat(sonntagsName({art, 0})) % QStringLiteral("; die Kirchenbücher zählen bis ")
               % QString::fromUtf8(art == Sonntagsart::LetzterNachEpiphanias ? "Septuagesimae" : "zum 1. Advent")
               % QStringLiteral(" weiter.");
    };
    // Slot numbers counted from Easter: Trinity is eight weeks later, the
    // last Sunday after Epiphany ten weeks before.
    const int ostern = liste.EasterIndex;
    // After Trinity, counted on through the last three Sundays of the church year.
    auto nachTrinitatis = [&](int n, int versatz, const char *wovon, const char *wovonPlural) {
        if (n <= liste.AnzTrin) {
            nimm({Sonntagsart::NachTrinitatis, n}, ostern + 8 + n);
        } else if (n <= liste.AnzTrin + 3) {
            const auto art = Sonntagsart(int(Sonntagsart::Drittletzter) + n - liste.AnzTrin - 1);
            nimm({art, 0}, ostern + 8 + n, weitergezaehlt(n + versatz, wovon, art));
        } else {
            zuviele(liste.AnzTrin + 3 + versatz, wovonPlural, sonntagsName({Sonntagsart::Totensonntag, 0}));
        }
    };

    const int n = termin.nummer;
    switch (termin.art) {
    case TerminArt::Sonntag: {
        Sonntagskennung k;
        if (kennungVon(termin, k))
            nimm(k, 0);
        else
            a.fehler = QStringLiteral("Unbekannter Sonntag ") % zitat(termin.name) % QLatin1Char('.');
        break;
    }
    case TerminArt::NachWeihnachten:
        return nachWeihnachten(n, jahr);
    case TerminArt::NachEpiphanias:
        if (n <= liste.AnzEpiph)
            nimm({Sonntagsart::NachEpiphanias, n}, ostern - 11 - liste.AnzEpiph + n);
        else if (n == liste.AnzEpiph + 1)
            nimm({Sonntagsart::LetzterNachEpiphanias, 0}, ostern - 10,
                 weitergezaehlt(n, "nach Epiphanias", Sonntagsart::LetzterNachEpiphanias));
        else
            zuviele(liste.AnzEpiph + 1, liste.AnzEpiph ? "Sonntage nach Epiphanias" : "Sonntag nach Epiphanias", sonntagsName({Sonntagsart::LetzterNachEpiphanias, 0}));
        break;
    case TerminArt::Fastenzeit:
        if (n > 6)
            a.fehler = QStringLiteral("Die Fastenzeit hat sechs Sonntage, von Invocavit bis Palmarum.");
        else
            nimm({Sonntagsart(int(Sonntagsart::Invocavit) + n - 1), 0}, ostern - 7 + n);
        break;
    case TerminArt::NachOstern:
        if (n > 6)
            a.fehler = QStringLiteral("Nach Ostern werden sechs Sonntage gezählt, von Quasimodogeniti bis Exaudi; "
                                      "dann folgt Pfingsten.");
        else
            nimm({Sonntagsart(int(Sonntagsart::Quasimodogeniti) + n - 1), 0}, ostern + n);
        break;
    case TerminArt::NachPfingsten:
        if (n == 1)
            nimm({Sonntagsart::Trinitatis, 0}, ostern + 8);
        else
            nachTrinitatis(n - 1, 1, "nach Pfingsten", "Sonntage nach Pfingsten");
        break;
    case TerminArt::NachTrinitatis:
        nachTrinitatis(n, 0, "nach Trinitatis", "Sonntage nach Trinitatis");
        break;
    case TerminArt::Advent:
        if (n > 4)
            a.fehler = QStringLiteral("Der Advent hat vier Sonntage.");
        else
            nimm({Sonntagsart::Advent, n}, ostern + 8 + liste.AnzTrin + 3 + n);
        break;
    case TerminArt::Fest:     // no Sunday; loeseTerminAuf counts it from the catalogue
    case TerminArt::Zeitraum: // likewise
        break;
    }
    if (!a.ok())
        a.tage.clear();
    return a;
}

// "zwischen Ostern und Pfingsten": both days, each of them one day of the
// year, the last not before the first; a period as the last day ends with it.
TerminAufloesung loeseZeitraumAuf(const Termin &termin, const Jahresauswertung &jahr)
{
    TerminAufloesung a;
    const QString name = terminText(termin);
    if (!termin.bis) {
        a.fehler = QStringLiteral("Unbekannter Zeitraum.");
        return a;
    }
    Termin erster = termin;
    erster.bezug = Bezug::Selbst;
    erster.bis.reset();
    const TerminAufloesung von = loeseTerminAuf(erster, jahr), bis = loeseTerminAuf(*termin.bis, jahr);
    for (const TerminAufloesung *teil : {&von, &bis}) {
        if (!teil->ok())
            return *teil;
        if (teil->tage.size() != 1) {
            a.fehler = QStringLiteral("Der Zeitraum ") % zitat(name) % QStringLiteral(" ist nicht eindeutig: ")
                       % zitat(teil->tage.first().name) % QStringLiteral(" gibt es ") % QString::number(jahr.Jahr)
                       % QStringLiteral(" zweimal.");
            return a;
        }
        for (const QString &h : teil->hinweise)
            if (!a.hinweise.contains(h))
                a.hinweise.append(h);
    }
    const TerminTag &erste = von.tage.first(), &letzte = bis.tage.first();
    const QDate ende = letzte.genauigkeit == Genauigkeit::Zeitraum ? letzte.bis : letzte.datum;
    if (ende < erste.datum) {
        a.fehler = QStringLiteral("Der Zeitraum ") % zitat(name) % QStringLiteral(" endet vor seinem Anfang: ")
                   % zitat(letzte.name) % QStringLiteral(" ist ") % QString::number(jahr.Jahr)
                   % QStringLiteral(" am ") % datumsTeile(ende, jahr.isJulianisch).first % QStringLiteral(", ")
                   % zitat(erste.name) % QStringLiteral(" erst am ") % datumsTeile(erste.datum, jahr.isJulianisch).first
                   % QLatin1Char('.');
        a.hinweise.clear();
        return a;
    }
    a.tage.append(TerminTag{0, name, erste.datum, Genauigkeit::Zeitraum, ende});
    return a;
}

TerminAufloesung loese(const Termin &termin, const Jahresauswertung &jahr, const QString *name);

// "Sonntag Galli", "Sabbato in die sancte Lucie": the weekday the text gives
// the day is a check. Where the day falls on another weekday, the message
// says so and names the nearest years before and after in which it falls on
// that weekday in the same calendar: a wrong year, calendar or beginning of
// the year is the usual cause; the styles of the year's beginning in which
// it fits are named with their days (jahresanfangUrsache).
TerminAufloesung pruefeWochentag(const Termin &termin, const Jahresauswertung &jahr, const QString *name)
{
    Termin ohne = termin;
    ohne.pruefWochentag = -1;
    TerminAufloesung a = loese(ohne, jahr, nullptr);
    if (!a.ok())
        return a;
    const QString text = name ? *name : terminText(termin);
    bool passt = true;
    for (TerminTag &tag : a.tage) {
        passt = passt && tag.datum.dayOfWeek() % 7 == termin.pruefWochentag;
        tag.name = text;
    }
    if (passt)
        return a;
    // 40 years either way hold every weekday of a fixed day (the Julian
    // calendar repeats its weekdays after 28 years, the Gregorian within 40
    // outside a century's turn).
    auto faellt = [&](int j) {
        if (j < 1 || j > 9999)
            return false;
        const TerminAufloesung b = loese(ohne, werteJahrAus(j, jahr.isJulianisch, jahr.osterrechnung), nullptr);
        return b.ok() && b.tage.size() == 1 && b.tage.first().datum.dayOfWeek() % 7 == termin.pruefWochentag;
    };
    int vorher = 0, nachher = 0;
    for (int k = 1; k <= 40 && (!vorher || !nachher); ++k) {
        if (!vorher && faellt(jahr.Jahr - k))
            vorher = jahr.Jahr - k;
        if (!nachher && faellt(jahr.Jahr + k))
            nachher = jahr.Jahr + k;
    }
    const TerminTag &tag = a.tage.first();
    const QString wochentag = QLatin1String(Wochentage[termin.pruefWochentag]);
    TerminAufloesung f;
    f.fehler = QStringLiteral("Der Wochentag passt nicht: ") % zitat(terminText(ohne)) % QStringLiteral(" ist ")
               % QString::number(jahr.Jahr) % QStringLiteral(" der ") % datumsTeile(tag.datum, jahr.isJulianisch).first
               % QStringLiteral(", ein ") % QLatin1String(Wochentage[tag.datum.dayOfWeek() % 7])
               % QStringLiteral(", kein ") % wochentag % QLatin1Char('.');
    if (vorher || nachher) {
        const QString jahre = vorher && nachher ? QString::number(vorher) % QStringLiteral(" und ") % QString::number(nachher)
                                                : QString::number(vorher ? vorher : nachher);
        f.fehler += QStringLiteral(" Auf einen ") % wochentag % QStringLiteral(" fällt der Tag ")
                    % QLatin1String(jahr.isJulianisch ? "im julianischen Kalender " : "im gregorianischen Kalender ")
                    % jahre % QStringLiteral("; oft ist das Jahr, der Kalender oder der Jahresanfang ein anderer.");
    } else {
        f.fehler += QStringLiteral(" Auf einen ") % wochentag % QStringLiteral(" fällt der Tag nie.");
    }
    if (const QString stil = jahresanfangUrsache(termin, jahr); !stil.isEmpty())
        f.fehler += QLatin1Char(' ') % stil; // the source year begun on another day
    return f;
}

// loeseTerminAuf; name is terminText(termin) where the caller has it.
TerminAufloesung loese(const Termin &termin, const Jahresauswertung &jahr, const QString *name)
{
    if (termin.pruefWochentag >= 0)
        return pruefeWochentag(termin, jahr, name);
    if (termin.bezug == Bezug::Zwischen)
        return loeseZeitraumAuf(termin, jahr);
    TerminAufloesung a;
    const bool imBereich = jahr.Jahr >= 1 && jahr.Jahr <= 9999;
    if (termin.art == TerminArt::Fest || termin.art == TerminArt::Zeitraum) {
        if (!imBereich) {
            a.fehler = QStringLiteral("Das Jahr muss zwischen 1 und 9999 liegen.");
            return a;
        }
        if (termin.art == TerminArt::Zeitraum) {
            if (termin.zeitraum < 0 || termin.zeitraum >= zeitraeume().size()) {
                a.fehler = QStringLiteral("Unbekannter Zeitraum.");
                return a;
            }
            const Zeitraum &z = zeitraeume().at(termin.zeitraum);
            const QPair<QDate, QDate> tage = zeitraumTage(z, jahr.Jahr, jahr.isJulianisch, jahr.osterrechnung);
            a.tage.append(TerminTag{0, z.name, tage.first, Genauigkeit::Zeitraum, tage.second});
            return a;
        }
        if (termin.fest < 0 || termin.fest >= festkalender().size()) {
            a.fehler = QStringLiteral("Unbekanntes Fest.");
            return a;
        }
        a.tage.append(festTag(termin.fest, jahr));
        if (!a.tage.first().datum.isValid()) { // a feast of another diocese (bistuemer.h)
            a.fehler = nurImBistum(festkalender().at(termin.fest));
            a.tage.clear();
            return a;
        }
        if (const QString h = bistumsHinweis(festkalender().at(termin.fest), jahr.bistum, jahr.Jahr); !h.isEmpty())
            a.hinweise.append(h); // the diocese's own day
        else if (const QString andere = festHinweis(festkalender().at(termin.fest)); !andere.isEmpty())
            a.hinweise.append(andere); // other days of the feast by region or age
        // The window names a Sunday 26 December "Weihnachten"; Christmas Day is the 25th.
        const int letzter = jahr.sonntage.anzahl - 1;
        if (termin.fest == Wortschatz::instanz().christtag() && termin.bezug == Bezug::Selbst && letzter >= 0
            && jahr.sonntage.eintraege[size_t(letzter)].kennung.art == Sonntagsart::Weihnachten
            && jahr.sonntage.eintraege[size_t(letzter)].datum != a.tage.first().datum)
            a.hinweise.append(QStringLiteral("Der Sonntag nach Weihnachten, der 26. Dezember, heißt im Fenster "
                                             "„Weihnachten“; die Kirchenbücher nennen ihn 1. Sonntag nach Weihnachten."));
    } else {
        a = loeseSonntagAuf(termin, jahr);
        if (termin.bezug == Bezug::Selbst) {
            // "Epiphanias" in a year where 6 January is no Sunday: the feast.
            if (a.ok() || termin.fest < 0 || !imBereich)
                return a;
            const QString warum = a.fehler;
            a = TerminAufloesung();
            a.tage.append(festTag(termin.fest, jahr));
            a.hinweise.append(warum % QStringLiteral(" Ausgegeben wird das Fest ") % zitat(a.tage.first().name)
                              % QLatin1Char('.'));
            return a;
        }
        if (!a.ok())
            return a;
    }
    if (termin.bezug != Bezug::Selbst) {
        const QString text = name ? *name : terminText(termin);
        for (TerminTag &tag : a.tage) {
            tag.datum = verschiebe(tag.datum, termin);
            // A day counted from a feast or Sunday near the turn of the year
            // lies in the year given: "octava Johannis evangelistae" 1346 is
            // 3 January 1346, from the feast of 27 December 1345; "in crastino
            // Silvestri" 1600 is 1 January 1600; "Mittwoch nach dem 1. Sonntag
            // nach Weihnachten" 1742 is 3 January 1742, from the Sunday of
            // 31 December 1741. The anchor of the neighbouring year is taken
            // where its day lands in the year and the own year's does not.
            if (kalenderjahr(tag.datum, jahr.isJulianisch) != jahr.Jahr)
                for (const int nachbar : {jahr.Jahr - 1, jahr.Jahr + 1}) {
                    if (nachbar < 1 || nachbar > 9999)
                        continue;
                    QVector<QDate> anker;
                    if (termin.art == TerminArt::Fest) {
                        anker.append(festDatum(festkalender().at(termin.fest), nachbar, jahr.isJulianisch,
                                               jahr.osterrechnung, jahr.bistum));
                    } else if (a.tage.size() == 1) { // a Sunday the neighbouring year may have twice
                        const TerminAufloesung b
                            = loeseSonntagAuf(termin, werteJahrAus(nachbar, jahr.isJulianisch, jahr.osterrechnung));
                        for (const TerminTag &t : b.tage)
                            anker.append(t.datum);
                    }
                    QVector<QDate> imJahr;
                    for (const QDate &k : anker) {
                        const QDate d = k.isValid() ? verschiebe(k, termin) : QDate();
                        if (d.isValid() && kalenderjahr(d, jahr.isJulianisch) == jahr.Jahr)
                            imJahr.append(d);
                    }
                    if (imJahr.size() == 1)
                        tag.datum = imJahr.first();
                }
            tag.slot = slotAm(jahr, tag.datum);
            tag.name = text;
            tag.genauigkeit = relation(termin.bezug).genauigkeit;
        }
        // Of a Sunday the year has twice (nachWeihnachten), the day counted
        // from December's may leave the year: the one in it is the day, and
        // the note on the two Sundays no longer holds.
        if (a.tage.size() > 1) {
            QVector<TerminTag> imJahr;
            for (const TerminTag &tag : a.tage)
                if (kalenderjahr(tag.datum, jahr.isJulianisch) == jahr.Jahr)
                    imJahr.append(tag);
            if (!imJahr.isEmpty() && imJahr.size() < a.tage.size()) {
                a.tage = imJahr;
                const QString zwei = QStringLiteral("Das Jahr ") % QString::number(jahr.Jahr)
                                     % QStringLiteral(" hat zwei Sonntage ");
                if (a.tage.size() == 1)
                    a.hinweise.erase(std::remove_if(a.hinweise.begin(), a.hinweise.end(),
                                                    [&](const QString &h) { return h.startsWith(zwei); }),
                                     a.hinweise.end());
            }
        }
        if (termin.bezug == Bezug::NterTag && !a.tage.isEmpty())
            a.hinweise.append(QStringLiteral("Gezählt wie in den Kirchenbüchern, mit dem Tag selbst als erstem Tag: "
                                             "der 2. Tag nach Ostern ist Ostermontag. Ohne ihn gezählt wäre es ")
                              % datumsTeile(a.tage.first().datum.addDays(1), jahr.isJulianisch).first
                              % QLatin1Char('.'));
    }
    return a;
}

} // namespace

TerminAufloesung loeseTerminAuf(const Termin &termin, const Jahresauswertung &jahr)
{
    return loese(termin, jahr, nullptr);
}

TerminAufloesung loeseTerminAuf(const TerminLesung &lesung, const Jahresauswertung &jahr)
{
    return loese(lesung.termin, jahr, &lesung.text);
}

TerminAufloesung findeTermin(const QString &text, const Jahresauswertung &jahr)
{
    const TerminLesung lesung = leseTermin(text);
    if (!lesung.ok()) {
        TerminAufloesung a;
        a.fehler = lesung.fehler;
        return a;
    }
    TerminAufloesung a = loeseTerminAuf(lesung.termin, jahr);
    if (a.ok())
        a.hinweise = lesung.hinweise + a.hinweise;
    return a;
}

// --- Naming a day -------------------------------------------------------------

Tagesname benenneTag(const QDate &tag, const Jahresauswertung &jahr)
{
    Tagesname n;
    n.jahr = jahr.Jahr;
    if (!tag.isValid() || !jahr.EasterDate.isValid()) {
        n.fehler = QStringLiteral("Kein gültiger Tag.");
        return n;
    }
    n.wochentag = tag.dayOfWeek() % 7;
    const QDate sonntag = tag.addDays(-n.wochentag);
    const qint64 tage = jahr.EasterDate.daysTo(sonntag); // a multiple of seven
    const qint64 slot = jahr.sonntage.EasterIndex + tage / 7;
    if (slot < 1 || slot > jahr.sonntage.anzahl) {
        n.fehler = QStringLiteral("Der Sonntag ") % slotTooltip(sonntag) % QStringLiteral(" gehört nicht zum Jahr ")
                   % QString::number(jahr.Jahr) % QLatin1Char('.');
        return n;
    }
    const Sonntag &s = jahr.sonntage.eintraege[size_t(slot - 1)];
    n.sonntag = TerminTag{int(slot), s.name, s.datum};
    n.name = n.wochentag == 0 ? s.name : wochentagName(n.wochentag) % QStringLiteral(" nach ") % s.name;
    return n;
}

Tagesname benenneTag(const QDate &tag, bool isJulianisch, Osterrechnung regel)
{
    if (!tag.isValid()) {
        Tagesname n;
        n.fehler = QStringLiteral("Kein gültiger Tag.");
        return n;
    }
    // The Sunday's own calendar year holds it in its list, also when the day
    // itself lies in the next year ("Montag nach dem 1. Sonntag nach Weihnachten").
    const QDate sonntag = tag.addDays(-(tag.dayOfWeek() % 7));
    const int jahr = kalenderjahr(sonntag, isJulianisch);
    if (jahr < 1 || jahr > 9999) {
        Tagesname n;
        n.wochentag = tag.dayOfWeek() % 7;
        n.fehler = QStringLiteral("Der Sonntag vor diesem Tag liegt vor dem Jahr 1; "
                                  "benannt werden Tage der Jahre 1 bis 9999.");
        return n;
    }
    return benenneTag(tag, werteJahrAus(jahr, isJulianisch, regel));
}
