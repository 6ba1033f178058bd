#pragma once
// GEDCOM mode of feiertermin-cli: a whole family tree as a genealogy program
// exports it, written again with every DATE that holds a church-year date
// ("2 DATE Judica 1738") turned into a real date, and every other line as
// it was, byte for byte.

#include "auskunft.h"
#include "kirchenjahr.h"

#include <QByteArray>
#include <QString>

#include <optional>

struct Gebiet;

struct GedcomDateiOptionen {
    bool isJulianisch = false; // for events without a territory
    Osterrechnung regel = Osterrechnung::Kalender;
    const Gebiet *gebiet = nullptr; // --gebiet: for events whose place names no territory
    bool versionGesetzt = false;    // --gedcom was given: it must be the file's
    GedcomVersion gedcom = GedcomVersion::V551;
    QString bistum;                         // --bistum, --jahresanfang: for every event (ortsauskunft.h)
    std::optional<Jahresstil> jahresanfang;
    int hoechstensZeile = 1 << 20; // the longest line read, in code units; smaller in the tests
};

// The exit statuses of the mode.
enum GedcomStatus {
    GedcomAllesUmgerechnet = 0, // every church-year date converted (or none there)
    GedcomEtwasGeblieben = 1,   // a date phrase was left as it was; the report says why
    GedcomUnlesbar = 3,         // no GEDCOM file that can be read: nothing written
};

struct GedcomErgebnis {
    int status = GedcomAllesUmgerechnet;
    QByteArray ausgabe; // the whole file again; empty when unreadable
    QString bericht;    // one line a converted or left DATE: "Zeile 12: …"
    QString fehler;     // why the file cannot be read, for status GedcomUnlesbar
    int umgerechnet = 0, geblieben = 0;
};

// Converts the file's bytes. Which DATE values are converted: a value that is
// no GEDCOM date but reads as a TERMIN with its year ("Judica 1738"), a date
// phrase "(Judica 1738)", 5.5.1's "INT 1738 (Judica)" whose phrase is one
// (the year from the date where the phrase has none), and GEDCOM 7's DATE
// without a date whose PHRASE is one. The new value is the date as the
// single lookup writes it; the register's words are kept from the file's own
// bytes: under 5.5.1 as a NOTE beside the DATE, under 7 as its PHRASE. The
// calendar comes from the event's PLAC, whose parts are matched to the
// territories' names and aliases, else from the options.
GedcomErgebnis verarbeiteGedcomDatei(const QByteArray &daten, const GedcomDateiOptionen &optionen);
