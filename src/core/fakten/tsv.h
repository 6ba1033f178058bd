#pragma once
// Reading the tables compiled in from data/tabellen/ (see data/tabellen/README.md).
//
// A table is UTF-8 text, one row a line, fields separated by tabs. Lines that
// are empty or begin with "#" are comments. The first other line names the
// columns; a row is found by column name, so columns may be added or
// reordered without touching the code that reads them. Fields are views into
// the embedded text: no copy is made until the caller makes one.

#include <string_view>
#include <vector>

#include <QString>
#include <QStringList>

class TsvTabelle {
public:
    // text is the embedded table; it must outlive the TsvTabelle.
    // A row with more fields than the header, or a column named twice, is a
    // fault of the data file: the constructor stops the program with its line
    // number (qFatal), which every test run shows at once.
    TsvTabelle(std::string_view text, const char *dateiname);

    // The column's index; qFatal when the table has no such column.
    int spalte(std::string_view name) const;
    // The column's index, or -1 for an optional column.
    int spalteOptional(std::string_view name) const;

    int zeilen() const { return static_cast<int>(m_zeilen.size()); }
    // The field, empty where the row ends early.
    std::string_view feld(int zeile, int spalte) const;
    QString text(int zeile, int spalte) const;
    // The field's values (split as tsvWerte does), as text.
    QStringList werte(int zeile, int spalte) const;
    // The line number in the data file, for messages and tests.
    int zeilennummer(int zeile) const { return m_zeilen[static_cast<std::size_t>(zeile)].nummer; }
    const char *dateiname() const { return m_dateiname; }

private:
    struct Zeile {
        int nummer;
        std::vector<std::string_view> felder;
    };
    const char *m_dateiname;
    std::vector<std::string_view> m_kopf;
    std::vector<Zeile> m_zeilen;
};

// Splits a field at the separator " | " into its values (variants, aliases):
// "Martini | Martinus | S. Martin" gives three; an empty field gives none.
std::vector<std::string_view> tsvWerte(std::string_view feld);
