// feiertermin-cli: every mode and format through runCli, the errors with their
// exit status and an empty standard output, the batch mode with the quirks of
// real spreadsheet exports, and a few runs of the real binary.
#include "ausgabe.h"
#include "cli_lauf.h"
#include "datei/lesen.h"
#include "kirchenjahr.h"
#include "ostern_unter_1000.h"
#include "stapel.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStringBuilder>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Cuts the text at each space, so a TERMIN of more than one word arrives as separate arguments:
// "2015 Dom. III p. Trin." becomes 2015, Dom., III, p. and Trin. A test that needs the words as
// one argument, as a quoted shell word would be, builds its QStringList by hand.
QStringList args(const char *text)
{
    // UTF-8 decoding lets the literals carry umlauts and the en dash of a year range. Empty parts
    // are dropped, because an empty string would otherwise reach the program as an argument of its
    // own.
    return QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

// Qt Test runs each private slot as a test of its own, in the order of declaration. A slot named
// like another plus _data fills the table for it, and the test is then run once per row, so the
// two names must be changed together. The class has no fields: each test builds its input and
// reads the status, out and err of its own run.
class TstCli : public QObject
{
    Q_OBJECT

private slots:
    void jahrAlsText();
    void jahrAlsTsv_data();
    void jahrAlsTsv();
    void jahresbereich();
    void jahrAlsJson();
    void gedcom7();
    void termin();
    void terminTsvUndJson();
    void jahrUnter1000_data();
    void jahrUnter1000();
    void datum();
    void ausdruecke();
    void datumMitFesten();
    void evangelisch_data();
    void evangelisch();
    void evangelischTsvUndJson();
    void wortlaut();
    void stapelMitAusdrueckenUndWortlaut();
    void fehler_data();
    void fehler();
    void hilfeUndVersion();

    void stapelWieTabellenprogramme_data();
    void stapelWieTabellenprogramme();
    void stapelSpalten_data();
    void stapelSpalten();
    void stapelMeldungenBegrenzt();
    void stapelWiederholteZeilen();
    void stapelNamenshinweisEinmal();
    void stapelWieEinzelabfrage_data();
    void stapelWieEinzelabfrage();
    void stapelMitKopfBomCrlfUndFehlern();
    void stapelTrennzeichen_data();
    void stapelTrennzeichen();
    void stapelKalenderspalte();
    void stapelAlsJson();
    void stapelHinweiseAlsJson();
    void stapelOrtsspalte_data();
    void stapelOrtsspalte();
    void stapelOffenesAnfuehrungszeichen();
    void stapelBehaeltJedeZeile();
    void stapelAusDatei();
    void stapelZuLangerDatensatz_data();
    void stapelZuLangerDatensatz();
    void eingabeZuGross();

    void programm();
    void programmStapelVonStandardeingabe();

    void jsonTexte_data();
    void jsonTexte();
};

// Pins the head lines and the column layout of the plain text form. The Julian year has one head
// line more than the Gregorian one, which moves its list of Sundays down by one index.
void TstCli::jahrAlsText()
{
    const Lauf g = starte(args("2016"));
    QCOMPARE(g.status, 0);
    QVERIFY(g.err.isEmpty());
    // The text ends with a newline, so the split yields an empty last element. The tests that
    // count lines add 1 for it.
    const QStringList z = g.zeilen();
    QCOMPARE(z.mid(0, 4), QStringList({QStringLiteral("2016 ist ein Schaltjahr"),
                                       QStringLiteral("Ostern ist am 27. März 2016"),
                                       QStringLiteral("Ostern 27.03.2016"), QString()}));
    QCOMPARE(z.size(), 4 + 52 + 1); // 52 Sundays and the final newline
    // The head takes the indexes 0 to 3, so Sunday number n stands at 3 + n. In 2016 the first
    // Sunday is 3 January, and 12 weeks or 84 days later comes Easter on 27 March as number 13.
    // Numbers below ten are padded to two places, which the line for number 1 checks.
    QCOMPARE(z.at(3 + 13), QStringLiteral("13  Ostern/Paschatos                    27.03.2016"));
    QCOMPARE(z.at(3 + 1), QStringLiteral(" 1  2. Sonntag nach Weihnachten         03.01.2016"));

    // 1700 is a leap year in the Julian calendar and not in the Gregorian, so the first line
    // already shows which rule was used. After the Julian 29 February the two calendars are 11
    // days apart, hence 31 March against 11 April, while in January they are still 10 days apart.
    const Lauf j = starte(args("-j 1700"));
    QCOMPARE(j.zeilen().mid(0, 5), QStringList({QStringLiteral("1700 ist ein Schaltjahr"),
                                                QStringLiteral("Ostern ist am 31. März 1700 (julianisch)"),
                                                QStringLiteral("das entspricht 11.4.1700 (gregorianisch)"),
                                                QStringLiteral("Ostern 31.3.1700 (jul.)"), QString()}));
    // Beside the Julian Easter lines, the Sundays' Gregorian dates say so.
    QCOMPARE(j.zeilen().at(5), QStringLiteral(" 1  1. Sonntag n. Epiphanias            17.01.1700 (greg.)"));
}

void TstCli::jahrAlsTsv_data()
{
    QTest::addColumn<int>("jahr");
    QTest::addColumn<bool>("julianisch");
    QTest::newRow("2016 Gregorian") << 2016 << false;
    QTest::newRow("2017 Gregorian, 53 Sundays") << 2017 << false;
    QTest::newRow("1700 Julian") << 1700 << true;
    // The years 1 and 9999 are the ends of the range that the program accepts; 0 and 10000 are
    // refused in fehler_data. The Julian calendar is tried at both ends.
    QTest::newRow("1 Julian") << 1 << true;
    QTest::newRow("9999 Gregorian") << 9999 << false;
    QTest::newRow("9999 Julian") << 9999 << true;
}

// Each row carries the slot as "Übernehmen" labels it and the lines that
// "auswählen" writes for it.
void TstCli::jahrAlsTsv()
{
    QFETCH(int, jahr);
    QFETCH(bool, julianisch);
    // The option comes before the year here, and -j is put in front of both, so the rows also show
    // that options are taken ahead of the year.
    QStringList a{QStringLiteral("--format=tsv"), QString::number(jahr)};
    if (julianisch)
        a.prepend(QStringLiteral("-j"));
    const Lauf l = starte(a);
    QCOMPARE(l.status, 0);
    const QStringList z = l.zeilen();
    QCOMPARE(z.first(), QStringLiteral("nr\tname\tdatum\tergebnis\tgedcom"));
    // The expected rows are computed by the same functions that the year's evaluation offers
    // elsewhere, so this loop checks that the command line passes them on unchanged and in order.
    // It does not prove the dates themselves; the literal for 1700 at the end fixes one row
    // independently.
    const Jahresauswertung w = werteJahrAus(jahr, julianisch);
    // One header, the Sundays and the empty element after the final newline: 54 elements for a
    // year of 52 Sundays, 55 for 2017, which begins and ends on a Sunday.
    QCOMPARE(z.size(), 1 + w.sonntage.anzahl + 1);
    for (int k = 0; k < w.sonntage.anzahl; ++k) {
        const Sonntag &s = w.sonntage.eintraege[size_t(k)];
        const Ergebnis e = sonntagsErgebnis(s.name, s.datum, julianisch);
        // The column datum is the Gregorian date with two-digit day and month, even for a Julian
        // year. The Julian date stands in ergebnis and gedcom.
        QCOMPARE(z.at(1 + k), QStringList({QString::number(k + 1), s.name, slotTooltip(s.datum), e.zeile, e.gedcom})
                                  .join(QLatin1Char('\t')));
    }
    // The header has index 0, so here a row's index equals its number, and Easter as number 13
    // stands at 13.
    if (jahr == 1700)
        QCOMPARE(z.at(13), QStringLiteral("13\tOstern/Paschatos\t11.04.1700\t"
                                          "Ostern/Paschatos: 31.3.1700 (jul.) - 11.4.1700 (greg.)\t@#DJULIAN@ 31 MAR 1700"));
}

// A range puts a column jahr in front of the rows and writes one header for the whole range. Text
// separates the years by a blank line, and JSON wraps the years in an array, where a single year
// is a bare object.
void TstCli::jahresbereich()
{
    const Lauf tsv = starte(args("-f tsv 1700-1799"));
    QCOMPARE(tsv.status, 0);
    const QStringList z = tsv.zeilen();
    QCOMPARE(z.first(), QStringLiteral("jahr\tnr\tname\tdatum\tergebnis\tgedcom"));
    // Summed year by year because a year has 52 or 53 Sundays. Since the header takes index 0, the
    // sum is also the index of the last row, which must belong to 1799.
    int erwartet = 0;
    for (int j = 1700; j <= 1799; ++j)
        erwartet += werteJahrAus(j, false).sonntage.anzahl;
    QCOMPARE(z.size(), 1 + erwartet + 1);
    QVERIFY(z.at(1).startsWith(QStringLiteral("1700\t1\t")));
    QVERIFY(z.at(erwartet).startsWith(QStringLiteral("1799\t")));

    // Searching for the word with its line end finds the first line of both years, whether or not
    // the year is a leap year, so the count is the number of years written.
    const Lauf text = starte(args("2015-2016"));
    QCOMPARE(text.out.count(QStringLiteral("Schaltjahr\n")), 2);
    QVERIFY(text.out.contains(QStringLiteral("27.12.2015\n\n2016 ist ein Schaltjahr\n")));

    // Ranges are often typed with an en dash, so it has to work like the hyphen. Both ends belong
    // to the range: 1700 to 1709 are ten years, the last at index 9.
    const Lauf json = starte(args("-j -f json 1700–1709")); // with an en dash
    QCOMPARE(json.status, 0);
    QJsonParseError fehler;
    const QJsonDocument d = QJsonDocument::fromJson(json.out.toUtf8(), &fehler);
    QCOMPARE(fehler.error, QJsonParseError::NoError);
    QCOMPARE(d.array().size(), 10);
    QCOMPARE(d.array().at(9).toObject().value(QStringLiteral("jahr")).toInt(), 1709);
}

// Uses the long forms of the options, with the value as a separate argument, and compares the JSON
// values with the same 1700 texts that the plain form prints.
void TstCli::jahrAlsJson()
{
    const Lauf l = starte(args("--julianisch --format json 1700"));
    QCOMPARE(l.status, 0);
    QJsonParseError fehler;
    const QJsonObject o = QJsonDocument::fromJson(l.out.toUtf8(), &fehler).object();
    QCOMPARE(fehler.error, QJsonParseError::NoError);
    QCOMPARE(o.value(QStringLiteral("jahr")).toInt(), 1700);
    QCOMPARE(o.value(QStringLiteral("kalender")).toString(), QStringLiteral("julianisch"));
    // True for the Julian calendar only; a Gregorian 1700 has no 29 February. The value would
    // change if the calendar were not passed through to the leap-year rule.
    QCOMPARE(o.value(QStringLiteral("schaltjahr")).toBool(), true);
    QCOMPARE(o.value(QStringLiteral("osterzeile")).toString(), QStringLiteral("Ostern ist am 31. März 1700 (julianisch)"));
    QCOMPARE(o.value(QStringLiteral("osterzeile2")).toString(), QStringLiteral("das entspricht 11.4.1700 (gregorianisch)"));
    QCOMPARE(o.value(QStringLiteral("ausgabe")).toString(), QStringLiteral("Ostern 31.3.1700 (jul.)"));
    const QJsonArray s = o.value(QStringLiteral("sonntage")).toArray();
    QCOMPARE(s.size(), 52);
    // JSON arrays count from 0 and nr from 1, so Easter with nr 13 is element 12.
    const QJsonObject ostern = s.at(12).toObject();
    QCOMPARE(ostern.value(QStringLiteral("nr")).toInt(), 13);
    QCOMPARE(ostern.value(QStringLiteral("name")).toString(), QStringLiteral("Ostern/Paschatos"));
    QCOMPARE(ostern.value(QStringLiteral("datum")).toString(), QStringLiteral("11.04.1700"));
    QCOMPARE(ostern.value(QStringLiteral("ergebnis")).toString(),
             QStringLiteral("Ostern/Paschatos: 31.3.1700 (jul.) - 11.4.1700 (greg.)"));
    QCOMPARE(ostern.value(QStringLiteral("gedcom")).toString(), QStringLiteral("@#DJULIAN@ 31 MAR 1700"));
}

// The GEDCOM date is the second line of the text form. The two versions differ here in the
// calendar's mark: JULIAN under 7 and the escape @#DJULIAN@ under 5. A Gregorian date bears no
// mark in either. The value is accepted after a space and after an equals sign.
void TstCli::gedcom7()
{
    QCOMPARE(starte(args("-j --gedcom 7 1700 Ostern")).zeilen().at(1), QStringLiteral("JULIAN 31 MAR 1700"));
    QCOMPARE(starte(args("--gedcom=7 2016 Ostern")).zeilen().at(1), QStringLiteral("27 MAR 2016"));
    QCOMPARE(starte(args("-j --gedcom 5 1700 Ostern")).zeilen().at(1), QStringLiteral("@#DJULIAN@ 31 MAR 1700"));
}

// The text form prints two lines per hit, the result and the GEDCOM date. Notes go to stderr with
// status 0, so a script that reads standard output does not meet them.
void TstCli::termin()
{
    const Lauf j = starte(args("-j 1738 Judica"));
    QCOMPARE(j.status, 0);
    QCOMPARE(j.out, QStringLiteral("Judica/Passionssonntag: 19.3.1738 (jul.) - 30.3.1738 (greg.)\n"
                                   "@#DJULIAN@ 19 MAR 1738\n"));
    QVERIFY(j.err.isEmpty());

    // The shell's quotes left out: the words are TERMIN together.
    const Lauf w = starte(args("2015 Dom. III p. Trin."));
    // In 2015 Trinity Sunday is 31 May, so the third Sunday after it is 21 June. The name printed
    // is the program's own, not the Latin form that was typed.
    QCOMPARE(w.out, QStringLiteral("3. Sonntag n. Trinitatis: 21.6.2015\n21 JUN 2015\n"));

    // 2017 has the name twice, on 1 January and on 31 December. The single lookup prints both hits
    // in date order with status 0 and a note. The batch mode treats the same term as an error,
    // because its row has room for one date.
    const Lauf zwei = starte({QStringLiteral("2017"), QStringLiteral("1. Sonntag nach Weihnachten")});
    QCOMPARE(zwei.status, 0);
    QCOMPARE(zwei.out, QStringLiteral("1. Sonntag nach Weihnachten: 1.1.2017\n1 JAN 2017\n"
                                      "1. Sonntag nach Weihnachten: 31.12.2017\n31 DEC 2017\n"));
    QVERIFY(zwei.err.contains(QStringLiteral("Hinweis")));

    // 25 weeks after Trinity on 31 May 2015 is 22 November, the last Sunday before Advent. The
    // count leads to a Sunday that has a name of its own, so the result carries that name and a
    // note explains the number.
    const Lauf weiter = starte({QStringLiteral("2015"), QStringLiteral("Dom. XXV p. Trin.")});
    QCOMPARE(weiter.out, QStringLiteral("Totensonntag/Ewigkeitssonntag: 22.11.2015\n22 NOV 2015\n"));
    QVERIFY(weiter.err.contains(QStringLiteral("Hinweis: Der 25. Sonntag nach Trinitatis")));
}

// The same lookups as in text form, with the value of -f once attached and once as the next
// argument.
void TstCli::terminTsvUndJson()
{
    // The column nr is the place in the year's list and not a count of the hits, so the two rows
    // read 1 and 53.
    const Lauf tsv = starte({QStringLiteral("-ftsv"), QStringLiteral("2017"), QStringLiteral("1. So. n. Weihn.")});
    QCOMPARE(tsv.zeilen(), QStringList({QStringLiteral("nr\tname\tdatum\tergebnis\tgedcom"),
                                        QStringLiteral("1\t1. Sonntag nach Weihnachten\t01.01.2017\t"
                                                       "1. Sonntag nach Weihnachten: 1.1.2017\t1 JAN 2017"),
                                        QStringLiteral("53\t1. Sonntag nach Weihnachten\t31.12.2017\t"
                                                       "1. Sonntag nach Weihnachten: 31.12.2017\t31 DEC 2017"),
                                        QString()}));

    const Lauf json = starte({QStringLiteral("-f"), QStringLiteral("json"), QStringLiteral("2015"),
                              QStringLiteral("3. So. n. Epiph.")});
    const QJsonObject o = QJsonDocument::fromJson(json.out.toUtf8()).object();
    // The field termin keeps the wording as it was typed, while treffer holds the program's name
    // for the day. They differ here: the third Sunday after Epiphany, 25 January 2015, is also the
    // last one before Septuagesima on 1 February, and one note goes with it.
    QCOMPARE(o.value(QStringLiteral("termin")).toString(), QStringLiteral("3. So. n. Epiph."));
    QCOMPARE(o.value(QStringLiteral("treffer")).toArray().size(), 1);
    QCOMPARE(o.value(QStringLiteral("treffer")).toArray().at(0).toObject().value(QStringLiteral("name")).toString(),
             QStringLiteral("Letzter So. n. Epiph."));
    QCOMPARE(o.value(QStringLiteral("hinweise")).toArray().size(), 1);
}

// Easter of a year below 1000 (ostern_unter_1000.h) in every output that
// carries a result line.
void TstCli::jahrUnter1000_data()
{
    // The shared helper has to add the columns jahr, julianisch, ergebnis and gedcom under exactly
    // these names, because the test fetches them by name and type. Changing a column there means
    // changing the fetches here.
    osternUnter1000();
}

void TstCli::jahrUnter1000()
{
    QFETCH(QString, jahr);
    QFETCH(bool, julianisch);
    QFETCH(QString, ergebnis);
    QFETCH(QString, gedcom);
    const QStringList kalender = julianisch ? QStringList{QStringLiteral("-j")} : QStringList();
    const QString ostern = QStringLiteral("Ostern");
    const auto json = [](const Lauf &l) { return QJsonDocument::fromJson(l.out.toUtf8()).object(); };
    // Finds the Easter row by its name between two tabs and returns its last two fields, ergebnis
    // and gedcom. Counting from the end makes it fit both the single lookup and the year list. If
    // no row matches, the empty string makes the comparison fail.
    const auto osterzeile = [](const QStringList &zeilen) {
        for (const QString &z : zeilen)
            if (z.contains(QLatin1String("\tOstern/Paschatos\t")))
                return z.section(QLatin1Char('\t'), -2);
        return QString();
    };
    const QString tsvZeile = ergebnis + QLatin1Char('\t') + gedcom;

    // Only the first two lines are compared, since the split leaves an empty element after them.
    QCOMPARE(starte(kalender + QStringList{jahr, ostern}).zeilen().mid(0, 2), (QStringList{ergebnis, gedcom}));
    QCOMPARE(osterzeile(starte(kalender + QStringList{QStringLiteral("-ftsv"), jahr, ostern}).zeilen()), tsvZeile);
    const QJsonObject treffer =
        json(starte(kalender + QStringList{QStringLiteral("-fjson"), jahr, ostern})).value(QStringLiteral("treffer")).toArray().at(0).toObject();
    QCOMPARE(treffer.value(QStringLiteral("ergebnis")).toString(), ergebnis);
    QCOMPARE(treffer.value(QStringLiteral("gedcom")).toString(), gedcom);

    // The year lists.
    QCOMPARE(osterzeile(starte(kalender + QStringList{QStringLiteral("-ftsv"), jahr}).zeilen()), tsvZeile);
    // Stays empty if the list has no Easter entry, so a missing Sunday fails the comparison below
    // just as a wrong one does.
    QString ausListe;
    for (const QJsonValue so : json(starte(kalender + QStringList{QStringLiteral("-fjson"), jahr})).value(QStringLiteral("sonntage")).toArray())
        if (so.toObject().value(QStringLiteral("name")).toString() == QLatin1String("Ostern/Paschatos"))
            ausListe = so.toObject().value(QStringLiteral("ergebnis")).toString();
    QCOMPARE(ausListe, ergebnis);

    // The batch: its common row, and a row with the words beside the date,
    // which takes the single lookup's way.
    const QByteArray zeile = jahr.toLatin1() + ";Ostern;" + (julianisch ? "j" : "g") + '\n';
    // The list has no header, so its first output line is already the row. The line's newline is
    // cut off, then the result, the GEDCOM date and an empty error field follow; the last
    // semicolon is that empty field's.
    QCOMPARE(starte(args("--stapel"), zeile).zeilen().at(0),
             QString::fromLatin1(zeile.chopped(1)) + QLatin1Char(';') + ergebnis + QLatin1Char(';') + gedcom + QLatin1Char(';'));
    // With GEDCOM 7 the date may be written differently from the expected column, so this run
    // looks only for the result between two separators.
    QVERIFY(starte(args("--stapel --wortlaut --gedcom 7"), zeile).zeilen().at(0).contains(QLatin1Char(';') + ergebnis + QLatin1Char(';')));
}

// Starts from a date and names it by the Sunday on or before it. A day in the week is given as
// weekday after that Sunday, and a Sunday by its name alone.
void TstCli::datum()
{
    // With -j the typed date is Julian. Judica is 19 March there, so the 22nd is the Wednesday
    // after it, and adding 11 days gives the Gregorian 2 April.
    const Lauf mittwoch = starte(args("-j --datum 22.3.1738"));
    QCOMPARE(mittwoch.status, 0);
    QCOMPARE(mittwoch.out, QStringLiteral("Mittwoch nach Judica/Passionssonntag: 22.3.1738 (jul.) - 2.4.1738 (greg.)\n"
                                          "@#DJULIAN@ 22 MAR 1738\n"));

    // A leading zero in the month is accepted on input and dropped in the result. The ISO order of
    // year, month and day must lead to the same three lines.
    QCOMPARE(starte(args("--datum 27.03.2016")).out,
             QStringLiteral("Ostern/Paschatos: 27.3.2016\n27 MAR 2016\nFest: Rupert\n"));
    QCOMPARE(starte(args("--datum=2016-03-27")).out,
             QStringLiteral("Ostern/Paschatos: 27.3.2016\n27 MAR 2016\nFest: Rupert\n"));

    // The text form joins weekday and Sunday in one phrase; JSON keeps them apart, so a reader
    // need not take the phrase to pieces.
    const QJsonObject o = QJsonDocument::fromJson(starte(args("-f json -j --datum 22.3.1738")).out.toUtf8()).object();
    QCOMPARE(o.value(QStringLiteral("wochentag")).toString(), QStringLiteral("Mittwoch"));
    QCOMPARE(o.value(QStringLiteral("sonntag")).toObject().value(QStringLiteral("name")).toString(),
             QStringLiteral("Judica/Passionssonntag"));
    QCOMPARE(o.value(QStringLiteral("gedcom")).toString(), QStringLiteral("@#DJULIAN@ 22 MAR 1738"));
}

// Days that are no Sunday: the result and GEDCOM lines carry the expression's
// name; TSV leaves the slot number empty, JSON writes null.
void TstCli::ausdruecke()
{
    // Feria II is Monday, so the day is one after Judica: 19 March plus 1 gives 20 March in the
    // Julian calendar, 31 March in the Gregorian.
    const Lauf j = starte({QStringLiteral("-j"), QStringLiteral("1738"), QStringLiteral("fer. II p. Judica")});
    QCOMPARE(j.status, 0);
    QCOMPARE(j.out, QStringLiteral("Montag nach Judica/Passionssonntag: 20.3.1738 (jul.) - 31.3.1738 (greg.)\n"
                                   "@#DJULIAN@ 20 MAR 1738\n"));

    // The octave of Easter 1738 (6 April) is 13 April, itself a Sunday, so this expression does
    // have a slot number. It is 15 because Easter is number 14 of that year.
    const Lauf tsv = starte({QStringLiteral("-ftsv"), QStringLiteral("1738"), QStringLiteral("in octava Paschae")});
    QCOMPARE(tsv.zeilen().at(1), QStringLiteral("15\tOktav von Ostern/Paschatos\t13.04.1738\t"
                                                "Oktav von Ostern/Paschatos: 13.4.1738\t13 APR 1738"));
    // 29 September 1738 is a Monday. The row therefore begins with a tab: the field nr stays in
    // place but is empty, and the later columns do not shift.
    const Lauf tsv2 = starte({QStringLiteral("-ftsv"), QStringLiteral("1738"), QStringLiteral("Michaelis")});
    QCOMPARE(tsv2.zeilen().at(1), QStringLiteral("\tMichaelis\t29.09.1738\tMichaelis: 29.9.1738\t29 SEP 1738"));

    const QJsonObject o = QJsonDocument::fromJson(
        starte({QStringLiteral("-fjson"), QStringLiteral("1738"), QStringLiteral("Michaelis")}).out.toUtf8()).object();
    const QJsonObject treffer = o.value(QStringLiteral("treffer")).toArray().at(0).toObject();
    // A key that is absent would give an undefined value, for which isNull() is false. The check
    // thus asks for nr to be written with an explicit null.
    QVERIFY(treffer.value(QStringLiteral("nr")).isNull());
    QCOMPARE(treffer.value(QStringLiteral("name")).toString(), QStringLiteral("Michaelis"));

    // 1738 has no Sunday on 6 January: the feast, with a note.
    const Lauf epiph = starte(args("1738 Epiphanias"));
    // The name stands for a Sunday and for a feast. When the year has no such Sunday, the lookup
    // falls back to the feast and still counts as a success; the switch is told on stderr.
    QCOMPARE(epiph.status, 0);
    QCOMPARE(epiph.out, QStringLiteral("Epiphanias: 6.1.1738\n6 JAN 1738\n"));
    QVERIFY(epiph.err.contains(QStringLiteral("Hinweis: Das Jahr 1738 hat keinen Sonntag „Epiphanias“")));
}

void TstCli::datumMitFesten()
{
    // 25 March 2016 is Good Friday and Lady Day.
    const Lauf t = starte(args("--datum 25.3.2016"));
    // The label is Feste for two names and Fest for one, as the Julian Michaelmas below shows.
    // Fixed and movable feasts of one day stand in the same line.
    QCOMPARE(t.status, 0);
    QCOMPARE(t.out, QStringLiteral("Freitag nach Palmarum: 25.3.2016\n25 MAR 2016\n"
                                   "Feste: Mariä Verkündigung, Karfreitag\n"));
    // Julian 29 September 1738 is a Friday.
    QCOMPARE(starte(args("-j --datum 29.9.1738")).zeilen().at(2), QStringLiteral("Fest: Michaelis"));
    QCOMPARE(starte(args("--datum 3.10.1738")).zeilen().size(), 3); // no feast: two lines

    // A single date has no place in a list, so the TSV header of --datum starts with name and has
    // no nr. The feasts share one field, joined by a comma and a space.
    const Lauf tsv = starte(args("-f tsv --datum 25.3.2016"));
    QCOMPARE(tsv.zeilen().at(0), QStringLiteral("name\tdatum\tergebnis\tgedcom\tfeste"));
    QCOMPARE(tsv.zeilen().at(1), QStringLiteral("Freitag nach Palmarum\t25.03.2016\tFreitag nach Palmarum: 25.3.2016\t"
                                                "25 MAR 2016\tMariä Verkündigung, Karfreitag"));
    // JSON gives the feasts as separate strings in an array, in the order of the text line; a day
    // without a feast gives an empty array.
    const QJsonObject o = QJsonDocument::fromJson(starte(args("-f json --datum 25.3.2016")).out.toUtf8()).object();
    QCOMPARE(o.value(QStringLiteral("feste")).toArray(),
             QJsonArray({QStringLiteral("Mariä Verkündigung"), QStringLiteral("Karfreitag")}));
    QVERIFY(QJsonDocument::fromJson(starte(args("-f json --datum 3.10.1738")).out.toUtf8())
                .object().value(QStringLiteral("feste")).toArray().isEmpty());
}

// Pairs of calls with and without --evangelisch. In 1724 and 1744 the Protestant Easter is a week
// before the Gregorian one, 9 against 16 April and 29 March against 5 April, and the days that
// depend on Easter move with it. The column hinweis says whether the run must explain this on
// stderr.
void TstCli::evangelisch_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("ausgabe");
    QTest::addColumn<bool>("hinweis");
    QTest::newRow("Easter 1724") << args("1724 Ostern") << "Ostern/Paschatos: 16.4.1724\n16 APR 1724\n" << false;
    QTest::newRow("Protestant Easter 1724") << args("--evangelisch 1724 Ostern")
                                            << "Ostern/Paschatos: 9.4.1724\n9 APR 1724\n" << true;
    QTest::newRow("Good Friday 1744") << args("1744 Karfreitag") << "Karfreitag: 3.4.1744\n3 APR 1744\n" << false;
    QTest::newRow("Protestant Good Friday 1744") << args("--evangelisch 1744 Karfreitag")
                                                 << "Karfreitag: 27.3.1744\n27 MAR 1744\n" << true;
    // Trinity is 56 days after Easter: from 29 March 1744 that is 24 May.
    QTest::newRow("Protestant Trinity 1744") << args("--evangelisch 1744 Trinitatis")
                                             << "Trinitatis: 24.5.1744\n24 MAY 1744\n" << true;
    // Both reckonings give 18 April in 1745, so the option changes neither the date nor the
    // messages.
    QTest::newRow("1745 unchanged") << args("--evangelisch 1745 Ostern")
                                    << "Ostern/Paschatos: 18.4.1745\n18 APR 1745\n" << false;
    // Michaelmas does not depend on Easter and keeps its date, yet the note still appears, because
    // it belongs to the year and not to the day that was asked for.
    QTest::newRow("a fixed feast stays") << args("--evangelisch 1724 Michaelis")
                                         << "Michaelis: 29.9.1724\n29 SEP 1724\n" << true;
    // The same Friday gets two names. Counted from the Protestant Easter on 9 April, Palm Sunday
    // is 2 April and the 7th is Good Friday; counted from 16 April, 2 April is Judica and the 7th
    // is no feast.
    QTest::newRow("named by the Protestant Easter") << args("--evangelisch --datum 7.4.1724")
                                                    << "Freitag nach Palmarum: 7.4.1724\n7 APR 1724\nFest: Karfreitag\n"
                                                    << true;
    QTest::newRow("named by the Gregorian Easter") << args("--datum 7.4.1724")
                                                   << "Freitag nach Judica/Passionssonntag: 7.4.1724\n7 APR 1724\n" << false;
}

