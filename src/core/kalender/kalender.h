#pragma once
// Calendar arithmetic of the Gregorian and the Julian calendar.
//
// Free functions without state. They are exact for the years 1 to 9999; the
// year 0 (what an empty year field reads as) runs through the same steps.
// Nothing here validates its input or reports an error: callers check ranges.
//
// Conventions
//   - Division truncates toward zero, the remainder takes the dividend's sign.
//   - March-day number: 1 March = 1, 1 April = 32, 1 May = 62, counted on
//     through June and July (Julian Easter in Gregorian reckoning gets there).
//   - Weekday number: 0 Sunday, 1 Monday, ... 6 Saturday.
//   - A QDate always counts in the proleptic Gregorian calendar; Julian dates
//     exist only as text, or as the numbers of JulianischesDatum.

#include <QDate>
#include <QString>

struct Textpuffer;

struct TagMonat {
    int Tag; // day of the month
    int Mon; // month number
};

struct JulianischesDatum {
    int jTag;   // 1..31
    int jMonat; // 1..12
    int jJahr;  // astronomical numbering: the year before 1 is 0
};

// Julian rule: every fourth year; Gregorian rule drops century years not
// divisible by 400.
bool pruefeSchaltjahr(int Jahr, bool isGregorianisch);

// Gauss's Easter formula with the lunar correction R; Easter Sunday as a
// March-day number of the chosen calendar, 22..56.
int berechneOstern(int Jahr, bool isJulianisch);

// Julian Easter OS of the year counted in the Gregorian calendar of the same
// year, as a March-day number (at least 20, at most 129 for years up to 9999).
int osterGregorianisch(int Jahr, int OS);

// Day and month of a March-day number from 1 (1 March) to 306 (31 December).
TagMonat maerzTagZuDatum(int maerzTag);

// Weekday of a date in the chosen calendar (Zeller-style, year from 1 March).
int myWeekday(int myYear, int myMonth, int myDay, bool isJulian);

// The day's date in the Julian calendar; the day must be valid.
JulianischesDatum julianischesDatum(const QDate &myDatum);

// The day's Julian date text ("31.3.1700 (jul.)"), or with myGedcom its
// GEDCOM 5.5.1 form ("@#DJULIAN@ 31 MAR 1700"). The year before 1 is
// "1 v. Chr." and in GEDCOM its year alone, "@#DJULIAN@ 1 B.C." (5.5.1 has
// B.C. only there). An invalid day gives "".
QString JulianischerKalender(const QDate &myDatum, bool myGedcom);

// JulianischerKalender's text of a valid day, and gedcomDatum's of a day's
// Gregorian numbers (QDate's years: -1 is 1 B.C.), appended to a buffer:
// the year lists and the batch write them for every row, without a string
// each.
void schreibeJulianisch(Textpuffer &z, const JulianischesDatum &j, bool myGedcom);
void schreibeGedcomDatum(Textpuffer &z, int jahr, int monat, int tag);
// GEDCOM 7's form of the same: the whole date also before the year 1,
// "31 DEC 1 BCE".
void schreibeGedcom7Datum(Textpuffer &z, int jahr, int monat, int tag);

// "JAN" .. "DEC"; any other month number gives "".
QString gedcomMonat(int monat);

// The day's Gregorian GEDCOM 5.5.1 date text ("27 MAR 2016", before the
// year 1 its year alone, "1 B.C."); invalid gives "".
QString gedcomDatum(const QDate &datum);

// The day given by a date of the Julian calendar (astronomical year numbering).
QDate ausJulianischemDatum(int jJahr, int jMonat, int jTag);

// The day given by a date of either calendar; the year 0 is the one before 1
// (QDate calls it -1).
QDate kalenderDatum(int jahr, int monat, int tag, bool julianisch);

// The year of the day in the calendar.
int kalenderjahr(const QDate &tag, bool julianisch);
