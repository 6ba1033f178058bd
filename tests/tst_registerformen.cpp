// The dating phrases of tests/daten/registerformen.tsv, copied in the way
// transcriptions of registers, chronicles, charters and accounts write them,
// with days worked out independently (the file's head names the sources).
// A row the reader reads must give exactly its day; a row marked refused must
// be refused; and of the rows with a day the reader must read at least nine
// in ten: a property of the reader over real phrases.
//
// The same for tests/daten/kirchenbuchtexte-echt.tsv, phrases copied verbatim
// from public editions with the days their editors give, checked by hand
// (the file's README in the research folder names the method): a row read is
// read to its day, a row several days fit is never read to one day without a
// note, and the share read may not fall below what the reader reached. The
// rows of two editions were held out of tuning (their first share, measured
// before anyone looked at them, is the README's); they are counted apart,
// with a floor of their own.
#include "termin.h"
#include "tsv_datei.h"
#include "unabhaengig.h"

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
    QVector<Zeile> ergebnis;
    for (const TsvZeile &t : tsvZeilen(QFINDTESTDATA("daten/registerformen.tsv"))) {
        auto feld = [&](const char *name) { return t.feld(name); };
        const int nummer = t.nummer;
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

// --- kirchenbuchtexte-echt.tsv ----------------------------------------------

struct EchteZeile {
    QString text;
    int jahr = 0;
    bool julianisch = false;
    QString art;     // DAY, PERIOD, ABOUT, BEFORE, AFTER, AMBIGUOUS
    QDate erwartet;  // the day (a period's first, a vague date's anchor), Gregorian reckoning
    int nummer = 0;  // line in the file
    bool zurueckgehalten = false; // of an edition held out of tuning
};

QVector<EchteZeile> echteZeilen()
{
    QVector<EchteZeile> ergebnis;
    for (const TsvZeile &t : tsvZeilen(QFINDTESTDATA("daten/kirchenbuchtexte-echt.tsv"))) {
        auto feld = [&](const char *name) { return t.feld(name); };
        const int nummer = t.nummer;
        EchteZeile z;
        z.zurueckgehalten = zurueckgehalten(t);
        z.text = feld("phrase");
        z.jahr = feld("year").toInt();
        z.julianisch = feld("calendar") == QLatin1String("j");
        z.art = feld("kind");
        z.nummer = nummer;
        const QStringList iso = feld("expected_date").split(QLatin1Char('-'));
        if (iso.size() == 3)
            z.erwartet = QDate::fromJulianDay(unabhaengig::jd(iso.at(0).toInt(), iso.at(1).toInt(), iso.at(2).toInt(), z.julianisch));
        if (z.text.isEmpty() || z.jahr == 0 || z.art.isEmpty())
            qFatal("kirchenbuchtexte-echt.tsv:%d: unvollständige Zeile", nummer);
        ergebnis.append(z);
    }
    return ergebnis;
}

// Rows whose expected day the reader cannot give from the phrase and the
// year as the row states them, with the reason; such a row may be read to the
// day named here (an invalid QDate: to none) and is not counted.
struct Bestritten {
    const char *text;
    int jahr;
    QDate tag; // what the reader rightly gives instead, Gregorian reckoning
    const char *grund;
};

const QVector<Bestritten> &bestrittene()
{
    static const QVector<Bestritten> liste{
        // Innocents, 28 Dec 1512, a Tuesday: the editor's 30 Dec 1512 is right
        // for a year begun at Christmas; the year given begins on 1 January.
        {"quinta post innocentum", 1513, QDate::fromJulianDay(unabhaengig::jd(1513, 12, 29, true)),
         "Weihnachtsjahr: „Ao. 1513“ meint den 30.12.1512; im Jahr ab 1. Januar ist es der 29.12.1513"},
        // Eustachius is 20 September in the German calendars (Grotefend); the
        // editor's 16 July comes from the summons' own day, not from the name.
        {"Eustachii", 1508, QDate::fromJulianDay(unabhaengig::jd(1508, 9, 20, true)),
         "der Name allein ist Eustachius (20.9.); den 16.7. gibt nur der Brief selbst"},
        // Margaret is 13 July in the reader's calendar (North Germany,
        // Prussia; a note names 20 July), 20 July in the Danish usage the
        // editor follows here: the Sunday before 13 July 1322 is 11 July.
        {"dominica proxima ante diem beate Margarete uirginis", 1322,
         QDate::fromJulianDay(unabhaengig::jd(1322, 7, 11, true)),
         "Margaretha hängt vom Ort ab: 13.7. im Kalender des Lesers (mit Hinweis auf den 20.7.), 20.7. in Dänemark"},
    };
    return liste;
}

const Bestritten *bestritten(const EchteZeile &z)
{
    for (const Bestritten &b : bestrittene())
        if (z.text == QString::fromUtf8(b.text) && z.jahr == b.jahr)
            return &b;
    return nullptr;
}

Genauigkeit genauigkeitDerArt(const QString &art)
{
    return art == QLatin1String("PERIOD") ? Genauigkeit::Zeitraum
           : art == QLatin1String("ABOUT") ? Genauigkeit::Etwa
           : art == QLatin1String("BEFORE") ? Genauigkeit::Vor
           : art == QLatin1String("AFTER") ? Genauigkeit::Nach
                                           : Genauigkeit::Genau;
}

TerminAufloesung lies(const EchteZeile &z)
{
    return findeTermin(z.text, werteJahrAus(z.jahr, z.julianisch));
}

// Empty when the reading gives the row's day as the row's kind; else what it gave.
QString echteAbweichung(const EchteZeile &z, const TerminAufloesung &a)
{
    QString gegeben;
    for (const TerminTag &t : a.tage)
        gegeben += QStringLiteral(" %1 %2 (Art %3)").arg(t.name, t.datum.toString(Qt::ISODate)).arg(int(t.genauigkeit));
    if (a.tage.size() != 1 || a.tage.first().datum != z.erwartet
        || a.tage.first().genauigkeit != genauigkeitDerArt(z.art))
        return QStringLiteral("gegeben:") + gegeben;
    return QString();
}

// The share of rows with a day read to it, of the tuned rows and of the
// held-out ones; the reader reached these, and may not fall below them.
constexpr double EchtUntergrenze = 0.97;
constexpr double EchtUntergrenzeZurueckgehalten = 0.91;

} // namespace

