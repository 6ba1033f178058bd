// The calendar in force by territory: switch days worked out by hand from the
// sources of data/tabellen/gebiete.tsv, the Easter kept there, the church year
// of a switch year, reading local dates, and properties over every territory
// checked with the independent arithmetic of unabhaengig.h.

#include "gebiete.h"

#include "feste.h"
#include "termin.h"
#include "tsv.h"
#include "unabhaengig.h"

#include <QFile>
#include <QtTest>

namespace {

const Gebiet &gebiet(const char *schluessel)
{
    const GebietSuche s = findeGebiet(QString::fromUtf8(schluessel));
    if (!s.ok())
        qFatal("%s: %s", schluessel, qPrintable(s.fehler));
    return *s.gebiet;
}

QDate jul(int j, int m, int t)
{
    return QDate::fromJulianDay(unabhaengig::jdJulianisch(j, m, t));
}

QDate greg(int j, int m, int t)
{
    return QDate::fromJulianDay(unabhaengig::jdGregorianisch(j, m, t));
}

// The Sunday list of the reading as "name date" lines, the date as written there.
QStringList liste(const Gebiet &g, const Lesart &l)
{
    QStringList zeilen;
    for (int k = 0; k < l.jahr.sonntage.anzahl; ++k) {
        const Sonntag &s = l.jahr.sonntage.eintraege[size_t(k)];
        zeilen << s.name + QLatin1Char(' ') + datumText(lokalesDatum(g, s.datum));
    }
    return zeilen;
}

QStringList zeilen(std::initializer_list<const char *> texte)
{
    QStringList l;
    for (const char *t : texte)
        l << QString::fromUtf8(t);
    return l;
}

} // namespace

class TstGebiete : public QObject {
    Q_OBJECT
private slots:
    // The switch: the last day of the old calendar, the first of the new, and
    // their weekdays as the sources name them.
    void wechsel_data()
    {
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QDate>("letzter"); // the last Julian day
        QTest::addColumn<QDate>("erster");  // the first Gregorian day
        QTest::addColumn<int>("wochentag"); // of the last Julian day, 0 Sunday
        QTest::addColumn<QString>("verboten"); // a left-out date
        QTest::addColumn<QString>("satz");
        // Sources: Grotefend's list (tzdb calendars) and rundetaarn for the
        // days and weekdays; the Danish ordinance of 1699 for Sunday/Monday 1700.
        QTest::newRow("Italien 1582: Donnerstag, Freitag")
            << "italien" << jul(1582, 10, 4) << greg(1582, 10, 15) << 4 << "10.10.1582"
            << "auf den 4. Oktober folgte der 15. Oktober 1582";
        QTest::newRow("Frankreich 1582: Sonntag, Montag")
            << "frankreich" << jul(1582, 12, 9) << greg(1582, 12, 20) << 0 << "19.12.1582"
            << "auf den 9. Dezember folgte der 20. Dezember 1582";
        QTest::newRow("Bayern 1583: Samstag, Sonntag")
            << "bayern" << jul(1583, 10, 5) << greg(1583, 10, 16) << 6 << "6.10.1583"
            << "auf den 5. Oktober folgte der 16. Oktober 1583";
        QTest::newRow("Sachsen 1700: Sonntag, Montag")
            << "Sachsen" << jul(1700, 2, 18) << greg(1700, 3, 1) << 0 << "22.2.1700"
            << "auf den 18. Februar folgte der 1. März 1700";
        QTest::newRow("Zürich 1700/1701: Dienstag, Mittwoch, über den Jahreswechsel")
            << "Zürich" << jul(1700, 12, 31) << greg(1701, 1, 12) << 2 << "5.1.1701"
            << "auf den 31. Dezember 1700 folgte der 12. Januar 1701";
        QTest::newRow("Großbritannien 1752: Mittwoch, Donnerstag")
            << "England" << jul(1752, 9, 2) << greg(1752, 9, 14) << 3 << "3.9.1752"
            << "auf den 2. September folgte der 14. September 1752";
        QTest::newRow("Schweden 1753: elf Tage auf einmal")
            << "schweden" << jul(1753, 2, 17) << greg(1753, 3, 1) << 3 << "28.2.1753"
            << "auf den 17. Februar folgte der 1. März 1753";
        QTest::newRow("Russland 1918: dreizehn Tage")
            << "russland" << jul(1918, 1, 31) << greg(1918, 2, 14) << 3 << "1.2.1918"
            << "auf den 31. Januar folgte der 14. Februar 1918";
    }
    void wechsel()
    {
        QFETCH(QString, schluessel);
        QFETCH(QDate, letzter);
        QFETCH(QDate, erster);
        QFETCH(int, wochentag);
        QFETCH(QString, verboten);
        QFETCH(QString, satz);
        const GebietSuche s = findeGebiet(schluessel);
        QVERIFY2(s.ok(), qPrintable(s.fehler));
        const Gebiet &g = *s.gebiet;
        QCOMPARE(letzter.addDays(1), erster);
        QCOMPARE(unabhaengig::wochentag(letzter.toJulianDay()), wochentag);
        QCOMPARE(kalenderAm(g, letzter), Kalender::Julianisch);
        QCOMPARE(kalenderAm(g, erster), Kalender::Gregorianisch);
        // A Sunday on each side, each in its own calendar.
        const QDate sonntagVor = letzter.addDays(-unabhaengig::wochentag(letzter.toJulianDay()));
        const QDate sonntagNach = erster.addDays((7 - unabhaengig::wochentag(erster.toJulianDay())) % 7);
        QCOMPARE(kalenderAm(g, sonntagVor), Kalender::Julianisch);
        QCOMPARE(kalenderAm(g, sonntagNach), Kalender::Gregorianisch);
        QVERIFY(gebietsErgebnis(g, QStringLiteral("So"), sonntagVor).gedcom.startsWith(QLatin1String("@#DJULIAN@ ")));
        QVERIFY(!gebietsErgebnis(g, QStringLiteral("So"), sonntagNach).gedcom.startsWith(QLatin1Char('@')));
        QVERIFY(gebietsErgebnis(g, QStringLiteral("So"), sonntagNach, GedcomVersion::V7).gedcom.at(0).isDigit());
        QVERIFY(gebietsErgebnis(g, QStringLiteral("So"), sonntagVor, GedcomVersion::V7)
                    .gedcom.startsWith(QLatin1String("JULIAN ")));

        const LokaleLesung l = leseLokalesDatum(g, verboten);
        QVERIFY(!l.ok());
        QVERIFY2(l.fehler.contains(satz), qPrintable(l.fehler));
        QVERIFY2(l.fehler.startsWith(QStringLiteral("Den ") + verboten + QStringLiteral(" gab es ") + g.ort),
                 qPrintable(l.fehler));
    }

