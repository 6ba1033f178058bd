#include "stapel.h"

#include "auskunft.h"

#include "termin.h"

#include <QHash>
#include <QStringBuilder>

#include <csv.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// The whole list as read: every field's bytes back to back in one buffer,
// so that no record needs a buffer of its own.
struct Liste {
    struct Satz {
        int erstesFeld;
        int anzahl;
        int zeile; // the line of the file the record begins on
    };
    QByteArray bytes;
    std::vector<std::pair<int, int>> felder; // offset and length in bytes
    std::vector<Satz> saetze;
    int breite = 2; // fields of the widest record, at least JAHR and TERMIN

    int zeile = 0;  // while reading: the line being read
    int beginn = 0; // the line the current record began on, 0 before it has begun
};

// One record of the list.
struct Datensatz {
    const Liste *liste;
    Liste::Satz satz;

    int anzahl() const { return satz.anzahl; }
    int zeile() const { return satz.zeile; }
    const char *daten(int i) const
    {
        return i < satz.anzahl ? liste->bytes.constData() + liste->felder[size_t(satz.erstesFeld) + size_t(i)].first : "";
    }
    int laenge(int i) const { return i < satz.anzahl ? liste->felder[size_t(satz.erstesFeld) + size_t(i)].second : 0; }
};

void feldGelesen(void *s, size_t n, void *daten)
{
    Liste &l = *static_cast<Liste *>(daten);
    l.felder.emplace_back(l.bytes.size(), int(n));
    l.bytes.append(static_cast<const char *>(s), int(n));
}

void satzGelesen(int, void *daten)
{
    Liste &l = *static_cast<Liste *>(daten);
    const int erstes = l.saetze.empty() ? 0 : l.saetze.back().erstesFeld + l.saetze.back().anzahl;
    const int anzahl = int(l.felder.size()) - erstes;
    l.saetze.push_back({erstes, anzahl, l.beginn ? l.beginn : l.zeile});
    l.breite = std::max(l.breite, anzahl);
    l.beginn = 0;
}

bool nurLeer(const char *a, const char *e)
{
    for (; a < e; ++a)
        if (*a != ' ' && *a != '\t' && *a != '\r' && *a != '\n')
            return false;
    return true;
}

// Reads the whole list with libcsv, line by line so that every record knows
// the line it begins on. Spaces and tabs around unquoted fields go, except
// the separator itself. Returns 0, or the line of a quote that is never
// closed: libcsv would read the rest of the file into that one field.
int lies(const QByteArray &daten, char trenner, Liste &liste)
{
    csv_parser p;
    csv_init(&p, 0);
    csv_set_delim(&p, static_cast<unsigned char>(trenner));
    liste.bytes.reserve(daten.size());
    liste.felder.reserve(size_t(daten.size() / 8));
    liste.saetze.reserve(size_t(daten.size() / 24));
    const char *a = daten.constData();
    const char *const ende = a + daten.size();
    while (a < ende) {
        const void *nl = std::memchr(a, '\n', size_t(ende - a));
        const char *stop = nl ? static_cast<const char *>(nl) + 1 : ende;
        ++liste.zeile;
        if (liste.beginn == 0 && !nurLeer(a, stop))
            liste.beginn = liste.zeile;
        csv_parse(&p, a, size_t(stop - a), feldGelesen, satzGelesen, &liste);
        a = stop;
    }
    // The parser's own state: inside a quoted field that has not ended.
    const bool offen = p.quoted && p.pstate == 2;
    // A record that begins after a lone CR has no line of its own: it began
    // on the line being read.
    const int offeneZeile = liste.beginn ? liste.beginn : liste.zeile;
    if (!offen)
        csv_fini(&p, feldGelesen, satzGelesen, &liste);
    csv_free(&p);
    return offen ? offeneZeile : 0;
}

// The separator with the most occurrences outside quotes in the first row;
// on a tie tab before semicolon before comma. Also whether lines end in CRLF.
char erkenneTrenner(const QByteArray &daten, bool &crlf)
{
    int tab = 0, semikolon = 0, komma = 0;
    bool inAnfuehrung = false;
    crlf = false;
    for (int i = 0; i < daten.size(); ++i) {
        const char c = daten.at(i);
        if (c == '"')
            inAnfuehrung = !inAnfuehrung;
        else if (inAnfuehrung)
            continue;
        else if (c == '\t')
            ++tab;
        else if (c == ';')
            ++semikolon;
        else if (c == ',')
            ++komma;
        else if (c == '\n' && !nurLeer(daten.constData(), daten.constData() + i)) {
            crlf = i > 0 && daten.at(i - 1) == '\r';
            break;
        }
    }
    if (tab >= semikolon && tab >= komma && tab > 0)
        return '\t';
    if (semikolon >= komma && semikolon > 0)
        return ';';
    return komma > 0 ? ',' : '\t';
}