void TstCli::evangelisch()
{
    QFETCH(QStringList, argumente);
    QFETCH(bool, hinweis);
    const Lauf l = starte(argumente);
    QCOMPARE(l.status, 0);
    // QTEST compares with the current row's column of that name, so the expected output needs no
    // fetch of its own.
    QTEST(l.out, "ausgabe");
    // The beginning with 17 fits the notes for both 1724 and 1744. Comparing the two truth values
    // also fails a run that gives the note where none is due.
    QCOMPARE(l.err.contains(QStringLiteral("Hinweis: Ostern 17")), hinweis);
}

void TstCli::evangelischTsvUndJson()
{
    // The option adds the column osterrechnung at the end. Without it the header stays as it was,
    // so the columns that scripts read by position do not move.
    const Lauf jahr = starte(args("--evangelisch -f tsv 1724"));
    QCOMPARE(jahr.zeilen().at(0), QStringLiteral("nr\tname\tdatum\tergebnis\tgedcom\tosterrechnung"));
    // The name is the second field of its row and follows the number, not a line break, so mid(1)
    // takes the newline off the text that is searched for.
    QVERIFY(jahr.out.contains(QStringLiteral("\nOstern/Paschatos\t09.04.1724\t").mid(1)));
    // Starts after the header and stops before the empty element that follows the final newline.
    // Each row between them must name the reckoning.
    for (int i = 1; i + 1 < jahr.zeilen().size(); ++i)
        QVERIFY(jahr.zeilen().at(i).endsWith(QStringLiteral("\tevangelisch")));
    QVERIFY(jahr.err.contains(QStringLiteral("Hinweis: Ostern 1724 nach der Rechnung der evangelischen Stände: "
                                             "9.4.1724, eine Woche vor dem gregorianischen Ostern am 16.4.1724.")));
    // Without the option nothing changes.
    QCOMPARE(starte(args("-f tsv 1724")).zeilen().at(0), QStringLiteral("nr\tname\tdatum\tergebnis\tgedcom"));

    // 1743 comes first, so 1744 is element 1. Its Easter line already gives the Protestant 29
    // March.
    const QJsonArray bereich = QJsonDocument::fromJson(starte(args("--evangelisch -f json 1743-1744")).out.toUtf8()).array();
    QCOMPARE(bereich.size(), 2);
    QCOMPARE(bereich.at(1).toObject().value(QStringLiteral("osterrechnung")).toString(), QStringLiteral("evangelisch"));
    QCOMPARE(bereich.at(1).toObject().value(QStringLiteral("osterzeile")).toString(),
             QStringLiteral("Ostern ist am 29. März 1744"));
    const QJsonObject termin = QJsonDocument::fromJson(starte(args("--evangelisch -f json 1744 Ostern")).out.toUtf8()).object();
    QCOMPARE(termin.value(QStringLiteral("osterrechnung")).toString(), QStringLiteral("evangelisch"));
    // The key is absent and not merely empty when the option is not given.
    QVERIFY(!QJsonDocument::fromJson(starte(args("-f json 1744 Ostern")).out.toUtf8())
                 .object().contains(QStringLiteral("osterrechnung")));
    const Lauf tsv = starte(args("--evangelisch -f tsv 1744 Ostern"));
    // Because Easter is a week earlier, it moves to place 13 in the list; the Gregorian 5 April
    // would be number 14 in 1744.
    QCOMPARE(tsv.zeilen().at(1), QStringLiteral("13\tOstern/Paschatos\t29.03.1744\tOstern/Paschatos: 29.3.1744\t"
                                                "29 MAR 1744\tevangelisch"));
}

