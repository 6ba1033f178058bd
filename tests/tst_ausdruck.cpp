// Feasts and days counted from a Sunday or a feast, as registers write them:
// reading, the canonical name, and the day in both calendars.
//
// Expected dates are worked out by hand from Easter and the weekdays of the
// feasts. 1738: Gregorian Easter 6 April, Julian Easter 2 April (jul.);
// 29 September is a Monday (Gregorian) and a Friday (Julian), 6 January a
// Monday and a Friday, 25 March (jul.) a Saturday. 1700 and 1736 are Julian
// leap years, 1736 also a Gregorian one. Dates in the table are written in
// their own calendar; the test turns them into days with its own Julian Day
// arithmetic.
#include "feste.h"
#include "termin.h"
#include "unabhaengig.h"

#include <QtTest>

using namespace unabhaengig;

namespace {

// "d.m.yyyy" of the given calendar as a day (Gregorian reckoning, as QDate counts).
QDate tag(const QString &text, bool julianisch)
{
    const QStringList t = text.split(QLatin1Char('.'));
    return QDate::fromJulianDay(jd(t.at(2).toInt(), t.at(1).toInt(), t.at(0).toInt(), julianisch));
}

TerminAufloesung finde(const QString &text, int jahr, bool julianisch)
{
    return findeTermin(text, werteJahrAus(jahr, julianisch));
}

} // namespace

class TstAusdruck : public QObject
{
    Q_OBJECT

private slots:
    void registerausdruecke_data();
    void registerausdruecke();
    void sonntagOderFest_data();
    void sonntagOderFest();
    void fehler_data();
    void fehler();
    void evangelischesOstern();
    void datumsphrase_data();
    void datumsphrase();
    void festnamenAllerJahre();
};

