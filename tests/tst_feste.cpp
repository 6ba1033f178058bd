// The feast catalogue: every feast of every year 1 to 9999 in both calendars
// against the test's own Easter and Julian-Day arithmetic, and the
// Protestant Easter of 1724 and 1744.
#include "feste.h"
#include "unabhaengig.h"

#include <QtTest>

using namespace unabhaengig;

class TstFeste : public QObject
{
    Q_OBJECT

private slots:
    void alleFesteAllerJahre();
    void beispiele_data();
    void beispiele();
    void festeAmTag();
    void evangelischesOstern_data();
    void evangelischesOstern();
};

void TstFeste::alleFesteAllerJahre()
{
    for (const bool jul : {false, true}) {
        for (int y = 1; y <= 9999; ++y) {
            const Datum o = ostern(y, jul);
            const qint64 osterTag = jd(o.jahr, o.monat, o.tag, jul);
            for (const Fest &f : festkalender()) {
                // A feast of one diocese alone: in that diocese, in its years.
                if ((f.bistumVon && y < f.bistumVon) || (f.bistumBis && y > f.bistumBis)) {
                    QVERIFY(!festDatum(f, y, jul, Osterrechnung::Kalender, f.bistum).isValid());
                    continue;
                }
                const qint64 tag = festDatum(f, y, jul, Osterrechnung::Kalender, f.bistum).toJulianDay();
                switch (f.art) {
                case FestArt::Beweglich:
                    QCOMPARE(tag - osterTag, qint64(f.versatz));
                    break;
                case FestArt::Fest: {
                    const int d = f.schaltjahrEinTagSpaeter && schaltjahr(y, jul) ? f.tag + 1 : f.tag;
                    QCOMPARE(tag, jd(y, f.monat, d, jul));
                    break;
                }
                case FestArt::Quatember: {
                    const qint64 anker = f.monat ? jd(y, f.monat, f.tag, jul) : osterTag + f.versatz;
                    QCOMPARE(wochentag(tag), f.wochentag);
                    QVERIFY(tag > anker && tag <= anker + 7); // strictly after the anchor
                    break;
                }
                }
            }
        }
    }
}

void TstFeste::beispiele_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("jahr");
    QTest::addColumn<bool>("julianisch");
    QTest::addColumn<QDate>("tag"); // Gregorian reckoning
    // Worked out by hand: Easter 2016 is 27 March (Gregorian).
    QTest::newRow("Karfreitag 2016") << "Karfreitag" << 2016 << false << QDate(2016, 3, 25);
    QTest::newRow("Fronleichnam 2016") << "Fronleichnam" << 2016 << false << QDate(2016, 5, 26);
    // Julian Easter 1700 is 31 March (jul.) = 11 April (greg.).
    QTest::newRow("Himmelfahrt 1700 J") << "Christi Himmelfahrt" << 1700 << true << QDate(1700, 5, 20);
    // Julian Easter 1509 is 8 April (jul.) = 18 April (greg.); the editors of
    // the Reichstagsakten date "am gayln montag" 19 February and the Monday
    // after the Nuremberg showing of the relics, on the Lance feast, 23 April
    // 1509 (jul.; tests/daten/kirchenbuchtexte-echt.tsv).
    QTest::newRow("Geiler Montag 1509 J") << "Geiler Montag" << 1509 << true << QDate(1509, 3, 1);
    QTest::newRow("Fest der heiligen Lanze 1509 J") << "Fest der heiligen Lanze" << 1509 << true << QDate(1509, 4, 30);
    QTest::newRow("Matthias, leap year") << "Matthias" << 2016 << false << QDate(2016, 2, 25);
    QTest::newRow("Matthias, common year") << "Matthias" << 2015 << false << QDate(2015, 2, 24);
    // 1700 is a Julian leap year only: 25 February (jul.) = 7 March (greg.).
    QTest::newRow("Matthias 1700 J") << "Matthias" << 1700 << true << QDate(1700, 3, 7);
    QTest::newRow("Michaelis 1700 J") << "Michaelis" << 1700 << true << QDate(1700, 10, 10);
    // 14 September 2016 is a Wednesday: the Ember Wednesday is a week later.
    QTest::newRow("Ember day on the anchor's weekday") << "Quatembermittwoch nach Kreuzerhöhung" << 2016
                                                       << false << QDate(2016, 9, 21);
    QTest::newRow("Ember Saturday after Lucia") << "Quatembersamstag nach Lucia" << 2016 << false
                                                << QDate(2016, 12, 17);
}

void TstFeste::beispiele()
{
    QFETCH(QString, name);
    QFETCH(int, jahr);
    QFETCH(bool, julianisch);
    for (const Fest &f : festkalender())
        if (f.name == name) {
            QTEST(festDatum(f, jahr, julianisch), "tag");
            return;
        }
    QFAIL("no such feast");
}

void TstFeste::festeAmTag()
{
    for (const bool jul : {false, true})
        for (const int y : {1, 1582, 1700, 2016, 9999})
            for (const Fest &f : festkalender())
                if (f.bistum.isEmpty()) // a diocese's own feast is no day's feast elsewhere
                    QVERIFY(festeAm(festDatum(f, y, jul), jul).contains(&f));
    // Lady Day on Maundy Thursday: 25 March 2016 is Good Friday.
    const QVector<const Fest *> beide = festeAm(QDate(2016, 3, 25), false);
    QCOMPARE(beide.size(), 2);
    QCOMPARE(beide.at(0)->name, QStringLiteral("Mariä Verkündigung"));
    QCOMPARE(beide.at(1)->name, QStringLiteral("Karfreitag"));
    QVERIFY(festeAm(QDate(2016, 3, 30), false).isEmpty());
}

void TstFeste::evangelischesOstern_data()
{
    QTest::addColumn<int>("jahr");
    QTest::addColumn<bool>("julianisch");
    QTest::addColumn<QDate>("kalender");
    QTest::addColumn<QDate>("evangelisch");
    QTest::newRow("1724") << 1724 << false << QDate(1724, 4, 16) << QDate(1724, 4, 9);
    QTest::newRow("1744") << 1744 << false << QDate(1744, 4, 5) << QDate(1744, 3, 29);
    QTest::newRow("1725 unchanged") << 1725 << false << QDate(1725, 4, 1) << QDate(1725, 4, 1);
    // Julian Easter 1724 is 5 April (jul.) = 16 April (greg.); the rule is Gregorian only.
    QTest::newRow("Julian unchanged") << 1724 << true << QDate(1724, 4, 16) << QDate(1724, 4, 16);
}

void TstFeste::evangelischesOstern()
{
    QFETCH(int, jahr);
    QFETCH(bool, julianisch);
    QFETCH(QDate, evangelisch);
    QTEST(osterDatum(jahr, julianisch), "kalender");
    QCOMPARE(osterDatum(jahr, julianisch, Osterrechnung::Evangelisch), evangelisch);
    // Every Sunday and movable feast of the year moves with Easter.
    const Jahresauswertung a = werteJahrAus(jahr, julianisch, Osterrechnung::Evangelisch);
    QCOMPARE(a.EasterDate, evangelisch);
    QCOMPARE(a.sonntage.eintraege[a.sonntage.EasterIndex - 1].datum, evangelisch);
    for (const Fest &f : festkalender())
        if (f.art == FestArt::Beweglich)
            QCOMPARE(festDatum(f, jahr, julianisch, Osterrechnung::Evangelisch), evangelisch.addDays(f.versatz));
}

QTEST_APPLESS_MAIN(TstFeste)
#include "tst_feste.moc"