// The register's words with the GEDCOM date: under 5.5.1 the plain date and
// a NOTE of the event (readers keep the date), or the interpreted form with
// --wortlaut=int; GEDCOM 7's PHRASE under the event's DATE.
void TstCli::wortlaut()
{
    // With --wortlaut the text form writes GEDCOM lines with their level numbers instead of the
    // bare date, ready to stand under an event. The wording is the typed TERMIN followed by the
    // year.
    const Lauf j = starte({QStringLiteral("-j"), QStringLiteral("--wortlaut"), QStringLiteral("1738"),
                           QStringLiteral("Judica")});
    QCOMPARE(j.status, 0);
    QCOMPARE(j.out, QStringLiteral("Judica/Passionssonntag: 19.3.1738 (jul.) - 30.3.1738 (greg.)\n"
                                   "2 DATE @#DJULIAN@ 19 MAR 1738\n2 NOTE Judica 1738\n"));
    // The INT form keeps date and words in one value, so no second line and no level number is
    // needed.
    const Lauf int_ = starte({QStringLiteral("-j"), QStringLiteral("--wortlaut=int"), QStringLiteral("1738"),
                              QStringLiteral("Judica")});
    QCOMPARE(int_.status, 0);
    QCOMPARE(int_.zeilen().at(1), QStringLiteral("INT @#DJULIAN@ 19 MAR 1738 (Judica 1738)"));
    // Parentheses would end INT's phrase early; a NOTE keeps them. "@" is doubled in both.
    const Lauf g = starte({QStringLiteral("--wortlaut=int"), QStringLiteral("1738"),
                           QStringLiteral("in festo (S.) Michaelis")});
    QCOMPARE(g.zeilen().at(1), QStringLiteral("INT 29 SEP 1738 (in festo [S.] Michaelis 1738)"));
    // The trailing @ does not stop the term from being recognised. It is doubled in the output
    // because GEDCOM 5.5.1 uses single ones to enclose pointers and escapes.
    const Lauf n = starte({QStringLiteral("--wortlaut"), QStringLiteral("1738"),
                           QStringLiteral("in festo (S.) Michaelis @")});
    QCOMPARE(n.zeilen().at(2), QStringLiteral("2 NOTE in festo (S.) Michaelis @@ 1738"));

    // PHRASE has level 3 since it is subordinate to the DATE of level 2, whereas the NOTE of the
    // older version stands beside the date on level 2.
    const Lauf v7 = starte({QStringLiteral("-j"), QStringLiteral("--gedcom=7"), QStringLiteral("--wortlaut"),
                            QStringLiteral("1738"), QStringLiteral("fer. II p. Judica")});
    QCOMPARE(v7.out, QStringLiteral("Montag nach Judica/Passionssonntag: 20.3.1738 (jul.) - 31.3.1738 (greg.)\n"
                                    "2 DATE JULIAN 20 MAR 1738\n3 PHRASE fer. II p. Judica 1738\n"));
    // In TSV the wording gets its own column and the level numbers disappear: gedcom holds the
    // bare date value and phrase the bare words.
    const Lauf tsv = starte({QStringLiteral("-j"), QStringLiteral("--gedcom=7"), QStringLiteral("--wortlaut"),
                             QStringLiteral("-ftsv"), QStringLiteral("1738"), QStringLiteral("Judica")});
    QCOMPARE(tsv.zeilen().mid(0, 2),
             QStringList({QStringLiteral("nr\tname\tdatum\tergebnis\tgedcom\tphrase"),
                          QStringLiteral("12\tJudica/Passionssonntag\t30.03.1738\tJudica/Passionssonntag: 19.3.1738 "
                                         "(jul.) - 30.3.1738 (greg.)\tJULIAN 19 MAR 1738\tJudica 1738")}));
    const QJsonObject o = QJsonDocument::fromJson(starte({QStringLiteral("--gedcom=7"), QStringLiteral("--wortlaut"),
                                                          QStringLiteral("-fjson"), QStringLiteral("1738"),
                                                          QStringLiteral("Judica")}).out.toUtf8()).object();
    const QJsonObject treffer = o.value(QStringLiteral("treffer")).toArray().at(0).toObject();
    // Without -j this is the Gregorian Judica, two weeks before Easter on 6 April 1738, so the
    // date differs from the 19 March of the calls above.
    QCOMPARE(treffer.value(QStringLiteral("gedcom")).toString(), QStringLiteral("23 MAR 1738"));
    QCOMPARE(treffer.value(QStringLiteral("phrase")).toString(), QStringLiteral("Judica 1738"));
}