void TstAusdruck::registerausdruecke_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("jahr");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("greg"); // the day in the Gregorian calendar
    QTest::addColumn<QString>("jul");  // the day in the Julian calendar

    const QString montagJudica = QStringLiteral("Montag nach Judica/Passionssonntag");
    // Judica is Easter - 14: 23 March (greg.), 19 March (jul.).
    QTest::newRow("Montag nach Judica") << "Montag nach Judica" << 1738 << montagJudica << "24.3.1738" << "20.3.1738";
    QTest::newRow("fer. II p. Judica") << "fer. II p. Judica" << 1738 << montagJudica << "24.3.1738" << "20.3.1738";
    QTest::newRow("Montags nach dem Sonntag Judica") << "Montags nach dem Sonntag Judica" << 1738 << montagJudica
                                                     << "24.3.1738" << "20.3.1738";
    // Invocavit is Easter - 42: 23 February (greg.), 19 February (jul.).
    QTest::newRow("feria quarta post Invocavit") << "feria quarta post Invocavit" << 1738 << "Mittwoch nach Invocavit"
                                                 << "26.2.1738" << "22.2.1738";
    QTest::newRow("Mi. n. Invoc., name cut short") << "Mi. n. Invoc." << 1738 << "Mittwoch nach Invocavit"
                                                   << "26.2.1738" << "22.2.1738";
    // Palmarum: 30 March (greg.), 26 March (jul.); the Julian Saturday is Lady Day.
    QTest::newRow("sabbato ante Palmarum") << "sabbato ante Palmarum" << 1738 << "Samstag vor Palmarum"
                                           << "29.3.1738" << "25.3.1738";
    // Michaelis on a Monday (greg.) and on a Friday (jul.): after and before are strict.
    QTest::newRow("Sonnabend vor Michaelis") << "Sonnabend vor Michaelis" << 1738 << "Samstag vor Michaelis"
                                             << "27.9.1738" << "23.9.1738";
    QTest::newRow("Montag nach Michaelis, a Monday itself (greg.)") << "Montag nach Michaelis" << 1738
                                                                    << "Montag nach Michaelis" << "6.10.1738"
                                                                    << "2.10.1738";
    QTest::newRow("Freitag vor Michaelis, a Friday itself (jul.)") << "Freitag vor Michaelis" << 1738
                                                                   << "Freitag vor Michaelis" << "26.9.1738"
                                                                   << "22.9.1738";
    QTest::newRow("feria secunda proxima post festum S. Michaelis")
        << "feria secunda proxima post festum S. Michaelis" << 1738 << "Montag nach Michaelis" << "6.10.1738"
        << "2.10.1738";
    QTest::newRow("in crastino Martini") << "in crastino Martini" << 1738 << "Tag nach Martini" << "12.11.1738"
                                         << "12.11.1738";
    // Pentecost is Easter + 49: 25 May (greg.), 21 May (jul.).
    QTest::newRow("in vigilia Pentecostes") << "in vigilia Pentecostes" << 1738 << "Vorabend von Pfingsten/Pentacoste"
                                            << "24.5.1738" << "20.5.1738";
    QTest::newRow("Montag nach Pfingsten") << "Montag nach Pfingsten" << 1738 << "Montag nach Pfingsten/Pentacoste"
                                           << "26.5.1738" << "22.5.1738";
    QTest::newRow("Dienstag nach Ostern") << "Dienstag nach Ostern" << 1738 << "Dienstag nach Ostern/Paschatos"
                                          << "8.4.1738" << "4.4.1738";
    QTest::newRow("fer. II Paschae, in the week of a Sunday") << "fer. II Paschae" << 1738
                                                             << "Montag nach Ostern/Paschatos" << "7.4.1738"
                                                             << "3.4.1738";
    QTest::newRow("in octava Paschae, a Sunday") << "in octava Paschae" << 1738 << "Oktav von Ostern/Paschatos"
                                                 << "13.4.1738" << "9.4.1738";
    QTest::newRow("in octava Epiphaniae") << "in octava Epiphaniae" << 1738 << "Oktav von Epiphanias" << "13.1.1738"
                                          << "13.1.1738";
    QTest::newRow("octava Epiphaniae is no eighth Sunday") << "octava Epiphaniae" << 1738 << "Oktav von Epiphanias"
                                                           << "13.1.1738" << "13.1.1738";
    QTest::newRow("Oktav von Johannis") << "Oktav von Johannis" << 1738 << "Oktav von Johannes der Täufer"
                                        << "1.7.1738" << "1.7.1738";
    QTest::newRow("am Tag Johannis des Täufers") << "am Tag Johannis des Täufers" << 1738 << "Johannes der Täufer"
                                                 << "24.6.1738" << "24.6.1738";
    QTest::newRow("in festo Michaelis") << "in festo Michaelis" << 1738 << "Michaelis" << "29.9.1738" << "29.9.1738";
    QTest::newRow("Bartholom., cut short") << "Bartholom." << 1738 << "Bartholomäus" << "24.8.1738" << "24.8.1738";
    // A relation across 1 January gives the day in the year given, counted
    // from the neighbouring year's feast.
    QTest::newRow("Tag vor Neujahr lies in the year given") << "Tag vor Neujahr" << 1738 << "Tag vor Neujahr"
                                                            << "31.12.1738" << "31.12.1738";
    // The same from a Sunday counted from Christmas (the first Sunday after
    // 25 December): Christmas 1741 was a Monday (greg.), so the Wednesday
    // after the Sunday of 31 December 1741 is 3 January 1742; 1741 has two
    // such Sundays (1 and 31 December), and the second's Wednesday lies in
    // 1742. Julian: Christmas 1742 a Saturday, its Sunday 26 December.
    QTest::newRow("from the 1st Sunday after Christmas of the year before")
        << "Mittwoch nach dem 1. Sonntag nach Weihnachten" << 1742 << "Mittwoch nach 1. Sonntag nach Weihnachten"
        << "3.1.1742" << "29.12.1742";
    QTest::newRow("of a year's two Sundays after Christmas, the day in the year")
        << "Mittwoch nach dem 1. Sonntag nach Weihnachten" << 1741 << "Mittwoch nach 1. Sonntag nach Weihnachten"
        << "4.1.1741" << "30.12.1741";
    // Matthias moves to 25 February in leap years: 1700 is one in the Julian calendar only.
    QTest::newRow("Matthiae apostoli 1700") << "Matthiae apostoli" << 1700 << "Matthias" << "24.2.1700" << "25.2.1700";
    QTest::newRow("in vigilia Matthiae, leap year 1736") << "in vigilia Matthiae" << 1736 << "Vorabend von Matthias"
                                                         << "24.2.1736" << "24.2.1736";
    QTest::newRow("in vigilia Matthiae, common year") << "in vigilia Matthiae" << 1738 << "Vorabend von Matthias"
                                                      << "23.2.1738" << "23.2.1738";
    // Trinity is Easter + 56: 1 June (greg.), 28 May (jul.); its 3rd Sunday three weeks later.
    QTest::newRow("fer. VI p. Dom. III p. Trin., Roman numerals")
        << "fer. VI p. Dom. III p. Trin." << 1738 << "Freitag nach 3. Sonntag n. Trinitatis" << "27.6.1738"
        << "23.6.1738";
    QTest::newRow("Donnerstag nach dem dritten Sonntag nach Trinitatis")
        << "Donnerstag nach dem dritten Sonntag nach Trinitatis" << 1738 << "Donnerstag nach 3. Sonntag n. Trinitatis"
        << "26.6.1738" << "22.6.1738";
    // Ash Wednesday is Easter - 46: 19 February (greg.), 15 February (jul.).
    QTest::newRow("Dienstag vor Aschermittwoch is Fastnacht") << "Dienstag vor Aschermittwoch" << 1738
                                                              << "Dienstag vor Aschermittwoch" << "18.2.1738"
                                                              << "14.2.1738";
}

