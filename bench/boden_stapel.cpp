// Floor of feiertermin-cli --stapel on the lists of stapel_liste: reads
// the file, reads each row's TERMIN in the forms the list uses, and writes
// the same bytes as the program (the row, then ergebnis, gedcom and an
// empty fehler), with the core's arithmetic and a plain byte buffer.
//
//   boden_stapel DATEI
#include "boden.h"
#include "kalender.h"
#include "kirchenjahr.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_map>

namespace {

const char *const Wochentage[] = {"", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};

// The Sundays' names are strings the core shares from year to year: their
// UTF-8 is made once, and a name or the first half of a double name
// ("Judica") leads to the shared string, which a year's list holds in
// the Sunday's slot.
struct Namen {
    std::unordered_map<const QChar *, std::string> utf8;
    std::unordered_map<std::string_view, const QChar *> kennung;

    const std::string &von(const QString &name)
    {
        auto [it, neu] = utf8.try_emplace(name.constData());
        if (neu) {
            it->second = name.toStdString();
            const std::string_view n = it->second;
            kennung.emplace(n, name.constData());
            kennung.emplace(n.substr(0, n.find('/')), name.constData());
        }
        return it->second;
    }
};

struct Jahr {
    int jahr = 0;
    bool jul = false;
    Jahresauswertung a;

    void setze(int j, bool julianisch, Namen &namen)
    {
        jahr = j;
        jul = julianisch;
        a = werteJahrAus(j, julianisch);
        for (int k = 0; k < a.sonntage.anzahl; ++k)
            namen.von(a.sonntage.eintraege[size_t(k)].name);
    }
    int slot(const QChar *name) const
    {
        for (int k = 0; k < a.sonntage.anzahl; ++k)
            if (a.sonntage.eintraege[size_t(k)].name.constData() == name)
                return k;
        std::abort(); // a row the list does not make
    }
};

void datum(Boden &b, long long jd, bool jul)
{
    const QDate d = QDate::fromJulianDay(jd);
    const Tag t = gregorianisch(d);
    if (jul) {
        const JulianischesDatum j = julianischesDatum(d);
        b.klein(j.jTag);
        b.zeichen('.');
        b.klein(j.jMonat);
        b.zeichen('.');
        b.zahl(j.jJahr); // no Julian year before 1 in the lists
        b.wort(" (jul.) - ");
    }
    b.klein(t.tag);
    b.zeichen('.');
    b.klein(t.monat);
    b.zeichen('.');
    b.zahl(t.jahr < 0 ? -t.jahr : t.jahr, t.jahr < 0 ? 1 : 4); // "d.M.yyyy"
    if (t.jahr < 0) // the Julian year 1 begins in the Gregorian 1 B.C.
        b.wort(" v. Chr.");
    if (jul)
        b.wort(" (greg.)");
    b.zeichen(';');
    if (jul) {
        const JulianischesDatum j = julianischesDatum(d);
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
        b.zahl(t.jahr);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: boden_stapel DATEI\n");
        return 2;
    }
    std::FILE *f = std::fopen(argv[1], "rb");
    if (!f)
        return 2;
    std::string daten;
    char stueck[1 << 16];
    for (size_t n; (n = std::fread(stueck, 1, sizeof stueck, f)) > 0;)
        daten.append(stueck, n);
    std::fclose(f);

    Boden b;
    Namen namen;
    Jahr jahr;
    std::vector<std::string> trinitatis; // "N. Sonntag n. Trinitatis"
    for (int n = 0; n <= MaxSonntage; ++n)
        trinitatis.push_back(std::to_string(n) + ". Sonntag n. Trinitatis");
    const std::string_view alles = daten;
    const size_t kopf = alles.find('\n');
    if (kopf == std::string_view::npos)
        return 2;
    b.bytes(daten.data(), kopf);
    size_t pos = kopf + 1;
    b.wort(";ergebnis;gedcom;fehler\n");
    while (pos < alles.size()) {
        const size_t ende = alles.find('\n', pos);
        const std::string_view zeile = alles.substr(pos, ende - pos);
        pos = ende + 1;
        const size_t s1 = zeile.find(';'), s2 = zeile.rfind(';');
        const int j = std::atoi(zeile.data());
        const bool jul = zeile[s2 + 1] == 'j';
        std::string_view termin = zeile.substr(s1 + 1, s2 - s1 - 1);
        if (jahr.jahr != j || jahr.jul != jul)
            jahr.setze(j, jul, namen);

        int tag = 0; // weekday after the Sunday, 0 for the Sunday itself
        if (termin.substr(0, 5) == "Dom. ") {
            termin = trinitatis[size_t(std::atoi(termin.data() + 5))];
        } else if (termin.substr(0, 5) == "fer. ") {
            const size_t p = termin.find(" p. ");
            const std::string_view roemisch = termin.substr(5, p - 5);
            tag = roemisch == "II" ? 1 : roemisch == "III" ? 2 : roemisch == "IV" ? 3 : roemisch == "V" ? 4 : 5;
            termin = termin.substr(p + 4);
        } else if (const size_t p = termin.find(" nach "); p != std::string_view::npos && p < 11) {
            const std::string_view wort = termin.substr(0, p);
            for (int w = 1; w <= 6; ++w)
                if (wort == Wochentage[w])
                    tag = w;
            if (tag)
                termin = termin.substr(p + 6);
        }
        const int k = jahr.slot(namen.kennung.at(termin));
        const std::string &name = namen.von(jahr.a.sonntage.eintraege[size_t(k)].name);
        b.bytes(zeile.data(), zeile.size());
        b.zeichen(';');
        if (tag) {
            b.bytes(Wochentage[tag], std::strlen(Wochentage[tag]));
            b.wort(" nach ");
        }
        b.bytes(name.data(), name.size());
        b.wort(": ");
        datum(b, jahr.a.sonntage.eintraege[size_t(k)].datum.toJulianDay() + tag, jul);
        b.wort(";\n");
        b.weiter();
    }
    return 0;
}
