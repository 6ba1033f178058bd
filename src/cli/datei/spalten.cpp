#include "spalten.h"

#include "termin.h"

#include <QStringBuilder>
#include <QStringList>

#include <cstring>
#include <vector>

namespace {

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
const char *const OrtNamen[] = {"ort", "ortschaft", "place"};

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

// The header as it reads, for a message.
QString kopfText(const Listenform &form, const Datensatz &d)
{
    QStringList felder;
    for (int i = 0; i < d.anzahl(); ++i)
        felder.append(form.feldText(d, i));
    return QStringLiteral("„") % felder.join(QLatin1Char(form.trenner == '\t' ? ' ' : form.trenner)).simplified().left(80)
           % QStringLiteral("“");
}

} // namespace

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

// Which columns the list has: by --spalten, by the header's names, or, for a
// list without a header, year, TERMIN and calendar in this order. The header
// is the first of the list's first rows that names a year and a TERMIN
// column; rows above it (a title) pass through. Returns an empty text, or
// why the columns cannot be found.
QString findeSpalten(const Listenform &form, const Spalten &vorgabe, const Liste &liste, Spalten &spalten,
                     int &kopfIndex)
{
    std::vector<int> erste; // the first non-blank records
    for (size_t i = 0; i < liste.saetze.size() && erste.size() < 10; ++i)
        if (!istLeer(Datensatz{&liste, liste.saetze[i]}))
            erste.push_back(int(i));
    kopfIndex = -1;
    if (erste.empty()) {
        spalten = vorgabe.gesetzt() ? vorgabe : Spalten{0, 1, 2, -1, -1};
        return QString();
    }
    auto felder = [&](int index) {
        const Datensatz d{&liste, liste.saetze[size_t(index)]};
        QStringList f;
        for (int i = 0; i < d.anzahl(); ++i)
            f.append(falte(form.feldText(d, i)));
        return f;
    };
    for (const int index : erste) {
        const QStringList kopf = felder(index);
        const int jahr = findeSpalte(kopf, JahrNamen), termin = findeSpalte(kopf, TerminNamen);
        if (jahr >= 0 && termin >= 0) {
            kopfIndex = index;
            spalten = {jahr, termin, findeSpalte(kopf, KalenderNamen), findeSpalte(kopf, GebietNamen),
                       findeSpalte(kopf, OrtNamen)};
            if (vorgabe.gesetzt())
                spalten = vorgabe;
            return QString();
        }
    }
    // No row names both: the first row is a header or already a row of data.
    const int index = erste.front();
    const Datensatz d{&liste, liste.saetze[size_t(index)]};
    const QStringList kopf = felder(index);
    const Spalten probe = vorgabe.gesetzt() ? vorgabe : Spalten{0, 1, 2, -1, -1};
    const QString jahrFeld = form.feldText(d, probe.jahr);
    const bool daten = (!jahrFeld.isEmpty() && jahrFeld.at(0).isDigit())
                       || leseTermin(form.feldText(d, probe.termin), Vorschlaege::Ohne).ok();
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
        return QStringLiteral("Die Kopfzeile ") % kopfText(form, d) % QStringLiteral(" nennt keine Spalte für den TERMIN.")
               % wie;
    if (termin >= 0)
        return QStringLiteral("Die Kopfzeile ") % kopfText(form, d) % QStringLiteral(" nennt keine Spalte für das Jahr.")
               % wie;
    return QStringLiteral("Die Kopfzeile ") % kopfText(form, d)
           % QStringLiteral(" nennt weder eine Spalte für das Jahr noch eine für den TERMIN.") % wie;
}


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
                    : name == QLatin1String("ort")      ? &s.ort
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
    const int nummern[] = {s.jahr, s.termin, s.kalender, s.gebiet, s.ort};
    for (int i = 0; i < 5; ++i)
        for (int k = i + 1; k < 5; ++k)
            if (nummern[i] >= 0 && nummern[i] == nummern[k])
                return QStringLiteral("--spalten nennt die Spalte ") % QString::number(nummern[i] + 1)
                       % QStringLiteral(" zweimal.");
    spalten = s;
    return QString();
}
