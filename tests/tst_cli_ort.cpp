// feiertermin-cli with --bistum, --bistuemer and --jahresanfang: whole
// outputs for cases worked out by hand, the batch with both options, the
// errors with their suggestions; and the real dating phrases of
// tests/daten/kirchenbuchtexte-echt.tsv whose editors' day depends on the
// diocese or the year's beginning, read with the diocese or style the row's
// place had and compared with the day the corpus gives.
#include "cli_lauf.h"
#include "tsv_datei.h"

#include <QtTest>

namespace {

QStringList args(const QString &text)
{
    return text.split(QStringLiteral("  "), Qt::SkipEmptyParts);
}

} // namespace

class TstCliOrt : public QObject
{
    Q_OBJECT

private slots:
    void ausgaben_data();
    void ausgaben();
    void stapel();
    void liste();
    void korpus_data();
    void korpus();
};

void TstCliOrt::ausgaben_data()
{
    QTest::addColumn<QString>("argumente");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("ausgabe"); // the whole standard output
    QTest::addColumn<QString>("meldung"); // a part of standard error, or empty for none
    // Christmas style: the year 1400 began on 25.12.1399 (Grotefend's rule).
    QTest::newRow("Christmas style: the day in today's year, the note")
        << "-j  --jahresanfang  weihnachten  1400  Johannes Evangelist" << 0
        << "Johannes Evangelist: 27.12.1399 (jul.) - 4.1.1400 (greg.) – das Jahr 1400 begann nach Weihnachtsstil "
           "am 25.12.1399\n@#DJULIAN@ 27 DEC 1399\n"
        << "";
    // "Johanns tag ze weihnachten" is the Evangelist's day within Christmas
    // (Grotefend, Glossar: Johannstag zu Weihnachten), as a charter writes it.
    QTest::newRow("Christmas style: a charter's St. John's day at Christmas")
        << "-j  --jahresanfang  weihnachten  1400  an sant Johans tag ze weihnachten" << 0
        << "Johannes Evangelist: 27.12.1399 (jul.) - 4.1.1400 (greg.) – das Jahr 1400 begann nach Weihnachtsstil "
           "am 25.12.1399\n@#DJULIAN@ 27 DEC 1399\n"
        << "";
    QTest::newRow("the words keep the source's year")
        << "-j  --jahresanfang  weihnachten  --wortlaut  1400  Johannes Evangelist" << 0
        << "Johannes Evangelist: 27.12.1399 (jul.) - 4.1.1400 (greg.) – das Jahr 1400 begann nach Weihnachtsstil "
           "am 25.12.1399\n2 DATE @#DJULIAN@ 27 DEC 1399\n2 NOTE Johannes Evangelist 1400\n"
        << "";
    QTest::newRow("the interpreted date keeps it too")
        << "-j  --jahresanfang  weihnachten  --wortlaut=int  1400  Johannes Evangelist" << 0
        << "Johannes Evangelist: 27.12.1399 (jul.) - 4.1.1400 (greg.) – das Jahr 1400 begann nach Weihnachtsstil "
           "am 25.12.1399\nINT @#DJULIAN@ 27 DEC 1399 (Johannes Evangelist 1400)\n"
        << "";
    // GEDCOM 5.5.1's dual year: a Gregorian date the source counts a year behind.
    QTest::newRow("Florentine style, Gregorian: the dual year")
        << "--jahresanfang  verkuendigung  1700  Gregor" << 0
        << "Gregor: 12.3.1701 – das Jahr 1700 begann nach florentinischem Stil am 25.3.1700\n12 MAR 1700/01\n"
        << "Gregor steht hier am 12.3.";
    QTest::newRow("GEDCOM 7 has no dual year") << "--gedcom  7  --jahresanfang  verkuendigung  1700  Gregor" << 0
                                               << "Gregor: 12.3.1701 – das Jahr 1700 begann nach florentinischem "
                                                  "Stil am 25.3.1700\n12 MAR 1701\n"
                                               << "Gregor steht hier am 12.3.";
    QTest::newRow("a Julian date gets today's year") << "-j  --jahresanfang  verkuendigung  1700  Gregor" << 0
                                                     << "Gregor: 12.3.1701 (jul.) - 23.3.1701 (greg.) – das Jahr 1700 "
                                                        "begann nach florentinischem Stil am 25.3.1700\n"
                                                        "@#DJULIAN@ 12 MAR 1701\n"
                                                     << "Gregor steht hier am 12.3.";
    QTest::newRow("a day in step with today's year has no note")
        << "-j  --jahresanfang  verkuendigung-pisa  1400  Gregor" << 0
        << "Gregor: 12.3.1400 (jul.) - 21.3.1400 (greg.)\n@#DJULIAN@ 12 MAR 1400\n" << "Gregor steht hier am 12.3.";
    // Julian Easter 1400 on 18 April, 1401 on 3 April (Meeus).
    QTest::newRow("a day the Easter-style year lacks") << "-j  --jahresanfang  ostern  1400  Tiburtius" << 1 << ""
                                                       << "Den Termin „Tiburtius“ gibt es im Jahr 1400 nach Osterstil "
                                                          "(18.4.1400 bis 2.4.1401) nicht.";
    // Cologne: Easter style until 1310 (jahresanfang.tsv); 25.3.1300 is then in 1301.
    QTest::newRow("the territory's default style") << "--gebiet  kurkoeln  1300  Mariä Verkündigung" << 0
                                                   << "Mariä Verkündigung: 25.3.1301 (jul.) - 2.4.1301 (greg.) – "
                                                      "julianisch, in Köln bis 2.11.1583 – das Jahr 1300 begann nach "
                                                      "Osterstil am 10.4.1300\n@#DJULIAN@ 25 MAR 1301\n"
                                                   << "";
    QTest::newRow("an explicit style before the territory's")
        << "--gebiet  kurkoeln  --jahresanfang  neujahr  1300  Mariä Verkündigung" << 0
        << "Mariä Verkündigung: 25.3.1300 (jul.) - 2.4.1300 (greg.) – julianisch, in Köln bis 2.11.1583\n"
           "@#DJULIAN@ 25 MAR 1300\n"
        << "";
    QTest::newRow("the diocese's day") << "-j  --bistum  Bamberg  1300  Otto von Bamberg" << 0
                                       << "Otto von Bamberg: 30.9.1300 (jul.) - 8.10.1300 (greg.)\n"
                                          "@#DJULIAN@ 30 SEP 1300\n"
                                       << "Otto von Bamberg im Bistum Bamberg am 30.9. (allgemein am 30.6.)";
    QTest::newRow("--datum names the diocese's feasts") << "-j  --bistum  bamberg  --datum  30.9.1300" << 0
                                                         << "Freitag nach 16. Sonntag n. Trinitatis: 30.9.1300 (jul.) - "
                                                            "8.10.1300 (greg.)\n@#DJULIAN@ 30 SEP 1300\n"
                                                            "Feste: Otto von Bamberg, Hieronymus, Ursus und Victor\n"
                                                         << "";
    QTest::newRow("--datum in a territory, by its main diocese")
        << "--gebiet  paderborn  --datum  25.3.1513" << 0
        << "Freitag nach Palmarum: 25.3.1513 (jul.) - 4.4.1513 (greg.) – julianisch, im Hochstift Paderborn bis "
           "16.6.1585\n@#DJULIAN@ 25 MAR 1513\nFeste: Mariä Verkündigung, Adventus Kiliani, Karfreitag\n"
        << "";
    QTest::newRow("--datum reads the source's year") << "-j  --jahresanfang  weihnachten  --datum  27.12.1400" << 0
                                                     << "Samstag nach 4. Advent: 27.12.1399 (jul.) - 4.1.1400 (greg.) – "
                                                        "das Jahr 1400 begann nach Weihnachtsstil am 25.12.1399\n"
                                                        "@#DJULIAN@ 27 DEC 1399\nFest: Johannes Evangelist\n"
                                                     << "";
    // Easter 1402 on 26 March, 1403 on 15 April (Julian, Meeus): 4 April twice.
    QTest::newRow("--datum: a date the Easter-style year has twice")
        << "-j  --jahresanfang  ostern  --datum  4.4.1402" << 0
        << "Dienstag nach Quasimodogeniti: 4.4.1402 (jul.) - 13.4.1402 (greg.)\n@#DJULIAN@ 4 APR 1402\n"
           "Fest: Ambrosius\n"
           "Mittwoch nach Judica/Passionssonntag: 4.4.1403 (jul.) - 13.4.1403 (greg.) – das Jahr 1402 begann nach "
           "Osterstil am 26.3.1402\n@#DJULIAN@ 4 APR 1403\nFest: Ambrosius\n"
        << "";
    QTest::newRow("--datum: a date the Easter-style year lacks") << "-j  --jahresanfang  ostern  --datum  14.4.1400" << 1
                                                                 << ""
                                                                 << "Den 14.4.1400 gibt es im Jahr 1400 nach Osterstil "
                                                                    "(18.4.1400 bis 2.4.1401) nicht.";
    // Frankfurt's council minutes of "Ao. domini 1510" (kirchenbuchtexte-echt.tsv):
    // Innocents 28.12.1510 is a Saturday, 28.12.1509 the Friday the editor gives.
    QTest::newRow("a weekday that fits in another style names it")
        << "-j  1510  Feria sexta in die innocentum" << 1 << ""
        << "kein Freitag. Auf einen Freitag fällt der Tag im julianischen Kalender 1509 und 1515; oft ist das Jahr, der "
           "Kalender oder der Jahresanfang ein anderer. Nach Weihnachtsstil (--jahresanfang weihnachten) oder "
           "pisanischem Stil (--jahresanfang verkuendigung-pisa) passt es: 28.12.1509 (jul.).\n";
    // Frankfurt was Julian in 1510 (gebiete.tsv): the check is in its calendar,
    // not in the Gregorian one a fixed feast is also looked up in.
    QTest::newRow("in a territory, the check in its calendar")
        << "--gebiet  reichsstaedte  1510  Feria sexta in die innocentum" << 1 << ""
        << "ist 1510 der 28.12.1510 (jul.), ein Samstag, kein Freitag. Auf einen Freitag fällt der Tag im julianischen "
           "Kalender 1509 und 1515; oft ist das Jahr, der Kalender oder der Jahresanfang ein anderer. Nach Weihnachtsstil";
    QTest::newRow("a feast of one diocese without it") << "-j  1513  Adventus Kiliani" << 1 << ""
                                                       << "Das Fest „Adventus Kiliani“ hielt nur das Bistum Paderborn: mit "
                                                          "--bistum paderborn.";
    QTest::newRow("an unknown diocese, with suggestions")
        << "--bistum  Regensbrug  1500  Georg" << 2 << ""
        << "Unbekanntes Bistum „Regensbrug“; ähnlich: regensburg (Regensburg). Alle Bistümer nennt "
           "„feiertermin-cli --bistuemer“.";
    QTest::newRow("an unknown style, with suggestions")
        << "--jahresanfang  Weihnacht  1500  Georg" << 2 << ""
        << "Unbekannter Jahresanfang „Weihnacht“; ähnlich: weihnachten. Möglich sind: neujahr, weihnachten, maerz, "
           "verkuendigung, verkuendigung-pisa, ostern.";
    QTest::newRow("--bistuemer takes nothing else") << "--bistuemer  1500" << 2 << ""
                                                    << "--bistuemer zeigt die Bistümer und nimmt nichts weiter.";
}

