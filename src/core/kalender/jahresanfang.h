#pragma once
// The beginning of the year. A source dates by its own year, which did not
// always begin on 1 January: a style says on which day the year numbered Y
// began, and so which days of today's count (the year from 1 January) it
// held. The arithmetic is exact for source years 1 to 9999 in both
// calendars; resolving a Termin in a style wraps loeseTerminAuf (termin.h).
//
// The styles (Grotefend, Taschenbuch der Zeitrechnung, §§ on the beginning
// of the year; Largiadèr 1950):
//   Neujahr            1 January (Circumcisionsstil), today's count
//   Weihnachten        25 December before: Y began on 25.12.(Y-1)
//   Maerz              1 March (more veneto): Y began on 1.3.Y
//   Verkuendigung      25 March after 1 January (calculus Florentinus, mos
//                      Treverensis, mos Anglicus): Y began on 25.3.Y
//   VerkuendigungPisa  25 March before 1 January (calculus Pisanus): Y began
//                      on 25.3.(Y-1), 282 days before 1.1.Y
//   Ostern             Easter (mos Gallicus): Y began on Easter Sunday of Y
//                      and ran to Easter Saturday of Y+1. The sources put the
//                      change at the blessing of the Easter candle on Holy
//                      Saturday (Köln 1298, Ennen; Flanders, Biekorf 1980);
//                      that Saturday was split between two years, so the
//                      first whole day, Easter Sunday, begins the year here,
//                      and a Holy Saturday gets a note.
// A year in the Easter style runs from one Easter to the next, shorter or
// longer than a calendar year by up to five weeks: a long year has the dates
// from its Easter to the next Easter Saturday twice (both days are named,
// none is guessed), a short one lacks the dates between (refused).

#include "kirchenjahr.h"
#include "termin.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

enum class Jahresstil { Neujahr, Weihnachten, Maerz, Verkuendigung, VerkuendigungPisa, Ostern };

// "neujahr", "weihnachten", "maerz", "verkuendigung", "verkuendigung-pisa",
// "ostern": the option's word.
QString jahresstilSchluessel(Jahresstil stil);
// "Weihnachtsstil", "florentinischem Stil" ...: as in "nach Weihnachtsstil".
QString jahresstilName(Jahresstil stil);
// "Weihnachten (25.12. davor)", "25. März danach (Florenz, Trier)" ...: the
// style as a choice of the window names it.
QString jahresstilBeschreibung(Jahresstil stil);
// Every style, in the order above.
QVector<Jahresstil> jahresstile();

struct Jahresstilwahl {
    Jahresstil stil = Jahresstil::Neujahr;
    QString fehler; // with the suggestions
    QStringList vorschlaege;
    bool ok() const { return fehler.isEmpty(); }
};
// A style by its word (case, umlauts and spaces folded: "Verkündigung Pisa").
Jahresstilwahl leseJahresstil(const QString &text);

// Days as Julian Day numbers, both ends included.
// A day (Julian Day number) as d.M.yyyy in its calendar, the year without
// leading zeros: "25.12.1399".
QString datumText(qint64 tag, bool julianisch);

struct Tagesspanne {
    qint64 erster = 0;
    qint64 letzter = -1;
    bool enthaelt(qint64 jd) const { return jd >= erster && jd <= letzter; }
};

// The days of today's count that the source year Y held in the style, in the
// calendar (and, for the Easter style, under the Easter rule).
Tagesspanne jahresspanne(Jahresstil stil, int jahr, bool isJulianisch,
                         Osterrechnung regel = Osterrechnung::Kalender);

// The style the territory (gebiete.tsv key) or else the diocese (bistuemer.tsv
// key) kept in the year, from data/tabellen/jahresanfang.tsv; none where the
// sources are not firm.
std::optional<Jahresstil> jahresstilVoreinstellung(const QString &gebiet, const QString &bistum, int jahr);

// The calendar years whose days the source year may hold: Y-1, Y, Y+1 as
// the style reaches, within 1..9999.
QVector<int> kalenderjahreImStil(Jahresstil stil, int jahr);

// A Termin of the source year Y: resolved by loese in every calendar year
// the source year overlaps, the days kept that lie in its span. No day: an
// error that names the span (or the first year's error, where no year had
// the Termin). The notes of the kept years, once each.
TerminAufloesung loeseImJahresstil(Jahresstil stil, int jahr, bool isJulianisch, Osterrechnung regel,
                                   const QString &name, const std::function<TerminAufloesung(int)> &loese);

// The same with loeseTerminAuf in the calendar years (werteJahrAus).
TerminAufloesung loeseTerminAuf(const Termin &termin, int jahr, Jahresstil stil, bool isJulianisch,
                                Osterrechnung regel = Osterrechnung::Kalender);

// What the result line adds where a day's year differs from the source's:
// "das Jahr 1400 begann nach Weihnachtsstil am 25.12.1399"; empty where the
// day's calendar year is the source year.
QString jahresanfangHinweis(Jahresstil stil, int jahr, int kalenderjahr, bool isJulianisch,
                            Osterrechnung regel = Osterrechnung::Kalender);

// The styles other than 1 January in which the source year's Termin falls on
// the weekday its text names (Termin::pruefWochentag), each with the days it
// then is: "Feria sexta in die innocentum" 1510, Saturday 28.12.1510 from
// 1 January, is Friday 28.12.1509 in the Christmas and the Pisan style. The
// Termin is resolved without its check in the calendar years around
// jahr.Jahr, in jahr's calendar, Easter rule and diocese; the days kept are
// those on the weekday within each style's span (the days --jahresanfang
// gives). None for a Termin without the check or a year outside 1..9999.
struct Stilbefund {
    Jahresstil stil = Jahresstil::Neujahr;
    QVector<QDate> tage;
};
QVector<Stilbefund> stileMitWochentag(const Termin &termin, const Jahresauswertung &jahr);

// The sentence the weekday check's message adds as the cause: "Nach Weihnachtsstil
// (--jahresanfang weihnachten) oder pisanischem Stil (--jahresanfang
// verkuendigung-pisa) passt es: 28.12.1509 (jul.)."; styles with other days
// follow after "; nach". Empty where no style fits.
QString jahresanfangUrsache(const Termin &termin, const Jahresauswertung &jahr);
