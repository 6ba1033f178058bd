// Reading TERMIN as registers write it, and naming a day by the church year.
//
// Expected dates come from Easter by hand: 2015 Easter 5 April (Gregorian),
// 1818 Easter 22 March, 2016 Easter 27 March, 1738 Julian Easter 2 April
// (Gregorian 13 April), 1700 Julian Easter 31 March (Gregorian 11 April).
// The properties at the end run over every year 1 to 9999 in both calendars
// and count the Sundays from Easter, independent of the parser.
#include "kalender.h"
#include "termin.h"

#include <QtTest>

namespace {

// Test functions that fetch a column called jahr have a local int of that name, which hides this
// helper. They must call it as ::jahr, while functions without such a local can write jahr(...)
// directly.
Jahresauswertung jahr(int j, bool julianisch)
{
    return werteJahrAus(j, julianisch);
}

} // namespace

// Qt Test runs the private slots in declaration order and feeds each slot X from X_data where one
// exists, so a table and its test must keep matching names. The members leseDatum and benenneTag
// hide the free functions under test, which is why the bodies call those with a leading "::".
class TstTermin : public QObject
{
    Q_OBJECT

private slots:
    void registerschreibweisen_data();
    void registerschreibweisen();
    void doppelterName();
    void fehler_data();
    void fehler();
    void vorschlaege_data();
    void vorschlaege();
    void weitergezaehlteSonntageHabenHinweis();
    void leseDatum_data();
    void leseDatum();
    void benenneTag_data();
    void benenneTag();
    // These last two take no table: they loop over all years themselves and stop at the first
    // mismatch.
    void jederSonntagFindetSichWieder();
    void gezaehlteSonntageVonOsternAus();
};

