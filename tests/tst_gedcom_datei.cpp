// feiertermin-cli --gedcom-datei: the fixtures of tests/gedcom as genealogy
// programs save them (5.5.1 in UTF-8, ANSEL and Windows-1252, GEDCOM 7),
// which values are converted and how, the calendar from the place, every
// other line byte for byte in every encoding, and the hostile files that
// are refused whole.
#include "cli_lauf.h"
#include "datei/ansel.h"
#include "gebiete.h"
#include "gedcomdatei.h"
#include "jahresanfang.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <unistd.h>

namespace {

// A missing file ends the whole run through qFatal. QVERIFY cannot serve here, since it returns
// without a value, and an empty result could make two missing fixtures compare as equal.
QByteArray lies(const QString &name)
{
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("%s fehlt", qPrintable(name));
    return f.readAll();
}

QString fixture(const char *name)
{
    // The macro must expand to a string literal, because it is joined to "/" at compile time. The
    // name is read as Latin-1, so it cannot carry UTF-8 letters.
    return QStringLiteral(FEIERTERMIN_GEDCOM "/") + QLatin1String(name);
}

// A 5.5.1 or 7 file around an event's lines.
QByteArray datei(const QByteArray &ereignis, bool sieben = false)
{
    return (sieben ? QByteArray("0 HEAD\n1 GEDC\n2 VERS 7.0\n") : QByteArray("0 HEAD\n1 GEDC\n2 VERS 5.5.1\n1 CHAR UTF-8\n"))
           + "0 @I1@ INDI\n1 BAPM\n" + ereignis + "0 TRLR\n";
}

// The lines of the event back (between "1 BAPM" and "0 TRLR").
QByteArray ereignisVon(const QByteArray &ausgabe)
{
    // The 7 is the length of "1 BAPM\n". The first BAPM and the last TRLR bound the piece, so
    // further events such as a BURI after the BAPM are part of what comes back.
    const int a = ausgabe.indexOf("1 BAPM\n") + 7;
    return ausgabe.mid(a, ausgabe.lastIndexOf("0 TRLR") - a);
}

// The lines with their ends, as bytes.
QList<QByteArray> zeilen(const QByteArray &b)
{
    // LF, CR and CRLF each end a line and stay attached to it, and a last line without an end is
    // kept too. The pieces put together are therefore the input again: "a\r\nb" gives "a\r\n" and
    // "b".
    QList<QByteArray> z;
    int a = 0;
    while (a < b.size()) {
        int e = a;
        while (e < b.size() && b[e] != '\n' && b[e] != '\r')
            ++e;
        // CR followed by LF counts as one end of two bytes. Taken singly, the LF would become an
        // empty line of its own.
        if (e < b.size())
            e += b[e] == '\r' && e + 1 < b.size() && b[e + 1] == '\n' ? 2 : 1;
        z << b.mid(a, e - a);
        a = e;
    }
    return z;
}

// The text as UTF-16 without the byte-order mark that Qt's codec would add.
QByteArray alsUtf16(const char *codec, const QString &text)
{
    // IgnoreHeader keeps the codec from writing a mark, so the callers decide: with a U+FEFF at
    // the start of the text the bytes have one, without it they do not.
    QTextCodec::ConverterState ohneBom(QTextCodec::IgnoreHeader);
    return QTextCodec::codecForName(codec)->fromUnicode(text.constData(), text.size(), &ohneBom);
}

} // namespace

// Qt Test runs each private slot as a test and calls it once for every row that the slot of the
// same name with _data has filled in. Most tests hand bytes to verarbeiteGedcomDatei in memory and
// compare status, count, report and output bytes; ansel() calls the decoder alone, and the last
// two run the real program on files in a temporary directory. No test relies on what another one
// left behind.
class TstGedcomDatei : public QObject
{
    Q_OBJECT

private slots:
    void fixtures_data();
    void fixtures();
    void utf16_data();
    void utf16();
    void ansel_data();
    void ansel();
    void werte_data();
    void werte();
    void kopfBleibt();
    void kalenderNachOrt_data();
    void kalenderNachOrt();
    void rechnungDesOrts_data();
    void rechnungDesOrts();
    void langerWortlautMitConc();
    void feindlicheDateien_data();
    void feindlicheDateien();
    void nieDieEingabedatei();
    void ausgabeUndBericht();
};

