#include "stapel.h"

#include "gebiete.h"
#include "ortsauskunft.h"
#include "termin.h"

#include <QHash>
#include <QStringBuilder>
#include <QTextCodec>

#include <csv.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// How the list's bytes are text. The output is written the same way, so that
// the spreadsheet that exported the list opens the result unchanged.
enum class Kodierung { Utf8, Windows1252 };

QTextCodec *windows1252()
{
    static QTextCodec *const c = QTextCodec::codecForName("Windows-1252");
    return c;
}

// Windows-1252 as tables of its 256 bytes, taken once from Qt's codec, which
// sets up a converter on every call (a cost in every field of a list a
// spreadsheet saved in its code page). Each byte is one character; the
// characters the tables lack are left to the codec, so that the bytes stay
// exactly Qt's.
struct Windows1252Tafel {
    ushort zeichen[256];
    QHash<ushort, char> bytes;
    Windows1252Tafel()
    {
        for (int b = 0; b < 256; ++b) {
            const char c = char(b);
            const QString z = windows1252()->toUnicode(&c, 1);
            zeichen[b] = z.size() == 1 ? z.at(0).unicode() : ushort(0xFFFD);
            if (z.size() == 1 && windows1252()->fromUnicode(z) == QByteArray(1, c))
                bytes.insert(z.at(0).unicode(), c);
        }
    }
    static const Windows1252Tafel &instanz()
    {
        static const Windows1252Tafel t;
        return t;
    }
};

QString vonWindows1252(const char *p, int n)
{
    const Windows1252Tafel &t = Windows1252Tafel::instanz();
    QString s(n, Qt::Uninitialized);
    auto *z = reinterpret_cast<ushort *>(s.data());
    for (int i = 0; i < n; ++i)
        z[i] = t.zeichen[uchar(p[i])];
    return s;
}

void alsWindows1252(const QString &s, std::string &ziel)
{
    const Windows1252Tafel &t = Windows1252Tafel::instanz();
    const size_t anfang = ziel.size();
    for (const QChar c : s) {
        const auto b = t.bytes.constFind(c.unicode());
        if (b == t.bytes.constEnd()) {
            ziel.resize(anfang);
            const QByteArray q = windows1252()->fromUnicode(s);
            ziel.append(q.constData(), size_t(q.size()));
            return;
        }
        ziel.push_back(*b);
    }
}

bool istAscii(const char *p, int n)
{
    // Eight bytes at a time: every field of every row is asked.
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 w;
        std::memcpy(&w, p + i, 8);
        if (w & 0x8080808080808080ull)
            return false;
    }
    for (; i < n; ++i)
        if (static_cast<unsigned char>(p[i]) >= 0x80)
            return false;
    return true;
}

// Whether a field of the output must be quoted: it holds the separator t,
// a quote or a line break. Sixteen bytes at a time: every result cell of
// every row is asked.
bool brauchtAnfuehrung(const char *p, int n, char t)
{
#ifdef __SSE2__
    if (n >= 16) {
        const __m128i mt = _mm_set1_epi8(t), mq = _mm_set1_epi8('"'), mn = _mm_set1_epi8('\n'),
                      mr = _mm_set1_epi8('\r');
        const auto frei = [&](const char *a) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(a));
            const __m128i q = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, mt), _mm_cmpeq_epi8(v, mq)),
                                           _mm_or_si128(_mm_cmpeq_epi8(v, mn), _mm_cmpeq_epi8(v, mr)));
            return _mm_movemask_epi8(q) == 0;
        };
        for (int i = 0; i + 16 < n; i += 16)
            if (!frei(p + i))
                return true;
        return !frei(p + n - 16); // the last sixteen, overlapping those before
    }
#endif
    for (int i = 0; i < n; ++i)
        if (p[i] == t || p[i] == '"' || p[i] == '\n' || p[i] == '\r')
            return true;
    return false;
}

