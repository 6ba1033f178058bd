#include "kalender.h"

#include "textpuffer.h"

#include <QStringBuilder>

bool pruefeSchaltjahr(int Jahr, bool isGregorianisch)
{
    bool isSchaltjahr = (Jahr % 4 == 0);
    if (isGregorianisch && Jahr % 100 == 0)
        isSchaltjahr = false;
    if (isGregorianisch && Jahr % 400 == 0)
        isSchaltjahr = true;
    return isSchaltjahr;
}

int berechneOstern(int Jahr, bool isJulianisch)
{
    const int K = Jahr / 100;
    // Secular moon and sun shifts; the Julian calendar has neither.
    const int M = isJulianisch ? 15 : 15 + (3 * K + 3) / 4 - (8 * K + 13) / 25;
    const int S = isJulianisch ? 0 : 2 - (3 * K + 3) / 4;
    const int A = Jahr % 19;                        // moon parameter, 0..18
    const int D = (19 * A + M) % 30;                // seed of the spring full moon, 0..29
    // The correction keeps the paschal full moon on or before 18 April
    // (D 29) and on or before 17 April late in the Metonic cycle (D 28, A > 10).
    const int R = D / 29 + (D / 28 - D / 29) * (A / 11);
    const int OG = 21 + D - R;                      // paschal full moon, 21..49
    const int SZ = 7 - (Jahr + Jahr / 4 + S) % 7;   // first Sunday in March, 1..7
    const int OE = 7 - (OG - SZ) % 7;               // full moon to Easter Sunday, 1..7
    return OG + OE;                                 // 22..56
}

int osterGregorianisch(int Jahr, int OS)
{
    // Days the Gregorian calendar is ahead of the Julian one from 1 March to
    // 31 December of the year: -2 in the first century, 10 from 1500 to 1699.
    return OS + Jahr / 100 - Jahr / 400 - 2;
}

