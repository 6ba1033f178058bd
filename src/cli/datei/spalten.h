#pragma once
// Finding the columns of a batch list: by --spalten, or by the header's
// names; and reading the year and calendar cells.

#include "csvliste.h"
#include "kodierung.h"

#include <QString>

// Columns of the list, counted from 0; -1 where there is none.
struct Spalten {
    int jahr = -1;
    int termin = -1;
    int kalender = -1; // j or g for the row; without it the command line's calendar
    int gebiet = -1;   // the territory of the row (a key or alias of --gebiete)
    int ort = -1;      // the row's place, whose parts may name the territory (gebietAusOrt)
    bool gesetzt() const { return jahr >= 0; }
};

// Reads --spalten "jahr=2,termin=3[,kalender=4][,gebiet=5][,ort=6]": numbers from 1
// or a spreadsheet's column letters (jahr=B). Returns an empty text, or the
// German message why the text is no such list.
QString leseSpalten(const QString &text, Spalten &spalten);

// How a list's fields are read as text: its encoding and separator.
struct Listenform {
    Kodierung kodierung = Kodierung::Utf8;
    char trenner = ';';
    QString feldText(const Datensatz &d, int spalte) const
    {
        return dekodiere(kodierung, d.daten(spalte), d.laenge(spalte)).trimmed();
    }
};

// Which columns the list has: by vorgabe (--spalten), by the header's names,
// or, for a list without a header, year, TERMIN and calendar in this order.
// The header is the first of the list's first rows that names a year and a
// TERMIN column; rows above it (a title) pass through. Returns an empty
// text, or why the columns cannot be found.
QString findeSpalten(const Listenform &form, const Spalten &vorgabe, const Liste &liste, Spalten &spalten,
                     int &kopfIndex);

// What a calendar cell of ASCII bytes says: 1 Julian, 0 Gregorian, -1
// unknown. Case, blanks and tabs, a final full stop do not matter.
int leseKalender(const char *p, int n);
// The same for any text; what is not ASCII then names none.
int leseKalender(const QString &text);

// A year from 1 to 9999 written in ASCII digits; else 0.
int leseJahr(const char *p, int n);
// A year from 1 to 9999 written in digits, blanks around allowed; else 0.
int leseJahr(const QString &t);