    // The result line names the calendar and why.
    void ergebnisUndGrund()
    {
        const Gebiet &sachsen = gebiet("sachsen");
        // Easter 1700 fell on 11 April (greg.) in both reckonings; Invocavit
        // six weeks before is 18 February (jul.), the last Julian day.
        const Ergebnis vor = gebietsErgebnis(sachsen, QStringLiteral("Invocavit"), greg(1700, 2, 28));
        QCOMPARE(vor.zeile, QStringLiteral("Invocavit: 18.2.1700 (jul.) - 28.2.1700 (greg.) – julianisch, in Sachsen bis 18.2.1700"));
        QCOMPARE(vor.gedcom, QStringLiteral("@#DJULIAN@ 18 FEB 1700"));
        const Ergebnis nach = gebietsErgebnis(sachsen, QStringLiteral("Reminiscere"), greg(1700, 3, 7));
        QCOMPARE(nach.zeile, QStringLiteral("Reminiscere: 7.3.1700 – gregorianisch, in Sachsen seit 1.3.1700"));
        QCOMPARE(nach.gedcom, QStringLiteral("7 MAR 1700"));
        // Kalcalc: Groningen went back to the Julian calendar in 1594.
        QCOMPARE(kalenderGrund(gebiet("groningen-stadt"), greg(1600, 6, 1)),
                 QStringLiteral("julianisch, in der Stadt Groningen vom 10.11.1594 bis 31.12.1700"));
        QCOMPARE(kalenderGrund(gebiet("groningen-stadt"), greg(1590, 6, 1)),
                 QStringLiteral("gregorianisch, in der Stadt Groningen vom 12.3.1583 bis 19.11.1594"));
        // The Swedish style: one day ahead of the Julian date, GEDCOM Gregorian.
        const Ergebnis schwedisch = gebietsErgebnis(gebiet("schweden"), QStringLiteral("Tag"), jul(1705, 6, 23));
        QCOMPARE(schwedisch.zeile, QStringLiteral("Tag: 24.6.1705 (schw.) - 4.7.1705 (greg.) – schwedischer Stil, "
                                                  "in Schweden vom 1.3.1700 bis 30.2.1712"));
        QCOMPARE(schwedisch.gedcom, QStringLiteral("4 JUL 1705"));
    }