void TstCli::stapelMitAusdrueckenUndWortlaut()
{
    // Good Friday in both calendars, an expression, a quoted term without a calendar cell and a
    // misspelt anchor. The same input then runs with three more sets of options, so the outputs
    // can be compared column by column.
    const QByteArray eingabe = "Jahr;Termin;Kalender\n"
                               "1724;Karfreitag;g\n"
                               "1724;Karfreitag;j\n"
                               "1738;fer. II p. Judica;j\n"
                               "1738;\"in festo (S.) Michaelis\"\n"
                               "1738;Montag nach Judicaa\n";
    // The last row alone fails, which is enough for status 1; the rows before it are still written
    // with their results.
    const Lauf l = starte(args("--stapel --wortlaut=int"), eingabe);
    QCOMPARE(l.status, 1);
    // A row shorter than the header is filled up with empty cells before the new columns follow,
    // hence the two semicolons after Michaelis. In 1724 both calendars put Good Friday on the same
    // day, 3 April Julian and 14 April Gregorian, so the first two rows differ in form and not in
    // the day.
    QCOMPARE(l.out, QString::fromUtf8(
        "Jahr;Termin;Kalender;ergebnis;gedcom;fehler\n"
        "1724;Karfreitag;g;Karfreitag: 14.4.1724;INT 14 APR 1724 (Karfreitag 1724);\n"
        "1724;Karfreitag;j;Karfreitag: 3.4.1724 (jul.) - 14.4.1724 (greg.);INT @#DJULIAN@ 3 APR 1724 (Karfreitag 1724);\n"
        "1738;fer. II p. Judica;j;Montag nach Judica/Passionssonntag: 20.3.1738 (jul.) - 31.3.1738 (greg.);"
        "INT @#DJULIAN@ 20 MAR 1738 (fer. II p. Judica 1738);\n"
        "1738;\"in festo (S.) Michaelis\";;Michaelis: 29.9.1738;INT 29 SEP 1738 (in festo [S.] Michaelis 1738);\n"
        "1738;Montag nach Judicaa;;;;Unbekannter Termin „Montag nach Judicaa“: Auf „Montag nach“ folgt kein "
        "bekannter Sonntag und kein bekanntes Fest. Meinten Sie „Montag nach Judica“?\n"));

    // The words as a NOTE: the plain date and the column notiz.
    const QStringList notiz = starte(args("--stapel --wortlaut"), eingabe).zeilen();
    // The added columns go between gedcom and fehler, which stays last. The note column keeps the
    // round brackets that the INT form has to replace.
    QCOMPARE(notiz.at(0), QStringLiteral("Jahr;Termin;Kalender;ergebnis;gedcom;notiz;fehler"));
    QCOMPARE(notiz.at(4), QStringLiteral("1738;\"in festo (S.) Michaelis\";;Michaelis: 29.9.1738;29 SEP 1738;"
                                         "in festo (S.) Michaelis 1738;"));

    // GEDCOM 7 and the Protestant Easter: the columns phrase and osterrechnung.
    const Lauf v7 = starte(args("--stapel --wortlaut --gedcom 7 --evangelisch -f tsv"), eingabe);
    // With -f tsv the semicolons of the input become tabs, in the copied cells as well as in the
    // new columns.
    const QStringList z = v7.zeilen();
    QCOMPARE(z.at(0), QStringLiteral("Jahr\tTermin\tKalender\tergebnis\tgedcom\tphrase\tosterrechnung\tfehler"));
    // The row is Gregorian, so --evangelisch applies: Good Friday is 7 April, a week before the 14
    // April of the first run.
    QCOMPARE(z.at(1), QStringLiteral("1724\tKarfreitag\tg\tKarfreitag: 7.4.1724\t7 APR 1724\tKarfreitag 1724\t"
                                     "evangelisch\t"));
    // A row marked j keeps the Julian reckoning and says so in osterrechnung. On the command line
    // -j and --evangelisch exclude each other, but in a list the calendar cell decides for its
    // row.
    QCOMPARE(z.at(2), QStringLiteral("1724\tKarfreitag\tj\tKarfreitag: 3.4.1724 (jul.) - 14.4.1724 (greg.)\t"
                                     "JULIAN 3 APR 1724\tKarfreitag 1724\tjulianisch\t"));
    const QJsonArray json = QJsonDocument::fromJson(
        starte(args("--stapel --evangelisch -f json"), eingabe).out.toUtf8()).array();
    QCOMPARE(json.at(0).toObject().value(QStringLiteral("osterrechnung")).toString(), QStringLiteral("evangelisch"));
    QCOMPARE(json.at(0).toObject().value(QStringLiteral("gedcom")).toString(), QStringLiteral("7 APR 1724"));
}

// Two kinds of failure. Status 2 means the call itself is wrong, such as an unknown option, a year
// out of range or a file that cannot be read. Status 1 means the call is sound but the day cannot
// be found or converted. The message is a part of stderr, not the whole text.
void TstCli::fehler_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("meldung");

    QTest::newRow("unknown format") << args("-f xml 2016") << 2
                                    << "Unbekanntes Format „xml“; erlaubt sind text, tsv und json.";
    QTest::newRow("year 0") << args("0") << 2 << "Das Jahr muss zwischen 1 und 9999 liegen.";
    QTest::newRow("year 10000") << args("10000 Judica") << 2 << "„10000“. Das Jahr muss zwischen 1 und 9999 liegen.";
    // The leading minus must be read as the sign of a year, so that the message names the range of
    // years and not an unknown option.
    QTest::newRow("negative year") << args("-5") << 2 << "Das Jahr muss zwischen 1 und 9999 liegen.";
    QTest::newRow("year not a number") << args("MDCC") << 2 << "Ungültiges Jahr „MDCC“";
    QTest::newRow("range backwards") << args("1799-1700") << 2 << "Ungültiger Jahresbereich „1799-1700“";
    QTest::newRow("range end too late") << args("9000-10000") << 2 << "„10000“. Das Jahr muss zwischen";
    QTest::newRow("range with TERMIN") << args("1700-1799 Judica") << 2 << "Ein Jahresbereich geht nur ohne TERMIN";
    QTest::newRow("GEDCOM version") << args("--gedcom 6 1700") << 2 << "Unbekannte GEDCOM-Version „6“";
    QTest::newRow("unknown option") << args("--xml 1700") << 2 << "Unbekannte Option „--xml“";
    QTest::newRow("missing value") << args("1700 -f") << 2 << "fehlt der Wert";
    // was "Zur Option „--stapel“ fehlt der Wert." (found by fuzz_argumente)
    QTest::newRow("value for an option that takes none") << args("--stapel=taufen.csv") << 2
                                                         << "Die Option „--stapel“ nimmt keinen Wert.";
    QTest::newRow("no year") << QStringList() << 2 << "Es fehlt das JAHR";
    QTest::newRow("datum with a year") << args("--datum 1.1.1700 1700") << 2 << "Zu --datum gehört kein";
    QTest::newRow("datum and stapel") << args("--datum 1.1.1700 --stapel") << 2 << "schließen einander aus";
    // A day that the Julian calendar has: a conversion that cannot be made, with the way to make it.
    QTest::newRow("leap day only Julian") << args("--datum 29.2.1700") << 1
                                          << "Im julianischen Kalender gibt es ihn, etwa: feiertermin-cli -j --datum 29.2.1700";
    // February has no 30th in either calendar, so there is no other way to ask and this is a usage
    // error. The 29 February 1700 of the row before exists in the Julian calendar and therefore
    // gives status 1 with the corrected call.
    QTest::newRow("no such day") << args("--datum 30.2.1700") << 2 << "gibt es im gregorianischen Kalender nicht";
    QTest::newRow("arguments swapped") << args("Judica 1738") << 2
                                       << "Erst das JAHR, dann der TERMIN, etwa: feiertermin-cli 1738 \"Judica\"";
    QTest::newRow("unknown wording form") << args("--wortlaut=xml 1738 Judica") << 2 << "Unbekannte Form „xml“ zu --wortlaut";
    QTest::newRow("INT under GEDCOM 7") << args("--gedcom 7 --wortlaut=int 1738 Judica") << 2 << "GEDCOM 7 kennt kein INT";
    QTest::newRow("columns without batch") << args("--spalten jahr=1,termin=2 1738") << 2 << "gehört zu --stapel";
    QTest::newRow("columns without TERMIN") << args("--stapel --spalten jahr=2") << 2
                                            << "--spalten braucht die Spalten jahr und termin";
    // A column can be given as a number or a letter. B is column 2, so both roles point at the
    // same cells.
    QTest::newRow("column twice") << args("--stapel --spalten jahr=2,termin=B") << 2 << "nennt die Spalte 2 zweimal";
    // Columns are counted from 1, which makes 0 an error and not the first column.
    QTest::newRow("column number 0") << args("--stapel --spalten jahr=0,termin=1") << 2 << "Ungültige Spalte „jahr=0“";
    QTest::newRow("unknown column role") << args("--stapel --spalten jahr=1,stadt=2") << 2 << "Unbekannte Angabe „stadt=2“";
    // Qt's reason was English: "file to open is a directory".
    QTest::newRow("batch file is a folder") << args("--stapel /tmp") << 2 << "Der Pfad „/tmp“ ist ein Ordner, keine Datei.";
    QTest::newRow("two batch files") << args("--stapel a.csv b.csv") << 2 << "nicht mehrere Dateien";
    QTest::newRow("batch file missing") << args("--stapel /gibt/es/nicht.csv") << 2 << "gibt es nicht";
    QTest::newRow("unknown name") << args("2015 Judicaa") << 1 << "Unbekannter Termin „Judicaa“. Meinten Sie „Judica“?";
    // Septuagesima falls on 1 February 2015, nine weeks before Easter on 5 April. That leaves 11,
    // 18 and 25 January, so there is no fourth Sunday to return.
    QTest::newRow("Sunday the year lacks") << args("2015 4. So. n. Epiph.") << 1
                                           << "Das Jahr 2015 hat nur 3 Sonntage nach Epiphanias";
    // 1 January of the year 1 is a Monday in the extended Gregorian calendar. The Sunday that
    // would name it belongs to the year before, which lies outside the accepted range.
    QTest::newRow("before the first Sunday of the year 1") << args("--datum 1.1.1") << 1 << "vor dem Jahr 1";
    QTest::newRow("Protestant Easter and the Julian calendar") << args("-j --evangelisch 1724") << 2
                                                               << "--evangelisch und -j schließen einander aus";
    QTest::newRow("wording without TERMIN") << args("--wortlaut 1724") << 2 << "gehört zu JAHR TERMIN oder --stapel";
    QTest::newRow("wording of a date") << args("--wortlaut --datum 1.1.1724") << 2 << "gehört zu JAHR TERMIN";
    // The suggestion repairs only the name after the weekday and repeats the whole expression in
    // German form.
    QTest::newRow("unknown anchor") << QStringList{QStringLiteral("1738"), QStringLiteral("fer. II p. Judicaa")} << 1
                                    << "Meinten Sie „Montag nach Judica“?";
}

void TstCli::fehler()
{
    QFETCH(QStringList, argumente);
    QFETCH(int, status);
    QFETCH(QString, meldung);

    const Lauf l = starte(argumente);
    QCOMPARE(l.status, status);
    // An error must leave standard output empty, so that a script redirecting it to a file cannot
    // take a message for a result.
    QVERIFY2(l.out.isEmpty(), qPrintable(l.out));
    QVERIFY2(l.err.contains(meldung), qPrintable(l.err));
    QVERIFY(l.err.startsWith(QStringLiteral("feiertermin-cli: ")));
    // Works in both directions: status 2 must mention --help, and status 1 must not, since the
    // help would not tell the user more about a day that does not exist.
    QCOMPARE(l.err.contains(QStringLiteral("--help")), status == 2); // usage errors point to the help
}

// Help and version are answers that were asked for, so they go to standard output with status 0.
// The check looks for single phrases and leaves the rest of the wording free.
void TstCli::hilfeUndVersion()
{
    const Lauf h = starte(args("--help"));
    QCOMPARE(h.status, 0);
    QVERIFY(h.err.isEmpty());
    // Every mode with an example, every option.
    for (const char *teil : {"feiertermin-cli 2016", "feiertermin-cli --format tsv 1700-1799",
                             "feiertermin-cli -j 1738 Judica", "feiertermin-cli -j --datum 26.3.1738",
                             "feiertermin-cli --stapel taufen.csv", "-j, --julianisch", "-f, --format FORMAT",
                             "--gedcom VERSION", "--evangelisch", "--wortlaut", "Montag nach Judica",
                             "in octava Epiphaniae", "-h, --help", "-v, --version"})
        QVERIFY2(h.out.contains(QString::fromUtf8(teil)), teil);
    QCOMPARE(starte(args("-h")).out, h.out);

    const Lauf v = starte(args("--version"));
    QCOMPARE(v.status, 0);
    // Requires three numbers and one final newline with nothing else around them, without fixing
    // the version, so a release does not have to touch the test.
    QVERIFY(QRegularExpression(QStringLiteral("^feiertermin-cli \\d+\\.\\d+\\.\\d+\n$")).match(v.out).hasMatch());
}

// Lists as spreadsheet programs save them, in tests/stapel/, each through the
// batch mode and compared byte for byte with the expected file in
// tests/stapel/erwartet/: the rows with their own bytes, the encoding, the
// byte-order mark, the line ends, blank and separator-only rows kept.
void TstCli::stapelWieTabellenprogramme_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QStringList>("optionen");
    QTest::addColumn<QString>("erwartet");
    QTest::addColumn<int>("status");
    // Status 1 is part of what is expected here: the list contains at least one row that cannot be
    // converted, and the output is still written in full.
    QTest::newRow("Excel: Windows-1252, semicolons, CRLF, other columns") << "excel-windows-1252.csv" << QStringList()
                                                                          << "excel-windows-1252.csv" << 1;
    QTest::newRow("Windows-1252 written as TSV stays Windows-1252")
        << "excel-windows-1252.csv" << QStringList{QStringLiteral("-ftsv")} << "excel-windows-1252-als-tsv.tsv" << 1;
    QTest::newRow("UTF-8 with byte-order mark and sep=;") << "utf8-bom-sep.csv" << QStringList()
                                                          << "utf8-bom-sep.csv" << 1;
    QTest::newRow("commas and quoted line breaks") << "komma-zeilenumbruch.csv" << QStringList()
                                                   << "komma-zeilenumbruch.csv" << 0;
    QTest::newRow("TSV, columns in any order, with the words") << "tabulator.tsv"
                                                               << QStringList{QStringLiteral("-j"), QStringLiteral("--wortlaut")}
                                                               << "tabulator.tsv" << 0;
    // A list without a header gives no names to search for, so the columns are passed by letter
    // and by number mixed. The letter C is the third column.
    QTest::newRow("no header, --spalten") << "ohne-kopf-spalten.csv"
                                          << QStringList{QStringLiteral("--spalten"), QStringLiteral("jahr=C,termin=4,kalender=5")}
                                          << "ohne-kopf-spalten.csv" << 0;
}

