#pragma once
// The church year of one calendar year: its leap-year and Easter lines, the
// sequence of its Sundays with their names, and the result and GEDCOM lines
// of one Sunday. The window and the command-line tool both build their
// texts here, so they always agree.

#include "textpuffer.h"

#include <QDate>
#include <QString>

#include <array>

constexpr int MaxSonntage = 53; // a calendar year has 52 or 53 Sundays

// Which Sunday of the church year a slot is, independent of how it is named:
// a Sunday with its own name, or the n-th of a counted series.
enum class Sonntagsart : unsigned char {
    NachWeihnachten, // counted: 1, 2
    Epiphanias,
    NachEpiphanias, // counted: 1..5
    LetzterNachEpiphanias,
    Septuagesimae,
    Sexagesimae,
    Estomihi,
    Invocavit,
    Reminiscere,
    Okuli,
    Laetare,
    Judica,
    Palmarum,
    Ostern,
    Quasimodogeniti,
    MisericordiasDomini,
    Jubilate,
    Cantate,
    Rogate,
    Exaudi,
    Pfingsten,
    Trinitatis,
    NachTrinitatis, // counted: 1..24
    Drittletzter,
    Vorletzter,
    Totensonntag,
    Advent, // counted: 1..4
    Weihnachten,
};

struct Sonntagskennung {
    Sonntagsart art = Sonntagsart::Ostern;
    int nummer = 0; // the count of a counted series, else 0
    friend bool operator==(Sonntagskennung a, Sonntagskennung b) { return a.art == b.art && a.nummer == b.nummer; }
    friend bool operator!=(Sonntagskennung a, Sonntagskennung b) { return !(a == b); }
};

// Whether the art is a counted series (NachWeihnachten, NachEpiphanias,
// NachTrinitatis, Advent).
bool istGezaehlteSonntagsart(Sonntagsart art);

// The window's name of the Sunday ("Judica/Passionssonntag", "3. Sonntag n.
// Trinitatis", "1. Advent"); the same string object each time.
const QString &sonntagsName(Sonntagskennung kennung);

struct Sonntag {
    QString name;
    QDate datum; // Gregorian reckoning in both calendars; invalid for year 0
    Sonntagskennung kennung;
};

struct Sonntagsliste {
    std::array<Sonntag, MaxSonntage> eintraege;
    int anzahl = 0;      // 52 or 53
    int EasterIndex = 0; // slot number of Easter Sunday, counted from 1 (12..17)
    int AnzEpiph = 0;    // numbered Sundays after Epiphany, 0..5
    int AnzTrin = 0;     // numbered Sundays after Trinity, 19..24
};

// Every Sunday of the calendar year Jahr in calendar order, named by the
// church year: the opening entry by the weekday of 1 January, the Sundays
// after Epiphany, the fixed run through Easter to Trinity, the Sundays after
// Trinity, the end of the church year and Advent, and the closing entry by
// the weekday of 24 December. Dates are counted in weeks from EasterDate.
Sonntagsliste kirchenjahrSonntage(int Jahr, bool isJulianisch, bool isSchaltjahr, int OS,
                                  const QDate &EasterDate);

// Easter rule: the calendar's own computus, or an astronomical reckoning that
// kept the Gregorian Easter day except in the years of
// data/tabellen/osterregeln.tsv: the Protestant estates' Easter of 1700 to
// 1775, a week before the Gregorian date in 1724 and 1744 (Evangelisch, for
// the Gregorian calendar only), and Sweden's of 1740 to 1844 (Schwedisch, in
// both calendars: Sweden counted Julian until 1753; in other years the
// calendar's computus).
enum class Osterrechnung { Kalender, Evangelisch, Schwedisch };

// The Sundays from neujahr to silvester (the first and the last day of a year
// where it was kept; a calendar switch may shorten or lengthen it) named by
// the church year of the given anchors, all days in Gregorian reckoning: the
// opening entry by the distance to epiphanias (the day kept as 6 January),
// the Sundays numbered after it, the run of Easter from Easter - 70 days to
// Trinity, the Sundays after Trinity, and the end of the church year and
// Advent up to the Sunday on or before heiligabend (the day before the one
// kept as 25 December), then the Sunday after it. For a year of one calendar the list
// equals kirchenjahrSonntage. anzahl is 0 if the range holds more Sundays
// than MaxSonntage or does not reach from Easter - 70 days to Easter + 56.
Sonntagsliste kirchenjahrSonntageZwischen(const QDate &neujahr, const QDate &epiphanias,
                                          const QDate &ostern, const QDate &heiligabend,
                                          const QDate &silvester);

