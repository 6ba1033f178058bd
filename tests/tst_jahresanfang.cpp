// The beginning of the year: the spans of the source years in every style,
// years 1 to 9999 in both calendars, against the test's own Julian-Day and
// Easter arithmetic (unabhaengig.h); Termine resolved in a style against
// the same; and cases worked out from the handbook's rules.
#include "jahresanfang.h"
#include "kalender.h"
#include "termin.h"
#include "unabhaengig.h"

#include <QtTest>

#include <algorithm>

using namespace unabhaengig;

namespace {

// The first day of the source year Y in the style, by the rules alone.
qint64 erster(Jahresstil stil, int y, bool jul)
{
    switch (stil) {
    case Jahresstil::Neujahr: return jd(y, 1, 1, jul);
    case Jahresstil::Weihnachten: return jd(y - 1, 12, 25, jul);
    case Jahresstil::Maerz: return jd(y, 3, 1, jul);
    case Jahresstil::Verkuendigung: return jd(y, 3, 25, jul);
    case Jahresstil::VerkuendigungPisa: return jd(y - 1, 3, 25, jul);
    case Jahresstil::Ostern: {
        const Datum o = ostern(y, jul);
        return jd(o.jahr, o.monat, o.tag, jul);
    }
    }
    return 0;
}

QDate tag(int y, int m, int d, bool jul)
{
    return QDate::fromJulianDay(jd(y, m, d, jul));
}

} // namespace

class TstJahresanfang : public QObject
{
    Q_OBJECT

private slots:
    void spannenAllerJahre();
    void jedeTagEinemJahr();
    void termineAllerJahre();
    void handbuch_data();
    void handbuch();
    void hinweis();
    void stilLesen();
    void wochentagAllerJahre();
    void wochentagsUrsache();
};

// Each span starts on the style's day and ends the day before the next
// year's start; the fixed styles hold 365 days, 366 where their span takes
// in a 29 February, and the Pisan year starts 282 days before 1 January.
void TstJahresanfang::spannenAllerJahre()
{
    for (const bool jul : {false, true})
        for (const Jahresstil stil : jahresstile())
            for (int y = 1; y <= 9999; ++y) {
                const Tagesspanne s = jahresspanne(stil, y, jul);
                if (s.erster != erster(stil, y, jul) || s.letzter != erster(stil, y + 1, jul) - 1)
                    QFAIL(qPrintable(QStringLiteral("%1 %2 %3").arg(jahresstilSchluessel(stil)).arg(y).arg(jul)));
                // Whose February the span holds: Y's for Christmas, Pisa and
                // 1 January, Y+1's for 1 March and the Florentine style.
                const bool spaeter = stil == Jahresstil::Maerz || stil == Jahresstil::Verkuendigung;
                if (stil != Jahresstil::Ostern)
                    QCOMPARE(s.letzter - s.erster + 1, qint64(schaltjahr(spaeter ? y + 1 : y, jul) ? 366 : 365));
            }
    for (int y = 1; y <= 9999; ++y)
        QCOMPARE(jahresspanne(Jahresstil::Neujahr, y, true).erster
                     - jahresspanne(Jahresstil::VerkuendigungPisa, y, true).erster,
                 qint64(282));
}

// The source years tile the days: every day from the year 2 to 9998 lies in
// exactly one of the three source years around its calendar year (every
// 13th day, so that every day of the month and every year comes round).
void TstJahresanfang::jedeTagEinemJahr()
{
    for (const bool jul : {false, true})
        for (const Jahresstil stil : jahresstile())
            for (qint64 t = jd(2, 1, 1, jul); t < jd(9998, 12, 31, jul); t += 13) {
                const int y = datum(t, jul).jahr;
                int n = 0;
                for (int k = y - 1; k <= y + 1; ++k)
                    n += jahresspanne(stil, k, jul).enthaelt(t) ? 1 : 0;
                if (n != 1)
                    QFAIL(qPrintable(QStringLiteral("%1: day %2 in %3 years").arg(jahresstilSchluessel(stil)).arg(t).arg(n)));
            }
}