// Each row gives a register's spelling, the year and its calendar, then the name and date that
// must come back. The values must follow the order and types of the columns, because QFETCH reads
// them by name and type. A string literal is stored as a QString.
void TstTermin::registerschreibweisen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("jahr");
    QTest::addColumn<bool>("julianisch");
    QTest::addColumn<QString>("name");  // the window's name of the slot
    QTest::addColumn<QString>("datum"); // its tool tip

    // The expected name is the window's own, letter for letter, whatever spelling went in. That is
    // why many spellings share these two constants.
    const QString judica = QStringLiteral("Judica/Passionssonntag");
    const QString trin3 = QStringLiteral("3. Sonntag n. Trinitatis");
    // Judica lies two weeks before Easter: 5 April 2015 less 14 days is 22 March.
    QTest::newRow("window name") << "Judica/Passionssonntag" << 2015 << false << judica << "22.03.2015";
    QTest::newRow("first half") << "Judica" << 2015 << false << judica << "22.03.2015";
    QTest::newRow("second half") << "Passionssonntag" << 2015 << false << judica << "22.03.2015";
    QTest::newRow("case and spacing folded") << "  JUDICA. " << 2015 << false << judica << "22.03.2015";
    QTest::newRow("Latin I for J") << "Iudica" << 2015 << false << judica << "22.03.2015";
    QTest::newRow("k for c") << "Judika" << 2015 << false << judica << "22.03.2015";
    QTest::newRow("leading Dominica") << "Dominica Judica" << 2015 << false << judica << "22.03.2015";
    QTest::newRow("trailing Sonntag") << "Judica-Sonntag" << 2015 << false << judica << "22.03.2015";
    // Here "Sonntag" may not be dropped as a mere trailing word as in "Judica-Sonntag", since
    // "Weißer" alone would name nothing. The day is Easter plus one week, 12 April.
    QTest::newRow("Sonntag that belongs to the name") << "Weißer Sonntag" << 2015 << false << "Quasimodogeniti"
                                                      << "12.04.2015";
    // An abbreviated word has to match the start of a name, here behind a shortened "Dom." as
    // well. Sexagesimae is eight weeks before Easter, so 5 April less 56 days gives 8 February.
    QTest::newRow("cut short") << "Dom. Sexag." << 2015 << false << "Sexagesimae/Exsurge" << "08.02.2015";
    QTest::newRow("cut short, two words") << "Misericord. Dom." << 2015 << false << "Misericorias Domini"
                                          << "19.04.2015";
    QTest::newRow("Oculi") << "Oculi" << 2015 << false << "Okuli" << "08.03.2015";
    QTest::newRow("Invokavit") << "Invokavit" << 2015 << false << "Invocavit" << "22.02.2015";
    QTest::newRow("Lätare with umlaut") << "Lätare" << 2015 << false << "Laetare" << "15.03.2015";
    QTest::newRow("Quinquagesimae is Estomihi") << "Quinquagesimae" << 2015 << false << "Estomihi" << "15.02.2015";
    QTest::newRow("Esto mihi") << "Esto mihi" << 2015 << false << "Estomihi" << "15.02.2015";
    QTest::newRow("Circumdederunt") << "Circumdederunt" << 2015 << false << "Septuagesimae/Circumdederunt"
                                    << "01.02.2015";
    QTest::newRow("Misericordias spelt right") << "Misericordias Domini" << 2015 << false
                                               << "Misericorias Domini" << "19.04.2015";
    QTest::newRow("Vocem jucunditatis is Rogate") << "Vocem jucunditatis" << 2015 << false << "Rogate"
                                                  << "10.05.2015";
    QTest::newRow("Dominica in albis") << "Dominica in albis" << 2015 << false << "Quasimodogeniti"
                                       << "12.04.2015";
    QTest::newRow("Pfingsten") << "Pfingsten" << 2015 << false << "Pfingsten/Pentacoste" << "24.05.2015";
    QTest::newRow("Pentecostes") << "Pentecostes" << 2015 << false << "Pfingsten/Pentacoste" << "24.05.2015";
    // The second half of a double name must be enough by itself. With the first Advent on 29
    // November 2015, this Sunday is two weeks earlier, on 15 November, and Ewigkeitssonntag one
    // week earlier, on the 22nd.
    QTest::newRow("Volkstrauertag") << "Volkstrauertag" << 2015 << false << "Vorletzter So. i. KJ/Volkstrauertag"
                                    << "15.11.2015";
    QTest::newRow("Ewigkeitssonntag") << "Ewigkeitssonntag" << 2015 << false << "Totensonntag/Ewigkeitssonntag"
                                      << "22.11.2015";

    // Trinity 2015 is Easter plus eight weeks, 31 May, and the third Sunday after it is 21 June.
    // The rows that follow write the same count in digits, Roman numerals and ordinal words,
    // German and Latin, and must all end on that day.
    QTest::newRow("3. Sonntag nach Trinitatis") << "3. Sonntag nach Trinitatis" << 2015 << false << trin3
                                                << "21.06.2015";
    QTest::newRow("3. So. n. Trin.") << "3. So. n. Trin." << 2015 << false << trin3 << "21.06.2015";
    QTest::newRow("Dom. III p. Trin.") << "Dom. III p. Trin." << 2015 << false << trin3 << "21.06.2015";
    QTest::newRow("Dom. iij p. Trin. (old Roman j)") << "Dom. iij p. Trin." << 2015 << false << trin3 << "21.06.2015";
    QTest::newRow("Dominica 3 post Trinitatis") << "Dominica 3 post Trinitatis" << 2015 << false << trin3
                                                << "21.06.2015";
    QTest::newRow("Dominica tertia post Trinitatem") << "Dominica tertia post Trinitatem" << 2015 << false << trin3
                                                     << "21.06.2015";
    QTest::newRow("dritter Sonntag nach Trinitatis") << "dritter Sonntag nach Trinitatis" << 2015 << false << trin3
                                                     << "21.06.2015";
    QTest::newRow("3ter So. n. Trinit.") << "3ter So. n. Trinit." << 2015 << false << trin3 << "21.06.2015";
    // Counting from Pentecost runs one ahead of counting from Trinity, because Trinity is itself
    // the first Sunday after Pentecost. From 24 May four weeks lead to 21 June, the third after
    // Trinity.
    QTest::newRow("Dom. 4 p. Pent. is the 3rd after Trinity") << "Dom. 4 p. Pent." << 2015 << false << trin3
                                                              << "21.06.2015";
    QTest::newRow("1st after Pentecost is Trinitatis") << "1. Sonntag nach Pfingsten" << 2015 << false
                                                       << "Trinitatis" << "31.05.2015";
    // The number is two words, "decima tertia", and must be read as 13, not as 10 or 3. The
    // thirteenth after Pentecost, 24 May plus 91 days, is 23 August, the twelfth after Trinity.
    QTest::newRow("Dominica decima tertia post Pentecosten")
        << "Dominica decima tertia post Pentecosten" << 2015 << false << "12. Sonntag n. Trinitatis" << "23.08.2015";
    // 6 January 2015 was a Tuesday, so the first Sunday after it is the 11th and the second the
    // 18th.
    QTest::newRow("Dom. II p. Epiph.") << "Dom. II p. Epiph." << 2015 << false << "2. Sonntag n. Epiphanias"
                                       << "18.01.2015";
    QTest::newRow("Dominica prima post Epiphaniam") << "Dominica prima post Epiphaniam" << 2015 << false
                                                    << "1. Sonntag n. Epiphanias" << "11.01.2015";
    QTest::newRow("Dom. I Adventus") << "Dom. I Adventus" << 2015 << false << "1. Advent" << "29.11.2015";
    QTest::newRow("2. Sonntag im Advent") << "2. Sonntag im Advent" << 2015 << false << "2. Advent" << "06.12.2015";
    // Lent is counted from Invocavit, 22 February 2015, as the first Sunday. The second is
    // therefore Reminiscere on 1 March.
    QTest::newRow("Dom. II Quadragesimae is Reminiscere") << "Dom. II Quadragesimae" << 2015 << false
                                                          << "Reminiscere" << "01.03.2015";
    // A count without a number means the first Sunday after the feast.
    QTest::newRow("Sonntag nach Ostern") << "Sonntag nach Ostern" << 2015 << false << "Quasimodogeniti"
                                         << "12.04.2015";
    // The count starts at Christmas of the year before: 28 December 2014 was the first Sunday, so
    // 4 January 2015 is the second although it is the first Sunday of its own year.
    QTest::newRow("2. So. n. Weihn.") << "2. So. n. Weihn." << 2015 << false << "2. Sonntag nach Weihnachten"
                                      << "04.01.2015";

    // The registers' count runs on through the named Sundays.
    QTest::newRow("3rd after Epiphany 2015 is the last") << "3. So. n. Epiph." << 2015 << false
                                                         << "Letzter So. n. Epiph." << "25.01.2015";
    // The last Sunday after Epiphany is ten weeks before Easter. With Easter on 22 March that is
    // 11 January, already the first Sunday after 6 January, so first and last coincide.
    QTest::newRow("1818 has none numbered: 1st is the last") << "1. So. n. Epiph." << 1818 << false
                                                             << "Letzter So. n. Epiph." << "11.01.1818";
    // Counting on from Trinity, 31 May, 23 weeks give 8 November. The window names that Sunday
    // from the end of the church year, so the name returned carries no 23.
    QTest::newRow("23rd after Trinity 2015") << "23. So. n. Trin." << 2015 << false
                                             << "Drittletzter So. i. Kirchenjahr" << "08.11.2015";
    QTest::newRow("Dom. XXV p. Trin. 2015") << "Dom. XXV p. Trin." << 2015 << false
                                            << "Totensonntag/Ewigkeitssonntag" << "22.11.2015";

    // Sundays that only some years have: 6 January 2019 and 25 December 2016
    // were Sundays; a register's "Weihnachten" is Christmas Day all the same.
    QTest::newRow("Epiphanias on a Sunday") << "Epiphanias" << 2019 << false << "Epiphanias" << "06.01.2019";
    // When 25 December is itself a Sunday the window calls the slot "Christtag", so the answer's
    // name differs from the word asked for.
    QTest::newRow("Weihnachten on a Sunday") << "Weihnachten" << 2016 << false << "Christtag" << "25.12.2016";

    // Julian years: the tool tip is the Gregorian day.
    QTest::newRow("Julian Easter 1700") << "Ostern" << 1700 << true << "Ostern/Paschatos" << "11.04.1700";
    // Gregorian 13 April 1738 is Julian Easter, and two weeks earlier is 30 March. The expected
    // text is thus not the Julian date a register of that year would show.
    QTest::newRow("Julian Judica 1738") << "Judica" << 1738 << true << judica << "30.03.1738";
}