bool istAscii(const char *p, int n)
{
    for (int i = 0; i < n; ++i)
        if (static_cast<unsigned char>(p[i]) >= 0x80)
            return false;
    return true;
}

// UTF-8, or Windows-1252's Latin-1 part for lists that an old spreadsheet
// saved in its 8-bit code page ("L\xe4tare").
QString dekodiere(const char *p, int n)
{
    if (istAscii(p, n))
        return QString::fromLatin1(p, n);
    // QString::fromUtf8 drops a byte-order mark at the start; inside the list
    // (where two exports were joined) it belongs to the field.
    int bom = 0;
    while (n - bom >= 3 && std::memcmp(p + bom, "\xEF\xBB\xBF", 3) == 0)
        bom += 3;
    QString s = QString(bom / 3, QChar(0xFEFF)) + QString::fromUtf8(p + bom, n - bom);
    if (s.contains(QChar::ReplacementCharacter) && !QByteArray::fromRawData(p, n).contains("\xEF\xBF\xBD"))
        return QString::fromLatin1(p, n);
    return s;
}

QString trimmed(const char *p, int n)
{
    return dekodiere(p, n).trimmed();
}

// A year from 1 to 9999 written in digits, spaces around allowed; else 0.
int leseJahr(const char *p, int n)
{
    int i = 0;
    while (i < n && p[i] == ' ')
        ++i;
    while (n > i && p[n - 1] == ' ')
        --n;
    if (n - i < 1 || n - i > 4)
        return 0;
    int jahr = 0;
    for (; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9')
            return 0;
        jahr = jahr * 10 + (p[i] - '0');
    }
    return jahr;
}

struct Stapel {
    const StapelOptionen &o;
    QTextStream &err;
    Ausgabe aus;
    char trenner = ';';
    QLatin1String zeilenende{"\n"};
    int breite = 2;    // input columns of the output
    bool kopf = false; // the first row names the columns
    int zeilen = 0, fehlerhaft = 0;
    bool ersterDatensatz = true;

    std::vector<std::unique_ptr<Jahresauswertung>> jahre =
        std::vector<std::unique_ptr<Jahresauswertung>>(2 * 10000);
    QHash<QByteArray, TerminLesung> lesungen;

    Stapel(const StapelOptionen &opt, QTextStream &out, QTextStream &e) : o(opt), err(e), aus(out) {}

    const Jahresauswertung &jahr(int j, bool julianisch)
    {
        std::unique_ptr<Jahresauswertung> &a = jahre[size_t(j) * 2 + (julianisch ? 1 : 0)];
        if (!a)
            a = std::make_unique<Jahresauswertung>(werteJahrAus(j, julianisch, o.regel));
        return *a;
    }

    const TerminLesung &lesung(const char *p, int n)
    {
        const QByteArray schluessel = QByteArray::fromRawData(p, n);
        auto it = lesungen.constFind(schluessel);
        if (it == lesungen.cend())
            it = lesungen.insert(QByteArray(p, n), leseTermin(dekodiere(p, n)));
        return *it;
    }

    char ausgabeTrenner() const { return o.format == Format::Tsv ? '\t' : trenner; }

    // One field of a text or TSV row, quoted (by libcsv) only where it must be:
    // also where it begins or ends with a space or a tab, which libcsv drops
    // around an unquoted field.
    void feld(const QString &s)
    {
        const auto t = static_cast<ushort>(static_cast<unsigned char>(ausgabeTrenner()));
        auto rand = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
        bool quoten = !s.isEmpty() && (rand(s.at(0)) || rand(s.at(s.size() - 1)));
        for (const QChar *c = s.constData(), *e = c + s.size(); c < e && !quoten; ++c) {
            const ushort u = c->unicode();
            quoten = u <= ';' && (u == t || u == '"' || u == '\n' || u == '\r');
        }
        if (!quoten) {
            aus.text += s;
            return;
        }
        const QByteArray roh = s.toUtf8();
        QByteArray gequotet(roh.size() * 2 + 2, Qt::Uninitialized);
        const size_t n = csv_write(gequotet.data(), size_t(gequotet.size()), roh.constData(), size_t(roh.size()));
        gequotet.truncate(int(n));
        aus.text += QString::fromUtf8(gequotet.constData(), gequotet.size()); // NUL bytes included
    }