    // Sources that put the switch elsewhere are named for the days between.
    void andereQuellenNennen()
    {
        const Gebiet &holland = gebiet("holland");
        // KNAW: Holland Julian to 1 Jan 1583; Grotefend: Gregorian from 1 Jan 1583 (greg.).
        const QStringList h = andereQuellen(holland, greg(1583, 1, 5));
        QCOMPARE(h.size(), 1);
        QVERIFY2(h.first().contains(QLatin1String("Grotefend")) && h.first().contains(QLatin1String("5.1.1583 (greg.)")),
                 qPrintable(h.first()));
        QVERIFY(andereQuellen(holland, greg(1583, 2, 1)).isEmpty());
    }

    // Town with two calendars, and the folding of names.
    void suche()
    {
        for (const char *name : {"Zürich", "ZUERICH", "zuerich", " zürich "})
            QCOMPARE(findeGebiet(QString::fromUtf8(name)).gebiet, &gebiet("zuerich"));
        QCOMPARE(findeGebiet(QStringLiteral("baden baden")).gebiet, &gebiet("strassburg-hochstift"));
        QCOMPARE(findeGebiet(QStringLiteral("Genève")).gebiet, &gebiet("genf"));

        const GebietSuche regensburg = findeGebiet(QStringLiteral("Regensburg"));
        QVERIFY(!regensburg.ok());
        QCOMPARE(regensburg.vorschlaege,
                 (QStringList{QStringLiteral("regensburg-katholisch"), QStringLiteral("regensburg-stadt")}));
        QVERIFY2(regensburg.fehler.contains(QLatin1String("mehr als einen Kalender")), qPrintable(regensburg.fehler));
        // A day of 1650: the bishopric Gregorian since 1583, the Protestant city Julian until 1700.
        QCOMPARE(kalenderAm(gebiet("regensburg-katholisch"), greg(1650, 6, 1)), Kalender::Gregorianisch);
        QCOMPARE(kalenderAm(gebiet("regensburg-stadt"), greg(1650, 6, 1)), Kalender::Julianisch);
        QCOMPARE(findeGebiet(QStringLiteral("Ravensburg")).vorschlaege.size(), 2);

        const GebietSuche tippfehler = findeGebiet(QStringLiteral("Sachen"));
        QVERIFY(!tippfehler.ok());
        QCOMPARE(tippfehler.vorschlaege.value(0), QStringLiteral("sachsen"));
        QVERIFY2(tippfehler.fehler.startsWith(QStringLiteral("Unbekanntes Gebiet „Sachen“; ähnlich: sachsen")),
                 qPrintable(tippfehler.fehler));
        QVERIFY(!findeGebiet(QString()).ok());
        QVERIFY(!findeGebiet(QStringLiteral("Atlantis")).ok());
    }

    // A place's parts matched as --gebiet matches a name (gebiete.tsv's keys
    // and aliases): one territory, two, an alias two rows carry, none.
    void ort_data()
    {
        QTest::addColumn<QString>("ort");
        QTest::addColumn<QStringList>("kandidaten");
        QTest::newRow("a part is an alias") << QString::fromUtf8("Zwickau, Sachsen, Deutschland")
                                            << QStringList{QStringLiteral("sachsen")};
        QTest::newRow("two parts, one territory") << QStringLiteral("Leipzig, Kursachsen") << QStringList{QStringLiteral("sachsen")};
        QTest::newRow("folded as --gebiet folds") << QString::fromUtf8("Oberrieden,  ZÜRICH ") << QStringList{QStringLiteral("zuerich")};
        QTest::newRow("two territories, in the order of the parts")
            << QStringLiteral("Dresden, Bayern") << QStringList{QStringLiteral("sachsen"), QStringLiteral("bayern")};
        QTest::newRow("an alias of two rows names both")
            << QStringLiteral("Regensburg")
            << QStringList{QStringLiteral("regensburg-katholisch"), QStringLiteral("regensburg-stadt")};
        QTest::newRow("no part is a territory") << QStringLiteral("Zwickau, Deutschland") << QStringList{};
        QTest::newRow("only the whole part counts") << QStringLiteral("Sachsen-Anhalt") << QStringList{};
        QTest::newRow("empty parts") << QStringLiteral(" , ,") << QStringList{};
    }
    void ort()
    {
        QFETCH(QString, ort);
        QFETCH(QStringList, kandidaten);
        const OrtsSuche s = gebietAusOrt(ort);
        QStringList schluessel;
        for (const Gebiet *g : s.kandidaten)
            schluessel << g->schluessel;
        QCOMPARE(schluessel, kandidaten);
        QCOMPARE(s.gebiet(), kandidaten.size() == 1 ? &gebiet(kandidaten.first().toUtf8().constData()) : nullptr);
    }