// Looks up the text in the evaluated year and compares name and date with the row. QVERIFY2 and
// QCOMPARE leave the function on failure, so the checks for success and for exactly one day must
// stand before tage.first(), which may not be called on an empty list.
void TstTermin::registerschreibweisen()
{
    QFETCH(QString, text);
    QFETCH(int, jahr);
    QFETCH(bool, julianisch);
    QFETCH(QString, name);
    QFETCH(QString, datum);

    const TerminAufloesung a = findeTermin(text, ::jahr(jahr, julianisch));
    QVERIFY2(a.ok(), qPrintable(a.fehler));
    QCOMPARE(a.tage.size(), 1);
    QCOMPARE(a.tage.first().name, name);
    QCOMPARE(slotTooltip(a.tage.first().datum), datum);
}

// A name that fits two Sundays of one year is no error: both days come back in calendar order,
// along with a note. 1 January 2017 follows Christmas 2016 and 31 December follows Christmas 2017,
// so each is a first Sunday after Christmas.
void TstTermin::doppelterName()
{
    // 2017 begins and ends on a Sunday: both are "1. Sonntag nach Weihnachten".
    const TerminAufloesung a = findeTermin(QStringLiteral("1. So. n. Weihn."), jahr(2017, false));
    QVERIFY(a.ok());
    QCOMPARE(a.tage.size(), 2);
    QCOMPARE(slotTooltip(a.tage.at(0).datum), QStringLiteral("01.01.2017"));
    QCOMPARE(slotTooltip(a.tage.at(1).datum), QStringLiteral("31.12.2017"));
    // Slots count from 1. From 1 January to 31 December 2017 are 364 days or 52 weeks, so the
    // second Sunday stands in slot 53.
    QCOMPARE(a.tage.at(0).slot, 1);
    QCOMPARE(a.tage.at(1).slot, 53);
    QCOMPARE(a.hinweise.size(), 1);
    QVERIFY(a.hinweise.first().contains(QStringLiteral("zwei Sonntage")));
}

