// feiertermin-cli with --gebiet and --gebiete, and the notes on the
// calendar's history without a territory: whole outputs for cases worked out
// by hand (the switch days from the sources in data/tabellen/gebiete.tsv,
// Easter 1700 on 11 April greg. in both reckonings, the Protestant Easter of
// 1724 on 9 April), errors with their status and an empty standard output.
#include "cli_lauf.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// Arguments separated by "  " (two spaces), so that one may hold a space.
QStringList args(const QString &text)
{
    // Only a double space separates arguments: "--gebiet  Zürich  1700  in crastino Martini
    // episcopi" gives four, the last keeping its single spaces. Empty parts are dropped, so an
    // empty argument cannot be written this way.
    return text.split(QStringLiteral("  "), Qt::SkipEmptyParts);
}

} // namespace

// Three statuses run through the expectations: 0 for an answer, even one with a note on standard
// error; 1 when the request is understood but the date cannot be given there; 2 when the arguments
// themselves are refused.
class TstCliGebiet : public QObject
{
    Q_OBJECT

private slots:
    void ausgaben_data()
    {
        // The column names must match the QFETCH names in ausgaben(), and each row must stream its
        // values in this order. A plain literal streamed into a row is stored as a QString, which
        // fits the three text columns.
        QTest::addColumn<QString>("argumente");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("ausgabe"); // the whole standard output
        QTest::addColumn<QString>("meldung"); // a part of standard error, or empty for none
        // Invocavit is 42 days before Easter: 11 April less 42 days is 28 February (greg.), which
        // is 18 February (jul.) at ten days' difference. That is the last day before the switch.
        QTest::newRow("Sachsen 1700: der letzte julianische Sonntag")
            << "--gebiet  sachsen  1700  Invocavit" << 0
            << "Invocavit: 18.2.1700 (jul.) - 28.2.1700 (greg.) – julianisch, in Sachsen bis 18.2.1700\n"
               "@#DJULIAN@ 18 FEB 1700\n"
            << "";
        // One week after the row above the calendar has changed, so only one date is printed and
        // the GEDCOM line has no calendar prefix. The capital letter in "Sachsen" also checks that
        // the spelling of the key is not taken literally.
        QTest::newRow("Sachsen 1700: der erste gregorianische Sonntag")
            << "--gebiet  Sachsen  1700  Reminiscere" << 0
            << "Reminiscere: 7.3.1700 – gregorianisch, in Sachsen seit 1.3.1700\n7 MAR 1700\n" << "";
        // The day is that of the first row, so only the GEDCOM line may differ: the keyword JULIAN
        // takes the place of the @#DJULIAN@ escape.
        QTest::newRow("GEDCOM 7 schreibt JULIAN")
            << "--gedcom  7  --gebiet  sachsen  1700  Invocavit" << 0
            << "Invocavit: 18.2.1700 (jul.) - 28.2.1700 (greg.) – julianisch, in Sachsen bis 18.2.1700\n"
               "JULIAN 18 FEB 1700\n"
            << "";
        // The difference is eleven days here, not ten as in February: the Julian calendar had a 29
        // February in 1700 and the Gregorian had none. So 12 November becomes 23 November.
        QTest::newRow("Zürich: ein Fest vor dem Wechsel, julianisch")
            << "--gebiet  Zürich  1700  in crastino Martini episcopi" << 0
            << "Tag nach Martini: 12.11.1700 (jul.) - 23.11.1700 (greg.) – julianisch, in Zürich bis 31.12.1700\n"
               "@#DJULIAN@ 12 NOV 1700\n"
            << "";
        // 2 February 1700 (jul.) is 12 February (greg.), a Friday: the Monday
        // after it is counted from that day, before the switch.
        QTest::newRow("ein Tag nach einem Fest, gezählt vom Fest dort")
            << "--gebiet  sachsen  1700  Montag nach Lichtmess" << 0
            << "Montag nach Mariä Lichtmess: 5.2.1700 (jul.) - 15.2.1700 (greg.) – julianisch, in Sachsen bis "
               "18.2.1700\n@#DJULIAN@ 5 FEB 1700\n"
            << "";
        // Michaelis 1705 in the Swedish style was 9 October (greg.), neither
        // calendar's 29 September: a counted day is refused, never guessed.
        QTest::newRow("schwedischer Stil: ein Tag nach einem Fest")
            << "--gebiet  schweden  1705  Montag nach Michaelis" << 1 << ""
            << "zählt das Programm in Schweden nicht";
        // 1700 is a leap year in the Julian reckoning, which puts Matthias on 25 February instead
        // of the 24th. That day fell into the gap between 18 February and 1 March, so there is no
        // day to count the Monday from.
        QTest::newRow("ein Tag nach einem ausgelassenen Fest")
            << "--gebiet  sachsen  1700  Montag nach Matthiae" << 1 << ""
            << "Den 25.2.1700 gab es in Sachsen nicht";
        // Sweden's Easter of 1788 lies before 22 March in Julian reckoning:
        // the Julian side of a fixed feast must still lay out.
        QTest::newRow("ein festes Fest in Schweden 1788")
            << "--gebiet  schweden  1788  Martinstag" << 0
            << "Martini: 11.11.1788 – gregorianisch, in Schweden seit 1.3.1753\n11 NOV 1788\n" << "";
        // Good Friday is two days before Easter, so the Protestant 9 April gives 7 April. The note
        // goes to standard error and leaves the status at 0.
        QTest::newRow("evangelisches Ostern 1724 in Sachsen")
            << "--gebiet  sachsen  1724  Karfreitag" << 0
            << "Karfreitag: 7.4.1724 – gregorianisch, in Sachsen seit 1.3.1700\n7 APR 1724\n"
            << "Ostern 1724 nach der Rechnung der evangelischen Stände: 9.4.1724";
        // The counterpart to the Saxon row: Bavaria keeps the Gregorian Easter of 16 April, so
        // Good Friday is 14 April, and no note is expected.
        QTest::newRow("gregorianisches Ostern 1724 in Bayern")
            << "--gebiet  bayern  1724  Karfreitag" << 0
            << "Karfreitag: 14.4.1724 – gregorianisch, in Bayern seit 16.10.1583\n14 APR 1724\n" << "";
        // The way back from a date to its name must reach the same Sunday as the first row. A
        // fixed feast on that day is added on a line of its own after the GEDCOM date.
        QTest::newRow("--datum: der letzte julianische Tag")
            << "--gebiet  sachsen  --datum  18.2.1700" << 0
            << "Invocavit: 18.2.1700 (jul.) - 28.2.1700 (greg.) – julianisch, in Sachsen bis 18.2.1700\n"
               "@#DJULIAN@ 18 FEB 1700\nFest: Simeon\n"
            << "";
        // The 22nd lies between 18 February and 1 March. It is a real date elsewhere, so the
        // status is 1, and the message names the days on both sides of the gap.
        QTest::newRow("--datum: ein ausgelassener Tag")
            << "--gebiet  sachsen  --datum  22.2.1700" << 1 << ""
            << "Den 22.2.1700 gab es in Sachsen nicht: auf den 18. Februar folgte der 1. März 1700.";
        // The sources disagree about the switch. By the reading in use 5 January was left out, by
        // the other it existed, and the message has to give both so that the user can judge the
        // refusal.
        QTest::newRow("--datum: ein Tag, den nur eine andere Quelle hat")
            << "--gebiet  holland  --datum  5.1.1583" << 1 << ""
            << "auf den 1. Januar folgte der 12. Januar 1583. Nach Grotefend gilt dagegen: Auf den 21. Dezember "
               "1582 folgte der 1. Januar 1583; danach gab es den Tag.";
        // Kalcalc: 19 November 1594 (greg.) was followed by 10 November (jul.).
        QTest::newRow("--datum: ein Datum, das es zweimal gab")
            << "--gebiet  groningen-stadt  --datum  15.11.1594" << 0
            << "Dienstag: 15.11.1594 – gregorianisch, in der Stadt Groningen vom 12.3.1583 bis 19.11.1594\n"
               "15 NOV 1594\n"
               "Freitag: 15.11.1594 (jul.) - 25.11.1594 (greg.) – julianisch, in der Stadt Groningen vom "
               "10.11.1594 bis 31.12.1700\n@#DJULIAN@ 15 NOV 1594\n"
            << "gab es in der Stadt Groningen zweimal";
        // The Swedish count ran one day ahead of the Julian, so 30 February is 29 February (jul.)
        // and 11 March (greg.). Lacking a Swedish calendar, the GEDCOM line gives the Gregorian
        // day and standard error says why.
        QTest::newRow("--datum: der schwedische 30. Februar")
            << "--gebiet  schweden  --datum  30.2.1712" << 0
            << "Freitag nach Sexagesimae/Exsurge: 30.2.1712 (schw.) - 11.3.1712 (greg.) – schwedischer Stil, "
               "in Schweden vom 1.3.1700 bis 30.2.1712\n11 MAR 1712\n"
            << "GEDCOM kennt den schwedischen Stil nicht";

        // The territory already decides the calendar of each day, so a calendar set by hand would
        // contradict it. From here on several rows check refused arguments: status 2 and nothing
        // on standard output.
        QTest::newRow("-j und --gebiet") << "-j  --gebiet  sachsen  1700  Judica" << 2 << ""
                                         << "--gebiet und -j schließen einander aus";
        QTest::newRow("--evangelisch und --gebiet") << "--evangelisch  --gebiet  sachsen  1724  Judica" << 2 << ""
                                                    << "--evangelisch und --gebiet schließen einander aus";
        // An unknown name is refused even when one entry is close to it; the near match is only
        // offered in the message and not used.
        QTest::newRow("unbekanntes Gebiet") << "--gebiet  Sachen  1700  Judica" << 2 << ""
                                            << "Unbekanntes Gebiet „Sachen“; ähnlich: sachsen (Kurfürstentum Sachsen)";
        // No 31 February existed in either calendar, so this counts as a wrong argument with
        // status 2. The skipped 22.2.1700 above gets status 1, though both messages begin alike.
        QTest::newRow("--datum: kein Datum") << "--gebiet  sachsen  --datum  31.2.1700" << 2 << ""
                                             << "Den 31.2.1700 gab es in Sachsen nicht";
        // The name alone does not settle which calendar applied, so the program lists the keys to
        // choose from and does not pick one.
        QTest::newRow("eine Stadt mit zwei Kalendern")
            << "--gebiet  Regensburg  --datum  1.6.1650" << 2 << ""
            << "Das Gebiet „Regensburg“ hatte mehr als einen Kalender: regensburg-katholisch";
        QTest::newRow("--gebiete mit mehr") << "--gebiete  1700" << 2 << "" << "--gebiete zeigt die Gebiete";
        // Here the feast itself falls into the omitted days, while in the Matthiae row it was the
        // feast counted from. Both end with status 1.
        QTest::newRow("ein Fest in den ausgelassenen Tagen")
            << "--gebiet  flandern  1582  Weihnachten" << 1 << "" << "Den 25.12.1582 gab es in Flandern und Hennegau nicht";

        // Without a territory, once, where the calendar's history matters.
        QTest::newRow("gregorianisch vor 1582")
            << "1500  Judica" << 0 << "Judica/Passionssonntag: 18.3.1500\n18 MAR 1500\n"
            << "Den gregorianischen Kalender gab es noch nicht";
        // A period or a vague day keeps its BET, ABT, BEF there too; Lent
        // 1700 in Saxony began Julian (Ash Wednesday 24.2. Gregorian, 14.2.
        // Julian) and ended Gregorian (Easter 11.4.1700).
        QTest::newRow("ein Zeitraum in einem Gebiet")
            << "--gebiet  sachsen  1738  in den Osterfeiertagen" << 0
            << "Osterfeiertage: 6.4.1738 bis 8.4.1738 – gregorianisch, in Sachsen seit 1.3.1700\n"
               "BET 6 APR 1738 AND 8 APR 1738\n"
            << "";
        // ABT must come before the calendar keyword, and both dates in the text carry "etwa". In
        // 1699 the difference is still ten days: 29 September becomes 9 October.
        QTest::newRow("ein ungefährer Tag in einem Gebiet, julianisch")
            << "--gedcom  7  --gebiet  sachsen  1699  um Michaelis" << 0
            << "um Michaelis: etwa 29.9.1699 (jul.) - etwa 9.10.1699 (greg.) – julianisch, in Sachsen bis 18.2.1700\n"
               "ABT JULIAN 29 SEP 1699\n"
            << "";
        // Each end is written in the calendar in force on its own day, so the escape stands before
        // the first GEDCOM date only. Both readings follow the dash, joined by a semicolon.
        QTest::newRow("ein Zeitraum über den Wechsel")
            << "--gebiet  sachsen  1700  Fastenzeit" << 0
            << "Fastenzeit: 14.2.1700 (jul.) bis 10.4.1700 (greg.) – julianisch, in Sachsen bis 18.2.1700; "
               "gregorianisch, in Sachsen seit 1.3.1700\n"
               "BET @#DJULIAN@ 14 FEB 1700 AND 10 APR 1700\n"
            << "";
        // After February 1800 the difference is twelve days, so 25 March becomes 6 April. The date
        // is still given; the late use of the Julian calendar only brings a note.
        QTest::newRow("julianisch nach 1752")
            << "-j  1800  Judica" << 0
            << "Judica/Passionssonntag: 25.3.1800 (jul.) - 6.4.1800 (greg.)\n@#DJULIAN@ 25 MAR 1800\n"
            << "Ein julianisches Datum nach 1752";
        // Without a territory the Gregorian Easter stays in the output, and the Protestant date,
        // seven days earlier, appears only in the note.
        QTest::newRow("gregorianisches Ostern 1744")
            << "1744  Ostern" << 0 << "Ostern/Paschatos: 5.4.1744\n5 APR 1744\n"
            << "Die evangelischen Stände hielten Ostern 1744 eine Woche früher, am 29.3.1744 statt am 5.4.1744";
        // 9 April is Palm Sunday by the Gregorian Easter of 16 April, but it was Easter Day itself
        // in the Protestant reckoning. A lookup by date therefore needs the note too.
        QTest::newRow("--datum gregorianisch 1724")
            << "--datum  9.4.1724" << 0 << "Palmarum: 9.4.1724\n9 APR 1724\n"
            << "Die evangelischen Stände hielten Ostern 1724 eine Woche früher";
        // Martinmas does not depend on Easter, so the year 1724 alone must not bring up the note.
        QTest::newRow("ein festes Fest 1724 braucht keinen Hinweis") << "1724  Martinstag" << 0
                                                                  << "Martini: 11.11.1724\n11 NOV 1724\n" << "";
        // The option was given explicitly, so its own note appears even for a fixed feast. The
        // hint that points to the other reckoning must stay away, which ausgaben() checks
        // separately.
        QTest::newRow("mit --evangelisch kein Hinweis auf --evangelisch")
            << "--evangelisch  1724  Martini" << 0 << "Martini: 11.11.1724\n11 NOV 1724\n"
            << "Ostern 1724 nach der Rechnung der evangelischen Stände";
        QTest::newRow("gregorianisch nach 1582 ohne Hinweis") << "1738  Judica" << 0
                                                            << "Judica/Passionssonntag: 23.3.1738\n23 MAR 1738\n" << "";
    }
    void ausgaben()
    {
        QFETCH(QString, argumente);
        QFETCH(int, status);
        QFETCH(QString, ausgabe);
        QFETCH(QString, meldung);
        const Lauf l = starte(args(argumente));
        QCOMPARE(l.out, ausgabe);
        QCOMPARE(l.status, status);
        // The empty case needs its own branch: contains() is true for an empty string, so a row
        // that expects silence would pass whatever was printed.
        if (meldung.isEmpty())
            QCOMPARE(l.err, QString());
        else
            QVERIFY2(l.err.contains(meldung), qPrintable(l.err));
        // Whoever passes --evangelisch already has that reckoning, so the note comparing it with
        // the Gregorian one must be absent. This holds for the refused combination with --gebiet
        // as well.
        if (argumente.contains(QLatin1String("--evangelisch")))
            QVERIFY(!l.err.contains(QLatin1String("Die evangelischen Stände hielten")));
        // A note is said once.
        const QStringList zeilen = l.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // A set drops duplicates, so the sizes agree only if no line of standard error occurs
        // twice.
        QCOMPARE(QSet<QString>(zeilen.begin(), zeilen.end()).size(), zeilen.size());
    }

