#pragma once
// Reading a Sunday of the church year as church registers write it, and
// naming a day of the church year.
//
// Reading happens in two steps, so that other kinds of dates can join later
// without touching the year arithmetic:
//   1. leseTermin turns the text into a Termin, which does not depend on the
//      year: a Sunday with a fixed name, or a Sunday counted from an anchor
//      (after Epiphany, after Trinity, in Advent, ...).
//   2. loeseTerminAuf finds that Termin among the Sundays of one evaluated
//      year and returns the day(s) with the window's names, a note where the
//      registers' count differs from the window's, or a precise error.
// Besides the Sundays, a Termin is a feast of the catalogue (feste.h), or a
// day counted from a Sunday or a feast (the anchor): a weekday strictly after
// or before it ("Montag nach Judica", "sabbato ante Palmarum"), the day after
// or before it, its eve, its octave. A TerminTag carries any day, not only a
// Sunday slot.
//
// A lookup runs through three files, one in each part's folder: reading in
// leser/termin_lesen.cpp (leseTermin, terminText, leseDatum; the grammar
// beside it), resolving in aufloesung/termin_aufloesen.cpp (loeseTerminAuf,
// findeTermin, benenneTag), writing in ausgabe/termin_schreiben.cpp
// (terminErgebnis, datumsphrase, interpretiertesDatum).
//
// Nothing here throws; every failure is a German message meant for the user.

#include "kirchenjahr.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

enum class TerminArt {
    Sonntag,         // a Sunday with a fixed name; Termin::name is the window's name
    NachWeihnachten, // the n-th Sunday after Christmas, 1 or 2
    NachEpiphanias,  // the n-th Sunday after Epiphany, counted on to Septuagesimae
    Fastenzeit,      // the n-th Sunday of Lent: 1 Invocavit .. 6 Palmarum
    NachOstern,      // the n-th Sunday after Easter: 1 Quasimodogeniti .. 6 Exaudi
    NachPfingsten,   // the n-th Sunday after Pentecost: 1 is Trinitatis
    NachTrinitatis,  // the n-th Sunday after Trinity, counted on to Advent
    Advent,          // the n-th Sunday of Advent, 1..4
    Fest,            // a feast of the catalogue; Termin::fest
    Zeitraum,        // a period of days ("Osterfeiertage"); Termin::zeitraum
};

// How the day lies to the Sunday or feast that art, nummer, name and fest name.
enum class Bezug {
    Selbst,        // the day itself
    WochentagNach, // the first Termin::wochentag strictly after it (1..7 days)
    WochentagVor,  // the last Termin::wochentag strictly before it (1..7 days)
    TagNach,       // the day after ("in crastino")
    TagVor,        // the day before
    Vorabend,      // the eve ("in vigilia"), the day before
    Oktav,         // the octave, seven days after
    TageNach,      // Termin::anzahl days after ("8 Tage nach", "vier Wochen nach")
    TageVor,       // Termin::anzahl days before
    NterTag,       // the Termin::anzahl-th day, the anchor counted as the first
                   // ("der achtzehnte Tag nach Weihnachten", "am dritten Ostertag"); 2..
    Um,            // about the day ("um Michaelis"): GEDCOM ABT
    Vor,           // before the day ("vor Laurentii"): GEDCOM BEF
    Nach,          // after the day ("nach Martini"): GEDCOM AFT
    Zwischen,      // every day from the day to Termin::bis ("zwischen Ostern und
                   // Pfingsten"): GEDCOM BET ... AND ...
    WochentagNachOktav, // the first Termin::wochentag strictly after the feast's
                   // octave day (8..14 days): "dominica post octavam Epiphaniae"
};

