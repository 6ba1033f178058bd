// Reading a --datum text ("T.M.JJJJ", "TT.MM.JJJJ", "JJJJ-MM-TT") in both
// calendars, and naming the day it gives, with any text.
//
// Properties, besides running clean under the sanitizers:
//  - a text is accepted exactly when it says, in one of the three forms with
//    ASCII digits, a day that the calendar has in the years 1 to 9999, and
//    then the day is that one (checked with formulas of the tests' own);
//  - an accepted day written as T.M.JJJJ, TT.MM.JJJJ and JJJJ-MM-TT in its
//    calendar reads back to the same day, and so does any day of the years
//    1 to 9999, taken from the input's first eight bytes;
//  - julianischesDatum gives the same Julian date as those formulas;
//  - naming an accepted day works exactly when the Sunday on or before it
//    lies in the year 1 or later; the name is the Sunday's, or the weekday
//    after it, and the Sunday's name is found again on that Sunday;
//  - feiertermin-cli --datum agrees: 0 with a result (and on stderr notes at
//    most), 2 for a text it refuses, 1 for a day it cannot name or a
//    Gregorian text of a day that only the Julian calendar has (29.2.1700),
//    and nothing on stdout then;
//  - every error is a German message.
#include "cli.h"
#include "kalender.h"
#include "pruefen.h"
#include "termin.h"
#include "unabhaengig.h"

#include <QBuffer>
#include <QStringBuilder>
#include <QTextStream>

#include <cstdint>
#include <cstring>

