// The saints' days of data/tabellen/heilige.tsv, through the public reader:
// every name reads back to its own feast and to no other row's, and the days
// agree with a chronology handbook (tests/daten/heilige-handbuch.tsv) and
// with hand-converted dates in both calendars.
#include "feste.h"
#include "kirchenjahr.h"
#include "termin.h"
#include "unabhaengig.h"

#include <QtTest>

using namespace unabhaengig;

namespace {

// The names a fixed feast is read by: its name, then the Latin forms and variants.
QVector<QString> namenVon(const Fest &f)
{
    QVector<QString> namen{f.name};
    namen += f.varianten;
    return namen;
}

// The feast a text reads as, -1 when refused or read as something else.
int gelesenesFest(const QString &text)
{
    const TerminLesung l = leseTermin(text);
    return l.ok() && l.termin.bezug == Bezug::Selbst ? l.termin.fest : -1;
}

QString wer(int fest)
{
    return fest >= 0 && fest < festkalender().size() ? festkalender().at(fest).name : QStringLiteral("(nichts)");
}

} // namespace

class TstHeilige : public QObject
{
    Q_OBJECT

private slots:
    void umfang();
    void jederNameLiestSichZuruek();
    void mittelalterlichesE();
    void mehrdeutigeNamen();
    void handbuch_data();
    void handbuch();
    void beideKalender_data();
    void beideKalender();
    void abweichendeTage();
    void gewoehnlicherTag_data();
    void gewoehnlicherTag();
    void volksnamen_data();
    void volksnamen();
    void kreuzOhneBeiwort();
    void beinameNieEinAndererHeiliger_data();
    void beinameNieEinAndererHeiliger();
};

// The catalogue holds the handbook's scale, every row with a source, no name twice.
void TstHeilige::umfang()
{
    QSet<QString> namen;
    int feste = 0;
    for (const Fest &f : festkalender()) {
        QVERIFY2(!namen.contains(f.name), qPrintable(f.name));
        namen.insert(f.name);
        if (f.art != FestArt::Fest)
            continue;
        ++feste;
        QVERIFY2(!f.quelle.isEmpty(), qPrintable(f.name));
        for (const QString &a : f.abweichend) // each other day begins with its day
            QVERIFY2(QRegularExpression(QStringLiteral("^\\d{1,2}\\.\\d{1,2}\\.")).match(a).hasMatch(),
                     qPrintable(f.name + QStringLiteral(": ") + a));
    }
    QVERIFY2(feste >= 250, qPrintable(QString::number(feste)));
}

// Every name, Latin form and variant of every row reads as its own feast: a
// key that folded to another row's would read as that row instead.
void TstHeilige::jederNameLiestSichZuruek()
{
    QStringList fehler;
    const QVector<Fest> &k = festkalender();
    for (int i = 0; i < k.size(); ++i) {
        if (k.at(i).art != FestArt::Fest)
            continue;
        for (const QString &n : namenVon(k.at(i))) {
            const int gelesen = gelesenesFest(n);
            if (gelesen != i)
                fehler << QStringLiteral("„%1“ (%2) liest sich als %3").arg(n, k.at(i).name, wer(gelesen));
        }
    }
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
}

// Medieval Latin writes e for ae ("Marie", "Lucie"): a key so written reads as
// its own feast or not at all, never as another row's.
void TstHeilige::mittelalterlichesE()
{
    QStringList fehler;
    const QVector<Fest> &k = festkalender();
    for (int i = 0; i < k.size(); ++i) {
        if (k.at(i).art != FestArt::Fest)
            continue;
        for (const QString &n : namenVon(k.at(i))) {
            QString e = n;
            e.replace(QStringLiteral("ae"), QStringLiteral("e")).replace(QStringLiteral("ä"), QStringLiteral("e"));
            e.replace(QStringLiteral("Ae"), QStringLiteral("E")).replace(QStringLiteral("Ä"), QStringLiteral("E"));
            if (e == n)
                continue;
            const int gelesen = gelesenesFest(e);
            if (gelesen >= 0 && gelesen != i)
                fehler << QStringLiteral("„%1“ (%2) liest sich als %3").arg(e, k.at(i).name, wer(gelesen));
        }
    }
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
}

