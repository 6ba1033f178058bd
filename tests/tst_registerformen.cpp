// The dating phrases of tests/daten/registerformen.tsv, copied in the way
// transcriptions of registers, chronicles, charters and accounts write them,
// with days worked out independently (the file's head names the sources).
// A row the reader reads must give exactly its day; a row marked refused must
// be refused; and of the rows with a day the reader must read at least nine
// in ten: a property of the reader over real phrases.
#include "termin.h"
#include "unabhaengig.h"

#include <QFile>
#include <QtTest>

namespace {

struct Zeile {
    QString text;
    int jahr = 0;
    bool julianisch = false;
    QString erwartet; // as in the file's column
    int nummer = 0;   // line in the file
};

QVector<Zeile> zeilen()
{
    QFile datei(QFINDTESTDATA("daten/registerformen.tsv"));
    if (!datei.open(QIODevice::ReadOnly))
        qFatal("tests/daten/registerformen.tsv fehlt");
    QVector<Zeile> ergebnis;
    QStringList kopf;
    int nummer = 0;
    while (!datei.atEnd()) {
        const QString zeile = QString::fromUtf8(datei.readLine()).remove(QLatin1Char('\n'));
        ++nummer;
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = zeile.split(QLatin1Char('\t'));
        if (kopf.isEmpty()) {
            kopf = f;
            continue;
        }
        auto feld = [&](const char *name) { return f.value(kopf.indexOf(QLatin1String(name))); };
        Zeile z;
        z.text = feld("text");
        z.jahr = feld("jahr").toInt();
        z.julianisch = feld("kalender") == QLatin1String("j");
        z.erwartet = feld("erwartet");
        z.nummer = nummer;
        if (z.text.isEmpty() || z.jahr == 0 || z.erwartet.isEmpty() || feld("quelle").isEmpty())
            qFatal("registerformen.tsv:%d: unvollständige Zeile", nummer);
        ergebnis.append(z);
    }
    return ergebnis;
}

bool abgelehnt(const Zeile &z)
{
    return z.erwartet.startsWith(QLatin1String("abgelehnt"));
}

QDate tag(const QString &text, bool julianisch)
{
    const QStringList t = text.split(QLatin1Char('.'));
    return QDate::fromJulianDay(unabhaengig::jd(t.at(2).toInt(), t.at(1).toInt(), t.at(0).toInt(), julianisch));
}

// Empty when the reader gives the row's day; else what it gave instead.
QString abweichung(const Zeile &z, const TerminAufloesung &a)
{
    QString e = z.erwartet;
    Genauigkeit genauigkeit = Genauigkeit::Genau;
    const char art = e.at(0).toLatin1();
    if (e.at(1) == QLatin1Char(' ')) {
        genauigkeit = art == 'Z' ? Genauigkeit::Zeitraum
                      : art == 'E' ? Genauigkeit::Etwa
                      : art == 'V' ? Genauigkeit::Vor
                                   : Genauigkeit::Nach;
        e = e.mid(2);
    }
    const QStringList tage = e.split(QLatin1Char('-'));
    QString gegeben;
    for (const TerminTag &t : a.tage)
        gegeben += QStringLiteral(" %1 %2 (Art %3)").arg(t.name, t.datum.toString(Qt::ISODate)).arg(int(t.genauigkeit));
    if (a.tage.size() != 1)
        return QStringLiteral("%1 Tage:").arg(a.tage.size()) + gegeben;
    const TerminTag &t = a.tage.first();
    if (t.datum != tag(tage.first(), z.julianisch) || t.genauigkeit != genauigkeit
        || (genauigkeit == Genauigkeit::Zeitraum && t.bis != tag(tage.last(), z.julianisch)))
        return QStringLiteral("gegeben:") + gegeben + QStringLiteral(" bis ") + t.bis.toString(Qt::ISODate);
    return QString();
}

TerminAufloesung lies(const Zeile &z)
{
    return findeTermin(z.text, werteJahrAus(z.jahr, z.julianisch));
}

} // namespace

class TstRegisterformen : public QObject
{
    Q_OBJECT

private slots:
    void zeile_data();
    void zeile();
    void neunVonZehnGelesen();
    void geteilterIntroitusNenntDieSonntage_data();
    void geteilterIntroitusNenntDieSonntage();
};

void TstRegisterformen::zeile_data()
{
    QTest::addColumn<int>("index");
    const QVector<Zeile> alle = zeilen();
    for (int i = 0; i < alle.size(); ++i)
        QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(alle.at(i).nummer).arg(alle.at(i).text))) << i;
}