    void eingabeFeld(const char *p, int n)
    {
        if (istAscii(p, n) && !std::memchr(p, '"', size_t(n)) && !std::memchr(p, ausgabeTrenner(), size_t(n))
            && !std::memchr(p, '\n', size_t(n)) && !std::memchr(p, '\r', size_t(n))
            && (n == 0 || (p[0] != ' ' && p[0] != '\t' && p[n - 1] != ' ' && p[n - 1] != '\t')))
            aus.text += QLatin1String(p, n);
        else
            feld(dekodiere(p, n));
    }

    bool mitPhrase() const { return o.wortlaut && o.gedcom == GedcomVersion::V7; }
    bool mitOstern() const { return o.regel == Osterrechnung::Evangelisch; }

    void zeileSchreiben(const Datensatz &d, const QString &ergebnis, const QString &gedcom, const QString &phrase,
                        const QString &ostern, const QString &fehler)
    {
        if (o.format == Format::Json) {
            aus.text += ersterDatensatz ? QLatin1String("[\n  {\"zeile\": ") : QLatin1String(",\n  {\"zeile\": ");
            aus.text += QString::number(d.zeile());
            aus.text += QLatin1String(", \"eingabe\": [");
            for (int i = 0; i < d.anzahl(); ++i) {
                if (i > 0)
                    aus.text += QLatin1String(", ");
                jsonText(aus.text, dekodiere(d.daten(i), d.laenge(i)));
            }
            aus.text += QLatin1String("], \"ergebnis\": ");
            jsonText(aus.text, ergebnis);
            aus.text += QLatin1String(", \"gedcom\": ");
            jsonText(aus.text, gedcom);
            if (mitPhrase()) {
                aus.text += QLatin1String(", \"phrase\": ");
                jsonText(aus.text, phrase);
            }
            if (mitOstern()) {
                aus.text += QLatin1String(", \"osterrechnung\": ");
                jsonText(aus.text, ostern);
            }
            aus.text += QLatin1String(", \"fehler\": ");
            jsonText(aus.text, fehler);
            aus.text += QLatin1Char('}');
        } else {
            const QLatin1Char t(ausgabeTrenner());
            for (int i = 0; i < breite; ++i) {
                if (i < d.anzahl())
                    eingabeFeld(d.daten(i), d.laenge(i));
                aus.text += t;
            }
            feld(ergebnis);
            aus.text += t;
            feld(gedcom);
            aus.text += t;
            if (mitPhrase()) {
                feld(phrase);
                aus.text += t;
            }
            if (mitOstern()) {
                feld(ostern);
                aus.text += t;
            }
            feld(fehler);
            aus.text += zeilenende;
        }
        ersterDatensatz = false;
        aus.weiter();
    }

    void meldung(int zeile, const QString &text)
    {
        err << "feiertermin-cli: Zeile " << zeile << ": " << text << '\n';
    }

