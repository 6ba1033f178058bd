/*
 * Turns a day's name with a year, or a written date, into answers for the user: the days found,
 * their GEDCOM values, notes on calendar and Easter, or an error text. A text and a year are read
 * into a Termin, resolved in one calendar or in a territory's church year, and the resulting days
 * become the hits of a Terminauskunft; dates take the opposite way and end in a Datumsauskunft.
 * The Einstellungen steer it all: the choice "nach Jahr" is settled into one calendar first, and a
 * Gebiet takes precedence over it. Batch mode chains leseKirchenbuchtext, terminAuskunft and
 * stapelFelder and writes the rows as a table. Errors travel as texts inside the results, so
 * callers test ok() before they use a hit or a date.
 */
#include "auskunft.h"

#include "bistuemer.h"
#include "feste.h"
#include "gebiete.h"
#include "kalender.h"
#include "ortsauskunft.h"

#include <algorithm>

#include <QStringBuilder>

// The note's text has to stay on one GEDCOM line, so simplified() turns line breaks and runs of
// blanks into single blanks. GEDCOM 5.5.1 uses @ to delimit pointers, and a literal one is
// therefore doubled: "Judica  a@b" in 1738 becomes "Judica a@@b 1738".
QString notiztext(const QString &wortlaut, int jahr)
{
    QString text = wortlaut.simplified() % QLatin1Char(' ') % QString::number(jahr);
    return text.replace(QLatin1Char('@'), QLatin1String("@@"));
}

// Gives an empty text unless there are at least two hits, so it can be called on an answer with
// one hit or none.
QString mehrdeutigkeit(const Terminauskunft &auskunft, int jahr)
{
    if (auskunft.treffer.size() < 2)
        return QString();
    QStringList tage;
    // The result line starts with the day's name and two characters of separator. For "Judica",
    // six letters long, the date begins at index 8; a change to the layout of the line must be
    // followed here.
    for (const Treffer &t : auskunft.treffer) // the date part of the result line
        tage.append(QStringLiteral("den ") % t.ergebnis.zeile.mid(t.tag.name.size() + 2));
    return QStringLiteral("Das Jahr ") % QString::number(jahr) % QStringLiteral(" hat zwei Tage „")
           % auskunft.treffer.first().tag.name % QStringLiteral("“, ") % tage.join(QStringLiteral(" und "))
           % QStringLiteral(". Welcher gemeint ist, zeigt das Kirchenbuch.");
}

namespace {

// QDate counts in the Gregorian calendar, also for earlier days, so this one boundary can be
// compared with days from either calendar. As a Julian date the same day is 5 October 1582.
const QDate ErsterGregorianischerTag(1582, 10, 15);

QString vorGregor()
{
    return QStringLiteral("Den gregorianischen Kalender gab es noch nicht: Er galt erst vom 15. Oktober 1582 an, "
                          "vorher datierten alle Kirchenbücher julianisch (-j); --gebiet wählt den Kalender des Ortes.");
}

QString julianischNach1752()
{
    return QStringLiteral("Ein julianisches Datum nach 1752: Da zählten Mittel- und Westeuropa, Großbritannien "
                          "und Schweden (1753) gregorianisch, julianisch nur noch Russland, das Baltikum und die "
                          "orthodoxe Kirche; --gebiet wählt den Kalender des Ortes.");
}

// The last final switch of the territories' table: until then a day's
// calendar depends on the place.
QDate letzterWechsel()
{
    // Worked out on the first call and kept, since the table of territories is walked in full.
    // Only the last entry of each list is looked at, which relies on the switches standing in
    // ascending order; territories without a switch are passed over.
    static const QDate tag = [] {
        QDate t;
        for (const Gebiet &g : gebiete())
            if (!g.wechsel.isEmpty() && (!t.isValid() || g.wechsel.last().ab > t))
                t = g.wechsel.last().ab;
        return t;
    }();
    return tag;
}

QString nachJahrGregorianisch()
{
    return QStringLiteral("„nach Jahr“ datiert vom 15. Oktober 1582 an gregorianisch, wie Rom. Die meisten Gebiete "
                          "folgten später, viele katholische 1583 bis 1585, die evangelischen meist 1700, "
                          "Großbritannien 1752, Schweden 1753; das Gebiet des Kirchenbuchs unter „Kalender oder "
                          "Gebiet“ gibt den Kalender des Ortes.");
}

QString nachJahrAmWechsel()
{
    return QStringLiteral("1582 am Kalenderwechsel: Julianisch gezählt liegt der Tag nicht ganz vor dem 15. Oktober "
                          "1582, gregorianisch nicht ganz danach (die Tage vom 5. bis 14. Oktober ließ der Wechsel "
                          "aus, ein Zeitraum reicht über ihn). „nach Jahr“ gibt ihn julianisch, wie fast alle "
                          "Kirchenbücher 1582 datierten; das Gebiet des Kirchenbuchs unter „Kalender oder Gebiet“ "
                          "gibt den Kalender des Ortes.");
}

QString nachJahrNurJulianisch(int tag)
{
    return QStringLiteral("Den ") % QString::number(tag)
           % QStringLiteral(".10.1582 gab es nur im julianischen Kalender: In Rom folgte auf den 4. gleich der "
                            "15. Oktober. „nach Jahr“ liest ihn julianisch, wie fast alle Kirchenbücher 1582 "
                            "datierten.");
}

QString evangelischesOstern(int jahr)
{
    return QStringLiteral("Die evangelischen Stände hielten Ostern ") % QString::number(jahr)
           % QStringLiteral(" eine Woche früher, am ")
           % osterDatum(jahr, false, Osterrechnung::Evangelisch).toString(QStringLiteral("d.M.yyyy"))
           % QStringLiteral(" statt am ") % osterDatum(jahr, false).toString(QStringLiteral("d.M.yyyy"))
           % QStringLiteral("; für ein evangelisches Kirchenbuch gilt --evangelisch oder --gebiet.");
}

} // namespace

// Takes the numbers as written and not a QDate, because 5 to 14 October 1582 have no place in the
// Gregorian calendar as Rome kept it. 14.10.1582 gives true, 15.10.1582 gives false.
bool nachJahrJulianisch(int jahr, int monat, int tag)
{
    return jahr < 1582 || (jahr == 1582 && (monat < 10 || (monat == 10 && tag < 15)));
}