struct Termin {
    TerminArt art = TerminArt::Sonntag;
    int nummer = 0; // the count of the counted kinds, at least 1
    QString name;   // TerminArt::Sonntag: the window's name ("Judica/Passionssonntag"),
                    // which is sonntagsName(sonntag)
    // TerminArt::Fest: the feast's index in festkalender(). A Sunday whose name
    // is also a feast's ("Epiphanias", "Weihnachten") carries that feast too:
    // where the year lacks the Sunday, the feast stands in.
    int fest = -1;
    Bezug bezug = Bezug::Selbst;
    int wochentag = 0; // WochentagNach, WochentagVor: 0 Sunday .. 6 Saturday
    // TerminArt::Sonntag: which Sunday; the year's list is searched by it.
    Sonntagskennung sonntag = {};
    int anzahl = 0;    // TageNach, TageVor: days (1..); NterTag: the count (2..)
    int zeitraum = -1; // TerminArt::Zeitraum: the period's index in zeitraeume()
    // Bezug::Zwischen: the last day's Termin (Bezug::Selbst), else null.
    std::shared_ptr<const Termin> bis = {};
    // The weekday the text names for the day itself, 0 Sunday .. 6 Saturday,
    // -1 for none: "Sabbato in die sancte Lucie", "Sonntag Galli". Not a
    // relation but a check: where the day falls on another weekday in the
    // year, it is refused with the years in which it fits.
    int pruefWochentag = -1;
};

// The Termin written out the way the window names it, or, for counts the
// window does not use, in plain German ("4. Sonntag nach Pfingsten"); a
// feast by its catalogue name, a day counted from an anchor as "Montag nach
// Judica/Passionssonntag", "Samstag vor Michaelis", "Tag nach Martini", "Tag
// vor Martini", "Vorabend von Pfingsten/Pentacoste", "Oktav von Epiphanias".
// The text reads back to the same Termin.
QString terminText(const Termin &termin);

struct TerminLesung {
    Termin termin;
    QString fehler;          // empty when the text was understood; else the
                             // whole message, suggestions included
    QStringList vorschlaege; // the closest known names, best first
    QString text;            // terminText(termin) when understood: the name its days carry
    QStringList hinweise;    // notes on the reading: a short name that other feasts
                             // share, read as the one the registers mostly mean
    bool ok() const { return fehler.isEmpty(); }
};

// Reads TERMIN as a register writes it: the window's names and each half of a
// double name, the usual spellings and Latin forms, numbered Sundays with
// Arabic, Roman or spelled-out numbers and the common abbreviations
// ("3. So. n. Trin.", "Dom. III p. Trin.", "Dominica tertia post
// Pentecosten", "Dom. I Adventus"); the feasts of the catalogue by their
// German and Latin names ("am Tag Johannis des Täufers", "in festo
// Michaelis"); and days counted from a Sunday or feast: "Montag nach
// Judica", "Sonnabend vor Michaelis", "fer. II p. Judica", "feria quarta post
// Invocavit", "sabbato ante Palmarum", "in crastino Martini", "Tag nach ...",
// "in vigilia ...", "Vorabend ...", "in octava Epiphaniae", "Oktav von ...".
// Case, accents, spacing and punctuation do not matter.
//
// A name that is both a Sunday and a feast ("Epiphanias", "Weihnachten")
// standing alone is the Sunday, or the feast in a year without that Sunday;
// as the anchor of a counted day it is the feast (6 January, 25 December).
// "Ostern" and "Pfingsten" are the Sundays.
// Vorschlaege::Ohne skips the search for suggestions, for a caller that only
// asks whether the text reads (the error then names none).
enum class Vorschlaege { Mit, Ohne };
TerminLesung leseTermin(const QString &text, Vorschlaege vorschlaege = Vorschlaege::Mit);

// How exactly a TerminTag gives its day, as GEDCOM can say it.
enum class Genauigkeit {
    Genau,    // the day itself
    Zeitraum, // every day from datum to bis: GEDCOM BET ... AND ...
    Etwa,     // about the day: ABT
    Vor,      // before the day: BEF
    Nach,     // after the day: AFT
};

struct TerminTag {
    int slot = 0;  // the Sunday's slot number 1..53 in the year's list; 0 for
                   // a day that is not one of the year's Sundays
    QString name;  // the window's name of the Sunday, else the Termin's text
    QDate datum;   // Gregorian reckoning, as the slot's tool tip; a period's first day
    Genauigkeit genauigkeit = Genauigkeit::Genau;
    QDate bis = QDate(); // Genauigkeit::Zeitraum: the period's last day
};