// Each expression in both calendars; its canonical name reads back to the same day.
void TstAusdruck::registerausdruecke()
{
    QFETCH(QString, text);
    QFETCH(int, jahr);
    QFETCH(QString, name);
    QFETCH(QString, greg);
    QFETCH(QString, jul);
    for (const bool julianisch : {false, true}) {
        const QString &datum = julianisch ? jul : greg;
        const QString spalte = julianisch ? QStringLiteral("jul") : QStringLiteral("greg");
        const TerminAufloesung a = finde(text, jahr, julianisch);
        QVERIFY2(a.ok(), qPrintable(a.fehler));
        QCOMPARE(a.tage.size(), 1);
        QCOMPARE(a.tage.first().name, name);
        QVERIFY2(a.tage.first().datum == tag(datum, julianisch),
                 qPrintable(spalte + QStringLiteral(": ") + slotTooltip(a.tage.first().datum)));
        QCOMPARE(a.tage.first().slot != 0, a.tage.first().datum.dayOfWeek() == 7);

        const TerminAufloesung zurueck = finde(name, jahr, julianisch);
        QVERIFY2(zurueck.ok(), qPrintable(zurueck.fehler));
        QCOMPARE(zurueck.tage.first().datum, a.tage.first().datum);
        QCOMPARE(zurueck.tage.first().name, name);
    }
}