// Outside 1582 the year alone decides. Within 1582 the day is resolved in both calendars: Julian
// holds if all its days lie before the boundary, otherwise Gregorian if all its days lie on or
// after it, otherwise Julian again, with a note. 1 November read as Julian is 11 November
// Gregorian and so too late, while the Gregorian reading fits: Gregorian. 10 October fits neither
// way: read as Julian it is 20 October, read as Gregorian it is still before the 15th.
KalenderNachJahr kalenderNachJahr(const Termin &termin, int jahr)
{
    KalenderNachJahr k;
    k.isJulianisch = jahr <= ErsterGregorianischerTag.year();
    if (jahr != ErsterGregorianischerTag.year())
        return k;
    // -1: the reading fails; 1: its days, a period's both ends, all on the calendar's side.
    const auto seite = [&](bool julianisch) {
        const TerminAufloesung t = loeseTerminAuf(termin, werteJahrAus(jahr, julianisch));
        if (!t.ok())
            return -1;
        // A day is on the right side if "before the boundary" agrees with "read as Julian". For a
        // period both ends are tested, so one that spans the change fits neither calendar.
        const auto passt = [julianisch](const QDate &d) { return (d < ErsterGregorianischerTag) == julianisch; };
        for (const TerminTag &d : t.tage)
            if (!passt(d.datum) || (d.genauigkeit == Genauigkeit::Zeitraum && !passt(d.bis)))
                return 0;
        return 1;
    };
    // The Julian reading is tried first and wins where both would fit; the order of the two tests
    // is part of the rule.
    const int julianisch = seite(true);
    if (julianisch == 1)
        return k;
    if (seite(false) == 1) {
        k.isJulianisch = false;
        return k;
    }
    // The note needs a Julian reading that succeeded but reaches past the boundary. Where it
    // failed (-1), the answer stays Julian without a note, and the caller gets the error when it
    // resolves the day itself.
    if (julianisch == 0)
        k.hinweis = nachJahrAmWechsel();
    return k;
}

// Collects up to two kinds of note: the calendar does not suit the time of the days found, or a
// Protestant parish would have had other days. The days must be those that termin gave in this
// same year, as the second check resolves termin again and compares day by day.
QStringList kalenderhinweise(const Termin &termin, const Jahresauswertung &jahr, const QVector<TerminTag> &tage)
{
    // The two exclude each other, since one needs a Gregorian and the other a Julian year. The
    // late limit is tested on the Julian year of the day: 31 December 1752 Julian gives no note,
    // although it is already January 1753 in the Gregorian count.
    bool frueh = false, spaet = false;
    for (const TerminTag &t : tage) {
        frueh = frueh || (!jahr.isJulianisch && t.datum < ErsterGregorianischerTag);
        spaet = spaet || (jahr.isJulianisch && julianischesDatum(t.datum).jJahr > 1752);
    }
    // Years without a row of their own keep the Gregorian Easter.
    bool anders = false;
    // Runs only for a Gregorian year with the calendar's own Easter whose Protestant Easter
    // differs, which spares the other years a second resolution. In 1744 the Protestant estates
    // kept 29 March and not 5 April, so Judica moves by a week and gets the note, while a fixed
    // feast such as Michaelmas keeps its day and gets none.
    if (!jahr.isJulianisch && jahr.osterrechnung == Osterrechnung::Kalender
        && hatEigenesOstern(Osterrechnung::Evangelisch, jahr.Jahr)
        && osterDatum(jahr.Jahr, false, Osterrechnung::Evangelisch) != jahr.EasterDate) {
        Jahresauswertung e = werteJahrAus(jahr.Jahr, false, Osterrechnung::Evangelisch);
        e.bistum = jahr.bistum; // the same saints' days
        const TerminAufloesung evangelisch = loeseTerminAuf(termin, e);
        anders = !evangelisch.ok() || evangelisch.tage.size() != tage.size();
        // The test of anders in the loop condition also guards the index: after a failed reading
        // or a different number of days the loop does not start, so at(i) stays in range.
        for (int i = 0; !anders && i < tage.size(); ++i)
            anders = evangelisch.tage.at(i).datum != tage.at(i).datum;
    }
    if (!anders) {
        // A day before 1582 or a Julian one after 1752 has the one note: its
        // list is made once and shared, not allocated for each of the many
        // rows of a batch that have it.
        static const QStringList nurFrueh{vorGregor()}, nurSpaet{julianischNach1752()};
        if (frueh != spaet)
            return frueh ? nurFrueh : nurSpaet;
    }
    QStringList h;
    if (frueh)
        h << vorGregor();
    if (spaet)
        h << julianischNach1752();
    if (anders)
        h << evangelischesOstern(jahr.Jahr);
    return h;
}

namespace {

// Tells whether the day hangs on a month and date and not on Easter. An Ember entry counts as
// fixed only if it names a month. The index is checked first, so a Termin without a valid feast
// gives false. The territory's terminAuskunft looks such days up in both calendars.
bool istFesterTag(const Termin &termin)
{
    if (termin.art != TerminArt::Fest || termin.fest < 0 || termin.fest >= festkalender().size())
        return false;
    const Fest &f = festkalender().at(termin.fest);
    return f.art == FestArt::Fest || (f.art == FestArt::Quatember && f.monat != 0);
}

// The note on a territory's own Easter where it differs from the computus of
// the calendar whose days it dated.
QString gebietsOsterhinweis(const GehaltenesOstern &o, int jahr)
{
    if (o.regel == Osterrechnung::Evangelisch)
        return osterhinweis(jahr, o.regel);
    if (o.regel != Osterrechnung::Schwedisch)
        return QString();
    // Swedish style counts as Julian here: every calendar but the Gregorian is measured against
    // the Julian Easter table.
    const bool julianisch = o.kalender != Kalender::Gregorianisch;
    const QDate tafel = osterDatum(jahr, julianisch);
    if (tafel == o.datum)
        return QString();
    // Both dates are written in the one calendar k, so that the reader can compare them directly,
    // and a Julian pair carries its mark on each.
    const Kalender k = julianisch ? Kalender::Julianisch : Kalender::Gregorianisch;
    const QString zusatz = julianisch ? QStringLiteral(" (jul.)") : QString();
    return QStringLiteral("Ostern ") % QString::number(jahr) % QStringLiteral(" nach der schwedischen Rechnung: ")
           % datumText(datumIm(k, o.datum)) % zusatz % QStringLiteral(", nicht ") % datumText(datumIm(k, tafel))
           % zusatz % QStringLiteral(" nach der Ostertafel.");
}

QString ohneSchwedischenStil()
{
    return QStringLiteral("GEDCOM kennt den schwedischen Stil nicht; die GEDCOM-Zeile trägt das gregorianische Datum.");
}

// Keeps the order of first appearance. Two Easter readings, two calendars or two days often bring
// the same note, which should show once.
void anhaengen(QStringList &liste, const QStringList &neu)
{
    for (const QString &s : neu)
        if (!liste.contains(s))
            liste << s;
}

} // namespace