// A day read is the right day; a refused row is refused. A row with a day
// the reader does not read yet is skipped here and counted below.
void TstRegisterformen::zeile()
{
    QFETCH(int, index);
    static const QVector<Zeile> alle = zeilen();
    const Zeile &z = alle.at(index);
    const TerminAufloesung a = lies(z);
    if (abgelehnt(z)) {
        QVERIFY2(!a.ok(), qPrintable(QStringLiteral("gelesen, erwartet ") + z.erwartet + QStringLiteral(":")
                                     + (a.tage.isEmpty() ? QString() : a.tage.first().name)));
        return;
    }
    if (!a.ok())
        QSKIP(qPrintable(QStringLiteral("nicht gelesen: ") + a.fehler));
    const QString falsch = abweichung(z, a);
    QVERIFY2(falsch.isEmpty(), qPrintable(QStringLiteral("erwartet ") + z.erwartet + QStringLiteral(", ") + falsch));
    // The name the day is given under reads back to the same day.
    const TerminAufloesung zurueck = findeTermin(a.tage.first().name, werteJahrAus(z.jahr, z.julianisch));
    QVERIFY2(zurueck.ok(), qPrintable(a.tage.first().name + QStringLiteral(": ") + zurueck.fehler));
    QVERIFY2(abweichung(z, zurueck).isEmpty(), qPrintable(a.tage.first().name));
}

void TstRegisterformen::neunVonZehnGelesen()
{
    int mitTag = 0, gelesen = 0;
    for (const Zeile &z : zeilen()) {
        if (abgelehnt(z))
            continue;
        ++mitTag;
        const TerminAufloesung a = lies(z);
        if (a.ok() && abweichung(z, a).isEmpty())
            ++gelesen;
    }
    qInfo("gelesen: %d von %d Angaben mit einem Tag (%.1f %%)", gelesen, mitTag, 100.0 * gelesen / mitTag);
    QVERIFY(mitTag > 0);
    QVERIFY2(10 * gelesen >= 9 * mitTag, qPrintable(QStringLiteral("nur %1 von %2").arg(gelesen).arg(mitTag)));
}

// An introit several Sundays share is refused, each of its Sundays offered.
void TstRegisterformen::geteilterIntroitusNenntDieSonntage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("vorschlaege");
    // Missale Romanum 1570: Dominica III-VI post Epiphaniam sing "Adorate Deum".
    const QStringList adorate{QStringLiteral("3. Sonntag nach Epiphanias"), QStringLiteral("4. Sonntag nach Epiphanias"),
                              QStringLiteral("5. Sonntag nach Epiphanias"), QStringLiteral("6. Sonntag nach Epiphanias")};
    QTest::newRow("Adorate Deum") << "dominica Adorate Deum" << adorate;
    QTest::newRow("Adorate Deum after qua cantatur") << "dominica qua cantatur Adorate deum" << adorate;
    // "Exaudi Domine vocem meam" opens the Sunday after Ascension and the
    // fifth after Trinity (Dominica V post Pentecosten of the missal).
    QTest::newRow("Exaudi Domine") << "Exaudi Domine" << QStringList{QStringLiteral("Exaudi"), QStringLiteral("5. Sonntag nach Trinitatis")};
    QTest::newRow("a shared introit as an anchor") << "feria secunda post Adorate Deum" << adorate;
    // Missale Romanum 1570: the introit of the Purification too; only "dominica"
    // chooses the Sunday.
    QTest::newRow("Suscepimus alone") << "Suscepimus Deus" << QStringList{QStringLiteral("8. Sonntag nach Trinitatis"), QStringLiteral("Mariä Lichtmess")};
}

void TstRegisterformen::geteilterIntroitusNenntDieSonntage()
{
    QFETCH(QString, text);
    QFETCH(QStringList, vorschlaege);
    const TerminLesung l = leseTermin(text);
    QVERIFY2(!l.ok(), qPrintable(terminText(l.termin)));
    QVERIFY2(l.fehler.contains(QStringLiteral("Mehrdeutiger Termin")), qPrintable(l.fehler));
    QCOMPARE(l.vorschlaege, vorschlaege);
    for (const QString &v : vorschlaege)
        QVERIFY2(leseTermin(v).ok(), qPrintable(v));
}

QTEST_APPLESS_MAIN(TstRegisterformen)
#include "tst_registerformen.moc"
