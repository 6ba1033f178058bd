#pragma once
// The calendar in force by territory and day (data/tabellen/gebiete.tsv):
// which calendar dated a day in a territory, the Easter kept there in a year,
// the church year of a year with a calendar switch, and reading a date the
// way it was written there.
//
// Every QDate is a day in the toolkit's proleptic Gregorian reckoning, as
// everywhere in the program; a local date (LokalesDatum) is the day, month
// and year as the territory wrote that day. The weekdays ran on across every
// switch, so a day is a day: only its local date changes.
//
// Free functions without state; the table is read once, on first use.

#include "kirchenjahr.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

struct Fest;
struct TerminTag;

// Schwedisch: Sweden's own style from 1 March 1700 to 30 February 1712, one
// day ahead of the Julian calendar (29 February 1700 was left out).
enum class Kalender { Julianisch, Gregorianisch, Schwedisch };

// From ab on, the days were dated in neu instead of alt.
struct Kalenderwechsel {
    QDate ab;
    Kalender alt = Kalender::Julianisch;
    Kalender neu = Kalender::Gregorianisch;
};

// The years von..bis (both included) kept Easter by the rule.
struct Osterzeitraum {
    int von = 0;
    int bis = 0;
    Osterrechnung regel = Osterrechnung::Kalender;
};

// Another source's day of the final switch.
struct AndererWechsel {
    Kalenderwechsel wechsel;
    QString quelle; // "Grotefend"
};

struct Gebiet {
    QString schluessel; // "sachsen"
    QString name;       // "Kurfürstentum Sachsen"
    QString ort;        // "in Sachsen", as in "julianisch, in Sachsen bis 18.2.1700"
    QStringList aliase;
    QString konfession;
    QVector<Kalenderwechsel> wechsel; // in time order, the last is the final switch to Gregorian
    QVector<Osterzeitraum> ostern;    // outside them the computus of the calendar in force
    QVector<AndererWechsel> andere;
    QString bemerkung;
    QString quelle;
    int zeile = 0; // the line in gebiete.tsv
};

// Every territory in the order of the table.
const QVector<Gebiet> &gebiete();

struct GebietSuche {
    const Gebiet *gebiet = nullptr;
    QString fehler;          // the whole message, suggestions included
    QStringList vorschlaege; // keys of the closest or of the matching territories
    bool ok() const { return gebiet != nullptr; }
};

// Finds a territory by key or alias; case, umlauts, accents, spaces and
// punctuation do not matter ("Zuerich" is "Zürich"). A name that two rows
// carry (a town with two calendars) and an unknown name are errors that list
// the candidates.
GebietSuche findeGebiet(const QString &name);

// The territories a place names: each comma-separated part of it
// ("Zwickau, Sachsen, Deutschland") compared with the keys and aliases as
// findeGebiet compares a name. A part that two rows carry (a town with two
// calendars) names both. In the order the parts name them, each once.
struct OrtsSuche {
    QVector<const Gebiet *> kandidaten; // none, the one, or every one named
    const Gebiet *gebiet() const { return kandidaten.size() == 1 ? kandidaten.first() : nullptr; }
};
OrtsSuche gebietAusOrt(const QString &ort);

// The calendar that dated the day there.
Kalender kalenderAm(const Gebiet &gebiet, const QDate &tag);

struct LokalesDatum {
    int jahr = 0;
    int monat = 0;
    int tag = 0;
    Kalender kalender = Kalender::Julianisch;
    bool operator==(const LokalesDatum &o) const
    {
        return jahr == o.jahr && monat == o.monat && tag == o.tag && kalender == o.kalender;
    }
};

// The day's date in a calendar; Schwedisch is meant for its own years only.
LokalesDatum datumIm(Kalender kalender, const QDate &tag);

// The day given by a date of the calendar; invalid where the calendar has no
// such date ("30.2.1712" exists only in the Swedish style).
QDate tagAus(Kalender kalender, int jahr, int monat, int tag);

// The day's date there, in the calendar in force.
LokalesDatum lokalesDatum(const Gebiet &gebiet, const QDate &tag);