// Whether the bytes are UTF-8 throughout: no overlong forms, no surrogates,
// nothing beyond U+10FFFF. Anything else is taken for Windows-1252.
bool istUtf8(const QByteArray &b)
{
    const auto *p = reinterpret_cast<const unsigned char *>(b.constData());
    const int n = b.size();
    for (int i = 0; i < n; ++i) {
        // Eight ASCII bytes at a time: a list is mostly ASCII, and the whole
        // of it is asked before the first row is read.
        if (i + 8 <= n) {
            quint64 w;
            std::memcpy(&w, p + i, 8);
            if ((w & 0x8080808080808080ull) == 0) {
                i += 7;
                continue;
            }
        }
        const unsigned char c = p[i];
        if (c < 0x80)
            continue;
        int folge = 0;
        unsigned char min = 0x80, max = 0xBF; // the range of the first continuation byte
        if (c >= 0xC2 && c <= 0xDF) {
            folge = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            folge = 2;
            min = c == 0xE0 ? 0xA0 : 0x80;
            max = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            folge = 3;
            min = c == 0xF0 ? 0x90 : 0x80;
            max = c == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (i + folge >= n || p[i + 1] < min || p[i + 1] > max)
            return false;
        for (int k = 2; k <= folge; ++k)
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
        i += folge;
    }
    return true;
}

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

bool nurLeer(const char *a, const char *e)
{
    for (; a < e; ++a)
        if (*a != ' ' && *a != '\t' && *a != '\r' && *a != '\n')
            return false;
    return true;
}

bool istLeer(const Datensatz &d)
{
    for (int i = 0; i < d.anzahl(); ++i)
        if (!nurLeer(d.daten(i), d.daten(i) + d.laenge(i)))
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

// Where a line ends: at LF, CRLF or a lone CR; the length of that end.
int zeilenende(const char *a, const char *ende, const char *&stop)
{
    // Searched in pieces of 256 bytes, so that a list whose lines end in a
    // lone CR is not searched to its end for an LF at every line.
    for (const char *c = a; c < ende; c += 256) {
        const size_t n = size_t(std::min<std::ptrdiff_t>(ende - c, 256));
        const auto *lf = static_cast<const char *>(std::memchr(c, '\n', n));
        const auto *cr = static_cast<const char *>(std::memchr(c, '\r', lf ? size_t(lf - c) : n));
        if (cr) {
            stop = cr;
            return cr + 1 < ende && cr[1] == '\n' ? 2 : 1;
        }
        if (lf) {
            stop = lf;
            return 1;
        }
    }
    stop = ende;
    return 0;
}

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

// Reads the list from byte von on with libcsv, line by line, so that every
// record knows its line and its own bytes, and a blank line (which libcsv
// passes over) is a record without fields. Returns 0, or the line of a quote
// that is never closed: libcsv would read the rest of the file into that one
// field.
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

// The line end of the list, as its first line has it.
QByteArray erkenneZeilenende(const char *a, const char *ende)
{
    const char *stop = nullptr;
    const int n = zeilenende(a, ende, stop);
    return n == 0 ? QByteArray("\n") : QByteArray(stop, n);
}

// Excel's first line "sep=;" names the separator; its length with the line
// end, or 0.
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

// A header's name folded: case, umlauts and runs of blanks do not matter.
QString falte(const QString &s)
{
    QString f = s.simplified().toLower();
    f.replace(QStringLiteral("ä"), QStringLiteral("ae"));
    f.replace(QStringLiteral("ö"), QStringLiteral("oe"));
    f.replace(QStringLiteral("ü"), QStringLiteral("ue"));
    f.replace(QStringLiteral("ß"), QStringLiteral("ss"));
    return f;
}

// The header names of each column, in the order in which they win when a
// header has more than one ("Tag" may be a day of the month beside "Sonntag").
const char *const JahrNamen[] = {"jahr", "taufjahr", "anno", "year"};
const char *const TerminNamen[] = {"termin", "sonntag", "feiertag", "datum laut kirchenbuch", "tag"};
const char *const KalenderNamen[] = {"kalender", "stil"};
const char *const GebietNamen[] = {"gebiet", "territorium"};

template <size_t N> int findeSpalte(const QStringList &kopf, const char *const (&namen)[N])
{
    for (const char *name : namen) {
        const int i = kopf.indexOf(QLatin1String(name));
        if (i >= 0)
            return i;
    }
    return -1;
}

// The calendar values as people write them, lower case, without blanks and
// a final full stop: Julian, then Gregorian.
const char *const julianischeNamen[] = {"j", "jul", "julianisch", "a.st", "alterstil"};
const char *const gregorianischeNamen[] = {"g", "greg", "gregorianisch", "n.st", "neuerstil"};

// What a calendar cell of ASCII bytes says: 1 Julian, 0 Gregorian, -1
// unknown. Case, blanks and tabs, a final full stop do not matter. Longer
// than any of the names (13 letters and a stop) is none.
int leseKalender(const char *p, int n)
{
    if (n == 1) // the lists mostly write the one letter
        return p[0] == 'j' || p[0] == 'J' ? 1 : p[0] == 'g' || p[0] == 'G' ? 0 : -1;
    char k[16];
    int m = 0;
    for (int i = 0; i < n; ++i) {
        if (p[i] == ' ' || p[i] == '\t')
            continue;
        if (m == int(sizeof k))
            return -1;
        k[m++] = p[i] >= 'A' && p[i] <= 'Z' ? char(p[i] - 'A' + 'a') : p[i];
    }
    if (m > 0 && k[m - 1] == '.')
        --m;
    const auto ist = [&](const char *name) { return int(std::strlen(name)) == m && std::memcmp(k, name, size_t(m)) == 0; };
    for (const char *j : julianischeNamen)
        if (ist(j))
            return 1;
    for (const char *g : gregorianischeNamen)
        if (ist(g))
            return 0;
    return -1;
}

// The same for any text, in Unicode's lower case; what is not ASCII then
// names none.
int leseKalender(const QString &text)
{
    const QString k = text.toLower();
    for (const QChar c : k)
        if (c.unicode() >= 0x80)
            return -1;
    const QByteArray b = k.toLatin1();
    return leseKalender(b.constData(), b.size());
}

// A year from 1 to 9999 written in ASCII digits; else 0.
int leseJahr(const char *p, int n)
{
    if (n < 1 || n > 4)
        return 0;
    int jahr = 0;
    for (int i = 0; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9')
            return 0;
        jahr = jahr * 10 + (p[i] - '0');
    }
    return jahr;
}

// A year from 1 to 9999 written in digits, blanks around allowed; else 0.
int leseJahr(const QString &t)
{
    // Latin-1 keeps every ASCII digit and turns nothing else into one.
    const QByteArray b = t.size() <= 4 ? t.toLatin1() : QByteArray();
    return leseJahr(b.constData(), b.size());
}

const int HoechstensMeldungen = 20; // lines on stderr about single rows

struct Stapel {
    const StapelOptionen &o;
    QTextStream &out;
    QTextStream &err;
    Kodierung kodierung = Kodierung::Utf8;
    char trenner = ';';
    QByteArray zeilenende = "\n";
    Spalten spalten;
    int breite = 2;    // input columns of the output
    int kopfIndex = -1; // the record that names the columns
    int zeilen = 0, fehlerhaft = 0, meldungen = 0, verschwiegen = 0;
    bool ersterDatensatz = true;
    QByteArray puffer;
    std::unique_ptr<QTextDecoder> decoder; // output without a device: the text of the bytes

    // Each year's evaluation once, in blocks of a century made on first use:
    // a short list touches one or two, a long one finds a year in two steps.
    static constexpr int Jahrhundert = 100;
    using Jahrhundertblock = std::array<std::unique_ptr<Jahresauswertung>, 2 * Jahrhundert>;
    std::array<std::unique_ptr<Jahrhundertblock>, 10000 / Jahrhundert> jahre;
    // Each TERMIN's bytes read once; looked up through schluessel, whose
    // room is kept from row to row (a QByteArray of the row's bytes would
    // allocate its header at every look-up).
    std::unordered_map<std::string, TerminLesung> lesungen;
    std::string schluessel;
    QHash<QString, GebietSuche> gebiete; // the territory column's texts, looked up once
    QHash<QPair<const Gebiet *, int>, Gebietsjahr> gebietsjahre; // each territory's year laid out once
    QStringList gesagt;                  // notes on the calendar's history, said once a list

    Stapel(const StapelOptionen &opt, QTextStream &o_, QTextStream &e) : o(opt), out(o_), err(e)
    {
        puffer.reserve(1 << 16); // grows to Stueck with a long list
    }
    ~Stapel() { schreibe(); }
    Stapel(const Stapel &) = delete;
    Stapel &operator=(const Stapel &) = delete;

    static constexpr int Stueck = 1 << 20;

    void schreibe()
    {
        if (puffer.isEmpty())
            return;
        if (QIODevice *geraet = out.device()) {
            out.flush();
            geraet->write(puffer);
        } else {
            if (!decoder)
                decoder = std::make_unique<QTextDecoder>(
                    o.format == Format::Json || kodierung == Kodierung::Utf8 ? QTextCodec::codecForName("UTF-8")
                                                                             : windows1252(),
                    QTextCodec::IgnoreHeader);
            out << decoder->toUnicode(puffer);
        }
        puffer.resize(0);
    }
    void weiter()
    {
        if (puffer.size() >= Stueck)
            schreibe();
    }

    const Jahresauswertung &jahr(int j, bool julianisch)
    {
        std::unique_ptr<Jahrhundertblock> &block = jahre[size_t(j / Jahrhundert)];
        if (!block)
            block = std::make_unique<Jahrhundertblock>();
        std::unique_ptr<Jahresauswertung> &a = (*block)[size_t(j % Jahrhundert) * 2 + (julianisch ? 1 : 0)];
        if (!a)
            a = std::make_unique<Jahresauswertung>(werteJahrAus(j, julianisch, o.regel));
        return *a;
    }

    // UTF-8, or Windows-1252 for a list that a spreadsheet saved in its
    // 8-bit code page ("L\xe4tare", "\x84Judica\x93").
    QString dekodiere(const char *p, int n) const
    {
        if (istAscii(p, n))
            return QString::fromLatin1(p, n);
        if (kodierung == Kodierung::Windows1252)
            return vonWindows1252(p, n);
        return vonUtf8(p, n);
    }
    static QString vonUtf8(const char *p, int n)
    {
        // QString::fromUtf8 drops a byte-order mark at the start; inside the
        // list (where two exports were joined) it belongs to the field.
        int bom = 0;
        while (n - bom >= 3 && std::memcmp(p + bom, "\xEF\xBB\xBF", 3) == 0)
            bom += 3;
        return QString(bom / 3, QChar(0xFEFF)) + QString::fromUtf8(p + bom, n - bom);
    }
    QString feldText(const Datensatz &d, int spalte) const
    {
        return dekodiere(d.daten(spalte), d.laenge(spalte)).trimmed();
    }
    std::string umwandlung; // kodiere's UTF-8 before it is appended

    // The text appended to ziel in the output's encoding: UTF-8 for JSON and
    // a UTF-8 list, as QString::toUtf8 writes it, else Windows-1252.
    void kodiere(const QString &s, std::string &ziel)
    {
        if (o.format == Format::Json || kodierung == Kodierung::Utf8) {
            // Through umwandlung, which only grows: ziel resized for three
            // bytes a character would have that room filled with zeros first,
            // at every cell of every row.
            if (umwandlung.size() < 3 * size_t(s.size()))
                umwandlung.resize(3 * size_t(s.size()));
            ziel.append(umwandlung.data(), size_t(utf8(s, &umwandlung[0]) - umwandlung.data()));
        } else {
            alsWindows1252(s, ziel);
        }
    }

    const Gebietsjahr &gebietsjahr(const Gebiet *g, int jahr)
    {
        auto i = gebietsjahre.find(qMakePair(g, jahr));
        if (i == gebietsjahre.end())
            i = gebietsjahre.insert(qMakePair(g, jahr), kirchenjahrIm(*g, jahr));
        return *i;
    }

    const TerminLesung &lesung(const char *p, int n)
    {
        schluessel.assign(p, size_t(n));
        auto it = lesungen.find(schluessel);
        if (it == lesungen.end())
            it = lesungen.emplace(schluessel, leseTermin(dekodiere(p, n))).first;
        return it->second;
    }

    char ausgabeTrenner() const { return o.format == Format::Tsv ? '\t' : trenner; }

    // One field in the output's encoding written at ziel, which has room for
    // platz(n) bytes, quoted (by libcsv) only where it must be; its end.
    static int platz(int n) { return 2 * n + 2; }
    char *feld(char *ziel, const char *p, int n) const
    {
        if (!brauchtAnfuehrung(p, n, ausgabeTrenner())) {
            std::memcpy(ziel, p, size_t(n));
            return ziel + n;
        }
        return ziel + csv_write(ziel, size_t(platz(n)), p, size_t(n));
    }

    // UTF-16 to UTF-8 from p on, which has room for three bytes a character,
    // as QString::toUtf8 writes it (an unpaired surrogate as "?"); the end.
    static char *utf8(const QString &s, char *p)
    {
        const ushort *u = s.utf16();
        const int n = s.size();
        int i = 0;
#ifdef __SSE2__
        // Eight ASCII characters at a time, the bulk of every result line:
        // their low bytes.
        const __m128i hoch = _mm_set1_epi16(short(0xFF80)), null = _mm_setzero_si128();
        for (; i + 8 <= n; i += 8) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(u + i));
            if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(v, hoch), null)) != 0xFFFF)
                break;
            _mm_storel_epi64(reinterpret_cast<__m128i *>(p), _mm_packus_epi16(v, v));
            p += 8;
        }