// Empty for any rule but the Protestant one, and also for the years in which both reckonings gave
// the same Sunday; callers can assign the result without a test.
QString osterhinweis(int jahr, Osterrechnung regel)
{
    if (regel != Osterrechnung::Evangelisch)
        return QString();
    const QDate evangelisch = osterDatum(jahr, false, Osterrechnung::Evangelisch);
    const QDate gregorianisch = osterDatum(jahr, false);
    if (evangelisch == gregorianisch)
        return QString();
    return QStringLiteral("Ostern ") % QString::number(jahr)
           % QStringLiteral(" nach der Rechnung der evangelischen Stände: ")
           % evangelisch.toString(QStringLiteral("d.M.yyyy"))
           % QStringLiteral(", eine Woche vor dem gregorianischen Ostern am ")
           % gregorianisch.toString(QStringLiteral("d.M.yyyy")) % QLatin1Char('.');
}

// isJulianisch matters only where the rule is neither Protestant nor Swedish, since those two name
// themselves.
QString osterrechnungName(Osterrechnung regel, bool isJulianisch)
{
    return regel == Osterrechnung::Evangelisch  ? QStringLiteral("evangelisch")
           : regel == Osterrechnung::Schwedisch ? QStringLiteral("schwedisch")
           : isJulianisch                       ? QStringLiteral("julianisch")
                                                : QStringLiteral("gregorianisch");
}

namespace {

// terminAuskunft in a year; lesung where the caller read the text (then its
// Termin is termin).
Terminauskunft auskunftImJahr(const Termin &termin, const TerminLesung *lesung, const QString &wortlaut,
                              const Jahresauswertung &jahresauswertung, const Einstellungen &einstellungen)
{
    // The diocese's saints' days (bistuemer.h), on a copy of the year only where there is one.
    Jahresauswertung imBistum;
    const QString bistum = bistumImJahr(einstellungen, jahresauswertung.Jahr);
    if (bistum != jahresauswertung.bistum) {
        imBistum = jahresauswertung;
        imBistum.bistum = bistum;
    }
    // jahr refers either to the caller's year or to the local copy above, so imBistum has to be
    // declared outside the if to live as long as the reference.
    const Jahresauswertung &jahr = bistum != jahresauswertung.bistum ? imBistum : jahresauswertung;
    Terminauskunft a;
    a.gelesen = true;
    a.osterrechnung = jahr.osterrechnung;
    a.isJulianisch = jahr.isJulianisch;
    // From here on t.tage must stay intact: its notes are moved out below, but its days are still
    // read for the hits and again for the calendar notes.
    TerminAufloesung t = lesung ? loeseTerminAuf(*lesung, jahr) : loeseTerminAuf(termin, jahr);
    if (!t.ok()) {
        a.fehler = t.fehler;
        return a;
    }
    a.hinweise = std::move(t.hinweise);
    a.osterhinweis = osterhinweis(jahr.Jahr, jahr.osterrechnung);
    // GEDCOM 7 has no interpreted date: there the phrase is a substructure.
    const bool interpretiert = einstellungen.wortlaut && einstellungen.interpretiert
                               && einstellungen.gedcom == GedcomVersion::V551;
    // Three outcomes with wortlaut set: GEDCOM 7 gets a phrase, 5.5.1 gets a phrase that goes into
    // the date itself if interpretiert is set, and otherwise a note. Without wortlaut the phrase
    // stays empty.
    if (interpretiert || (einstellungen.wortlaut && einstellungen.gedcom == GedcomVersion::V7))
        a.phrase = datumsphrase(wortlaut, jahr.Jahr, einstellungen.gedcom);
    else if (einstellungen.wortlaut)
        a.phrase = notiztext(wortlaut, jahr.Jahr);
    a.treffer.reserve(t.tage.size());
    for (const TerminTag &tag : qAsConst(t.tage)) {
        Treffer treffer{tag, terminErgebnis(tag, jahr.isJulianisch, einstellungen.gedcom), {},
                        jahr.isJulianisch ? QStringLiteral("julianisch") : QStringLiteral("gregorianisch")};
        // The bare date is saved before the GEDCOM value may be replaced by the interpreted one;
        // gedcomZeilen writes the wording on a line of its own and needs the date without it.
        treffer.datum = treffer.ergebnis.gedcom;
        if (interpretiert)
            treffer.ergebnis.gedcom = interpretiertesDatum(treffer.datum, a.phrase);
        a.treffer.append(std::move(treffer));
    }
    a.kalenderhinweise = kalenderhinweise(termin, jahr, t.tage);
    return a;
}

} // namespace

Terminauskunft terminAuskunft(const Termin &termin, const QString &wortlaut, const Jahresauswertung &jahr,
                              const Einstellungen &einstellungen)
{
    return auskunftImJahr(termin, nullptr, wortlaut, jahr, einstellungen);
}

Terminauskunft terminAuskunft(const TerminLesung &lesung, const QString &wortlaut, const Jahresauswertung &jahr,
                              const Einstellungen &einstellungen)
{
    return auskunftImJahr(lesung.termin, &lesung, wortlaut, jahr, einstellungen);
}

// Reads the text, settles "nach Jahr" into one calendar and then picks the resolver. How the text
// was read is reported first among the notes; notes about the calendar are added only to a
// successful answer.
Terminauskunft terminAuskunft(const QString &text, int jahr, const Einstellungen &einstellungen)
{
    // A territory knows its own calendar, so it switches "nach Jahr" off.
    const bool nachJahr = einstellungen.nachJahr && !einstellungen.gebiet;
    const TerminLesung l = leseTermin(text);
    if (!l.ok()) {
        Terminauskunft a;
        a.fehler = l.fehler;
        a.vorschlaege = l.vorschlaege;
        // Without a readable day there is nothing to resolve, so 1582 counts as Julian here by its
        // year alone, the same default with which kalenderNachJahr starts.
        a.isJulianisch = nachJahr ? jahr <= ErsterGregorianischerTag.year() : einstellungen.isJulianisch;
        return a;
    }
    Einstellungen e = einstellungen;
    KalenderNachJahr k;
    if (nachJahr) {
        // The copy e carries the settled choice onward: nachJahr is cleared and the Easter rule
        // goes back to the calendar's own, so that the functions called below see a plain Julian
        // or Gregorian setting.
        k = kalenderNachJahr(l.termin, jahr);
        e.isJulianisch = k.isJulianisch;
        e.regel = Osterrechnung::Kalender;
        e.nachJahr = false;
    }
    // The order matters: a source with its own style of year is asked before the territory,
    // because such settings may name a territory as well. Without either, the plain year in the
    // settled calendar is used.
    Terminauskunft a = imJahresstil(e, jahr) ? ortsAuskunft(l, text, jahr, e) // ortsauskunft.h
                       : e.gebiet ? terminAuskunft(l.termin, text, jahr, *e.gebiet, e)
                                  : terminAuskunft(l.termin, text, werteJahrAus(jahr, e.isJulianisch, e.regel), e);
    if (a.ok()) {
        a.hinweise = l.hinweise + a.hinweise; // how the text was read, first
        if (!k.hinweis.isEmpty())
            a.kalenderhinweise << k.hinweis;
        // While some territory had still to switch, the Gregorian day may be wrong for the place,
        // hence the note. The first hit stands for all of them.
        if (nachJahr && !e.isJulianisch && a.treffer.first().tag.datum < letzterWechsel())
            a.kalenderhinweise << nachJahrGregorianisch();
    }
    return a;
}

