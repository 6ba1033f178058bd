// The batch mode, feiertermin-cli --stapel, with any bytes as the list on
// standard input: CSV, TSV or semicolons, quotes, CRLF, a byte-order mark,
// a first line "sep=;", UTF-8 or Windows-1252. A hash of the bytes picks the
// options: text output in the Gregorian calendar, TSV in the Julian calendar
// with GEDCOM 7, or JSON.
//
// Properties, besides running clean under the sanitizers:
//  - the exit status is 0 or 1;
//  - a list whose last quote is never closed, or whose header names no year
//    or TERMIN column, is refused as a whole: status 1, the reason on stderr
//    and nothing on stdout;
//  - else the output, read back with the same CSV rules (libcsv, spaces kept),
//    keeps every row of the input in order, a line "sep=;" first unchanged:
//    its fields first, byte for byte, padded with empty ones to the widest
//    row, then ergebnis, gedcom and fehler, in the list's encoding (UTF-8 with
//    a byte-order mark or where the bytes are UTF-8, else Windows-1252); as
//    JSON, one object per row but the header, with the same fields, decoded,
//    in "eingabe";
//  - no row has a result and an error; an error is a German message; every
//    GEDCOM date of a result lies in a year that a field of the row names, and
//    no cell holds two dates;
//  - the status is 1 exactly when a row has an error.
#include "cli.h"
#include "pruefen.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringBuilder>
#include <QTextCodec>
#include <QTextStream>

#include <csv.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

// A record's fields, each a view into the bytes of its reading.
using Satz = std::vector<std::string_view>;

struct Lesung {
    // Every field's bytes, one after the other: never more than the list's
    // own (a field is a piece of the list, at most without its quotes), so
    // reserved once, the views into it stay valid. One buffer instead of one
    // array per field: the check allocates per row, not per field.
    std::vector<char> puffer;
    std::vector<Satz> saetze;
    bool offen = false; // the last quoted field never ends
};

void feld(void *s, size_t n, void *daten)
{
    Lesung &l = *static_cast<Lesung *>(daten);
    if (l.puffer.size() + n > l.puffer.capacity()) {
        std::fputs("fuzz_stapel: ein Feld ist länger als die Liste\n", stderr);
        std::abort();
    }
    const size_t anfang = l.puffer.size();
    l.puffer.insert(l.puffer.end(), static_cast<const char *>(s), static_cast<const char *>(s) + n);
    l.saetze.back().emplace_back(l.puffer.data() + anfang, n);
}

void satz(int, void *daten)
{
    static_cast<Lesung *>(daten)->saetze.emplace_back();
}

int keinLeerraum(unsigned char)
{
    return 0;
}

// The list read with libcsv's rules, as the tool documents them: RFC 4180
// quotes, spaces kept, empty lines skipped. A quote that is never closed
// shows in the parser's state at the end (CSV_STRICT_FINI would tell it only
// in strict mode, which reads other lists than the tool does).
Lesung lies(const QByteArray &daten, char trenner)
{
    Lesung l;
    l.puffer.reserve(size_t(daten.size()) + 1);
    csv_parser p;
    csv_init(&p, 0);
    csv_set_delim(&p, static_cast<unsigned char>(trenner));
    csv_set_space_func(&p, keinLeerraum);
    l.saetze.emplace_back(); // the record being read
    csv_parse(&p, daten.constData(), size_t(daten.size()), feld, satz, &l);
    const int innerhalbDesFelds = 2; // libcsv's FIELD_BEGUN
    l.offen = p.quoted && p.pstate == innerhalbDesFelds;
    csv_fini(&p, feld, satz, &l);
    csv_free(&p);
    l.saetze.pop_back();
    return l;
}

