#pragma once
// One answer to one question, the same in every front end: feiertermin-cli,
// its batch mode and the window's dialog take the result lines, GEDCOM lines
// and notes of a TERMIN or a date from here, so that they always agree.

#include "jahresanfang.h"
#include "kirchenjahr.h"
#include "termin.h"

#include <QString>
#include <QStringList>
#include <QVector>

struct Gebiet;

struct Einstellungen {
    bool isJulianisch = false;
    Osterrechnung regel = Osterrechnung::Kalender; // for the Gregorian calendar
    GedcomVersion gedcom = GedcomVersion::V551;
    bool wortlaut = false; // the register's words travel with the GEDCOM date
    // Under GEDCOM 5.5.1 the words go into a NOTE beside the plain date, which
    // readers keep as a date; this asks for the interpreted date "INT … (…)"
    // instead, which some readers store as text only.
    bool interpretiert = false;
    // The territory (gebiete.h): it chooses calendar and Easter rule day by
    // day, in place of isJulianisch and regel.
    const Gebiet *gebiet = nullptr;
    // Without a territory: the calendar by the day, as nachJahrJulianisch
    // chooses it, in place of isJulianisch and regel.
    bool nachJahr = false;
    // The place's reckoning (ortsauskunft.h): the diocese whose saints' days
    // count (a key of bistuemer.h; empty: the territory's main diocese, if
    // any) and the beginning of the source's year (unset: the territory's or
    // diocese's default from jahresanfang.tsv, else 1 January).
    QString bistum = QString();
    std::optional<Jahresstil> jahresanfang = std::nullopt;
};

// "nach Jahr", the calendar of a day when the place is not known: Julian
// before the first switch, 4 October 1582 (Julian) to 15 October 1582
// (Gregorian) as in Rome, Gregorian from then on. Every register before
// it is Julian; for the years after, the note asks for the territory.
//
// A date as written: Julian up to 14.10.1582, since the days 5 to 14
// October 1582 exist in the Julian calendar only; Gregorian from 15.10.1582.
bool nachJahrJulianisch(int jahr, int monat, int tag);

// A TERMIN in the year: the year decides, Julian before 1582 and Gregorian
// after. In 1582 the day does: Julian where the Julian reading's days all
// lie before 15 October 1582 (Gregorian reckoning), else Gregorian where the
// Gregorian reading's days all lie from then on, else Julian with a note, as
// almost every register of 1582 was (a fixed feast of 5 to 14 October, which
// the switch left out, or a period across the switch: one register, one
// calendar for both its ends).
struct KalenderNachJahr {
    bool isJulianisch = true;
    QString hinweis; // in 1582, where neither calendar's days lie on their side of the switch
};
KalenderNachJahr kalenderNachJahr(const Termin &termin, int jahr);

struct Treffer {
    TerminTag tag;
    Ergebnis ergebnis; // the result line, and the GEDCOM field: with the words
                       // under GEDCOM 5.5.1 the interpreted date "INT … (…)"
    QString datum;     // the plain GEDCOM date value ("@#DJULIAN@ 19 MAR 1738")
    QString kalender;  // the calendar that dated the day: "julianisch", "gregorianisch", "schwedisch"
};

struct Terminauskunft {
    QVector<Treffer> treffer; // in calendar order; two for a name the year has twice
    QStringList hinweise;     // the reading's notes
    QString osterhinweis;     // the Protestant Easter of the year, where it differs
    QString phrase;           // with the words: the GEDCOM date phrase ("Judica 1738"),
                              // under 5.5.1 without INT the text of the NOTE
    // Without a territory, where the calendar's history matters: a Gregorian
    // day before 15 October 1582, a Julian one after 1752, a Gregorian result
    // of 1724 or 1744 that the Protestant Easter moves. The same text for
    // every such case, so that a front end says each once.
    QStringList kalenderhinweise;
    Osterrechnung osterrechnung = Osterrechnung::Kalender; // the rule the year's Easter came from
    bool isJulianisch = false; // without a territory: the calendar the year was reckoned in
    QString fehler;           // empty on success; then treffer is not empty
    QStringList vorschlaege;  // on a reading error: the closest known names, best first
    bool gelesen = false;     // the text was read; a failure then lies in the year
    bool ok() const { return fehler.isEmpty(); }
};

// TERMIN in the year, both steps: reading the text and finding its day(s);
// with Einstellungen::nachJahr in the calendar that chooses (see above).
Terminauskunft terminAuskunft(const QString &text, int jahr, const Einstellungen &einstellungen);

// The same for a Termin already read from wortlaut, in a year already
// evaluated under the settings' calendar and Easter rule (the batch mode
// reads each text and evaluates each year once).
Terminauskunft terminAuskunft(const Termin &termin, const QString &wortlaut, const Jahresauswertung &jahr,
                              const Einstellungen &einstellungen);
Terminauskunft terminAuskunft(const TerminLesung &lesung, const QString &wortlaut, const Jahresauswertung &jahr,
                              const Einstellungen &einstellungen);

// The same in a territory, which picks calendar and Easter of the year: the
// Sundays and movable feasts from the Easter kept there (both readings where
// it is in doubt), a fixed feast on the date written there; each day in the
// calendar that dated it, the result line saying which and why.
Terminauskunft terminAuskunft(const Termin &termin, const QString &wortlaut, int jahr, const Gebiet &gebiet,
                              const Einstellungen &einstellungen);