    // Easter as kept there.
    void ostern_data()
    {
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<int>("jahr");
        QTest::addColumn<QDate>("ostern");
        // The Protestant estates a week before the Gregorian Easter (Handbuch
        // 1872, stilkunst, computus.de); Catholic territories kept the Gregorian.
        QTest::newRow("evangelisch 1724 in Sachsen") << "sachsen" << 1724 << greg(1724, 4, 9);
        QTest::newRow("katholisch 1724 in Bayern") << "bayern" << 1724 << greg(1724, 4, 16);
        QTest::newRow("evangelisch 1744 in Württemberg") << "wuerttemberg" << 1744 << greg(1744, 3, 29);
        QTest::newRow("katholisch 1744 in Kurmainz") << "kurmainz" << 1744 << greg(1744, 4, 5);
        QTest::newRow("nach 1775 gregorianisch in Sachsen") << "sachsen" << 1778 << greg(1778, 4, 19);
        QTest::newRow("evangelische Orte der Schweiz 1744") << "bern" << 1744 << greg(1744, 3, 29);
        // Denmark 1744: the Gregorian day after the reform of 1743 (the row's choice).
        QTest::newRow("Dänemark 1744") << "daenemark" << 1744 << greg(1744, 4, 5);
        // Sweden: the Julian computus until 1739 (5 April jul. 1724), the
        // astronomical Easter from 1740 (14 March jul. 1742, svenskahogtider),
        // a week later than the Gregorian in 1802 (van Gent).
        QTest::newRow("Schweden 1724 julianisch") << "schweden" << 1724 << jul(1724, 4, 5);
        QTest::newRow("Schweden 1742 astronomisch") << "schweden" << 1742 << jul(1742, 3, 14);
        QTest::newRow("Schweden 1744 astronomisch") << "schweden" << 1744 << jul(1744, 3, 18);
        QTest::newRow("Schweden 1802 eine Woche später") << "schweden" << 1802 << greg(1802, 4, 25);
        QTest::newRow("Schweden im schwedischen Stil 1705")
            << "schweden" << 1705 << jul(unabhaengig::ostern(1705, true).jahr, unabhaengig::ostern(1705, true).monat,
                                         unabhaengig::ostern(1705, true).tag);
        // Bohemia Gregorian from January 1584, Moravia only in October: Easter
        // 1584 four weeks apart (moravskynarod.cz).
        QTest::newRow("Böhmen 1584") << "boehmen" << 1584 << greg(1584, 4, 1);
        QTest::newRow("Mähren 1584") << "maehren" << 1584 << jul(1584, 4, 19);
    }
    void ostern()
    {
        QFETCH(QString, schluessel);
        QFETCH(int, jahr);
        QFETCH(QDate, ostern);
        const QVector<GehaltenesOstern> o = gehaltenesOstern(*findeGebiet(schluessel).gebiet, jahr);
        QCOMPARE(o.size(), 1);
        QCOMPARE(o.first().datum, ostern);
        const Gebietsjahr j = kirchenjahrIm(*findeGebiet(schluessel).gebiet, jahr);
        QVERIFY(j.ok());
        const Sonntagsliste &l = j.lesarten.first().jahr.sonntage;
        QCOMPARE(l.eintraege[size_t(l.EasterIndex - 1)].datum, ostern);
        // Good Friday moves with it.
        const Fest *karfreitag = nullptr;
        for (const Fest &f : festkalender())
            if (f.name == QLatin1String("Karfreitag"))
                karfreitag = &f;
        QVERIFY(karfreitag);
        QVERIFY(festeImGebiet(*findeGebiet(schluessel).gebiet, ostern.addDays(-2), j.lesarten.first())
                    .contains(karfreitag));
    }

