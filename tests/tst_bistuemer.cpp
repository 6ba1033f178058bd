// The dioceses: every day of data/tabellen/heilige_bistuemer.tsv, read from
// the file on its own, in every year of both calendars against the test's
// Julian-Day arithmetic; the reader's answers with a diocese, a territory's
// main diocese and none; finding a diocese; the tables agreeing.
#include "auskunft.h"
#include "bistuemer.h"
#include "feste.h"
#include "gebiete.h"
#include "tsv_datei.h"
#include "unabhaengig.h"

#include <QtTest>

using namespace unabhaengig;

// Qt Test runs the private slots in the order declared here and calls a slot named with _data
// first, repeating its test once for each row. The slots auskunft, finden and hauptbistum
// therefore hold only the checks. Inside the class the slot hauptbistum hides the free function of
// that name, so the tests call the latter with a leading ::.
class TstBistuemer : public QObject
{
    Q_OBJECT

private slots:
    void tageAllerJahre();
    void auskunft_data();
    void auskunft();
    void finden_data();
    void finden();
    void hauptbistum_data();
    void hauptbistum();
    void tabellenPassenZusammen();
};

namespace {

// Compares only the canonical name, exactly; a variant spelling gives nullptr. The pointer leads
// into the container festkalender() gives, so it relies on that container outliving the call.
const Fest *fest(const QString &name)
{
    for (const Fest &f : festkalender())
        if (f.name == name)
            return &f;
    return nullptr;
}

} // namespace

// A row's day holds in its diocese in the years of the row, and nowhere
// else; a diocese's own feast has no day elsewhere or out of its years.
void TstBistuemer::tageAllerJahre()
{
    // Counts the rows checked, because a table read as empty would skip the loop and pass.
    int zeilen = 0;
    for (const TsvZeile &z : tsvZeilen(QStringLiteral(HEILIGE_BISTUEMER_TSV))) {
        auto feld = [&](const char *n) { return z.feld(n); };
        // An empty column "fest" marks a feast kept by this diocese alone, found under "name";
        // otherwise the row gives a general feast another day.
        const bool eigen = feld("fest").isEmpty();
        const Fest *fe = fest(eigen ? feld("name") : feld("fest"));
        QVERIFY2(fe, qPrintable(z.felder.join(QLatin1Char('\t'))));
        const QString bistum = feld("bistum");
        const int monat = feld("monat").toInt(), tag = feld("tag").toInt();
        // An empty bound reads as 0, which stands for no limit on that side.
        const int von = feld("von").toInt(), bis = feld("bis").toInt();
        // A second diocese for comparison, never the row's own. For a general feast it has to keep
        // the general day in every year, or the check below fails.
        const QString anderes = bistum == QLatin1String("trier") ? QStringLiteral("koeln") : QStringLiteral("trier");
        for (const bool jul : {false, true})
            for (int y = 1; y <= 9999; ++y) {
                // Both bounds belong to the span: with no "von" and a "bis" of 1571, the year 1571
                // still holds and 1572 does not.
                const bool gilt = (!von || y >= von) && (!bis || y <= bis);
                // Compared as a day number, so one comparison also covers "no day": an invalid
                // date has the same number as QDate().
                const qint64 hier = festDatum(*fe, y, jul, Osterrechnung::Kalender, bistum).toJulianDay();
                const QDate anderswo = festDatum(*fe, y, jul, Osterrechnung::Kalender, anderes);
                // Outside its years the diocese's own feast must have no day at all, while a
                // general feast falls back to its general day: Margaretha in Konstanz is 15 July
                // in 1500 and 13 July in 1600. Elsewhere the first has no day and the second the
                // general one in every year. Month and day are taken as fixed, so a feast that
                // shifts in leap years would not match.
                if (eigen) {
                    if ((gilt ? hier != jd(y, monat, tag, jul) : hier != QDate().toJulianDay()) || anderswo.isValid())
                        QFAIL(qPrintable(QStringLiteral("%1 %2 %3").arg(fe->name).arg(y).arg(jul)));
                } else if (hier != jd(y, gilt ? monat : fe->monat, gilt ? tag : fe->tag, jul)
                           || anderswo.toJulianDay() != jd(y, fe->monat, fe->tag, jul)) {
                    // The last number is 1 for the Julian calendar and 0 for the Gregorian. The
                    // first mismatch ends the whole test.
                    QFAIL(qPrintable(QStringLiteral("%1 in %2 %3 %4").arg(fe->name, bistum).arg(y).arg(jul)));
                }
            }
        ++zeilen;
    }
    QVERIFY(zeilen >= 20);
}