void TstAusdruck::sonntagOderFest_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("jahr");
    QTest::addColumn<bool>("julianisch");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("datum");   // in its own calendar
    QTest::addColumn<QString>("hinweis"); // a part of the note, "" for none

    // 6 January 2019 is a Sunday (greg.); Julian 6 January 2019 is a Saturday.
    QTest::newRow("Epiphanias, the Sunday") << "Epiphanias" << 2019 << false << "Epiphanias" << "6.1.2019" << "";
    QTest::newRow("Epiphanias, the feast (jul.)") << "Epiphanias" << 2019 << true << "Epiphanias" << "6.1.2019"
                                                  << "hat keinen Sonntag";
    QTest::newRow("Epiphanias 1738, the feast") << "Epiphanias" << 1738 << false << "Epiphanias" << "6.1.1738"
                                                << "hat keinen Sonntag";
    // Every spelling of Epiphany reads as the name itself: the Sunday where the
    // year has it, else the feast with the note.
    QTest::newRow("Heilige Drei Könige like Epiphanias") << "Heilige Drei Könige" << 1738 << false << "Epiphanias"
                                                         << "6.1.1738" << "hat keinen Sonntag";
    QTest::newRow("Epiphaniam like Epiphanias") << "Epiphaniam" << 2019 << false << "Epiphanias" << "6.1.2019" << "";
    QTest::newRow("Epi, cut short, like Epiphanias") << "Epi" << 1738 << false << "Epiphanias" << "6.1.1738"
                                                     << "hat keinen Sonntag";
    // The anchor is the feast's day, a Monday (greg.) and a Friday (jul.) in 1738.
    QTest::newRow("Montag nach Epiphanias") << "Montag nach Epiphanias" << 1738 << false << "Montag nach Epiphanias"
                                            << "13.1.1738" << "";
    QTest::newRow("Montag nach Epiphanias (jul.)") << "Montag nach Epiphanias" << 1738 << true
                                                   << "Montag nach Epiphanias" << "9.1.1738" << "";
    // A register's Weihnachten is Christmas Day, 25 December, also where the
    // window names the Sunday 26 December "Weihnachten" (24 December 2021 is
    // a Friday); that Sunday is the registers' 1st Sunday after Christmas.
    QTest::newRow("Weihnachten is 25 December, the window's Sunday aside")
        << "Weihnachten" << 2021 << false << "Christtag" << "25.12.2021" << "heißt im Fenster „Weihnachten“";
    QTest::newRow("1st Sunday after Christmas on 26 December") << "1. Sonntag nach Weihnachten" << 2021 << false
                                                               << "1. Sonntag nach Weihnachten" << "26.12.2021"
                                                               << "heißt dieser Sonntag „Weihnachten“";
    // 1 January 2022 is a Saturday: 2 January is the 2nd Sunday after the
    // Christmas Day of 2021, which the window names the 1st.
    QTest::newRow("2nd Sunday after Christmas on 2 January") << "2. Sonntag nach Weihnachten" << 2022 << false
                                                             << "2. Sonntag nach Weihnachten" << "2.1.2022"
                                                             << "„1. Sonntag nach Weihnachten“";
    QTest::newRow("Tag nach Weihnachten counts from 25 December") << "Tag nach Weihnachten" << 2021 << false
                                                                  << "Tag nach Christtag" << "26.12.2021" << "";
    QTest::newRow("Montag nach Weihnachten") << "Montag nach Weihnachten" << 2021 << false
                                             << "Montag nach Christtag" << "27.12.2021" << "";
    QTest::newRow("Weihnachten 1738, the feast") << "Weihnachten" << 1738 << false << "Christtag" << "25.12.1738"
                                                 << "";
    QTest::newRow("Christtag, the feast") << "Christtag" << 1738 << false << "Christtag" << "25.12.1738" << "";
    QTest::newRow("in vigilia Nativitatis Domini") << "in vigilia Nativitatis Domini" << 1738 << true
                                                   << "Vorabend von Christtag" << "24.12.1738" << "";
    // The Sunday after a feast that also counts Sundays is the first counted
    // one: 24 December 1738 is a Wednesday, the Sunday after it the window's last.
    QTest::newRow("die Solis post Nativitatis Domini") << "die Solis post Nativitatis Domini" << 1738 << false
                                                       << "1. Sonntag nach Weihnachten" << "28.12.1738" << "";
    QTest::newRow("Ostern is the Sunday") << "Ostern" << 1738 << true << "Ostern/Paschatos" << "2.4.1738" << "";
}