// "18.2.1700"
QString datumText(const LokalesDatum &datum);

// "julianisch", "gregorianisch", "schwedischer Stil"
QString kalenderName(Kalender kalender);

struct LokaleLesung {
    QVector<QDate> tage; // one day; two where a return to the old calendar repeated the date
    QString hinweis;     // for two days: which calendar each is
    QString fehler;      // the date did not exist there, or is no date at all
    bool ok() const { return fehler.isEmpty(); }
};

// Reads a date as written there. A day that the switch left out is refused
// with the switch named ("Den 22.2.1700 gab es in Sachsen nicht: auf den
// 18. Februar folgte der 1. März 1700.").
LokaleLesung leseLokalesDatum(const Gebiet &gebiet, int jahr, int monat, int tag);

// The same from text: "T.M.JJJJ", "TT.MM.JJJJ" or "JJJJ-MM-TT", years 1 to 9999.
LokaleLesung leseLokalesDatum(const Gebiet &gebiet, const QString &text);

// Which calendar dated the day there and since when:
// "julianisch, in Sachsen bis 18.2.1700", "gregorianisch, in Sachsen seit
// 1.3.1700", "julianisch, in der Stadt Groningen vom 10.11.1594 bis 31.12.1700".
QString kalenderGrund(const Gebiet &gebiet, const QDate &tag);

// Notes where another source puts the final switch so that the day would be
// dated in the other calendar.
QStringList andereQuellen(const Gebiet &gebiet, const QDate &tag);

// The Easter rule of the year there (the computus of the calendar in force
// unless the territory kept another).
Osterrechnung osterregel(const Gebiet &gebiet, int jahr);

struct GehaltenesOstern {
    QDate datum;
    Kalender kalender = Kalender::Julianisch; // the calendar whose reckoning gave it
    Osterrechnung regel = Osterrechnung::Kalender;
};

// Easter Sunday of the year there: the Easter of the calendar in force on
// it. Two, the Julian first, where a switch fell between the Julian and the
// Gregorian Easter, so that either none or both were kept by their calendar.
QVector<GehaltenesOstern> gehaltenesOstern(const Gebiet &gebiet, int jahr);

// One reading of a year's church year: its Easter and the evaluation whose
// Sunday list runs from the first to the last day the year had there, named
// from that Easter and from Epiphany and Christmas as kept there.
// jahr.isJulianisch and jahr.osterrechnung are the Easter's calendar and rule.
struct Lesart {
    GehaltenesOstern ostern;
    Jahresauswertung jahr;
};

struct Gebietsjahr {
    QVector<Lesart> lesarten; // one; two where the Easter is in doubt
    QString hinweis;          // why there are two readings
    QString fehler;           // the year cannot be laid out as one list
    bool ok() const { return fehler.isEmpty(); }
};

// The church year of the year (1 to 9999) there.
Gebietsjahr kirchenjahrIm(const Gebiet &gebiet, int jahr);

// The feasts on the day there: fixed feasts on the date as written there,
// movable ones from the reading's Easter.
QVector<const Fest *> festeImGebiet(const Gebiet &gebiet, const QDate &tag, const Lesart &lesart);

// The result line and GEDCOM line of the day there: Julian days as in
// sonntagsErgebnis with the Julian calendar and the GEDCOM escape, Gregorian
// ones without, Swedish ones as "20.3.1710 (schw.) - 30.3.1710 (greg.)" with
// the Gregorian GEDCOM date (GEDCOM has no Swedish calendar); the line ends
// with " – " and kalenderGrund.
Ergebnis gebietsErgebnis(const Gebiet &gebiet, const QString &name, const QDate &tag,
                         GedcomVersion version = GedcomVersion::V551);

// The same for a found day of any Genauigkeit: a period's two days (each in
// the calendar dating it there, so a period across the switch has one
// Julian and one Gregorian end) and a vague day with its ABT, BEF or AFT.
Ergebnis gebietsErgebnis(const Gebiet &gebiet, const TerminTag &tag, GedcomVersion version = GedcomVersion::V551);
