// Calendar arithmetic: worked examples, and every day of the years 1 to 9999
// in both calendars against plain Julian-Day-number arithmetic written here,
// independent of the library's own formulas.
#include "kalender.h"
#include "textpuffer.h"
#include "unabhaengig.h"

#include <QRegularExpression>
#include <QtTest>

using namespace unabhaengig;

namespace {

// Easter Sunday as a March-day number.
int osternMeeus(int y, bool julianisch)
{
    // Inside TstKalender the slot named ostern would hide the two-argument ostern() of namespace
    // unabhaengig, so this call has to stay in a free function.
    const Datum o = ostern(y, julianisch);
    // A month other than March is counted as April: 5 April becomes 31 + 5 = 36, the value the
    // 2015 row expects.
    return o.monat == 3 ? o.tag : 31 + o.tag;
}

} // namespace

// Qt Test runs each private slot as a test and first calls the slot of the same name ending in
// _data, if there is one, to fill its table. The two names must change together, or QFETCH has no
// rows to read.
class TstKalender : public QObject
{
    Q_OBJECT

private slots:
    void schaltjahrRegeln_data();
    void schaltjahrRegeln();
    void ostern_data();
    void ostern();
    void osternAllerJahre();
    void maerzTagAllerTage();
    void wochentag_data();
    void wochentag();
    void wochentagAllerTage();
    void julianischerText_data();
    void julianischerText();
    void julianischAllerTage();
    void gedcom_data();
    void gedcom();
    void gedcomNach551Grammatik();
    void ungueltigerTag();
    void pufferZahlen();
};

void TstKalender::schaltjahrRegeln_data()
{
    QTest::addColumn<int>("jahr");
    QTest::addColumn<bool>("julianisch");
    QTest::addColumn<bool>("gregorianisch");
    QTest::newRow("1600 both") << 1600 << true << true;
    QTest::newRow("2000 both") << 2000 << true << true;
    QTest::newRow("1700 Julian only") << 1700 << true << false;
    QTest::newRow("1900 Julian only") << 1900 << true << false;
    QTest::newRow("2100 Julian only") << 2100 << true << false;
    QTest::newRow("2015 common") << 2015 << false << false;
    QTest::newRow("2016 leap") << 2016 << true << true;
    // 0 is divisible by 4, by 100 and by 400, so both rules make it a leap year.
    QTest::newRow("0 leap") << 0 << true << true;
}

void TstKalender::schaltjahrRegeln()
{
    QFETCH(int, jahr);
    QFETCH(bool, julianisch);
    QFETCH(bool, gregorianisch);
    // The flag here is true for Gregorian, the reverse of the Julian flag that berechneOstern and
    // myWeekday take.
    QCOMPARE(pruefeSchaltjahr(jahr, false), julianisch);
    QCOMPARE(pruefeSchaltjahr(jahr, true), gregorianisch);
}

void TstKalender::ostern_data()
{
    QTest::addColumn<int>("jahr");
    QTest::addColumn<bool>("julianisch");
    QTest::addColumn<int>("OS");
    QTest::addColumn<int>("OS_Ost"); // Julian rows only
    QTest::newRow("2015 Gregorian") << 2015 << false << 36 << 0;
    QTest::newRow("1818 earliest") << 1818 << false << 22 << 0;
    QTest::newRow("1943 latest") << 1943 << false << 56 << 0;
    QTest::newRow("1954 R by A>10") << 1954 << false << 49 << 0;
    QTest::newRow("1981 D=29") << 1981 << false << 50 << 0;
    QTest::newRow("0 Gregorian") << 0 << false << 40 << 0;
    // Both numbers count from 1 March: 31 is 31 March (Julian), 42 is 11 April (Gregorian), 11
    // days further on.
    QTest::newRow("1700 Julian") << 1700 << true << 31 << 42;
    QTest::newRow("2016 Julian in May") << 2016 << true << 49 << 62;
    // In the years 0 and 1 the Julian date runs two days ahead of the Gregorian one, so the
    // converted number is the smaller: 27 becomes 25.
    QTest::newRow("1 Julian") << 1 << true << 27 << 25;
    QTest::newRow("1014 first May") << 1014 << true << 56 << 62;
    // March, April and May have 92 days together, so 93 is 1 June.
    QTest::newRow("5175 beyond May") << 5175 << true << 56 << 93;
    QTest::newRow("0 Julian") << 0 << true << 42 << 40;
}

void TstKalender::ostern()
{
    QFETCH(int, jahr);
    QFETCH(bool, julianisch);
    QFETCH(int, OS);
    QFETCH(int, OS_Ost);
    QCOMPARE(berechneOstern(jahr, julianisch), OS);
    if (julianisch)
        QCOMPARE(osterGregorianisch(jahr, OS), OS_Ost);
}