// All rows are resolved in the Gregorian calendar, so there is no calendar column. The message is
// matched as a part, which leaves the wording around it free but pins the numbers in it.
void TstTermin::fehler_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("jahr");
    QTest::addColumn<QString>("meldung"); // a part of the message

    // Easter 2015 puts Septuagesimae on 1 February, so only 11, 18 and 25 January count after
    // Epiphany. A fourth would already be Septuagesimae and must be refused, not shifted onto it.
    QTest::newRow("4th after Epiphany 2015") << "4. So. n. Epiph." << 2015
                                             << "Das Jahr 2015 hat nur 3 Sonntage nach Epiphanias";
    // Easter 1704 fell on 23 March (Gregorian), Septuagesimae nine weeks before
    // on 20 January: 6 January was Sunday, 13 January the only one after it.
    QTest::newRow("one Sunday after Epiphany, singular") << "2. So. n. Epiph." << 1704
                                                         << "Das Jahr 1704 hat nur 1 Sonntag nach Epiphanias (";
    // The 25th after Trinity is 22 November, and one week later is the first Advent, where the
    // count ends.
    QTest::newRow("26th after Trinity 2015") << "26. So. n. Trin." << 2015
                                             << "Das Jahr 2015 hat nur 25 Sonntage nach Trinitatis";
    // The limit is one higher than for Trinity, 26 against 25, because Trinity Sunday counts as
    // the first after Pentecost.
    QTest::newRow("27th after Pentecost 2015") << "Dom. XXVII p. Pent." << 2015
                                               << "Das Jahr 2015 hat nur 26 Sonntage nach Pfingsten";
    // 3 January 2016 is the second Sunday after Christmas 2015, and 25 December 2016 is a Sunday
    // itself, so the first one after it falls on 1 January 2017. No Sunday of 2016 is left for the
    // name.
    QTest::newRow("2016 has no 1st after Christmas") << "1. Sonntag nach Weihnachten" << 2016
                                                     << "hat keinen Sonntag „1. Sonntag nach Weihnachten“";
    // 1 January 2022 is a Saturday: the window's 1st Sunday after Christmas
    // on 2 January is the registers' 2nd, and 25 December 2022 a Sunday.
    QTest::newRow("the window's 1st after Christmas is the registers' 2nd")
        << "1. Sonntag nach Weihnachten" << 2022 << "ist in den Kirchenbüchern der 2. Sonntag nach Weihnachten";
    // Advent and Lent have a fixed number of Sundays, so these two limits do not depend on the
    // year.
    QTest::newRow("fifth Advent") << "5. Advent" << 2015 << "vier Sonntage";
    QTest::newRow("seventh Sunday of Lent") << "Dom. VII Quadragesimae" << 2015 << "sechs Sonntage";
    QTest::newRow("count from zero") << "0. So. n. Trin." << 2015 << "ab 1 gezählt";
    // The number does not fit into a 32-bit int. It must still end in the ordinary message about
    // the year's count, not wrap round to some small number that names a real Sunday.
    QTest::newRow("huge count") << "99999999999. So. n. Trin." << 2015 << "hat nur 25";
    // Blanks alone count as no text at all.
    QTest::newRow("empty") << "  " << 2015 << "Es fehlt der Termin";
    QTest::newRow("after Advent is no count") << "1. Sonntag nach Advent" << 2015 << "Unbekannter Termin";
    // "Ex" begins both Exsurge and Exaudi. An abbreviation with more than one match is refused
    // instead of settled by the first hit.
    QTest::newRow("cut short to two Sundays") << "Ex." << 2015 << "Unbekannter Termin";
    // With no similar name to offer, the message goes straight on to what is expected.
    QTest::newRow("nothing like a Sunday") << "xyz" << 2015 << "Unbekannter Termin „xyz“. Erwartet wird";
}

