#pragma once
// Batch mode of feiertermin-cli: a whole list of JAHR, TERMIN and an optional
// calendar column, as CSV or TSV.

#include "ausgabe.h"
#include "kirchenjahr.h"

#include <QByteArray>
#include <QTextStream>

struct StapelOptionen {
    bool isJulianisch = false; // for rows without a calendar of their own
    GedcomVersion gedcom = GedcomVersion::V551;
    Format format = Format::Text; // Text keeps the input's separator
    Osterrechnung regel = Osterrechnung::Kalender; // for the Gregorian rows
    bool wortlaut = false; // the row's TERMIN and year travel with the GEDCOM date
};

// Converts every row of the list in daten. The separator (tab, semicolon or
// comma) is taken from the first row; quotes follow RFC 4180, CRLF and a
// UTF-8 byte-order mark are accepted. The output keeps every row in order,
// the input columns first, then ergebnis, gedcom (with wortlaut and GEDCOM
// 7 followed by phrase; with the Protestant Easter by osterrechnung) and
// fehler. Returns 0, or 1
// when any row failed or the list cannot be read as a whole (then nothing is
// written to out).
int verarbeiteStapel(const QByteArray &daten, const StapelOptionen &optionen, QTextStream &out,
                     QTextStream &err);