void TstKalender::osternAllerJahre()
{
    for (int y = 1; y <= 9999; ++y) {
        QCOMPARE(berechneOstern(y, false), osternMeeus(y, false));
        const int OS = berechneOstern(y, true);
        QCOMPARE(OS, osternMeeus(y, true));
        // The Gregorian March-day number of the Sunday that is Julian Easter.
        const qint64 jd = jdJulianisch(y, 3, 1) + OS - 1;
        // Day 1 is 1 March itself, hence the - 1 above and the + 1 here. In 1700 the Julian 1
        // March is the Gregorian 12 March, so day 31 becomes 12 + 31 - 1 = 42.
        QCOMPARE(qint64(osterGregorianisch(y, OS)), jd - jdGregorianisch(y, 3, 1) + 1);
        QCOMPARE((jd + 1) % 7, qint64(0)); // a Sunday
    }
}

void TstKalender::maerzTagAllerTage()
{
    int tag = 1, monat = 3;
    // 1 March to 31 December are 306 days. The count starts after February, so the conversion
    // needs neither a year nor a leap rule.
    for (int n = 1; n <= 306; ++n) {
        const TagMonat tm = maerzTagZuDatum(n);
        QCOMPARE(tm.Tag, tag);
        QCOMPARE(tm.Mon, monat);
        // February is never asked for, so 2001 gives the right length for any year. The last pass
        // leaves monat at 13, which is not read again.
        if (++tag > monatslaenge(2001, monat, false)) {
            tag = 1;
            ++monat;
        }
    }
    // Day 92 is 31 May and day 122 is 30 June, so day 129 is 7 July.
    QCOMPARE(maerzTagZuDatum(129).Tag, 7); // latest Julian Easter, 9963
    QCOMPARE(maerzTagZuDatum(129).Mon, 7);
}

void TstKalender::wochentag_data()
{
    // QDate checks its numbers by the Gregorian rules, so a Julian row cannot use a day such as 29
    // February 1700: the QDate would be invalid and its parts lost.
    QTest::addColumn<QDate>("datum"); // year, month, day taken as numbers
    QTest::addColumn<bool>("julianisch");
    QTest::addColumn<int>("wochentag");
    // Weekdays count from 0 for Sunday to 6 for Saturday, whereas QDate::dayOfWeek() returns 7 for
    // Sunday.
    QTest::newRow("1.1.2000 Saturday") << QDate(2000, 1, 1) << false << 6;
    QTest::newRow("29.2.2016 Monday") << QDate(2016, 2, 29) << false << 1;
    QTest::newRow("15.10.1582 Friday") << QDate(1582, 10, 15) << false << 5;
    QTest::newRow("4.10.1582 jul. Thursday") << QDate(1582, 10, 4) << true << 4;
    QTest::newRow("1.1.1700 jul. Monday") << QDate(1700, 1, 1) << true << 1;
    QTest::newRow("1.1.1 jul. Saturday") << QDate(1, 1, 1) << true << 6;
    QTest::newRow("24.12.9999 Friday") << QDate(9999, 12, 24) << false << 5;
}

void TstKalender::wochentag()
{
    QFETCH(QDate, datum);
    QFETCH(bool, julianisch);
    QFETCH(int, wochentag);
    QCOMPARE(myWeekday(datum.year(), datum.month(), datum.day(), julianisch), wochentag);
}

void TstKalender::wochentagAllerTage()
{
    // January of the year 0 runs through truncating division (0 and 5).
    QCOMPARE(myWeekday(0, 1, 1, false), 0);
    QCOMPARE(myWeekday(0, 1, 1, true), 5);
    for (const bool gregorianisch : {true, false}) {
        for (int y = 1; y <= 9999; ++y)
            for (int m = 1; m <= 12; ++m)
                for (int d = 1, n = monatslaenge(y, m, !gregorianisch); d <= n; ++d) {
                    const qint64 jd = gregorianisch ? jdGregorianisch(y, m, d) : jdJulianisch(y, m, d);
                    // Julian Day 0 was a Monday, so the number plus 1, modulo 7, gives 1 for
                    // Monday and 0 for Sunday. A plain if builds the message only on a mismatch,
                    // which matters over some 7.3 million days.
                    if (myWeekday(y, m, d, !gregorianisch) != int((jd + 1) % 7))
                        QFAIL(qPrintable(QStringLiteral("%1.%2.%3 %4").arg(d).arg(m).arg(y).arg(gregorianisch)));
                }
    }
}

