#include "csvliste.h"

#include "zeilen.h"

#include <csv.h>

#include <algorithm>
#include <cstring>

namespace {

bool nurLeer(const char *a, const char *e)
{
    for (; a < e; ++a)
        if (*a != ' ' && *a != '\t' && *a != '\r' && *a != '\n')
            return false;
    return true;
}

// The parser's state while reading: the record that has begun.
struct Lesen {
    Liste &liste;
    int beginn = 0;      // byte where the current record began
    int beginnZeile = 0; // its line
    int erstesFeld = 0;  // its first field
};

void feldGelesen(void *s, size_t n, void *daten)
{
    Liste &l = static_cast<Lesen *>(daten)->liste;
    l.felder.emplace_back(l.bytes.size(), int(n));
    l.bytes.append(static_cast<const char *>(s), int(n));
}

void satzGelesen(int, void *daten)
{
    Lesen &le = *static_cast<Lesen *>(daten);
    Liste &l = le.liste;
    const int anzahl = int(l.felder.size()) - le.erstesFeld;
    l.saetze.push_back({le.erstesFeld, anzahl, le.beginnZeile, le.beginn, -1});
    le.erstesFeld = int(l.felder.size());
    l.breite = std::max(l.breite, anzahl);
}

// Spaces belong to their field: a spreadsheet writes them as they were typed.
int keinLeerraum(unsigned char)
{
    return 0;
}

const int ZeileNichtBegonnen = 0; // libcsv's ROW_NOT_BEGUN
const int FeldBegonnen = 2;       // libcsv's FIELD_BEGUN

// A list without a quote from byte von on: a record is a line, a field what
// lies between separators, a blank line a record without fields. The same
// records and bytes as libcsv gives, without its state machine a character.
int liesOhneAnfuehrungszeichen(const QByteArray &daten, int von, int ersteZeile, char trenner, Liste &liste)
{
    // Every field is bytes of the list as they stand: the list itself serves
    // as the buffer of the fields, shared, not copied.
    liste.bytes = daten;
    liste.felder.reserve(size_t(daten.size() / 8));
    liste.saetze.reserve(size_t(daten.size() / 24));
    Lesen le{liste};
    const char *const anfang = daten.constData();
    const char *a = anfang + von;
    const char *const ende = anfang + daten.size();
    int zeile = ersteZeile - 1;
    while (a < ende) {
        const char *stop = nullptr;
        const int endeLaenge = zeilenende(a, ende, stop);
        ++zeile;
        if (stop == a) {
            liste.saetze.push_back({0, 0, zeile, int(a - anfang), int(stop - anfang)});
        } else {
            le.beginn = int(a - anfang);
            le.beginnZeile = zeile;
            for (const char *f = a;;) {
                const auto *t = static_cast<const char *>(std::memchr(f, trenner, size_t(stop - f)));
                liste.felder.emplace_back(int(f - anfang), int((t ? t : stop) - f));
                if (!t)
                    break;
                f = t + 1;
            }
            satzGelesen(0, &le);
            liste.saetze.back().rohEnde = int(stop - anfang);
        }
        a = stop + endeLaenge;
    }
    return 0;
}

} // namespace

bool istLeer(const Datensatz &d)
{
    for (int i = 0; i < d.anzahl(); ++i)
        if (!nurLeer(d.daten(i), d.daten(i) + d.laenge(i)))
            return false;
    return true;
}

int lies(const QByteArray &daten, int von, int ersteZeile, char trenner, Liste &liste)
{
    if (!std::memchr(daten.constData() + von, '"', size_t(daten.size() - von)))
        return liesOhneAnfuehrungszeichen(daten, von, ersteZeile, trenner, liste);
    csv_parser p;
    csv_init(&p, 0);
    csv_set_delim(&p, static_cast<unsigned char>(trenner));
    csv_set_space_func(&p, keinLeerraum);
    liste.bytes.reserve(daten.size());
    liste.felder.reserve(size_t(daten.size() / 8));
    liste.saetze.reserve(size_t(daten.size() / 24));
    Lesen le{liste};
    const char *const anfang = daten.constData();
    const char *a = anfang + von;
    const char *const ende = anfang + daten.size();
    int zeile = ersteZeile - 1;
    while (a < ende) {
        const char *stop = nullptr;
        const int endeLaenge = zeilenende(a, ende, stop);
        ++zeile;
        if (p.pstate == ZeileNichtBegonnen) {
            le.beginn = int(a - anfang);
            le.beginnZeile = zeile;
        }
        const size_t vorher = liste.saetze.size();
        csv_parse(&p, a, size_t(stop + endeLaenge - a), feldGelesen, satzGelesen, &le);
        if (liste.saetze.size() > vorher)
            liste.saetze.back().rohEnde = int(stop - anfang);
        else if (p.pstate == ZeileNichtBegonnen && endeLaenge > 0)
            liste.saetze.push_back({0, 0, zeile, int(a - anfang), int(stop - anfang)});
        a = stop + endeLaenge;
    }
    // The parser's own state: inside a quoted field that has not ended.
    const bool offen = p.quoted && p.pstate == FeldBegonnen;
    if (!offen) {
        const size_t vorher = liste.saetze.size();
        csv_fini(&p, feldGelesen, satzGelesen, &le);
        if (liste.saetze.size() > vorher)
            liste.saetze.back().rohEnde = daten.size();
    }
    csv_free(&p);
    return offen ? le.beginnZeile : 0;
}

// The separator with the most occurrences outside quotes in the first
// non-blank row; on a tie tab before semicolon before comma.
char erkenneTrenner(const char *a, const char *ende)
{
    int tab = 0, semikolon = 0, komma = 0;
    bool inAnfuehrung = false, begonnen = false;
    for (const char *c = a; c < ende; ++c) {
        if (*c == '"')
            inAnfuehrung = !inAnfuehrung;
        else if (inAnfuehrung)
            continue;
        else if (*c == '\t')
            ++tab;
        else if (*c == ';')
            ++semikolon;
        else if (*c == ',')
            ++komma;
        else if (*c == '\n' || *c == '\r') {
            if (begonnen)
                break;
            continue;
        }
        begonnen = begonnen || *c != ' ';
    }
    if (tab >= semikolon && tab >= komma && tab > 0)
        return '\t';
    if (semikolon >= komma && semikolon > 0)
        return ';';
    return komma > 0 ? ',' : '\t';
}

int sepZeile(const char *a, const char *ende, char &trenner)
{
    const char *stop = nullptr;
    const int n = zeilenende(a, ende, stop);
    if (stop - a != 5 || qstrnicmp(a, "sep=", 4) != 0)
        return 0;
    trenner = a[4];
    if (trenner == '"' || trenner == '\r' || trenner == '\n')
        return 0;
    return int(stop - a) + n;
}