void TstGedcomDatei::fixtures_data()
{
    // The expected files were checked line by line by hand: the Gregorian
    // Easters from Gauss's formulas in Meeus's form (1738: 6 April, 1705:
    // 12 April, 1752: 2 April, 1790: 4 April), the weekday of 1 August 1750
    // (a Saturday) by Zeller's congruence, the territories' switches from
    // gebiete.tsv (Sachsen, Zürich and Oberlausitz Gregorian by then).
    QTest::addColumn<QString>("name");
    // The rows cast the enum values to int because the type of the column, of the value streamed
    // in and of the QFETCH must be the same.
    QTest::addColumn<int>("status");
    // Pieces that must occur in the report, not the whole report. Their line numbers count the
    // lines of the input file.
    QTest::addColumn<QStringList>("bericht");
    // Four values are converted and two stay, which utf16() relies on with its count of 4. Worked
    // through: Easter 1752 is 2 April, Trinity 56 days later 28 May, the third Sunday after it 18
    // June; 1 August 1750 is a Saturday, so the Wednesday after it is 5 August; "kurz vor" Easter
    // becomes BEF with the date of Easter itself.
    QTest::newRow("5.5.1, UTF-8 with BOM and CRLF, some left")
        << "utf8-bom-crlf.ged" << int(GedcomEtwasGeblieben)
        << QStringList{QStringLiteral("Zeile 12: „Judica 1738“ → „23 MAR 1738“ (gregorianisch; Gebiet Kurfürstentum "
                                      "Sachsen nach dem Ort „Zwickau, Sachsen, Deutschland“)"),
                       QStringLiteral("Zeile 16: „(Dom. III p. Trin. 1752)“ → „18 JUN 1752“"),
                       QStringLiteral("Zeile 18: „INT 1750 (Mittwoch nach Vincula Petri)“ → „5 AUG 1750“ "
                                      "(gregorianisch; nach der Vorgabe, da das Ereignis keinen Ort hat)"),
                       QStringLiteral("Zeile 26: „1. So. n. Weihn. 2017“ bleibt: Das Jahr 2017 hat zwei Tage"),
                       QStringLiteral("Zeile 28: „Montag nach Matthiae 1700“ bleibt: Der Termin „Montag nach Matthias“: "
                                      "Den 25.2.1700 gab es in Sachsen nicht"),
                       QStringLiteral("Zeile 31: „kurz vor Ostern 1790“ → „BEF 4 APR 1790“")};
    // Lätare lies 21 days before Easter: 12 April 1705 less 21 days is 22 March.
    QTest::newRow("5.5.1, ANSEL") << "ansel.ged" << int(GedcomAllesUmgerechnet)
                                  << QStringList{QStringLiteral("Zeile 10: „Lätare 1705“ → „22 MAR 1705“ (gregorianisch; "
                                                                "Gebiet Zürich nach dem Ort „Kanton Zürich, Schweiz“)"),
                                                 QStringLiteral("Zeile 15: „Mariä Heimsuchung 1705“ → „2 JUL 1705“ "
                                                                "(gregorianisch; Gebiet Oberlausitz nach dem Ort „Görlitz“)")};
    QTest::newRow("5.5.1, Windows-1252") << "windows-1252.ged" << int(GedcomAllesUmgerechnet)
                                         << QStringList{QStringLiteral("Zeile 10: „Lätare 1738“ → „16 MAR 1738“"),
                                                        QStringLiteral("Zeile 13: „„Judica“ 1738“ → „23 MAR 1738“")};
    // The report quotes the PHRASE line with its tag here, as the words come from there and not
    // from the DATE. Easter 1700 is 11 April Gregorian, Okuli 28 days before is 14 March, and the
    // Wednesday after it 17 March.
    QTest::newRow("GEDCOM 7") << "gedcom7.ged" << int(GedcomAllesUmgerechnet)
                              << QStringList{QStringLiteral("Zeile 11: „PHRASE Mittwoch nach Okuli 1700“ → „17 MAR 1700“")};
}

void TstGedcomDatei::fixtures()
{
    QFETCH(QString, name);
    QFETCH(int, status);
    QFETCH(QStringList, bericht);
    const QByteArray eingabe = lies(fixture(name.toLatin1().constData()));
    const GedcomErgebnis r = verarbeiteGedcomDatei(eingabe, GedcomDateiOptionen());
    QCOMPARE(r.status, status);
    QCOMPARE(r.ausgabe, lies(fixture(("erwartet/" + name.toLatin1()).constData())));
    for (const QString &b : bericht)
        QVERIFY2(r.bericht.contains(b), qPrintable(r.bericht));
    // Every input line is in the output, in its order, but the converted DATEs.
    const QList<QByteArray> ein = zeilen(eingabe), aus = zeilen(r.ausgabe);
    // k is the next output line not yet matched; umgerechnet counts the input lines that have no
    // equal in the output.
    int k = 0, umgerechnet = 0;
    for (const QByteArray &z : ein) {
        // For a line without DATE the search runs past output lines that differ, which are the new
        // DATE and its NOTE. A line with DATE is compared with the current output line only and
        // never searched for, or a converted one would drive k to the end. This needs a line
        // without DATE between a converted DATE and the next DATE of the fixture.
        while (k < aus.size() && aus.at(k) != z && !z.contains("DATE"))
            ++k;
        // A line lost or altered by the conversion leaves k at the end of the output, so it and
        // all lines after it count as converted and the comparison with r.umgerechnet fails.
        if (k < aus.size() && aus.at(k) == z)
            ++k;
        else
            ++umgerechnet;
    }
    QCOMPARE(umgerechnet, r.umgerechnet);
    // Read again, nothing is left to convert.
    const GedcomErgebnis wieder = verarbeiteGedcomDatei(r.ausgabe, GedcomDateiOptionen());
    // The values that were left stay left, and the NOTE or PHRASE holding the old words is not
    // taken for a date again. A second run must therefore give the same bytes.
    QCOMPARE(wieder.umgerechnet, 0);
    QCOMPARE(wieder.ausgabe, r.ausgabe);
}

void TstGedcomDatei::utf16_data()
{
    // The codec names state the byte order, and the mark is a matter of its own, so the third row
    // tests that the encoding is recognised from the bytes without one.
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<bool>("bom");
    QTest::newRow("UTF-16 LE with BOM") << QByteArray("UTF-16LE") << true;
    QTest::newRow("UTF-16 BE with BOM") << QByteArray("UTF-16BE") << true;
    QTest::newRow("UTF-16 LE without BOM") << QByteArray("UTF-16LE") << false;
}