// Works out the territory's church year for this one call; a caller that already holds the
// Gebietsjahr passes it to the next overload.
Terminauskunft terminAuskunft(const Termin &termin, const QString &wortlaut, int jahr, const Gebiet &gebiet,
                              const Einstellungen &einstellungen)
{
    return terminAuskunft(termin, wortlaut, jahr, gebiet, kirchenjahrIm(gebiet, jahr), einstellungen);
}

// Each reading of Easter in the territory's year is resolved, fixed feasts in both calendars. The
// days are brought to the place's own dates, limited to those dated there in jahr, freed of
// doubles and sorted. Errors met on the way are only remembered: they reach the answer if no day
// at all is found.
Terminauskunft terminAuskunft(const Termin &termin, const QString &wortlaut, int jahr, const Gebiet &gebiet,
                              const Gebietsjahr &g, const Einstellungen &einstellungen)
{
    Terminauskunft a;
    a.gelesen = true;
    if (!g.ok()) {
        a.fehler = g.fehler;
        return a;
    }
    if (!g.hinweis.isEmpty())
        a.hinweise << g.hinweis;
    const bool fest = istFesterTag(termin);
    QString fehler;
    struct Fund {
        TerminTag tag;
        QString lesart; // which Easter, where there are two readings
    };
    QVector<Fund> funde;
    for (const Lesart &l : g.lesarten) {
        const QString lesart = g.lesarten.size() < 2 ? QString()
                               : l.ostern.kalender == Kalender::Julianisch
                                   ? QStringLiteral("nach dem julianischen Ostern")
                                   : QStringLiteral("nach dem gregorianischen Ostern");
        // A fixed feast falls on the date written there: found in either
        // calendar, then read back as a local date (a Swedish date is a day
        // before the Julian one, a repeated date gives two days).
        QVector<Jahresauswertung> auswertungen{l.jahr};
        auswertungen.first().bistum = bistumImJahr(einstellungen, jahr); // bistuemer.h
        if (fest) {
            // Only its fixed days count: the calendar's own Easter serves.
            Jahresauswertung andere = werteJahrAus(jahr, !l.jahr.isJulianisch);
            // The second evaluation takes its fixed days from the other calendar, but shares the
            // Sundays, the Easter and the diocese of the place's reading.
            andere.sonntage = l.jahr.sonntage;
            andere.EasterDate = l.jahr.EasterDate;
            andere.bistum = auswertungen.first().bistum;
            auswertungen.append(andere);
        }
        for (const Jahresauswertung &j : qAsConst(auswertungen)) {
            TerminAufloesung t = loeseTerminAuf(termin, j);
            // Whether j is the place's own calendar is told by its address. The loop variable must
            // therefore stay a reference into auswertungen; a copy would never match and the more
            // fitting error would be lost.
            if (!t.ok()) {
                // The place's own calendar says why (a weekday check in its
                // reckoning); the other only where nothing else was said.
                if (fehler.isEmpty() || &j == &auswertungen.first())
                    fehler = t.fehler;
                continue;
            }
            anhaengen(a.hinweise, t.hinweise);
            // A day counted from the feast is counted from the feast's own day
            // there: only where this calendar's feast is that day do its
            // counted days hold (the Swedish style's feast is neither).
            bool gezaehlt = false;
            // Take a Sunday counted from Michaelmas 1650 in a Julian territory. Evaluated as
            // Julian, 29 September is the day that the place calls by that date, and the count
            // holds. Evaluated as Gregorian, it is a day ten days earlier than the local 29
            // September, so the count would start from the wrong day and this evaluation is
            // dropped.
            if (fest && termin.bezug != Bezug::Selbst) {
                Termin anker = termin;
                anker.bezug = Bezug::Selbst;
                const TerminAufloesung f = loeseTerminAuf(anker, j);
                if (!f.ok() || f.tage.isEmpty())
                    continue;
                const QDate hier = f.tage.first().datum;
                const LokalesDatum d = datumIm(j.isJulianisch ? Kalender::Julianisch : Kalender::Gregorianisch, hier);
                const LokaleLesung lokal = leseLokalesDatum(gebiet, d.jahr, d.monat, d.tag);
                // A date that the place did not have gives the more exact message and replaces an
                // earlier one; the general message only fills a gap.
                if (!lokal.tage.contains(hier)) {
                    if (!lokal.ok())
                        fehler = QStringLiteral("Der Termin „") % terminText(termin) % QStringLiteral("“: ") % lokal.fehler;
                    else if (fehler.isEmpty())
                        fehler = QStringLiteral("Den Termin „") % terminText(termin) % QStringLiteral("“ zählt das Programm ")
                                 % gebiet.ort % QStringLiteral(" nicht: Dort fiel das Fest auf einen anderen Tag als im "
                                                               "julianischen oder gregorianischen Kalender.");
                    continue;
                }
                // The days counted from a confirmed feast are real days already. Without this flag
                // they would be taken for written dates below and moved a second time.
                gezaehlt = true;
            }
            for (const TerminTag &tag : qAsConst(t.tage)) {
                QVector<QDate> tage{tag.datum};
                // The day is turned into the date as written in the calendar of j, and that date
                // is read as the place read it. This yields no day, one day or two.
                if (fest && !gezaehlt) {
                    const LokalesDatum d = datumIm(j.isJulianisch ? Kalender::Julianisch : Kalender::Gregorianisch, tag.datum);
                    const LokaleLesung lokal = leseLokalesDatum(gebiet, d.jahr, d.monat, d.tag);
                    tage = lokal.tage;
                    if (!lokal.ok())
                        fehler = QStringLiteral("Der Termin „") % terminText(termin) % QStringLiteral("“: ")
                                 % lokal.fehler;
                }
                for (const QDate &tagDort : qAsConst(tage)) {
                    bool doppelt = false;
                    // Both calendars write a fixed feast with the same date, so both evaluations
                    // usually lead to the same local day; it is kept once for each Easter reading.
                    for (const Fund &f : qAsConst(funde))
                        doppelt = doppelt || (f.tag.datum == tagDort && f.lesart == lesart);
                    // The year that counts is the one in which the place dated the day, not the
                    // year of the QDate.
                    if (doppelt || lokalesDatum(gebiet, tagDort).jahr != jahr)
                        continue;
                    TerminTag neu = tag;
                    neu.datum = tagDort;
                    // The day's position in the year's list of Sundays, counted in weeks from
                    // Easter. With an EasterIndex of 15, the Sunday 14 days before Easter gets 15
                    // - 2 = 13. Weekdays and Sundays outside 1 to anzahl get 0. The division is
                    // exact for the days that keep a slot, as Easter is itself a Sunday.
                    const qint64 slot = l.jahr.sonntage.EasterIndex + l.jahr.EasterDate.daysTo(tagDort) / 7;
                    neu.slot = tagDort.dayOfWeek() == 7 && slot >= 1 && slot <= l.jahr.sonntage.anzahl ? int(slot) : 0;
                    funde.append({neu, lesart});
                }
            }
        }
        // With two readings the first Easter note that is not empty stays, while osterrechnung is
        // overwritten and ends with the rule of the last reading.
        const QString oster = gebietsOsterhinweis(l.ostern, jahr);
        if (!oster.isEmpty() && a.osterhinweis.isEmpty())
            a.osterhinweis = oster;
        a.osterrechnung = l.ostern.regel;
    }
    // An error remembered above explains more than the general sentence, which serves where the
    // day could be resolved but none of its days fell in this local year.
    if (funde.isEmpty()) {
        a.fehler = fehler.isEmpty() ? QStringLiteral("Den Termin „") % terminText(termin) % QStringLiteral("“ gab es ")
                                          % QString::number(jahr)
                                          % QLatin1Char(' ') % gebiet.ort % QStringLiteral(" nicht.")
                                    : fehler;
        return a;
    }
    // Callers treat the first hit as the earliest. The stable sort keeps two readings of the same
    // day in the order of g.lesarten.
    std::stable_sort(funde.begin(), funde.end(), [](const Fund &x, const Fund &y) { return x.tag.datum < y.tag.datum; });
    const bool interpretiert = einstellungen.wortlaut && einstellungen.interpretiert
                               && einstellungen.gedcom == GedcomVersion::V551;
    if (interpretiert || (einstellungen.wortlaut && einstellungen.gedcom == GedcomVersion::V7))
        a.phrase = datumsphrase(wortlaut, jahr, einstellungen.gedcom);
    else if (einstellungen.wortlaut)
        a.phrase = notiztext(wortlaut, jahr);
    for (const Fund &f : qAsConst(funde)) {
        Treffer treffer{f.tag, gebietsErgebnis(gebiet, f.tag, einstellungen.gedcom), {}, {}};
        // The reading is put at the end of the line: mehrdeutigkeit cuts the name off the front,
        // so its message still says which Easter each date belongs to.
        if (!f.lesart.isEmpty())
            treffer.ergebnis.zeile += QStringLiteral(" (") % f.lesart % QLatin1Char(')');
        // Asked for each day, since a territory can change its calendar within the year and two
        // hits may then belong to different ones.
        const Kalender k = kalenderAm(gebiet, f.tag.datum);
        treffer.kalender = k == Kalender::Schwedisch ? QStringLiteral("schwedisch") : kalenderName(k);
        treffer.datum = treffer.ergebnis.gedcom;
        if (interpretiert)
            treffer.ergebnis.gedcom = interpretiertesDatum(treffer.datum, a.phrase);
        anhaengen(a.hinweise, andereQuellen(gebiet, f.tag.datum));
        if (k == Kalender::Schwedisch)
            anhaengen(a.hinweise, {ohneSchwedischenStil()});
        a.treffer.append(std::move(treffer));
    }
    return a;
}

