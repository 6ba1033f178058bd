#pragma once
// Batch mode of feiertermin-cli: a whole register list as a spreadsheet
// exports it, CSV or TSV, with a year and a TERMIN column among any others.

#include "auskunft.h"
#include "ausgabe.h"
#include "datei/spalten.h"
#include "kirchenjahr.h"

#include <QByteArray>
#include <QString>
#include <QTextStream>

#include <climits>

// The longest record of a list, in bytes: its output line takes at most
// about sixteen times its bytes (each quoted cell doubled, the result cells,
// JSON's escapes, a pending megabyte of output), and all of that must stay
// an int. 64 MB, far beyond any register's row.
constexpr int HoechstensSatz = INT_MAX / 32;

struct StapelOptionen {
    bool isJulianisch = false; // for rows without a calendar of their own
    GedcomVersion gedcom = GedcomVersion::V551;
    Format format = Format::Text; // Text keeps the input's separator
    Osterrechnung regel = Osterrechnung::Kalender; // for the Gregorian rows
    bool wortlaut = false;      // the row's TERMIN and year travel with the GEDCOM date
    bool interpretiert = false; // under GEDCOM 5.5.1 as "INT … (…)" instead of a NOTE
    Spalten spalten; // from --spalten; else found by the header
    bool fortschritt = false; // stderr is a terminal: show how far a long list has got
    // --gebiet: the territory of the rows without one of their own; it picks
    // calendar and Easter, except in a row that names its calendar: that
    // says how the register dated, and the territory only checks it.
    const struct Gebiet *gebiet = nullptr;
    // --bistum, --jahresanfang: for every row (ortsauskunft.h).
    QString bistum = QString();
    std::optional<Jahresstil> jahresanfang = std::nullopt;
    int hoechstensSatz = HoechstensSatz; // smaller in the tests
};

// Converts every row of the list in daten and writes one output line for
// every input line, at the same line number: the input's bytes unchanged,
// padded to the widest row, then ergebnis, gedcom (with the words under
// GEDCOM 7 followed by phrase, under 5.5.1 by notiz; with the Protestant
// Easter or a territory by osterrechnung) and fehler. The output keeps the input's encoding
// (UTF-8 with or without byte-order mark, else Windows-1252), its separator
// (tab, semicolon or comma from the first row, or a first line "sep=;"),
// its line ends and its quotes. Blank and separator-only rows stay as they
// are and are no errors. Returns 0, or 1 when any row failed or the list
// cannot be read as a whole (a quote never closed, a record longer than
// hoechstensSatz; then nothing is written to out).
int verarbeiteStapel(const QByteArray &daten, const StapelOptionen &optionen, QTextStream &out,
                     QTextStream &err);