// A Termin of the source year Y is the Termin of the calendar years Y-1..Y+1
// whose day lies in Y's span: the style moves no day, it picks the year. A
// year that holds the day twice (Easter style) names both; one that holds
// it not at all refuses.
void TstJahresanfang::termineAllerJahre()
{
    struct Fall {
        const char *text;
        int monat, tag; // a fixed day; 0: from Easter, tag days
    };
    static const Fall faelle[] = {
        {"Johannes Evangelist", 12, 27}, {"Matthias", 2, 24}, {"Mariä Verkündigung", 3, 25},
        {"Rupert", 3, 27},               {"Ostern", 0, 0},    {"Karsamstag", 0, -1},
    };
    for (const bool jul : {false, true}) {
        QVector<Jahresauswertung> jahre(10000);
        for (int y = 1; y <= 9999; ++y)
            jahre[y] = werteJahrAus(y, jul);
        for (const Fall &f : faelle) {
            const TerminLesung l = leseTermin(QString::fromUtf8(f.text));
            QVERIFY2(l.ok(), f.text);
            auto amTag = [&](int k) {
                if (f.monat == 0) {
                    const Datum o = ostern(k, jul);
                    return jd(o.jahr, o.monat, o.tag, jul) + f.tag;
                }
                // Matthias is a day later in leap years.
                return jd(k, f.monat, f.tag + (f.monat == 2 && schaltjahr(k, jul) ? 1 : 0), jul);
            };
            for (const Jahresstil stil : jahresstile())
                for (int y = 1; y <= 9999; ++y) {
                    QVector<qint64> erwartet;
                    for (int k = std::max(1, y - 1); k <= std::min(9999, y + 1); ++k)
                        if (amTag(k) >= erster(stil, y, jul) && amTag(k) < erster(stil, y + 1, jul))
                            erwartet.append(amTag(k));
                    const TerminAufloesung a = loeseImJahresstil(stil, y, jul, Osterrechnung::Kalender, l.text,
                                                                 [&](int k) { return loeseTerminAuf(l, jahre[k]); });
                    QVector<qint64> tage;
                    for (const TerminTag &t : a.tage)
                        tage.append(t.datum.toJulianDay());
                    if (tage != erwartet || a.ok() == erwartet.isEmpty())
                        QFAIL(qPrintable(QStringLiteral("%1 %2 %3 %4: %5 days, %6 expected; %7")
                                             .arg(QString::fromUtf8(f.text), jahresstilSchluessel(stil))
                                             .arg(y).arg(jul).arg(tage.size()).arg(erwartet.size()).arg(a.fehler)));
                }
        }
    }
}

// Cases from the rules of Grotefend's Taschenbuch der Zeitrechnung (the
// section on the beginning of the year): the Christmas style is a year ahead
// from 25 to 31 December; the Florentine (calculus Florentinus) a year behind
// from 1 January to 24 March; the Pisan (calculus Pisanus) a year ahead from
// 25 March to 31 December and in step from 1 January to 24 March; the
// Venetian (more veneto) a year behind in January and February; the Easter
// style from Easter Sunday to the Saturday before the next Easter. Julian
// Easter (Meeus): 18.4.1400, 3.4.1401, 26.3.1402, 15.4.1403.
void TstJahresanfang::handbuch_data()
{
    QTest::addColumn<QString>("termin");
    QTest::addColumn<int>("jahr");
    QTest::addColumn<QString>("stil");
    QTest::addColumn<QVector<QDate>>("tage");
    const auto j = [](int y, int m, int d) { return tag(y, m, d, true); };
    QTest::newRow("27.12.1400 Christmas style = 27.12.1399")
        << "Johannes Evangelist" << 1400 << "weihnachten" << QVector<QDate>{j(1399, 12, 27)};
    QTest::newRow("Christmas Day begins the Christmas-style year")
        << "Christtag" << 1400 << "weihnachten" << QVector<QDate>{j(1399, 12, 25)};
    QTest::newRow("Christmas Eve ends it") << "Heiligabend" << 1400 << "weihnachten" << QVector<QDate>{j(1400, 12, 24)};
    QTest::newRow("12.3.1400 Florentine = 12.3.1401")
        << "Gregor" << 1400 << "verkuendigung" << QVector<QDate>{j(1401, 3, 12)};
    QTest::newRow("25.3. begins the Florentine year")
        << "Mariä Verkündigung" << 1400 << "verkuendigung" << QVector<QDate>{j(1400, 3, 25)};
    QTest::newRow("1.5.1400 Florentine = 1.5.1400")
        << "Philippus und Jakobus" << 1400 << "verkuendigung" << QVector<QDate>{j(1400, 5, 1)};
    QTest::newRow("12.3.1400 Pisan = 12.3.1400 (in step before 25.3.)")
        << "Gregor" << 1400 << "verkuendigung-pisa" << QVector<QDate>{j(1400, 3, 12)};
    QTest::newRow("1.5.1400 Pisan = 1.5.1399")
        << "Philippus und Jakobus" << 1400 << "verkuendigung-pisa" << QVector<QDate>{j(1399, 5, 1)};
    QTest::newRow("15.2.1400 Venetian = 15.2.1401")
        << "Faustinus und Jovita" << 1400 << "maerz" << QVector<QDate>{j(1401, 2, 15)};
    QTest::newRow("25.3.1400 Easter style = 25.3.1401")
        << "Mariä Verkündigung" << 1400 << "ostern" << QVector<QDate>{j(1401, 3, 25)};
    QTest::newRow("14.4. missing from the short Easter year 1400") << "Tiburtius" << 1400 << "ostern" << QVector<QDate>{};
    QTest::newRow("27.3. twice in the long Easter year 1402")
        << "Rupert" << 1402 << "ostern" << QVector<QDate>{j(1402, 3, 27), j(1403, 3, 27)};
    QTest::newRow("1 January style leaves the year") << "Johannes Evangelist" << 1400 << "neujahr"
                                                     << QVector<QDate>{j(1400, 12, 27)};
}