#endif
        for (; i < n; ++i) {
            const unsigned c = u[i];
            if (c < 0x80) {
                *p++ = char(c);
            } else if (c < 0x800) {
                *p++ = char(0xc0 | (c >> 6));
                *p++ = char(0x80 | (c & 0x3f));
            } else if (c < 0xd800 || c >= 0xe000) {
                *p++ = char(0xe0 | (c >> 12));
                *p++ = char(0x80 | ((c >> 6) & 0x3f));
                *p++ = char(0x80 | (c & 0x3f));
            } else if (c < 0xdc00 && i + 1 < n && u[i + 1] >= 0xdc00 && u[i + 1] < 0xe000) {
                const unsigned q = 0x10000 + ((c - 0xd800) << 10) + (u[++i] - 0xdc00);
                *p++ = char(0xf0 | (q >> 18));
                *p++ = char(0x80 | ((q >> 12) & 0x3f));
                *p++ = char(0x80 | ((q >> 6) & 0x3f));
                *p++ = char(0x80 | (q & 0x3f));
            } else {
                *p++ = '?';
            }
        }
        return p;
    }

    bool mitPhrase() const { return o.wortlaut && (o.gedcom == GedcomVersion::V7 || !o.interpretiert); }
    QLatin1String phraseName() const
    {
        return QLatin1String(o.gedcom == GedcomVersion::V7 ? "phrase" : "notiz");
    }
    bool mitOstern() const { return o.regel == Osterrechnung::Evangelisch || o.gebiet || spalten.gebiet >= 0; }

    // A row's result cells, their bytes in the output's encoding (kodiere),
    // not yet quoted: a kept answer is copied into the output as it stands.
    // A std::string keeps its room when cleared, so the cells of the rows
    // that are not kept are written into the same room row after row.
    struct Zellen {
        std::string ergebnis, gedcom, phrase, ostern, fehler;
        void leeren()
        {
            ergebnis.clear();
            gedcom.clear();
            phrase.clear();
            ostern.clear();
            fehler.clear();
        }
    };
    const Zellen keineZellen{}; // a row that is not converted

    void zeileSchreiben(const QByteArray &daten, const Datensatz &d, const Zellen &e)
    {
        // JSON's cells are UTF-8 (kodiere).
        const auto text = [](const std::string &b) { return vonUtf8(b.data(), int(b.size())); };
        if (o.format == Format::Json) {
            if (d.anzahl() == 0)
                return; // a blank line is no row
            QString s = ersterDatensatz ? QStringLiteral("[\n  {\"zeile\": ") : QStringLiteral(",\n  {\"zeile\": ");
            s += QString::number(d.zeile());
            s += QLatin1String(", \"eingabe\": [");
            for (int i = 0; i < d.anzahl(); ++i) {
                if (i > 0)
                    s += QLatin1String(", ");
                jsonText(s, dekodiere(d.daten(i), d.laenge(i)));
            }
            s += QLatin1String("], \"ergebnis\": ");
            jsonText(s, text(e.ergebnis));
            s += QLatin1String(", \"gedcom\": ");
            jsonText(s, text(e.gedcom));
            if (mitPhrase()) {
                s += QLatin1String(", \"") % phraseName() % QLatin1String("\": ");
                jsonText(s, text(e.phrase));
            }
            if (mitOstern()) {
                s += QLatin1String(", \"osterrechnung\": ");
                jsonText(s, text(e.ostern));
            }
            s += QLatin1String(", \"fehler\": ");
            jsonText(s, text(e.fehler));
            s += QLatin1Char('}');
            puffer += s.toUtf8();
            ersterDatensatz = false;
            weiter();
            return;
        }
        const char t = ausgabeTrenner();
        const bool eigeneBytes = t == trenner; // the row's own bytes: quotes, spaces and encoding as they were
        const std::string *const zellen[] = {&e.ergebnis, &e.gedcom, mitPhrase() ? &e.phrase : nullptr,
                                             mitOstern() ? &e.ostern : nullptr, &e.fehler};
        // The room the row may take, so that its dozen pieces are written at
        // a pointer rather than appended one by one.
        int bedarf = zeilenende.size();
        if (d.anzahl() > 0) {
            bedarf += breite + int(std::size(zellen));
            if (eigeneBytes)
                bedarf += d.satz.rohEnde - d.satz.rohAnfang;
            else
                for (int i = 0; i < breite; ++i)
                    bedarf += platz(d.laenge(i));
            for (const std::string *z : zellen)
                if (z)
                    bedarf += platz(int(z->size()));
        }
        const int alt = puffer.size();
        puffer.resize(alt + bedarf);
        char *p = puffer.data() + alt;
        if (d.anzahl() > 0) {
            if (eigeneBytes) {
                const int n = d.satz.rohEnde - d.satz.rohAnfang;
                std::memcpy(p, daten.constData() + d.satz.rohAnfang, size_t(n));
                p += n;
                for (int i = d.anzahl(); i < breite; ++i)
                    *p++ = t;
            } else {
                for (int i = 0; i < breite; ++i) {
                    if (i > 0)
                        *p++ = t;
                    p = feld(p, d.daten(i), d.laenge(i));
                }
            }
            for (const std::string *z : zellen)
                if (z) {
                    *p++ = t;
                    p = feld(p, z->data(), int(z->size()));
                }
        }
        std::memcpy(p, zeilenende.constData(), size_t(zeilenende.size()));
        p += zeilenende.size();
        puffer.resize(int(p - puffer.constData()));
        ersterDatensatz = false;
        weiter();
    }

    // Whether the next message is written; past the first ones it is only
    // counted, and its text need not be made.
    bool zaehleMeldung()
    {
        if (meldungen++ >= HoechstensMeldungen) {
            ++verschwiegen;
            return false;
        }
        return true;
    }
    void schreibeMeldung(int zeile, const QString &text, const char *vorsatz = "")
    {
        if (o.fortschritt)
            err << "\r\033[K";
        err << "feiertermin-cli: Zeile " << zeile << ": " << vorsatz << text << '\n';
    }
    void meldung(int zeile, const QString &text)
    {
        if (zaehleMeldung())
            schreibeMeldung(zeile, text);
    }

    // What a TERMIN read in a year gives a row: its fields, and the notes
    // that the row says (the calendar's history once a list, the reading's
    // notes where the row has its date).
    struct Antwort {
        Zellen z;
        QString fehler; // the text of z.fehler, for the message on stderr
        QStringList kalenderhinweise, hinweise;
        QVector<Treffer> treffer; // where asked for: the days, for the check of the row's calendar
        void leeren()
        {
            z.leeren();
            fehler.clear();
            kalenderhinweise.clear();
            hinweise.clear();
            treffer.clear();
        }
    };

    // The lines of the found day as bytes (ASCII: digits, month names,
    // "(jul.)", "v. Chr.").
    static void ascii(const Textpuffer &t, std::string &ziel)
    {
        char b[sizeof t.text / sizeof t.text[0]];
        for (int i = 0; i < t.n; ++i)
            b[i] = char(t.text[i].unicode());
        ziel.append(b, size_t(t.n));
    }

    // The answer to a TERMIN in a year, written into an, which is empty.
    void antwort(const TerminLesung &l, const QString &wortlaut, int jahreszahl, bool julianisch,
                 const Gebiet *gebiet, bool mitTreffer, Antwort &an)
    {
        const Jahresauswertung &j = jahr(jahreszahl, julianisch);
        const bool amOrt = !o.bistum.isEmpty() || o.jahresanfang; // ortsauskunft.h
        if (!gebiet && !mitTreffer && !o.wortlaut && !amOrt && antwortImJahr(l, j, julianisch, an))
            return;
        Einstellungen einstellungen{julianisch, j.osterrechnung, o.gedcom, o.wortlaut};
        einstellungen.interpretiert = o.interpretiert;
        einstellungen.gebiet = gebiet;
        einstellungen.bistum = o.bistum;
        einstellungen.jahresanfang = o.jahresanfang;
        Terminauskunft a = imJahresstil(einstellungen, jahreszahl) ? ortsAuskunft(l, wortlaut, jahreszahl, einstellungen)
                           : gebiet ? terminAuskunft(l.termin, wortlaut, jahreszahl, *gebiet,
                                                   gebietsjahr(gebiet, jahreszahl), einstellungen)
                                  : terminAuskunft(l, wortlaut, j, einstellungen);
        const Stapelfelder f = stapelFelder(a, einstellungen, jahreszahl);
        if (mitOstern())
            kodiere(f.osterrechnung, an.z.ostern);
        an.fehler = f.fehler;
        kodiere(f.fehler, an.z.fehler);
        kodiere(f.ergebnis, an.z.ergebnis);
        kodiere(f.gedcom, an.z.gedcom);
        kodiere(f.phrase, an.z.phrase);
        an.kalenderhinweise = std::move(a.kalenderhinweise);
        if (an.fehler.isEmpty())
            an.hinweise = std::move(a.hinweise);
        if (mitTreffer)
            an.treffer = std::move(a.treffer);
    }

    // The common row, a TERMIN of one day in the year without a territory
    // and without the words beside the date: what terminAuskunft and
    // stapelFelder give it, its lines written straight as bytes, without the
    // strings of a Terminauskunft (most of a row's time went into making,
    // converting and freeing them). False, with an untouched, for any other
    // row: an error, a day the year has twice.
    bool antwortImJahr(const TerminLesung &l, const Jahresauswertung &j, bool julianisch, Antwort &an)
    {
        TerminAufloesung t = loeseTerminAuf(l, j);
        if (!t.ok() || t.tage.size() != 1)
            return false;
        const TerminTag &tag = t.tage.first();
        if (tag.genauigkeit == Genauigkeit::Genau) {
            // terminErgebnis's lines of the day are sonntagsErgebnis's.
            const Sonntagstexte texte = sonntagsTexte(tag.datum, julianisch, o.gedcom);
            kodiere(tag.name, an.z.ergebnis);
            an.z.ergebnis += ": ";
            ascii(texte.datum, an.z.ergebnis);
            ascii(texte.gedcom, an.z.gedcom);
        } else {
            const Ergebnis e = terminErgebnis(tag, julianisch, o.gedcom);
            kodiere(e.zeile, an.z.ergebnis);
            kodiere(e.gedcom, an.z.gedcom);
        }
        if (mitOstern())
            kodiere(osterrechnungName(j.osterrechnung, julianisch), an.z.ostern);
        an.kalenderhinweise = kalenderhinweise(l.termin, j, t.tage);
        an.hinweise = std::move(t.hinweise);
        return true;
    }

    // The answers of the (TERMIN, year, calendar) met so far, for the rows
    // without a territory: a register repeats its Sundays and feasts from
    // year to year. At most GemerktHoechstens at a time; a list that fills
    // them with fewer repeats than answers is taken for one whose rows
    // seldom repeat, and is answered row by row from then on.
    static constexpr size_t GemerktHoechstens = 1 << 14;
    struct Merkschluessel {
        const TerminLesung *lesung;
        int jahr; // twice the year, plus one for the Julian calendar
        bool operator==(const Merkschluessel &k) const { return lesung == k.lesung && jahr == k.jahr; }
    };
    struct Merkhash {
        size_t operator()(const Merkschluessel &k) const
        {
            return std::hash<const void *>()(k.lesung) ^ (size_t(k.jahr) * 0x9E3779B97F4A7C15ull);
        }
    };
    std::unordered_map<Merkschluessel, Antwort, Merkhash> gemerkt;
    size_t wiederholt = 0; // answers taken from gemerkt since it was last emptied
    bool merken = true;
    Antwort einzeln; // the answer of a row not kept in gemerkt, its room used again

    // The answer from gemerkt, or made and kept there; merken must be on.
    const Antwort &gemerkteAntwort(const TerminLesung &l, const QString &wortlaut, int jahreszahl, bool julianisch)
    {
        const Merkschluessel k{&l, jahreszahl * 2 + (julianisch ? 1 : 0)};
        const auto it = gemerkt.find(k);
        if (it != gemerkt.end()) {
            ++wiederholt;
            return it->second;
        }
        if (gemerkt.size() >= GemerktHoechstens) {
            merken = wiederholt >= gemerkt.size();
            gemerkt.clear();
            wiederholt = 0;
            if (!merken) {
                einzeln.leeren();
                antwort(l, wortlaut, jahreszahl, julianisch, nullptr, false, einzeln);
                return einzeln;
            }
        }
        Antwort &neu = gemerkt[k];
        antwort(l, wortlaut, jahreszahl, julianisch, nullptr, false, neu);
        return neu;
    }

    // Notes said once a list, at the first row that has them.
    void sageEinmal(int zeile, const QStringList &hinweise)
    {
        for (const QString &h : hinweise)
            if (!gesagt.contains(h)) {
                gesagt << h;
                if (zaehleMeldung())
                    schreibeMeldung(zeile, h, "Hinweis: ");
            }
    }

    // The notes of the answer for the row on line zeile.
    void melde(int zeile, const Antwort &a)
    {
        sageEinmal(zeile, a.kalenderhinweise);
        for (const QString &h : a.hinweise)
            if (zaehleMeldung())
                schreibeMeldung(zeile, h, "Hinweis: ");
    }

    // What the conversion reads of a row. The texts of year, TERMIN and
    // calendar are made only where a message or the words beside the date
    // need them: most rows are plain ASCII read straight from their bytes.
    struct Zeilenwerte {
        QString jahr, termin, kalender;
        QString gebiet; // the row's territory, where the list has the column
        bool mitJahr = false, mitTermin = false, mitKalender = false;
        int jahreszahl = 0;  // leseJahr of the year's text
        int kalenderArt = -1; // leseKalender of the calendar's text
    };

    // The field's bytes without the blanks around it, when it is ASCII
    // throughout (then its text is those bytes, as feldText makes it); false
    // for a field that must be decoded.
    bool asciiFeld(const Datensatz &d, int spalte, const char *&a, int &n) const
    {
        a = d.daten(spalte);
        n = d.laenge(spalte);
        if (!istAscii(a, n))
            return false;
        const auto leer = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
        while (n > 0 && leer(*a)) {
            ++a;
            --n;
        }
        while (n > 0 && leer(a[n - 1]))
            --n;
        return true;
    }

    Zeilenwerte zeilenwerte(const Datensatz &d)
    {
        Zeilenwerte w;
        const char *a = nullptr;
        int n = 0;
        if (asciiFeld(d, spalten.jahr, a, n)) {
            w.jahreszahl = leseJahr(a, n);
            if (n > 0 && w.jahreszahl < 1)
                w.jahr = QString::fromLatin1(a, n);
            w.mitJahr = n > 0;
        } else {
            w.jahr = feldText(d, spalten.jahr);
            w.jahreszahl = leseJahr(w.jahr);
            w.mitJahr = !w.jahr.isEmpty();
        }
        if (asciiFeld(d, spalten.termin, a, n)) {
            if (o.wortlaut)
                w.termin = QString::fromLatin1(a, n);
            w.mitTermin = n > 0;
        } else {
            w.termin = feldText(d, spalten.termin);
            w.mitTermin = !w.termin.isEmpty();
        }
        if (spalten.kalender >= 0) {
            if (asciiFeld(d, spalten.kalender, a, n)) {
                w.kalenderArt = leseKalender(a, n);
                if (n > 0 && w.kalenderArt < 0)
                    w.kalender = QString::fromLatin1(a, n);
                w.mitKalender = n > 0;
            } else {
                w.kalender = feldText(d, spalten.kalender);
                w.kalenderArt = leseKalender(w.kalender);
                w.mitKalender = !w.kalender.isEmpty();
            }
        }
        if (spalten.gebiet >= 0)
            w.gebiet = feldText(d, spalten.gebiet);
        return w;
    }

    // The row's cells: of a kept answer, or of einzeln.
    const Zellen &umrechnen(const Datensatz &d, const Zeilenwerte &w)
    {
        if (!w.mitJahr && !w.mitTermin)
            return keineZellen; // nothing to convert: a blank row or a row of notes
        ++zeilen;
        bool julianisch = o.isJulianisch;
        QString fehler;
        const int jahreszahl = w.jahreszahl;
        if (!w.mitJahr) {
            fehler = QStringLiteral("Das Jahr fehlt.");
        } else if (jahreszahl < 1) {
            bool ziffern = true;
            for (const QChar c : w.jahr)
                ziffern = ziffern && c >= QLatin1Char('0') && c <= QLatin1Char('9');
            fehler = QStringLiteral("Ungültiges Jahr „") % w.jahr
                     % (ziffern ? QStringLiteral("“. Das Jahr muss zwischen 1 und 9999 liegen.")
                                : QStringLiteral("“; erwartet wird eine Zahl von 1 bis 9999."));
        } else if (!w.mitTermin) {
            fehler = QStringLiteral("Der TERMIN fehlt.");
        }
        if (fehler.isEmpty() && w.mitKalender) {
            const int k = w.kalenderArt;
            if (k < 0)
                fehler = QStringLiteral("Unbekannter Kalender „") % w.kalender
                         % QStringLiteral("“; erlaubt sind j, jul., julianisch, a. St. und alter Stil für den "
                                          "julianischen, g, greg., gregorianisch, n. St. und neuer Stil für den "
                                          "gregorianischen Kalender.");
            else
                julianisch = k == 1;
        }
        const Gebiet *gebiet = o.gebiet;
        if (fehler.isEmpty() && !w.gebiet.isEmpty()) {
            auto g = gebiete.find(w.gebiet);
            if (g == gebiete.end())
                g = gebiete.insert(w.gebiet, findeGebiet(w.gebiet));
            gebiet = g->gebiet;
            if (!g->ok())
                fehler = g->fehler;
        }
        // The row's own calendar says how the register dated: it wins over
        // the territory, which then only checks it.
        const Gebiet *pruefen = w.mitKalender ? gebiet : nullptr;
        if (pruefen)
            gebiet = nullptr;
        if (fehler.isEmpty()) {
            const char *p = d.daten(spalten.termin);
            const int n = d.laenge(spalten.termin);
            const TerminLesung &l = lesung(p, n);
            if (!l.ok()) {
                fehler = l.fehler;
            } else {
                einzeln.leeren();
                const Antwort *a = &einzeln;
                if (gebiet || pruefen) {
                    antwort(l, w.termin, jahreszahl, julianisch, gebiet, true, einzeln);
                    for (const Treffer &t : einzeln.treffer)
                        if (pruefen && (kalenderAm(*pruefen, t.tag.datum) == Kalender::Julianisch) != julianisch
                            && zaehleMeldung())
                            schreibeMeldung(d.zeile(), QStringLiteral("Hinweis: Die Zeile nennt den ")
                                                           % kalenderName(julianisch ? Kalender::Julianisch
                                                                                     : Kalender::Gregorianisch)
                                                           % QStringLiteral("en Kalender; dort galt an dem Tag: ")
                                                           % kalenderGrund(*pruefen, t.tag.datum) % QLatin1Char('.'));
                } else if (!merken) {
                    antwort(l, w.termin, jahreszahl, julianisch, nullptr, false, einzeln);
                } else {
                    a = &gemerkteAntwort(l, w.termin, jahreszahl, julianisch);
                }
                melde(d.zeile(), *a);
                if (a->fehler.isEmpty()) {
                    sageEinmal(d.zeile(), l.hinweise);
                } else {
                    ++fehlerhaft;
                    meldung(d.zeile(), a->fehler);
                }
                return a->z;
            }
        }
        // An error found before the TERMIN was resolved: the only cell.
        ++fehlerhaft;
        meldung(d.zeile(), fehler);
        einzeln.leeren();
        kodiere(fehler, einzeln.z.fehler);
        return einzeln.z;
    }

    void verarbeite(const QByteArray &daten, const Datensatz &d, int index)
    {
        if (index == kopfIndex) {
            if (o.format != Format::Json) {
                const Zellen k{"ergebnis", "gedcom", phraseName().data(), "osterrechnung", "fehler"};
                zeileSchreiben(daten, d, k);
            }
            return;
        }
        if (index < kopfIndex) { // lines above the header, such as a title
            zeileSchreiben(daten, d, keineZellen);
            return;
        }
        zeileSchreiben(daten, d, umrechnen(d, zeilenwerte(d)));
    }
};