// A failed lookup must also leave the list of days empty, so that a caller who reads it cannot
// pick up a partial result.
void TstTermin::fehler()
{
    QFETCH(QString, text);
    QFETCH(int, jahr);
    QFETCH(QString, meldung);

    const TerminAufloesung a = findeTermin(text, ::jahr(jahr, false));
    QVERIFY(!a.ok());
    QVERIFY(a.tage.isEmpty());
    QVERIFY2(a.fehler.contains(meldung), qPrintable(a.fehler));
}

// No year is needed here, since suggestions arise while the text is read, before any year is
// involved.
void TstTermin::vorschlaege_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("erster");

    QTest::newRow("one letter too many") << "Judicaa" << "Judica";
    QTest::newRow("doubled vowel") << "Okuuli" << "Okuli";
    QTest::newRow("letter left out") << "Quasimodogenti" << "Quasimodogeniti";
    // Exsurge, eight weeks before Easter, comes before Exaudi, six weeks after it, so it has to
    // head the list.
    QTest::newRow("cut short to two Sundays, church-year order") << "Ex." << "Exsurge";
    // Only the anchor is misspelt, so the suggestion must keep the number 3 and put the corrected
    // name behind it.
    QTest::newRow("misspelt anchor of a count") << "3. So. n. Trinitatus" << "3. Sonntag n. Trinitatis";
    QTest::newRow("misspelt Latin anchor") << "Dom. II p. Epiphanius" << "2. Sonntag n. Epiphanias";
}

// Checks that the first suggestion is the expected one and that the message quotes that same
// entry. The list must be known to be non-empty before first() is called.
void TstTermin::vorschlaege()
{
    QFETCH(QString, text);
    QFETCH(QString, erster);

    const TerminLesung l = leseTermin(text);
    QVERIFY(!l.ok());
    QVERIFY(!l.vorschlaege.isEmpty());
    QCOMPARE(l.vorschlaege.first(), erster);
    QVERIFY2(l.fehler.contains(QStringLiteral("Meinten Sie „") + erster + QStringLiteral("“")), qPrintable(l.fehler));
    // Every suggestion is itself understood.
    for (const QString &v : l.vorschlaege)
        QVERIFY2(leseTermin(v).ok(), qPrintable(v));
}

// A note is due when the count asked for and the window's name of the Sunday differ. In 2015 the
// numbered names run to the 22nd after Trinity, and the 23rd to 25th carry names of their own.
void TstTermin::weitergezaehlteSonntageHabenHinweis()
{
    const Jahresauswertung j2015 = jahr(2015, false);
    const TerminAufloesung weiter = findeTermin(QStringLiteral("Dom. XXV p. Trin."), j2015);
    QCOMPARE(weiter.hinweise.size(), 1);
    QVERIFY(weiter.hinweise.first().contains(QStringLiteral("„Totensonntag/Ewigkeitssonntag“")));
    // Counts the window shows itself need no note.
    QVERIFY(findeTermin(QStringLiteral("Dom. XXII p. Trin."), j2015).hinweise.isEmpty());
    QVERIFY(findeTermin(QStringLiteral("Judica"), j2015).hinweise.isEmpty());
}