void TstGedcomDatei::utf16()
{
    // The UTF-8 fixture as UTF-16 ("1 CHAR UNICODE"): the same conversion,
    // every other unit as it was.
    QFETCH(QByteArray, codec);
    QFETCH(bool, bom);
    // Input and expected output go through the same steps, so the two can differ only by the
    // conversion itself. The fixture's own mark is removed first; otherwise the rows with a mark
    // would get two and the row without would keep one.
    const auto utf16 = [&](const QString &dateiname) {
        QString t = QString::fromUtf8(lies(dateiname));
        if (t.startsWith(QChar(0xFEFF)))
            t.remove(0, 1);
        t.replace(QStringLiteral("1 CHAR UTF-8"), QStringLiteral("1 CHAR UNICODE"));
        return alsUtf16(codec.constData(), bom ? QString(QChar(0xFEFF)) + t : t);
    };
    const GedcomErgebnis r = verarbeiteGedcomDatei(utf16(fixture("utf8-bom-crlf.ged")), GedcomDateiOptionen());
    QCOMPARE(r.status, int(GedcomEtwasGeblieben));
    QCOMPARE(r.umgerechnet, 4);
    QCOMPARE(r.ausgabe, utf16(fixture("erwartet/utf8-bom-crlf.ged")));
}

void TstGedcomDatei::ansel_data()
{
    // The code points from the ANSEL table of ANSI/NISO Z39.47 as MARC 21
    // publishes it (0xE8 diaeresis, 0xE2 acute, 0xF0 cedilla, 0xC7 eszett)
    // and GEDCOM 5.5.1's appendix (0xCF eszett); the diacritic comes first.
    QTest::addColumn<QByteArray>("bytes");
    // Some literals are split after an escape because a hexadecimal escape takes in every hex
    // digit that follows: "\xE8" directly before "atare" would be read as \xE8a. Before letters
    // such as o or u no split is needed.
    QTest::addColumn<QString>("text");
    // The number is an offset into the bytes, not the value of the byte.
    QTest::addColumn<int>("fremd"); // the first byte ANSEL lacks, or -1
    QTest::newRow("umlauts") << QByteArray("L\xE8" "atare, K\xE8oln, M\xE8uller, \xE8" "A\xE8O\xE8U") << QStringLiteral("Lätare, Köln, Müller, ÄÖÜ") << -1;
    QTest::newRow("eszett, both code points") << QByteArray("Gro\xCF, Gro\xC7") << QStringLiteral("Groß, Groß") << -1;
    QTest::newRow("acute and cedilla") << QByteArray("Andr\xE2" "e, Fran\xF0" "cois") << QStringLiteral("André, François") << -1;
    // Both marks come before the letter and are composed with it into the single character U+1EA5,
    // not left as an "a" with combining marks.
    QTest::newRow("two diacritics on one letter") << QByteArray("\xE3\xE2" "a") << QString::fromUtf8("\xE1\xBA\xA5") << -1; // ấ
    // With no letter after it, the mark is put on a no-break space: "a", U+00A0, U+0308. Joined
    // straight to the text it would turn the "a" before it into "ä".
    QTest::newRow("a diacritic at the end marks nothing, not the letter before") << QByteArray("a\xE8") << QString::fromUtf8("a\xC2\xA0\xCC\x88") << -1;
    QTest::newRow("spacing letters") << QByteArray("\xA2, \xB2, \xA5, \xB5") << QStringLiteral("Ø, ø, Æ, æ") << -1;
    // The byte becomes U+FFFD in the text, and its offset is reported: M is 0, so 0xFC is at 1.
    // The letters after it are still read.
    QTest::newRow("a byte ANSEL lacks: Windows-1252's ü") << QByteArray("M\xFCller") << QString::fromUtf8("M\xEF\xBF\xBDller") << 1;
}

void TstGedcomDatei::ansel()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(int, fremd);
    QCOMPARE(vonAnsel(bytes.constData(), bytes.size()), text);
    QCOMPARE(anselFremdesByte(bytes.constData(), bytes.size()), fremd);
}