void TstCli::stapelWieTabellenprogramme()
{
    QFETCH(QString, eingabe);
    QFETCH(QStringList, optionen);
    QFETCH(QString, erwartet);
    QFETCH(int, status);
    // The macro has to expand to a string literal, because QStringLiteral joins it with a prefix
    // at compile time.
    const QString ordner = QStringLiteral(FEIERTERMIN_STAPEL);
    QFile soll(ordner + QStringLiteral("/erwartet/") + erwartet);
    QVERIFY2(soll.open(QIODevice::ReadOnly), qPrintable(soll.fileName()));

    // The output goes through a byte buffer and not a string, so that the encoding, the byte-order
    // mark and the line ends that were really written can be compared.
    QBuffer ausgabe;
    ausgabe.open(QIODevice::WriteOnly);
    QString fehler;
    QTextStream out(&ausgabe), err(&fehler);
    // Calls runCli directly with these streams. The buffer is read below while the text stream is
    // still alive and without a flush here, so runCli has to have passed its output on before it
    // returns.
    const int s = runCli(QStringList{QStringLiteral("--stapel")} + optionen + QStringList{ordner + QLatin1Char('/') + eingabe},
                         out, err);
    QCOMPARE(s, status);
    const QByteArray ist = ausgabe.data(), sollBytes = soll.readAll();
    if (ist != sollBytes) {
        // Looks for the first byte that differs. If one text is only the beginning of the other,
        // the index ends at the shorter length, and the message shows where the rest is missing.
        int i = 0;
        while (i < ist.size() && i < sollBytes.size() && ist.at(i) == sollBytes.at(i))
            ++i;
        // Shows 80 bytes starting 40 before the difference, percent-encoded so that control
        // characters and non-ASCII bytes can be seen. Both excerpts are filled in by a single
        // arg() call: inserted one after the other, a colon in the first, encoded as %3A, would be
        // taken for the place marker %3.
        QFAIL(qPrintable(QStringLiteral("Byte %1 weicht ab:\n  ist:  %2\n  soll: %3")
                             .arg(i)
                             .arg(QString::fromLatin1(ist.mid(std::max(0, i - 40), 80).toPercentEncoding(" ;,")),
                                  QString::fromLatin1(sollBytes.mid(std::max(0, i - 40), 80).toPercentEncoding(" ;,")))));
    }
}

void TstCli::stapelSpalten_data()
{
    QTest::addColumn<QByteArray>("eingabe");
    QTest::addColumn<QStringList>("optionen");
    QTest::addColumn<QString>("ausgabe");
    QTest::addColumn<QString>("meldung");
    // No option names the columns here. The header TAUFJAHR is found as the year and FEIERTAG as
    // the term, and the cell between them is copied untouched.
    QTest::newRow("found by the header's names, case and umlauts folded")
        << QByteArray("TAUFJAHR;Bem.;FEIERTAG\n1738;x;Michaelis\n") << QStringList()
        << "TAUFJAHR;Bem.;FEIERTAG;ergebnis;gedcom;fehler\n1738;x;Michaelis;Michaelis: 29.9.1738;29 SEP 1738;\n" << "";
    // "Tag" may be a day of the month beside the Sunday's name.
    QTest::newRow("Sonntag before Tag") << QByteArray("Tag;Monat;Jahr;Sonntag\n3;;1738;Okuli\n") << QStringList()
                                         << "Tag;Monat;Jahr;Sonntag;ergebnis;gedcom;fehler\n"
                                            "3;;1738;Okuli;Okuli: 9.3.1738;9 MAR 1738;\n" << "";
    // The title row is filled up like the others: three cells of its own and three added ones make
    // five semicolons. It is neither converted nor reported as an error.
    QTest::newRow("a title above the header passes through")
        << QByteArray("Taufen 1738;;\nJahr;Termin;Name\n1738;Okuli;Hans\n") << QStringList()
        << "Taufen 1738;;;;;\nJahr;Termin;Name;ergebnis;gedcom;fehler\n1738;Okuli;Hans;Okuli: 9.3.1738;9 MAR 1738;\n" << "";
    // The headings A, B and C say nothing about their content, so the option must supply the
    // columns. The first row still counts as a header and gets the names of the added columns.
    QTest::newRow("--spalten over the header") << QByteArray("A;B;C\nJudica;x;1738\n")
                                               << QStringList{QStringLiteral("--spalten=jahr=3,termin=1")}
                                               << "A;B;C;ergebnis;gedcom;fehler\nJudica;x;1738;Judica/Passionssonntag: 23.3.1738;23 MAR 1738;\n"
                                               << "";
    // Three spellings for each calendar. The Julian rows show Easter as 31 March with the
    // Gregorian date beside it, the Gregorian rows as 11 April alone, so a spelling taken for the
    // wrong calendar is visible at once.
    QTest::newRow("every way to write the calendar")
        << QByteArray("Jahr;Termin;Stil\n1700;Ostern;a. St.\n1700;Ostern;Alter Stil\n1700;Ostern;jul.\n"
                      "1700;Ostern;n. St.\n1700;Ostern;neuer Stil\n1700;Ostern;greg.\n")
        << QStringList()
        << "Jahr;Termin;Stil;ergebnis;gedcom;fehler\n"
           "1700;Ostern;a. St.;Ostern/Paschatos: 31.3.1700 (jul.) - 11.4.1700 (greg.);@#DJULIAN@ 31 MAR 1700;\n"
           "1700;Ostern;Alter Stil;Ostern/Paschatos: 31.3.1700 (jul.) - 11.4.1700 (greg.);@#DJULIAN@ 31 MAR 1700;\n"
           "1700;Ostern;jul.;Ostern/Paschatos: 31.3.1700 (jul.) - 11.4.1700 (greg.);@#DJULIAN@ 31 MAR 1700;\n"
           "1700;Ostern;n. St.;Ostern/Paschatos: 11.4.1700;11 APR 1700;\n"
           "1700;Ostern;neuer Stil;Ostern/Paschatos: 11.4.1700;11 APR 1700;\n"
           "1700;Ostern;greg.;Ostern/Paschatos: 11.4.1700;11 APR 1700;\n"
        << "";
    // One message for the list, not one per row; nothing on stdout.
    QTest::newRow("a header without the columns") << QByteArray("Nr;Name;Ort\n1;Hans;Lübeck\n2;Anna;Lübeck\n")
                                                  << QStringList() << ""
                                                  << "Die Kopfzeile „Nr;Name;Ort“ nennt weder eine Spalte für das Jahr "
                                                     "noch eine für den TERMIN. Gesucht werden";
    // The year was found, so the message names only the column that is missing. The second half of
    // the table's purpose is that the list is then refused without output.
    QTest::newRow("a header without TERMIN") << QByteArray("Jahr;Name\n1738;Hans\n") << QStringList() << ""
                                             << "nennt keine Spalte für den TERMIN.";
}

void TstCli::stapelSpalten()
{
    QFETCH(QByteArray, eingabe);
    QFETCH(QStringList, optionen);
    QFETCH(QString, meldung);
    const Lauf l = starte(QStringList{QStringLiteral("--stapel")} + optionen, eingabe);
    QTEST(l.out, "ausgabe");
    // The expected status follows from the message column: an empty message stands for a list that
    // converts without error.
    QCOMPARE(l.status, meldung.isEmpty() ? 0 : 1);
    if (!meldung.isEmpty()) {
        QVERIFY2(l.err.contains(meldung), qPrintable(l.err));
        // One line break means one message for the list, however many rows it has.
        QCOMPARE(l.err.count(QLatin1Char('\n')), 1);
    }
}

// A million bad rows must not give a million lines on stderr.
void TstCli::stapelMeldungenBegrenzt()
{
    // The bad rows are identical, so this also shows that a repeated error is counted and written
    // for each of its rows.
    QByteArray eingabe = "Jahr;Termin\n";
    for (int i = 0; i < 500; ++i)
        eingabe += "1738;Judicaa\n";
    const Lauf l = starte(args("--stapel"), eingabe);
    QCOMPARE(l.status, 1);
    QCOMPARE(l.out.count(QStringLiteral("Meinten Sie")), 500); // the column keeps every error
    const QStringList zeilen = l.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Twenty messages about single rows, then the line on the suppressed ones and the final count.
    QCOMPARE(zeilen.size(), 20 + 2);
    QVERIFY(zeilen.at(19).startsWith(QStringLiteral("feiertermin-cli: Zeile 21: Unbekannter Termin")));
    QCOMPARE(zeilen.at(20), QStringLiteral("feiertermin-cli: 480 weitere Meldungen stehen nicht hier; die Fehler "
                                           "nennt die Spalte fehler."));
    // The 500 are the data rows; the header is not counted among them.
    QCOMPARE(zeilen.at(21), QStringLiteral("feiertermin-cli: 500 von 500 Zeilen ließen sich nicht umrechnen."));
}

// A register repeats its Sundays and feasts: a row that repeats an earlier
// one's TERMIN, year and calendar has that row's fields and its own notes,
// while a note on the calendar's history is said once for the list.
void TstCli::stapelWieEinzelabfrage_data()
{
    // A row holds the options, the year and the term. The test runs it once as a single lookup and
    // once as a list of one row, so no expected text has to be kept here. A new kind of expression
    // can be covered by adding a row.
    QTest::addColumn<QString>("optionen");
    QTest::addColumn<QString>("jahr");
    QTest::addColumn<QString>("termin");
    // Each kind of day the batch writes without a Terminauskunft, with the
    // notes on the calendar's history; the lines expected are those of the
    // single lookup, which makes them through terminAuskunft.
    QTest::newRow("Sonntag, gregorianisch") << "" << "1738" << "Judica";
    QTest::newRow("Sonntag, julianisch") << "-j" << "1738" << "Judica";
    QTest::newRow("Sonntag, GEDCOM 7") << "--gedcom 7 -j" << "1738" << "Judica";
    QTest::newRow("Wochentag nach einem Sonntag") << "-j" << "1738" << "fer. II p. Judica";
    // The Julian 1 January of the year 1 is 30 December of the year before in the Gregorian
    // calendar, so the result line has to write a year before Christ on the Gregorian side.
    QTest::newRow("gregorianisch im Jahr 1 v. Chr.") << "-j" << "1" << "Neujahr";
    QTest::newRow("1 BCE, GEDCOM 7") << "--gedcom 7 -j" << "1" << "Neujahr";
    QTest::newRow("Hinweis: gregorianisch vor 1582") << "" << "1530" << "Judica";
    QTest::newRow("Hinweis: julianisch nach 1752") << "-j" << "1800" << "Judica";
    QTest::newRow("Hinweis: evangelisches Ostern 1724") << "" << "1724" << "Karfreitag";
    // This term covers several days and not one, so the result and the GEDCOM date have the form
    // of a period. The next row asks for the same in the Julian calendar.
    QTest::newRow("Zeitraum, gregorianisch") << "" << "1530" << "Osterfeiertage";
    QTest::newRow("Zeitraum, julianisch") << "-j" << "1738" << "Osterfeiertage";
    QTest::newRow("etwa") << "-j" << "1738" << "um Michaelis";
    QTest::newRow("vor") << "" << "1738" << "vor Laurentii";
    QTest::newRow("nach, GEDCOM 7") << "--gedcom 7 -j" << "1738" << "nach Martini";
}

void TstCli::stapelWieEinzelabfrage()
{
    QFETCH(QString, optionen);
    QFETCH(QString, jahr);
    QFETCH(QString, termin);
    const QStringList o = optionen.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const Lauf einzeln = starte(o + QStringList{jahr, termin});
    QCOMPARE(einzeln.status, 0);
    const QStringList zeilen = einzeln.zeilen();
    // QStringBuilder's % joins the parts in one step. Year and term are put in without quotes, so
    // a term in the table must not contain a semicolon.
    const QString liste = QStringLiteral("Jahr;Termin\n") % jahr % QLatin1Char(';') % termin % QLatin1Char('\n');
    const Lauf stapel = starte(o + QStringList{QStringLiteral("--stapel")}, liste.toUtf8());
    QCOMPARE(stapel.status, 0);
    // The batch row has to be the two input cells, the two lines of the single lookup and an empty
    // error field. A term with two hits would print more than two lines and could not be compared
    // this way.
    QCOMPARE(stapel.zeilen().at(1), jahr % QLatin1Char(';') % termin % QLatin1Char(';') % zeilen.at(0)
                                        % QLatin1Char(';') % zeilen.at(1) % QLatin1Char(';'));
    // A copy is needed because replace() changes the string in place. Once the line number is
    // taken out, the notes of the batch must be exactly those of the single lookup, in the same
    // order.
    QString hinweise = stapel.err;
    QCOMPARE(hinweise.replace(QStringLiteral("Zeile 2: "), QString()), einzeln.err);
}