namespace {

// The day named in the church year of the territory: the list of the year it
// is dated in, or of the year before for the days before that list's first
// Sunday.
Datumsauskunft tagImGebiet(const Gebiet &gebiet, const QDate &tag, const Einstellungen &einstellungen)
{
    Datumsauskunft a;
    a.datum = tag;
    const int jahr = lokalesDatum(gebiet, tag).jahr;
    // The year in which the place dates the day comes first. If its list does not reach back to
    // the day, benenneTag fails and the year before is tried.
    for (int j : {jahr, jahr - 1}) {
        const Gebietsjahr g = kirchenjahrIm(gebiet, j);
        if (!g.ok()) {
            // The date still stands, named by its weekday only.
            a.tag.wochentag = tag.dayOfWeek() % 7;
            // Qt numbers Sunday as 7, and the remainder turns it into 0. A Wednesday has 3, so
            // going back three days finds the Sunday before it, and a Sunday is its own.
            a.tag.name = wochentagName(a.tag.wochentag);
            a.tag.jahr = j;
            a.tag.sonntag.datum = tag.addDays(-a.tag.wochentag);
            a.tag.sonntag.name = wochentagName(0);
            a.hinweise << g.fehler;
            a.ergebnis = gebietsErgebnis(gebiet, a.tag.name, tag, einstellungen.gedcom);
            anhaengen(a.hinweise, andereQuellen(gebiet, tag));
            return a;
        }
        // A copy, because the diocese is set on it. Where the year has two readings of Easter, the
        // day is named by the first.
        Lesart l = g.lesarten.first();
        l.jahr.bistum = bistumImJahr(einstellungen, j); // its saints' days (bistuemer.h)
        a.tag = benenneTag(tag, l.jahr);
        if (!a.tag.ok())
            continue;
        if (!g.hinweis.isEmpty())
            a.hinweise << g.hinweis;
        a.osterhinweis = gebietsOsterhinweis(l.ostern, j);
        a.ergebnis = gebietsErgebnis(gebiet, a.tag.name, tag, einstellungen.gedcom);
        for (const Fest *f : festeImGebiet(gebiet, tag, l))
            a.feste.append(f->name);
        anhaengen(a.hinweise, andereQuellen(gebiet, tag));
        if (kalenderAm(gebiet, tag) == Kalender::Schwedisch)
            a.hinweise << ohneSchwedischenStil();
        return a;
    }
    return a; // the error of the year before
}

} // namespace

