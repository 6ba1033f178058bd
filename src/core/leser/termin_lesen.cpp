// Reading TERMIN, the first step of a lookup. Reading runs in steps, each in
// its own file of this folder: folding (falten.cpp), the words with their
// roles and numbers (wortschatz.cpp, from the tables under data/tabellen/),
// the grammar (grammatik.cpp, its rules at the head of the file) and, here,
// the entry leseTermin and the Termin's text, which reads back to it.
// Resolving the Termin in a year follows in aufloesung/termin_aufloesen.cpp,
// writing its days in ausgabe/termin_schreiben.cpp.
#include "termin.h"

#include "feste.h"
#include "grammatik.h"
#include "kalender.h"
#include "termin_intern.h"
#include "textpuffer.h"

#include <QRegularExpression>
#include <QStringBuilder>

#include <algorithm>

namespace {

using terminteile::relation;
using terminteile::Wochentage;
using terminteile::zitat;

// Longer texts are no dates of a register; refusing them before any rule
// keeps reading linear in the text's length.
constexpr int MaxZeichen = 400;
constexpr int MaxWoerter = 40;

// "3 Tage", "1 Tag", "2 Wochen": a count of TageNach and TageVor as the window writes it.
void anzahlSchreiben(Textpuffer &p, int tage)
{
    if (tage % 7 == 0 && tage >= 7) {
        p.zahl(tage / 7);
        if (tage == 7)
            p.wort(" Woche");
        else
            p.wort(" Wochen");
        return;
    }
    p.zahl(tage);
    if (tage == 1)
        p.wort(" Tag");
    else
        p.wort(" Tage");
}

// The relation's text before the anchor's name ("Montag nach", "8 Tage
// vor", "18. Tag nach") and the space after it: every counted day of a batch
// row names its relation, so it is written in a buffer on the stack. The
// texts of relationen are ASCII and at most 20 characters with the count.
void bezugSchreiben(Textpuffer &p, const Termin &t)
{
    for (const char *c = relation(t.bezug).text; *c; ++c) {
        if (c[0] != '%' || (c[1] != '1' && c[1] != 'n')) {
            p.zeichen(*c);
            continue;
        }
        if (*++c == '1') {
            if (t.wochentag >= 0 && t.wochentag < 7)
                for (const char *w = Wochentage[t.wochentag]; *w; ++w)
                    p.zeichen(*w);
        } else if (t.bezug == Bezug::NterTag) {
            p.zahl(t.anzahl);
        } else {
            anzahlSchreiben(p, t.anzahl);
        }
    }
    p.zeichen(' ');
}

} // namespace

QString terminText(const Termin &termin)
{
    if (termin.pruefWochentag >= 0 && termin.pruefWochentag < 7) {
        Termin ohne = termin;
        ohne.pruefWochentag = -1;
        return QLatin1String(Wochentage[termin.pruefWochentag]) % QStringLiteral(", ") % terminText(ohne);
    }
    if (termin.bezug == Bezug::Zwischen) {
        Termin erster = termin;
        erster.bezug = Bezug::Selbst;
        erster.bis.reset();
        return QStringLiteral("zwischen ") % terminText(erster) % QStringLiteral(" und ")
               % (termin.bis ? terminText(*termin.bis) : QString());
    }
    // The anchor's name alone is a shared string; with a relation or a count
    // the text is written once into a string of its own.
    const char *gezaehlt = nullptr; // after the count of the counted kinds
    QString anker;
    switch (termin.art) {
    case TerminArt::Sonntag: anker = termin.name.isEmpty() ? sonntagsName(termin.sonntag) : termin.name; break;
    case TerminArt::NachWeihnachten: gezaehlt = "Sonntag nach Weihnachten"; break;
    case TerminArt::NachEpiphanias: gezaehlt = "Sonntag n. Epiphanias"; break;
    case TerminArt::Fastenzeit: gezaehlt = "Sonntag der Fastenzeit"; break;
    case TerminArt::NachOstern: gezaehlt = "Sonntag nach Ostern"; break;
    case TerminArt::NachPfingsten: gezaehlt = "Sonntag nach Pfingsten"; break;
    case TerminArt::NachTrinitatis: gezaehlt = "Sonntag n. Trinitatis"; break;
    case TerminArt::Advent: gezaehlt = "Advent"; break;
    case TerminArt::Fest:
        if (termin.fest >= 0 && termin.fest < festkalender().size())
            anker = festkalender().at(termin.fest).name;
        break;
    case TerminArt::Zeitraum:
        if (termin.zeitraum >= 0 && termin.zeitraum < zeitraeume().size())
            anker = zeitraeume().at(termin.zeitraum).name;
        break;
    }
    if (termin.bezug == Bezug::Selbst && !gezaehlt)
        return anker;
    Textpuffer vorn; // the relation, and a counted kind's number
    if (termin.bezug != Bezug::Selbst)
        bezugSchreiben(vorn, termin);
    if (gezaehlt) {
        vorn.zahl(termin.nummer);
        vorn.wort(". ");
    }
    const QLatin1String hinten = gezaehlt ? QLatin1String(gezaehlt) : QLatin1String();
    QString s(vorn.n + (gezaehlt ? hinten.size() : anker.size()), Qt::Uninitialized);
    QChar *z = s.data();
    std::copy(vorn.text, vorn.text + vorn.n, z);
    if (gezaehlt)
        std::copy(hinten.data(), hinten.data() + hinten.size(), reinterpret_cast<ushort *>(z + vorn.n));
    else
        std::copy(anker.constData(), anker.constData() + anker.size(), z + vorn.n);
    return s;
}