// Everything that "Übernehmen" shows for a year.
struct Jahresauswertung {
    int Jahr = 0;
    bool isJulianisch = false;
    bool isSchaltjahr = false;
    int OS = 0;           // Easter as a March-day number of the chosen calendar
    QDate EasterDate;     // Gregorian reckoning; invalid for the year 0
    QString schaltjahr;   // "2016 ist ein Schaltjahr"
    QString ostern;       // "Ostern ist am 27. März 2016"
    QString ostern2;      // Julian: "das entspricht 1.5.2016 (gregorianisch)"
    QString ausgabe;      // "Ostern 27.03.2016"
    bool kalenderZeigen = false; // Gregorian years from 1753 on fit the month calendar
    Osterrechnung osterrechnung = Osterrechnung::Kalender; // the rule Easter was computed by
    Sonntagsliste sonntage;
    // The diocese whose saints' days the year's feasts take (a key of
    // bistuemer.h); empty for the general days.
    QString bistum = QString();
};

// Easter Sunday as a March-day number under the rule: 22..56, and down to 11
// for the Swedish Easter counted in the Julian calendar (14 March 1742).
int osterSonntag(int Jahr, bool isJulianisch, Osterrechnung regel);

// Whether the rule's Easter of the year may differ from the calendar's:
// data/tabellen/osterregeln.tsv has a row for it (Evangelisch, Schwedisch).
// False for Osterrechnung::Kalender. A quick test before osterDatum for
// every row of a list.
bool hatEigenesOstern(Osterrechnung regel, int Jahr);

// Easter Sunday as a day (Gregorian reckoning); invalid for the year 0.
QDate osterDatum(int Jahr, bool isJulianisch, Osterrechnung regel = Osterrechnung::Kalender);

Jahresauswertung werteJahrAus(int Jahr, bool isJulianisch,
                              Osterrechnung regel = Osterrechnung::Kalender);

enum class GedcomVersion { V551, V7 };

struct Ergebnis {
    QString zeile;  // "Ostern/Paschatos: 31.3.1700 (jul.) - 11.4.1700 (greg.)"
    QString gedcom; // "@#DJULIAN@ 31 MAR 1700"
};

// The result line and the GEDCOM line of a Sunday (or any day) with the given
// name. GEDCOM 7 writes the calendar keyword "JULIAN " instead of the escape.
// The Gregorian date of the line has a year of four digits ("19.4.0325"), the
// Julian date and the GEDCOM line have none of the zeros ("18.4.325 (jul.)",
// "@#DJULIAN@ 18 APR 325").
Ergebnis sonntagsErgebnis(const QString &name, const QDate &datum, bool isJulianisch,
                          GedcomVersion version = GedcomVersion::V551);

// What sonntagsErgebnis and slotTooltip write for a day, in buffers on the
// stack: the year lists build every Sunday's row from these, one call and
// no string allocated. An invalid day gives what those give.
struct Sonntagstexte {
    Textpuffer tooltip; // slotTooltip
    Textpuffer datum;   // Ergebnis::zeile after the name and ": "
    Textpuffer gedcom;  // Ergebnis::gedcom
};
Sonntagstexte sonntagsTexte(const QDate &datum, bool isJulianisch, GedcomVersion version = GedcomVersion::V551);

// The slot number (from 1) of the Sunday named name in the list; where the
// list has the name twice, the one nearest to slot vorher. 0 when it has none.
// (A choice made in one year's list, carried to another year.)
int gleichnamigerSonntag(const Sonntagsliste &liste, const QString &name, int vorher);

// "Das Jahr 1739 hat keinen Sonntag „Epiphanias“."
QString fehlenderSonntag(int Jahr, const QString &name);

// A Sunday slot's tool tip: the day as "dd.MM.yyyy" (the toolkit's own form,
// which writes "31.12.-0001" and "03.01.10000" at the ends of the range).
QString slotTooltip(const QDate &datum);
void schreibeTooltip(Textpuffer &z, const QDate &datum); // the same into a buffer

// Reads a slot tool tip back, the ends of the range included; "" and any
// text that is not such a date give an invalid QDate.
QDate leseSlotTooltip(const QString &text);