    // JAHR lists the Sundays as kept there, each in its own calendar.
    void jahr()
    {
        const Lauf text = starte(args(QStringLiteral("--gebiet  sachsen  1700")));
        QCOMPARE(text.status, 0);
        const QStringList z = text.out.split(QLatin1Char('\n'));
        // value() returns an empty string past the end of the list, so output that is too short
        // fails the comparison and does not stop the test program.
        QCOMPARE(z.value(0), QStringLiteral("1700: julianisch, in Sachsen bis 18.2.1700; gregorianisch, in Sachsen seit 1.3.1700"));
        QCOMPARE(z.value(1), QStringLiteral("Ostern 11.4.1700 (Osterrechnung evangelisch)"));
        // The whole line is compared, padding included, so a change to the column widths shows up
        // here.
        QVERIFY2(z.contains(QStringLiteral(" 7  Invocavit                           18.2.1700 (jul.)")), qPrintable(text.out));
        QVERIFY2(z.contains(QStringLiteral(" 8  Reminiscere                         7.3.1700")), qPrintable(text.out));

        const Lauf tsv = starte(args(QStringLiteral("-f  tsv  --gebiet  sachsen  1700")));
        const QStringList t = tsv.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // With the header at index 0, row n holds Sunday n, which is why Invocavit is looked up at
        // 7 and Reminiscere at 8. The datum column stays Gregorian (28.02.1700) even where the
        // gedcom column is Julian.
        QCOMPARE(t.value(0), QStringLiteral("nr\tname\tdatum\tergebnis\tgedcom\tosterrechnung\tkalender\tlesart"));
        QVERIFY(t.value(7).startsWith(QStringLiteral("7\tInvocavit\t28.02.1700\t")));
        QVERIFY(t.value(7).contains(QStringLiteral("\t@#DJULIAN@ 18 FEB 1700\tevangelisch\tjulianisch\t")));
        QVERIFY(t.value(8).contains(QStringLiteral("\t7 MAR 1700\tevangelisch\tgregorianisch\t")));

        // A range gives an array with one object per year. 1705 lies wholly within the Swedish
        // style of 1.3.1700 to 30.2.1712, so one calendar is expected for all its Sundays.
        const Lauf json = starte(args(QStringLiteral("-f  json  --gebiet  schweden  1705-1706")));
        QCOMPARE(json.status, 0);
        const QJsonArray jahre = QJsonDocument::fromJson(json.out.toUtf8()).array();
        QCOMPARE(jahre.size(), 2);
        const QJsonObject erstes = jahre.at(0).toObject();
        QCOMPARE(erstes.value(QStringLiteral("gebiet")).toString(), QStringLiteral("schweden"));
        const QJsonArray sonntage =
            erstes.value(QStringLiteral("lesarten")).toArray().at(0).toObject().value(QStringLiteral("sonntage")).toArray();
        // A missing key anywhere in the chain above yields an empty array, and the loop below
        // would then pass without checking anything.
        QVERIFY(sonntage.size() >= 52);
        for (const QJsonValue &s : sonntage)
            QCOMPARE(s.toObject().value(QStringLiteral("kalender")).toString(), QStringLiteral("schwedisch"));
        // Groningen's year of the return is too long for one list.
        QCOMPARE(starte(args(QStringLiteral("--gebiet  groningen-stadt  1594"))).status, 1);
    }