void TstCli::stapelWiederholteZeilen()
{
    QByteArray eingabe = "Jahr;Termin;Kalender\n";
    // Gregorian and Julian rows alternate, so a row always differs from the one before and equals
    // the one before that. A result remembered without its calendar would be wrong from the second
    // row on.
    for (int i = 0; i < 6; ++i)
        eingabe += i % 2 ? "1738;der dritte Tag nach Ostern;j\n" : "1738;der dritte Tag nach Ostern;g\n";
    eingabe += "1500;Judica;g\n1500;Judica;g\n";
    const Lauf l = starte(args("--stapel"), eingabe);
    QCOMPARE(l.status, 0);
    const QStringList zeilen = l.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(zeilen.size(), 9);
    // Easter 1738 is 6 April, and the register counts that day as the first, so the third is 8
    // April. Counting without it would give the 9th, the date that the note mentions.
    QVERIFY2(zeilen.at(1).contains(QStringLiteral(";3. Tag nach Ostern/Paschatos: 8.4.1738;8 APR 1738;")),
             qPrintable(zeilen.at(1)));
    QVERIFY2(zeilen.at(2).contains(QStringLiteral("(jul.)")), qPrintable(zeilen.at(2)));
    // Compares each row with the one two places earlier, which has the same calendar. The first
    // two were checked by their content above, so the equality carries that check on to the rest.
    for (int i = 3; i <= 6; ++i)
        QCOMPARE(zeilen.at(i), zeilen.at(i - 2));
    QCOMPARE(zeilen.at(8), zeilen.at(7));
    for (int zeile = 2; zeile <= 7; ++zeile)
        QVERIFY2(l.err.contains(QStringLiteral("Zeile %1: Hinweis: Gezählt wie in den Kirchenbüchern").arg(zeile)
                                + QStringLiteral(", mit dem Tag selbst als erstem Tag: der 2. Tag nach Ostern ist "
                                                 "Ostermontag. Ohne ihn gezählt wäre es ")
                                + QLatin1String(zeile % 2 ? "5.4.1738 (jul.)." : "9.4.1738.")),
                 qPrintable(l.err));
    QCOMPARE(l.err.count(QStringLiteral("Den gregorianischen Kalender gab es noch nicht")), 1);
    QVERIFY2(l.err.contains(QStringLiteral("Zeile 8: Hinweis: Den gregorianischen")), qPrintable(l.err));
}

// The note on a short name ("Martini" is also Martin im Sommer) is said once a
// list, at its first row, and does not take the room of the rows' errors.
void TstCli::stapelNamenshinweisEinmal()
{
    // The second row reaches the same name through an expression in another year. It must not
    // bring the note again, so the name decides and not the whole term or the year.
    const Lauf l = starte(args("--stapel"), "Jahr;Termin\n1738;Martini\n1739;in crastino Martini\n1740;Martini\n");
    QCOMPARE(l.status, 0);
    QCOMPARE(l.err.count(QStringLiteral("Martin im Sommer")), 1);
    QVERIFY2(l.err.startsWith(QStringLiteral("feiertermin-cli: Zeile 2: Hinweis: Der Name „Martini“ steht hier für den 11.11.")),
             qPrintable(l.err));
}

// What a spreadsheet on Windows exports: byte-order mark, CRLF, semicolons,
// a header, quotes around fields with the separator, a quote or a line break.
void TstCli::stapelMitKopfBomCrlfUndFehlern()
{
    // Ten rows follow the header. The one made of separators alone is not counted, which leaves
    // nine, and six of those fail: two unknown names, a pair of contradicting names, a name that
    // occurs twice, a bad year and a bad calendar.
    const QByteArray eingabe = "\xEF\xBB\xBF"
                               "Jahr;Termin;Kalender\r\n"
                               "1738;Judica;j\r\n"
                               "2015;\"Dom. \"\"III\"\" p. Trin.\"\r\n"
                               "2015;Judicaa\r\n"
                               "2015;\"Okuli;Laetare\"\r\n"
                               "2015;\"zwei\r\nZeilen\"\r\n"
                               "2017;1. So. n. Weihn.\r\n"
                               "MDCC;Judica\r\n"
                               "2015;Okuli;x\r\n"
                               ";;\r\n"
                               "2015;Dom. XXV p. Trin.\r\n";
    const Lauf l = starte(args("--stapel"), eingabe);
    QCOMPARE(l.status, 1);
    // Every row, the header too, in order, the byte-order mark kept; fields
    // are quoted where they must be.
    QCOMPARE(l.out, QChar(0xFEFF) + QString::fromUtf8(
        "Jahr;Termin;Kalender;ergebnis;gedcom;fehler\r\n"
        "1738;Judica;j;Judica/Passionssonntag: 19.3.1738 (jul.) - 30.3.1738 (greg.);@#DJULIAN@ 19 MAR 1738;\r\n"
        "2015;\"Dom. \"\"III\"\" p. Trin.\";;3. Sonntag n. Trinitatis: 21.6.2015;21 JUN 2015;\r\n"
        "2015;Judicaa;;;;Unbekannter Termin „Judicaa“. Meinten Sie „Judica“?\r\n"
        // two names side by side that name two days: refused with both
        "2015;\"Okuli;Laetare\";;;;\"Unbekannter Termin „Okuli;Laetare“: Die Teile nennen zwei verschiedene Tage, "
        "„Okuli“ und „Laetare“.\"\r\n"
        "2015;\"zwei\r\nZeilen\";;;;\"Unbekannter Termin „zwei\r\nZeilen“. Erwartet wird ein Sonntag wie "
        "„Judica“ oder „3. Sonntag nach Trinitatis“, ein Fest wie „Michaelis“ oder ein Tag wie „Montag nach Judica“.\"\r\n"
        // A cell holds one date: a name the year has twice is an error that names both.
        "2017;1. So. n. Weihn.;;;;Das Jahr 2017 hat zwei Tage „1. Sonntag nach Weihnachten“, den 1.1.2017 "
        "und den 31.12.2017. Welcher gemeint ist, zeigt das Kirchenbuch.\r\n"
        "MDCC;Judica;;;;\"Ungültiges Jahr „MDCC“; erwartet wird eine Zahl von 1 bis 9999.\"\r\n"
        "2015;Okuli;x;;;\"Unbekannter Kalender „x“; erlaubt sind j, jul., julianisch, a. St. und alter Stil für den "
        "julianischen, g, greg., gregorianisch, n. St. und neuer Stil für den gregorianischen Kalender.\"\r\n"
        // A row of separators, as spreadsheets write empty rows, is no error.
        ";;;;;\r\n"
        "2015;Dom. XXV p. Trin.;;Totensonntag/Ewigkeitssonntag: 22.11.2015;22 NOV 2015;\r\n"));

    // stderr names the file's lines: the quoted line break makes line 6 two lines long.
    for (const char *teil : {"Zeile 4: Unbekannter Termin", "Zeile 5: Unbekannter Termin", "Zeile 6: Unbekannter Termin",
                             "Zeile 8: Das Jahr 2017 hat zwei Tage", "Zeile 9: Ungültiges Jahr",
                             "Zeile 10: Unbekannter Kalender", "Zeile 12: Hinweis",
                             "6 von 9 Zeilen ließen sich nicht umrechnen."})
        QVERIFY2(l.err.contains(QString::fromUtf8(teil)), teil);
}

void TstCli::stapelTrennzeichen_data()
{
    QTest::addColumn<QByteArray>("eingabe");
    QTest::addColumn<QStringList>("optionen");
    QTest::addColumn<QString>("ausgabe");
    QTest::addColumn<int>("status");
    // None of these lists has a header except where a row says so, which makes the first column
    // the year and the second the term. The output uses the separator that was found in the input.
    QTest::newRow("tab") << QByteArray("2015\tOkuli\n") << QStringList()
                         << "2015\tOkuli\tOkuli: 8.3.2015\t8 MAR 2015\t\n" << 0;
    QTest::newRow("comma") << QByteArray("2015,Okuli\n") << QStringList()
                           << "2015,Okuli,Okuli: 8.3.2015,8 MAR 2015,\n" << 0;
    // two spellings of one Sunday, the comma inside the quoted field
    QTest::newRow("comma, the separator quoted") << QByteArray("2015,\"Okuli, Oculi\"\n") << QStringList()
                                                 << "2015,\"Okuli, Oculi\",Okuli: 8.3.2015,8 MAR 2015,\n" << 0;
    // The semicolon is fixed by the first row, so the comma of the second belongs to its only
    // cell, and the whole text is taken for the year. The cell itself needs no quotes in the
    // output, but the message does, as it contains a semicolon.
    QTest::newRow("the first row decides") << QByteArray("2015;Okuli\n2016,Okuli\n") << QStringList()
                                           << "2015;Okuli;Okuli: 8.3.2015;8 MAR 2015;\n"
                                              "2016,Okuli;;;;\"Ungültiges Jahr „2016,Okuli“; erwartet wird eine Zahl von 1 bis 9999.\"\n"
                                           << 1;
    QTest::newRow("tsv output from semicolons") << QByteArray("2015;Okuli\n") << QStringList{QStringLiteral("-ftsv")}
                                                << "2015\tOkuli\tOkuli: 8.3.2015\t8 MAR 2015\t\n" << 0;
    // The last record counts even without a newline, and the output closes it with one.
    QTest::newRow("no line end at the end") << QByteArray("2015;Okuli") << QStringList()
                                            << "2015;Okuli;Okuli: 8.3.2015;8 MAR 2015;\n" << 0;
    // A spreadsheet keeps the spaces that were typed; so does the output.
    QTest::newRow("spaces around fields") << QByteArray(" 2015 ; Okuli \n") << QStringList()
                                          << " 2015 ; Okuli ;Okuli: 8.3.2015;8 MAR 2015;\n" << 0;
    // The byte E4 followed by a t is not valid UTF-8, so the list has to be read in a single-byte
    // encoding, where it is the letter ä.
    QTest::newRow("Latin-1 umlaut") << QByteArray("2015;L\xe4tare\n") << QStringList()
                                    << QString::fromUtf8("2015;Lätare;Laetare: 15.3.2015;15 MAR 2015;\n") << 0;
    // An empty list is no error: status 0 and no output, not even a header.
    QTest::newRow("empty input") << QByteArray() << QStringList() << "" << 0;
    // libcsv drops spaces and tabs around an unquoted field: a quoted tab at
    // the edge stays quoted, or it would be lost when the output is read
    // (found by fuzz_stapel).
    QTest::newRow("tab at a field's edge") << QByteArray("2015;\"\tOkuli\"\n") << QStringList()
                                           << "2015;\"\tOkuli\";Okuli: 8.3.2015;8 MAR 2015;\n" << 0;
    // A byte-order mark inside the list (where two exports were joined) is
    // part of its field, and the output keeps it (found by fuzz_stapel).
    QTest::newRow("byte-order mark inside the list") << QByteArray("2015;\xEF\xBB\xBFOkuli\n") << QStringList()
                                                     << QString::fromUtf8("2015;\xEF\xBB\xBFOkuli;Okuli: 8.3.2015;8 MAR 2015;\n")
                                                     << 0;
    // A NUL byte (as in a UTF-16 export) inside a field that must be quoted:
    // the field was cut at it and its closing quote lost (found by fuzz_stapel).
    QTest::newRow("NUL byte in a quoted field")
        << QByteArray("20@15;Okuli\n").replace('@', '\0') << QStringList()
        << QString::fromUtf8("20@15;Okuli;;;\"Ungültiges Jahr „20@15“; erwartet wird eine Zahl von 1 bis 9999.\"\n")
               .replace(QLatin1Char('@'), QChar())
        << 1;
}

void TstCli::stapelTrennzeichen()
{
    QFETCH(QByteArray, eingabe);
    QFETCH(QStringList, optionen);
    QFETCH(QString, ausgabe);
    QFETCH(int, status);

    const Lauf l = starte(QStringList{QStringLiteral("--stapel")} + optionen, eingabe);
    QCOMPARE(l.out, ausgabe);
    QCOMPARE(l.status, status);
}

void TstCli::stapelKalenderspalte()
{
    const QByteArray eingabe = "1700;Ostern;j\n1700;Ostern;gregorianisch\n1700;Ostern\n1700;Ostern;J\n";
    // Here -j sets the calendar for rows whose cell is empty. The second row's own entry overrides
    // it, and the third, which has no such cell, follows it.
    const Lauf l = starte(args("-j --gedcom 7 --stapel"), eingabe);
    QCOMPARE(l.status, 0);
    // Without a header the third column is read as the calendar. The capital J counts like the
    // small one, and the cell that the third row lacks is added as an empty field.
    QCOMPARE(l.zeilen(), QStringList({QStringLiteral("1700;Ostern;j;Ostern/Paschatos: 31.3.1700 (jul.) - 11.4.1700 (greg.);JULIAN 31 MAR 1700;"),
                                      QStringLiteral("1700;Ostern;gregorianisch;Ostern/Paschatos: 11.4.1700;11 APR 1700;"),
                                      QStringLiteral("1700;Ostern;;Ostern/Paschatos: 31.3.1700 (jul.) - 11.4.1700 (greg.);JULIAN 31 MAR 1700;"),
                                      QStringLiteral("1700;Ostern;J;Ostern/Paschatos: 31.3.1700 (jul.) - 11.4.1700 (greg.);JULIAN 31 MAR 1700;"),
                                      QString()}));
}

