// The command line of feiertermin-cli as a whole: the input's bytes split at
// NUL bytes into at most eight arguments (UTF-8, as main reads them), run
// through runCli with "2015;Okuli" on standard input.
//
// So that every run stays short and reads no file: inputs with more
// arguments, with a year range of more than four years, or with an argument
// that names a path (a "/" in it, or a file or folder that exists) are left
// out, so a file name given to --stapel names no file.
//
// Properties, besides running clean under the sanitizers:
//  - the exit status is 0, 1 or 2;
//  - with 0, stdout holds the result; with 1 or 2, stdout is empty and stderr
//    holds a German message after "feiertermin-cli: ", followed for a usage
//    error (2), and only for one, by the pointer to --help; only the batch
//    fails with output: its one row, and a message per line on stderr;
//  - a missing value is reported only for an option that takes one;
//  - JSON output reads as JSON, and every TSV row has the header's columns.
#include "cli.h"
#include "pruefen.h"

#include <QBuffer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStringBuilder>
#include <QTextStream>

#include <cstdint>

namespace {

const int HoechstensArgumente = 8;
const int HoechstensJahre = 4;

// Whether the argument, taken as JAHR, is a range of more years than allowed.
bool zuGrosserBereich(const QString &a)
{
    static const QRegularExpression bindestrich(QStringLiteral("[-\u2013]"));
    const int strich = a.indexOf(bindestrich, 1);
    if (strich < 0)
        return false;
    auto zahl = [](const QString &t, long &wert) {
        const QString s = t.trimmed();
        if (s.isEmpty() || s.size() > 9)
            return false;
        wert = 0;
        for (const QChar c : s) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
            wert = wert * 10 + (c.unicode() - '0');
        }
        return true;
    };
    long von = 0, bis = 0;
    return zahl(a.left(strich), von) && zahl(a.mid(strich + 1), bis) && bis - von >= HoechstensJahre;
}

bool tsvStimmt(const QString &out)
{
    const QStringList zeilen = out.split(QLatin1Char('\n'));
    const int spalten = zeilen.first().count(QLatin1Char('\t'));
    for (int i = 1; i < zeilen.size(); ++i)
        if (!(i + 1 == zeilen.size() && zeilen.at(i).isEmpty()) && zeilen.at(i).count(QLatin1Char('\t')) != spalten)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const QList<QByteArray> teile = bytes.isEmpty() ? QList<QByteArray>() : bytes.split('\0');
    if (teile.size() > HoechstensArgumente)
        return -1; // not kept in the corpus
    QStringList argumente;
    for (const QByteArray &t : teile) {
        const QString a = utf8(t);
        if (a.contains(QLatin1Char('/')) || QFileInfo::exists(a) || zuGrosserBereich(a))
            return -1;
        argumente.append(a);
    }

    QString aus, fehler;
    QTextStream out(&aus), err(&fehler);
    QBuffer eingabe;
    eingabe.setData("2015;Okuli\n");
    eingabe.open(QIODevice::ReadOnly);
    const int status = runCli(argumente, out, err, &eingabe);

    const QString beschreibung = QStringLiteral("Argumente: [") % argumente.join(QStringLiteral("] ["))
                                 % QStringLiteral("]\nStatus: ") % QString::number(status)
                                 % QStringLiteral("\nstdout: ") % aus % QStringLiteral("\nstderr: ") % fehler;
    const QString vorne = QStringLiteral("feiertermin-cli: ");
    const QString hilfe = QStringLiteral("\nAlle Betriebsarten mit Beispielen zeigt: feiertermin-cli --help\n");
    if (status < 0 || status > 2)
        verletzt("Rückgabewert nicht 0, 1 oder 2", beschreibung);
    if (!fehler.isEmpty() && !fehler.startsWith(vorne))
        verletzt("stderr beginnt nicht mit dem Programmnamen", beschreibung);
    if (status == 0) {
        if (aus.isEmpty())
            verletzt("Erfolg ohne Ausgabe", beschreibung);
    } else if (status == 1 && !aus.isEmpty()) {
        // Only the batch writes its rows and still fails: one output line
        // for the input line, and every line on stderr a message of its own.
        if (!argumente.contains(QStringLiteral("--stapel")) || aus.count(QLatin1Char('\n')) != 1)
            verletzt("Fehler mit Ausgabe außerhalb der Liste", beschreibung);
        const QStringList zeilen = fehler.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (zeilen.isEmpty() || !fehler.endsWith(QLatin1Char('\n')))
            verletzt("Liste mit Fehler ohne Meldung", beschreibung);
        for (const QString &z : zeilen)
            if (!z.startsWith(vorne) || !z.endsWith(QLatin1Char('.')))
                verletzt("Zeile auf stderr ist keine Meldung", beschreibung);
    } else {
        if (!aus.isEmpty() || fehler.isEmpty())
            verletzt("Fehler mit Ausgabe oder ohne Meldung", beschreibung);
        if ((status == 2) != fehler.endsWith(hilfe) || fehler.count(hilfe) > 1)
            verletzt("Hinweis auf --help nicht genau bei einem Aufruffehler", beschreibung);
        QString meldung = fehler.mid(vorne.size());
        meldung.chop(status == 2 ? hilfe.size() : 1);
        if (!istMeldung(meldung))
            verletzt("Fehler ist keine Meldung", beschreibung);
    }

    // A value is missing only after an option that takes one: Qt names it
    // as written, also "--f" for "-f" and a group of short options "-jf"
    // whose last one takes the value (-f or -o).
    static const QRegularExpression fehlt(QStringLiteral("^feiertermin-cli: Zur Option „([^“]*)“ fehlt der Wert"));
    static const QRegularExpression nimmtWert(QStringLiteral(
        "^(--?(f|format|gedcom|datum|spalten|gebiet|bistum|jahresanfang|gedcom-datei|o|ausgabe|bericht)|-[a-z]*[fo])$"));
    const QRegularExpressionMatch m = fehlt.match(fehler);
    if (m.hasMatch() && !nimmtWert.match(m.captured(1)).hasMatch())
        verletzt("fehlender Wert bei einer Option, die keinen nimmt", beschreibung);

    if (aus.startsWith(QLatin1Char('{')) || aus.startsWith(QLatin1Char('['))) {
        QJsonParseError f;
        QJsonDocument::fromJson(aus.toUtf8(), &f);
        if (f.error != QJsonParseError::NoError)
            verletzt("JSON-Ausgabe ist kein JSON", beschreibung);
    }
    const QString kopf = aus.section(QLatin1Char('\n'), 0, 0);
    if (kopf.endsWith(QLatin1String("\tergebnis\tgedcom")) && !tsvStimmt(aus))
        verletzt("TSV-Zeile mit anderen Spalten als der Kopf", beschreibung);
    return 0;
}