// A short name several feasts share is a key of the one the registers mean
// by default, or of none; never of a feast that lists it as ambiguous.
void TstHeilige::mehrdeutigeNamen()
{
    QStringList fehler;
    int gezaehlt = 0;
    const QVector<Fest> &k = festkalender();
    for (int i = 0; i < k.size(); ++i) {
        for (const QString &m : k.at(i).mehrdeutig) {
            ++gezaehlt;
            const TerminLesung l = leseTermin(m);
            if (!l.ok())
                continue;
            const int j = l.termin.fest;
            const bool haeltIhn = j >= 0 && namenVon(k.at(j)).contains(m);
            if (j == i || !haeltIhn || k.at(j).mehrdeutig.contains(m))
                fehler << QStringLiteral("„%1“ (mehrdeutig bei %2) liest sich als %3").arg(m, k.at(i).name, wer(j));
        }
    }
    QVERIFY(gezaehlt > 0);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    // The examples: "Johannis" is the Baptist, 24 June, not the Evangelist.
    QCOMPARE(wer(gelesenesFest(QStringLiteral("Johannis"))), QStringLiteral("Johannes der Täufer"));
    QCOMPARE(wer(gelesenesFest(QStringLiteral("Petri Stuhlfeier"))), QStringLiteral("Petri Stuhlfeier"));
}

void TstHeilige::handbuch_data()
{
    QTest::addColumn<QString>("termin");
    QTest::addColumn<int>("monat");
    QTest::addColumn<int>("tag");
    QFile datei(QFINDTESTDATA("daten/heilige-handbuch.tsv"));
    QVERIFY(datei.open(QIODevice::ReadOnly | QIODevice::Text));
    bool kopf = true;
    while (!datei.atEnd()) {
        const QString zeile = QString::fromUtf8(datei.readLine()).trimmed();
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#')))
            continue;
        if (kopf) {
            kopf = false;
            continue;
        }
        const QStringList f = zeile.split(QLatin1Char('\t'));
        QCOMPARE(f.size(), 3);
        QTest::newRow(qPrintable(f.at(0) + QLatin1Char(' ') + f.at(2) + QLatin1Char('.') + f.at(1) + QLatin1Char('.')))
            << f.at(0) << f.at(1).toInt() << f.at(2).toInt();
    }
}

// The day of each saint in 1738, a common year, in both calendars, against
// the handbook's day and the test's own calendar arithmetic.
void TstHeilige::handbuch()
{
    QFETCH(QString, termin);
    QFETCH(int, monat);
    QFETCH(int, tag);
    for (const bool jul : {true, false}) {
        const TerminAufloesung a = findeTermin(termin, werteJahrAus(1738, jul));
        QVERIFY2(a.ok(), qPrintable(a.fehler));
        QCOMPARE(a.tage.size(), 1);
        QCOMPARE(a.tage.first().datum.toJulianDay(), jd(1738, monat, tag, jul));
    }
}