void TstCli::stapelAlsJson()
{
    const Lauf l = starte(args("--stapel --format json"), "Jahr,Termin\n2015,Okuli\n2015,Okuuli\n");
    QCOMPARE(l.status, 1);
    QJsonParseError fehler;
    const QJsonArray a = QJsonDocument::fromJson(l.out.toUtf8(), &fehler).array();
    QCOMPARE(fehler.error, QJsonParseError::NoError);
    QCOMPARE(a.size(), 2); // the header is no row
    // The field zeile gives the line in the file, so the first row after the header says 2. That
    // matches the line numbers in the messages.
    QCOMPARE(a.at(0).toObject().value(QStringLiteral("zeile")).toInt(), 2);
    // The input cells are handed on as an array in their own order, so cell 1 is the term.
    QCOMPARE(a.at(0).toObject().value(QStringLiteral("eingabe")).toArray().at(1).toString(), QStringLiteral("Okuli"));
    QCOMPARE(a.at(0).toObject().value(QStringLiteral("gedcom")).toString(), QStringLiteral("8 MAR 2015"));
    // A failed row keeps its place in the array with an empty result, and the reason stands in
    // fehler. Readers can still match the rows with their input by position.
    QCOMPARE(a.at(1).toObject().value(QStringLiteral("ergebnis")).toString(), QString());
    QVERIFY(a.at(1).toObject().value(QStringLiteral("fehler")).toString().contains(QStringLiteral("Meinten Sie „Okuli“")));
}

// JSON's rows carry their notes: a note said once a list on stderr in every
// row it holds for, and past the 20 lines of stderr too.
void TstCli::stapelHinweiseAlsJson()
{
    QByteArray eingabe = "Jahr;Termin\n1738;Martini\n1738;Judica\n1739;in crastino Martini\n";
    // Adds 25 rows from before the Gregorian calendar, more than the 20 lines that stderr has room
    // for, so the later ones test that a row's notes do not depend on what was printed.
    for (int jahr = 1500; jahr < 1525; ++jahr)
        eingabe += QByteArray::number(jahr) + ";Judica\n";
    const Lauf l = starte(args("--stapel --format json"), eingabe);
    QCOMPARE(l.status, 0);
    const QJsonArray a = QJsonDocument::fromJson(l.out.toUtf8()).array();
    // Three rows written out above and 25 from the loop; the header gives no element.
    QCOMPARE(a.size(), 28);
    const auto hinweise = [&a](int i) { return a.at(i).toObject().value(QStringLiteral("hinweise")).toArray(); };
    const QString martini = QString::fromUtf8("Der Name „Martini“ steht hier für den 11.11., wie meist in den Registern; "
                                              "so heißt auch „Martin im Sommer“ (4.7.).");
    QCOMPARE(hinweise(0), QJsonArray{martini});
    QCOMPARE(hinweise(1), QJsonArray{});
    QCOMPARE(hinweise(2), QJsonArray{martini});
    QCOMPARE(l.err.count(QStringLiteral("Martin im Sommer")), 1);
    // These rows need the note in JSON each time, while stderr carries it once. The two outputs
    // therefore have to be filled separately.
    for (int i = 3; i < 28; ++i) {
        QCOMPARE(hinweise(i).size(), 1);
        QVERIFY(hinweise(i).at(0).toString().startsWith(QStringLiteral("Den gregorianischen Kalender gab es noch nicht")));
    }
    QCOMPARE(l.err.count(QStringLiteral("Den gregorianischen Kalender gab es noch nicht")), 1);
    // A place's note too: once on stderr, in each of its rows, none for a row that failed.
    const Lauf ort = starte(args("--stapel --format json"),
                            "Jahr;Termin;Ort\n1738;Judica;Nirgendwo\n17x;Judica;Nirgendwo\n1739;Judica;Nirgendwo\n");
    // The bad year in the middle row makes the status 1. The rows around it, with the same unknown
    // place, are still converted by the default.
    QCOMPARE(ort.status, 1);
    const QJsonArray o = QJsonDocument::fromJson(ort.out.toUtf8()).array();
    const QString nirgendwo = QString::fromUtf8("Der Ort „Nirgendwo“ nennt kein Gebiet; die Zeile ist gregorianisch nach der "
                                                "Vorgabe gerechnet.");
    QCOMPARE(o.at(0).toObject().value(QStringLiteral("hinweise")).toArray(), QJsonArray{nirgendwo});
    QCOMPARE(o.at(1).toObject().value(QStringLiteral("hinweise")).toArray(), QJsonArray{});
    QCOMPARE(o.at(2).toObject().value(QStringLiteral("hinweise")).toArray(), QJsonArray{nirgendwo});
    QCOMPARE(ort.err.count(nirgendwo), 1);

    // The other formats keep their columns; the notes stay on stderr.
    const Lauf tsv = starte(args("--stapel --format tsv"), "Jahr;Termin\n1738;Martini\n");
    QCOMPARE(tsv.out, QStringLiteral("Jahr\tTermin\tergebnis\tgedcom\tfehler\n1738\tMartini\tMartini: 11.11.1738\t11 NOV 1738\t\n"));
}

// The column Ort names the row's territory as a GEDCOM event's PLAC does;
// a place naming none or two falls back to --gebiet, -j or the default with a
// note. Saxony was Julian to 18.2.1700, Bavaria Gregorian since 1583
// (gebiete.tsv): Judica 1699 is 26.3. (jul.) in Saxony, 5.4. in Bavaria
// (Easter 9.4. jul., 19.4. greg.; Gauss's formulas in Meeus's form).
void TstCli::stapelOrtsspalte_data()
{
    QTest::addColumn<QString>("optionen");
    QTest::addColumn<QByteArray>("kopf"); // the header's names of the territory and the place columns
    QTest::addColumn<QByteArray>("gebiet");
    QTest::addColumn<QByteArray>("ort");
    QTest::addColumn<QString>("gedcom");
    QTest::addColumn<QString>("gebietName"); // JSON's "gebiet"
    QTest::addColumn<QString>("hinweis");
    const QString sachsen = QString::fromUtf8("Kurfürstentum Sachsen");
    const QString bayern =
        QString::fromUtf8("Herzogtum Bayern mit den Hochstiften Freising, Eichstätt, Regensburg, Salzburg und Brixen");
    // The dates of the two territories are the same day, since 26 March Julian is 5 April
    // Gregorian in 1699. What tells them apart is the calendar's mark in the GEDCOM date, together
    // with the territory's name.
    QTest::newRow("one territory: a part of the place") << "" << QByteArray("Gebiet;Ort") << QByteArray()
                                                        << QByteArray("Zwickau, Sachsen, Deutschland")
                                                        << "@#DJULIAN@ 26 MAR 1699" << sachsen << "";
    QTest::newRow("one territory: header Place") << "" << QByteArray("Gebiet;Place") << QByteArray()
                                                 << QByteArray("Leipzig") << "@#DJULIAN@ 26 MAR 1699" << sachsen << "";
    QTest::newRow("the place wins over --gebiet") << "--gebiet sachsen" << QByteArray("Gebiet;Ortschaft") << QByteArray()
                                                  << QByteArray("Bayern") << "5 APR 1699" << bayern << "";
    QTest::newRow("two territories: the default")
        << "" << QByteArray("Gebiet;Ort") << QByteArray() << QByteArray("Dresden, Bayern") << "5 APR 1699" << ""
        << QString::fromUtf8("Der Ort „Dresden, Bayern“ nennt mehrere Gebiete (") + sachsen + QStringLiteral(", ") + bayern
               + QString::fromUtf8("); die Zeile ist gregorianisch nach der Vorgabe gerechnet.");
    // This place belongs to two entries of the territories, so it cannot decide. With --gebiet
    // given, the row uses that territory, its name appears in gebiet, and the note says where the
    // choice came from.
    QTest::newRow("two territories: an alias of two rows, --gebiet")
        << "--gebiet sachsen" << QByteArray("Gebiet;Ort") << QByteArray() << QByteArray("Regensburg")
        << "@#DJULIAN@ 26 MAR 1699" << sachsen
        << QString::fromUtf8("Der Ort „Regensburg“ nennt mehrere Gebiete (Regensburg, Hochstift und katholische "
                             "Stifte, Reichsstadt Regensburg (evangelisch)); die Zeile ist im Gebiet Kurfürstentum "
                             "Sachsen nach --gebiet gerechnet.");
    QTest::newRow("no territory: -j") << "-j" << QByteArray("Gebiet;Ort") << QByteArray() << QByteArray("Nirgendwo")
                                      << "@#DJULIAN@ 26 MAR 1699" << ""
                                      << QString::fromUtf8("Der Ort „Nirgendwo“ nennt kein Gebiet; die Zeile ist "
                                                           "julianisch nach -j gerechnet.");
    // Both cells name a territory and they disagree. The territory cell is the more direct
    // statement and wins without a note.
    QTest::newRow("the Gebiet cell wins over the place") << "" << QByteArray("Gebiet;Ort") << QByteArray("bayern")
                                                         << QByteArray("Leipzig") << "5 APR 1699" << bayern << "";
    // An empty place is not an unknown one: the row uses the default and nothing is reported.
    QTest::newRow("no place: the default, no note") << "" << QByteArray("Gebiet;Ort") << QByteArray() << QByteArray()
                                                    << "5 APR 1699" << "" << "";
    // The place is the fourth column whatever its heading says. The third column is given no role
    // by the option.
    QTest::newRow("--spalten ort=") << "--spalten jahr=1,termin=2,ort=4" << QByteArray("Land;Kirchspiel")
                                    << QByteArray() << QByteArray("Dresden") << "@#DJULIAN@ 26 MAR 1699" << sachsen << "";
}

void TstCli::stapelOrtsspalte()
{
    QFETCH(QString, optionen);
    QFETCH(QByteArray, kopf);
    QFETCH(QByteArray, gebiet);
    QFETCH(QByteArray, ort);
    QFETCH(QString, gedcom);
    QFETCH(QString, gebietName);
    QFETCH(QString, hinweis);
    // The place is put in quotes, as it may hold commas like a GEDCOM place. An empty place thus
    // becomes a pair of quotes, which must be read as an empty cell.
    const QByteArray liste = "Jahr;Termin;" + kopf + "\n1699;Judica;" + gebiet + ";\"" + ort + "\"\n";
    const QStringList o = optionen.split(QLatin1Char(' '), Qt::SkipEmptyParts) + args("--stapel --format json");
    const Lauf l = starte(o, liste);
    QCOMPARE(l.status, 0);
    const QJsonObject zeile = QJsonDocument::fromJson(l.out.toUtf8()).array().at(0).toObject();
    QCOMPARE(zeile.value(QStringLiteral("gedcom")).toString(), gedcom);
    QCOMPARE(zeile.value(QStringLiteral("gebiet")).toString(), gebietName);
    QCOMPARE(zeile.value(QStringLiteral("hinweise")).toArray(), hinweis.isEmpty() ? QJsonArray{} : QJsonArray{hinweis});
    // Compares the whole of stderr and not a part of it, so an extra note or a count of failed
    // rows would fail the test too.
    QCOMPARE(l.err, hinweis.isEmpty() ? QString() : QStringLiteral("feiertermin-cli: Zeile 2: Hinweis: ") + hinweis + QLatin1Char('\n'));
}

void TstCli::stapelOffenesAnfuehrungszeichen()
{
    // libcsv would read everything after the open quote as one field, and
    // the rows after it would be lost: the list is refused as a whole.
    const Lauf l = starte(args("--stapel"), "2015;Okuli\n2015;\"Judica\n2016;Okuli\n");
    // The first record is complete and would convert, but it is not written either. Otherwise a
    // shortened list could be taken for the whole.
    QCOMPARE(l.status, 1);
    QVERIFY(l.out.isEmpty());
    QVERIFY2(l.err.contains(QStringLiteral("Zeile 2: Das Anführungszeichen wird bis zum Ende der Liste nicht geschlossen.")),
             qPrintable(l.err));

    // Lines ended by CR alone: the open quote was not refused, its rows lost
    // (found by fuzz_stapel). A lone CR ends a line like LF.
    const Lauf cr = starte(args("--stapel"), "2015;Okuli\r2015;\"Judica\r2016;Okuli\r");
    QCOMPARE(cr.status, 1);
    QVERIFY(cr.out.isEmpty());
    QVERIFY2(cr.err.contains(QStringLiteral("Zeile 2: Das Anführungszeichen wird bis zum Ende der Liste nicht geschlossen.")),
             qPrintable(cr.err));
}