void TstKalender::julianischerText_data()
{
    QTest::addColumn<QDate>("tag");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("gedcom");
    // The calendars are 10 days apart here, so 15 October becomes 5 October, a Julian date counted
    // on past the reform.
    QTest::newRow("first Gregorian day") << QDate(1582, 10, 15) << "5.10.1582 (jul.)" << "@#DJULIAN@ 5 OCT 1582";
    QTest::newRow("previous Julian year") << QDate(2000, 1, 1) << "19.12.1999 (jul.)" << "@#DJULIAN@ 19 DEC 1999";
    QTest::newRow("two passes") << QDate(1600, 2, 9) << "30.1.1600 (jul.)" << "@#DJULIAN@ 30 JAN 1600";
    // 1700 is leap in the Julian calendar only. This row and the next step over the extra day: up
    // to it the calendars are 10 days apart, from 1 March (Julian) on 11.
    QTest::newRow("Julian leap day") << QDate(1700, 3, 11) << "29.2.1700 (jul.)" << "@#DJULIAN@ 29 FEB 1700";
    QTest::newRow("after leap day") << QDate(1700, 3, 12) << "1.3.1700 (jul.)" << "@#DJULIAN@ 1 MAR 1700";
    QTest::newRow("month 13") << QDate(1700, 1, 10) << "31.12.1699 (jul.)" << "@#DJULIAN@ 31 DEC 1699";
    QTest::newRow("last day of a cycle") << QDate(1601, 1, 10) << "31.12.1600 (jul.)" << "@#DJULIAN@ 31 DEC 1600";
    QTest::newRow("year below 1000") << QDate(800, 4, 9) << "5.4.800 (jul.)" << "@#DJULIAN@ 5 APR 800";
    // GEDCOM has no year 0 and no negative years, and 5.5.1's grammar has
    // B.C. only after a year alone (DATE_JULN).
    QTest::newRow("Julian Day 0") << QDate::fromJulianDay(0) << "1.1.4713 v. Chr. (jul.)" << "@#DJULIAN@ 4713 B.C.";
    // QDate has no year 0, so its year -1 is 1 B.C. The Julian date is two days ahead there: 29
    // December becomes 31 December, still in the same year.
    QTest::newRow("the year before 1") << QDate(-1, 12, 29) << "31.12.1 v. Chr. (jul.)" << "@#DJULIAN@ 1 B.C.";
}

void TstKalender::julianischerText()
{
    QFETCH(QDate, tag);
    QFETCH(QString, text);
    QFETCH(QString, gedcom);
    // The second argument chooses the form: false gives the German text, true the GEDCOM date.
    QCOMPARE(JulianischerKalender(tag, false), text);
    QCOMPARE(JulianischerKalender(tag, true), gedcom);
}

void TstKalender::julianischAllerTage()
{
    // Walk every day from Julian Day 0 (1 January -4712, Julian) to the end
    // of the Gregorian year 9999, counting the Julian date by hand.
    int y = -4712, m = 1, d = 1;
    const qint64 ende = jdGregorianisch(9999, 12, 31);
    for (qint64 jd = 0; jd <= ende; ++jd) {
        const QDate tag = QDate::fromJulianDay(jd);
        // The years in JulianischesDatum are astronomical and include 0, as y does here; only the
        // texts turn them into years B.C.
        const JulianischesDatum j = julianischesDatum(tag);
        if (j.jTag != d || j.jMonat != m || j.jJahr != y)
            QFAIL(qPrintable(QStringLiteral("JD %1: %2.%3.%4").arg(jd).arg(j.jTag).arg(j.jMonat).arg(j.jJahr)));
        const Datum probe = datum(jd, true); // the test's own inverse, checked on the way
        QVERIFY(probe.jahr == y && probe.monat == m && probe.tag == d);
        // The way back must give the same QDate for each day, so neither direction can drift
        // without the other being caught.
        if (ausJulianischemDatum(y, m, d) != tag)
            QFAIL(qPrintable(QStringLiteral("back from %1.%2.%3").arg(d).arg(m).arg(y)));
        // Texts are compared on every 997th day only, about 5400 of the 5.4 million. Year y below
        // 1 is printed as 1 - y: 0 becomes 1 v. Chr. and -4712 becomes 4713 v. Chr.
        if (jd % 997 == 0)
            QCOMPARE(JulianischerKalender(tag, false),
                     y < 1 ? QStringLiteral("%1.%2.%3 v. Chr. (jul.)").arg(d).arg(m).arg(1 - y)
                           : QStringLiteral("%1.%2.%3 (jul.)").arg(d).arg(m).arg(y));
        // The date is carried forward only after all checks of the day, so y, m and d belong to jd
        // throughout the loop body.
        if (++d > monatslaenge(y, m, true)) {
            d = 1;
            if (++m > 12) {
                m = 1;
                ++y;
            }
        }
    }
}

