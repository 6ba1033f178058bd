// The batch mode, feiertermin-cli --stapel, with any bytes as the list on
// standard input: CSV, TSV or semicolons, quotes, CRLF, a byte-order mark.
// A hash of the bytes picks the options: text output in the Gregorian
// calendar, TSV in the Julian calendar with GEDCOM 7, or JSON.
//
// Properties, besides running clean under the sanitizers:
//  - the exit status is 0 or 1;
//  - a list whose last quote is never closed is refused as a whole: status 1,
//    the reason on stderr and nothing on stdout;
//  - else the output, read back with the same CSV rules (libcsv), keeps every
//    row of the input in order: its fields first (UTF-8, or Latin-1 for
//    bytes that are no UTF-8), padded with empty ones to the widest row,
//    then ergebnis, gedcom and fehler; as JSON, one object per row but a
//    header, with the same fields in "eingabe";
//  - a row has a result exactly when it has no error; an error is a German
//    message; every GEDCOM date of a result lies in the row's year;
//  - the status is 1 exactly when a row has an error.
#include "cli.h"
#include "pruefen.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringBuilder>
#include <QTextStream>

#include <csv.h>

#include <cstdint>
#include <vector>

namespace {

using Satz = std::vector<QByteArray>;

struct Lesung {
    std::vector<Satz> saetze;
    bool offen = false; // the last quoted field never ends
};

void feld(void *s, size_t n, void *daten)
{
    static_cast<std::vector<Satz> *>(daten)->back().emplace_back(static_cast<const char *>(s), int(n));
}

void satz(int, void *daten)
{
    static_cast<std::vector<Satz> *>(daten)->emplace_back();
}

// The list read with libcsv's rules, as the tool documents them: RFC 4180
// quotes, spaces and tabs around unquoted fields dropped, empty lines
// skipped. A quote that is never closed shows in the parser's state at the
// end (CSV_STRICT_FINI would tell it only in strict mode, which reads other
// lists than the tool does).
Lesung lies(const QByteArray &daten, char trenner)
{
    Lesung l;
    csv_parser p;
    csv_init(&p, 0);
    csv_set_delim(&p, static_cast<unsigned char>(trenner));
    l.saetze.emplace_back(); // the record being read
    csv_parse(&p, daten.constData(), size_t(daten.size()), feld, satz, &l.saetze);
    const int innerhalbDesFelds = 2; // libcsv's FIELD_BEGUN
    l.offen = p.quoted && p.pstate == innerhalbDesFelds;
    csv_fini(&p, feld, satz, &l.saetze);
    csv_free(&p);
    l.saetze.pop_back();
    return l;
}

// What the tool makes of an input field: UTF-8, or Latin-1 for other bytes
// (Windows-1252's Latin-1 part, as old spreadsheets save). Bytes that are no
// UTF-8 but contain U+FFFD itself may stay UTF-8 with replacement characters.
// With ohneFeff, every U+FEFF is left out of the comparison.
bool gleichesFeld(const QByteArray &ein, const QString &aus, bool ohneFeff = false)
{
    auto gleich = [&](QString erwartet) {
        return ohneFeff ? erwartet.remove(QChar(0xFEFF)) == QString(aus).remove(QChar(0xFEFF)) : erwartet == aus;
    };
    if (istUtf8(ein))
        return gleich(utf8(ein));
    return gleich(latin1(ein)) || (ein.contains("\xEF\xBF\xBD") && gleich(utf8(ein)));
}

bool istKopf(const Lesung &ein)
{
    if (ein.saetze.empty() || ein.saetze.front().empty())
        return false;
    const QByteArray &f = ein.saetze.front().front();
    const QString erstes = (istUtf8(f) ? utf8(f) : latin1(f)).trimmed().toLower();
    return erstes == QLatin1String("jahr") || erstes == QLatin1String("year") || erstes == QLatin1String("anno");
}

// The year of a row, as written in its first field; 0 for none.
int jahrDerZeile(const Satz &s)
{
    if (s.empty())
        return 0;
    bool ok = false;
    const int j = latin1(s.front()).trimmed().toInt(&ok);
    return ok ? j : 0;
}

// A row's result and GEDCOM lines, error and year; false with the reason
// in grund when they do not fit together.
bool pruefeErgebnis(const QString &ergebnis, const QString &gedcom, const QString &fehler, int jahr,
                    bool &fehlerhaft, const char *&grund)
{
    fehlerhaft = !fehler.isEmpty();
    if (fehlerhaft == !ergebnis.isEmpty()) {
        grund = "Ergebnis und Fehler zugleich oder keins von beiden";
        return false;
    }
    if (fehlerhaft) {
        if (!istMeldung(fehler) || !gedcom.isEmpty()) {
            grund = "Fehler ist keine Meldung oder hat eine GEDCOM-Zeile";
            return false;
        }
        return true;
    }
    const QStringList teile = gedcom.split(QStringLiteral(" | "));
    if (teile.size() != ergebnis.split(QStringLiteral(" | ")).size()) {
        grund = "so viele GEDCOM-Daten wie Ergebnisse";
        return false;
    }
    for (const QString &g : teile)
        if (jahr < 1 || !g.endsWith(QLatin1Char(' ') + QString::number(jahr))) {
            grund = "GEDCOM-Datum nicht im Jahr der Zeile";
            return false;
        }
    return true;
}

enum class Form { Text, Tsv, Json };

// Whether the output fits the input read with the separator; else the reason.
const char *vergleiche(const Lesung &ein, const QString &aus, Form form, char trenner, int status)
{
    const bool kopf = istKopf(ein);
    bool einFehler = false;
    const char *grund = nullptr;
    if (form == Form::Json) {
        QJsonParseError fehler;
        const QJsonDocument d = QJsonDocument::fromJson(aus.toUtf8(), &fehler);
        if (fehler.error != QJsonParseError::NoError || !d.isArray())
            return "kein JSON-Array";
        const QJsonArray a = d.array();
        if (size_t(a.size()) + (kopf ? 1 : 0) != ein.saetze.size())
            return "nicht eine JSON-Zeile je Zeile";
        int vorige = 0;
        for (int k = 0; k < a.size(); ++k) {
            const QJsonObject o = a.at(k).toObject();
            const Satz &s = ein.saetze[size_t(k) + (kopf ? 1 : 0)];
            const QJsonArray e = o.value(QStringLiteral("eingabe")).toArray();
            if (size_t(e.size()) != s.size())
                return "eingabe hat nicht die Felder der Zeile";
            // (Qt's JSON reader drops U+FEFF written as it is inside some
            // strings, so the comparison leaves them out.)
            for (int i = 0; i < e.size(); ++i)
                if (!e.at(i).isString() || !gleichesFeld(s[size_t(i)], e.at(i).toString(), true))
                    return "eingabe gibt ein Feld nicht wieder";
            const int zeile = o.value(QStringLiteral("zeile")).toInt();
            if (zeile < 1 || zeile < vorige)
                return "Zeilennummern nicht aufsteigend";
            vorige = zeile;
            bool f = false;
            if (!pruefeErgebnis(o.value(QStringLiteral("ergebnis")).toString(), o.value(QStringLiteral("gedcom")).toString(),
                                o.value(QStringLiteral("fehler")).toString(), jahrDerZeile(s), f, grund))
                return grund;
            einFehler = einFehler || f;
        }
    } else {
        const Lesung zurueck = lies(aus.toUtf8(), form == Form::Tsv ? '\t' : trenner);
        if (zurueck.offen || zurueck.saetze.size() != ein.saetze.size())
            return "nicht eine Ausgabezeile je Zeile";
        size_t breite = 2;
        for (const Satz &s : ein.saetze)
            breite = std::max(breite, s.size());
        for (size_t k = 0; k < ein.saetze.size(); ++k) {
            const Satz &s = ein.saetze[k];
            const Satz &z = zurueck.saetze[k];
            if (z.size() != breite + 3)
                return "Ausgabezeile mit falscher Spaltenzahl";
            for (size_t i = 0; i < breite; ++i)
                if (i < s.size() ? !gleichesFeld(s[i], utf8(z[i])) : !z[i].isEmpty())
                    return "Ausgabe gibt ein Feld der Eingabe nicht wieder";
            const QString ergebnis = utf8(z[breite]), gedcom = utf8(z[breite + 1]),
                          fehler = utf8(z[breite + 2]);
            if (k == 0 && kopf) {
                if (ergebnis != QLatin1String("ergebnis") || gedcom != QLatin1String("gedcom")
                    || fehler != QLatin1String("fehler"))
                    return "Kopfzeile ohne ergebnis, gedcom, fehler";
                continue;
            }
            bool f = false;
            if (!pruefeErgebnis(ergebnis, gedcom, fehler, jahrDerZeile(s), f, grund))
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

    QString aus, fehler;
    QTextStream out(&aus), err(&fehler);
    QBuffer eingabe;
    eingabe.setData(daten);
    eingabe.open(QIODevice::ReadOnly);
    const int status = runCli(argumente, out, err, &eingabe);
    const QString beschreibung = argumente.join(QLatin1Char(' ')) % QStringLiteral("\nListe: ")
                                 % latin1(daten) % QStringLiteral("\nstdout: ") % aus
                                 % QStringLiteral("\nstderr: ") % fehler;
    if (status != 0 && status != 1)
        verletzt("Rückgabewert weder 0 noch 1", beschreibung);

    // The list without its byte-order mark, read with each separator: the
    // output must fit one reading. (The tool takes the separator from the
    // first row; which reading it chose shows in the output.)
    const QByteArray liste = daten.startsWith("\xEF\xBB\xBF") ? daten.mid(3) : daten;
    const bool abgelehnt = fehler.contains(QStringLiteral("Das Anführungszeichen wird bis zum Ende der Liste nicht geschlossen."));
    if (abgelehnt && (status != 1 || !aus.isEmpty()))
        verletzt("abgelehnte Liste mit Ausgabe", beschreibung);
    QString gruende;
    for (const char trenner : {'\t', ';', ','}) {
        const Lesung ein = lies(liste, trenner);
        const char *grund = nullptr;
        if (abgelehnt)
            grund = ein.offen ? nullptr : "abgelehnt, obwohl jedes Anführungszeichen geschlossen wird";
        else
            grund = ein.offen ? "ein Anführungszeichen bleibt offen" : vergleiche(ein, aus, form, trenner, status);
        if (!grund)
            return 0;
        gruende += (trenner == '\t' ? QStringLiteral("\n  mit Tabulator: ") : QStringLiteral("\n  mit ")
                    + QLatin1Char(trenner) + QStringLiteral(": ")) + QString::fromUtf8(grund);
    }
    verletzt(qPrintable(QStringLiteral("keine Lesung der Liste passt zur Ausgabe") + gruende), beschreibung);
}