void TstCli::stapelBehaeltJedeZeile()
{
    // Every Sunday of two years in both calendars, every tenth row spoilt.
    QByteArray eingabe;
    // Holds one entry per input line in the same order, so the index of an output line can be used
    // for it directly.
    QVector<bool> fehlerSoll;
    int n = 0;
    // (Julian 2017's window calls 2 January the 1st Sunday after Christmas,
    // which the registers count as the 2nd: there 2016 instead.)
    for (const bool julianisch : {false, true})
        for (const int jahr : {1700, julianisch ? 2016 : 2017}) {
            const Sonntagsliste l = werteJahrAus(jahr, julianisch).sonntage;
            for (int k = 0; k < l.anzahl; ++k, ++n) {
                // The counter runs on through the four lists, so the spoilt rows are the 4th,
                // 14th, 24th and so on of the whole input and fall on different Sundays in each
                // list.
                const bool schlecht = n % 10 == 3;
                // A name the year has twice is no date for one row either.
                int gleich = 0;
                // Counts the Sunday itself too, so a unique name gives 1. Gregorian 2017 has its
                // first and last Sunday under one name, and both rows get 2.
                for (int i = 0; i < l.anzahl; ++i)
                    gleich += l.eintraege[size_t(i)].name == l.eintraege[size_t(k)].name;
                fehlerSoll.append(schlecht || gleich > 1);
                // Each name is quoted because it may contain a character with a meaning in the
                // list. The appended x stays inside the quotes and turns the name into an unknown
                // one.
                eingabe += QByteArray::number(jahr) + ";\"" + l.eintraege[size_t(k)].name.toUtf8()
                           + (schlecht ? "x" : "") + "\";" + (julianisch ? "j" : "g") + "\n";
            }
        }
    const Lauf l = starte(args("--stapel"), eingabe);
    QCOMPARE(l.status, 1);
    const QStringList ein = QString::fromUtf8(eingabe).split(QLatin1Char('\n'));
    const QStringList aus = l.zeilen();
    // Both texts end with a newline, so each split has one empty element at the end, and equal
    // sizes mean that no row was lost or added.
    QCOMPARE(aus.size(), ein.size());
    for (int i = 0; i + 1 < ein.size(); ++i) {
        // The output must begin with the input line as it was typed, its quotes included.
        QVERIFY2(aus.at(i).startsWith(ein.at(i) + QLatin1Char(';')), qPrintable(aus.at(i)));
        // The error is the last field. A line that ends with the separator therefore has none, and
        // a line with an error ends with the message.
        QCOMPARE(aus.at(i).endsWith(QLatin1Char(';')), !fehlerSoll.at(i)); // fehler is empty
    }
    // Counts spoilt names and doubled names together, so the total at the end of stderr must
    // include both kinds.
    const int verdorben = int(std::count(fehlerSoll.cbegin(), fehlerSoll.cend(), true));
    QVERIFY(l.err.contains(QStringLiteral("%1 von %2 Zeilen").arg(verdorben).arg(n)));
}

// Easter 1750 fell on 29 March: 23 numbered Sundays after Trinity, so the
// 25th is the second before Advent.
void TstCli::stapelAusDatei()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile f(dir.filePath(QStringLiteral("taufen.tsv")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("jahr\ttermin\n1750\tDom. XXV p. Trin.\n");
    // Closing writes the buffered bytes to the disk. The run below opens the file by its name and
    // would otherwise find it empty.
    f.close();
    const Lauf l = starte({QStringLiteral("--stapel"), f.fileName()});
    // Trinity 1750 is 24 May, 56 days after Easter, and 25 weeks later comes 15 November. The
    // first Sunday in Advent is the 29th, so one more Sunday lies between them.
    QCOMPARE(l.status, 0);
    QCOMPARE(l.out, QStringLiteral("jahr\ttermin\tergebnis\tgedcom\tfehler\n"
                                   "1750\tDom. XXV p. Trin.\tVorletzter So. i. KJ/Volkstrauertag: 15.11.1750\t15 NOV 1750\t\n"));
}

void TstCli::stapelZuLangerDatensatz_data()
{
    // The limit made small: a record of about 1 GB (a quarter of INT_MAX)
    // overflowed the int count of its quoted output at the default limit's
    // place; the check is the same whatever the limit.
    QTest::addColumn<QByteArray>("liste");
    QTest::addColumn<int>("zeile"); // the refused record's line; 0: none refused
    // "2015;Okuli" has 4 + 1 + 5 = 10 bytes and so meets the limit exactly. The line end is not
    // counted, otherwise this row would be refused.
    QTest::newRow("every record at the limit") << QByteArray("2015;Okuli\n1750;Okuli\n") << 0;
    // Judica has one letter more than Okuli, which makes 11 bytes.
    QTest::newRow("a record one byte over") << QByteArray("2015;Okuli\n2015;Judica\n") << 2;
    QTest::newRow("a quoted field over several lines")
        << QByteArray("2015;Okuli\n2015;\"Ok\n\n\nuli\"\n") << 2;
    QTest::newRow("a long line of a list without quotes")
        << QByteArray("2015;Okuli\n\n2015;Okuli;Taufe des Kindes\n") << 3;
}

void TstCli::stapelZuLangerDatensatz()
{
    QFETCH(QByteArray, liste);
    QFETCH(int, zeile);
    // Calls the batch function directly, because the limit is set in its options and the real one
    // would need a huge list.
    StapelOptionen o;
    o.hoechstensSatz = 10;
    QString out, err;
    QTextStream o_(&out), e_(&err);
    const int status = verarbeiteStapel(liste, o, o_, e_);
    o_.flush();
    e_.flush();
    // In these rows no record is over the limit. The return ends this row of the table only; the
    // others still run.
    if (zeile == 0) {
        QCOMPARE(status, 0);
        QVERIFY(out.contains(QStringLiteral("Okuli: 8.3.2015")));
        return;
    }
    QCOMPARE(status, 1);
    QVERIFY2(out.isEmpty(), qPrintable(out)); // nothing written half
    QVERIFY2(err.startsWith(QStringLiteral("feiertermin-cli: Zeile %1: Der Datensatz ist mit ").arg(zeile)), qPrintable(err));
    QVERIFY2(err.endsWith(QStringLiteral(" zu lang; ein Datensatz der Liste darf höchstens 10 Bytes haben.\n")),
             qPrintable(err));
}

void TstCli::eingabeZuGross()
{
    // A file or a pipe larger than the limit is refused whole, not cut off;
    // the limit made small stands for the gigabyte.
    const QByteArray daten(100, 'x');
    // Both kinds of device have to be tried: a random-access one can tell its size before reading,
    // while a sequential one shows only during reading that there is more than the limit allows.
    for (const bool sequentiell : {false, true}) {
        // A QBuffer is random access; a QProcess's output stands for a pipe.
        for (const int grenze : {100, 99}) {
            QByteArray gelesen;
            QString fehler;
            if (sequentiell) {
                QProcess p;
                // Produces exactly 100 bytes on a pipe. This needs a Unix-like system with head
                // and /dev/zero.
                p.start(QStringLiteral("head"), {QStringLiteral("-c"), QStringLiteral("100"), QStringLiteral("/dev/zero")});
                QVERIFY(p.waitForStarted());
                fehler = leseAlles(p, gelesen, QStringLiteral("Die Eingabe"), grenze);
                // Lets the child end before p goes out of scope; a QProcess that is destroyed
                // while its program runs kills it and prints a warning.
                p.waitForFinished();
            } else {
                QBuffer b;
                b.setData(daten);
                QVERIFY(b.open(QIODevice::ReadOnly));
                fehler = leseAlles(b, gelesen, QStringLiteral("Die Eingabe"), grenze);
            }
            // The limit itself is still allowed: 100 bytes pass at 100 and are refused at 99. Only
            // the size is compared, since the two sources deliver different bytes.
            if (grenze == 100) {
                QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
                QCOMPARE(gelesen.size(), 100);
            } else {
                QCOMPARE(fehler, QStringLiteral("Die Eingabe ist größer als 99 Bytes; so große Dateien liest "
                                                "feiertermin-cli nicht."));
                // A refused input leaves the target empty, so a caller cannot go on with the first
                // part of it by mistake.
                QVERIFY(gelesen.isEmpty());
            }
        }
    }
}

// Most tests call the program's code inside the test process. This one starts the executable and
// so covers what lies around it: the decoding of the arguments, the bytes on the two outputs and
// the exit code.
void TstCli::programm()
{
    QProcess p;
    p.start(QStringLiteral(FEIERTERMIN_CLI), {QStringLiteral("-j"), QStringLiteral("1738"), QStringLiteral("Lätare")});
    // Waits up to 30 seconds and gives false on a timeout or when the program could not be
    // started, so a hanging run ends as a failure here.
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(p.readAllStandardOutput(),
             QByteArray("Laetare: 12.3.1738 (jul.) - 23.3.1738 (greg.)\n@#DJULIAN@ 12 MAR 1738\n"));

    // A locale without UTF-8 changes nothing: arguments and output stay UTF-8.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    // The environment stays with the QProcess object, so both calls that follow run in the C
    // locale.
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(FEIERTERMIN_CLI), {QStringLiteral("-f"), QStringLiteral("xml"), QStringLiteral("2016")});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 2);
    QVERIFY(p.readAllStandardOutput().isEmpty());
    // The quotation marks around xml are not ASCII. Comparing with their UTF-8 bytes shows that
    // the message was not converted to the locale's encoding.
    QVERIFY(p.readAllStandardError().contains(QStringLiteral("„xml“").toUtf8()));

    // The term has an umlaut, so this call tests the argument in the C locale, where the call
    // before tested the output.
    p.start(QStringLiteral(FEIERTERMIN_CLI), {QStringLiteral("1738"), QStringLiteral("Lätare")});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
    QVERIFY(p.readAllStandardOutput().startsWith("Laetare: 16.3.1738\n")); // Gregorian Easter 6 April 1738
}

void TstCli::programmStapelVonStandardeingabe()
{
    QProcess p;
    p.start(QStringLiteral(FEIERTERMIN_CLI), {QStringLiteral("--stapel")});
    QVERIFY(p.waitForStarted(30000));
    p.write("1700\tOstern\tj\n1700\tOkuuli\tj\n");
    // Signals the end of the input. Without it the program would go on waiting for more rows, and
    // the wait below would run into its time limit.
    p.closeWriteChannel();
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 1);
    QCOMPARE(p.readAllStandardOutput(),
             QStringLiteral("1700\tOstern\tj\tOstern/Paschatos: 31.3.1700 (jul.) - 11.4.1700 (greg.)\t@#DJULIAN@ 31 MAR 1700\t\n"
                            "1700\tOkuuli\tj\t\t\tUnbekannter Termin „Okuuli“. Meinten Sie „Okuli“?\n")
                 .toUtf8());
    QVERIFY(p.readAllStandardError().contains("Zeile 2: Unbekannter Termin"));
}

// Both JSON writers (jsonText, and the year lists' Zeilenschreiber) give
// one text, and a JSON reader reads it back as the original.
void TstCli::jsonTexte_data()
{
    QTest::addColumn<QString>("text");
    QString steuerzeichen;
    // The 32 characters from U+0000 to U+001F may not stand unescaped in a JSON string. NUL is
    // among them, and a QString holds it like the rest, so the writers must go by the length and
    // not stop at it.
    for (ushort c = 0; c < 0x20; ++c)
        steuerzeichen += QChar(c);
    QTest::newRow("empty") << QString();
    QTest::newRow("plain") << QStringLiteral("Judica/Passionssonntag: 19.3.1738");
    QTest::newRow("every control character") << steuerzeichen;
    QTest::newRow("quotes and backslashes") << QStringLiteral("\"a\\b\" \\\"");
    // An escape at either end tests the places before the first and after the last plain
    // character. The emoji is outside the 16-bit range and takes two QChars, which must stay
    // together.
    QTest::newRow("escape first and last") << QStringLiteral("\tMariä Verkündigung 😀\n");
    // DEL is a control character by name, but JSON does not require it to be escaped. Together
    // with characters above U+00FF it checks that both writers leave the same things alone.
    QTest::newRow("DEL and beyond Latin-1 unescaped") << QStringLiteral("\u007f\u0100\u2013");
}

void TstCli::jsonTexte()
{
    QFETCH(QString, text);
    // The string is placed in an array so that the text forms a whole JSON document for the reader
    // below. jsonText adds the quotation marks itself.
    QString ausJsonText = QStringLiteral("[");
    jsonText(ausJsonText, text);
    ausJsonText += QLatin1Char(']');
    // The other writer puts down the content alone, so the opening quote is written here and the
    // closing one by wort() below.
    QString ausZeile = QStringLiteral("[\"");
    {
        Zeilenschreiber z(ausZeile, 6 * text.size() + 2);
        z.json(text);
        z.wort("\"]");
    }
    // Equality comes first; the reading back then needs to be tried with one of the two texts
    // only.
    QCOMPARE(ausZeile, ausJsonText);
    const QJsonDocument d = QJsonDocument::fromJson(ausJsonText.toUtf8());
    QVERIFY(d.isArray());
    QCOMPARE(d.array().at(0).toString(), text);
}

// Makes a main() with a QCoreApplication, so the tests run without a display. The .moc file has to
// be included because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstCli)
#include "tst_cli.moc"