// A territory that repeated a date gives one answer for each of its days; the other paths without
// a style of year give exactly one. Both kinds of error also come back as a single entry, so the
// list has an element to show.
QVector<Datumsauskunft> datumsAuskuenfte(const QString &text, const Einstellungen &einstellungen)
{
    if (auto imStil = datumsAuskuenfteImStil(text, einstellungen)) // the source's year (ortsauskunft.h)
        return *imStil;
    if (!einstellungen.gebiet)
        return {datumsAuskunft(text, einstellungen)};
    const LokaleLesung l = leseLokalesDatum(*einstellungen.gebiet, text);
    // The text is tried in both calendars: if either accepts it, the date is well formed and
    // merely absent at this place (fehler), otherwise it could not be read (lesefehler).
    if (!l.ok()) {
        // A date of a calendar that the territory left out is a date, not a
        // usage error.
        Datumsauskunft a;
        (leseDatum(text, true).ok() || leseDatum(text, false).ok() ? a.fehler : a.lesefehler) = l.fehler;
        return {a};
    }
    QVector<Datumsauskunft> alle;
    for (const QDate &tag : l.tage) {
        alle.append(tagImGebiet(*einstellungen.gebiet, tag, einstellungen));
        if (!l.hinweis.isEmpty())
            alle.last().hinweise.prepend(l.hinweis);
    }
    return alle;
}

// Gives the first answer where several are possible. "nach Jahr" is handled by a second call with
// the flag cleared, so the code after that branch knows just one fixed calendar.
Datumsauskunft datumsAuskunft(const QString &text, const Einstellungen &einstellungen)
{
    if (auto imStil = datumsAuskuenfteImStil(text, einstellungen)) // the source's year (ortsauskunft.h)
        return imStil->first();
    // No endless recursion arises: datumsAuskuenfte comes back here only without a territory, and
    // this call is made only with one.
    if (einstellungen.gebiet)
        return datumsAuskuenfte(text, einstellungen).first();
    if (einstellungen.nachJahr) {
        // Read as Julian merely to get the written numbers. The Julian calendar has every date
        // that the Gregorian one has, and 29 February in 1700 besides, so no valid input is lost;
        // the real reading follows in the calendar chosen from these numbers.
        const DatumLesung geschrieben = leseDatum(text, true);
        Einstellungen e = einstellungen;
        e.nachJahr = false;
        e.regel = Osterrechnung::Kalender;
        e.isJulianisch = nachJahrJulianisch(geschrieben.jahr, geschrieben.monat, geschrieben.tag);
        Datumsauskunft a = datumsAuskunft(text, e);
        // 4 October Julian is 14 October Gregorian and lies before the boundary; 5 October Julian
        // is the boundary day itself. The comparison thus picks out the ten dates that Rome
        // skipped.
        if (a.ok() && e.isJulianisch && a.datum >= ErsterGregorianischerTag) // 5 to 14 October 1582
            a.kalenderhinweise << nachJahrNurJulianisch(geschrieben.tag);
        if (a.ok() && !e.isJulianisch && a.datum < letzterWechsel())
            a.kalenderhinweise << nachJahrGregorianisch();
        return a;
    }
    Datumsauskunft a;
    const DatumLesung d = leseDatum(text, einstellungen.isJulianisch);
    if (!d.ok()) {
        a.lesefehler = d.fehler;
        return a;
    }
    a.datum = d.datum;
    a.tag = benenneTag(d.datum, einstellungen.isJulianisch, einstellungen.regel);
    if (!a.tag.ok()) {
        a.fehler = a.tag.fehler;
        return a;
    }
    // The year comes from the named day and not from the date: a day before the list's first
    // Sunday belongs to the church year of the year before.
    a.osterhinweis = osterhinweis(a.tag.jahr, einstellungen.regel);
    a.ergebnis = sonntagsErgebnis(a.tag.name, d.datum, einstellungen.isJulianisch, einstellungen.gedcom);
    for (const Fest *f : festeAm(d.datum, einstellungen.isJulianisch, einstellungen.regel, einstellungen.bistum))
        a.feste.append(f->name);
    if (!einstellungen.isJulianisch && d.datum < ErsterGregorianischerTag)
        a.kalenderhinweise << vorGregor();
    if (einstellungen.isJulianisch && julianischesDatum(d.datum).jJahr > 1752)
        a.kalenderhinweise << julianischNach1752();
    // The day is named a second time by the Protestant Easter, and a different name brings the
    // note. 5 April 1744 is Easter Day by the Gregorian table, but the first Sunday after Easter
    // for the Protestant estates.
    if (!einstellungen.isJulianisch && einstellungen.regel == Osterrechnung::Kalender) {
        const Tagesname evangelisch = benenneTag(d.datum, false, Osterrechnung::Evangelisch);
        if (evangelisch.ok() && evangelisch.name != a.tag.name)
            a.kalenderhinweise << evangelischesOstern(evangelisch.jahr);
    }
    return a;
}

QString gedcomZeilen(const Treffer &treffer, const Terminauskunft &auskunft, const Einstellungen &einstellungen)
{
    // The two lines of an event: GEDCOM 7's phrase is a substructure of the
    // DATE, 5.5.1's note one of the event, beside the DATE.
    if (mitWorten(einstellungen))
        return QStringLiteral("2 DATE ") % treffer.datum
               % QLatin1String(einstellungen.gedcom == GedcomVersion::V7 ? "\n3 PHRASE " : "\n2 NOTE ") % auskunft.phrase;
    // Reached without wording, or with 5.5.1 and interpretiert, where the value already contains
    // the phrase.
    return treffer.ergebnis.gedcom;
}

// True where the wording needs a line of its own. An interpreted 5.5.1 date is left out because it
// carries the wording inside; stapelTsv uses the same test for its extra column.
bool mitWorten(const Einstellungen &einstellungen)
{
    return einstellungen.wortlaut && (einstellungen.gedcom == GedcomVersion::V7 || !einstellungen.interpretiert);
}

QString festeZeile(const QStringList &feste)
{
    if (feste.isEmpty())
        return QString();
    return QLatin1String(feste.size() == 1 ? "Fest: " : "Feste: ") % feste.join(QStringLiteral(", "));
}

