#pragma once
// Easter of years below 1000 in both calendars, as the result line and the
// GEDCOM line write it: the Gregorian date of the result line with four digits
// of year, the Julian date and the GEDCOM line without zeros. Easter by
// Meeus's algorithms (Julian; Gregorian of Meeus, Jones and Butcher), the
// Gregorian day of a Julian date from the century difference.

#include <QString>
#include <QTest>

// The columns jahr, julianisch, the result line's text under the name
// ergebnis (the window calls its field "Ausgabe"), gedcom.
inline void osternUnter1000(const char *ergebnis = "ergebnis")
{
    QTest::addColumn<QString>("jahr");
    QTest::addColumn<bool>("julianisch");
    QTest::addColumn<QString>(ergebnis);
    QTest::addColumn<QString>("gedcom");
    QTest::newRow("1 G") << "1" << false << "Ostern/Paschatos: 1.4.0001" << "1 APR 1";
    QTest::newRow("1 J") << "1" << true << "Ostern/Paschatos: 27.3.1 (jul.) - 25.3.0001 (greg.)"
                         << "@#DJULIAN@ 27 MAR 1";
    QTest::newRow("5 G") << "5" << false << "Ostern/Paschatos: 17.4.0005" << "17 APR 5";
    QTest::newRow("5 J") << "5" << true << "Ostern/Paschatos: 12.4.5 (jul.) - 10.4.0005 (greg.)"
                         << "@#DJULIAN@ 12 APR 5";
    QTest::newRow("325 G") << "325" << false << "Ostern/Paschatos: 19.4.0325" << "19 APR 325";
    QTest::newRow("325 J") << "325" << true << "Ostern/Paschatos: 18.4.325 (jul.) - 19.4.0325 (greg.)"
                           << "@#DJULIAN@ 18 APR 325";
    QTest::newRow("999 G") << "999" << false << "Ostern/Paschatos: 14.4.0999" << "14 APR 999";
    QTest::newRow("999 J") << "999" << true << "Ostern/Paschatos: 9.4.999 (jul.) - 14.4.0999 (greg.)"
                           << "@#DJULIAN@ 9 APR 999";
}
