#pragma once
// Reading a CSV or TSV list as a spreadsheet exports it: records with their
// line and their own bytes, the separator and Excel's "sep=" line.

#include <QByteArray>

#include <utility>
#include <vector>

// The whole list as read: every field's bytes back to back in one buffer,
// so that no record needs a buffer of its own.
struct Liste {
    struct Satz {
        int erstesFeld;
        int anzahl;      // 0 for a blank line
        int zeile;       // the line of the file the record begins on
        int rohAnfang;   // the record's bytes in the list, without its line end
        int rohEnde;
    };
    QByteArray bytes;
    std::vector<std::pair<int, int>> felder; // offset and length in bytes
    std::vector<Satz> saetze;
    int breite = 0; // fields of the widest record
};

// One record of the list.
struct Datensatz {
    const Liste *liste;
    Liste::Satz satz;

    int anzahl() const { return satz.anzahl; }
    int zeile() const { return satz.zeile; }
    const char *daten(int i) const
    {
        return i >= 0 && i < satz.anzahl
                   ? liste->bytes.constData() + liste->felder[size_t(satz.erstesFeld) + size_t(i)].first
                   : "";
    }
    int laenge(int i) const
    {
        return i >= 0 && i < satz.anzahl ? liste->felder[size_t(satz.erstesFeld) + size_t(i)].second : 0;
    }
};

// Whether the record holds nothing but blanks.
bool istLeer(const Datensatz &d);

// Reads the list from byte von on, line by line, so that every record knows
// its line and its own bytes, and a blank line is a record without fields.
// Returns 0, or the line of a quote that is never closed: the rest of the
// file would be that one field.
int lies(const QByteArray &daten, int von, int ersteZeile, char trenner, Liste &liste);

// The separator with the most occurrences outside quotes in the first
// non-blank row; on a tie tab before semicolon before comma.
char erkenneTrenner(const char *a, const char *ende);

// Excel's first line "sep=;" names the separator; its length with the line
// end, or 0.
int sepZeile(const char *a, const char *ende, char &trenner);