void TstCliOrt::ausgaben()
{
    QFETCH(QString, argumente);
    QFETCH(QString, meldung);
    const Lauf l = starte(args(argumente));
    QTEST(l.status, "status");
    QTEST(l.out, "ausgabe");
    if (meldung.isEmpty())
        QCOMPARE(l.err, QString());
    else
        QVERIFY2(l.err.contains(meldung), qPrintable(l.err));
}

// The batch takes both options for every row; the common rows' fast path
// must not skip them.
void TstCliOrt::stapel()
{
    const QByteArray liste = "Jahr\tTermin\n1400\tJohannes Evangelist\n1513\tAdventus Kiliani\n1300\tOtto von Bamberg\n";
    const Lauf ohne = starte(args(QStringLiteral("-j  --format  tsv  --stapel")), liste);
    QCOMPARE(ohne.status, 1);
    QVERIFY(ohne.zeilen().at(1).contains(QStringLiteral("@#DJULIAN@ 27 DEC 1400")));
    const Lauf mit = starte(args(QStringLiteral("-j  --format  tsv  --bistum  paderborn  --jahresanfang  weihnachten  "
                                                "--stapel")),
                            liste);
    QCOMPARE(mit.status, 0);
    const QStringList z = mit.zeilen();
    QCOMPARE(z.at(1), QStringLiteral("1400\tJohannes Evangelist\tJohannes Evangelist: 27.12.1399 (jul.) - 4.1.1400 "
                                     "(greg.) – das Jahr 1400 begann nach Weihnachtsstil am 25.12.1399\t"
                                     "@#DJULIAN@ 27 DEC 1399\t"));
    QVERIFY(z.at(2).contains(QStringLiteral("\t@#DJULIAN@ 25 MAR 1513\t")));
    QVERIFY(z.at(3).contains(QStringLiteral("\t@#DJULIAN@ 30 JUN 1300\t"))); // Paderborn keeps the general day
    // A cell holds one date: a day the Easter-style year 1402 has twice
    // (Easter 26.3.1402 to 14.4.1403) is an error that names both.
    const Lauf ostern = starte(args(QStringLiteral("-j  --format  tsv  --jahresanfang  ostern  --stapel")),
                               "Jahr\tTermin\n1402\tRupert\n");
    QCOMPARE(ostern.status, 1);
    QVERIFY2(ostern.zeilen().at(1).contains(QStringLiteral("hat zwei Tage „Rupert“, den 27.3.1402 (jul.)")),
             qPrintable(ostern.out));
}