namespace {

QString zitat(const QString &text)
{
    return QStringLiteral("„") % text % QStringLiteral("“");
}

// Stricter than toInt(), which would also take a sign or blanks around the number, as in "+45". An
// empty text gives false.
bool nurZiffern(const QString &t)
{
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return !t.isEmpty();
}

bool trenner(QChar c)
{
    return c.isSpace() || c == QLatin1Char(',') || c == QLatin1Char(';');
}

// Where the year stands in the text: [anfang, ende) of its digits, and the
// words around it; ende == anfang when the text holds no year.
struct JahrStelle {
    int anfang = 0, ende = 0;
    int wortAnfang = 0, wortEnde = 0; // the words without the year
};

// Tries three places in turn: the text is just the year, the year ends it, the year begins it. A
// year is a run of three or four digits set off by a separator. In "14.3.1738" a full stop
// precedes the last digits and the first run has only two, so no year is found and the whole text
// counts as words. The end goes first: "1738 Judica 1739" gives 1739.
JahrStelle findeJahr(const QString &text)
{
    JahrStelle s;
    int a = 0, e = text.size();
    while (a < e && text.at(a).isSpace())
        ++a;
    while (e > a && text.at(e - 1).isSpace())
        --e;
    s.wortAnfang = a;
    s.wortEnde = e;
    const auto ziffer = [&text](int i) { return text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); };
    // The words become the empty range at the start, so the caller gets a year and an empty day
    // name.
    if (e - a >= 3 && e - a <= 4 && nurZiffern(text.mid(a, e - a))) { // the year alone
        s.anfang = a;
        s.ende = e;
        s.wortEnde = a;
        return s;
    }
    // At the end, a full stop after the year may close the entry.
    int z = e;
    if (z > a && text.at(z - 1) == QLatin1Char('.'))
        --z;
    // "Judica 1738." has its full stop skipped, and the digits run from index 7 to 11. The
    // separators before them are dropped as well, which leaves the words at 0 to 6.
    int y = z;
    while (y > a && ziffer(y - 1))
        --y;
    if (z - y >= 3 && z - y <= 4 && y > a && trenner(text.at(y - 1))) {
        s.anfang = y;
        s.ende = z;
        int w = y;
        while (w > a && trenner(text.at(w - 1)))
            --w;
        s.wortEnde = w;
        return s;
    }
    y = a;
    while (y < e && ziffer(y))
        ++y;
    if (y - a >= 3 && y - a <= 4 && y < e && trenner(text.at(y))) {
        s.anfang = a;
        s.ende = y;
        int w = y;
        while (w < e && trenner(text.at(w)))
            ++w;
        s.wortAnfang = w;
    }
    return s;
}

} // namespace

// The year may stand in the text, in the field or in both if they agree. The words are cut free of
// the year in every case, also when an error follows, so that the row can still show them.
Kirchenbuchtext leseKirchenbuchtext(const QString &text, const QString &jahrFeld)
{
    Kirchenbuchtext k;
    const JahrStelle s = findeJahr(text);
    k.termin = text.mid(s.wortAnfang, s.wortEnde - s.wortAnfang);
    k.jahrImText = s.ende > s.anfang;
    const int imText = k.jahrImText ? text.midRef(s.anfang, s.ende - s.anfang).toInt() : 0;
    const QString feld = jahrFeld.trimmed();
    // A filled field is checked by itself, even if the text has a valid year. It may be shorter
    // than a year in the text: "45" is accepted here, whereas findeJahr wants three digits.
    if (!feld.isEmpty()) {
        const int jahr = nurZiffern(feld) && feld.size() <= 4 ? feld.toInt() : 0;
        if (jahr < 1)
            k.fehler = QStringLiteral("Ungültiges Jahr ") % zitat(feld)
                       % QStringLiteral(". Das Jahr muss zwischen 1 und 9999 liegen.");
        else if (k.jahrImText && imText != jahr)
            k.fehler = QStringLiteral("Zwei Jahre: ") % QString::number(imText) % QStringLiteral(" im Text, ")
                       % QString::number(jahr) % QStringLiteral(" im Feld Jahr.");
        else
            k.jahr = jahr;
        return k;
    }
    if (!k.jahrImText)
        k.fehler = QStringLiteral("Es fehlt das Jahr: im Text wie in „Judica 1738“ oder im Feld Jahr.");
    else if (imText < 1)
        k.fehler = QStringLiteral("Ungültiges Jahr ") % zitat(text.mid(s.anfang, s.ende - s.anfang))
                   % QStringLiteral(". Das Jahr muss zwischen 1 und 9999 liegen.");
    else
        k.jahr = imText;
    return k;
}

// Replaces the words by the suggestion and leaves the year on its side: "Judika 1738" with
// "Judica" gives "Judica 1738", "1738 Judika" gives "1738 Judica". Separators and a closing full
// stop become a single blank or vanish.
QString mitVorschlag(const QString &text, const QString &vorschlag)
{
    const JahrStelle s = findeJahr(text);
    if (s.ende == s.anfang)
        return vorschlag;
    const QString jahr = text.mid(s.anfang, s.ende - s.anfang);
    return s.anfang >= s.wortEnde ? vorschlag % QLatin1Char(' ') % jahr : jahr % QLatin1Char(' ') % vorschlag;
}

namespace {

// The choices before the territories, in the order of kalenderWahlen.
enum { NachJahr, Gregorianisch, Julianisch, Evangelisch };
// The position of each name must match the enum above, since leseKalenderwahl uses the index as
// the choice.
const QStringList &kalender()
{
    static const QStringList k{QStringLiteral("nach Jahr"), QStringLiteral("gregorianisch"),
                               QStringLiteral("julianisch"), QStringLiteral("gregorianisch, evangelisches Ostern")};
    return k;
}

} // namespace

// Each name offered here can be given back to leseKalenderwahl: the fixed ones match as their own
// prefix, the territories by name.
QStringList kalenderWahlen()
{
    QStringList w = kalender();
    for (const Gebiet &g : gebiete())
        w.append(g.name);
    return w;
}

// Short forms come first, then prefixes of the fixed choices, then territories. A text that begins
// a fixed choice therefore never reaches the territories.
Kalenderwahl leseKalenderwahl(const QString &text)
{
    const QString t = text.trimmed();
    int wahl = -1;
    if (t.compare(QLatin1String("g"), Qt::CaseInsensitive) == 0)
        wahl = Gregorianisch;
    else if (t.compare(QLatin1String("j"), Qt::CaseInsensitive) == 0)
        wahl = Julianisch;
    else if (t.compare(QLatin1String("evangelisch"), Qt::CaseInsensitive) == 0)
        wahl = Evangelisch;
    // The first match wins, so "gregorianisch" means the plain calendar although the Protestant
    // choice begins with the same word. Every string starts with the empty one, hence the test
    // that keeps an empty text from choosing "nach Jahr".
    for (int i = 0; wahl < 0 && i < kalender().size(); ++i)
        if (!t.isEmpty() && kalender().at(i).startsWith(t, Qt::CaseInsensitive))
            wahl = i;
    Kalenderwahl k;
    if (wahl >= 0) {
        k.name = kalender().at(wahl);
        k.nachJahr = wahl == NachJahr;
        k.isJulianisch = wahl == Julianisch;
        k.regel = wahl == Evangelisch ? Osterrechnung::Evangelisch : Osterrechnung::Kalender;
        return k;
    }
    // A territory by its name, key or alias (gebiete.h).
    for (const Gebiet &g : gebiete())
        if (g.name.compare(t, Qt::CaseInsensitive) == 0)
            k.gebiet = &g;
    // The exact name has precedence over the wider search. The pointer goes on into the
    // Einstellungen, so the table of territories must outlive both.
    if (!k.gebiet) {
        const GebietSuche suche = findeGebiet(t);
        k.gebiet = suche.gebiet;
        if (!suche.ok())
            k.fehler = QStringLiteral("Unbekannter Kalender oder unbekanntes Gebiet ") % zitat(t)
                       % QStringLiteral(": ") % suche.fehler;
    }
    if (k.gebiet)
        k.name = k.gebiet->name;
    return k;
}

