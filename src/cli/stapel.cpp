#include "stapel.h"

#include "datei/csvliste.h"
#include "datei/kodierung.h"
#include "datei/lesen.h"
#include "datei/schreiben.h"
#include "datei/zeilen.h"
#include "gebiete.h"
#include "ortsauskunft.h"
#include "termin.h"

#include <QHash>
#include <QStringBuilder>
#include <QTextCodec>

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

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
    Bytepuffer ausgabe; // its codec set once the encoding is known
    QByteArray &puffer = ausgabe.bytes;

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
    QHash<QString, OrtsSuche> orte;      // the place column's texts, looked up once
    QHash<QPair<const Gebiet *, int>, Gebietsjahr> gebietsjahre; // each territory's year laid out once
    QStringList gesagt;                  // notes on the calendar's history, said once a list
    QStringList zeilenHinweise;          // the row's notes, for JSON's "hinweise": every one, also those said once

    Stapel(const StapelOptionen &opt, QTextStream &o_, QTextStream &e)
        : o(opt), out(o_), err(e), ausgabe(o_, QTextCodec::codecForName("UTF-8"))
    {
    }
    Stapel(const Stapel &) = delete;
    Stapel &operator=(const Stapel &) = delete;

    void setzeKodierung(Kodierung k)
    {
        kodierung = k;
        ausgabe.setzeKodierung(o.format == Format::Json || k == Kodierung::Utf8 ? QTextCodec::codecForName("UTF-8")
                                                                                 : windows1252());
    }
    void schreibe() { ausgabe.schreibe(); }
    void weiter() { ausgabe.weiter(); }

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
    QString dekodiere(const char *p, int n) const { return ::dekodiere(kodierung, p, n); }
    Listenform form() const { return {kodierung, trenner}; }
    QString feldText(const Datensatz &d, int spalte) const { return form().feldText(d, spalte); }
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
    static int platz(int n) { return feldPlatz(n); }
    char *feld(char *ziel, const char *p, int n) const
    {
        if (!brauchtAnfuehrung(p, n, ausgabeTrenner())) {
            std::memcpy(ziel, p, size_t(n));
            return ziel + n;
        }
        return ziel + schreibeAngefuehrt(ziel, p, n);
    }

    bool mitPhrase() const { return o.wortlaut && (o.gedcom == GedcomVersion::V7 || !o.interpretiert); }
    QLatin1String phraseName() const
    {
        return QLatin1String(o.gedcom == GedcomVersion::V7 ? "phrase" : "notiz");
    }
    bool mitOstern() const { return o.regel == Osterrechnung::Evangelisch || o.gebiet || spalten.gebiet >= 0; }
    // JSON's "gebiet": the territory a row was reckoned in, where a row can have one.
    bool mitGebiet() const { return o.gebiet || spalten.gebiet >= 0 || spalten.ort >= 0; }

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
    // What JSON adds to a row's cells: where its calendar came from.
    struct Herkunft {
        const Gebiet *gebiet = nullptr;          // the territory it was reckoned in
        QVector<const Gebiet *> ortsgebiete;     // those its place names
    };
    Herkunft herkunft;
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
            const auto liste = [&s](const QStringList &texte) {
                s += QLatin1Char('[');
                for (int i = 0; i < texte.size(); ++i) {
                    if (i > 0)
                        s += QLatin1String(", ");
                    jsonText(s, texte.at(i));
                }
                s += QLatin1Char(']');
            };
            s += QLatin1String(", \"hinweise\": ");
            liste(zeilenHinweise);
            if (mitGebiet()) {
                s += QLatin1String(", \"gebiet\": ");
                jsonText(s, herkunft.gebiet ? herkunft.gebiet->name : QString());
            }
            if (spalten.ort >= 0) {
                QStringList namen;
                for (const Gebiet *g : herkunft.ortsgebiete)
                    namen << g->name;
                s += QLatin1String(", \"ortsgebiete\": ");
                liste(namen);
            }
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
    // A note on the row: on stderr while the messages last, in JSON's row always.
    void hinweis(int zeile, const QString &text)
    {
        if (o.format == Format::Json && !zeilenHinweise.contains(text))
            zeilenHinweise << text;
        if (zaehleMeldung())
            schreibeMeldung(zeile, text, "Hinweis: ");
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

    // Notes said once a list on stderr, at the first row that has them;
    // JSON's rows have them wherever they hold.
    void sageEinmal(int zeile, const QStringList &hinweise)
    {
        for (const QString &h : hinweise) {
            if (o.format == Format::Json && !zeilenHinweise.contains(h))
                zeilenHinweise << h;
            if (!gesagt.contains(h)) {
                gesagt << h;
                if (zaehleMeldung())
                    schreibeMeldung(zeile, h, "Hinweis: ");
            }
        }
    }

    // The notes of the answer for the row on line zeile.
    void melde(int zeile, const Antwort &a)
    {
        sageEinmal(zeile, a.kalenderhinweise);
        for (const QString &h : a.hinweise)
            hinweis(zeile, h);
    }

    // What the conversion reads of a row. The texts of year, TERMIN and
    // calendar are made only where a message or the words beside the date
    // need them: most rows are plain ASCII read straight from their bytes.
    struct Zeilenwerte {
        QString jahr, termin, kalender;
        QString gebiet; // the row's territory, where the list has the column
        QString ort;    // the row's place, where the list has the column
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
        if (spalten.ort >= 0)
            w.ort = feldText(d, spalten.ort);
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
        } else if (fehler.isEmpty() && !w.ort.isEmpty()) {
            auto g = orte.find(w.ort);
            if (g == orte.end())
                g = orte.insert(w.ort, gebietAusOrt(w.ort));
            if (o.format == Format::Json)
                herkunft.ortsgebiete = g->kandidaten;
            if (g->gebiet()) {
                gebiet = g->gebiet();
            } else if (!w.mitKalender) {
                // As the GEDCOM mode falls back: --gebiet, else -j or the default.
                QStringList namen;
                for (const Gebiet *k : g->kandidaten)
                    namen << k->name;
                const QString nennt = g->kandidaten.isEmpty() ? QStringLiteral(" nennt kein Gebiet")
                                                              : QStringLiteral(" nennt mehrere Gebiete (")
                                                                    % namen.join(QStringLiteral(", ")) % QLatin1Char(')');
                const QString wie = o.gebiet ? QStringLiteral("im Gebiet ") % o.gebiet->name % QStringLiteral(" nach --gebiet")
                                    : o.isJulianisch ? QStringLiteral("julianisch nach -j")
                                                     : QStringLiteral("gregorianisch nach der Vorgabe");
                // A place of many rows is named once on stderr, in each of them in JSON.
                sageEinmal(d.zeile(), {QStringLiteral("Der Ort „") % w.ort % QStringLiteral("“") % nennt
                                       % QStringLiteral("; die Zeile ist ") % wie % QStringLiteral(" gerechnet.")});
            }
        }
        // The row's own calendar says how the register dated: it wins over
        // the territory, which then only checks it.
        const Gebiet *pruefen = w.mitKalender ? gebiet : nullptr;
        if (pruefen)
            gebiet = nullptr;
        herkunft.gebiet = gebiet;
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
                        if (pruefen && (kalenderAm(*pruefen, t.tag.datum) == Kalender::Julianisch) != julianisch)
                            hinweis(d.zeile(), QStringLiteral("Die Zeile nennt den ")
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
        zeilenHinweise.clear();
        herkunft = Herkunft();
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

} // namespace

int verarbeiteStapel(const QByteArray &daten, const StapelOptionen &optionen, QTextStream &out, QTextStream &err)
{
    Stapel s(optionen, out, err);
    Kodierung mitBom = Kodierung::Utf8;
    const bool bom = bomLaenge(daten, false, mitBom) > 0;
    s.setzeKodierung(bom || istUtf8(daten) ? Kodierung::Utf8 : Kodierung::Windows1252);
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
    // A record too long to be counted is refused before anything is
    // written: its quoted fields and cells would overflow the int sizes.
    for (const Liste::Satz &satz : liste.saetze) {
        qint64 laenge = satz.rohEnde >= satz.rohAnfang ? qint64(satz.rohEnde) - satz.rohAnfang : 0;
        qint64 felder = 0;
        for (int i = 0; i < satz.anzahl; ++i)
            felder += liste.felder[size_t(satz.erstesFeld) + size_t(i)].second;
        laenge = std::max(laenge, felder);
        if (laenge > optionen.hoechstensSatz) {
            err << "feiertermin-cli: Zeile " << satz.zeile << QStringLiteral(": Der Datensatz ist mit ")
                << groesseText(laenge) << QStringLiteral(" zu lang; ein Datensatz der Liste darf höchstens ")
                << groesseText(optionen.hoechstensSatz) << QStringLiteral(" haben.\n");
            return 1;
        }
    }
    const QString spaltenFehler = findeSpalten(s.form(), optionen.spalten, liste, s.spalten, s.kopfIndex);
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

