// The church year of a calendar year: the year's lines, the Sunday list and
// the result lines, as worked examples and as properties of every year from
// 1 to 9999 in both calendars, checked against independent arithmetic.
#include "kirchenjahr.h"
#include "unabhaengig.h"

#include <QtTest>

using namespace unabhaengig;

namespace {

// Expects years counted as QDate counts them, without a year 0, so callers pass Gregorian dates
// before the year 1 through alsQtJahr first. Without zweistellig, -1 becomes 1 v. Chr.; years from
// 1 on are filled to four digits, so 800 becomes 0800.
QString datumText(const Datum &d, bool zweistellig)
{
    const int breite = zweistellig ? 2 : 1;
    const QLatin1Char null('0');
    if (!zweistellig && d.jahr < 0) // the result line's year before 1: "1 v. Chr."
        return QStringLiteral("%1.%2.%3 v. Chr.").arg(d.tag).arg(d.monat).arg(-d.jahr);
    // The sign is placed separately and the year's absolute value padded after it, so that -1
    // comes out as -0001 with four full digits.
    return QStringLiteral("%1.%2.%3%4")
        .arg(d.tag, breite, 10, null)
        .arg(d.monat, breite, 10, null)
        .arg(d.jahr < 0 ? QStringLiteral("-") : QString())
        .arg(qAbs(d.jahr), 4, 10, null);
}

// The toolkit has no year 0: its year -1 is the astronomical year 0.
Datum alsQtJahr(Datum d)
{
    // 0 becomes -1 and -1 becomes -2, while years from 1 on stay as they are. Applying it twice
    // would shift a date before the year 1 by a year too many.
    if (d.jahr <= 0)
        --d.jahr;
    return d;
}

// Indexed by month minus 1. The table is kept apart from the library's gedcomMonat, so a wrong
// month name there cannot also slip into the expected text.
const char *const GEDCOM[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                              "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

} // namespace

// Slots ending in _data supply the rows for the slot of the same name. The worked examples pin
// exact texts, while the slots over all years and days derive their expectations from namespace
// unabhaengig.
class TstKirchenjahr : public QObject
{
    Q_OBJECT

private slots:
    void jahreszeilen_data();
    void jahreszeilen();
    void sonntage_data();
    void sonntage();
    void jahrNull();
    void ergebnis_data();
    void ergebnis();
    void sonntageAllerJahre();
    void gezaehlteNamen_data();
    void gezaehlteNamen();
    void tooltipAllerTage();
    void tooltipUngueltig_data();
    void tooltipUngueltig();
};

void TstKirchenjahr::jahreszeilen_data()
{
    QTest::addColumn<int>("jahr");
    QTest::addColumn<bool>("julianisch");
    QTest::addColumn<QString>("schaltjahr");
    QTest::addColumn<QString>("ostern");
    QTest::addColumn<QString>("ostern2");
    QTest::addColumn<QString>("ausgabe");
    // In these rows the flag is true only for Gregorian years from 1753 on; 1752 and the Julian
    // rows have false.
    QTest::addColumn<bool>("kalender");
    QTest::newRow("2015 G") << 2015 << false << "2015 ist kein Schaltjahr"
                            << "Ostern ist am 5. April 2015" << "" << "Ostern 05.04.2015" << true;
    QTest::newRow("2016 G") << 2016 << false << "2016 ist ein Schaltjahr"
                            << "Ostern ist am 27. März 2016" << "" << "Ostern 27.03.2016" << true;
    QTest::newRow("1753 G, calendar") << 1753 << false << "1753 ist kein Schaltjahr"
                                      << "Ostern ist am 22. April 1753" << "" << "Ostern 22.04.1753" << true;
    QTest::newRow("1752 G, no calendar") << 1752 << false << "1752 ist ein Schaltjahr"
                                         << "Ostern ist am 2. April 1752" << "" << "Ostern 02.04.1752" << false;
    QTest::newRow("1700 G") << 1700 << false << "1700 ist kein Schaltjahr"
                            << "Ostern ist am 11. April 1700" << "" << "Ostern 11.04.1700" << false;
    // A Julian year fills ostern2 with the Gregorian equivalent. Its output line has no leading
    // zeros and is marked (jul.), whereas Gregorian rows have the form 05.04.2015 and an empty
    // ostern2.
    QTest::newRow("1700 J") << 1700 << true << "1700 ist ein Schaltjahr"
                            << "Ostern ist am 31. März 1700 (julianisch)"
                            << "das entspricht 11.4.1700 (gregorianisch)" << "Ostern 31.3.1700 (jul.)" << false;
    QTest::newRow("2016 J, May") << 2016 << true << "2016 ist ein Schaltjahr"
                                 << "Ostern ist am 18. April 2016 (julianisch)"
                                 << "das entspricht 1.5.2016 (gregorianisch)" << "Ostern 18.4.2016 (jul.)" << false;
    QTest::newRow("2100 J") << 2100 << true << "2100 ist ein Schaltjahr"
                            << "Ostern ist am 18. April 2100 (julianisch)"
                            << "das entspricht 2.5.2100 (gregorianisch)" << "Ostern 18.4.2100 (jul.)" << false;
    QTest::newRow("2100 G") << 2100 << false << "2100 ist kein Schaltjahr"
                            << "Ostern ist am 28. März 2100" << "" << "Ostern 28.03.2100" << true;
    // Julian Easter past 31 May in Gregorian reckoning (Meeus's Julian computus
    // gives 25 April, Julian, for both).
    QTest::newRow("5175 J, June") << 5175 << true << "5175 ist kein Schaltjahr"
                                  << "Ostern ist am 25. April 5175 (julianisch)"
                                  << "das entspricht 1.6.5175 (gregorianisch)" << "Ostern 25.4.5175 (jul.)" << false;
    // The calendars are 91 - 22 - 2 = 67 days apart in 9184. From 25 April, 5 days lead to the end
    // of April, 31 through May and 30 through June, and the last one to 1 July.
    QTest::newRow("9184 J, July") << 9184 << true << "9184 ist ein Schaltjahr"
                                  << "Ostern ist am 25. April 9184 (julianisch)"
                                  << "das entspricht 1.7.9184 (gregorianisch)" << "Ostern 25.4.9184 (jul.)" << false;
    // Year 0 still gets its leap-year and Easter lines by arithmetic, but the output line keeps
    // the bare label with no date after it.
    QTest::newRow("0 G, empty field") << 0 << false << "0 ist ein Schaltjahr"
                                      << "Ostern ist am 9. April 0" << "" << "Ostern " << false;
    QTest::newRow("0 J, empty field") << 0 << true << "0 ist ein Schaltjahr"
                                      << "Ostern ist am 11. April 0 (julianisch)"
                                      << "das entspricht 9.4.0 (gregorianisch)" << "Ostern " << false;
}

void TstKirchenjahr::jahreszeilen()
{
    QFETCH(int, jahr);
    QFETCH(bool, julianisch);
    const Jahresauswertung a = werteJahrAus(jahr, julianisch);
    // QTEST fetches the expected value from the column named by the string, so these names must
    // match the addColumn calls exactly.
    QTEST(a.schaltjahr, "schaltjahr");
    QTEST(a.ostern, "ostern");
    QTEST(a.ostern2, "ostern2");
    QTEST(a.ausgabe, "ausgabe");
    QTEST(a.kalenderZeigen, "kalender");
}

void TstKirchenjahr::sonntage_data()
{
    QTest::addColumn<int>("jahr");
    QTest::addColumn<bool>("julianisch");
    QTest::addColumn<int>("anzEpiph");
    QTest::addColumn<int>("anzTrin");
    QTest::addColumn<int>("anzahl");
    // Counted from 1, not from 0. In 2015 the first Sunday is 4 January and Easter is 91 days
    // later, which is 13 weeks and so position 14.
    QTest::addColumn<int>("easterIndex");
    QTest::addColumn<QString>("erster");
    QTest::addColumn<QString>("ersterTag");
    QTest::addColumn<QString>("letzter");
    QTest::addColumn<QString>("letzterTag");
    QTest::newRow("2015 G") << 2015 << false << 2 << 22 << 52 << 14 << "2. Sonntag nach Weihnachten"
                            << "04.01.2015" << "1. Sonntag nach Weihnachten" << "27.12.2015";
    QTest::newRow("2016 G, Weihnachten last") << 2016 << false << 1 << 23 << 52 << 13
                                              << "2. Sonntag nach Weihnachten" << "03.01.2016"
                                              << "Weihnachten" << "25.12.2016";
    // 2017 begins and ends on a Sunday, so a common year reaches 53. The same name then stands at
    // both ends of the list, and a search by name alone would be ambiguous.
    QTest::newRow("2017 G, 53") << 2017 << false << 4 << 21 << 53 << 16 << "1. Sonntag nach Weihnachten"
                                << "01.01.2017" << "1. Sonntag nach Weihnachten" << "31.12.2017";
    // A leap year that begins on a Saturday also has 53: from 2 January it is 364 days, or 52
    // weeks, to 31 December.
    QTest::newRow("2000 G, leap 53") << 2000 << false << 5 << 20 << 53 << 17
                                     << "1. Sonntag nach Weihnachten" << "02.01.2000"
                                     << "1. Sonntag nach Weihnachten" << "31.12.2000";
    // With Easter on 22 March, the Sunday 70 days before it is 11 January, which leaves no room
    // for a Sunday after Epiphany. The list still has its opening entry, so Easter stands at 1 + 0
    // + 11 = 12.
    QTest::newRow("1818 G, no Epiphany Sunday") << 1818 << false << 0 << 24 << 52 << 12
                                                << "2. Sonntag nach Weihnachten" << "04.01.1818"
                                                << "1. Sonntag nach Weihnachten" << "27.12.1818";
    QTest::newRow("1943 G, latest Easter") << 1943 << false << 5 << 19 << 52 << 17
                                           << "2. Sonntag nach Weihnachten" << "03.01.1943"
                                           << "Weihnachten" << "26.12.1943";
    // The tool tips show Gregorian dates even for a Julian year. 17 January is the Julian 7
    // January, already the first Sunday after Epiphany, and 9 January 1701 is the Julian 29
    // December 1700.
    QTest::newRow("1700 J, no opening entry") << 1700 << true << 2 << 23 << 52 << 13
                                              << "1. Sonntag n. Epiphanias" << "17.01.1700"
                                              << "1. Sonntag nach Weihnachten" << "09.01.1701";
    // 8 January 2017 is the Julian 26 December 2016, so the last entry is Weihnachten although its
    // tool tip shows the following year.
    QTest::newRow("2016 J") << 2016 << true << 4 << 20 << 52 << 16 << "2. Sonntag nach Weihnachten"
                            << "17.01.2016" << "Weihnachten" << "08.01.2017";
}

void TstKirchenjahr::sonntage()
{
    QFETCH(int, jahr);
    QFETCH(bool, julianisch);
    const Sonntagsliste s = werteJahrAus(jahr, julianisch).sonntage;
    QTEST(s.AnzEpiph, "anzEpiph");
    QTEST(s.AnzTrin, "anzTrin");
    QTEST(s.anzahl, "anzahl");
    QTEST(s.EasterIndex, "easterIndex");
    // EasterIndex is a position counted from 1, so the array needs one less. This also ties the
    // index to the entry's name, not merely to its number.
    QCOMPARE(s.eintraege[s.EasterIndex - 1].name, QStringLiteral("Ostern/Paschatos"));
    QTEST(s.eintraege[0].name, "erster");
    QTEST(slotTooltip(s.eintraege[0].datum), "ersterTag");
    QTEST(s.eintraege[s.anzahl - 1].name, "letzter");
    QTEST(slotTooltip(s.eintraege[s.anzahl - 1].datum), "letzterTag");
}

void TstKirchenjahr::jahrNull()
{
    // What an empty year field evaluates: names without dates.
    const Sonntagsliste g = werteJahrAus(0, false).sonntage;
    QCOMPARE(g.anzahl, 53);
    QCOMPARE(g.eintraege[0].name, QStringLiteral("1. Sonntag nach Weihnachten"));
    // Subscript 14 is position 15: from Sunday 2 January to 9 April of the leap year 0 it is 98
    // days, or 14 weeks.
    QCOMPARE(g.eintraege[14].name, QStringLiteral("Ostern/Paschatos"));
    const Sonntagsliste j = werteJahrAus(0, true).sonntage;
    QCOMPARE(j.anzahl, 52);
    QCOMPARE(j.eintraege[0].name, QStringLiteral("2. Sonntag nach Weihnachten"));
    // Names and positions exist for the year 0, but no entry may show a date, so each slot up to
    // anzahl is tried in both calendars.
    for (const Sonntagsliste *s : {&g, &j})
        for (int k = 0; k < s->anzahl; ++k)
            QCOMPARE(slotTooltip(s->eintraege[k].datum), QString());
}

void TstKirchenjahr::ergebnis_data()
{
    QTest::addColumn<QDate>("tag");
    QTest::addColumn<bool>("julianisch");
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<QString>("gedcom5");
    // The GEDCOM 7 column differs from the 5.5.1 one in two ways below: the Julian calendar is
    // written as a plain word, and a date before the year 1 keeps its day and month.
    QTest::addColumn<QString>("gedcom7");
    // The Sunday's name is the same fixed text in all rows. The function under test only formats
    // the day it gets, so a row may use a day that is no Easter, such as 3 January 2016.
    QTest::newRow("2016 G") << QDate(2016, 3, 27) << false << "Ostern/Paschatos: 27.3.2016"
                            << "27 MAR 2016" << "27 MAR 2016";
    QTest::newRow("1700 J") << QDate(1700, 4, 11) << true
                            << "Ostern/Paschatos: 31.3.1700 (jul.) - 11.4.1700 (greg.)"
                            << "@#DJULIAN@ 31 MAR 1700" << "JULIAN 31 MAR 1700";
    QTest::newRow("leading zeros dropped") << QDate(2016, 1, 3) << false << "Ostern/Paschatos: 3.1.2016"
                                           << "3 JAN 2016" << "3 JAN 2016";
    // The Gregorian date has four digits of year, the Julian date and GEDCOM none of the zeros.
    QTest::newRow("year below 1000, G") << QDate(800, 4, 23) << false << "Ostern/Paschatos: 23.4.0800"
                                        << "23 APR 800" << "23 APR 800";
    QTest::newRow("year below 1000, J") << QDate(800, 4, 23) << true
                                        << "Ostern/Paschatos: 19.4.800 (jul.) - 23.4.0800 (greg.)"
                                        << "@#DJULIAN@ 19 APR 800" << "JULIAN 19 APR 800";
    // Julian Easter by Meeus's Julian algorithm (325: 18 April, as the Nicene
    // year is recorded); the Gregorian day from the century difference
    // (Y/100 - Y/400 - 2 days: -2 in the years 1 and 5, +1 in 325, +5 in 999).
    struct Ostertag {
        const char *name;
        QDate tag;
        const char *julianisch, *gregorianisch, *gedcomJ, *gedcomG;
    };
    // Each entry yields one Gregorian and one Julian row for the same QDate. In the years 1 and 5
    // the Julian date is the later one, in 325 and 999 the earlier one, so the difference is
    // tested with both signs.
    for (const Ostertag &o : {Ostertag{"year 1", QDate(1, 3, 25), "27.3.1", "25.3.0001", "27 MAR 1", "25 MAR 1"},
                              Ostertag{"year 5", QDate(5, 4, 10), "12.4.5", "10.4.0005", "12 APR 5", "10 APR 5"},
                              Ostertag{"year 325", QDate(325, 4, 19), "18.4.325", "19.4.0325", "18 APR 325", "19 APR 325"},
                              Ostertag{"year 999", QDate(999, 4, 14), "9.4.999", "14.4.0999", "9 APR 999", "14 APR 999"}}) {
        // From the year 1 on, a Gregorian date reads the same in both GEDCOM versions, hence the
        // same text in the last two columns.
        QTest::newRow(qPrintable(QStringLiteral("%1, G").arg(QLatin1String(o.name))))
            << o.tag << false << QStringLiteral("Ostern/Paschatos: ") + QLatin1String(o.gregorianisch)
            << QString::fromLatin1(o.gedcomG) << QString::fromLatin1(o.gedcomG);
        QTest::newRow(qPrintable(QStringLiteral("%1, J").arg(QLatin1String(o.name))))
            << o.tag << true
            << QStringLiteral("Ostern/Paschatos: %1 (jul.) - %2 (greg.)").arg(QLatin1String(o.julianisch), QLatin1String(o.gregorianisch))
            << QStringLiteral("@#DJULIAN@ ") + QLatin1String(o.gedcomJ) << QStringLiteral("JULIAN ") + QLatin1String(o.gedcomJ);
    }
    // GEDCOM 5.5.1 allows B.C. only after a year alone, so day and month are dropped there;
    // version 7 keeps them and writes BCE.
    QTest::newRow("the year before 1, G") << QDate(-1, 12, 31) << false << "Ostern/Paschatos: 31.12.1 v. Chr."
                                          << "1 B.C." << "31 DEC 1 BCE";
    // The day lies on both sides of the era: two days on from 31 December is the Julian 2 January
    // of the year 1. The Gregorian half needs v. Chr., while the Julian half and GEDCOM do not.
    QTest::newRow("the year before 1, J") << QDate(-1, 12, 31) << true
                                          << "Ostern/Paschatos: 2.1.1 (jul.) - 31.12.1 v. Chr. (greg.)"
                                          << "@#DJULIAN@ 2 JAN 1" << "JULIAN 2 JAN 1";
    // An invalid date leaves both date fields blank but keeps the separators of the Julian line,
    // and the GEDCOM text is empty.
    QTest::newRow("no date") << QDate() << true << "Ostern/Paschatos:  -  (greg.)" << "" << "";
    // The rows' buffers hold long years (the Julian arithmetic holds from
    // the year -4800 on).
    QTest::newRow("year 1000000, G") << QDate(1000000, 1, 1) << false << "Ostern/Paschatos: 1.1.1000000"
                                     << "1 JAN 1000000" << "1 JAN 1000000";
    // A seven-digit year before the year 1 gives the longest texts in this table, with the era
    // mark added to the digits.
    QTest::newRow("1000000 B.C., G") << QDate(-1000000, 12, 31) << false
                                     << "Ostern/Paschatos: 31.12.1000000 v. Chr." << "1000000 B.C."
                                     << "31 DEC 1000000 BCE";
}

void TstKirchenjahr::ergebnis()
{
    QFETCH(QDate, tag);
    QFETCH(bool, julianisch);
    // Called without a version, the function gives the GEDCOM 5.5.1 form; version 7 has to be
    // asked for, as in the last check.
    const Ergebnis e5 = sonntagsErgebnis(QStringLiteral("Ostern/Paschatos"), tag, julianisch);
    QTEST(e5.zeile, "zeile");
    QTEST(e5.gedcom, "gedcom5");
    QTEST(sonntagsErgebnis(QStringLiteral("Ostern/Paschatos"), tag, julianisch, GedcomVersion::V7).gedcom,
          "gedcom7");
}

void TstKirchenjahr::sonntageAllerJahre()
{
    const QString advent = QStringLiteral("1. Advent");
    const QString weihnachten = QStringLiteral("Weihnachten");
    for (const bool jul : {false, true}) {
        for (int y = 1; y <= 9999; ++y) {
            const Jahresauswertung a = werteJahrAus(y, jul);
            const Sonntagsliste &s = a.sonntage;
            // Every Sunday of the calendar year, and no other day.
            const qint64 neujahr = jd(y, 1, 1, jul);
            // Sunday is 0, and the outer modulo keeps a New Year's Day that is a Sunday at 0 days,
            // not 7. 2015 began on a Thursday: 7 - 4 = 3 days on is 4 January.
            const qint64 ersterSonntag = neujahr + (7 - wochentag(neujahr)) % 7;
            // The division drops the days after the last Sunday, and the + 1 counts the first one.
            // For 2015 that is 361 / 7 = 51, plus 1, so 52.
            const int anzahl = int((jd(y, 12, 31, jul) - ersterSonntag) / 7) + 1;
            QCOMPARE(s.anzahl, anzahl);
            for (int k = 0; k < s.anzahl; ++k)
                if (s.eintraege[k].datum.toJulianDay() != ersterSonntag + 7 * k)
                    QFAIL(qPrintable(QStringLiteral("%1 %2 slot %3").arg(y).arg(jul).arg(k + 1)));

            const Datum o = ostern(y, jul);
            const qint64 osterTag = jd(o.jahr, o.monat, o.tag, jul);
            QCOMPARE(s.eintraege[s.EasterIndex - 1].datum.toJulianDay(), osterTag);
            // The date reported for the year and the entry at EasterIndex are filled separately in
            // the result, so both are held against the same independent day.
            QCOMPARE(a.EasterDate.toJulianDay(), osterTag);

            // The numbered Sundays run from 1 without a gap.
            const qint64 adventTag = jd(y, 11, 27, jul) + (7 - wochentag(jd(y, 11, 27, jul))) % 7;
            // Each match raises its counter before the number is compared with the name, so a gap,
            // a repeat or a wrong order fails at once. The totals are checked against the list's
            // own counts after the loop.
            int epiph = 0, trin = 0;
            for (int k = 0; k < s.anzahl; ++k) {
                const QString &name = s.eintraege[k].name;
                const qint64 tag = s.eintraege[k].datum.toJulianDay();
                // The pattern starts with the full stop after the number, so only counted names
                // reach this branch.
                if (name.endsWith(QLatin1String(". Sonntag n. Epiphanias"))) {
                    QCOMPARE(name, QStringLiteral("%1. Sonntag n. Epiphanias").arg(++epiph));
                    // The first of these is the first Sunday from 7 January on, as 6 January
                    // itself is Epiphany. In 2015, 7 January was a Wednesday, so it is 4 days
                    // later, on 11 January.
                    QCOMPARE(tag, jd(y, 1, 7, jul) + (7 - wochentag(jd(y, 1, 7, jul))) % 7 + 7 * (epiph - 1));
                } else if (name.endsWith(QLatin1String(". Sonntag n. Trinitatis"))) {
                    QCOMPARE(name, QStringLiteral("%1. Sonntag n. Trinitatis").arg(++trin));
                    // Trinity Sunday is 56 days after Easter and carries no number, so the first
                    // numbered Sunday is 63 days after it: 7 June for Easter on 5 April 2015.
                    QCOMPARE(tag, osterTag + 56 + 7 * trin);
                } else if (name == advent) {
                    // The first Sunday in Advent falls between 27 November and 3 December, hence
                    // the search from the 27th above.
                    QCOMPARE(tag, adventTag);
                }
            }
            QCOMPARE(epiph, s.AnzEpiph);
            QCOMPARE(trin, s.AnzTrin);
            // Easter is at subscript EasterIndex - 1, so this is the entry ten weeks earlier,
            // right after the Epiphany Sundays. The subscript stays valid only while EasterIndex
            // is at least 11.
            QCOMPARE(s.eintraege[s.EasterIndex - 11].datum.toJulianDay(), osterTag - 70);
            // Counted from the end, the Christmas Sunday is last, the four Advent Sundays come
            // before it, and this entry is three weeks ahead of the first of them.
            QCOMPARE(s.eintraege[s.anzahl - 8].datum.toJulianDay(), adventTag - 21);
            // The Sunday from 25 to 31 December is Christmas Day itself on 25 or 26 December.
            const Datum letzter = datum(ersterSonntag + 7 * (anzahl - 1), jul);
            // The last Sunday is never before the 25th, so the day alone decides. Comparing two
            // truth values catches both errors: the name missing on 25 December 2016, or present
            // on 27 December 2015.
            QCOMPARE(s.eintraege[s.anzahl - 1].name == weihnachten, letzter.tag <= 26);

            // Result and GEDCOM lines carry the Sunday's date in the chosen calendar.
            for (int k = 0; k < s.anzahl; k += 13) {
                const qint64 tag = ersterSonntag + 7 * k;
                const Datum eigen = datum(tag, jul);
                // Matters for the Julian year 1 only: its first Sunday, 2 January, is 31 December
                // of the astronomical year 0, which the result line must show as 1 v. Chr.
                const Datum greg = alsQtJahr(datum(tag, false));
                const Ergebnis e = sonntagsErgebnis(s.eintraege[k].name, s.eintraege[k].datum, jul);
                // Uses the date in the chosen calendar, whose year is y and so at least 1; no form
                // for years B.C. is needed here.
                const QString gedcom = QStringLiteral("%1 %2 %3").arg(eigen.tag).arg(QLatin1String(GEDCOM[eigen.monat - 1])).arg(eigen.jahr);
                if (jul) {
                    QCOMPARE(e.zeile, s.eintraege[k].name + QStringLiteral(": %1.%2.%3 (jul.) - ").arg(eigen.tag).arg(eigen.monat).arg(eigen.jahr)
                                          + datumText(greg, false) + QStringLiteral(" (greg.)"));
                    QCOMPARE(e.gedcom, QStringLiteral("@#DJULIAN@ ") + gedcom);
                } else {
                    QCOMPARE(e.zeile, s.eintraege[k].name + QStringLiteral(": ") + datumText(eigen, false));
                    QCOMPARE(e.gedcom, gedcom);
                }
            }
        }
    }
}

// Every count of each counted series, also those no year reaches (a text may
// name them): the number, then the series as the window writes it.
void TstKirchenjahr::gezaehlteNamen_data()
{
    // The enumeration travels as int, a type Qt Test columns know without registration, and is
    // cast back in the test.
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("reihe");
    QTest::newRow("nach Weihnachten") << int(Sonntagsart::NachWeihnachten) << QStringLiteral(". Sonntag nach Weihnachten");
    QTest::newRow("nach Epiphanias") << int(Sonntagsart::NachEpiphanias) << QStringLiteral(". Sonntag n. Epiphanias");
    QTest::newRow("nach Trinitatis") << int(Sonntagsart::NachTrinitatis) << QStringLiteral(". Sonntag n. Trinitatis");
    QTest::newRow("Advent") << int(Sonntagsart::Advent) << QStringLiteral(". Advent");
}

void TstKirchenjahr::gezaehlteNamen()
{
    QFETCH(int, art);
    QFETCH(QString, reihe);
    // Starts at 0 although the series themselves are numbered from 1, because 0 is the lower end
    // to which smaller counts are clamped.
    for (int n = 0; n <= MaxSonntage; ++n)
        QCOMPARE(sonntagsName({Sonntagsart(art), n}), QString::number(n) + reihe);
    // Counts beyond the list are clamped to its ends.
    QCOMPARE(sonntagsName({Sonntagsart(art), MaxSonntage + 1}), QString::number(MaxSonntage) + reihe);
    QCOMPARE(sonntagsName({Sonntagsart(art), -1}), QStringLiteral("0") + reihe);
}

void TstKirchenjahr::tooltipAllerTage()
{
    // From the first Sunday of the Julian year 1 (31.12.-0001 in Gregorian
    // reckoning) to past the last Sunday of the Julian year 9999 (year 10000):
    // the toolkit's own format, and read back to the same day.
    const qint64 von = QDate(-1, 12, 1).toJulianDay();
    // The Julian calendar is 73 days behind by then, so its 31 December 9999 is 13 March 10000,
    // and the end of March covers it.
    const qint64 bis = QDate(10000, 3, 31).toJulianDay();
    for (qint64 n = von; n <= bis; ++n) {
        const QDate tag = QDate::fromJulianDay(n);
        const Datum probe = alsQtJahr(datum(n, false)); // the test's own inverse, checked here
        QVERIFY(probe.jahr == tag.year() && probe.monat == tag.month() && probe.tag == tag.day());
        // The skip comes after the date check on purpose: the test's own conversion is checked on
        // each day, the tool tip only on Sundays.
        if (wochentag(n) != 0) // tool tips are written for Sundays only
            continue;
        const QString text = slotTooltip(tag);
        QCOMPARE(text, tag.toString(QStringLiteral("dd.MM.yyyy")));
        // Reading back must give the same day, including the signed year -0001 and years of five
        // digits, so the reader cannot rely on a fixed text length.
        if (leseSlotTooltip(text) != tag)
            QFAIL(qPrintable(text));
    }
    // These two literals fix the written form itself, so the test does not rest on QDate::toString
    // alone for the years outside 1 to 9999.
    QCOMPARE(slotTooltip(QDate(-1, 12, 31)), QStringLiteral("31.12.-0001"));
    QCOMPARE(slotTooltip(QDate(10000, 1, 3)), QStringLiteral("03.01.10000"));
}

void TstKirchenjahr::tooltipUngueltig_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("a single space") << " ";
    // All three numbers are in a plausible range, so only a check against the length of the month
    // rejects this one.
    QTest::newRow("no such day") << "30.02.2016";
    QTest::newRow("two parts") << "03.2016";
    QTest::newRow("letters") << "0a.01.2016";
    // An ordinary number conversion would accept the sign and return -3, so digits have to be
    // checked as such.
    QTest::newRow("sign in the day") << "-3.01.2016";
    // Well formed, but QDate has no year 0, so the result must still be invalid.
    QTest::newRow("year 0") << "01.01.0000";
}

void TstKirchenjahr::tooltipUngueltig()
{
    QFETCH(QString, text);
    QVERIFY(!leseSlotTooltip(text).isValid());
}

// No application object is created, as in a test without windows or events. The moc file is
// included because the Q_OBJECT class is declared in this source file.
QTEST_APPLESS_MAIN(TstKirchenjahr)
#include "tst_kirchenjahr.moc"