void TstGedcomDatei::werte_data()
{
    // The lines of an event, and what they become; an empty "neu" leaves them.
    QTest::addColumn<bool>("sieben");
    // werte() looks only at the first letter and at the ending of this string, so a new option
    // needs a branch there as well.
    QTest::addColumn<QString>("optionen"); // "j" for -j, "j bamberg" with --bistum bamberg
    QTest::addColumn<QByteArray>("alt");
    QTest::addColumn<QByteArray>("neu");
    // Where both "neu" and this are empty, the report must be empty too: the value was not even
    // tried as the name of a day.
    QTest::addColumn<QString>("grund"); // in the report where the value stays
    // Easter 1738: 6 April Gregorian, 2 April (jul.) Julian (Gauss's Easter
    // formulas in Meeus's form, Astronomical Algorithms, ch. 8), Judica 14 days before.
    QTest::newRow("plain text") << false << "" << QByteArray("2 DATE Judica 1738\n")
                                << QByteArray("2 DATE 23 MAR 1738\n2 NOTE Judica 1738\n") << "";
    QTest::newRow("the year first") << false << "" << QByteArray("2 DATE 1738 Judica\n")
                                    << QByteArray("2 DATE 23 MAR 1738\n2 NOTE 1738 Judica\n") << "";
    QTest::newRow("Julian by -j") << false << "j" << QByteArray("2 DATE Judica 1738\n")
                                  << QByteArray("2 DATE @#DJULIAN@ 19 MAR 1738\n2 NOTE Judica 1738\n") << "";
    // Otto of Bamberg: 30 June generally, 30 September in his diocese
    // (heilige_bistuemer.tsv): --bistum reaches every event as in a lookup.
    QTest::newRow("--bistum") << false << "j bamberg" << QByteArray("2 DATE Otto von Bamberg 1300\n")
                              << QByteArray("2 DATE @#DJULIAN@ 30 SEP 1300\n2 NOTE Otto von Bamberg 1300\n") << "";
    QTest::newRow("a phrase") << false << "" << QByteArray("2 DATE (Judica 1738)\n")
                              << QByteArray("2 DATE 23 MAR 1738\n2 NOTE Judica 1738\n") << "";
    // The phrase has no year of its own, so it is read with the 1738 of the INT date. The NOTE
    // keeps only the words from the brackets.
    QTest::newRow("INT, the year from its date") << false << "" << QByteArray("2 DATE INT 1738 (Judica)\n")
                                                 << QByteArray("2 DATE 23 MAR 1738\n2 NOTE Judica\n") << "";
    // The two years contradict each other, so neither is chosen: the value stays and the report
    // names the year of the phrase.
    QTest::newRow("INT whose phrase has another year")
        << false << "" << QByteArray("2 DATE INT 1739 (Judica 1738)\n") << QByteArray() << "1738";
    // The NOTE is a sibling of the DATE at level 2 and has to follow everything below the DATE.
    // Set directly after the DATE it would take the TIME line as its own child.
    QTest::newRow("the NOTE after the DATE's TIME")
        << false << "" << QByteArray("2 DATE Judica 1738\n3 TIME 10:00\n2 PLAC Nirgendwo\n")
        << QByteArray("2 DATE 23 MAR 1738\n3 TIME 10:00\n2 NOTE Judica 1738\n2 PLAC Nirgendwo\n") << "";
    // The added NOTE takes over the indentation of the DATE line.
    QTest::newRow("blanks and a tab kept around the level")
        << false << "" << QByteArray("  2 DATE Judica 1738\n") << QByteArray("  2 DATE 23 MAR 1738\n  2 NOTE Judica 1738\n")
        << "";
    QTest::newRow("text that reads as nothing") << false << "" << QByteArray("2 DATE im Frühjahr 1738\n") << QByteArray()
                                                << "Unbekannter Termin";
    // 1 January 2017 is the Sunday after Christmas 2016 and 31 December 2017 the one after
    // Christmas 2017, so the name fits two days of the year and none is picked.
    QTest::newRow("a name the year has twice") << false << "" << QByteArray("2 DATE 1. So. n. Weihn. 2017\n")
                                               << QByteArray() << "hat zwei Tage";
    QTest::newRow("a line with a cross-reference is no event's date")
        << false << "" << QByteArray("2 @D 1@ DATE Judica 1738\n") << QByteArray() << "";
    // The words are complete only with the CONC line. The value is left with both its lines, and
    // the report gives CONC as the reason.
    QTest::newRow("a value over CONC lines")
        << false << "" << QByteArray("2 DATE Judica\n3 CONC  1738\n") << QByteArray() << "CONC";
    QTest::newRow("7: text becomes DATE and PHRASE") << true << "" << QByteArray("2 DATE Judica 1738\n")
                                                     << QByteArray("2 DATE 23 MAR 1738\n3 PHRASE Judica 1738\n") << "";
    QTest::newRow("7: Julian") << true << "j" << QByteArray("2 DATE Judica 1738\n")
                               << QByteArray("2 DATE JULIAN 19 MAR 1738\n3 PHRASE Judica 1738\n") << "";
    // Here the words are already where version 7 wants them: only the empty DATE is filled, and no
    // second PHRASE is added.
    QTest::newRow("7: a PHRASE under a DATE without a date")
        << true << "" << QByteArray("2 DATE\n3 PHRASE Judica 1738\n")
        << QByteArray("2 DATE 23 MAR 1738\n3 PHRASE Judica 1738\n") << "";
    // The DATE already holds a date, which is not replaced by a more exact one from the phrase.
    // Nothing is reported as left either.
    QTest::newRow("7: a PHRASE beside a date stays") << true << "" << QByteArray("2 DATE 1738\n3 PHRASE Judica 1738\n")
                                                     << QByteArray() << "";
    // Inside the brackets the @ is not the first character. Without them it opens the PHRASE
    // value, where a single @ would look like the start of a pointer.
    QTest::newRow("7: an @ that comes to stand first is doubled")
        << true << "" << QByteArray("2 DATE (@ Judica 1738)\n")
        << QByteArray("2 DATE 23 MAR 1738\n3 PHRASE @@ Judica 1738\n") << "";
    // GEDCOM dates of every form stay, also where their words might read.
    for (const char *datum : {"23 MAR 1738", "MAR 1738", "1738", "ABT 1738", "BEF 1738", "AFT 23 MAR 1738",
                              "BET 1738 AND 1740", "FROM 1738 TO 1740", "TO 1740", "EST 1738", "CAL 1738",
                              "@#DJULIAN@ 12 MAR 1738", "@#DFRENCH R@ 1 VEND 8", "11 FEB 1749/50", "1 B.C.",
                              "INT 1738 (im Frühjahr)"}) {
        // The INT date is the only one in the list with words to read. As they name no known day,
        // the value is reported as left, while the plain dates leave the report empty.
        const bool intMitPhrase = QByteArray(datum).startsWith("INT");
        QTest::addRow("a GEDCOM date: %s", datum)
            << false << "" << QByteArray("2 DATE ") + datum + "\n" << QByteArray() << (intMitPhrase ? "Unbekannter" : "");
    }
}