// The header as it reads, for a message.
QString kopfText(const Stapel &s, const Datensatz &d)
{
    QStringList felder;
    for (int i = 0; i < d.anzahl(); ++i)
        felder.append(s.feldText(d, i));
    return QStringLiteral("„") % felder.join(QLatin1Char(s.trenner == '\t' ? ' ' : s.trenner)).simplified().left(80)
           % QStringLiteral("“");
}

// Which columns the list has: by --spalten, by the header's names, or, for a
// list without a header, year, TERMIN and calendar in this order. The header
// is the first of the list's first rows that names a year and a TERMIN
// column; rows above it (a title) pass through. Returns an empty text, or
// why the columns cannot be found.
QString findeSpalten(const Stapel &s, const Liste &liste, Spalten &spalten, int &kopfIndex)
{
    const Spalten vorgabe = s.o.spalten;
    std::vector<int> erste; // the first non-blank records
    for (size_t i = 0; i < liste.saetze.size() && erste.size() < 10; ++i)
        if (!istLeer(Datensatz{&liste, liste.saetze[i]}))
            erste.push_back(int(i));
    kopfIndex = -1;
    if (erste.empty()) {
        spalten = vorgabe.gesetzt() ? vorgabe : Spalten{0, 1, 2, -1};
        return QString();
    }
    auto felder = [&](int index) {
        const Datensatz d{&liste, liste.saetze[size_t(index)]};
        QStringList f;
        for (int i = 0; i < d.anzahl(); ++i)
            f.append(falte(s.feldText(d, i)));
        return f;
    };
    for (const int index : erste) {
        const QStringList kopf = felder(index);
        const int jahr = findeSpalte(kopf, JahrNamen), termin = findeSpalte(kopf, TerminNamen);
        if (jahr >= 0 && termin >= 0) {
            kopfIndex = index;
            spalten = {jahr, termin, findeSpalte(kopf, KalenderNamen), findeSpalte(kopf, GebietNamen)};
            if (vorgabe.gesetzt())
                spalten = vorgabe;
            return QString();
        }
    }
    // No row names both: the first row is a header or already a row of data.
    const int index = erste.front();
    const Datensatz d{&liste, liste.saetze[size_t(index)]};
    const QStringList kopf = felder(index);
    const Spalten probe = vorgabe.gesetzt() ? vorgabe : Spalten{0, 1, 2, -1};
    const QString jahrFeld = s.feldText(d, probe.jahr);
    const bool daten = (!jahrFeld.isEmpty() && jahrFeld.at(0).isDigit())
                       || leseTermin(s.feldText(d, probe.termin), Vorschlaege::Ohne).ok();
    const int jahr = findeSpalte(kopf, JahrNamen), termin = findeSpalte(kopf, TerminNamen);
    if (vorgabe.gesetzt()) {
        spalten = vorgabe;
        kopfIndex = daten && jahr < 0 && termin < 0 ? -1 : index;
        return QString();
    }
    if (daten && jahr < 0 && termin < 0) {
        spalten = probe;
        return QString();
    }
    const QString wie = QStringLiteral(" Gesucht werden die Spalten „Jahr“ (auch Taufjahr, Anno, Year) und "
                                       "„Termin“ (auch Sonntag, Feiertag, Datum laut Kirchenbuch, Tag); "
                                       "andere Spalten nennt --spalten, etwa --spalten jahr=2,termin=3.");
    if (jahr >= 0)
        return QStringLiteral("Die Kopfzeile ") % kopfText(s, d) % QStringLiteral(" nennt keine Spalte für den TERMIN.")
               % wie;
    if (termin >= 0)
        return QStringLiteral("Die Kopfzeile ") % kopfText(s, d) % QStringLiteral(" nennt keine Spalte für das Jahr.")
               % wie;
    return QStringLiteral("Die Kopfzeile ") % kopfText(s, d)
           % QStringLiteral(" nennt weder eine Spalte für das Jahr noch eine für den TERMIN.") % wie;
}

} // namespace

