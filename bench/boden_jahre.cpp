// Floor of feiertermin-cli's year lists: the same bytes as
//
//   feiertermin-cli [-j] [--format text|tsv|json] VON-BIS
//
// (VON < BIS, no other options), with the core's arithmetic (werteJahrAus,
// julianischesDatum) but formatted into a plain byte buffer.
//
//   boden_jahre [-j] text|tsv|json VON BIS
#include "boden.h"
#include "kalender.h"
#include "kirchenjahr.h"

#include <cstdlib>

namespace {

// The year of the list in four digits, made once a year: most of its
// Sundays fall into it.
struct Jahrtext {
    // The start value 0 matches no date's year: gregorianisch() skips the year 0, so jahr4() and
    // jahr1() cannot take the still empty text for one.
    int jahr = 0;
    char text[8];
    size_t n = 0;
};
// Shared by the whole run: main() fills it before it writes a year, and jahr4() and jahr1()
// compare against it, so only dates outside the list's year have their digits worked out anew.
Jahrtext vierstellig;

void jahr4(Boden &b, int jahr)
{
    if (jahr == vierstellig.jahr)
        b.bytes(vierstellig.text, vierstellig.n);
    else
        b.zahl(jahr, 4);
}

void jahr1(Boden &b, int jahr)
{
    // The stored text is zero-padded, so the padding is skipped by counting digits from the end:
    // for year 33 it holds "0033", n is 4 and stellen 2, and the copy starts at offset 2 and gives
    // "33".
    if (jahr == vierstellig.jahr) {
        const size_t stellen = jahr >= 1000 ? 4 : jahr >= 100 ? 3 : jahr >= 10 ? 2 : 1;
        b.bytes(vierstellig.text + vierstellig.n - stellen, stellen);
    } else {
        b.zahl(jahr);
    }
}

// "dd.MM.yyyy" as the slot tool tips write it.
void tooltip(Boden &b, const Tag &t)
{
    b.klein(t.tag, true);
    b.zeichen('.');
    b.klein(t.monat, true);
    b.zeichen('.');
    jahr4(b, t.jahr);
}

// The result line after the name, and the GEDCOM line.
void ergebnis(Boden &b, const Sonntag &so, const Tag &t, bool jul)
{
    b.name(so.name);
    b.wort(": ");
    // In a Julian list the same day appears twice, first in the Julian calendar and then in the
    // Gregorian one. Both come from so.datum; t is its Gregorian form, already worked out by the
    // caller.
    if (jul) {
        const JulianischesDatum j = julianischesDatum(so.datum);
        b.klein(j.jTag);
        b.zeichen('.');
        b.klein(j.jMonat);
        b.zeichen('.');
        b.zahl(j.jJahr);
        b.wort(" (jul.) - ");
    }
    b.klein(t.tag);
    b.zeichen('.');
    b.klein(t.monat);
    b.zeichen('.');
    if (t.jahr < 0) { // the Julian year 1 begins in the Gregorian 1 B.C.
        b.zahl(-t.jahr);
        b.wort(" v. Chr.");
    } else { // "d.M.yyyy"
        // Padded to four digits, unlike the Julian year above: the year 800 gives "0800" here and
        // "800" there.
        jahr4(b, t.jahr);
    }
    if (jul)
        b.wort(" (greg.)");
}

// Day and year go without padding, as in "5 MAR 1700"; the Julian form puts its calendar escape in
// front. The month must lie in 1 to 12, as monatskuerzel() indexes its table with it unchecked.
void gedcom(Boden &b, const Sonntag &so, const Tag &t, bool jul)
{
    if (jul) {
        const JulianischesDatum j = julianischesDatum(so.datum);
        b.wort("@#DJULIAN@ ");
        b.klein(j.jTag);
        b.zeichen(' ');
        b.bytes(monatskuerzel(j.jMonat), 3);
        b.zeichen(' ');
        b.zahl(j.jJahr);
    } else {
        b.klein(t.tag);
        b.zeichen(' ');
        b.bytes(monatskuerzel(t.monat), 3);
        b.zeichen(' ');
        jahr1(b, t.jahr);
    }
}

void tsv(Boden &b, const Jahresauswertung &a)
{
    const Sonntagsliste &l = a.sonntage;
    for (int k = 0; k < l.anzahl; ++k) {
        const Sonntag &so = l.eintraege[size_t(k)];
        // Converted once per row and handed to the three date columns.
        const Tag t = gregorianisch(so.datum);
        jahr1(b, a.Jahr);
        b.zeichen('\t');
        b.klein(k + 1);
        b.zeichen('\t');
        b.name(so.name);
        b.zeichen('\t');
        tooltip(b, t);
        b.zeichen('\t');
        ergebnis(b, so, t, a.isJulianisch);
        b.zeichen('\t');
        gedcom(b, so, t, a.isJulianisch);
        b.zeichen('\n');
        // The buffer's writers check no bounds; calling this after each row is what keeps the
        // reserve free for the next one.
        b.weiter();
    }
}

void text(Boden &b, const Jahresauswertung &a)
{
    // These lines go through utf8() and not name(): name() remembers a text by the address of its
    // data, and an address freed with one year's evaluation could come back holding another year's
    // text.
    b.utf8(a.schaltjahr);
    b.zeichen('\n');
    b.utf8(a.ostern);
    b.zeichen('\n');
    if (a.isJulianisch) {
        b.utf8(a.ostern2);
        b.zeichen('\n');
    }
    b.utf8(a.ausgabe);
    b.wort("\n\n");
    const Sonntagsliste &l = a.sonntage;
    for (int k = 0; k < l.anzahl; ++k) {
        const Sonntag &so = l.eintraege[size_t(k)];
        if (k + 1 < 10)
            b.zeichen(' ');
        b.klein(k + 1);
        b.wort("  ");
        b.name(so.name);
        // Counted in UTF-16 units, not bytes, so an umlaut takes one column. A name of 36 units or
        // more gets no padding.
        for (int n = so.name.size(); n < 36; ++n)
            b.zeichen(' ');
        tooltip(b, gregorianisch(so.datum));
        if (a.isJulianisch)
            b.wort(" (greg.)");
        b.zeichen('\n');
        b.weiter();
    }
}

void json(Boden &b, const Jahresauswertung &a)
{
    b.wort("{\n  \"jahr\": ");
    b.zahl(a.Jahr);
    if (a.isJulianisch)
        b.wort(",\n  \"kalender\": \"julianisch\",\n  \"schaltjahr\": ");
    else
        b.wort(",\n  \"kalender\": \"gregorianisch\",\n  \"schaltjahr\": ");
    if (a.isSchaltjahr)
        b.wort("true");
    else
        b.wort("false");
    b.wort(",\n  \"schaltjahrzeile\": ");
    b.json(a.schaltjahr);
    b.wort(",\n  \"osterzeile\": ");
    b.json(a.ostern);
    // Written for both calendars, whereas text() leaves this line out of a Gregorian list.
    b.wort(",\n  \"osterzeile2\": ");
    b.json(a.ostern2);
    b.wort(",\n  \"ausgabe\": ");
    b.json(a.ausgabe);
    b.wort(",\n  \"sonntage\": [\n");
    const Sonntagsliste &l = a.sonntage;
    for (int k = 0; k < l.anzahl; ++k) {
        const Sonntag &so = l.eintraege[size_t(k)];
        const Tag t = gregorianisch(so.datum);
        b.wort("    {\"nr\": ");
        b.klein(k + 1);
        // Names, digits and dots: nothing that JSON escapes.
        b.wort(R"(, "name": ")");
        b.name(so.name);
        b.wort(R"(", "datum": ")");
        tooltip(b, t);
        b.wort(R"(", "ergebnis": ")");
        ergebnis(b, so, t, a.isJulianisch);
        b.wort(R"(", "gedcom": ")");
        gedcom(b, so, t, a.isJulianisch);
        // JSON allows no comma after the last element.
        if (k + 1 < l.anzahl)
            b.wort("\"},\n");
        else
            b.wort("\"}\n");
        b.weiter();
    }
    // No newline here: main() adds a comma or a bare newline, depending on whether another year
    // follows.
    b.wort("  ]\n}");
}

} // namespace