void TstHeilige::beideKalender_data()
{
    QTest::addColumn<QString>("termin");
    QTest::addColumn<int>("jahr");
    QTest::addColumn<bool>("julianisch");
    QTest::addColumn<QDate>("gregorianisch");
    // Converted by hand: the Julian calendar is 8 days behind from March 1300,
    // 10 from March 1500, 11 from March 1700, 12 from March 1800.
    QTest::newRow("Martini 1738 jul.") << "Martini" << 1738 << true << QDate(1738, 11, 22);
    QTest::newRow("Martini 1738 greg.") << "Martini" << 1738 << false << QDate(1738, 11, 11);
    QTest::newRow("Kiliani 1300 jul.") << "Kiliani" << 1300 << true << QDate(1300, 7, 16);
    QTest::newRow("Udalrici 1520 jul.") << "Udalrici" << 1520 << true << QDate(1520, 7, 14);
    QTest::newRow("Margarethae 1582 jul.") << "Margarethae" << 1582 << true << QDate(1582, 7, 23);
    QTest::newRow("Christabend 1899 jul., into the next year")
        << "Christabend" << 1899 << true << QDate(1900, 1, 5);
    QTest::newRow("Silvester 1799 jul.") << "Silvester" << 1799 << true << QDate(1800, 1, 11);
    QTest::newRow("Reformationsfest 1717 greg.") << "Reformationsfest" << 1717 << false << QDate(1717, 10, 31);
    // Matthias: 25 February in leap years. 1700 is a leap year only in the
    // Julian calendar: 25.2.1700 jul. = 7.3.1700 greg.; 24.2.1700 greg.
    QTest::newRow("Matthiae 1700 jul., leap year") << "Matthiae" << 1700 << true << QDate(1700, 3, 7);
    QTest::newRow("Matthiae 1700 greg., common year") << "Matthiae" << 1700 << false << QDate(1700, 2, 24);
    QTest::newRow("Matthiae 1600 greg., leap year") << "Matthiae" << 1600 << false << QDate(1600, 2, 25);
    QTest::newRow("Walburga im Februar 1600 greg., beside Matthias") << "Walburgas Todestag" << 1600 << false
                                                                   << QDate(1600, 2, 25);
    QTest::newRow("Oberster 1738 jul.") << "Obersttag" << 1738 << true << QDate(1738, 1, 17);
    QTest::newRow("ad vincula Petri 1650 jul.") << "ad vincula Petri" << 1650 << true << QDate(1650, 8, 11);
    QTest::newRow("Kreuzerhöhung 1650 jul.") << "exaltatio crucis" << 1650 << true << QDate(1650, 9, 24);
    QTest::newRow("decollatio Johannis 1650 greg.") << "decollatio Johannis" << 1650 << false << QDate(1650, 8, 29);
}

void TstHeilige::beideKalender()
{
    QFETCH(QString, termin);
    QFETCH(int, jahr);
    QFETCH(bool, julianisch);
    QFETCH(QDate, gregorianisch);
    const TerminAufloesung a = findeTermin(termin, werteJahrAus(jahr, julianisch));
    QVERIFY2(a.ok(), qPrintable(a.fehler));
    QCOMPARE(a.tage.size(), 1);
    QCOMPARE(a.tage.first().datum, gregorianisch);
}

// A feast kept on other days by region or age gives its general day with the
// others in a note, also as the anchor of a counted day; a feast without, none.
void TstHeilige::abweichendeTage()
{
    const Jahresauswertung jahr = werteJahrAus(1738, false);
    const TerminAufloesung margaretha = findeTermin(QStringLiteral("Margarethae"), jahr);
    QVERIFY2(margaretha.ok(), qPrintable(margaretha.fehler));
    QCOMPARE(margaretha.tage.first().datum, QDate(1738, 7, 13));
    QCOMPARE(margaretha.hinweise.size(), 1);
    QVERIFY2(margaretha.hinweise.first().contains(QStringLiteral("13.7.")), qPrintable(margaretha.hinweise.first()));
    QVERIFY2(margaretha.hinweise.first().contains(QStringLiteral("20.7.")), qPrintable(margaretha.hinweise.first()));

    const TerminAufloesung danach = findeTermin(QStringLiteral("in crastino Margarethae"), jahr);
    QVERIFY2(danach.ok(), qPrintable(danach.fehler));
    QCOMPARE(danach.tage.first().datum, QDate(1738, 7, 14));
    QCOMPARE(danach.hinweise, margaretha.hinweise);

    const TerminAufloesung walpurgis = findeTermin(QStringLiteral("Walpurgis"), jahr);
    QVERIFY2(walpurgis.ok(), qPrintable(walpurgis.fehler));
    QCOMPARE(walpurgis.tage.first().datum, QDate(1738, 5, 1));
    QCOMPARE(walpurgis.hinweise.size(), 1);
    QVERIFY2(walpurgis.hinweise.first().contains(QStringLiteral("25.2.")), qPrintable(walpurgis.hinweise.first()));

    QVERIFY(findeTermin(QStringLiteral("Michaelis"), jahr).hinweise.isEmpty());
}