QString leseSpalten(const QString &text, Spalten &spalten)
{
    const QString beispiel = QStringLiteral("; erwartet wird etwa jahr=2,termin=3,kalender=4 (Spaltennummern ab 1 "
                                            "oder Buchstaben wie jahr=B).");
    Spalten s;
    for (const QString &teil : text.split(QLatin1Char(','))) {
        const int gleich = teil.indexOf(QLatin1Char('='));
        const QString name = teil.left(gleich).trimmed().toLower();
        const QString wert = teil.mid(gleich + 1).trimmed().toUpper();
        int *ziel = name == QLatin1String("jahr")       ? &s.jahr
                    : name == QLatin1String("termin")   ? &s.termin
                    : name == QLatin1String("kalender") ? &s.kalender
                    : name == QLatin1String("gebiet")   ? &s.gebiet
                                                        : nullptr;
        if (gleich < 0 || !ziel)
            return QStringLiteral("Unbekannte Angabe „") % teil.trimmed() % QStringLiteral("“ zu --spalten") % beispiel;
        int nummer = 0;
        bool ziffern = !wert.isEmpty(), buchstaben = !wert.isEmpty();
        for (const QChar c : wert) {
            ziffern = ziffern && c >= QLatin1Char('0') && c <= QLatin1Char('9');
            buchstaben = buchstaben && c >= QLatin1Char('A') && c <= QLatin1Char('Z');
        }
        if (ziffern && wert.size() <= 4)
            nummer = wert.toInt();
        else if (buchstaben && wert.size() <= 3)
            for (const QChar c : wert)
                nummer = nummer * 26 + (c.unicode() - 'A' + 1);
        if (nummer < 1)
            return QStringLiteral("Ungültige Spalte „") % teil.trimmed() % QStringLiteral("“ zu --spalten") % beispiel;
        if (*ziel >= 0)
            return QStringLiteral("Die Spalte für ") % name % QStringLiteral(" steht zweimal in --spalten.");
        *ziel = nummer - 1;
    }
    if (s.jahr < 0 || s.termin < 0)
        return QStringLiteral("--spalten braucht die Spalten jahr und termin") % beispiel;
    const int nummern[] = {s.jahr, s.termin, s.kalender, s.gebiet};
    for (int i = 0; i < 4; ++i)
        for (int k = i + 1; k < 4; ++k)
            if (nummern[i] >= 0 && nummern[i] == nummern[k])
                return QStringLiteral("--spalten nennt die Spalte ") % QString::number(nummern[i] + 1)
                       % QStringLiteral(" zweimal.");
    spalten = s;
    return QString();
}