void TstJahresanfang::handbuch()
{
    QFETCH(QString, termin);
    QFETCH(int, jahr);
    QFETCH(QString, stil);
    QFETCH(QVector<QDate>, tage);
    const TerminLesung l = leseTermin(termin);
    QVERIFY(l.ok());
    const Jahresstilwahl w = leseJahresstil(stil);
    QVERIFY(w.ok());
    const TerminAufloesung a = loeseTerminAuf(l.termin, jahr, w.stil, true);
    QVector<QDate> gefunden;
    for (const TerminTag &t : a.tage)
        gefunden.append(t.datum);
    QCOMPARE(gefunden, tage);
    if (tage.isEmpty())
        QCOMPARE(a.fehler, QStringLiteral("Den Termin „Tiburtius“ gibt es im Jahr 1400 nach Osterstil (18.4.1400 bis "
                                          "2.4.1401) nicht."));
}

void TstJahresanfang::hinweis()
{
    QCOMPARE(jahresanfangHinweis(Jahresstil::Weihnachten, 1400, 1399, true),
             QStringLiteral("das Jahr 1400 begann nach Weihnachtsstil am 25.12.1399"));
    QCOMPARE(jahresanfangHinweis(Jahresstil::Verkuendigung, 1400, 1401, true),
             QStringLiteral("das Jahr 1400 begann nach florentinischem Stil am 25.3.1400"));
    QVERIFY(jahresanfangHinweis(Jahresstil::Weihnachten, 1400, 1400, true).isEmpty());
    // Holy Saturday ends the Easter-style year: a note says it was split.
    const TerminAufloesung a = loeseTerminAuf(leseTermin(QStringLiteral("Karsamstag")).termin, 1400,
                                              Jahresstil::Ostern, true);
    QCOMPARE(a.tage.size(), 1);
    QCOMPARE(a.tage.first().datum, tag(1401, 4, 2, true));
    QVERIFY(a.hinweise.join(QLatin1Char(' ')).contains(QStringLiteral("Weihe der Osterkerze")));
}

void TstJahresanfang::stilLesen()
{
    for (const Jahresstil s : jahresstile())
        QCOMPARE(leseJahresstil(jahresstilSchluessel(s)).stil, s);
    QCOMPARE(leseJahresstil(QStringLiteral("Verkündigung Pisa")).stil, Jahresstil::VerkuendigungPisa);
    const Jahresstilwahl w = leseJahresstil(QStringLiteral("weihnacht"));
    QVERIFY(!w.ok());
    QCOMPARE(w.vorschlaege, QStringList{QStringLiteral("weihnachten")});
    QVERIFY(w.fehler.contains(QStringLiteral("Möglich sind: neujahr, weihnachten")));
}