void TstKalender::gedcom_data()
{
    QTest::addColumn<QDate>("tag");
    QTest::addColumn<QString>("gedcom");
    QTest::newRow("2016") << QDate(2016, 3, 27) << "27 MAR 2016";
    QTest::newRow("December") << QDate(2015, 12, 24) << "24 DEC 2015";
    QTest::newRow("no padding") << QDate(800, 4, 9) << "9 APR 800";
    QTest::newRow("the year before 1: the year alone, as 5.5.1's DATE_GREG has B.C.") << QDate(-1, 12, 31) << "1 B.C.";
}

void TstKalender::gedcom()
{
    QFETCH(QDate, tag);
    QFETCH(QString, gedcom);
    QCOMPARE(gedcomDatum(tag), gedcom);
    const QStringList monate = {QStringLiteral("JAN"), QStringLiteral("FEB"), QStringLiteral("MAR"),
                                QStringLiteral("APR"), QStringLiteral("MAY"), QStringLiteral("JUN"),
                                QStringLiteral("JUL"), QStringLiteral("AUG"), QStringLiteral("SEP"),
                                QStringLiteral("OCT"), QStringLiteral("NOV"), QStringLiteral("DEC")};
    for (int m = 1; m <= 12; ++m)
        QCOMPARE(gedcomMonat(m), monate.at(m - 1));
    // Month numbers outside 1 to 12 give an empty string, not a neighbouring month.
    QCOMPARE(gedcomMonat(0), QString());
    QCOMPARE(gedcomMonat(13), QString());
}

void TstKalender::gedcomNach551Grammatik()
{
    // Every day from 4713 B.C. to the year 10, in both calendars, as a strict
    // GEDCOM 5.5.1 reader reads DATE_GREG and DATE_JULN: B.C. only after a
    // year alone, a day and month only with a year from 1 on.
    static const QRegularExpression grammatik(QStringLiteral(
        "^(@#DJULIAN@ )?(([1-9]|[12][0-9]|3[01]) (JAN|FEB|MAR|APR|MAY|JUN|JUL|AUG|SEP|OCT|NOV|DEC) [1-9][0-9]*"
        "|[1-9][0-9]* B\\.C\\.)$"));
    for (qint64 jd = 0; jd <= QDate(10, 12, 31).toJulianDay(); ++jd) {
        const QDate tag = QDate::fromJulianDay(jd);
        // The calendar prefix is optional in the pattern, so one expression serves both texts. It
        // does not check that the prefix stands on the right one; the table tests do that.
        for (const QString &g : {gedcomDatum(tag), JulianischerKalender(tag, true)})
            if (!grammatik.match(g).hasMatch())
                QFAIL(qPrintable(QStringLiteral("%1 für %2").arg(g, tag.toString(Qt::ISODate))));
    }
}

void TstKalender::ungueltigerTag()
{
    // The year 0 of an empty field has no QDate: no text rather than garbage.
    QCOMPARE(JulianischerKalender(QDate(), false), QString());
    QCOMPARE(JulianischerKalender(QDate(), true), QString());
    QCOMPARE(gedcomDatum(QDate()), QString());
}

// The dates' digits: two a division, padded, signed, up to the ends of int.
void TstKalender::pufferZahlen()
{
    auto erwartet = [](int wert, int mindestens) {
        // Widening to qint64 comes before qAbs because the smallest int has no positive
        // counterpart in int. The minimum width counts digits without the sign: -5 with at least 2
        // gives -05, and longer numbers are not cut.
        const QString ziffern = QString::number(qAbs(qint64(wert))).rightJustified(mindestens, QLatin1Char('0'));
        return wert < 0 ? QLatin1Char('-') + ziffern : ziffern;
    };
    QVector<int> werte;
    for (int w = -10100; w <= 10100; ++w)
        werte.append(w);
    // The counter is qint64 because the final multiplication reaches 10000000000, beyond int. Each
    // power of ten brings its neighbour below, where the number of digits changes: 99 and 100.
    for (qint64 stellen = 10; stellen <= 1000000000; stellen *= 10)
        werte << int(stellen - 1) << int(stellen) << int(-stellen);
    werte << std::numeric_limits<int>::max() << std::numeric_limits<int>::min();
    for (const int w : werte)
        for (const int mindestens : {1, 2, 4}) {
            Textpuffer z;
            // The brackets enclose the number, so a stray or missing character at either end shows
            // up in the comparison.
            z.zeichen('<');
            z.zahl(w, mindestens);
            z.zeichen('>');
            QCOMPARE(z.fertig(), QLatin1Char('<') + erwartet(w, mindestens) + QLatin1Char('>'));
        }
}

// This main creates no application object, as the tests need no event loop. The moc file has to be
// included because the Q_OBJECT class is declared in this source file.
QTEST_APPLESS_MAIN(TstKalender)
#include "tst_kalender.moc"