// A short name that other feasts bear too is read as the feast the registers
// mostly mean, with a note naming the others; where the text says which, no
// note. Days: Grotefend, Zeitrechnung, Heiligenverzeichnis (Johannes bapt.
// 24.6., decoll. 29.8., ev. 27.12.; Martinus 11.11., transl. 4.7.; Paulus
// conv. 25.1., commem. 30.6., Paulus eremita 15.1.; Petrus et Paulus 29.6.).
void TstHeilige::gewoehnlicherTag_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("tag");
    QTest::addColumn<int>("hinweise");
    QTest::addColumn<QString>("andere"); // the days the notes name
    QTest::newRow("Johannis: der Täufer") << "Johannis" << QDate(1738, 6, 24) << 1 << "29.8. 27.12.";
    QTest::newRow("auch als Bezugstag") << "Mittwoch nach Johannis" << QDate(1738, 6, 25) << 1
                                        << "29.8. 27.12.";
    QTest::newRow("Martini: 11.11.") << "in crastino Martini" << QDate(1738, 11, 12) << 1 << "4.7.";
    QTest::newRow("Pauli: Bekehrung") << "Pauli" << QDate(1738, 1, 25) << 1 << "15.1. 30.6.";
    QTest::newRow("beide Enden eines Zeitraums") << "zwischen Pauli und Johannis" << QDate(1738, 1, 25) << 2
                                                 << "15.1. 30.6. 29.8. 27.12.";
    QTest::newRow("ein Beiname sagt, welcher") << "Johannis baptiste" << QDate(1738, 6, 24) << 0 << "";
    QTest::newRow("der Täufer ausgeschrieben") << "am Tag Johannis des Täufers" << QDate(1738, 6, 24) << 0
                                               << "";
    QTest::newRow("ein anderes Fest des Namens") << "Johannis Enthauptung" << QDate(1738, 8, 29) << 0 << "";
    QTest::newRow("Martini im Sommer ausgeschrieben") << "Translatio Martini" << QDate(1738, 7, 4) << 0 << "";
    QTest::newRow("Pauli in einem Doppelnamen") << "Petri und Pauli" << QDate(1738, 6, 29) << 0 << "";
}

void TstHeilige::gewoehnlicherTag()
{
    QFETCH(QString, text);
    QFETCH(QDate, tag);
    QFETCH(int, hinweise);
    QFETCH(QString, andere);
    const TerminLesung l = leseTermin(text);
    QVERIFY2(l.ok(), qPrintable(l.fehler));
    QCOMPARE(l.hinweise.size(), hinweise);
    const QString alle = l.hinweise.join(QLatin1Char('\n'));
    for (const QString &d : andere.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        QVERIFY2(alle.contains(QStringLiteral(" (") + d + QLatin1Char(')')), qPrintable(alle));
    const TerminAufloesung a = findeTermin(text, werteJahrAus(1738, false));
    QVERIFY2(a.ok(), qPrintable(a.fehler));
    QCOMPARE(a.tage.first().datum, tag);
    QCOMPARE(a.hinweise.mid(0, hinweise), l.hinweise); // the reading's notes first
}

// Vernacular and regional names as the charters write them, in their phrase
// (leading words, epithets, old spellings), to the day Grotefend's glossary
// gives the name; the expected days are his, not the table's.
void TstHeilige::volksnamen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("monat");
    QTest::addColumn<int>("tag");
    QTest::newRow("der oberste Tag: Epiphanias") << "nach dem Obristen Tage" << 1 << 6;
    QTest::newRow("der neue Jahrstag: Beschneidung") << "der nuwe Jarstag" << 1 << 1;
    QTest::newRow("Lichtweih: Lichtmess") << "Lichtweih" << 2 << 2;
    QTest::newRow("Pauls Tag conversionis") << "sannd Pauls tag conversionis" << 1 << 25;
    QTest::newRow("Erfindung: Kreuz im Mai") << "des heiligen Kreuzes Erfindung" << 5 << 3;
    QTest::newRow("Erhöhung: Kreuz im September") << "des heiligen Kreuzes Erhöhung" << 9 << 14;
    QTest::newRow("Stephans Tag inventionis: Auffindung") << "sand Stephans tag inventionis" << 8 << 3;
    QTest::newRow("als sie geboren ward: Mariä Geburt") << "vnser Frawen tag, als si geborn wart" << 9 << 8;
    QTest::newRow("als sie empfangen ward: Mariä Empfängnis") << "unser Frauen Tag, als sie empfangen ward" << 12 << 8;
    QTest::newRow("elftausend Mägde: Ursula") << "der eylf tusent meyde tak" << 10 << 21;
    // a number word inside a name is no count: "elf", "zwölf" as written apart
    QTest::newRow("Elf tausend Jungfrauen: Ursula") << "Elf tausend Jungfrauen" << 10 << 21;
    QTest::newRow("der zwölf Boten Tag: Apostelteilung") << "der zwölf Boten Tag" << 7 << 15;
    QTest::newRow("Elsbethen Tag: Elisabeth") << "sant Elsbethen Tag" << 11 << 19;
    QTest::newRow("Martens: Martini (niederdeutsch)") << "in sant Martens thag" << 11 << 11;
    QTest::newRow("Epitheta nach dem Tag") << "sannt Jörgen des heiligen ritters und marterers tag" << 4 << 23;
    QTest::newRow("Latein in u") << "in die inuencionis sancte crucis" << 5 << 3;
    // Schiller/Lübben, Mittelniederdeutsches Wörterbuch: middewinter (Weihnachten)
    QTest::newRow("to middewinter: Christtag") << "to middewinter" << 12 << 25;
    QTest::newRow("Olaf (Dänemark, Schweden)") << "in festo beati Olaui regis et martiris" << 7 << 29;
}