void TstAusdruck::sonntagOderFest()
{
    QFETCH(QString, text);
    QFETCH(int, jahr);
    QFETCH(bool, julianisch);
    QFETCH(QString, datum);
    QFETCH(QString, hinweis);

    const TerminAufloesung a = finde(text, jahr, julianisch);
    QVERIFY2(a.ok(), qPrintable(a.fehler));
    QCOMPARE(a.tage.size(), 1);
    QTEST(a.tage.first().name, "name");
    QCOMPARE(a.tage.first().datum, tag(datum, julianisch));
    QCOMPARE(a.hinweise.isEmpty(), hinweis.isEmpty());
    if (!hinweis.isEmpty())
        QVERIFY2(a.hinweise.first().contains(hinweis), qPrintable(a.hinweise.first()));
}

void TstAusdruck::fehler_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("jahr");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("vorschlag"); // the first suggestion, or ""

    // 2016: Easter 27 March, one numbered Sunday after Epiphany, then the last.
    QTest::newRow("an anchor Sunday the year lacks") << "Montag nach 5. So. n. Epiph." << 2016
                                                     << "Das Jahr 2016 hat nur 2 Sonntage nach Epiphanias" << "";
    // 1 January 2016 is a Friday and 24 December a Saturday.
    QTest::newRow("no 1st Sunday after Christmas in 2016") << "Dienstag nach 1. Sonntag nach Weihnachten" << 2016
                                                           << "hat keinen Sonntag „1. Sonntag nach Weihnachten“" << "";
    QTest::newRow("misspelt anchor") << "Montag nach Judicaa" << 2016
                                     << "Auf „Montag nach“ folgt kein bekannter Sonntag" << "Montag nach Judica";
    QTest::newRow("misspelt feast") << "in vigilia Michaelsi" << 2016 << "Auf „Vorabend von“ folgt"
                                    << "Vorabend von Michaelis";
    QTest::newRow("anchor counted from 0") << "fer. II p. Dom. 0 p. Trin." << 2016 << "ab 1 gezählt" << "";
    QTest::newRow("no anchor") << "Montag nach" << 2016 << "Unbekannter Termin „Montag nach“. Erwartet wird" << "";
    QTest::newRow("feria before a feast is a check of its weekday") << "fer. II Michaelis" << 2016 << "Der Wochentag passt nicht: „Michaelis“ ist 2016 der 29.9.2016, ein Donnerstag, kein Montag." << "";
    QTest::newRow("feria I is no weekday") << "feria prima post Judica" << 2016 << "Unbekannter Termin" << "";
}

void TstAusdruck::fehler()
{
    QFETCH(QString, text);
    QFETCH(int, jahr);
    QFETCH(QString, meldung);
    QFETCH(QString, vorschlag);

    const TerminAufloesung a = finde(text, jahr, false);
    QVERIFY(!a.ok());
    QVERIFY(a.tage.isEmpty());
    QVERIFY2(a.fehler.contains(meldung), qPrintable(a.fehler));
    const TerminLesung l = leseTermin(text);
    if (!vorschlag.isEmpty()) {
        QVERIFY(!l.vorschlaege.isEmpty());
        QCOMPARE(l.vorschlaege.first(), vorschlag);
        for (const QString &v : l.vorschlaege)
            QVERIFY2(leseTermin(v).ok(), qPrintable(v));
    }
}