// The list's encoding as the tool documents it.
struct Text {
    bool utf8 = true;
    QString operator()(std::string_view b) const
    {
        if (utf8)
            return ::utf8(QByteArray::fromRawData(b.data(), int(b.size())));
        // Windows-1252 gives each byte one character of its own, so Qt's
        // codec is asked once per byte value: its converter, made anew on
        // every call, cost more than the rest of the check.
        static const std::array<QChar, 256> zeichen = [] {
            QTextCodec *const windows1252 = QTextCodec::codecForName("Windows-1252");
            std::array<QChar, 256> z{};
            for (int i = 0; i < 256; ++i) {
                const QString c = windows1252->toUnicode(QByteArray(1, char(i)));
                z[size_t(i)] = c.size() == 1 ? c.at(0) : QChar(QChar::ReplacementCharacter);
            }
            return z;
        }();
        QString s(int(b.size()), Qt::Uninitialized);
        QChar *z = s.data();
        for (const char c : b)
            *z++ = zeichen[static_cast<unsigned char>(c)];
        return s;
    }
};

// A row's result and GEDCOM lines and error; false with the reason in grund
// when they do not fit together or to the row.
bool pruefeErgebnis(const QString &ergebnis, const QString &gedcom, const QString &fehler, const Satz &s,
                    const Text &text, bool &fehlerhaft, const char *&grund)
{
    fehlerhaft = !fehler.isEmpty();
    if (fehlerhaft && !ergebnis.isEmpty()) {
        grund = "Ergebnis und Fehler zugleich";
        return false;
    }
    if (fehlerhaft) {
        if (!istMeldung(fehler) || !gedcom.isEmpty()) {
            grund = "Fehler ist keine Meldung oder hat eine GEDCOM-Zeile";
            return false;
        }
        return true;
    }
    if (ergebnis.isEmpty() != gedcom.isEmpty() || ergebnis.contains(QLatin1Char('|'))
        || gedcom.contains(QLatin1Char('|'))) {
        grund = "GEDCOM-Zeile ohne Ergebnis oder mehr als ein Datum in einer Zelle";
        return false;
    }
    if (gedcom.isEmpty())
        return true;
    QString g = gedcom;
    if (g.endsWith(QLatin1String(" B.C.")))
        g.chop(5);
    const int jahr = g.section(QLatin1Char(' '), -1).toInt();
    for (const std::string_view f : s) {
        bool ok = false;
        if (text(f).trimmed().toInt(&ok) == jahr && ok)
            return true;
    }
    grund = "GEDCOM-Datum nicht im Jahr der Zeile";
    return false;
}

enum class Form { Text, Tsv, Json };