void TstBistuemer::auskunft_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("jahr");
    QTest::addColumn<QString>("bistum");
    QTest::addColumn<QString>("gebiet");
    QTest::addColumn<QString>("ergebnis"); // the result line, or a part of the error
    QTest::addColumn<QString>("hinweis");  // a part of a note, or empty
    // Konstanz kept Margaret on 15 July until the Roman missal (villmergerkriege.ch).
    QTest::newRow("the diocese's day") << "Margaretha" << 1500 << "konstanz" << ""
                                       << "Margaretha: 15.7.1500 (jul.) - 25.7.1500 (greg.)"
                                       << "Margaretha im Bistum Konstanz am 15.7. (allgemein am 13.7.)";
    QTest::newRow("the general day after the diocese's years")
        << "Margaretha" << 1600 << "konstanz" << "" << "Margaretha: 13.7.1600 (jul.) - 23.7.1600 (greg.)" << "";
    // The counted day shows the anchor's day: 1 October means that Otto fell on 30 September in
    // Bamberg.
    QTest::newRow("a counted day from the diocese's day")
        << "Tag nach Otto von Bamberg" << 1300 << "bamberg" << "" << "Tag nach Otto von Bamberg: 1.10.1300" << "";
    // Bohemia lay in the diocese of Prague, which kept George on 24 April.
    QTest::newRow("the territory's main diocese") << "Georg" << 1500 << "" << "boehmen"
                                                  << "Georg: 24.4.1500 (jul.)" << "im Bistum Prag am 24.4.";
    // Same feast, year and territory as the row above; only the chosen diocese turns 24 April into
    // 23 April.
    QTest::newRow("the chosen diocese before the territory's")
        << "Georg" << 1500 << "olmuetz" << "boehmen" << "Georg: 23.4.1500 (jul.)" << "";
    QTest::newRow("without a diocese the general day") << "Georg" << 1500 << "" << ""
                                                        << "Georg: 23.4.1500 (jul.) - 3.5.1500 (greg.)" << "";
    QTest::newRow("a feast of one diocese, in it") << "Adventus Kiliani" << 1513 << "paderborn" << ""
                                                   << "Adventus Kiliani: 25.3.1513 (jul.) - 4.4.1513 (greg.)" << "";
    QTest::newRow("a feast of one diocese, by the territory")
        << "Adventus Kiliani" << 1513 << "" << "paderborn" << "Adventus Kiliani: 25.3.1513 (jul.)" << "";
    QTest::newRow("a feast of one diocese, without it")
        << "Adventus Kiliani" << 1513 << "" << ""
        << "Das Fest „Adventus Kiliani“ hielt nur das Bistum Paderborn: mit --bistum paderborn." << "";
    QTest::newRow("a feast of one diocese, in another") << "Tag nach Walburgas Übertragung" << 1500 << "augsburg"
                                                        << "" << "hielt nur das Bistum Eichstätt: mit --bistum eichstaett."
                                                        << "";
    // The diocese is the right one here, but 1600 lies after 1571, so the error names the last
    // year too.
    QTest::newRow("a feast of one diocese, after its years")
        << "Ankunft des Mauritiushauptes" << 1600 << "magdeburg" << ""
        << "hielt nur das Bistum Magdeburg, bis 1571: mit --bistum magdeburg." << "";
}