TagMonat maerzTagZuDatum(int maerzTag)
{
    // Month lengths from March on; they do not depend on the leap year.
    static constexpr int Laenge[] = {31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int Tag = maerzTag;
    int Mon = 3;
    for (int L : Laenge) {
        if (Tag <= L)
            break;
        Tag -= L;
        ++Mon;
    }
    return {Tag, Mon};
}

int myWeekday(int myYear, int myMonth, int myDay, bool isJulian)
{
    const int latYear = myYear - (12 - myMonth) / 10; // the year begins on 1 March
    const int twoYear = latYear % 100;
    const int cent = latYear / 100;
    const int latMon = 12 - (14 - myMonth) % 12;      // March 1 .. February 12
    // Zeller's month term floor(2.6 m - 0.2): 2, 5, 7, 10, ... 31 for m 1..12.
    const int seedGauss = static_cast<int>(2.6 * latMon - 0.2);
    int gregory = cent / 4 + 5 * cent;
    int add = 0;
    if (isJulian) {
        gregory = 6 * cent;
        add = 5;
    }
    return (myDay + seedGauss + twoYear + twoYear / 4 + gregory + add) % 7;
}

JulianischesDatum julianischesDatum(const QDate &myDatum)
{
    const qint64 JD = myDatum.toJulianDay();
    // Four-year cycles counted from JD -1095, 1 January of the Julian year
    // -4715: three common years, then one leap year.
    const int N4 = static_cast<int>((JD + 1095) / 1461);
    const int R4 = static_cast<int>((JD + 1095) % 1461); // 0..1460
    int N1 = R4 / 365;                                    // year in the cycle, 0..4
    int LT = R4 % 365;                                    // day in the year, 0-based
    if (N1 == 4) { // 31 December of the leap year
        N1 = 3;
        LT = 365;
    }
    const int jJahr = 4 * N4 + N1 - 4715;
    const bool leap = jJahr % 4 == 0;

    // First day of month m in a common year: 30 (m - 1) + MK + 1.
    static constexpr int MK[] = {0, -1, 0, -2, -1, -1, 0, 0, 1, 2, 2, 3, 3};
    int jMonat = (LT + 1) / 30 + 2; // one above the first month to test
    int jTag = 0;
    do { // at most two passes
        --jMonat;
        const int mk = (jMonat >= 1 && jMonat <= 12) ? MK[jMonat] : 0;
        const int SK = (leap && jMonat >= 3) ? 1 : 0;
        jTag = LT - 30 * (jMonat - 1) - SK - mk;
    } while (jMonat == 13 || jTag <= 0);
    return {jTag, jMonat, jJahr};
}

namespace {

const char Monatskuerzel[][4] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                     "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

} // namespace

void schreibeJulianisch(Textpuffer &z, const JulianischesDatum &j, bool myGedcom)
{
    // GEDCOM has no year 0 and no negative years: the year before 1 is 1 B.C.
    const bool vorChristus = j.jJahr < 1;
    const int jahr = vorChristus ? 1 - j.jJahr : j.jJahr;
    if (myGedcom) {
        z.wort("@#DJULIAN@ ");
        // GEDCOM 5.5.1's grammar has B.C. only after a year alone
        // (DATE_JULN: <YEAR>B.C. | <MONTH> <YEAR> | <DAY> <MONTH> <YEAR>).
        if (!vorChristus) {
            z.zahl(j.jTag);
            z.zeichen(' ');
            z.wort(Monatskuerzel[j.jMonat - 1]);
            z.zeichen(' ');
        }
        z.zahl(jahr);
        if (vorChristus)
            z.wort(" B.C.");
    } else {
        z.zahl(j.jTag);
        z.zeichen('.');
        z.zahl(j.jMonat);
        z.zeichen('.');
        z.zahl(jahr);
        if (vorChristus)
            z.wort(" v. Chr.");
        z.wort(" (jul.)");
    }
}

QString JulianischerKalender(const QDate &myDatum, bool myGedcom)
{
    if (!myDatum.isValid())
        return QString();
    Textpuffer z;
    schreibeJulianisch(z, julianischesDatum(myDatum), myGedcom);
    return z.fertig();
}

QString gedcomMonat(int monat)
{
    static const QString Namen[] = {
        QStringLiteral("JAN"), QStringLiteral("FEB"), QStringLiteral("MAR"),
        QStringLiteral("APR"), QStringLiteral("MAY"), QStringLiteral("JUN"),
        QStringLiteral("JUL"), QStringLiteral("AUG"), QStringLiteral("SEP"),
        QStringLiteral("OCT"), QStringLiteral("NOV"), QStringLiteral("DEC")};
    if (monat < 1 || monat > 12)
        return QString();
    return Namen[monat - 1];
}

void schreibeGedcomDatum(Textpuffer &z, int jahr, int monat, int tag)
{
    // QDate has no year 0: its year -1 is the year before 1, GEDCOM's 1 B.C.,
    // which 5.5.1's grammar has only after a year alone (DATE_GREG:
    // <YEAR_GREG>[B.C.] | <MONTH> <YEAR_GREG> | <DAY> <MONTH> <YEAR_GREG>).
    if (jahr < 0) {
        z.zahl(-jahr);
        z.wort(" B.C.");
        return;
    }
    schreibeGedcom7Datum(z, jahr, monat, tag);
}

void schreibeGedcom7Datum(Textpuffer &z, int jahr, int monat, int tag)
{
    z.zahl(tag);
    z.zeichen(' ');
    z.wort(Monatskuerzel[monat - 1]);
    z.zeichen(' ');
    z.zahl(jahr < 0 ? -jahr : jahr);
    if (jahr < 0)
        z.wort(" BCE");
}

QString gedcomDatum(const QDate &datum)
{
    if (!datum.isValid())
        return QString();
    int jahr = 0, monat = 0, tag = 0;
    datum.getDate(&jahr, &monat, &tag);
    Textpuffer z;
    schreibeGedcomDatum(z, jahr, monat, tag);
    return z.fertig();
}

QDate ausJulianischemDatum(int jJahr, int jMonat, int jTag)
{
    // Julian Day number of a Julian calendar date, counted from March so
    // that the leap day ends the year (valid from the year -4800 on).
    const qint64 a = (14 - jMonat) / 12;
    const qint64 y = qint64(jJahr) + 4800 - a;
    const qint64 m = jMonat + 12 * a - 3;
    return QDate::fromJulianDay(jTag + (153 * m + 2) / 5 + 365 * y + y / 4 - 32083);
}

QDate kalenderDatum(int jahr, int monat, int tag, bool julianisch)
{
    return julianisch ? ausJulianischemDatum(jahr, monat, tag) : QDate(jahr > 0 ? jahr : jahr - 1, monat, tag);
}

int kalenderjahr(const QDate &tag, bool julianisch)
{
    return julianisch ? julianischesDatum(tag).jJahr : tag.year();
}