void TstHeilige::volksnamen()
{
    QFETCH(QString, text);
    QFETCH(int, monat);
    QFETCH(int, tag);
    const TerminAufloesung a = findeTermin(text, werteJahrAus(1500, true));
    QVERIFY2(a.ok(), qPrintable(a.fehler));
    QCOMPARE(a.tage.first().datum, QDate::fromJulianDay(jd(1500, monat, tag, true)));
}

// "des heiligen Kreuzes Tag" names the Finding (3 May) and the Exaltation
// (14 September) alike (Grotefend, Glossar: Kreuztag): refused with both.
void TstHeilige::kreuzOhneBeiwort()
{
    for (const char *text : {"des heiligen Kreuzes Tag", "heilig Kreuz Tag", "am Kreuztag", "des hilligen cruces dage"}) {
        const TerminLesung l = leseTermin(QString::fromUtf8(text));
        QVERIFY2(!l.ok(), text);
        QCOMPARE(l.vorschlaege, QStringList({QStringLiteral("Kreuzauffindung"), QStringLiteral("Kreuzerhöhung")}));
    }
}

// An epithet the tables do not hold as part of a name is dropped only where
// it cannot name another saint of that name: the day of the other saint is
// never given (Grotefend, Heiligenverzeichnis: Thomas ap. 21.12., Thomas de
// Aquino 7.3.; Timotheus 24.1., Timotheus et Symphorianus 22.8.; Stephanus
// protom. 26.12., Stephanus papa 2.8.; Johannes bapt. 24.6., ev. 27.12.).
void TstHeilige::beinameNieEinAndererHeiliger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("monat"); // the day it must not give
    QTest::addColumn<int>("tag");
    QTest::newRow("doctoris: nicht der Apostel") << "in die beati Thome doctoris egregii" << 12 << 21;
    QTest::newRow("et sociorum: nicht Timotheus allein") << "Timothei et sociorum" << 1 << 24;
    QTest::newRow("pontificis: nicht der Erzmärtyrer") << "Stephani pontificis et martiris" << 12 << 26;
    QTest::newRow("ewangelistes: nicht der Täufer") << "Johannis ewangelistes" << 6 << 24;
}

void TstHeilige::beinameNieEinAndererHeiliger()
{
    QFETCH(QString, text);
    QFETCH(int, monat);
    QFETCH(int, tag);
    const TerminAufloesung a = findeTermin(text, werteJahrAus(1500, true));
    if (a.ok())
        QVERIFY2(a.tage.first().datum != QDate::fromJulianDay(jd(1500, monat, tag, true)), qPrintable(text));
}

QTEST_GUILESS_MAIN(TstHeilige)
#include "tst_heilige.moc"
