// Writing a lookup's days, its last step: the result line and the GEDCOM
// line of a day resolved by aufloesung/termin_aufloesen.cpp, built on
// kirchenjahr.h's lines of a Sunday, and the register's wording as a GEDCOM
// date phrase.
#include "termin.h"

#include "termin_intern.h"
#include "textpuffer.h"

#include <QStringBuilder>

namespace {

using terminteile::datumsTeile;
using terminteile::Wochentage;

// The date part of a result line: "17.4.1530 (jul.) - 27.4.1530 (greg.)"
// for Julian, "17.4.1530" for Gregorian; as the two halves.
// The halves as they stand in the buffer of sonntagsTexte: [0, n1) and
// [anfang2, ende) of datum.
struct Datumshaelften {
    int n1 = 0, anfang2 = 0, ende = 0;
};
Datumshaelften haelften(const Textpuffer &datum, bool isJulianisch)
{
    Datumshaelften h{datum.n, datum.n, datum.n};
    if (!isJulianisch)
        return h;
    for (int i = 0; i + 2 < datum.n; ++i)
        if (datum.text[i] == QLatin1Char(' ') && datum.text[i + 1] == QLatin1Char('-')
            && datum.text[i + 2] == QLatin1Char(' ')) {
            h.n1 = i;
            h.anfang2 = i + 3;
            return h;
        }
    h.n1 = -1; // as QString::left(-1) and mid(2) without " - ": the whole text, and from its third character
    h.anfang2 = datum.n < 2 ? datum.n : 2;
    return h;
}

} // namespace

QPair<QString, QString> terminteile::datumsTeile(const QDate &tag, bool isJulianisch)
{
    const Sonntagstexte t = sonntagsTexte(tag, isJulianisch);
    const Datumshaelften h = haelften(t.datum, isJulianisch);
    if (!isJulianisch)
        return {t.datum.fertig(), QString()};
    return {QString(t.datum.text, h.n1 < 0 ? t.datum.n : h.n1),
            QString(t.datum.text + h.anfang2, h.ende - h.anfang2)};
}

Ergebnis terminErgebnis(const TerminTag &tag, bool isJulianisch, GedcomVersion version)
{
    if (tag.genauigkeit == Genauigkeit::Genau)
        return sonntagsErgebnis(tag.name, tag.datum, isJulianisch, version);
    Ergebnis e;
    if (tag.genauigkeit == Genauigkeit::Zeitraum) {
        const Ergebnis von = sonntagsErgebnis(tag.name, tag.datum, isJulianisch, version);
        const Ergebnis bis = sonntagsErgebnis(tag.name, tag.bis, isJulianisch, version);
        const QPair<QString, QString> a = datumsTeile(tag.datum, isJulianisch), b = datumsTeile(tag.bis, isJulianisch);
        auto ohneZusatz = [](const QString &s) { return s.section(QLatin1Char(' '), 0, 0); };
        e.zeile = tag.name % QLatin1String(": ") % (isJulianisch ? ohneZusatz(a.first) : a.first)
                  % QLatin1String(" bis ") % b.first;
        if (isJulianisch)
            e.zeile += QLatin1String(" - ") % ohneZusatz(a.second) % QLatin1String(" bis ") % b.second;
        e.gedcom = QLatin1String("BET ") % von.gedcom % QLatin1String(" AND ") % bis.gedcom;
        return e;
    }
    const char *wort = tag.genauigkeit == Genauigkeit::Etwa ? "etwa " : tag.genauigkeit == Genauigkeit::Vor ? "vor " : "nach ";
    const char *gedcom = tag.genauigkeit == Genauigkeit::Etwa ? "ABT " : tag.genauigkeit == Genauigkeit::Vor ? "BEF " : "AFT ";
    const Sonntagstexte t = sonntagsTexte(tag.datum, isJulianisch, version);
    const Datumshaelften h = haelften(t.datum, isJulianisch);
    const QLatin1String w(wort);
    e.zeile.reserve(tag.name.size() + 2 + 2 * w.size() + 3 + t.datum.n);
    e.zeile += tag.name;
    e.zeile += QLatin1String(": ");
    e.zeile += w;
    e.zeile.append(t.datum.text, h.n1 < 0 ? t.datum.n : h.n1);
    if (isJulianisch) {
        e.zeile += QLatin1String(" - ");
        e.zeile += w;
        e.zeile.append(t.datum.text + h.anfang2, h.ende - h.anfang2);
    }
    e.gedcom.reserve(4 + t.gedcom.n);
    e.gedcom += QLatin1String(gedcom);
    t.gedcom.anhaengen(e.gedcom);
    return e;
}

QString wochentagName(int wochentag)
{
    return wochentag >= 0 && wochentag < 7 ? QString::fromLatin1(Wochentage[wochentag]) : QString();
}

// --- The register's wording in GEDCOM -----------------------------------------

QString datumsphrase(const QString &wortlaut, int jahr, GedcomVersion version)
{
    QString phrase = wortlaut.simplified() % QLatin1Char(' ') % QString::number(jahr);
    if (version == GedcomVersion::V551) {
        phrase.replace(QLatin1Char('('), QLatin1Char('['));
        phrase.replace(QLatin1Char(')'), QLatin1Char(']'));
        phrase.replace(QLatin1Char('@'), QLatin1String("@@"));
    } else if (phrase.startsWith(QLatin1Char('@'))) {
        phrase.prepend(QLatin1Char('@'));
    }
    return phrase;
}

QString interpretiertesDatum(const QString &gedcom, const QString &phrase)
{
    // INT takes a single date only: a range or a qualified date stays as it is.
    for (const char *vorsatz : {"BET ", "ABT ", "BEF ", "AFT "})
        if (gedcom.startsWith(QLatin1String(vorsatz)))
            return gedcom;
    return QStringLiteral("INT ") % gedcom % QStringLiteral(" (") % phrase % QLatin1Char(')');
}