void TstGedcomDatei::werte()
{
    QFETCH(bool, sieben);
    QFETCH(QString, optionen);
    QFETCH(QByteArray, alt);
    QFETCH(QByteArray, neu);
    QFETCH(QString, grund);
    GedcomDateiOptionen o;
    o.isJulianisch = optionen.startsWith(QLatin1Char('j'));
    if (optionen.endsWith(QLatin1String("bamberg")))
        o.bistum = QStringLiteral("bamberg");
    const GedcomErgebnis r = verarbeiteGedcomDatei(datei(alt, sieben), o);
    // Checked first, so that a refused file shows its error message and not merely a difference in
    // the lines.
    QVERIFY2(r.status != GedcomUnlesbar, qPrintable(r.fehler));
    // An unconverted event must come back byte for byte, including its blanks and line ends.
    QCOMPARE(ereignisVon(r.ausgabe), neu.isEmpty() ? alt : neu);
    QCOMPARE(r.umgerechnet, neu.isEmpty() ? 0 : 1);
    if (!grund.isEmpty()) {
        QCOMPARE(r.status, int(GedcomEtwasGeblieben));
        QVERIFY2(r.bericht.contains(QStringLiteral(" bleibt: ")) && r.bericht.contains(grund), qPrintable(r.bericht));
    } else if (neu.isEmpty()) {
        QVERIFY2(r.bericht.isEmpty(), qPrintable(r.bericht)); // a date is no phrase left
    }
}

void TstGedcomDatei::kopfBleibt()
{
    // The header's SOUR, its DATE (the file's, no event's), CHAR and VERS
    // stay as they are, whatever they hold.
    const QByteArray kopf = "0 HEAD\n1 SOUR Probe\n2 DATA Kirchenbuch\n3 DATE Judica 1738\n1 DATE Judica 1738\n"
                            "1 GEDC\n2 VERS 5.5.1\n1 CHAR UTF-8\n";
    // The same words stand three times in this file, twice below HEAD and once below BAPM. Only
    // the last belongs to an event, so the count is 1.
    const GedcomErgebnis r = verarbeiteGedcomDatei(kopf + "0 @I1@ INDI\n1 BAPM\n2 DATE Judica 1738\n0 TRLR\n",
                                                   GedcomDateiOptionen());
    QCOMPARE(r.ausgabe, kopf + "0 @I1@ INDI\n1 BAPM\n2 DATE 23 MAR 1738\n2 NOTE Judica 1738\n0 TRLR\n");
    QCOMPARE(r.umgerechnet, 1);
}

void TstGedcomDatei::kalenderNachOrt_data()
{
    // Saxony kept the Julian calendar to 18 February 1700 (gebiete.tsv):
    // Judica 1699 there is Julian. Easter 1699 was 9 April (jul.), 19 April
    // Gregorian (Gauss's formulas in Meeus's form); Judica 14 days before.
    QTest::addColumn<QByteArray>("plac");
    // An empty string leaves o.gebiet at its default, the same as a call without --gebiet.
    QTest::addColumn<QString>("gebiet"); // --gebiet
    QTest::addColumn<QByteArray>("datum");
    // The reason for the calendar as a piece of the report. Two rows can have the same date for
    // different reasons, and only this tells them apart.
    QTest::addColumn<QString>("bericht");
    QTest::newRow("a part of the place names the territory")
        << QByteArray("Zwickau, Sachsen, Deutschland") << "" << QByteArray("@#DJULIAN@ 26 MAR 1699")
        << "Gebiet Kurfürstentum Sachsen nach dem Ort „Zwickau, Sachsen, Deutschland“";
    QTest::newRow("a town that is an alias") << QByteArray("Leipzig") << "" << QByteArray("@#DJULIAN@ 26 MAR 1699")
                                             << "Gebiet Kurfürstentum Sachsen nach dem Ort „Leipzig“";
    // The default is Gregorian: Easter on 19 April less 14 days is 5 April. The Julian rows start
    // from 9 April and come to 26 March.
    QTest::newRow("no territory: the default") << QByteArray("Nirgendwo") << "" << QByteArray("5 APR 1699")
                                               << "nach der Vorgabe, da der Ort „Nirgendwo“ kein Gebiet nennt";
    QTest::newRow("no territory: --gebiet") << QByteArray("Nirgendwo") << "sachsen" << QByteArray("@#DJULIAN@ 26 MAR 1699")
                                            << "Gebiet Kurfürstentum Sachsen nach --gebiet, da der Ort „Nirgendwo“ kein "
                                               "Gebiet nennt";
    // The place is ambiguous, so it does not decide and --gebiet does. The report still names the
    // territories found.
    QTest::newRow("two territories: --gebiet") << QByteArray("Dresden, Bayern") << "sachsen"
                                               << QByteArray("@#DJULIAN@ 26 MAR 1699")
                                               << "mehrere Gebiete nennt (Kurfürstentum Sachsen, ";
    QTest::newRow("a town with two calendars names both") << QByteArray("Regensburg, Bayern") << ""
                                                          << QByteArray("5 APR 1699")
                                                          << "da der Ort „Regensburg, Bayern“ mehrere Gebiete nennt "
                                                             "(Regensburg, Hochstift und katholische Stifte, Reichsstadt "
                                                             "Regensburg (evangelisch), Herzogtum Bayern";
    // By --gebiet sachsen the date would be 26 March Julian. The Gregorian 5 April shows that the
    // option only fills in where the place gives no single territory.
    QTest::newRow("the place wins over --gebiet") << QByteArray("Bayern") << "sachsen" << QByteArray("5 APR 1699")
                                                  << "nach dem Ort „Bayern“";
}