int main(int argc, char **argv)
{
    int i = 1;
    const bool jul = argc > i && std::strcmp(argv[i], "-j") == 0;
    i += jul;
    if (argc != i + 3) {
        std::fprintf(stderr, "Aufruf: boden_jahre [-j] text|tsv|json VON BIS\n");
        return 2;
    }
    const char *format = argv[i];
    const int von = std::atoi(argv[i + 1]), bis = std::atoi(argv[i + 2]);
    // The destructor writes what is still buffered, so main() has to end by returning; std::exit()
    // would lose the rest.
    Boden b;
    const char f = format[0]; // t(ext), t(s)v, j(son)
    // Compared in full because text and tsv share their first letter.
    const bool istTsv = std::strcmp(format, "tsv") == 0;
    if (istTsv)
        b.wort("jahr\tnr\tname\tdatum\tergebnis\tgedcom\n");
    if (f == 'j')
        b.wort("[\n");
    for (int jahr = von; jahr <= bis; ++jahr) {
        const Jahresauswertung a = werteJahrAus(jahr, jul);
        // Has to be set before the writers below run, since they take the year's digits from here.
        vierstellig.jahr = jahr;
        vierstellig.n = size_t(std::snprintf(vierstellig.text, sizeof vierstellig.text, "%04d", jahr));
        if (istTsv) {
            tsv(b, a);
        } else if (f == 'j') {
            json(b, a);
            if (jahr < bis)
                b.wort(",\n");
            else
                b.wort("\n");
        } else {
            if (jahr > von)
                b.zeichen('\n');
            text(b, a);
        }
        b.weiter();
    }
    if (f == 'j')
        b.wort("]\n");
    return 0;
}