// The styles in which a fixed day with a weekday check falls on that
// weekday, every source year of both calendars, each weekday in turn: by the
// rules alone, the days of Y-1..Y+1 on the weekday within the style's span.
void TstJahresanfang::wochentagAllerJahre()
{
    struct Fall {
        const char *text;
        int monat, tag;
    };
    // Moved back by the Christmas and the Pisan style, forward by the
    // Venetian, Florentine and Easter style, back by the Pisan alone.
    static const Fall faelle[] = {{"Johannes Evangelist", 12, 27}, {"Gregor", 3, 12}, {"Philippus und Jakobus", 5, 1}};
    for (const bool jul : {false, true})
        for (const Fall &f : faelle) {
            TerminLesung l = leseTermin(QString::fromUtf8(f.text));
            QVERIFY2(l.ok(), f.text);
            for (int y = 1; y <= 9999; ++y) {
                l.termin.pruefWochentag = y % 7;
                QVector<Stilbefund> erwartet;
                for (const Jahresstil stil : jahresstile()) {
                    if (stil == Jahresstil::Neujahr)
                        continue;
                    Stilbefund b{stil, {}};
                    for (int k = std::max(1, y - 1); k <= std::min(9999, y + 1); ++k) {
                        const qint64 t = jd(k, f.monat, f.tag, jul);
                        if (wochentag(t) == y % 7 && t >= erster(stil, y, jul) && t < erster(stil, y + 1, jul))
                            b.tage.append(QDate::fromJulianDay(t));
                    }
                    if (!b.tage.isEmpty())
                        erwartet.append(b);
                }
                const QVector<Stilbefund> befunde = stileMitWochentag(l.termin, werteJahrAus(y, jul));
                bool gleich = befunde.size() == erwartet.size();
                for (int i = 0; gleich && i < befunde.size(); ++i)
                    gleich = befunde[i].stil == erwartet[i].stil && befunde[i].tage == erwartet[i].tage;
                if (!gleich)
                    QFAIL(qPrintable(QStringLiteral("%1 %2 %3: %4 styles, %5 expected")
                                         .arg(QString::fromUtf8(f.text)).arg(y).arg(jul)
                                         .arg(befunde.size()).arg(erwartet.size())));
            }
        }
}

// The sentence that names the cause. Frankfurt's council minutes "Feria
// sexta in die innocentum" of "Ao. domini 1510": the editor's day is Friday
// 28.12.1509 (kirchenbuchtexte-echt.tsv), Christmas style.
void TstJahresanfang::wochentagsUrsache()
{
    const TerminLesung l = leseTermin(QStringLiteral("Feria sexta in die innocentum"));
    QVERIFY(l.ok());
    QCOMPARE(l.termin.pruefWochentag, 5);
    QCOMPARE(jahresanfangUrsache(l.termin, werteJahrAus(1510, true)),
             QStringLiteral("Nach Weihnachtsstil (--jahresanfang weihnachten) oder pisanischem Stil (--jahresanfang "
                            "verkuendigung-pisa) passt es: 28.12.1509 (jul.)."));
    // A day moved forward: 12.3.1400 (jul.) is a Friday, 12.3.1401 a
    // Saturday, in the Florentine year 1400 and in the Easter year 1400
    // (Easter 18.4.1400 to 2.4.1401); the Venetian year begins before it.
    TerminLesung g = leseTermin(QStringLiteral("Gregor"));
    g.termin.pruefWochentag = 6;
    QCOMPARE(jahresanfangUrsache(g.termin, werteJahrAus(1400, true)),
             QStringLiteral("Nach florentinischem Stil (--jahresanfang verkuendigung) oder Osterstil (--jahresanfang ostern) passt es: 12.3.1401 (jul.)."));
    // None fits: 25.7. is in step but for the Pisan year, a day of the
    // weekday before; the weekday after it fits no style.
    TerminLesung j = leseTermin(QStringLiteral("Jakobus"));
    QVERIFY(j.ok());
    j.termin.pruefWochentag = (wochentag(jd(1400, 7, 25, true)) + 1) % 7;
    QVERIFY(jahresanfangUrsache(j.termin, werteJahrAus(1400, true)).isEmpty());
}

QTEST_GUILESS_MAIN(TstJahresanfang)
#include "tst_jahresanfang.moc"