// An empty meldung marks a row that must succeed. Error rows expect an invalid QDate, so a refused
// text may not leave a half-read date behind.
void TstTermin::leseDatum_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("julianisch");
    QTest::addColumn<QDate>("datum");   // Gregorian reckoning; invalid when an error is expected
    QTest::addColumn<QString>("meldung");

    QTest::newRow("Gregorian") << "27.3.2016" << false << QDate(2016, 3, 27) << "";
    QTest::newRow("two digits") << "03.01.2016" << false << QDate(2016, 1, 3) << "";
    QTest::newRow("ISO") << "2016-03-27" << false << QDate(2016, 3, 27) << "";
    // From the Julian 29 February 1700 on, the calendars are eleven days apart: 31 March plus 11
    // is 11 April.
    QTest::newRow("Julian 31.3.1700 is Gregorian 11 April") << "31.3.1700" << true << QDate(1700, 4, 11) << "";
    // 1700 is a leap year in the Julian calendar but not in the Gregorian, being divisible by 100
    // and not by 400. The day after Julian 28 February, Gregorian 10 March, is therefore 11 March.
    QTest::newRow("Julian leap day 1700") << "29.2.1700" << true << QDate(1700, 3, 11) << "";
    QTest::newRow("no Gregorian leap day 1700") << "29.2.1700" << false << QDate()
                                                << "Den 29.2.1700 gibt es im gregorianischen Kalender nicht.";
    // April has 30 days in either calendar. The row checks that the message names the calendar
    // that was asked for.
    QTest::newRow("31 April") << "31.4.1738" << true << QDate() << "im julianischen Kalender nicht";
    // Together with the next row this tests both sides of the permitted range, 1 to 9999, one step
    // outside each end.
    QTest::newRow("year 0") << "1.1.0" << false << QDate() << "Das Jahr muss zwischen 1 und 9999 liegen.";
    QTest::newRow("year 10000") << "1.1.10000" << false << QDate() << "Das Jahr muss zwischen 1 und 9999 liegen.";
    QTest::newRow("no date") << "Ostern" << false << QDate() << "erwartet wird T.M.JJJJ";
}

// The date is compared before the message, for failing rows too, so both parts of the result are
// checked.
void TstTermin::leseDatum()
{
    QFETCH(QString, text);
    QFETCH(bool, julianisch);
    QFETCH(QDate, datum);
    QFETCH(QString, meldung);

    const DatumLesung d = ::leseDatum(text, julianisch);
    QCOMPARE(d.datum, datum);
    if (meldung.isEmpty())
        QVERIFY(d.ok());
    else
        QVERIFY2(d.fehler.contains(meldung), qPrintable(d.fehler));
}

// A day is named after the Sunday on or before it, and jahr is the year to which that Sunday
// belongs in the chosen calendar, not necessarily the year of the day.
void TstTermin::benenneTag_data()
{
    QTest::addColumn<QDate>("tag"); // Gregorian reckoning
    QTest::addColumn<bool>("julianisch");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("jahr");

    QTest::newRow("a Sunday") << QDate(2016, 3, 27) << false << "Ostern/Paschatos" << 2016;
    // Judica falls on Gregorian 30 March 1738, and three days later is Wednesday, 2 April.
    QTest::newRow("Wednesday after Judica, Julian 22.3.1738") << QDate(1738, 4, 2) << true
                                                              << "Mittwoch nach Judica/Passionssonntag" << 1738;
    // The day before Easter still belongs to the week of Palm Sunday, 20 March 2016, six days
    // back. It is not named by the Sunday to come.
    QTest::newRow("Saturday before Easter") << QDate(2016, 3, 26) << false << "Samstag nach Palmarum" << 2016;
    // 1 January 2016 is a Friday: the Sunday before is the last of 2015.
    QTest::newRow("named after last year's Sunday") << QDate(2016, 1, 1) << false
                                                    << "Freitag nach 1. Sonntag nach Weihnachten" << 2015;
    // Julian 1 January 1700 (Gregorian 11 January) is a Monday after the Julian 31 December 1699.
    QTest::newRow("Julian year boundary") << QDate(1700, 1, 11) << true
                                          << "Montag nach 1. Sonntag nach Weihnachten" << 1699;
}

void TstTermin::benenneTag()
{
    QFETCH(QDate, tag);
    QFETCH(bool, julianisch);
    QFETCH(QString, name);
    QFETCH(int, jahr);

    const Tagesname n = ::benenneTag(tag, julianisch);
    QVERIFY2(n.ok(), qPrintable(n.fehler));
    QCOMPARE(n.name, name);
    QCOMPARE(n.jahr, jahr);
    // wochentag is the distance from the Sunday in days: 0 on the Sunday itself, 3 on a Wednesday,
    // 6 on a Saturday. Going back that far must land on the Sunday returned.
    QCOMPARE(n.sonntag.datum, tag.addDays(-n.wochentag));
}