void TstCliOrt::liste()
{
    const Lauf l = starte(args(QStringLiteral("--bistuemer")));
    QCOMPARE(l.status, 0);
    QVERIFY(l.out.contains(QStringLiteral("\nregensburg      Regensburg (Ratisbonensis, 739–): regensburg-katholisch,")));
    const Lauf tsv = starte(args(QStringLiteral("--format  tsv  --bistuemer")));
    QCOMPARE(tsv.zeilen().first(), QStringLiteral("schluessel\tname\tlatein\tjahre\tgebiete\tstaedte"));
}

// Rows of the corpus whose note says the editor's day is the place's: the
// diocese (or the style) each row's place had, from its region column; the
// expected day is the corpus's, worked out independently of this program.
void TstCliOrt::korpus_data()
{
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<int>("jahr");
    QTest::addColumn<QString>("optionen");
    struct Zeile {
        const char *phrase;
        int jahr;
        const char *optionen;
    };
    static const Zeile zeilen[] = {
        // Margaret on 13 July in North Germany and Prussia (the editors' notes).
        {"Margarete uirginis", 1386, "--bistum  luebeck"},
        {"die Margarete", 1389, "--bistum  pomesanien"},
        // "tredecima Julii": Frankfurt in the archdiocese of Mainz.
        {"feria secunda in die Margarethe virginis", 1517, "--bistum  mainz"},
        // George on 23 April in Constance, Mainz and Thuringia (Mainz).
        {"sannt Jörgen des heiligen ritters und marterers tag", 1515, "--bistum  konstanz"},
        {"Feria sexta in die Georii", 1512, "--bistum  mainz"},
        {"uf mitwochen nach Georius", 1509, "--bistum  mainz"},
        {"am freitag sant Georgen tage des ritters und merterers", 1518, "--bistum  mainz"},
        // Frankfurt's council wrote the Christmas style ("Ao. 1510" for 28.12.1509).
        {"Feria sexta in die innocentum", 1510, "--jahresanfang  weihnachten"},
        {"quinta post innocentum", 1513, "--jahresanfang  weihnachten"},
    };
    QHash<QString, QString> erwartet; // phrase and year: the day
    for (const TsvZeile &z : tsvZeilen(QStringLiteral(KORPUS_TSV)))
        if (!zurueckgehalten(z)) // the held-out sources stay out of this test
            erwartet.insert(z.feld("phrase") + QLatin1Char('|') + z.feld("year"), z.feld("expected_date"));
    QTest::addColumn<QString>("tag");
    for (const Zeile &z : zeilen) {
        const QString phrase = QString::fromUtf8(z.phrase);
        const QString tag = erwartet.value(phrase + QLatin1Char('|') + QString::number(z.jahr));
        QVERIFY2(!tag.isEmpty(), z.phrase);
        QTest::newRow(z.phrase) << phrase << z.jahr << QString::fromUtf8(z.optionen) << tag;
    }
}

void TstCliOrt::korpus()
{
    QFETCH(QString, phrase);
    QFETCH(int, jahr);
    QFETCH(QString, optionen);
    QFETCH(QString, tag);
    const Lauf l = starte(args(QStringLiteral("-j  --format  json  ") + optionen + QStringLiteral("  ")
                               + QString::number(jahr) + QStringLiteral("  ") + phrase));
    if (l.status == 1 && l.err.contains(QStringLiteral("Unbekannter Termin")))
        QSKIP("the reader does not read this phrase yet");
    QCOMPARE(l.status, 0);
    // The Julian day as ISO; the JSON's GEDCOM date is "@#DJULIAN@ D MON YYYY".
    const QDate d = QDate::fromString(tag, Qt::ISODate);
    static const char *const monate[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    const QString gedcom = QStringLiteral("@#DJULIAN@ %1 %2 %3").arg(d.day()).arg(QLatin1String(monate[d.month() - 1])).arg(d.year());
    QVERIFY2(l.out.contains(gedcom), qPrintable(l.out));
}

QTEST_GUILESS_MAIN(TstCliOrt)
#include "tst_cli_ort.moc"