TerminLesung leseTermin(const QString &text, Vorschlaege vorschlaege)
{
    TerminLesung lesung;
    if (text.size() > MaxZeichen) {
        lesung.fehler = QStringLiteral("Der Termin ist zu lang (") % QString::number(text.size())
                        % QStringLiteral(" Zeichen); erwartet wird ein Sonntag wie „Judica“ oder ein Tag wie "
                                         "„Montag nach Judica“, höchstens ")
                        % QString::number(MaxZeichen) % QStringLiteral(" Zeichen.");
        return lesung;
    }
    const QVector<Token> t = zerlege(falteWoerter(ohneHerausgeberzeichen(text)));
    if (t.isEmpty()) {
        lesung.fehler = QStringLiteral("Es fehlt der Termin, etwa „Judica“ oder „3. Sonntag nach Trinitatis“.");
        return lesung;
    }
    if (t.size() > MaxWoerter) {
        lesung.fehler = QStringLiteral("Der Termin ist zu lang (") % QString::number(t.size())
                        % QStringLiteral(" Wörter); erwartet wird ein Sonntag wie „Judica“ oder ein Tag wie "
                                         "„Montag nach Judica“.");
        return lesung;
    }
    lesung = leseNachGrammatik(t, text, vorschlaege == Vorschlaege::Mit);
    if (lesung.ok())
        lesung.text = terminText(lesung.termin);
    return lesung;
}

// --- Reading a day ------------------------------------------------------------

DatumLesung leseDatum(const QString &text, bool isJulianisch)
{
    static const QRegularExpression deutsch(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{1,9})$"));
    static const QRegularExpression iso(QStringLiteral("^(\\d{1,9})-(\\d{1,2})-(\\d{1,2})$"));
    const QString t = text.trimmed();
    DatumLesung d;
    int tag = 0, monat = 0, jahr = 0;
    QRegularExpressionMatch m = deutsch.match(t);
    if (m.hasMatch()) {
        tag = m.captured(1).toInt();
        monat = m.captured(2).toInt();
        jahr = m.captured(3).toInt();
    } else if ((m = iso.match(t)).hasMatch()) {
        jahr = m.captured(1).toInt();
        monat = m.captured(2).toInt();
        tag = m.captured(3).toInt();
    } else {
        d.fehler = QStringLiteral("Ungültiges Datum ") % zitat(t)
                   % QStringLiteral("; erwartet wird T.M.JJJJ, etwa 26.3.1738.");
        return d;
    }
    d.jahr = jahr, d.monat = monat, d.tag = tag;
    if (jahr < 1 || jahr > 9999) {
        d.fehler = QStringLiteral("Ungültiges Datum ") % zitat(t)
                   % QStringLiteral(": Das Jahr muss zwischen 1 und 9999 liegen.");
        return d;
    }
    static const int laenge[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool gibtEs = monat >= 1 && monat <= 12 && tag >= 1
                        && tag <= laenge[monat - 1] + (monat == 2 && pruefeSchaltjahr(jahr, !isJulianisch) ? 1 : 0);
    if (!gibtEs) {
        d.fehler = QStringLiteral("Den ") % QString::number(tag) % QLatin1Char('.') % QString::number(monat)
                   % QLatin1Char('.') % QString::number(jahr) % QStringLiteral(" gibt es im ")
                   % (isJulianisch ? QStringLiteral("julianischen") : QStringLiteral("gregorianischen"))
                   % QStringLiteral(" Kalender nicht.");
        return d;
    }
    d.datum = isJulianisch ? ausJulianischemDatum(jahr, monat, tag) : QDate(jahr, monat, tag);
    return d;
}