    // The osterregeln rows of the Protestant estates are the rule of --evangelisch.
    void evangelischWieOption()
    {
        for (int jahr = 1700; jahr <= 1775; ++jahr) {
            const unabhaengig::Datum g = unabhaengig::ostern(jahr, false);
            const QDate gregorianisch = greg(g.jahr, g.monat, g.tag);
            const QDate erwartet = jahr == 1724 ? greg(1724, 4, 9) : jahr == 1744 ? greg(1744, 3, 29) : gregorianisch;
            QCOMPARE(osterDatum(jahr, false, Osterrechnung::Evangelisch), erwartet);
            QCOMPARE(gehaltenesOstern(gebiet("evangelische-staende"), jahr).first().datum, erwartet);
        }
    }

    // A switch year's Sundays: the weeks run on across the left-out days,
    // the Sundays before dated Julian, after it Gregorian.
    void wechseljahr_data()
    {
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<int>("jahr");
        QTest::addColumn<QStringList>("auszug"); // consecutive Sundays
        // Saxony 1700: Easter 11 April (greg.) = 31 March (jul.) in both reckonings.
        QTest::newRow("Sachsen 1700")
            << "sachsen" << 1700
            << zeilen({"Estomihi 11.2.1700", "Invocavit 18.2.1700", "Reminiscere 7.3.1700",
                           "Okuli 14.3.1700"});
        // Bavaria 1583: the Julian Easter (31 March jul.) was kept; the Sunday
        // after 5 October (jul.) is 16 October (greg.); Advent by the new calendar.
        QTest::newRow("Bayern 1583")
            << "bayern" << 1583
            << zeilen({"18. Sonntag n. Trinitatis 29.9.1583", "19. Sonntag n. Trinitatis 16.10.1583",
                           "20. Sonntag n. Trinitatis 23.10.1583"});
        // Bohemia 1584: Epiphany on 6 January (jul.), a Monday; the Sunday after
        // is 22 January (greg.), 70 days before the Gregorian Easter of 1 April.
        QTest::newRow("Böhmen 1584")
            << "boehmen" << 1584
            << zeilen({"2. Sonntag nach Weihnachten 5.1.1584", "Letzter So. n. Epiph. 22.1.1584",
                           "Septuagesimae/Circumdederunt 29.1.1584"});
        // Zürich 1701 begins on 12 January (greg.), a Wednesday.
        QTest::newRow("Zürich 1701")
            << "zuerich" << 1701
            << zeilen({"Letzter So. n. Epiph. 16.1.1701", "Septuagesimae/Circumdederunt 23.1.1701"});
        // Flanders 1582: 21 December (jul.) was followed by 1 January 1583, so
        // the year ended in Advent, counted towards the old Christmas.
        QTest::newRow("Flandern 1582 endet im Advent")
            << "flandern" << 1582 << zeilen({"2. Advent 9.12.1582", "3. Advent 16.12.1582"});
        // Sweden 1742: Easter on 14 March (jul.), Septuagesimae on 10 January;
        // the Sunday before Epiphany stays a Sunday after Christmas.
        QTest::newRow("Schweden 1742 ohne Sonntag nach Epiphanias")
            << "schweden" << 1742 << zeilen({"2. Sonntag nach Weihnachten 3.1.1742", "Septuagesimae/Circumdederunt 10.1.1742"});
    }
    void wechseljahr()
    {
        QFETCH(QString, schluessel);
        QFETCH(int, jahr);
        QFETCH(QStringList, auszug);
        const Gebiet &g = *findeGebiet(schluessel).gebiet;
        const Gebietsjahr j = kirchenjahrIm(g, jahr);
        QVERIFY(j.ok());
        QCOMPARE(j.lesarten.size(), 1);
        const QStringList l = liste(g, j.lesarten.first());
        const int start = l.indexOf(auszug.first());
        QVERIFY2(start >= 0, qPrintable(l.join(QLatin1Char('\n'))));
        QCOMPARE(l.mid(start, auszug.size()), auszug);
        if (schluessel == QLatin1String("flandern")) // nothing after the last Julian Sunday
            QCOMPARE(l.last(), auszug.last());
        if (schluessel == QLatin1String("zuerich") || schluessel == QLatin1String("schweden"))
            QCOMPARE(l.first(), auszug.first());
    }
    // Where a return to the old calendar repeated dates, both days; the
    // Swedish style's own dates.
    void wiederholteUndEigeneDaten()
    {
        // Kalcalc: in Groningen 19 November 1594 (greg.) was followed by 10 November (jul.).
        const LokaleLesung zweimal = leseLokalesDatum(gebiet("groningen-stadt"), QStringLiteral("15.11.1594"));
        QVERIFY(zweimal.ok());
        QCOMPARE(zweimal.tage, (QVector<QDate>{greg(1594, 11, 15), jul(1594, 11, 15)}));
        QVERIFY2(zweimal.hinweis.contains(QLatin1String("zweimal")), qPrintable(zweimal.hinweis));
        QCOMPARE(leseLokalesDatum(gebiet("groningen-stadt"), QStringLiteral("20.11.1594")).tage,
                 QVector<QDate>{jul(1594, 11, 20)});
        // Sweden: 29 February 1700 left out, 30 February 1712 added.
        const LokaleLesung ausgelassen = leseLokalesDatum(gebiet("schweden"), QStringLiteral("29.2.1700"));
        QVERIFY2(ausgelassen.fehler.contains(QStringLiteral("auf den 28. Februar folgte der 1. März 1700")),
                 qPrintable(ausgelassen.fehler));
        QCOMPARE(leseLokalesDatum(gebiet("schweden"), QStringLiteral("30.2.1712")).tage,
                 QVector<QDate>{jul(1712, 2, 29)});
        QCOMPARE(leseLokalesDatum(gebiet("schweden"), QStringLiteral("1.3.1712")).tage, QVector<QDate>{jul(1712, 3, 1)});
        QVERIFY(!leseLokalesDatum(gebiet("sachsen"), QStringLiteral("30.2.1712")).ok());
        QVERIFY(!leseLokalesDatum(gebiet("sachsen"), QStringLiteral("1.13.1712")).ok());
        QVERIFY(!leseLokalesDatum(gebiet("sachsen"), QStringLiteral("Ostern")).ok());
    }