struct TerminAufloesung {
    QVector<TerminTag> tage; // in calendar order; two for a name the year has twice
    QStringList hinweise;    // notes for the user, e.g. on the registers' continued count
    QString fehler;          // empty on success; then tage is not empty
    bool ok() const { return fehler.isEmpty(); }
};

// Finds the Termin among the Sundays of the evaluated year, or counts its day
// from the year's feast or Sunday; movable feasts follow the year's Easter
// (Jahresauswertung::osterrechnung).
TerminAufloesung loeseTerminAuf(const Termin &termin, const Jahresauswertung &jahr);

// The same for a Termin read once and resolved in many years (the batch
// mode): its text, terminText(termin) as TerminLesung::text has it, is not
// made again for every year. The reading's notes are the caller's, said once.
TerminAufloesung loeseTerminAuf(const TerminLesung &lesung, const Jahresauswertung &jahr);

// Both steps; a text that cannot be read gives its reading error. The notes
// of the reading come first.
TerminAufloesung findeTermin(const QString &text, const Jahresauswertung &jahr);

// The result line and the GEDCOM line of a found day, with its Genauigkeit:
// "Osterfeiertage: 17.4.1530 bis 19.4.1530" and "BET 17 APR 1530 AND 19 APR
// 1530", "um Michaelis: etwa 29.9.1738" and "ABT 29 SEP 1738"; BEF, AFT
// likewise. A day of Genauigkeit::Genau gives sonntagsErgebnis's lines.
// GEDCOM 5.5.1 writes the calendar escape before each date of a range,
// GEDCOM 7 the keyword ("BET JULIAN 7 APR 1530 AND JULIAN 9 APR 1530").
Ergebnis terminErgebnis(const TerminTag &tag, bool isJulianisch,
                        GedcomVersion version = GedcomVersion::V551);

// --- Naming a day -----------------------------------------------------------

struct DatumLesung {
    QDate datum;    // the day in Gregorian reckoning
    int jahr = 0, monat = 0, tag = 0; // as written, where the text has the form of a date
    QString fehler; // empty when the text is a day of the chosen calendar
    bool ok() const { return fehler.isEmpty(); }
};

// Reads "T.M.JJJJ" (also "TT.MM.JJJJ" and "JJJJ-MM-TT") as a date of the
// Julian or the Gregorian calendar, years 1 to 9999.
DatumLesung leseDatum(const QString &text, bool isJulianisch);

struct Tagesname {
    QString name;      // "Judica/Passionssonntag", "Mittwoch nach Judica/Passionssonntag"
    int wochentag = 0; // 0 Sunday, 1 Monday .. 6 Saturday
    int jahr = 0;      // the year, in the chosen calendar, whose list holds the Sunday
    TerminTag sonntag; // the day itself when a Sunday, else the Sunday before it
    QString fehler;    // empty on success
    bool ok() const { return fehler.isEmpty(); }
};

// Names a day by the church year of the chosen calendar: a Sunday by its
// window name, another day as the weekday after the Sunday before it.
Tagesname benenneTag(const QDate &tag, bool isJulianisch,
                     Osterrechnung regel = Osterrechnung::Kalender);

// The same with the year already evaluated; an error when the Sunday on or
// before the day is not one of that year's Sundays.
Tagesname benenneTag(const QDate &tag, const Jahresauswertung &jahr);

// "Sonntag", "Montag" .. "Samstag" for weekday numbers 0..6.
QString wochentagName(int wochentag);

// --- The register's wording in GEDCOM -----------------------------------------

// The register's words and the year as a GEDCOM date phrase ("Judica 1738"):
// runs of spaces and line breaks become one space. GEDCOM 5.5.1 ends the
// phrase at the first ")", so there parentheses become square brackets and
// "@" is doubled; GEDCOM 7 doubles an "@" that begins the line value.
QString datumsphrase(const QString &wortlaut, int jahr, GedcomVersion version);

// GEDCOM 5.5.1's interpreted date: "INT @#DJULIAN@ 19 MAR 1738 (Judica 1738)".
// INT takes a single date: a range or a qualified date (BET, ABT, BEF, AFT)
// is returned unchanged.
QString interpretiertesDatum(const QString &gedcom, const QString &phrase);