// Every Sunday of every year 1..9999 in both calendars: its window name (and
// each half of a double name) is read back to that very slot, and naming its
// date gives its name. The year's first and last Sunday and the days around
// New Year are also named without the year given.
void TstTermin::jederSonntagFindetSichWieder()
{
    // The same few names recur in about a million Sundays, so each text is parsed once and its
    // Termin reused for every year and both calendars.
    QHash<QString, Termin> gelesen; // reading does not depend on the year
    // Returns a copy, so a later insertion into the hash cannot invalidate what a caller holds.
    auto lies = [&gelesen](const QString &text) -> Termin {
        auto it = gelesen.constFind(text);
        if (it == gelesen.cend()) {
            const TerminLesung l = leseTermin(text);
            // QFAIL works by a bare return, which a lambda returning a Termin cannot have. qFatal
            // ends the whole test program instead.
            if (!l.ok())
                qFatal("not understood: %s", qPrintable(text));
            it = gelesen.insert(text, l.termin);
        }
        return *it;
    };
    for (const bool julianisch : {false, true}) {
        for (int j = 1; j <= 9999; ++j) {
            const Jahresauswertung a = werteJahrAus(j, julianisch);
            const Sonntagsliste &l = a.sonntage;
            // anzahl tells how many entries are in use, 52 or 53 in a year, and the loop must not
            // go beyond it.
            for (int k = 0; k < l.anzahl; ++k) {
                const Sonntag &s = l.eintraege[size_t(k)];
                QStringList texte{s.name};
                if (s.name.contains(QLatin1Char('/')))
                    texte += s.name.split(QLatin1Char('/'));
                // The registers count the Sundays after Christmas from 25
                // December, and their "Weihnachten" is that day: the window's
                // "Weihnachten" on 26 December is their 1st Sunday after
                // Christmas, its 1st on 2 January their 2nd.
                QString name = s.name;
                // Dates are stored in Gregorian reckoning, so in a Julian year the day of the
                // month has to be converted first. Otherwise the tests for 26 December and 2
                // January would hit the wrong Sundays.
                const int tagImMonat = julianisch ? julianischesDatum(s.datum).jTag : s.datum.day();
                // For this kind the slot and date decide and the name is not compared, because the
                // answer may carry another name than the one asked for, such as "Christtag" for
                // "Weihnachten".
                const bool weihnachten = s.kennung.art == Sonntagsart::Weihnachten;
                if (weihnachten && tagImMonat == 26)
                    texte = QStringList{name = QStringLiteral("1. Sonntag nach Weihnachten")};
                // Such a year begins on a Saturday, as 2022 does: 26 December 2021 was the first
                // Sunday after Christmas, so 2 January is the second. Text and expected name are
                // replaced together, or the lookup would be refused.
                if (s.kennung == Sonntagskennung{Sonntagsart::NachWeihnachten, 1} && tagImMonat == 2)
                    texte = QStringList{name = QStringLiteral("2. Sonntag nach Weihnachten")};
                for (const QString &text : texte) {
                    const TerminAufloesung r = loeseTerminAuf(lies(text), a);
                    bool gefunden = false;
                    // All days of the answer are searched, since a name may fit two Sundays, as in
                    // 2017. It is enough that one of them is this slot.
                    for (const TerminTag &t : r.tage)
                        gefunden = gefunden
                                   || (t.slot == k + 1 && (weihnachten || t.name == name) && t.datum == s.datum);
                    if (!gefunden)
                        QFAIL(qPrintable(QStringLiteral("%1 %2: „%3“ not found at slot %4")
                                             .arg(j).arg(QLatin1String(julianisch ? "jul" : "greg")).arg(text).arg(k + 1)));
                }
                // The way back uses the window's own name without the exchange made above for
                // Christmas, so it is compared with s.name and not with name.
                const Tagesname n = ::benenneTag(s.datum, a);
                if (n.name != s.name)
                    QFAIL(qPrintable(QStringLiteral("%1 %2 slot %3: named „%4“")
                                         .arg(j).arg(QLatin1String(julianisch ? "jul" : "greg")).arg(k + 1).arg(n.name)));
            }
            // Slots count from 1 but the array from 0, so the last Sunday is at anzahl - 1.
            const QDate erster = l.eintraege[0].datum, letzter = l.eintraege[size_t(l.anzahl - 1)].datum;
            QCOMPARE(::benenneTag(erster, julianisch).name, l.eintraege[0].name);
            QCOMPARE(::benenneTag(letzter, julianisch).name, l.eintraege[size_t(l.anzahl - 1)].name);
            // The Saturday after the last Sunday lies in the next year.
            QCOMPARE(::benenneTag(letzter.addDays(6), julianisch).name,
                     QStringLiteral("Samstag nach ") + l.eintraege[size_t(l.anzahl - 1)].name);
            // The day before the first Sunday belongs to the last Sunday of the year before. Year
            // 1 is left out because that Sunday would lie in year 0, outside the permitted range.
            if (j > 1)
                QCOMPARE(::benenneTag(erster.addDays(-1), julianisch).jahr, j - 1);
        }
    }
}