namespace {

// The day a text says in one of the three forms, read here without the
// library: year, month and day, or false when the text has none of the forms.
bool gesagt(const QString &text, int &jahr, int &monat, int &tag)
{
    const QString t = text.trimmed();
    for (const QChar trenner : {QLatin1Char('.'), QLatin1Char('-')}) {
        const QStringList teile = t.split(trenner);
        if (teile.size() != 3)
            continue;
        const bool deutsch = trenner == QLatin1Char('.');
        const int laengste[] = {deutsch ? 2 : 9, 2, deutsch ? 9 : 2};
        long zahlen[3] = {0, 0, 0};
        bool passt = true;
        for (int i = 0; i < 3 && passt; ++i) {
            const QString &s = teile.at(i);
            passt = !s.isEmpty() && s.size() <= laengste[i];
            for (int k = 0; passt && k < s.size(); ++k) {
                passt = s.at(k) >= QLatin1Char('0') && s.at(k) <= QLatin1Char('9');
                zahlen[i] = zahlen[i] * 10 + (s.at(k).unicode() - '0');
            }
        }
        if (!passt)
            continue;
        jahr = int(deutsch ? zahlen[2] : zahlen[0]);
        monat = int(zahlen[1]);
        tag = int(deutsch ? zahlen[0] : zahlen[2]);
        return true;
    }
    return false;
}

bool gibtEs(int jahr, int monat, int tag, bool julianisch)
{
    return jahr >= 1 && jahr <= 9999 && monat >= 1 && monat <= 12 && tag >= 1
           && tag <= unabhaengig::monatslaenge(jahr, monat, julianisch);
}

QString zweistellig(int n)
{
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// The day's three written forms in its calendar read back to it.
void pruefeSchreibweisen(const QDate &datum, bool julianisch, const QString &eingabe)
{
    const unabhaengig::Datum d = unabhaengig::datum(datum.toJulianDay(), julianisch);
    const QString formen[] = {
        QString::number(d.tag) % QLatin1Char('.') % QString::number(d.monat) % QLatin1Char('.')
            % QString::number(d.jahr),
        zweistellig(d.tag) % QLatin1Char('.') % zweistellig(d.monat) % QLatin1Char('.')
            % QString::number(d.jahr).rightJustified(4, QLatin1Char('0')),
        QString::number(d.jahr) % QLatin1Char('-') % zweistellig(d.monat) % QLatin1Char('-') % zweistellig(d.tag)};
    for (const QString &form : formen) {
        const DatumLesung l = leseDatum(form, julianisch);
        if (!l.ok() || l.datum != datum)
            verletzt("geschriebenes Datum liest sich nicht zurück", eingabe + QStringLiteral("\nForm: ") + form);
    }
    if (julianisch) {
        const JulianischesDatum j = julianischesDatum(datum);
        if (j.jJahr != d.jahr || j.jMonat != d.monat || j.jTag != d.tag)
            verletzt("julianischesDatum weicht ab", eingabe);
    }
}

int cli(const QString &text, bool julianisch, QString &out, QString &err)
{
    QTextStream o(&out), e(&err);
    QBuffer leer;
    leer.open(QIODevice::ReadOnly);
    QStringList argumente{QStringLiteral("--datum=") + text};
    if (julianisch)
        argumente.prepend(QStringLiteral("-j"));
    return runCli(argumente, o, e, &leer);
}

void pruefe(const QString &text, bool julianisch, const QString &eingabe)
{
    const DatumLesung l = leseDatum(text, julianisch);
    int jahr = 0, monat = 0, tag = 0;
    const bool form = gesagt(text, jahr, monat, tag);
    const bool richtig = form && gibtEs(jahr, monat, tag, julianisch);
    if (l.ok() != richtig)
        verletzt(richtig ? "Datum abgelehnt" : "kein Datum angenommen", eingabe + QStringLiteral("\nMeldung: ") + l.fehler);

    int status = 0;
    if (!l.ok()) {
        if (!istMeldung(l.fehler) || l.datum.isValid())
            verletzt("Ablehnung ohne Meldung oder mit Tag", eingabe + QStringLiteral("\nMeldung: ") + l.fehler);
        status = !julianisch && form && gibtEs(jahr, monat, tag, true) ? 1 : 2;
    } else {
        if (!l.datum.isValid() || l.datum.toJulianDay() != unabhaengig::jd(jahr, monat, tag, julianisch))
            verletzt("angenommenes Datum ist nicht der gesagte Tag", eingabe);
        pruefeSchreibweisen(l.datum, julianisch, eingabe);

        const qint64 jd = l.datum.toJulianDay();
        const int wochentag = unabhaengig::wochentag(jd);
        const qint64 sonntag = jd - wochentag;
        const int sonntagsjahr = unabhaengig::datum(sonntag, julianisch).jahr;
        const Tagesname n = benenneTag(l.datum, julianisch);
        if (n.ok() != (sonntagsjahr >= 1))
            verletzt("benenneTag nimmt den falschen Bereich", eingabe + QStringLiteral("\nMeldung: ") + n.fehler);
        if (!n.ok()) {
            if (!istMeldung(n.fehler))
                verletzt("Fehler von benenneTag ist keine Meldung", eingabe + QStringLiteral("\nMeldung: ") + n.fehler);
            status = 1;
        } else {
            const QString erwartet = wochentag == 0 ? n.sonntag.name
                                                    : wochentagName(wochentag) % QStringLiteral(" nach ") % n.sonntag.name;
            if (n.wochentag != wochentag || n.jahr != sonntagsjahr || n.sonntag.datum.toJulianDay() != sonntag
                || n.sonntag.name.isEmpty() || n.name != erwartet)
                verletzt("benenneTag nennt den Tag falsch", eingabe + QStringLiteral("\nName: ") + n.name);
            const TerminAufloesung a = findeTermin(n.sonntag.name, werteJahrAus(sonntagsjahr, julianisch));
            bool dabei = false;
            for (const TerminTag &t : a.tage)
                dabei = dabei || t.datum == n.sonntag.datum;
            if (!a.ok() || !dabei)
                verletzt("Name des Sonntags führt nicht zu ihm zurück", eingabe + QStringLiteral("\nName: ") + n.name);
        }
    }

    QString out, err;
    const int s = cli(text, julianisch, out, err);
    // On success stderr holds at most notes (on the calendar's history).
    bool nurHinweise = true;
    for (const QString &zeile : err.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        nurHinweise = nurHinweise && zeile.startsWith(QLatin1String("feiertermin-cli: Hinweis: "));
    if (s != status || out.isEmpty() != (status != 0) || (status == 0 ? !nurHinweise : err.isEmpty()))
        verletzt("feiertermin-cli --datum antwortet anders", eingabe + QStringLiteral("\nstdout: ") + out
                                                                 + QStringLiteral("\nstderr: ") + err);
}

// The Julian Day numbers of the years 1 to 9999 of both calendars.
const qint64 ErsterTag = unabhaengig::jd(1, 1, 1, true);
const qint64 LetzterTag = unabhaengig::jd(9999, 12, 31, false);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    for (const bool julianisch : {false, true})
        pruefe(text, julianisch, text);

    std::uint64_t zahl = 0;
    std::memcpy(&zahl, data, size < sizeof zahl ? size : sizeof zahl);
    const QDate tag = QDate::fromJulianDay(ErsterTag + qint64(zahl % std::uint64_t(LetzterTag - ErsterTag + 1)));
    for (const bool julianisch : {false, true}) {
        const int jahr = unabhaengig::datum(tag.toJulianDay(), julianisch).jahr;
        if (jahr >= 1 && jahr <= 9999)
            pruefeSchreibweisen(tag, julianisch, QStringLiteral("Tag ") + slotTooltip(tag));
    }
    return 0;
}