int verarbeiteStapel(const QByteArray &daten, const StapelOptionen &optionen, QTextStream &out, QTextStream &err)
{
    Stapel s(optionen, out, err);
    const bool bom = daten.startsWith("\xEF\xBB\xBF");
    s.kodierung = bom || istUtf8(daten) ? Kodierung::Utf8 : Kodierung::Windows1252;
    const char *const anfang = daten.constData();
    const char *const ende = anfang + daten.size();
    int von = bom ? 3 : 0;
    char trenner = 0;
    const int sep = sepZeile(anfang + von, ende, trenner);
    s.trenner = sep ? trenner : erkenneTrenner(anfang + von, ende);
    s.zeilenende = erkenneZeilenende(anfang + von, ende);

    Liste liste;
    if (const int zeile = lies(daten, von + sep, sep ? 2 : 1, s.trenner, liste)) {
        err << "feiertermin-cli: Zeile " << zeile
            << QStringLiteral(": Das Anführungszeichen wird bis zum Ende der Liste nicht geschlossen.\n");
        return 1;
    }
    const QString spaltenFehler = findeSpalten(s, liste, s.spalten, s.kopfIndex);
    if (!spaltenFehler.isEmpty()) {
        err << "feiertermin-cli: " << spaltenFehler << '\n';
        return 1;
    }
    s.breite = std::max(liste.breite, 2);

    // The byte-order mark and the line "sep=;" stay where they were.
    if (optionen.format != Format::Json) {
        s.puffer.append(anfang, von + sep);
        if (sep && !s.puffer.endsWith('\n') && !s.puffer.endsWith('\r'))
            s.puffer += s.zeilenende;
    }
    const int anzahl = int(liste.saetze.size());
    const int schritt = anzahl > 100000 ? 50000 : 0;
    for (int i = 0; i < anzahl; ++i) {
        s.verarbeite(daten, Datensatz{&liste, liste.saetze[size_t(i)]}, i);
        if (optionen.fortschritt && schritt && (i + 1) % schritt == 0)
            err << "\rfeiertermin-cli: " << (i + 1) << " von " << anzahl << " Zeilen" << Qt::flush;
    }
    if (optionen.fortschritt && schritt)
        err << "\r\033[K";
    if (optionen.format == Format::Json)
        s.puffer += s.ersterDatensatz ? QByteArray("[]\n") : QByteArray("\n]\n");
    s.schreibe();

    if (s.verschwiegen > 0)
        err << "feiertermin-cli: " << s.verschwiegen
            << (s.verschwiegen == 1 ? QStringLiteral(" weitere Meldung steht") : QStringLiteral(" weitere Meldungen stehen"))
            << QStringLiteral(" nicht hier; die Fehler nennt die Spalte fehler.\n");
    if (s.fehlerhaft > 0) {
        err << "feiertermin-cli: " << s.fehlerhaft << " von " << s.zeilen << (s.zeilen == 1 ? " Zeile" : " Zeilen")
            << (s.fehlerhaft == 1 ? QStringLiteral(" ließ") : QStringLiteral(" ließen"))
            << " sich nicht umrechnen.\n";
        return 1;
    }
    return 0;
}