    // A switch between the two Easters of a year: both readings with a note.
    void zweiLesarten()
    {
        // Gregorian Easter 1584 on 1 April, the Julian on 19 April (jul.) =
        // 29 April: a switch on 10 April leaves neither kept by its calendar.
        Gebiet g = gebiet("boehmen");
        g.wechsel.last().ab = greg(1584, 4, 10);
        const Gebietsjahr j = kirchenjahrIm(g, 1584);
        QVERIFY(j.ok());
        QCOMPARE(j.lesarten.size(), 2);
        QCOMPARE(j.lesarten[0].ostern.datum, jul(1584, 4, 19));
        QCOMPARE(j.lesarten[1].ostern.datum, greg(1584, 4, 1));
        QVERIFY2(j.hinweis.contains(QLatin1String("zwischen die beiden Ostern")), qPrintable(j.hinweis));
        // Before both Easters only the Gregorian was kept, after both only the Julian.
        g.wechsel.last().ab = greg(1584, 3, 1);
        QCOMPARE(kirchenjahrIm(g, 1584).lesarten.size(), 1);
        g.wechsel.last().ab = greg(1584, 5, 1);
        QCOMPARE(kirchenjahrIm(g, 1584).lesarten.first().ostern.datum, jul(1584, 4, 19));
    }

    // The list from anchor days is the calendar year's list wherever one
    // calendar held the whole year, names and identities of the Sundays alike.
    void listeAusAnkern()
    {
        for (int jahr = 1; jahr <= 9999; ++jahr)
            for (bool julianisch : {false, true}) {
                const Jahresauswertung a = werteJahrAus(jahr, julianisch);
                auto tag = [&](int m, int t) { return QDate::fromJulianDay(unabhaengig::jd(jahr, m, t, julianisch)); };
                const Sonntagsliste l =
                    kirchenjahrSonntageZwischen(tag(1, 1), tag(1, 6), a.EasterDate, tag(12, 24), tag(12, 31));
                const Sonntagsliste &e = a.sonntage;
                if (l.anzahl != e.anzahl || l.EasterIndex != e.EasterIndex || l.AnzEpiph != e.AnzEpiph
                    || l.AnzTrin != e.AnzTrin)
                    QFAIL(qPrintable(QStringLiteral("Jahr %1 %2").arg(jahr).arg(julianisch)));
                for (int k = 0; k < l.anzahl; ++k)
                    if (l.eintraege[size_t(k)].name != e.eintraege[size_t(k)].name
                        || l.eintraege[size_t(k)].kennung != e.eintraege[size_t(k)].kennung
                        || l.eintraege[size_t(k)].datum != e.eintraege[size_t(k)].datum)
                        QFAIL(qPrintable(QStringLiteral("Jahr %1 %2 Sonntag %3").arg(jahr).arg(julianisch).arg(k + 1)));
            }
    }