    // For a single term the JSON is one object with its hits under "treffer", not an array of
    // years as in jahr(). The case is the first row of ausgaben_data().
    void termineAlsJson()
    {
        const Lauf l = starte(args(QStringLiteral("-f  json  --gebiet  sachsen  1700  Invocavit")));
        QCOMPARE(l.status, 0);
        const QJsonObject o = QJsonDocument::fromJson(l.out.toUtf8()).object();
        QCOMPARE(o.value(QStringLiteral("gebiet")).toString(), QStringLiteral("sachsen"));
        const QJsonObject treffer = o.value(QStringLiteral("treffer")).toArray().at(0).toObject();
        QCOMPARE(treffer.value(QStringLiteral("kalender")).toString(), QStringLiteral("julianisch"));
        QCOMPARE(treffer.value(QStringLiteral("gedcom")).toString(), QStringLiteral("@#DJULIAN@ 18 FEB 1700"));
    }

    // The batch: a gebiet column found by its header, or --gebiet for every row.
    void stapel()
    {
        const Lauf spalte = starte({QStringLiteral("--stapel")},
                                   "Jahr;Termin;Gebiet;Kalender\n1700;Invocavit;Sachsen;\n1700;Invocavit;Bayern;\n"
                                   "1700;Invocavit;Atlantis;\n1724;Karfreitag;sachsen;\n1724;Karfreitag;sachsen;j\n");
        // The Atlantis row fails and sets the status to 1 for the whole list, yet the rows after
        // it are still worked out.
        QCOMPARE(spalte.status, 1);
        QCOMPARE(spalte.out,
                 QStringLiteral("Jahr;Termin;Gebiet;Kalender;ergebnis;gedcom;osterrechnung;fehler\n"
                                "1700;Invocavit;Sachsen;;Invocavit: 18.2.1700 (jul.) - 28.2.1700 (greg.) – julianisch, "
                                "in Sachsen bis 18.2.1700;@#DJULIAN@ 18 FEB 1700;evangelisch;\n"
                                "1700;Invocavit;Bayern;;Invocavit: 28.2.1700 – gregorianisch, in Bayern seit 16.10.1583;"
                                "28 FEB 1700;gregorianisch;\n"
                                "1700;Invocavit;Atlantis;;;;;Unbekanntes Gebiet „Atlantis“.\n"
                                "1724;Karfreitag;sachsen;;Karfreitag: 7.4.1724 – gregorianisch, in Sachsen seit 1.3.1700;"
                                "7 APR 1724;evangelisch;\n"
                                "1724;Karfreitag;sachsen;j;Karfreitag: 3.4.1724 (jul.) - 14.4.1724 (greg.);"
                                "@#DJULIAN@ 3 APR 1724;julianisch;\n"));
        // The row's own calendar wins; the territory says where it dated otherwise.
        QVERIFY2(spalte.err.contains(QStringLiteral("Zeile 6: Hinweis: Die Zeile nennt den julianischen Kalender; dort "
                                                    "galt an dem Tag: gregorianisch, in Sachsen seit 1.3.1700.")),
                 qPrintable(spalte.err));

        // The Easter reckoning follows the switch: Zürich is Julian in 1700 and Protestant in
        // 1701. Saxony's Invocavit of 1700 above says "evangelisch" despite its Julian date,
        // because Easter came after the switch there.
        const Lauf alle = starte(args(QStringLiteral("--stapel  --gebiet  zürich")), "Jahr;Termin\n1700;Invocavit\n1701;Judica\n");
        QCOMPARE(alle.status, 0);
        QCOMPARE(alle.out, QStringLiteral("Jahr;Termin;ergebnis;gedcom;osterrechnung;fehler\n"
                                          "1700;Invocavit;Invocavit: 18.2.1700 (jul.) - 28.2.1700 (greg.) – julianisch, in "
                                          "Zürich bis 31.12.1700;@#DJULIAN@ 18 FEB 1700;julianisch;\n"
                                          "1701;Judica;Judica/Passionssonntag: 13.3.1701 – gregorianisch, in Zürich seit "
                                          "12.1.1701;13 MAR 1701;evangelisch;\n"));

        // Without a territory the note on the calendar's history comes once a list.
        const Lauf ohne = starte({QStringLiteral("--stapel")}, "Jahr;Termin\n1500;Judica\n1501;Judica\n");
        QCOMPARE(ohne.status, 0);
        QCOMPARE(ohne.err.count(QStringLiteral("Den gregorianischen Kalender gab es noch nicht")), 1);
    }

