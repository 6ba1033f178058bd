// The GEDCOM mode, feiertermin-cli --gedcom-datei, with any bytes as the
// file: 5.5.1 or 7, UTF-8 with or without byte-order mark, UTF-16, ANSEL,
// ASCII or Windows-1252 by its CHAR, places, phrases, INT, CONC. A hash of
// the bytes picks the calendar: the default, -j, or --gebiet sachsen.
//
// Properties, besides running clean under the sanitizers:
//  - a file that cannot be read is refused whole: no output, and the reason
//    is a German message;
//  - else every line that is not converted comes back byte for byte and in
//    its order; besides them the output has only the converted DATE lines
//    (their level and tag as they were) and the NOTE, PHRASE and CONC lines
//    of the words; no line is lost;
//  - the status is 1 exactly when a date phrase was left, and the report has
//    a line for each converted and each left value;
//  - the output, read again, is a GEDCOM file with nothing left to convert:
//    it comes back unchanged, with the same values left.
#include "gebiete.h"
#include "gedcomdatei.h"
#include "pruefen.h"

#include <QList>

#include <cstddef>
#include <cstdint>

namespace {

QList<QByteArray> zeilen(const QByteArray &b)
{
    QList<QByteArray> z;
    int a = 0;
    while (a < b.size()) {
        int e = a;
        while (e < b.size() && b[e] != '\n' && b[e] != '\r')
            ++e;
        if (e < b.size())
            e += b[e] == '\r' && e + 1 < b.size() && b[e + 1] == '\n' ? 2 : 1;
        z << b.mid(a, e - a);
        a = e;
    }
    return z;
}

// The tag of a line ("2 NOTE …" gives "NOTE", "0 @I1@ INDI" "INDI").
QByteArray tag(const QByteArray &zeile)
{
    const QList<QByteArray> w = zeile.simplified().split(' '); // the mode takes runs of blanks too
    const int t = w.size() >= 3 && w.at(1).startsWith('@') ? 2 : 1; // after a cross-reference
    return w.size() > t ? w.at(t) : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray eingabe(reinterpret_cast<const char *>(data), int(size));
    GedcomDateiOptionen o;
    o.hoechstensZeile = 4096;
    const uint h = qHash(eingabe) % 3;
    o.isJulianisch = h == 1;
    if (h == 2)
        o.gebiet = findeGebiet(QStringLiteral("sachsen")).gebiet;
    const GedcomErgebnis r = verarbeiteGedcomDatei(eingabe, o);
    if (r.status == GedcomUnlesbar) {
        if (!r.ausgabe.isEmpty())
            verletzt("eine unlesbare Datei gibt eine Ausgabe", latin1(eingabe));
        if (!istMeldung(r.fehler))
            verletzt("die Meldung ist kein deutscher Satz", r.fehler);
        return 0;
    }
    if ((r.status == GedcomEtwasGeblieben) != (r.geblieben > 0) || r.status < 0 || r.status > 1)
        verletzt("der Status sagt nicht, ob etwas blieb", latin1(eingabe));
    if (r.bericht.count(QLatin1Char('\n')) != r.umgerechnet + r.geblieben)
        verletzt("der Bericht hat nicht eine Zeile je Wert", r.bericht);

    // Every line in its order; the others only converted or added ones.
    // A UTF-16 file is compared as UTF-8 (lossless, but for unpaired
    // surrogates, which both sides turn alike).
    const bool le = eingabe.startsWith("\xFF\xFE") || eingabe.startsWith(QByteArray("0\0", 2));
    const bool be = eingabe.startsWith("\xFE\xFF") || eingabe.startsWith(QByteArray("\0" "0", 2));
    const auto bytes = [&](const QByteArray &b) {
        if (!le && !be)
            return b;
        const QString t = QString::fromUtf16(reinterpret_cast<const char16_t *>(b.constData()), b.size() / 2);
        QString u = t;
        if (be)
            for (QChar &c : u)
                c = QChar(ushort((c.unicode() >> 8) | (c.unicode() << 8)));
        return u.toUtf8();
    };
    const QList<QByteArray> ein = zeilen(bytes(eingabe)), aus = zeilen(bytes(r.ausgabe));
    const auto hinzugefuegt = [&](const QByteArray &z) {
        const QByteArray t = tag(z);
        return t == "NOTE" || t == "PHRASE" || t == "CONC";
    };
    int k = 0, ersetzt = 0;
    for (const QByteArray &zeile : ein) {
        while (k < aus.size() && aus.at(k) != zeile && hinzugefuegt(aus.at(k)) && !(tag(zeile) == "DATE" && tag(aus.at(k)) == "DATE"))
            ++k;
        if (k >= aus.size())
            verletzt("eine Zeile fehlt in der Ausgabe", latin1(eingabe));
        if (aus.at(k) != zeile) {
            // A converted DATE: its level and tag as they were.
            const QByteArray vorne = zeile.left(zeile.indexOf("DATE", zeile.indexOf(' ')));
            if (tag(zeile) != "DATE" || !aus.at(k).startsWith(vorne + "DATE"))
                verletzt("eine Zeile kam verändert zurück", latin1(eingabe));
            ++ersetzt;
        }
        ++k;
    }
    for (; k < aus.size(); ++k)
        if (!hinzugefuegt(aus.at(k)))
            verletzt("die Ausgabe hat eine Zeile, die nicht aus der Eingabe kommt", latin1(r.ausgabe));
    if (ersetzt != r.umgerechnet)
        verletzt("die Zahl der ersetzten Zeilen ist nicht die der umgerechneten", latin1(eingabe));

    const GedcomErgebnis wieder = verarbeiteGedcomDatei(r.ausgabe, o);
    if (wieder.status == GedcomUnlesbar)
        verletzt("die Ausgabe ist keine lesbare GEDCOM-Datei", wieder.fehler);
    if (wieder.umgerechnet != 0 || wieder.ausgabe != r.ausgabe)
        verletzt("die Ausgabe hat noch etwas umzurechnen", latin1(r.ausgabe));
    if (wieder.geblieben != r.geblieben)
        verletzt("die Ausgabe lässt andere Werte stehen", latin1(r.ausgabe));
    return 0;
}