// The same with the territory's year already laid out (kirchenjahrIm), for
// the batch mode, which lays out each year of a territory once.
Terminauskunft terminAuskunft(const Termin &termin, const QString &wortlaut, int jahr, const Gebiet &gebiet,
                              const struct Gebietsjahr &gebietsjahr, const Einstellungen &einstellungen);

struct Datumsauskunft {
    QDate datum;          // the day read, in Gregorian reckoning
    Tagesname tag;        // its name in the church year, and the Sunday on or before it
    Ergebnis ergebnis;    // the result line and GEDCOM line of the day
    QStringList feste;    // the feasts on the day, in catalogue order
    QString osterhinweis; // as in Terminauskunft
    QStringList hinweise; // in a territory: a repeated date, another source's switch, two Easters
    QStringList kalenderhinweise; // as in Terminauskunft
    QString lesefehler;   // the text is no date of the calendar (a usage error)
    QString fehler;       // the date was read but cannot be named
    bool ok() const { return lesefehler.isEmpty() && fehler.isEmpty(); }
};

// Which day of the church year the date "T.M.JJJJ" is, and its feasts.
// In a territory the date is read in the calendar in force there on it; a
// date that a switch left out there is an error (fehler), not a misreading.
// With Einstellungen::nachJahr in the calendar of nachJahrJulianisch.
Datumsauskunft datumsAuskunft(const QString &text, const Einstellungen &einstellungen);

// The same for every day the text names: two where a return to the old
// calendar repeated the date there, else one.
QVector<Datumsauskunft> datumsAuskuenfte(const QString &text, const Einstellungen &einstellungen);

// GEDCOM 5.5.1's NOTE text of the register's words and the year ("Judica
// 1738"): runs of spaces and line breaks become one space, "@" is doubled.
QString notiztext(const QString &wortlaut, int jahr);

// For a name the year has twice: the message that names both days, for a
// front end that needs one date (a row of the batch mode); else empty.
QString mehrdeutigkeit(const Terminauskunft &auskunft, int jahr);

// Terminauskunft::kalenderhinweise for the days of a Termin found in the year
// without a territory (loeseTerminAuf), for a front end that writes the
// day's lines itself (the batch mode).
QStringList kalenderhinweise(const Termin &termin, const Jahresauswertung &jahr, const QVector<TerminTag> &tage);

// The note on the Protestant estates' Easter of the year under the rule, where
// it differs from the Gregorian one (1724, 1744); else empty.
QString osterhinweis(int jahr, Osterrechnung regel);

// "julianisch", "gregorianisch", "evangelisch" or "schwedisch": the rule that
// gave the year its Easter, as the column osterrechnung names it.
QString osterrechnungName(Osterrechnung regel, bool isJulianisch);

// --- Lines composed for every front end -------------------------------------

// What follows a hit's result line: its GEDCOM line, or with the words beside
// the date the event's two lines, "2 DATE …" and "3 PHRASE …" (GEDCOM 7) or
// "2 NOTE …" (5.5.1 without INT).
QString gedcomZeilen(const Treffer &treffer, const Terminauskunft &auskunft, const Einstellungen &einstellungen);

// The words go beside the date (PHRASE or NOTE), not into it (INT).
bool mitWorten(const Einstellungen &einstellungen);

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

// The choices, in the order a completion offers them: "nach Jahr", the two
// calendars, the Protestant Easter, then every territory by its name
// (gebiete.h).
QStringList kalenderWahlen();

struct Kalenderwahl {
    QString name; // the choice as kalenderWahlen() writes it
    bool isJulianisch = false;
    bool nachJahr = false; // Einstellungen::nachJahr
    Osterrechnung regel = Osterrechnung::Kalender;
    const Gebiet *gebiet = nullptr; // a territory picks calendar and Easter day by day
    QString fehler;
    bool ok() const { return fehler.isEmpty(); }
    Einstellungen einstellungen(GedcomVersion gedcom, bool wortlaut, bool interpretiert) const;
};

// A calendar by its name (case does not matter), by the batch mode's short
// forms ("j", "jul", "g", "greg"), or by the start of its name, as the user
// types it; else a territory by its name, key or alias, as findeGebiet()
// finds it, whose message with its suggestions is the error.
Kalenderwahl leseKalenderwahl(const QString &text);

// --- A conversion as a row of the batch mode --------------------------------

struct Umrechnung {
    Kirchenbuchtext text;
    Einstellungen einstellungen;
    Terminauskunft auskunft; // when text.ok()
};

Umrechnung rechneUm(const QString &text, const QString &jahrFeld, const Einstellungen &einstellungen);

// The batch mode's fields of a row: one date a cell, so a name the year has
// twice is an error that names both days (mehrdeutigkeit).
struct Stapelfelder {
    QString ergebnis, gedcom, phrase, osterrechnung, fehler;
};
Stapelfelder stapelFelder(const Terminauskunft &auskunft, const Einstellungen &einstellungen, int jahr);
Stapelfelder stapelFelder(const Umrechnung &umrechnung);

// The batch mode's TSV output for the conversions, with its header row:
// Jahr, Termin, Kalender (j or g; empty in a territory), Gebiet (when any row
// has one), ergebnis, gedcom, phrase or notiz (when any row carries the words
// beside the date), osterrechnung (when any row counts the Protestant Easter
// or has a territory) and fehler, quoted as the batch quotes.
QString stapelTsv(const QVector<Umrechnung> &umrechnungen);