    // The Swedish Easter in either calendar gives a whole list of the
    // calendar year, also where it falls before 22 March (Julian), or, in
    // the Julian calendar of 1753 to 1844, which Sweden no longer counted,
    // where Easter - 70 days falls into the year before, no list at all;
    // never more than a list holds.
    void schwedischesOsternJedesJahr()
    {
        for (int jahr = 1; jahr <= 9999; ++jahr)
            for (bool julianisch : {false, true}) {
                const Jahresauswertung a = werteJahrAus(jahr, julianisch, Osterrechnung::Schwedisch);
                const Sonntagsliste &l = a.sonntage;
                auto jahrVon = [&](const QDate &d) {
                    return unabhaengig::datum(d.toJulianDay(), julianisch).jahr;
                };
                if (l.anzahl == 0 && julianisch && jahr > 1752 && jahr <= 1844
                    && a.EasterDate.addDays(-70) < QDate::fromJulianDay(unabhaengig::jdJulianisch(jahr, 1, 1)))
                    continue;
                if (l.anzahl < 52 || l.eintraege[size_t(l.EasterIndex - 1)].datum != a.EasterDate
                    || jahrVon(l.eintraege[0].datum) != jahr || jahrVon(l.eintraege[0].datum.addDays(-7)) == jahr
                    || jahrVon(l.eintraege[size_t(l.anzahl - 1)].datum) != jahr
                    || jahrVon(l.eintraege[size_t(l.anzahl - 1)].datum.addDays(7)) == jahr)
                    QFAIL(qPrintable(QStringLiteral("Jahr %1 %2").arg(jahr).arg(julianisch)));
            }
    }

    // The table's switch days read independently: the day after the last
    // Julian day is the first Gregorian day, and the program switches there.
    void tabelle()
    {
        QFile f(QStringLiteral(GEBIETE_TSV));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        const TsvTabelle t(std::string_view(text.constData(), size_t(text.size())), "gebiete.tsv");
        QCOMPARE(t.zeilen(), gebiete().size());
        auto iso = [](const QString &s, bool julianisch) {
            const QStringList teile = s.split(QLatin1Char('-'));
            return unabhaengig::jd(teile[0].toInt(), teile[1].toInt(), teile[2].toInt(), julianisch);
        };
        for (int z = 0; z < t.zeilen(); ++z) {
            const Gebiet &g = gebiete()[z];
            QCOMPARE(t.text(z, t.spalte("schluessel")), g.schluessel);
            const qint64 letzter = iso(t.text(z, t.spalte("letzter_julianischer_tag")), true);
            const qint64 erster = iso(t.text(z, t.spalte("erster_gregorianischer_tag")), false);
            QVERIFY2(letzter + 1 == erster, qPrintable(g.schluessel));
            QCOMPARE(g.wechsel.last().ab.toJulianDay(), erster);
            QCOMPARE(kalenderAm(g, QDate::fromJulianDay(letzter)), Kalender::Julianisch);
            QCOMPARE(kalenderAm(g, QDate::fromJulianDay(erster)), Kalender::Gregorianisch);
            QVERIFY2(!g.quelle.isEmpty() && !g.name.isEmpty(), qPrintable(g.schluessel));
            QVERIFY2(findeGebiet(g.schluessel).gebiet == &g, qPrintable(g.schluessel));
        }
    }

