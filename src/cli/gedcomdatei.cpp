#include "gedcomdatei.h"

#include "auskunft.h"
#include "datei/ansel.h"
#include "datei/kodierung.h"
#include "gebiete.h"

#include <QHash>
#include <QStringBuilder>
#include <QStringList>

#include <string>
#include <vector>

// A GEDCOM line: optional leading blanks, a level of one or two digits, an
// optional cross-reference "@I1@", a tag, and after one space the value.
// The file is handled as code units (bytes, or UTF-16's two-byte units), so
// that every line not converted is copied as the bytes it was; only the
// values read (DATE, its PHRASE, PLAC, the header's CHAR and VERS) are
// decoded, and what is written new is ASCII.

namespace {

struct Zeile {
    int anfang = 0;     // first unit of the line
    int ende = 0;       // the unit after its text, before the line end
    int naechste = 0;   // the first unit of the next line
    int stufe = -1;     // -1 for a blank line
    int stufeAnfang = 0; // where the level's digits begin (after leading blanks)
    int tagAnfang = 0, tagEnde = 0;
    int wertAnfang = -1; // -1 where the line has no value; the value runs to ende
    bool verweis = false; // the line names a cross-reference ("0 @I1@ INDI")
};

bool istZiffer(char16_t c)
{
    return c >= '0' && c <= '9';
}

bool istTagzeichen(char16_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || istZiffer(c) || c == '_';
}

QString zitat(const QString &t)
{
    return QStringLiteral("„") % t % QStringLiteral("“");
}

// --- GEDCOM dates ------------------------------------------------------------

const char *const Monate[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC",
                              // Hebrew
                              "TSH", "CSH", "KSL", "TVT", "SHV", "ADR", "ADS", "NSN", "IYR", "SVN", "TMZ", "AAV", "ELL",
                              // French Republican
                              "VEND", "BRUM", "FRIM", "NIVO", "PLUV", "VENT", "GERM", "FLOR", "PRAI", "MESS", "THER",
                              "FRUC", "COMP"};

bool istMonat(const QString &w)
{
    for (const char *m : Monate)
        if (w == QLatin1String(m))
            return true;
    return false;
}

bool istZahl(const QString &w)
{
    if (w.isEmpty() || w.size() > 9)
        return false;
    for (const QChar c : w)
        if (!c.isDigit() || c.unicode() >= 0x80)
            return false;
    return true;
}

// A year, 5.5.1's dual year "1749/50" included.
bool istJahr(const QString &w)
{
    const int strich = w.indexOf(QLatin1Char('/'));
    if (strich < 0)
        return istZahl(w);
    return istZahl(w.left(strich)) && istZahl(w.mid(strich + 1)) && w.size() - strich - 1 <= 2;
}

bool istKalender(const QString &w)
{
    static const char *const Namen[] = {"@#DGREGORIAN@", "@#DJULIAN@", "@#DHEBREW@", "@#DFRENCH_R@", "@#DROMAN@",
                                        "@#DUNKNOWN@", "GREGORIAN", "JULIAN", "HEBREW", "FRENCH_R"};
    for (const char *n : Namen)
        if (w == QLatin1String(n))
            return true;
    return w.startsWith(QLatin1Char('_')) && w.size() > 1; // GEDCOM 7's extension calendars
}

bool istEpoche(const QString &w)
{
    return w == QLatin1String("B.C.") || w == QLatin1String("BC") || w == QLatin1String("BCE")
           || w == QLatin1String("B.C");
}

// A date from w[i] on: [calendar] [[day] month] year [epoch]; i past it.
bool leseDatum(const QStringList &w, int &i)
{
    if (i < w.size() && istKalender(w.at(i)))
        ++i;
    if (i + 2 < w.size() + 0 && istZahl(w.at(i)) && istMonat(w.at(i + 1)) && istJahr(w.at(i + 2)))
        i += 3;
    else if (i + 1 < w.size() && istMonat(w.at(i)) && istJahr(w.at(i + 1)))
        i += 2;
    else if (i < w.size() && istJahr(w.at(i)))
        i += 1;
    else
        return false;
    if (i < w.size() && istEpoche(w.at(i)))
        ++i;
    return true;
}

// Whether the value (upper case, its words) is a GEDCOM date without a
// phrase: a date, a period, a range or an approximation. Both versions'
// forms are taken, so that no date either writes is read as text.
bool istDatumOhnePhrase(const QStringList &w)
{
    if (w.isEmpty())
        return false;
    int i = 0;
    const QString &erstes = w.first();
    if (erstes == QLatin1String("BET")) {
        i = 1;
        if (!leseDatum(w, i) || i >= w.size() || w.at(i) != QLatin1String("AND"))
            return false;
        ++i;
        return leseDatum(w, i) && i == w.size();
    }
    if (erstes == QLatin1String("FROM")) {
        i = 1;
        if (!leseDatum(w, i))
            return false;
        if (i < w.size() && w.at(i) == QLatin1String("TO")) {
            ++i;
            return leseDatum(w, i) && i == w.size();
        }
        return i == w.size();
    }
    if (erstes == QLatin1String("TO") || erstes == QLatin1String("BEF") || erstes == QLatin1String("AFT")
        || erstes == QLatin1String("ABT") || erstes == QLatin1String("CAL") || erstes == QLatin1String("EST"))
        i = 1;
    return leseDatum(w, i) && i == w.size();
}

QStringList woerter(const QString &wert)
{
    QString w = wert.toUpper();
    w.replace(QLatin1String("@#DFRENCH R@"), QLatin1String("@#DFRENCH_R@"));
    return w.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// --- The file ------------------------------------------------------------------

struct Datei {
    const QByteArray &daten;
    std::u16string u; // the code units: bytes, or UTF-16's units
    int breite = 1;   // bytes a unit
    int bom = 0;      // units of the byte-order mark
    Kodierung kodierung = Kodierung::Utf8;
    std::vector<Zeile> zeilen;

    explicit Datei(const QByteArray &d) : daten(d) {}

    QString text(int a, int e) const
    {
        if (breite == 2)
            return QString(reinterpret_cast<const QChar *>(u.data() + a), e - a);
        return dekodiere(kodierung, daten.constData() + a, e - a);
    }
    QString tag(const Zeile &z) const { return text(z.tagAnfang, z.tagEnde); }
    bool tagIst(const Zeile &z, const char *t) const
    {
        const int n = int(std::char_traits<char>::length(t));
        if (z.tagEnde - z.tagAnfang != n)
            return false;
        for (int i = 0; i < n; ++i)
            if (u[size_t(z.tagAnfang) + size_t(i)] != char16_t(t[i]))
                return false;
        return true;
    }
    QString wert(const Zeile &z) const { return z.wertAnfang < 0 ? QString() : text(z.wertAnfang, z.ende); }

    // Appends units a..e as the file's bytes.
    void kopiere(QByteArray &ziel, int a, int e) const
    {
        ziel.append(daten.constData() + size_t(a) * size_t(breite), (e - a) * breite);
    }
    // Appends ASCII text in the file's encoding.
    void schreibeAscii(QByteArray &ziel, const QByteArray &ascii) const
    {
        if (breite == 1) {
            ziel += ascii;
            return;
        }
        for (const char c : ascii) {
            if (kodierung == Kodierung::Utf16LE) {
                ziel += c;
                ziel += '\0';
            } else {
                ziel += '\0';
                ziel += c;
            }
        }
    }
};

// The units of the bytes, the UTF-16 ones by the mark or by the NUL bytes
// of a "0 HEAD" without one. Returns an empty text or why they are none.
QString leseEinheiten(Datei &d)
{
    const QByteArray &b = d.daten;
    Kodierung k = Kodierung::Utf8;
    const int bom = bomLaenge(b, true, k);
    if (bom == 2 || (bom == 0 && b.size() >= 2 && (b.startsWith(QByteArray("0\0", 2)) || b.startsWith(QByteArray("\0" "0", 2))))) {
        if (bom == 0)
            k = b.at(0) == '0' ? Kodierung::Utf16LE : Kodierung::Utf16BE;
        if (b.size() % 2 != 0)
            return QStringLiteral("Die Datei ist UTF-16, endet aber mitten in einem Zeichen; sie ist wohl abgeschnitten.");
        d.breite = 2;
        d.kodierung = k;
        d.bom = bom / 2;
        d.u.resize(size_t(b.size() / 2));
        const auto *p = reinterpret_cast<const unsigned char *>(b.constData());
        for (size_t i = 0; i < d.u.size(); ++i)
            d.u[i] = k == Kodierung::Utf16LE ? char16_t(p[2 * i] | (p[2 * i + 1] << 8))
                                             : char16_t((p[2 * i] << 8) | p[2 * i + 1]);
        return QString();
    }
    d.bom = bom;
    d.u.resize(size_t(b.size()));
    const auto *p = reinterpret_cast<const unsigned char *>(b.constData());
    for (size_t i = 0; i < d.u.size(); ++i)
        d.u[i] = p[i];
    return QString();
}

QString zeilenfehler(int nr, const QString &text)
{
    return QStringLiteral("Zeile ") % QString::number(nr) % QStringLiteral(": ") % text;
}

// Splits the units into lines at LF, CRLF or a lone CR, and reads each.
QString leseZeilen(Datei &d, int hoechstens)
{
    const std::u16string &u = d.u;
    const int n = int(u.size());
    int a = d.bom;
    int vorige = -1;
    while (a < n) {
        Zeile z;
        z.anfang = a;
        int e = a;
        while (e < n && u[size_t(e)] != '\n' && u[size_t(e)] != '\r') {
            if (u[size_t(e)] == 0)
                return zeilenfehler(int(d.zeilen.size()) + 1,
                                    QStringLiteral("Die Zeile enthält ein NUL-Zeichen; eine GEDCOM-Datei enthält keines "
                                                   "(ist die Datei UTF-16 ohne Byte-Order-Mark oder keine GEDCOM-Datei?)."));
            ++e;
        }
        z.ende = e;
        if (e - a > hoechstens)
            return zeilenfehler(int(d.zeilen.size()) + 1, QStringLiteral("Die Zeile ist länger als ")
                                                             % QString::number(hoechstens)
                                                             % QStringLiteral(" Zeichen; so lange Zeilen hat keine GEDCOM-Datei."));
        if (e < n)
            e += u[size_t(e)] == '\r' && e + 1 < n && u[size_t(e) + 1] == '\n' ? 2 : 1;
        z.naechste = e;
        // The line's parts.
        int i = a;
        while (i < z.ende && (u[size_t(i)] == ' ' || u[size_t(i)] == '\t'))
            ++i;
        if (i < z.ende) {
            const int nr = int(d.zeilen.size()) + 1;
            const auto keine = [&]() {
                return zeilenfehler(nr, QStringLiteral("„") % d.text(a, std::min(z.ende, a + 60))
                                            % QStringLiteral("“ ist keine GEDCOM-Zeile (Stufe, Tag, Wert)."));
            };
            z.stufeAnfang = i;
            int stufe = 0, ziffern = 0;
            while (i < z.ende && istZiffer(u[size_t(i)]) && ziffern < 3) {
                stufe = stufe * 10 + (u[size_t(i)] - '0');
                ++i;
                ++ziffern;
            }
            if (ziffern == 0 || ziffern > 2 || i >= z.ende || u[size_t(i)] != ' ')
                return keine();
            while (i < z.ende && u[size_t(i)] == ' ')
                ++i;
            if (i < z.ende && u[size_t(i)] == '@') { // a cross-reference
                int k = i + 1;
                while (k < z.ende && u[size_t(k)] != '@')
                    ++k;
                if (k >= z.ende || k + 1 >= z.ende || u[size_t(k) + 1] != ' ')
                    return keine();
                i = k + 1;
                while (i < z.ende && u[size_t(i)] == ' ')
                    ++i;
                z.verweis = true;
            }
            z.tagAnfang = i;
            while (i < z.ende && istTagzeichen(u[size_t(i)]))
                ++i;
            z.tagEnde = i;
            if (z.tagEnde == z.tagAnfang || (i < z.ende && u[size_t(i)] != ' '))
                return keine();
            if (i < z.ende)
                z.wertAnfang = i + 1;
            if (vorige < 0 && stufe != 0)
                return keine();
            if (vorige >= 0 && stufe > vorige + 1)
                return zeilenfehler(nr, QStringLiteral("Die Stufe springt von ") % QString::number(vorige)
                                            % QStringLiteral(" auf ") % QString::number(stufe)
                                            % QStringLiteral("; in GEDCOM folgt auf eine Zeile höchstens die nächste Stufe."));
            z.stufe = stufe;
            vorige = stufe;
        }
        d.zeilen.push_back(z);
        a = e;
    }
    return QString();
}

// What the header says: its CHAR and GEDC.VERS, as written.
struct Kopf {
    QString zeichensatz;
    QString version;
    int zeichensatzZeile = 0;
};

Kopf leseKopf(const Datei &d)
{
    Kopf k;
    bool gedc = false;
    for (size_t i = 0; i < d.zeilen.size(); ++i) {
        const Zeile &z = d.zeilen[i];
        if (z.stufe < 0)
            continue;
        if (z.stufe == 0 && i > 0 && !d.tagIst(z, "HEAD"))
            break;
        if (z.stufe == 1) {
            gedc = d.tagIst(z, "GEDC");
            if (d.tagIst(z, "CHAR")) {
                k.zeichensatz = d.wert(z).trimmed();
                k.zeichensatzZeile = int(i) + 1;
            }
        } else if (z.stufe == 2 && gedc && d.tagIst(z, "VERS")) {
            k.version = d.wert(z).trimmed();
        }
    }
    return k;
}

// The 8-bit encoding the header names, checked against the bytes; an empty
// text or why they contradict each other.
QString pruefeKodierung(Datei &d, const Kopf &k, bool sieben)
{
    const QString c = k.zeichensatz.toUpper();
    const QString genannt = k.zeichensatz.isEmpty() ? QString()
                                                    : QStringLiteral(" (Zeile ") % QString::number(k.zeichensatzZeile)
                                                          % QStringLiteral(": 1 CHAR ") % k.zeichensatz % QLatin1Char(')');
    // The line of byte i, for a message.
    const auto zeileVon = [&](int i) {
        int nr = 1;
        for (const Zeile &z : d.zeilen) {
            if (i < z.naechste)
                return nr;
            ++nr;
        }
        return nr;
    };
    if (d.breite == 2) {
        if (!c.isEmpty() && c != QLatin1String("UNICODE") && c != QLatin1String("UTF-16"))
            return QStringLiteral("Die Datei ist UTF-16, nennt aber die Kodierung ") % k.zeichensatz % genannt
                   % QStringLiteral("; so gelesen stimmte kein Zeichen außerhalb von ASCII.");
        return QString();
    }
    const char *p = d.daten.constData();
    const int n = d.daten.size();
    if (d.bom == 3 && !c.isEmpty() && c != QLatin1String("UTF-8") && c != QLatin1String("UNICODE"))
        return QStringLiteral("Die Datei beginnt mit der Byte-Order-Mark von UTF-8, nennt aber die Kodierung ")
               % k.zeichensatz % genannt % QLatin1Char('.');
    if (c == QLatin1String("UTF-8") || c == QLatin1String("UTF8") || c == QLatin1String("UNICODE") || d.bom == 3
        || (c.isEmpty() && sieben)) {
        d.kodierung = Kodierung::Utf8;
        const int i = utf8Fehler(d.daten);
        if (i >= 0) {
            return zeilenfehler(zeileVon(i), QStringLiteral("Die Bytes sind kein UTF-8, obwohl die Datei UTF-8 nennt")
                                                  % genannt
                                                  % QStringLiteral("; sie ist wohl in einer anderen Kodierung gespeichert."));
        }
        return QString();
    }
    if (c == QLatin1String("ANSEL")) {
        d.kodierung = Kodierung::Ansel;
        const int i = anselFremdesByte(p, n);
        if (i >= 0)
            return zeilenfehler(zeileVon(i), QStringLiteral("Das Byte 0x")
                                                 % QString::number(static_cast<unsigned char>(p[i]), 16).toUpper()
                                                 % QStringLiteral(" gibt es in ANSEL nicht, obwohl die Datei ANSEL nennt")
                                                 % genannt
                                                 % QStringLiteral("; sie ist wohl in einer anderen Kodierung gespeichert."));
        return QString();
    }
    if (c == QLatin1String("ASCII") || c == QLatin1String("US-ASCII")) {
        d.kodierung = Kodierung::Ascii;
        for (int i = 0; i < n; ++i)
            if (static_cast<unsigned char>(p[i]) >= 0x80)
                return zeilenfehler(zeileVon(i), QStringLiteral("Die Datei nennt ASCII") % genannt
                                                     % QStringLiteral(", enthält aber Bytes außerhalb von ASCII; sie ist "
                                                                      "wohl in einer anderen Kodierung gespeichert."));
        return QString();
    }
    if (c == QLatin1String("ANSI") || c == QLatin1String("WINDOWS-1252") || c == QLatin1String("CP1252")
        || c == QLatin1String("ISO-8859-1") || c == QLatin1String("ISO8859-1") || c == QLatin1String("LATIN1")) {
        d.kodierung = Kodierung::Windows1252;
        return QString();
    }
    if (c.isEmpty()) {
        if (istUtf8(d.daten)) {
            d.kodierung = Kodierung::Utf8;
            return QString();
        }
        return QStringLiteral("Der Kopf der Datei nennt keine Kodierung (1 CHAR), und UTF-8 ist sie nicht; "
                              "feiertermin-cli rät sie nicht.");
    }
    return QStringLiteral("Die Kodierung ") % zitat(k.zeichensatz) % genannt
           % QStringLiteral(" kennt feiertermin-cli nicht; es liest UTF-8, UTF-16 (UNICODE), ANSEL, ASCII und "
                            "Windows-1252 (ANSI).");
}

// --- Converting ----------------------------------------------------------------

struct Ort {
    const Gebiet *gebiet = nullptr;
    QString grund; // with no single territory: why, for the report
};

struct Umwandler {
    const GedcomDateiOptionen &o;
    Datei &d;
    GedcomVersion version = GedcomVersion::V551;
    QHash<QString, Ort> orte;
    QHash<QString, Umrechnung> umrechnungen;
    GedcomErgebnis &r;

    Ort ort(const QString &plac)
    {
        const auto it = orte.constFind(plac);
        if (it != orte.constEnd())
            return *it;
        const QVector<const Gebiet *> gefunden = gebietAusOrt(plac).kandidaten;
        Ort ergebnis;
        if (gefunden.size() == 1) {
            ergebnis.gebiet = gefunden.first();
        } else if (gefunden.size() > 1) {
            QStringList namen;
            for (const Gebiet *g : gefunden)
                namen << g->name;
            ergebnis.grund = QStringLiteral("der Ort ") % zitat(plac) % QStringLiteral(" mehrere Gebiete nennt (")
                             % namen.join(QStringLiteral(", ")) % QLatin1Char(')');
        } else {
            ergebnis.grund = QStringLiteral("der Ort ") % zitat(plac) % QStringLiteral(" kein Gebiet nennt");
        }
        orte.insert(plac, ergebnis);
        return ergebnis;
    }

    // The event's place: the PLAC beside the DATE at index i.
    QString platz(size_t i) const
    {
        const int stufe = d.zeilen[i].stufe;
        size_t eltern = i;
        while (eltern > 0 && (d.zeilen[eltern].stufe < 0 || d.zeilen[eltern].stufe >= stufe))
            --eltern;
        for (size_t k = eltern + 1; k < d.zeilen.size(); ++k) {
            const Zeile &z = d.zeilen[k];
            if (z.stufe < 0 || z.stufe > stufe)
                continue;
            if (z.stufe < stufe)
                break;
            if (d.tagIst(z, "PLAC"))
                return d.wert(z).trimmed();
        }
        return QString();
    }

    const Umrechnung &rechne(const QString &phrase, const QString &jahr, const Einstellungen &e)
    {
        const QString schluessel = phrase % QChar(0x1F) % jahr % QChar(0x1F)
                                   % (e.gebiet ? e.gebiet->schluessel : QString(e.isJulianisch ? QLatin1Char('j') : QLatin1Char('g')));
        auto it = umrechnungen.find(schluessel);
        if (it == umrechnungen.end())
            it = umrechnungen.insert(schluessel, rechneUm(phrase, jahr, e));
        return *it;
    }
};

// The value's phrase: the units of the words to read, and the year of an
// INT's date.
struct Kandidat {
    int phraseAnfang = -1, phraseEnde = -1;
    size_t phraseZeile = 0; // GEDCOM 7: the PHRASE line that holds them, else the DATE's
    bool eigenePhrase = false; // GEDCOM 7: the DATE has a PHRASE line already
    QString jahr;
};

// Where the DATE at index i holds words to read; false for a date, an
// empty value, a value over CONC or CONT lines (reason set).
bool findeKandidat(const Datei &d, size_t i, GedcomVersion version, Kandidat &k, QString &grund)
{
    const Zeile &z = d.zeilen[i];
    // The DATE's own lines: PHRASE (GEDCOM 7), TIME, CONC and CONT.
    size_t phrase = 0;
    bool fortgesetzt = false;
    for (size_t n = i + 1; n < d.zeilen.size(); ++n) {
        const Zeile &c = d.zeilen[n];
        if (c.stufe < 0)
            continue;
        if (c.stufe <= z.stufe)
            break;
        if (c.stufe == z.stufe + 1) {
            if (d.tagIst(c, "PHRASE"))
                phrase = n;
            if (d.tagIst(c, "CONC") || d.tagIst(c, "CONT"))
                fortgesetzt = true;
        }
    }
    const QString wert = d.wert(z);
    const QString getrimmt = wert.trimmed();
    if (getrimmt.isEmpty()) {
        if (version != GedcomVersion::V7 || phrase == 0)
            return false;
        const Zeile &p = d.zeilen[phrase];
        if (p.wertAnfang < 0 || d.wert(p).trimmed().isEmpty())
            return false;
        k.phraseAnfang = p.wertAnfang;
        k.phraseEnde = p.ende;
        k.phraseZeile = phrase;
        k.eigenePhrase = true;
        return true;
    }
    const QStringList w = woerter(getrimmt);
    if (istDatumOhnePhrase(w))
        return false;
    if (fortgesetzt) {
        grund = QStringLiteral("Der Wert geht über CONC- oder CONT-Zeilen weiter; so geteilt liest feiertermin-cli "
                               "ein Datum nicht.");
        return true;
    }
    // The value's units without the blanks around.
    int a = z.wertAnfang, e = z.ende;
    while (a < e && d.u[size_t(a)] == ' ')
        ++a;
    while (e > a && d.u[size_t(e) - 1] == ' ')
        --e;
    k.phraseZeile = i;
    k.phraseAnfang = a;
    k.phraseEnde = e;
    if (d.u[size_t(e) - 1] == ')') {
        int auf = a;
        while (auf < e && d.u[size_t(auf)] != '(')
            ++auf;
        if (auf < e) {
            // "(phrase)" or "INT date (phrase)"; else text with a bracket in it.
            const QStringList davor = woerter(d.text(a, auf));
            int j = 1;
            if (davor.isEmpty() || (davor.first() == QLatin1String("INT") && leseDatum(davor, j) && j == davor.size())) {
                if (!davor.isEmpty())
                    k.jahr = davor.at(davor.size() - 1 - (istEpoche(davor.last()) ? 1 : 0));
                if (k.jahr.contains(QLatin1Char('/')))
                    k.jahr = k.jahr.left(k.jahr.indexOf(QLatin1Char('/')));
                k.phraseAnfang = auf + 1;
                k.phraseEnde = e - 1;
            }
        }
    }
    if (version == GedcomVersion::V7 && phrase != 0) {
        grund = QStringLiteral("Das Datum hat schon eine PHRASE (Zeile ") % QString::number(phrase + 1)
                % QStringLiteral("); der Wortlaut des Werts hätte keinen Platz.");
        return true;
    }
    return true;
}

// Appends a NOTE (5.5.1) or PHRASE (7) line of the units a..e at the level,
// split with CONC where a 5.5.1 line would pass 255 characters. The units
// are a line value's already, "@" written as the value writes it; only an
// "@" that comes to stand first in the line value is doubled (GEDCOM 7),
// where it stood inside the value before.
void schreibeWortlaut(const Datei &d, QByteArray &aus, const Zeile &vorlage, int stufe, const char *tag, int a, int e,
                      GedcomVersion version)
{
    const QByteArray zeilenende = QByteArray(d.daten.constData() + size_t(vorlage.ende) * size_t(d.breite),
                                             (vorlage.naechste - vorlage.ende) * d.breite);
    const QByteArray ende = zeilenende.isEmpty() ? QByteArray("\n") : QByteArray();
    const auto beginne = [&](int s, const char *t) {
        d.kopiere(aus, vorlage.anfang, vorlage.stufeAnfang); // the blanks before the level
        d.schreibeAscii(aus, QByteArray::number(s) + ' ' + t + ' ');
    };
    const auto beende = [&]() {
        aus += zeilenende;
        d.schreibeAscii(aus, ende);
    };
    // 255 characters a line less the level, tag and line end: a unit is at
    // most a character, so counting units keeps within it.
    const int prefix = int(std::char_traits<char>::length(tag)) + 4 + 2;
    const int platz = version == GedcomVersion::V551 ? 255 - prefix - 2 : (1 << 30);
    // The characters: a UTF-8 sequence, an ANSEL letter with its
    // diacritics, a surrogate pair never part.
    std::vector<int> zeichen; // the first unit of each
    for (int i = a; i < e;) {
        zeichen.push_back(i);
        int n = i + 1;
        if (d.breite == 1 && d.kodierung == Kodierung::Utf8)
            while (n < e && (d.u[size_t(n)] & 0xC0) == 0x80)
                ++n;
        else if (d.breite == 1 && d.kodierung == Kodierung::Ansel)
            while (n < e && istAnselDiakritikum(static_cast<unsigned char>(d.u[size_t(n) - 1])))
                ++n;
        else if (d.breite == 2 && d.u[size_t(i)] >= 0xD800 && d.u[size_t(i)] < 0xDC00 && n < e)
            ++n;
        i = n;
    }
    const int anzahl = int(zeichen.size());
    zeichen.push_back(e);
    const bool at = version == GedcomVersion::V7 && a != vorlage.wertAnfang && a < e && d.u[size_t(a)] == '@';
    const auto blank = [&](int k) { return d.u[size_t(zeichen[size_t(k)])] == ' '; };
    beginne(stufe, tag);
    if (at)
        d.schreibeAscii(aus, "@");
    for (int von = 0; von < anzahl;) {
        // As many characters as the line holds; a split between two
        // non-blanks where there is one, as GEDCOM asks (readers drop a
        // blank at the end of a line).
        int bis = von, frei = platz - (at && von == 0 ? 1 : 0);
        while (bis < anzahl && zeichen[size_t(bis) + 1] - zeichen[size_t(bis)] <= frei) {
            frei -= zeichen[size_t(bis) + 1] - zeichen[size_t(bis)];
            ++bis;
        }
        if (bis == von)
            bis = von + 1; // a character longer than a line: never, but no endless loop
        if (bis < anzahl)
            for (int k = bis; k > von + 1; --k)
                if (!blank(k - 1) && !blank(k)) {
                    bis = k;
                    break;
                }
        d.kopiere(aus, zeichen[size_t(von)], zeichen[size_t(bis)]);
        von = bis;
        if (von < anzahl) {
            beende();
            beginne(stufe + 1, "CONC");
        }
    }
    beende();
}

} // namespace

GedcomErgebnis verarbeiteGedcomDatei(const QByteArray &daten, const GedcomDateiOptionen &optionen)
{
    GedcomErgebnis r;
    const auto unlesbar = [&](const QString &fehler) {
        r.status = GedcomUnlesbar;
        r.fehler = fehler;
        r.ausgabe.clear();
        r.bericht.clear();
        return r;
    };
    Datei d(daten);
    if (daten.isEmpty())
        return unlesbar(QStringLiteral("Die Datei ist leer; eine GEDCOM-Datei beginnt mit „0 HEAD“."));
    QString fehler = leseEinheiten(d);
    if (fehler.isEmpty())
        fehler = leseZeilen(d, optionen.hoechstensZeile);
    if (!fehler.isEmpty()) {
        if (!d.zeilen.empty() || fehler.contains(QLatin1String("UTF-16")))
            return unlesbar(fehler);
        return unlesbar(QStringLiteral("Das ist keine GEDCOM-Datei: ") % fehler);
    }
    // The first and last lines that are not blank.
    const Zeile *erste = nullptr, *letzte = nullptr;
    for (const Zeile &z : d.zeilen)
        if (z.stufe >= 0) {
            if (!erste)
                erste = &z;
            letzte = &z;
        }
    if (!erste || erste->stufe != 0 || !d.tagIst(*erste, "HEAD"))
        return unlesbar(QStringLiteral("Das ist keine GEDCOM-Datei: Sie beginnt nicht mit „0 HEAD“."));
    if (letzte->stufe != 0 || !d.tagIst(*letzte, "TRLR"))
        return unlesbar(QStringLiteral("Die Datei endet nicht mit „0 TRLR“; sie ist wohl abgeschnitten. "
                                       "feiertermin-cli schreibt nur ganze Dateien."));
    const Kopf kopf = leseKopf(d);
    const bool sieben = kopf.version.startsWith(QLatin1Char('7'));
    GedcomVersion version = sieben ? GedcomVersion::V7 : GedcomVersion::V551;
    if (optionen.versionGesetzt) {
        if (!kopf.version.isEmpty() && optionen.gedcom != version)
            return unlesbar(QStringLiteral("Die Datei ist nach GEDCOM ") % kopf.version
                            % QStringLiteral(" geschrieben (HEAD.GEDC.VERS); --gedcom ")
                            % QLatin1String(optionen.gedcom == GedcomVersion::V7 ? "7" : "5")
                            % QStringLiteral(" widerspricht ihr. Ohne --gedcom gilt die Version der Datei."));
        version = optionen.gedcom;
    }
    fehler = pruefeKodierung(d, kopf, version == GedcomVersion::V7);
    if (!fehler.isEmpty())
        return unlesbar(fehler);

    Umwandler u{optionen, d, version, {}, {}, r};
    QByteArray &aus = r.ausgabe;
    aus.reserve(daten.size() + daten.size() / 8);
    d.kopiere(aus, 0, d.bom);
    // Lines waiting to be written after the DATE's own lines (5.5.1's NOTE):
    // the index of the last of them, and the line to write.
    size_t notizNach = 0;
    QByteArray notiz;
    const auto zeilenText = [&](size_t i) { return QString::number(i + 1); };
    bool imKopf = false; // the header's lines (its DATE is the file's, no event's) stay as they are
    for (size_t i = 0; i < d.zeilen.size(); ++i) {
        const Zeile &z = d.zeilen[i];
        if (z.stufe == 0)
            imKopf = d.tagIst(z, "HEAD");
        Kandidat k;
        QString grund;
        // A DATE never carries a cross-reference: a line that has one is no
        // event's date, whatever its tag says, and stays as it is.
        const bool datum = z.stufe >= 1 && !imKopf && !z.verweis && d.tagIst(z, "DATE")
                           && findeKandidat(d, i, version, k, grund);
        bool umgerechnet = false;
        if (datum) {
            const QString alt = d.wert(z).trimmed();
            const QString phrase = k.phraseAnfang >= 0 ? d.text(k.phraseAnfang, k.phraseEnde).simplified() : QString();
            const QString alterWert = k.eigenePhrase ? QStringLiteral("PHRASE ") % phrase : alt;
            if (grund.isEmpty()) {
                // The calendar: the event's place, else --gebiet, else the default.
                const QString plac = u.platz(i);
                const Ort ort = plac.isEmpty() ? Ort{nullptr, QStringLiteral("das Ereignis keinen Ort hat")} : u.ort(plac);
                Einstellungen e;
                e.gedcom = version;
                e.isJulianisch = optionen.isJulianisch;
                e.regel = optionen.regel;
                e.bistum = optionen.bistum;
                e.jahresanfang = optionen.jahresanfang;
                QString kalender;
                if (ort.gebiet) {
                    e.gebiet = ort.gebiet;
                    kalender = QStringLiteral("Gebiet ") % ort.gebiet->name % QStringLiteral(" nach dem Ort ") % zitat(plac);
                } else if (optionen.gebiet) {
                    e.gebiet = optionen.gebiet;
                    kalender = QStringLiteral("Gebiet ") % optionen.gebiet->name % QStringLiteral(" nach --gebiet, da ") % ort.grund;
                } else {
                    kalender = QLatin1String(optionen.isJulianisch ? "nach -j, da " : "nach der Vorgabe, da ") % ort.grund;
                }
                const Umrechnung &um = u.rechne(phrase, k.jahr, e);
                if (!um.text.ok() || !um.auskunft.ok()) {
                    grund = um.auskunft.fehler.isEmpty() ? um.text.fehler : um.auskunft.fehler;
                } else if (um.auskunft.treffer.size() > 1) {
                    grund = mehrdeutigkeit(um.auskunft, um.text.jahr);
                } else {
                    const Treffer &t = um.auskunft.treffer.first();
                    const QByteArray neu = t.datum.toLatin1();
                    // The DATE line with its new value, its own bytes around it.
                    d.kopiere(aus, z.anfang, z.tagEnde);
                    d.schreibeAscii(aus, " " + neu);
                    d.kopiere(aus, z.ende, z.naechste);
                    if (z.naechste == z.ende)
                        d.schreibeAscii(aus, "\n");
                    if (!k.eigenePhrase) {
                        QByteArray wortlaut;
                        if (version == GedcomVersion::V7) {
                            schreibeWortlaut(d, aus, z, z.stufe + 1, "PHRASE", k.phraseAnfang, k.phraseEnde, version);
                        } else {
                            schreibeWortlaut(d, wortlaut, z, z.stufe, "NOTE", k.phraseAnfang, k.phraseEnde, version);
                            // after the DATE's own lines (its TIME)
                            size_t n = i;
                            while (n + 1 < d.zeilen.size()
                                   && (d.zeilen[n + 1].stufe < 0 || d.zeilen[n + 1].stufe > z.stufe))
                                ++n;
                            if (n == i)
                                aus += wortlaut;
                            else {
                                notizNach = n;
                                notiz = wortlaut;
                            }
                        }
                    }
                    umgerechnet = true;
                    ++r.umgerechnet;
                    r.bericht += QStringLiteral("Zeile ") % zeilenText(i) % QStringLiteral(": ") % zitat(alterWert)
                                 % QStringLiteral(" → ") % zitat(t.datum) % QStringLiteral(" (") % t.kalender
                                 % QStringLiteral("; ") % kalender % QStringLiteral(")\n");
                }
            }
            if (!umgerechnet) {
                ++r.geblieben;
                r.bericht += QStringLiteral("Zeile ") % zeilenText(i) % QStringLiteral(": ") % zitat(alterWert)
                             % QStringLiteral(" bleibt: ") % grund % QLatin1Char('\n');
            }
        }
        if (!umgerechnet)
            d.kopiere(aus, z.anfang, z.naechste);
        if (!notiz.isEmpty() && i == notizNach) {
            aus += notiz;
            notiz.clear();
        }
    }
    r.status = r.geblieben > 0 ? GedcomEtwasGeblieben : GedcomAllesUmgerechnet;
    return r;
}