// The counted Sundays, located by weeks from Easter rather than by name:
// Trinity is Easter + 8 weeks, the n-th after it n weeks later, counted on to
// the Sunday before Advent; the n-th after Pentecost is the (n-1)-th after
// Trinity; "Letzter So. n. Epiph." is 10 weeks before Easter; Advent follows
// the Sundays after Trinity.
void TstTermin::gezaehlteSonntageVonOsternAus()
{
    // Builds the Termin directly, so this test exercises the resolving step alone and no parsing
    // error can disturb or hide a result.
    auto termin = [](TerminArt art, int n) { return Termin{art, n, QString()}; };
    for (const bool julianisch : {false, true}) {
        for (int j = 1; j <= 9999; ++j) {
            const Jahresauswertung a = werteJahrAus(j, julianisch);
            const Sonntagsliste &l = a.sonntage;
            // Offsets are whole weeks from Easter, negative before it: tag(8) is Trinity, tag(-10)
            // the last Sunday after Epiphany.
            auto tag = [&a](int wochen) { return a.EasterDate.addDays(7 * wochen); };
            // Gives an invalid date unless exactly one day was found. That never equals a valid
            // expected date, so an error or a double answer fails the comparison as well.
            auto einer = [](const TerminAufloesung &r) { return r.ok() && r.tage.size() == 1 ? r.tage.first().datum : QDate(); };

            // Three Sundays with names of their own close the church year after the numbered ones.
            // For 2015 that is 22 + 3 = 25.
            const int nachTrin = l.AnzTrin + 3;
            for (int n = 1; n <= nachTrin; ++n) {
                QCOMPARE(einer(loeseTerminAuf(termin(TerminArt::NachTrinitatis, n), a)), tag(8 + n));
                // The Pentecost count for the same Sunday is one higher. It starts at 2 here,
                // since the first after Pentecost is Trinity itself.
                QCOMPARE(einer(loeseTerminAuf(termin(TerminArt::NachPfingsten, n + 1), a)), tag(8 + n));
            }
            // One step past the end must be refused in both counts: for 2015 the 26th after
            // Trinity and the 27th after Pentecost.
            QVERIFY(!loeseTerminAuf(termin(TerminArt::NachTrinitatis, nachTrin + 1), a).ok());
            QVERIFY(!loeseTerminAuf(termin(TerminArt::NachPfingsten, nachTrin + 2), a).ok());

            // The + 1 is the unnumbered last Sunday. In 2015 AnzEpiph is 2, so n = 1 gives -10 - 2
            // = -12 weeks, 11 January, and n = 3 gives -10, 25 January. In 1818 it is 0 and the
            // loop runs once.
            for (int n = 1; n <= l.AnzEpiph + 1; ++n)
                QCOMPARE(einer(loeseTerminAuf(termin(TerminArt::NachEpiphanias, n), a)),
                         tag(-10 - (l.AnzEpiph + 1 - n)));
            QVERIFY(!loeseTerminAuf(termin(TerminArt::NachEpiphanias, l.AnzEpiph + 2), a).ok());

            // In 2015 the first Advent is 8 + 25 + 1 = 34 weeks after Easter, 29 November.
            for (int n = 1; n <= 4; ++n)
                QCOMPARE(einer(loeseTerminAuf(termin(TerminArt::Advent, n), a)), tag(8 + nachTrin + n));
            for (int n = 1; n <= 6; ++n) {
                // n = 1 is six weeks before Easter, Invocavit, and n = 6 one week before, Palm
                // Sunday.
                QCOMPARE(einer(loeseTerminAuf(termin(TerminArt::Fastenzeit, n), a)), tag(n - 7));
                // Six is the last count after Easter tested, as the seventh Sunday is Pentecost.
                QCOMPARE(einer(loeseTerminAuf(termin(TerminArt::NachOstern, n), a)), tag(n));
            }
        }
    }
}

// Creates no application object, so the code tested here must work without one. The moc file
// included below is needed because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TstTermin)
#include "tst_termin.moc"
