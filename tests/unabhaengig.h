#pragma once
// Independent calendar arithmetic for the tests: textbook formulas that share
// nothing with the library's own, so that agreement means something.

#include <QtGlobal>

namespace unabhaengig {

struct Datum {
    int jahr, monat, tag;
};

// Fliegel & Van Flandern (1968): Gregorian date to Julian Day number.
inline qint64 jdGregorianisch(qint64 y, qint64 m, qint64 d)
{
    return (1461 * (y + 4800 + (m - 14) / 12)) / 4 + (367 * (m - 2 - 12 * ((m - 14) / 12))) / 12
           - (3 * ((y + 4900 + (m - 14) / 12) / 100)) / 4 + d - 32075;
}

// Meeus, Astronomical Algorithms, ch. 7: Julian date to Julian Day number.
inline qint64 jdJulianisch(qint64 y, qint64 m, qint64 d)
{
    return 367 * y - (7 * (y + 5001 + (m - 9) / 7)) / 4 + (275 * m) / 9 + d + 1729777;
}

inline qint64 jd(int y, int m, int d, bool julianisch)
{
    return julianisch ? jdJulianisch(y, m, d) : jdGregorianisch(y, m, d);
}

// Meeus, ch. 7, the inverse: Julian Day number to a date of either calendar
// (astronomical year numbering), for Julian Day numbers from 0 on.
inline Datum datum(qint64 jd, bool julianisch)
{
    qint64 a = jd;
    if (!julianisch) {
        // floor((jd - 1867216.25) / 36524.25), floored also before that day
        const qint64 z = 4 * jd - 7468865;
        const qint64 alpha = z >= 0 ? z / 146097 : -((-z + 146096) / 146097);
        a = jd + 1 + alpha - (alpha >= 0 ? alpha / 4 : -((-alpha + 3) / 4));
    }
    const qint64 b = a + 1524;
    const qint64 c = (20 * b - 2442) / 7305;              // (b - 122.1) / 365.25
    const qint64 d = (1461 * c) / 4;
    const qint64 e = ((b - d) * 10000) / 306001;
    const int tag = int(b - d - (306001 * e) / 10000);
    const int monat = int(e < 14 ? e - 1 : e - 13);
    const int jahr = int(monat > 2 ? c - 4716 : c - 4715);
    return {jahr, monat, tag};
}

// 0 Sunday .. 6 Saturday
inline int wochentag(qint64 jd)
{
    return int((jd + 1) % 7);
}

inline bool schaltjahr(int y, bool julianisch)
{
    return julianisch ? y % 4 == 0 : (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

inline int monatslaenge(int y, int m, bool julianisch)
{
    static const int L[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && schaltjahr(y, julianisch) ? 29 : L[m - 1];
}

// Easter Sunday as a date of its own calendar: Meeus/Jones/Butcher for the
// Gregorian, Meeus's Julian algorithm for the Julian computus.
inline Datum ostern(int y, bool julianisch)
{
    if (julianisch) {
        const int a = y % 4, b = y % 7, c = y % 19;
        const int d = (19 * c + 15) % 30, e = (2 * a + 4 * b - d + 34) % 7;
        return {y, (d + e + 114) / 31, (d + e + 114) % 31 + 1};
    }
    const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30, i = c / 4, k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7, m = (a + 11 * h + 22 * l) / 451;
    return {y, (h + l - 7 * m + 114) / 31, (h + l - 7 * m + 114) % 31 + 1};
}

} // namespace unabhaengig