void TstGedcomDatei::kalenderNachOrt()
{
    QFETCH(QByteArray, plac);
    QFETCH(QString, gebiet);
    QFETCH(QByteArray, datum);
    QFETCH(QString, bericht);
    GedcomDateiOptionen o;
    if (!gebiet.isEmpty())
        o.gebiet = findeGebiet(gebiet).gebiet;
    const GedcomErgebnis r = verarbeiteGedcomDatei(datei("2 PLAC " + plac + "\n2 DATE Judica 1699\n"), o);
    // The whole event is compared, so the PLAC line has to stay as it was and the NOTE has to
    // follow the DATE.
    QCOMPARE(ereignisVon(r.ausgabe), "2 PLAC " + plac + "\n2 DATE " + datum + "\n2 NOTE Judica 1699\n");
    QVERIFY2(r.bericht.contains(bericht), qPrintable(r.bericht));
}

void TstGedcomDatei::rechnungDesOrts_data()
{
    // Two events of one file, each by its own place: the territory's main
    // diocese (gebiete.tsv) and its beginning of the year (jahresanfang.tsv)
    // as in a lookup with --gebiet, --bistum and --jahresanfang over them.
    QTest::addColumn<QString>("bistum");       // --bistum
    QTest::addColumn<QString>("jahresanfang"); // --jahresanfang
    // Place and words are separated by a tab, at which rechnungDesOrts() splits them, since a
    // comma or a blank may occur in either.
    QTest::addColumn<QByteArray>("erstes");    // PLAC and DATE of each event
    QTest::addColumn<QByteArray>("zweites");
    QTest::addColumn<QByteArray>("datumErstes"); // empty: the value stays
    QTest::addColumn<QByteArray>("datumZweites");
    QTest::addColumn<QString>("bericht");
    // Adventus Kiliani, 25 March, was kept by Paderborn alone
    // (heilige_bistuemer.tsv); the Hochstift's main diocese is Paderborn.
    QTest::newRow("the place's main diocese, an event elsewhere without it")
        << "" << "" << QByteArray("Paderborn\tAdventus Kiliani 1513") << QByteArray("Nirgendwo\tAdventus Kiliani 1513")
        << QByteArray("@#DJULIAN@ 25 MAR 1513") << QByteArray() << "mit --bistum paderborn";
    // --bistum makes the saint's day known for the second event but says nothing about its
    // calendar. Without a territory the default applies, hence 25 March without the Julian mark.
    QTest::newRow("--bistum for an event whose place has none")
        << "paderborn" << "" << QByteArray("Paderborn\tAdventus Kiliani 1513")
        << QByteArray("Nirgendwo\tAdventus Kiliani 1513") << QByteArray("@#DJULIAN@ 25 MAR 1513")
        << QByteArray("25 MAR 1513") << "";
    // Cologne counted from Easter until 1310 (jahresanfang.tsv): 25.3.1300
    // lay in 1301 there, Easter 1300 being 10 April (jul.).
    QTest::newRow("the place's beginning of the year")
        << "" << "" << QByteArray("Köln\tMariä Verkündigung 1300")
        << QByteArray("Nirgendwo\tMariä Verkündigung 1300") << QByteArray("@#DJULIAN@ 25 MAR 1301")
        << QByteArray("25 MAR 1300") << "";
    // 27.12.1400 in the Christmas style is 27.12.1399 (Grotefend); an
    // explicit style goes before the place's.
    QTest::newRow("--jahresanfang for every event, before the place's")
        << "" << "weihnachten" << QByteArray("Köln\tMariä Verkündigung 1300")
        << QByteArray("Köln\tJohannes Evangelist 1400") << QByteArray("@#DJULIAN@ 25 MAR 1300")
        << QByteArray("@#DJULIAN@ 27 DEC 1399") << "";
}

void TstGedcomDatei::rechnungDesOrts()
{
    QFETCH(QString, bistum);
    QFETCH(QString, jahresanfang);
    QFETCH(QByteArray, erstes);
    QFETCH(QByteArray, zweites);
    QFETCH(QByteArray, datumErstes);
    QFETCH(QByteArray, datumZweites);
    QFETCH(QString, bericht);
    GedcomDateiOptionen o;
    o.bistum = bistum;
    if (!jahresanfang.isEmpty())
        o.jahresanfang = leseJahresstil(jahresanfang).stil;
    // Builds the input as well as the expected lines. With an empty date it gives PLAC and DATE
    // with the original words, which is also what a value left alone looks like; with a date it
    // adds the words as a NOTE.
    const auto ereignis = [](const QByteArray &e, const QByteArray &datum) {
        const QList<QByteArray> t = e.split('\t');
        return "2 PLAC " + t[0] + "\n2 DATE " + (datum.isEmpty() ? t[1] : datum + "\n2 NOTE " + t[1]) + "\n";
    };
    // The second event stands under a BURI in the same record, so a place, diocese or style
    // carried over from the first event would show in its date.
    const GedcomErgebnis r = verarbeiteGedcomDatei(datei(ereignis(erstes, QByteArray()) + "1 BURI\n"
                                                         + ereignis(zweites, QByteArray())),
                                                   o);
    QCOMPARE(ereignisVon(r.ausgabe), ereignis(erstes, datumErstes) + "1 BURI\n" + ereignis(zweites, datumZweites));
    QVERIFY2(r.bericht.contains(bericht), qPrintable(r.bericht));
}