// The Protestant Easter moves every day counted from it, and from the Sundays
// around it, but no fixed feast.
void TstAusdruck::evangelischesOstern()
{
    const Jahresauswertung evangelisch = werteJahrAus(1724, false, Osterrechnung::Evangelisch);
    const Jahresauswertung gregorianisch = werteJahrAus(1724, false);
    auto tagIn = [](const char *text, const Jahresauswertung &j) {
        const TerminAufloesung a = findeTermin(QString::fromUtf8(text), j);
        return a.ok() ? a.tage.first().datum : QDate();
    };
    QCOMPARE(tagIn("Karfreitag", evangelisch), QDate(1724, 4, 7));
    QCOMPARE(tagIn("Karfreitag", gregorianisch), QDate(1724, 4, 14));
    QCOMPARE(tagIn("Montag nach Judica", evangelisch), QDate(1724, 3, 27));
    QCOMPARE(tagIn("Montag nach Judica", gregorianisch), QDate(1724, 4, 3));
    QCOMPARE(tagIn("in vigilia Pentecostes", evangelisch), QDate(1724, 5, 27));
    QCOMPARE(tagIn("Michaelis", evangelisch), QDate(1724, 9, 29));
}

void TstAusdruck::datumsphrase_data()
{
    QTest::addColumn<QString>("wortlaut");
    QTest::addColumn<bool>("v7");
    QTest::addColumn<QString>("phrase");
    QTest::newRow("plain") << "Judica" << false << "Judica 1738";
    QTest::newRow("spaces and a line break") << "  fer. II\n p.  Judica " << false << "fer. II p. Judica 1738";
    QTest::newRow("5.5.1: parentheses would end the phrase") << "in festo (S.) Michaelis" << false
                                                             << "in festo [S.] Michaelis 1738";
    QTest::newRow("5.5.1: @ doubled") << "Judica @ Kirche" << false << "Judica @@ Kirche 1738";
    QTest::newRow("7: parentheses stay") << "in festo (S.) Michaelis" << true << "in festo (S.) Michaelis 1738";
    QTest::newRow("7: a leading @ doubled") << "@Judica" << true << "@@Judica 1738";
}

void TstAusdruck::datumsphrase()
{
    QFETCH(QString, wortlaut);
    QFETCH(bool, v7);
    QTEST(::datumsphrase(wortlaut, 1738, v7 ? GedcomVersion::V7 : GedcomVersion::V551), "phrase");
}