    // Every day of 1500 to 1900 has one local date in every territory, the
    // independent arithmetic agrees with it, and reading it gives the day
    // back: alone, or with the other day of a date a return repeated.
    void jederTagEinDatum()
    {
        const qint64 von = unabhaengig::jdGregorianisch(1500, 1, 1), bis = unabhaengig::jdGregorianisch(1900, 12, 31);
        for (const Gebiet &g : gebiete()) {
            LokalesDatum vorher = lokalesDatum(g, QDate::fromJulianDay(von - 1));
            for (qint64 jd = von; jd <= bis; ++jd) {
                const QDate tag = QDate::fromJulianDay(jd);
                const LokalesDatum d = lokalesDatum(g, tag);
                const bool schwedisch = d.kalender == Kalender::Schwedisch;
                const qint64 nachgerechnet =
                    schwedisch && d.monat == 2 && d.tag == 30 ? unabhaengig::jdJulianisch(d.jahr, 2, 29)
                    : schwedisch                              ? unabhaengig::jdJulianisch(d.jahr, d.monat, d.tag) - 1
                                 : unabhaengig::jd(d.jahr, d.monat, d.tag, d.kalender == Kalender::Julianisch);
                if (nachgerechnet != jd)
                    QFAIL(qPrintable(g.schluessel + QLatin1Char(' ') + datumText(d)));
                // The date moves on by one day except where the calendar changes.
                if (d.kalender == vorher.kalender) {
                    const bool weiter = (d.jahr == vorher.jahr && d.monat == vorher.monat && d.tag == vorher.tag + 1)
                                        || (d.tag == 1 && (d.monat == vorher.monat + 1
                                                           || (d.monat == 1 && vorher.monat == 12 && d.jahr == vorher.jahr + 1)));
                    if (!weiter)
                        QFAIL(qPrintable(g.schluessel + QStringLiteral(": ") + datumText(vorher) + QStringLiteral(" > ")
                                         + datumText(d)));
                }
                vorher = d;
                const LokaleLesung l = leseLokalesDatum(g, d.jahr, d.monat, d.tag);
                if (!l.tage.contains(tag) || (l.tage.size() == 2) == l.hinweis.isEmpty() || l.tage.size() > 2)
                    QFAIL(qPrintable(g.schluessel + QLatin1Char(' ') + datumText(d) + QLatin1Char(' ') + l.fehler));
            }
        }
    }

    // Every year 1500 to 1900 in every territory lays out as a list of
    // consecutive Sundays of that year there, Easter in its slot, the fourth
    // Sunday of Advent in the week before Christmas as dated there (in France
    // 1582 that was 9 December jul.: the switch shortened Advent).
    void jedesJahrEineListe()
    {
        for (const Gebiet &g : gebiete())
            for (int jahr = 1500; jahr <= 1900; ++jahr) {
                const Gebietsjahr j = kirchenjahrIm(g, jahr);
                const QString wo = g.schluessel + QLatin1Char(' ') + QString::number(jahr);
                // Groningen's return in November 1594 gave its year 375 days
                // and 54 Sundays, one more than a list holds: refused.
                if (g.schluessel == QLatin1String("groningen-stadt") && jahr == 1594) {
                    QVERIFY2(!j.ok() && j.fehler.contains(QLatin1String("54 Sonntage")), qPrintable(j.fehler));
                    continue;
                }
                if (!j.ok() || j.lesarten.isEmpty())
                    QFAIL(qPrintable(wo + QLatin1Char(' ') + j.fehler));
                const QVector<QDate> weihnachten = leseLokalesDatum(g, jahr, 12, 25).tage;
                for (const Lesart &l : j.lesarten) {
                    const Sonntagsliste &s = l.jahr.sonntage;
                    if (s.anzahl < 50 || s.EasterIndex < 11
                        || s.eintraege[size_t(s.EasterIndex - 1)].datum != l.ostern.datum
                        || s.eintraege[size_t(s.EasterIndex - 1)].name != QLatin1String("Ostern/Paschatos"))
                        QFAIL(qPrintable(wo));
                    for (int k = 0; k < s.anzahl; ++k) {
                        const Sonntag &so = s.eintraege[size_t(k)];
                        const LokalesDatum d = lokalesDatum(g, so.datum);
                        if (unabhaengig::wochentag(so.datum.toJulianDay()) != 0 || d.jahr != jahr
                            || (k > 0 && s.eintraege[size_t(k - 1)].datum.daysTo(so.datum) != 7)
                            || (so.name == QLatin1String("4. Advent") && !weihnachten.isEmpty()
                                && (so.datum.daysTo(weihnachten.first()) < 1 || so.datum.daysTo(weihnachten.first()) > 7)))
                            QFAIL(qPrintable(wo + QLatin1Char(' ') + so.name));
                    }
                    // No Sunday of the year left out at either end.
                    const QDate erster = s.eintraege[0].datum, letzter = s.eintraege[size_t(s.anzahl - 1)].datum;
                    if (lokalesDatum(g, erster.addDays(-7)).jahr == jahr || lokalesDatum(g, letzter.addDays(7)).jahr == jahr)
                        QFAIL(qPrintable(wo + QStringLiteral(" Enden")));
                }
            }
    }
};

QTEST_APPLESS_MAIN(TstGebiete)
#include "tst_gebiete.moc"