void TstGedcomDatei::langerWortlautMitConc()
{
    // A phrase longer than a 5.5.1 line holds (the reader takes runs of
    // blanks as one): the NOTE goes on in CONC lines of at most 255
    // characters, and read together they are the words as they were.
    const QByteArray worte = "Lätare" + QByteArray(300, ' ') + "1738";
    const GedcomErgebnis r = verarbeiteGedcomDatei(datei("2 DATE " + worte + "\n"), GedcomDateiOptionen());
    QCOMPARE(r.umgerechnet, 1);
    const QList<QByteArray> z = zeilen(ereignisVon(r.ausgabe));
    // The DATE, the NOTE and at least one CONC line; fewer would mean that the words were not
    // divided.
    QVERIFY(z.size() >= 3);
    QCOMPARE(z.at(0), QByteArray("2 DATE 16 MAR 1738\n"));
    // "2 NOTE " and "3 CONC " are both 7 bytes long, and chopped(1) takes off the line feed.
    // Blanks at the edge of a piece stay, as they belong to the words.
    QByteArray zusammen = z.at(1).mid(7).chopped(1);
    QVERIFY(z.at(1).startsWith("2 NOTE "));
    for (int i = 2; i < z.size(); ++i) {
        QVERIFY2(z.at(i).startsWith("3 CONC "), z.at(i).constData());
        zusammen += z.at(i).mid(7).chopped(1);
    }
    for (const QByteArray &l : z) {
        // The limit is checked in characters, not bytes, and covers the level, the tag and the
        // line end.
        QVERIFY(QString::fromUtf8(l).size() <= 255);
        // An "ä" divided between two lines would decode to U+FFFD on both sides and not give the
        // same bytes again.
        QCOMPARE(QString::fromUtf8(l).toUtf8(), l); // no sequence parted
    }
    QCOMPARE(zusammen, worte);
}

void TstGedcomDatei::feindlicheDateien_data()
{
    QTest::addColumn<QByteArray>("daten");
    QTest::addColumn<QString>("meldung");
    const QByteArray gut = datei("2 DATE Judica 1738\n");
    QTest::newRow("empty") << QByteArray() << "Die Datei ist leer";
    QTest::newRow("a CSV list") << QByteArray("Jahr;Termin\n1738;Judica\n") << "Das ist keine GEDCOM-Datei";
    QTest::newRow("no HEAD first") << QByteArray("0 @I1@ INDI\n0 TRLR\n") << "beginnt nicht mit „0 HEAD“";
    // "0 TRLR\n" is 7 bytes, so taking off 8 also removes the line feed before it. The file then
    // ends in the middle of the DATE line.
    QTest::newRow("cut off") << gut.left(gut.size() - 8) << "endet nicht mit „0 TRLR“; sie ist wohl abgeschnitten";
    // The length must be given, because without it the literal would end at the NUL. 20 counts the
    // text with the NUL and the line feed.
    QTest::newRow("a NUL byte") << datei(QByteArray("2 DATE Jud\0ica 1738\n", 20)) << "Zeile 7: Die Zeile enthält ein NUL-Zeichen";
    QTest::newRow("a line too long") << datei("2 NOTE " + QByteArray(200, 'x') + "\n") << "Zeile 7: Die Zeile ist länger als 100 Zeichen";
    QTest::newRow("a level skipped") << datei("3 DATE Judica 1738\n") << "Zeile 7: Die Stufe springt von 1 auf 3";
    QTest::newRow("no GEDCOM line") << datei("Judica 1738\n") << "Zeile 7: „Judica 1738“ ist keine GEDCOM-Zeile";
    QTest::newRow("UTF-8 named, Windows-1252 stored") << datei("2 DATE L\xe4tare 1738\n")
                                                      << "Zeile 7: Die Bytes sind kein UTF-8, obwohl die Datei UTF-8 nennt (Zeile 4: 1 CHAR UTF-8)";
    // The message names 0x9F and not the 0xC3 before it, since 0xC3 has a meaning in ANSEL. The
    // literal is split because the "e" would otherwise be read as part of the escape.
    QByteArray ansel = datei("2 DATE Gro\xc3\x9f" "e Woche 1738\n");
    ansel.replace("1 CHAR UTF-8", "1 CHAR ANSEL");
    QTest::newRow("ANSEL named, UTF-8 stored") << ansel << "Zeile 7: Das Byte 0x9F gibt es in ANSEL nicht";
    QByteArray ascii = datei("2 DATE L\xc3\xa4tare 1738\n");
    ascii.replace("1 CHAR UTF-8", "1 CHAR ASCII");
    QTest::newRow("ASCII named, UTF-8 stored") << ascii << "Zeile 7: Die Datei nennt ASCII";
    QTest::newRow("UTF-16 named UTF-8") << alsUtf16("UTF-16LE", QChar(0xFEFF) + QString::fromLatin1(gut))
                                        << "Die Datei ist UTF-16, nennt aber die Kodierung UTF-8";
    QByteArray unbekannt = gut;
    unbekannt.replace("1 CHAR UTF-8", "1 CHAR MACINTOSH");
    QTest::newRow("an unknown CHAR") << unbekannt << "Die Kodierung „MACINTOSH“ (Zeile 4: 1 CHAR MACINTOSH) kennt feiertermin-cli nicht";
    // The file alone would be accepted as version 7. It is refused because feindlicheDateien()
    // sets the version to 5.5.1 explicitly; the other rows never contradict that setting.
    QByteArray sieben = gut;
    sieben.replace("2 VERS 5.5.1", "2 VERS 7.0");
    QTest::newRow("--gedcom against the file's version") << sieben << "Die Datei ist nach GEDCOM 7.0 geschrieben";
}

void TstGedcomDatei::feindlicheDateien()
{
    QFETCH(QByteArray, daten);
    QFETCH(QString, meldung);
    GedcomDateiOptionen o;
    // The low limit lets a short row reach it: "2 NOTE " with 200 letters has 207 characters. The
    // other rows must keep their lines below 100, or they would fail with this message instead of
    // their own.
    o.hoechstensZeile = 100;
    o.versionGesetzt = true; // 5.5.1
    const GedcomErgebnis r = verarbeiteGedcomDatei(daten, o);
    QCOMPARE(r.status, int(GedcomUnlesbar));
    // A refused file gives no partial output, even if the fault comes after lines that could have
    // been converted.
    QVERIFY(r.ausgabe.isEmpty());
    QVERIFY2(r.fehler.contains(meldung), qPrintable(r.fehler));
    QVERIFY2(r.fehler.endsWith(QLatin1Char('.')), qPrintable(r.fehler));
}