void TstBistuemer::auskunft()
{
    QFETCH(QString, text);
    QFETCH(int, jahr);
    QFETCH(QString, bistum);
    QFETCH(QString, gebiet);
    QFETCH(QString, ergebnis);
    QFETCH(QString, hinweis);
    Einstellungen e;
    // Every row's year is read in the Julian calendar, whatever the year.
    e.isJulianisch = true;
    e.bistum = bistum;
    if (!gebiet.isEmpty()) {
        e.gebiet = findeGebiet(gebiet).gebiet;
        // An unknown key would otherwise run the row as if it had no territory.
        QVERIFY(e.gebiet);
    }
    const Terminauskunft a = terminAuskunft(text, jahr, e);
    // A row does not say whether it expects an error. One that expects a result line still fails
    // here, since the error does not contain that line.
    if (!a.ok()) {
        QVERIFY2(a.fehler.contains(ergebnis), qPrintable(a.fehler));
        return;
    }
    QCOMPARE(a.treffer.size(), 1);
    // Only the beginning has to match, so a row may leave out the Gregorian half.
    QVERIFY2(a.treffer.first().ergebnis.zeile.startsWith(ergebnis), qPrintable(a.treffer.first().ergebnis.zeile));
    // An empty column leaves the notes unchecked; it does not demand that there are none.
    if (!hinweis.isEmpty())
        QVERIFY2(a.hinweise.join(QLatin1Char(' ')).contains(hinweis), qPrintable(a.hinweise.join(QLatin1Char('|'))));
}

void TstBistuemer::finden_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("schluessel"); // empty: unknown
    QTest::addColumn<QStringList>("vorschlaege");
    QTest::newRow("key") << "regensburg" << "regensburg" << QStringList();
    QTest::newRow("name with umlaut") << "Würzburg" << "wuerzburg" << QStringList();
    QTest::newRow("alias") << "Gurk-Klagenfurt" << "gurk" << QStringList();
    QTest::newRow("Latin name") << "Ratisbonensis" << "regensburg" << QStringList();
    QTest::newRow("a typo") << "Regensbrug" << "" << QStringList{QStringLiteral("regensburg")};
    QTest::newRow("nothing near") << "Xyzzy" << "" << QStringList();
}

void TstBistuemer::finden()
{
    QFETCH(QString, name);
    QFETCH(QString, schluessel);
    const BistumSuche s = findeBistum(name);
    // The null string of a failed search equals the empty key of a row, so this also checks that
    // unknown names stay unknown.
    QCOMPARE(s.ok() ? s.bistum->schluessel : QString(), schluessel);
    if (!s.ok()) {
        // The whole list must agree, order included; for a name that is found the column is not
        // looked at.
        QTEST(s.vorschlaege, "vorschlaege");
        QVERIFY(s.fehler.startsWith(QStringLiteral("Unbekanntes Bistum „") + name + QStringLiteral("“")));
    }
}

void TstBistuemer::hauptbistum_data()
{
    QTest::addColumn<QString>("gebiet");
    QTest::addColumn<int>("jahr");
    QTest::addColumn<QString>("bistum");
    QTest::newRow("Upper Austria in Passau before 1785") << "oberoesterreich" << 1700 << "passau";
    // The year of the change already belongs to the new diocese.
    QTest::newRow("and in Linz from 1785") << "oberoesterreich" << 1785 << "linz";
    QTest::newRow("Saxony in Meissen before the Reformation") << "sachsen" << 1500 << "meissen";
    QTest::newRow("none after it") << "sachsen" << 1600 << "";
    QTest::newRow("Bavaria over several, none") << "bayern" << 1500 << "";
}

void TstBistuemer::hauptbistum()
{
    QFETCH(QString, gebiet);
    QFETCH(int, jahr);
    const Gebiet *g = findeGebiet(gebiet).gebiet;
    QVERIFY(g);
    QTEST(::hauptbistum(*g, jahr), "bistum");
}

// Every territory a diocese names exists, and a territory's main diocese
// names it back: the two tables were written from the two sides.
void TstBistuemer::tabellenPassenZusammen()
{
    // Comparing the key as well rejects an entry that leads to a territory with a different key.
    for (const Bistum &b : bistuemer())
        for (const QString &k : b.gebiete)
            QVERIFY2(findeGebiet(k).gebiet && findeGebiet(k).gebiet->schluessel == k, qPrintable(b.schluessel + k));
    // Three sample years stand for the whole span; a main diocese that holds only between them is
    // not checked. For Saxony 1500 gives meissen, whose list must then contain sachsen; an empty
    // answer, as for Bavaria in 1500, is skipped.
    for (const Gebiet &g : gebiete())
        for (int jahr : {1000, 1500, 1800}) {
            const QString h = ::hauptbistum(g, jahr);
            if (!h.isEmpty())
                QVERIFY2(bistumMitSchluessel(h)->gebiete.contains(g.schluessel), qPrintable(g.schluessel + h));
        }
}

QTEST_GUILESS_MAIN(TstBistuemer)
#include "tst_bistuemer.moc"