    void gebiete()
    {
        const Lauf l = starte({QStringLiteral("--gebiete")});
        QCOMPARE(l.status, 0);
        const QStringList z = l.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // A lower bound lets the table grow without a change here; the two entries below are
        // compared as whole lines.
        QVERIFY(z.size() > 60);
        QVERIFY(z.contains(QStringLiteral("sachsen                 Kurfürstentum Sachsen: 18.2.1700 (jul.) > 1.3.1700 "
                                          "(greg.); Ostern 1700–1775 evangelisch")));
        // Each pair gives the last day in the old calendar and the first in the new one. Groningen
        // has three, and the middle one runs backwards, from 19 to 10 November 1594.
        QVERIFY(z.contains(QStringLiteral("groningen-stadt         Stadt Groningen: 1.3.1583 (jul.) > 12.3.1583 (greg.), "
                                          "19.11.1594 (greg.) > 10.11.1594 (jul.), 31.12.1700 (jul.) > 12.1.1701 (greg.); "
                                          "Ostern 1700–1775 evangelisch")));
        const Lauf tsv = starte(args(QStringLiteral("--gebiete  -f  tsv")));
        QCOMPARE(tsv.out.section(QLatin1Char('\n'), 0, 0), QStringLiteral("schluessel\tname\tkonfession\twechsel\tosterregel\taliase"));
        QVERIFY(!QJsonDocument::fromJson(starte(args(QStringLiteral("--gebiete  -f  json"))).out.toUtf8()).array().isEmpty());
    }
};

// This macro creates no application object, so nothing reached from these tests may depend on one.
QTEST_APPLESS_MAIN(TstCliGebiet)
#include "tst_cli_gebiet.moc"