void TstGedcomDatei::nieDieEingabedatei()
{
    // -o naming the input, by itself, through a symbolic link, through a
    // hard link or another path: refused, the input untouched.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString ein = dir.filePath(QStringLiteral("baum.ged"));
    const QByteArray inhalt = datei("2 DATE Judica 1738\n");
    {
        QFile f(ein);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    QVERIFY(QFile::link(ein, dir.filePath(QStringLiteral("verweis.ged"))));
    // QFile::link makes symbolic links only, so the hard link needs the POSIX call. It has another
    // name and no link to follow, so comparing resolved paths would not reveal it as the input.
    QCOMPARE(::link(QFile::encodeName(ein).constData(), QFile::encodeName(dir.filePath(QStringLiteral("hart.ged"))).constData()), 0);
    // The directory must exist, as the system resolves "unter/.." only through a real one.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("unter")));
    for (const QString &ziel : {ein, dir.filePath(QStringLiteral("verweis.ged")), dir.filePath(QStringLiteral("hart.ged")),
                                dir.filePath(QStringLiteral("unter/../baum.ged"))}) {
        // The report is written to a file as well and could destroy the input just like the
        // output, so both options are tried with every path.
        for (const char *option : {"-o", "--bericht"}) {
            const Lauf l = starte({QStringLiteral("--gedcom-datei"), ein, QLatin1String(option), ziel});
            QCOMPARE(l.status, 2);
            QVERIFY2(l.err.contains(QStringLiteral("ist die Eingabedatei selbst")), qPrintable(l.err));
            QVERIFY(l.out.isEmpty());
            QCOMPARE(lies(ein), inhalt);
        }
    }
}

void TstGedcomDatei::ausgabeUndBericht()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString ein = dir.filePath(QStringLiteral("baum.ged")), aus = dir.filePath(QStringLiteral("neu.ged")),
                  bericht = dir.filePath(QStringLiteral("bericht.txt"));
    {
        QFile f(ein);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(datei("2 DATE Judica 1738\n1 BURI\n2 DATE Ostern irgendwann 1740\n"));
    }
    // The real program: the file written whole, the report in its file, the
    // status saying that something was left.
    QProcess p;
    // The second DATE begins with a known name but does not read as a whole, so one run covers
    // both a converted and a remaining value.
    p.start(QStringLiteral(FEIERTERMIN_CLI), {QStringLiteral("--gedcom-datei"), ein, QStringLiteral("-o"), aus,
                                              QStringLiteral("--bericht"), bericht});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), int(GedcomEtwasGeblieben));
    QCOMPARE(p.readAllStandardOutput(), QByteArray());
    // Standard output stays empty when -o is given; the summary goes to standard error.
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()), QStringLiteral("feiertermin-cli: 1 Datum umgerechnet, 1 belassen.\n"));
    QCOMPARE(ereignisVon(lies(aus)),
             QByteArray("2 DATE 23 MAR 1738\n2 NOTE Judica 1738\n1 BURI\n2 DATE Ostern irgendwann 1740\n"));
    const QString b = QString::fromUtf8(lies(bericht));
    QVERIFY2(b.startsWith(QStringLiteral("Zeile 7: „Judica 1738“ → „23 MAR 1738“")), qPrintable(b));
    QVERIFY2(b.contains(QStringLiteral("Zeile 9: „Ostern irgendwann 1740“ bleibt: ")), qPrintable(b));
    // The three files are the input, the output and the report.
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).size() == 3); // no temporary file left

    // A file that cannot be read leaves no output file behind, and an old one as it was.
    {
        QFile f(ein);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The same kind of file without its TRLR. The output of the first run is still there and
        // serves as the old file that must survive.
        f.write("0 HEAD\n1 GEDC\n2 VERS 5.5.1\n1 CHAR UTF-8\n0 @I1@ INDI\n1 BAPM\n2 DATE Judica 1738\n");
    }
    const Lauf l = starte({QStringLiteral("--gedcom-datei"), ein, QStringLiteral("-o"), aus});
    QCOMPARE(l.status, int(GedcomUnlesbar));
    QVERIFY2(l.err.contains(QStringLiteral("sie ist wohl abgeschnitten")), qPrintable(l.err));
    QCOMPARE(ereignisVon(lies(aus)),
             QByteArray("2 DATE 23 MAR 1738\n2 NOTE Judica 1738\n1 BURI\n2 DATE Ostern irgendwann 1740\n"));

    // Usage errors.
    for (const QStringList &a :
         {QStringList{QStringLiteral("-o"), aus}, QStringList{QStringLiteral("--gedcom-datei"), ein, QStringLiteral("--wortlaut")},
          QStringList{QStringLiteral("--gedcom-datei"), ein, QStringLiteral("1738")},
          QStringList{QStringLiteral("--gedcom-datei"), dir.filePath(QStringLiteral("fehlt.ged"))}}) {
        const Lauf f = starte(a);
        QCOMPARE(f.status, 2);
        QVERIFY(f.out.isEmpty());
    }
}

// Starts the tests with a QCoreApplication, so no display is needed. The .moc file is included
// below because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstGedcomDatei)
#include "tst_gedcom_datei.moc"