// Every name and variant of every feast reads as that feast; for every year
// 1 to 9999 in both calendars it is that feast's day, except a name the
// window also gives a Sunday, which is the Sunday where the year has it. And
// each feast as the anchor of every kind of counted day, one kind a year in
// turn, against the test's own weekday arithmetic.
void TstAusdruck::festnamenAllerJahre()
{
    const QVector<Fest> &katalog = festkalender();
    struct Geteilt {
        Termin termin;
        QString sonntag; // the window's name of the Sunday
    };
    QVector<Geteilt> geteilt;
    for (int f = 0; f < katalog.size(); ++f) {
        for (const QString &name : QStringList{katalog.at(f).name} + katalog.at(f).varianten.toList()) {
            const TerminLesung l = leseTermin(name);
            QVERIFY2(l.ok(), qPrintable(name));
            QVERIFY2(l.termin.fest == f && l.termin.bezug == Bezug::Selbst, qPrintable(name));
            if (l.termin.art == TerminArt::Sonntag)
                geteilt.append({l.termin, l.termin.name});
            else
                QVERIFY2(l.termin.art == TerminArt::Fest, qPrintable(name));
        }
    }
    QVERIFY(!geteilt.isEmpty()); // Epiphanias and Weihnachten

    // The relations, written as registers do; %1 is the feast's name.
    struct Art {
        const char *text;
        int wochentag; // of the day, -1 for a fixed distance
        int mindestens, hoechstens; // days from the feast
    };
    static const Art arten[] = {
        {"Sonntag vor %1", 0, -7, -1},  {"fer. II p. %1", 1, 1, 7},      {"Dienstag vor %1", 2, -7, -1},
        {"feria quarta post %1", 3, 1, 7}, {"Donnerstag vor %1", 4, -7, -1}, {"Freitag nach %1", 5, 1, 7},
        {"sabbato ante %1", 6, -7, -1}, {"in crastino %1", -1, 1, 1},    {"in vigilia %1", -1, -1, -1},
        {"Tag vor %1", -1, -1, -1},     {"in octava %1", -1, 7, 7},
    };
    const int nArten = int(sizeof arten / sizeof arten[0]);
    QVector<QVector<Termin>> ausdruck(katalog.size());
    for (int f = 0; f < katalog.size(); ++f)
        for (const Art &art : arten) {
            const QString text = QString::fromUtf8(art.text).arg(katalog.at(f).name);
            const TerminLesung l = leseTermin(text);
            QVERIFY2(l.ok() && l.termin.art == TerminArt::Fest && l.termin.fest == f, qPrintable(text));
            ausdruck[f].append(l.termin);
        }

    for (const bool julianisch : {false, true}) {
        for (int y = 1; y <= 9999; ++y) {
            const Jahresauswertung j = werteJahrAus(y, julianisch);
            for (int f = 0; f < katalog.size(); ++f) {
                // A feast of one diocese alone, in that diocese and its years.
                const Fest &fe = katalog.at(f);
                if ((fe.bistumVon && y < fe.bistumVon) || (fe.bistumBis && y > fe.bistumBis))
                    continue;
                Jahresauswertung imBistum;
                if (!fe.bistum.isEmpty()) {
                    imBistum = j;
                    imBistum.bistum = fe.bistum;
                }
                const int k = (y + f) % nArten;
                const TerminAufloesung a = loeseTerminAuf(ausdruck[f].at(k), fe.bistum.isEmpty() ? j : imBistum);
                const qint64 t = a.ok() && a.tage.size() == 1 ? a.tage.first().datum.toJulianDay() : 0;
                const Art &art = arten[k];
                // The days the relation allows from the feast of year c that
                // fall in the year y: the day is counted from the year's own
                // feast where one of these is, else from a neighbour's
                // (the octave of 27 December in January of the year after).
                auto passt = [&](int c, qint64 tag) {
                    const qint64 fest = festDatum(fe, c, julianisch, Osterrechnung::Kalender, fe.bistum).toJulianDay();
                    return tag - fest >= art.mindestens && tag - fest <= art.hoechstens
                           && (art.wochentag < 0 || wochentag(tag) == art.wochentag);
                };
                auto imJahr = [&](int c) {
                    if (c < 1 || c > 9999)
                        return false;
                    const qint64 fest = festDatum(fe, c, julianisch, Osterrechnung::Kalender, fe.bistum).toJulianDay();
                    for (qint64 tag = fest + art.mindestens; tag <= fest + art.hoechstens; ++tag)
                        if (passt(c, tag) && unabhaengig::datum(tag, julianisch).jahr == y)
                            return true;
                    return false;
                };
                const int von = imJahr(y) ? y : imJahr(y - 1) ? y - 1 : imJahr(y + 1) ? y + 1 : y;
                if (!passt(von, t) || (von != y && unabhaengig::datum(t, julianisch).jahr != y))
                    QFAIL(qPrintable(QStringLiteral("%1 %2: „%3“ on %4")
                                         .arg(y).arg(QLatin1String(julianisch ? "jul" : "greg"))
                                         .arg(QString::fromUtf8(art.text).arg(katalog.at(f).name))
                                         .arg(slotTooltip(QDate::fromJulianDay(t)))));
            }
            for (const Geteilt &g : geteilt) {
                QDate sonntag;
                for (int s = 0; s < j.sonntage.anzahl && !sonntag.isValid(); ++s)
                    if (j.sonntage.eintraege[size_t(s)].name == g.sonntag)
                        sonntag = j.sonntage.eintraege[size_t(s)].datum;
                const TerminAufloesung a = loeseTerminAuf(g.termin, j);
                QVERIFY(a.ok());
                QCOMPARE(a.tage.first().datum,
                         sonntag.isValid() ? sonntag : festDatum(katalog.at(g.termin.fest), y, julianisch));
            }
        }
    }
}

QTEST_APPLESS_MAIN(TstAusdruck)
#include "tst_ausdruck.moc"