Einstellungen Kalenderwahl::einstellungen(GedcomVersion gedcom, bool wortlaut, bool interpretiert) const
{
    // The braces fill the first four members by position; reordering them in Einstellungen would
    // change the meaning here. The remaining choices are set by name.
    Einstellungen e{isJulianisch, regel, gedcom, wortlaut};
    e.interpretiert = interpretiert;
    e.gebiet = gebiet;
    e.nachJahr = nachJahr;
    return e;
}

Umrechnung rechneUm(const QString &text, const QString &jahrFeld, const Einstellungen &einstellungen)
{
    Umrechnung u{leseKirchenbuchtext(text, jahrFeld), einstellungen, {}};
    if (u.text.ok())
        u.auskunft = terminAuskunft(u.text.termin, u.text.jahr, einstellungen);
    else
        u.auskunft.fehler = u.text.fehler;
    // "nach Jahr" is replaced by the calendar it led to, because stapelTsv writes j or g from
    // these settings and chooses the Easter column by them.
    if (einstellungen.nachJahr && !einstellungen.gebiet && u.text.ok()) {
        // The row as the batch mode reads it back: in the calendar chosen.
        u.einstellungen.isJulianisch = u.auskunft.isJulianisch;
        u.einstellungen.regel = Osterrechnung::Kalender;
    }
    return u;
}

Stapelfelder stapelFelder(const Terminauskunft &a, const Einstellungen &e, int jahr)
{
    Stapelfelder f;
    // With a territory the calendar comes from the first hit: anything but "gregorianisch",
    // Swedish style included, counts as Julian, and without hits the name falls to the Gregorian.
    // The comparison depends on the wording that terminAuskunft puts into kalender.
    if (a.gelesen)
        f.osterrechnung = e.gebiet ? osterrechnungName(a.osterrechnung, !a.treffer.isEmpty()
                                                                         && a.treffer.first().kalender != QLatin1String("gregorianisch"))
                                   : osterrechnungName(a.osterrechnung, e.isJulianisch);
    // A row carries either an error or a result. For several hits the result cells stay empty and
    // the error names the dates.
    if (!a.ok()) {
        f.fehler = a.fehler;
    } else if (a.treffer.size() > 1) {
        // A cell holds one date: the register decides between the two.
        f.fehler = mehrdeutigkeit(a, jahr);
    } else {
        f.ergebnis = a.treffer.first().ergebnis.zeile;
        f.gedcom = a.treffer.first().ergebnis.gedcom;
        f.phrase = a.phrase;
    }
    return f;
}

Stapelfelder stapelFelder(const Umrechnung &u)
{
    return stapelFelder(u.auskunft, u.einstellungen, u.text.jahr);
}

namespace {

// Quoted only where it must be, as RFC 4180 quotes: where the field holds a
// tab, a quote or a line break, or begins or ends with a blank.
QString tsvFeld(const QString &s)
{
    const auto rand = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    bool quoten = !s.isEmpty() && (rand(s.front()) || rand(s.back()));
    for (const QChar c : s)
        quoten = quoten || c == QLatin1Char('\t') || c == QLatin1Char('"') || c == QLatin1Char('\n')
                 || c == QLatin1Char('\r');
    if (!quoten)
        return s;
    // Quotes inside are doubled before the outer ones are added: a"b becomes "a""b".
    return QLatin1Char('"') % QString(s).replace(QLatin1Char('"'), QLatin1String("\"\"")) % QLatin1Char('"');
}

} // namespace

// Goes over the rows twice. The first pass finds which optional columns any row needs; the second
// writes those columns for every row, empty where they don't apply, so that each line matches the
// header in its number of cells.
QString stapelTsv(const QVector<Umrechnung> &umrechnungen)
{
    bool mitPhrase = false, mitOstern = false, mitGebiet = false, int7 = false;
    for (const Umrechnung &u : umrechnungen) {
        mitPhrase = mitPhrase || mitWorten(u.einstellungen);
        int7 = int7 || u.einstellungen.gedcom == GedcomVersion::V7;
        mitGebiet = mitGebiet || u.einstellungen.gebiet;
        mitOstern = mitOstern || u.einstellungen.regel == Osterrechnung::Evangelisch || u.einstellungen.gebiet;
    }
    QString s = QStringLiteral("Jahr\tTermin\tKalender");
    if (mitGebiet)
        s += QLatin1String("\tGebiet");
    s += QLatin1String("\tergebnis\tgedcom");
    if (mitPhrase)
        s += QLatin1String(int7 ? "\tphrase" : "\tnotiz");
    if (mitOstern)
        s += QLatin1String("\tosterrechnung");
    s += QLatin1String("\tfehler\n");
    for (const Umrechnung &u : umrechnungen) {
        const Stapelfelder f = stapelFelder(u);
        const Einstellungen &e = u.einstellungen;
        // A row without a valid year leaves the first cell empty instead of showing 0.
        if (u.text.jahr)
            s += QString::number(u.text.jahr);
        s += QLatin1Char('\t') % tsvFeld(u.text.termin) % QLatin1Char('\t');
        // With a territory the calendar cell stays empty, since the place decides the calendar day
        // by day.
        if (!e.gebiet)
            s += QLatin1Char(e.isJulianisch ? 'j' : 'g');
        if (mitGebiet)
            s += QLatin1Char('\t') % (e.gebiet ? tsvFeld(e.gebiet->schluessel) : QString());
        s += QLatin1Char('\t') % tsvFeld(f.ergebnis) % QLatin1Char('\t') % tsvFeld(f.gedcom);
        if (mitPhrase)
            s += QLatin1Char('\t') % tsvFeld(f.phrase);
        // Needs no quoting: the cell is empty or one of the fixed words of osterrechnungName.
        if (mitOstern)
            s += QLatin1Char('\t') % f.osterrechnung;
        s += QLatin1Char('\t') % tsvFeld(f.fehler) % QLatin1Char('\n');
    }
    return s;
}
