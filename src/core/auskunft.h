#pragma once
// One answer to one question, the same in every front end: feiertermin-cli,
// its batch mode and the window's dialog take the result lines, GEDCOM lines
// and notes of a TERMIN or a date from here, so that they always agree.

#include "kirchenjahr.h"
#include "termin.h"

#include <QString>
#include <QStringList>
#include <QVector>

struct Einstellungen {
    bool isJulianisch = false;
    Osterrechnung regel = Osterrechnung::Kalender; // for the Gregorian calendar
    GedcomVersion gedcom = GedcomVersion::V551;
    bool wortlaut = false; // the register's words travel with the GEDCOM date
};

struct Treffer {
    TerminTag tag;
    Ergebnis ergebnis; // the result line, and the GEDCOM field: with the words
                       // under GEDCOM 5.5.1 the interpreted date "INT … (…)"
    QString datum;     // the plain GEDCOM date value ("@#DJULIAN@ 19 MAR 1738")
};

struct Terminauskunft {
    QVector<Treffer> treffer; // in calendar order; two for a name the year has twice
    QStringList hinweise;     // the reading's notes
    QString osterhinweis;     // the Protestant Easter of the year, where it differs
    QString phrase;           // with the words: the GEDCOM date phrase ("Judica 1738")
    Osterrechnung osterrechnung = Osterrechnung::Kalender; // the rule the year's Easter came from
    QString fehler;           // empty on success; then treffer is not empty
    QStringList vorschlaege;  // on a reading error: the closest known names, best first
    bool gelesen = false;     // the text was read; a failure then lies in the year
    bool ok() const { return fehler.isEmpty(); }
};

// TERMIN in the year, both steps: reading the text and finding its day(s).
Terminauskunft terminAuskunft(const QString &text, int jahr, const Einstellungen &einstellungen);

// The same for a Termin already read from wortlaut, in a year already
// evaluated under the settings' calendar and Easter rule (the batch mode
// reads each text and evaluates each year once).
Terminauskunft terminAuskunft(const Termin &termin, const QString &wortlaut, const Jahresauswertung &jahr,
                              const Einstellungen &einstellungen);

struct Datumsauskunft {
    QDate datum;          // the day read, in Gregorian reckoning
    Tagesname tag;        // its name in the church year, and the Sunday on or before it
    Ergebnis ergebnis;    // the result line and GEDCOM line of the day
    QStringList feste;    // the feasts on the day, in catalogue order
    QString osterhinweis; // as in Terminauskunft
    QString lesefehler;   // the text is no date of the calendar (a usage error)
    QString fehler;       // the date was read but cannot be named
    bool ok() const { return lesefehler.isEmpty() && fehler.isEmpty(); }
};

// Which day of the church year the date "T.M.JJJJ" is, and its feasts.
Datumsauskunft datumsAuskunft(const QString &text, const Einstellungen &einstellungen);

// The note on the Protestant estates' Easter of the year under the rule, where
// it differs from the Gregorian one (1724, 1744); else empty.
QString osterhinweis(int jahr, Osterrechnung regel);

// "julianisch", "gregorianisch" or "evangelisch": the rule that gave the year
// its Easter, as the column osterrechnung names it.
QString osterrechnungName(Osterrechnung regel, bool isJulianisch);

// --- Lines composed for every front end -------------------------------------

// What follows a hit's result line: its GEDCOM line, or with the words under
// GEDCOM 7 the event's two lines "2 DATE …" and "3 PHRASE …".
QString gedcomZeilen(const Treffer &treffer, const Terminauskunft &auskunft, const Einstellungen &einstellungen);

// "Fest: Michaelis", "Feste: Mariä Verkündigung, Karfreitag"; empty without feasts.
QString festeZeile(const QStringList &feste);

// --- The register's words with the year in them --------------------------------

struct Kirchenbuchtext {
    QString termin;          // the words without the year
    int jahr = 0;            // 1..9999 when read
    bool jahrImText = false; // the year stood at the start or the end of the words
    QString fehler;          // no year, or not one of 1..9999
    bool ok() const { return fehler.isEmpty(); }
};

// Reads "Dom. III p. Trin. 1750" or "1750 Judica": a year of three or four
// digits at the start or the end of the text (counted Sundays never run to
// three digits), else the year field's text, which may also hold the year
// for years below 100. A year in both that differs is an error.
Kirchenbuchtext leseKirchenbuchtext(const QString &text, const QString &jahrFeld);

// The text with its words replaced by the suggestion, the year kept where it stood.
QString mitVorschlag(const QString &text, const QString &vorschlag);

// --- The calendar field -----------------------------------------------------

// The choices, in the order a completion offers them.
QStringList kalenderWahlen();

struct Kalenderwahl {
    QString name; // the choice as kalenderWahlen() writes it
    bool isJulianisch = false;
    Osterrechnung regel = Osterrechnung::Kalender;
    QString fehler;
    bool ok() const { return fehler.isEmpty(); }
};

// A choice by its name (case does not matter), by the batch mode's short
// forms ("j", "jul", "g", "greg"), or by the start of a name: the first
// choice that begins so, as the user types it.
Kalenderwahl leseKalenderwahl(const QString &text);

// --- A conversion as a row of the batch mode --------------------------------

struct Umrechnung {
    Kirchenbuchtext text;
    Einstellungen einstellungen;
    Terminauskunft auskunft; // when text.ok()
};

Umrechnung rechneUm(const QString &text, const QString &jahrFeld, const Einstellungen &einstellungen);

// The fields ergebnis and gedcom of a batch row: the hits' lines joined by " | ".
QString ergebnisFeld(const Terminauskunft &auskunft);
QString gedcomFeld(const Terminauskunft &auskunft);

// The batch mode's TSV output for the conversions, with its header row:
// Jahr, Termin, Kalender (j or g), ergebnis, gedcom, phrase (when any row
// carries the words under GEDCOM 7), osterrechnung (when any row counts the
// Protestant Easter) and fehler, quoted as the batch quotes.
QString stapelTsv(const QVector<Umrechnung> &umrechnungen);