class TstRegisterformen : public QObject
{
    Q_OBJECT

private slots:
    void zeile_data();
    void zeile();
    void neunVonZehnGelesen();
    void echteZeile_data();
    void echteZeile();
    void echteZeilenGelesen();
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

void TstRegisterformen::echteZeile_data()
{
    QTest::addColumn<int>("index");
    const QVector<EchteZeile> alle = echteZeilen();
    for (int i = 0; i < alle.size(); ++i)
        QTest::newRow(qPrintable(QStringLiteral("%1: %2 %3%4")
                                     .arg(alle.at(i).nummer)
                                     .arg(alle.at(i).text)
                                     .arg(alle.at(i).jahr)
                                     .arg(alle.at(i).zurueckgehalten ? QStringLiteral(" (zurückgehalten)") : QString())))
            << i;
}

// A row read gives its day; a row several days fit gives no single day
// without a note saying what it chose; a disputed row gives the day its
// reason names, or none; a row refused for its weekday that names a year's
// beginning in which it fits names the editor's day with it.
void TstRegisterformen::echteZeile()
{
    QFETCH(int, index);
    static const QVector<EchteZeile> alle = echteZeilen();
    const EchteZeile &z = alle.at(index);
    const TerminAufloesung a = lies(z);
    if (const Bestritten *b = bestritten(z)) {
        if (a.ok())
            QVERIFY2(a.tage.size() == 1 && a.tage.first().datum == b->tag,
                     qPrintable(QStringLiteral("bestritten (") + QString::fromUtf8(b->grund) + QStringLiteral("), gegeben ")
                                + a.tage.first().datum.toString(Qt::ISODate)));
        return;
    }
    if (!z.erwartet.isValid()) {
        if (z.art == QLatin1String("AMBIGUOUS") && a.ok())
            QVERIFY2(a.tage.size() > 1 || !a.hinweise.isEmpty(),
                     qPrintable(QStringLiteral("mehrdeutig, aber still gelesen als ") + a.tage.first().name));
        return;
    }
    if (!a.ok()) {
        // A weekday that fits in another beginning of the year: the styles
        // named give the editor's day.
        if (a.fehler.contains(QStringLiteral(" passt es: "))) {
            const unabhaengig::Datum d = unabhaengig::datum(z.erwartet.toJulianDay(), z.julianisch);
            const QString tag = QStringLiteral("%1.%2.%3%4").arg(d.tag).arg(d.monat).arg(d.jahr)
                                    .arg(QLatin1String(z.julianisch ? " (jul.)" : ""));
            QVERIFY2(a.fehler.section(QStringLiteral(" passt es: "), 1).contains(tag), qPrintable(tag + QStringLiteral(": ") + a.fehler));
        }
        QSKIP(qPrintable(QStringLiteral("nicht gelesen: ") + a.fehler));
    }
    const QString falsch = echteAbweichung(z, a);
    QVERIFY2(falsch.isEmpty(), qPrintable(QStringLiteral("erwartet ") + z.erwartet.toString(Qt::ISODate)
                                          + QStringLiteral(" (gregorianisch gerechnet), ") + falsch));
}

void TstRegisterformen::echteZeilenGelesen()
{
    int mitTag[2] = {0, 0}, gelesen[2] = {0, 0}; // tuned, held out
    for (const EchteZeile &z : echteZeilen()) {
        if (!z.erwartet.isValid() || bestritten(z))
            continue;
        ++mitTag[z.zurueckgehalten];
        const TerminAufloesung a = lies(z);
        if (a.ok() && echteAbweichung(z, a).isEmpty())
            ++gelesen[z.zurueckgehalten];
    }
    const char *const namen[] = {"abgestimmt", "zurückgehalten"};
    const double untergrenze[] = {EchtUntergrenze, EchtUntergrenzeZurueckgehalten};
    for (int i = 0; i < 2; ++i)
        qInfo("echte Angaben gelesen, %s: %d von %d mit einem Tag (%.1f %%)", namen[i], gelesen[i], mitTag[i],
              100.0 * gelesen[i] / mitTag[i]);
    for (int i = 0; i < 2; ++i) {
        QVERIFY(mitTag[i] > 0);
        QVERIFY2(gelesen[i] >= untergrenze[i] * mitTag[i],
                 qPrintable(QStringLiteral("%1: nur %2 von %3").arg(QLatin1String(namen[i])).arg(gelesen[i]).arg(mitTag[i])));
    }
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