    void verarbeite(const Datensatz &d)
    {
        if (ersterDatensatz && kopf) {
            if (o.format != Format::Json) {
                zeileSchreiben(d, QStringLiteral("ergebnis"), QStringLiteral("gedcom"), QStringLiteral("phrase"),
                               QStringLiteral("osterrechnung"), QStringLiteral("fehler"));
            }
            kopf = false;
            return;
        }
        ++zeilen;
        QString fehler;
        QString ergebnis, gedcom, phrase, ostern;
        bool julianisch = o.isJulianisch;
        bool leer = true;
        for (int i = 0; i < d.anzahl(); ++i)
            leer = leer && nurLeer(d.daten(i), d.daten(i) + d.laenge(i));

        const int jahreszahl = leer ? 0 : leseJahr(d.daten(0), d.laenge(0));
        if (leer) {
            fehler = QStringLiteral("Die Zeile ist leer; erwartet werden JAHR und TERMIN.");
        } else if (jahreszahl < 1 || jahreszahl > 9999) {
            const QString j = trimmed(d.daten(0), d.laenge(0));
            bool ziffern = !j.isEmpty();
            for (const QChar c : j)
                ziffern = ziffern && c >= QLatin1Char('0') && c <= QLatin1Char('9');
            if (j.isEmpty())
                fehler = QStringLiteral("Das Jahr fehlt.");
            else if (!ziffern)
                fehler = QStringLiteral("Ungültiges Jahr „") % j
                         % QStringLiteral("“; erwartet wird eine Zahl von 1 bis 9999.");
            else
                fehler = QStringLiteral("Ungültiges Jahr „") % j
                         % QStringLiteral("“. Das Jahr muss zwischen 1 und 9999 liegen.");
        }
        if (fehler.isEmpty() && d.anzahl() > 2) {
            const QLatin1String k(d.daten(2), d.laenge(2)); // libcsv has trimmed it
            auto ist = [&k](const char *wort) { return k.compare(QLatin1String(wort), Qt::CaseInsensitive) == 0; };
            if (ist("j") || ist("jul") || ist("julianisch"))
                julianisch = true;
            else if (ist("g") || ist("greg") || ist("gregorianisch"))
                julianisch = false;
            else if (!k.isEmpty())
                fehler = QStringLiteral("Unbekannter Kalender „") % trimmed(d.daten(2), d.laenge(2))
                         % QStringLiteral("“; erlaubt sind j, julianisch, g und gregorianisch.");
        }
        for (int i = 3; fehler.isEmpty() && i < d.anzahl(); ++i)
            if (!nurLeer(d.daten(i), d.daten(i) + d.laenge(i)))
                fehler = QStringLiteral("Zu viele Spalten; erwartet werden JAHR, TERMIN und ein "
                                        "optionaler Kalender (j oder g).");
        if (fehler.isEmpty()) {
            const TerminLesung &l = lesung(d.daten(1), d.laenge(1));
            if (!l.ok()) {
                fehler = l.fehler;
            } else {
                const Jahresauswertung &j = jahr(jahreszahl, julianisch);
                const Terminauskunft a = terminAuskunft(l.termin, dekodiere(d.daten(1), d.laenge(1)), j,
                                                        {julianisch, j.osterrechnung, o.gedcom, o.wortlaut});
                if (!a.ok())
                    fehler = a.fehler;
                else
                    phrase = a.phrase;
                if (mitOstern())
                    ostern = osterrechnungName(j.osterrechnung, julianisch);
                for (const Treffer &t : a.treffer) {
                    if (!ergebnis.isEmpty()) {
                        ergebnis += QLatin1String(" | ");
                        gedcom += QLatin1String(" | ");
                    }
                    ergebnis += t.ergebnis.zeile;
                    gedcom += t.ergebnis.gedcom;
                }
                for (const QString &h : a.hinweise)
                    meldung(d.zeile(), QStringLiteral("Hinweis: ") + h);
            }
        }
        if (!fehler.isEmpty()) {
            ++fehlerhaft;
            meldung(d.zeile(), fehler);
        }
        zeileSchreiben(d, ergebnis, gedcom, phrase, ostern, fehler);
    }
};

} // namespace

int verarbeiteStapel(const QByteArray &daten, const StapelOptionen &optionen, QTextStream &out, QTextStream &err)
{
    // Without the byte-order mark; a view into the caller's bytes.
    const int bom = daten.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const QByteArray text = QByteArray::fromRawData(daten.constData() + bom, daten.size() - bom);
    bool crlf = false;
    const char trenner = erkenneTrenner(text, crlf);

    Liste liste;
    if (const int zeile = lies(text, trenner, liste)) {
        err << "feiertermin-cli: Zeile " << zeile
            << QStringLiteral(": Das Anführungszeichen wird bis zum Ende der Liste nicht geschlossen.\n");
        return 1;
    }

    int zeilen = 0, fehlerhaft = 0;
    {
        Stapel s(optionen, out, err);
        s.trenner = trenner;
        s.zeilenende = QLatin1String(crlf ? "\r\n" : "\n");
        s.breite = liste.breite;
        if (!liste.saetze.empty()) {
            const Datensatz erster{&liste, liste.saetze.front()};
            const QString f = trimmed(erster.daten(0), erster.laenge(0)).toLower();
            s.kopf = f == QLatin1String("jahr") || f == QLatin1String("year") || f == QLatin1String("anno");
        }
        for (const Liste::Satz &satz : liste.saetze)
            s.verarbeite(Datensatz{&liste, satz});
        if (optionen.format == Format::Json)
            s.aus.text += s.ersterDatensatz ? QLatin1String("[]\n") : QLatin1String("\n]\n");
        zeilen = s.zeilen;
        fehlerhaft = s.fehlerhaft;
    }
    if (fehlerhaft > 0) {
        err << "feiertermin-cli: " << fehlerhaft << " von " << zeilen << (zeilen == 1 ? " Zeile" : " Zeilen")
            << (fehlerhaft == 1 ? QStringLiteral(" ließ") : QStringLiteral(" ließen"))
            << " sich nicht umrechnen.\n";
        return 1;
    }
    return 0;
}