// Whether the output fits the input read with the separator; else the reason.
const char *vergleiche(const Lesung &ein, const QByteArray &aus, Form form, char trenner, int status,
                       const Text &text)
{
    bool einFehler = false;
    const char *grund = nullptr;
    if (form == Form::Json) {
        QJsonParseError fehler;
        const QJsonDocument d = QJsonDocument::fromJson(aus, &fehler);
        if (fehler.error != QJsonParseError::NoError || !d.isArray())
            return "kein JSON-Array";
        const QJsonArray a = d.array();
        if (size_t(a.size()) != ein.saetze.size() && size_t(a.size()) + 1 != ein.saetze.size())
            return "nicht eine JSON-Zeile je Zeile";
        // The header is left out: the rows before it fit row by row, those after it one further on.
        const size_t versatz = ein.saetze.size() - size_t(a.size());
        int vorige = 0;
        for (int k = 0; k < a.size(); ++k) {
            const QJsonObject o = a.at(k).toObject();
            const QJsonArray e = o.value(QStringLiteral("eingabe")).toArray();
            auto passt = [&](const Satz &s) {
                if (size_t(e.size()) != s.size())
                    return false;
                // (Qt's JSON reader drops U+FEFF written as it is inside some
                // strings, so the comparison leaves them out.)
                for (int i = 0; i < e.size(); ++i)
                    if (!e.at(i).isString()
                        || text(s[size_t(i)]).remove(QChar(0xFEFF)) != e.at(i).toString().remove(QChar(0xFEFF)))
                        return false;
                return true;
            };
            const Satz &s = ein.saetze[size_t(k)];
            const Satz *zeile = passt(s) ? &s : nullptr;
            if (!zeile && versatz && passt(ein.saetze[size_t(k) + 1]))
                zeile = &ein.saetze[size_t(k) + 1];
            if (!zeile)
                return "eingabe gibt ein Feld nicht wieder";
            const int nummer = o.value(QStringLiteral("zeile")).toInt();
            if (nummer < 1 || nummer < vorige)
                return "Zeilennummern nicht aufsteigend";
            vorige = nummer;
            bool f = false;
            if (!pruefeErgebnis(o.value(QStringLiteral("ergebnis")).toString(), o.value(QStringLiteral("gedcom")).toString(),
                                o.value(QStringLiteral("fehler")).toString(), *zeile, text, f, grund))
                return grund;
            einFehler = einFehler || f;
        }
    } else {
        const Lesung zurueck = lies(aus, form == Form::Tsv ? '\t' : trenner);
        if (zurueck.offen || zurueck.saetze.size() != ein.saetze.size())
            return "nicht eine Ausgabezeile je Zeile";
        size_t breite = 2;
        for (const Satz &s : ein.saetze)
            breite = std::max(breite, s.size());
        // A list with a territory column gains the column osterrechnung
        // before fehler: its header row names it.
        size_t ostern = 0;
        // (Compared as bytes: in UTF-8 and in Windows-1252 alike, only
        // these bytes read as these ASCII names.)
        for (const Satz &z : zurueck.saetze)
            if (z.size() == breite + 4 && z[breite] == "ergebnis" && z[breite + 2] == "osterrechnung")
                ostern = 1;
        bool kopf = false;
        for (size_t k = 0; k < ein.saetze.size(); ++k) {
            const Satz &s = ein.saetze[k];
            const Satz &z = zurueck.saetze[k];
            if (z.size() != breite + 3 + ostern)
                return "Ausgabezeile mit falscher Spaltenzahl";
            for (size_t i = 0; i < breite; ++i)
                if (i < s.size() ? s[i] != z[i] : !z[i].empty())
                    return "Ausgabe gibt ein Feld der Eingabe nicht wieder";
            const QString ergebnis = text(z[breite]), gedcom = text(z[breite + 1]),
                          fehler = text(z[breite + 2 + ostern]);
            if (ergebnis == QLatin1String("ergebnis") && gedcom == QLatin1String("gedcom")
                && fehler == QLatin1String("fehler")) {
                if (kopf)
                    return "zwei Kopfzeilen";
                kopf = true;
                continue;
            }
            bool f = false;
            if (!pruefeErgebnis(ergebnis, gedcom, fehler, s, text, f, grund))
                return grund;
            einFehler = einFehler || f;
        }
    }
    if (status != (einFehler ? 1 : 0))
        return "Rückgabewert passt nicht zu den Fehlern der Zeilen";
    return nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray daten(reinterpret_cast<const char *>(data), int(size));
    std::uint32_t h = 2166136261u; // FNV-1a
    for (std::size_t i = 0; i < size; ++i)
        h = (h ^ data[i]) * 16777619u;
    const Form form = Form(h % 3);
    QStringList argumente{QStringLiteral("--stapel")};
    if (form == Form::Tsv)
        argumente = QStringList{QStringLiteral("-j"), QStringLiteral("--format=tsv"), QStringLiteral("--gedcom=7"),
                                QStringLiteral("--stapel")};
    else if (form == Form::Json)
        argumente = QStringList{QStringLiteral("--format=json"), QStringLiteral("--stapel")};

    // The output as bytes, in the list's own encoding.
    QBuffer ausgabe;
    ausgabe.open(QIODevice::WriteOnly);
    QString fehler;
    QTextStream out(&ausgabe), err(&fehler);
    QBuffer eingabe;
    eingabe.setData(daten);
    eingabe.open(QIODevice::ReadOnly);
    const int status = runCli(argumente, out, err, &eingabe);
    const QByteArray aus = ausgabe.data();
    // Put together only for a broken property.
    auto beschreibung = [&] {
        return QString(argumente.join(QLatin1Char(' ')) % QStringLiteral("\nListe: ") % latin1(daten)
                       % QStringLiteral("\nstdout: ") % latin1(aus) % QStringLiteral("\nstderr: ") % fehler);
    };
    if (status != 0 && status != 1)
        verletzt("Rückgabewert weder 0 noch 1", beschreibung());

    // The list without its byte-order mark and its line "sep=;", read with
    // each separator: the output must fit one reading. (The tool takes the
    // separator from the first row; which reading it chose shows in the output.)
    const bool bom = daten.startsWith("\xEF\xBB\xBF");
    const Text text{bom || istUtf8(daten)};
    QByteArray liste = bom ? daten.mid(3) : daten;
    QByteArray rest = form == Form::Json || !bom ? aus : aus.mid(3);
    if (form != Form::Json && bom && !aus.isEmpty() && !aus.startsWith("\xEF\xBB\xBF"))
        verletzt("Byte-Order-Mark nicht erhalten", beschreibung());
    // Any byte after "sep=" is the separator, a NUL byte too.
    bool sepZeile = false;
    char sep = 0;
    // A line ends at LF, CRLF or a lone CR.
    auto zeilenende = [](const QByteArray &b) {
        const char *const anfang = b.constData();
        return int(std::find_if(anfang, anfang + b.size(), [](char c) { return c == '\n' || c == '\r'; }) - anfang);
    };
    auto naechsteZeile = [](const QByteArray &b, int ende) {
        if (ende < b.size() && b.at(ende) == '\r' && ende + 1 < b.size() && b.at(ende + 1) == '\n')
            ++ende;
        return b.mid(ende + 1);
    };
    const QByteArray ersteZeile = liste.left(zeilenende(liste));
    if (ersteZeile.size() == 5 && ersteZeile.left(4).toLower() == "sep=" && ersteZeile.at(4) != '"') {
        sepZeile = true;
        sep = ersteZeile.at(4);
        liste = naechsteZeile(liste, ersteZeile.size());
        if (form != Form::Json && !aus.isEmpty()) {
            if (!rest.startsWith(ersteZeile))
                verletzt("Zeile sep= nicht erhalten", beschreibung());
            rest = naechsteZeile(rest, zeilenende(rest));
        }
    }
    const bool abgelehnt = fehler.contains(QStringLiteral("Das Anführungszeichen wird bis zum Ende der Liste nicht geschlossen."))
                           || fehler.contains(QStringLiteral("feiertermin-cli: Die Kopfzeile"));
    if (abgelehnt && (status != 1 || !aus.isEmpty()))
        verletzt("abgelehnte Liste mit Ausgabe", beschreibung());
    if (abgelehnt && !fehler.contains(QStringLiteral("Anführungszeichen")))
        return 0; // the header's names: nothing more to compare
    const QByteArray kandidaten = sepZeile ? QByteArray(1, sep) : QByteArray("\t;,");
    // The separator most frequent in the first line is tried first, as the
    // tool mostly reads a list with it: the order saves readings, it decides
    // nothing.
    const QByteArray kopf = liste.left(zeilenende(liste));
    QByteArray reihe = kandidaten;
    std::stable_sort(reihe.begin(), reihe.end(), [&kopf](char a, char b) { return kopf.count(a) > kopf.count(b); });
    std::array<const char *, 3> grundJe{};
    for (const char trenner : reihe) {
        const Lesung ein = lies(liste, trenner);
        const char *grund = nullptr;
        if (abgelehnt)
            grund = ein.offen ? nullptr : "abgelehnt, obwohl jedes Anführungszeichen geschlossen wird";
        else
            grund = ein.offen ? "ein Anführungszeichen bleibt offen" : vergleiche(ein, rest, form, trenner, status, text);
        if (!grund)
            return 0;
        grundJe[size_t(kandidaten.indexOf(trenner))] = grund;
    }
    QString gruende;
    for (int i = 0; i < kandidaten.size(); ++i) {
        const char trenner = kandidaten.at(i);
        gruende += (trenner == '\t' ? QStringLiteral("\n  mit Tabulator: ") : QStringLiteral("\n  mit ")
                    + QLatin1Char(trenner) + QStringLiteral(": ")) + QString::fromUtf8(grundJe[size_t(i)]);
    }
    verletzt(qPrintable(QStringLiteral("keine Lesung der Liste passt zur Ausgabe") + gruende), beschreibung());
}
