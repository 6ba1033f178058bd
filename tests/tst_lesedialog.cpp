// The register reader: opened from "Extras" only on first use; typing gives
// the same lines as feiertermin-cli, with notes, errors and suggestions; the
// copy buttons, Enter and the list as the batch mode's TSV; the remembered
// choices; labels, accessible names and the tab order.
#include "auskunft.h"
#include "cli_lauf.h"
#include "gebiete.h"
#include "lesedialog.h"
#include "mainwindow.h"

#include <QtTest>
#include <QtWidgets>

namespace {

// One set of choices in the dialog, used both to set its fields (waehle) and to build the matching
// command line (optionen). The data rows fill it by position, for example {"julianisch", false,
// true, true} is 5.5.1 with the words as INT. A new field therefore belongs at the end: put in the
// middle it would shift the values of the rows without a compile error where the types agree.
struct Wahl {
    QString kalender = QStringLiteral("gregorianisch"); // or a territory
    bool gedcom7 = false;
    bool wortlaut = false;
    // Counts only where it can: waehle() lets gedcom7 win over it, and optionen() looks at it only
    // when wortlaut is set.
    bool int551 = false; // under 5.5.1 the words in the date, "INT … (…)"
    QString bistum = QString();       // a key of bistuemer.h, or as the territory
    QString jahresanfang = QString(); // a style's key, or as the territory or diocese
};

// The dialog's fields, found by object name as a user finds them by label.
struct Felder {
    // Not owned. The pointer must outlive each use of the struct, so a Felder is made again
    // whenever its dialog is.
    Lesedialog *d;
    // Looks a child up by type and object name together, so a field that changes its widget class
    // is not found either. A field that is not found ends the whole test program through qFatal,
    // which spares the callers a null check and names the object.
    template <typename T> T *kind(const char *name) const
    {
        T *o = d->findChild<T *>(QLatin1String(name));
        if (!o)
            qFatal("no object %s", name);
        return o;
    }
    QLineEdit *termin() const { return kind<QLineEdit>("terminFeld"); }
    QLineEdit *jahr() const { return kind<QLineEdit>("jahrFeld"); }
    QLineEdit *datum() const { return kind<QLineEdit>("datumFeld"); }
    QComboBox *kalender() const { return kind<QComboBox>("kalenderFeld"); }
    QString text(const char *name) const { return kind<QPlainTextEdit>(name)->toPlainText(); }
    QString ergebnis() const { return text("ergebnisZeile"); }
    QString gedcom() const { return text("gedcomZeile"); }
    QString meldungen() const { return text("meldungen"); }
    QListWidget *vorschlaege() const { return kind<QListWidget>("vorschlaege"); }

    // Puts the choices in through the widgets, so the dialog reacts as it would to a user. The
    // calendar box is editable: setCurrentText() also takes text that is no entry, such as "j",
    // "JULIA" or "mondkalender", and several rows rely on that.
    void waehle(const Wahl &w) const
    {
        kalender()->setCurrentText(w.kalender);
        // The box has three entries in this order: 5.5.1, 5.5.1 with INT, and 7. A change of that
        // order in the form has to be followed here.
        kind<QComboBox>("gedcomVersion")->setCurrentIndex(w.gedcom7 ? 2 : w.int551 ? 1 : 0);
        kind<QCheckBox>("wortlautFeld")->setChecked(w.wortlaut);
        // The entries are found by their data, the key, and not by the text shown. A key the box
        // does not hold gives index -1, which leaves the box without a choice and raises no error
        // at this point.
        kind<QComboBox>("bistumFeld")->setCurrentIndex(kind<QComboBox>("bistumFeld")->findData(w.bistum));
        kind<QComboBox>("jahresanfangFeld")
            ->setCurrentIndex(kind<QComboBox>("jahresanfangFeld")->findData(w.jahresanfang));
    }
    // Replaces the field's text by single key events, so the dialog also passes through each
    // unfinished state ("J", "Ju", "Jud", …) before the last one. An empty text only clears the
    // field.
    void tippe(QLineEdit *feld, const QString &text) const
    {
        feld->clear();
        for (const QChar c : text) { // QTest::keyClicks knows ASCII only
            // The key code is unknown for umlauts and the like, so the character travels as the
            // event's text, which is what a line edit inserts.
            if (c.unicode() < 128)
                QTest::keyClick(feld, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
};

// Runs the command line program and gives back the lines of its standard output. The lines of
// standard error come back in meldungen, whose old contents are dropped, without the program's
// name in front, since the dialog shows its messages without it.
QStringList cli(const QStringList &argumente, QStringList &meldungen, const QByteArray &eingabe = {})
{
    const Lauf l = starte(argumente, eingabe);
    meldungen.clear();
    // Each line is a copy because remove() changes it in place. The cut is by length alone, the 17
    // characters of the prefix, and so counts on each remaining line beginning with it.
    for (QString z : l.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!z.startsWith(QLatin1String("Alle Betriebsarten"))) // the usage hint of the command line
            meldungen << z.remove(0, int(qstrlen("feiertermin-cli: ")));
    return l.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Translates a Wahl into the options that ask the command line for the same thing. This is the
// counterpart of Felder::waehle(): a new choice has to be added in both, or the comparisons would
// set the two sides differently.
QStringList optionen(const Wahl &w)
{
    QStringList o;
    // The calendar text is read by the function of the program and not by a table here, so a
    // territory's name and its key both end up as the same --gebiet option, "Kurfürstentum
    // Sachsen" like "sachsen".
    const Kalenderwahl k = leseKalenderwahl(w.kalender);
    if (k.gebiet)
        o << QStringLiteral("--gebiet") << k.gebiet->schluessel;
    if (k.isJulianisch)
        o << QStringLiteral("-j");
    if (k.regel == Osterrechnung::Evangelisch)
        o << QStringLiteral("--evangelisch");
    if (w.gedcom7)
        o << QStringLiteral("--gedcom") << QStringLiteral("7");
    if (w.wortlaut)
        o << (w.int551 ? QStringLiteral("--wortlaut=int") : QStringLiteral("--wortlaut"));
    if (!w.bistum.isEmpty())
        o << QStringLiteral("--bistum") << w.bistum;
    if (!w.jahresanfang.isEmpty())
        o << QStringLiteral("--jahresanfang") << w.jahresanfang;
    return o;
}

// Splits a field's text for comparison with cli(), which drops empty lines too. An empty field
// thus gives an empty list and not a list holding one empty string.
QStringList zeilen(const QString &text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// Lets a Wahl be a column of the data tables: addColumn<Wahl>() and QFETCH need it as a metatype.
// The macro specialises a template of Qt's and so has to stand outside the unnamed namespace,
// after the complete type.
Q_DECLARE_METATYPE(Wahl)

class TstLesedialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<Lesedialog> dialog;
    // Refers to the dialog above and is set along with it in init(). Once the dialog is reset, the
    // pointer in it is stale until the next init().
    Felder f{nullptr};

private slots:
    // Qt Test runs the slots in the order of their declaration, this one once at the start, and
    // init() and cleanup() around each data row. So each row gets a dialog of its own.
    void initTestCase();
    void init();
    void cleanup() { dialog.reset(); }

    void erstBeimErstenGebrauch();
    void kirchenbuchtext_data();
    void kirchenbuchtext();
    void tippen_data();
    void tippen();
    void gleichWieCli_data();
    void gleichWieCli();
    void datumGleichWieCli_data();
    void datumGleichWieCli();
    void vorschlagKlicken();
    void kopieren();
    void listeAlsStapel_data();
    void listeAlsStapel();
    void wahlenBleiben();
    void ersterStartNachJahr();
    void nachJahr_data();
    void nachJahr();
    void nachJahrWieDasJahr();
    void zugaenglich();
};

void TstLesedialog::initTestCase()
{
    // Never the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    // An organisation name of its own keeps the settings of the tests apart from those of the
    // program. It has to be set before the first dialog is made, which happens in init(), after
    // this function.
    QCoreApplication::setOrganizationName(QStringLiteral("feiertermin-test"));
    // Choices left by an earlier run would otherwise be read by the first dialog. The application
    // name must be the one the dialog stores under.
    QSettings(QCoreApplication::organizationName(), QStringLiteral("feiertermin")).clear();
}

void TstLesedialog::init()
{
    dialog = std::make_unique<Lesedialog>();
    f = Felder{dialog.get()};
    // A new dialog takes over the choices remembered from the one before, or "nach Jahr" if there
    // are none. Setting all of them here makes each row start from plain Gregorian, whatever ran
    // before it.
    f.waehle(Wahl());
}

// Checks that the main window makes the dialog at the first call, keeps it, and shows the same one
// again. The dialog made by init() does not disturb the counts, because it is no child of this
// window.
void TstLesedialog::erstBeimErstenGebrauch()
{
    MainWindow w;
    w.show();
    w.activateWindow(); // without a window manager nobody else activates it
    // The key below is meant as a shortcut, and Qt matches a window's shortcuts only while that
    // window is active.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(!w.findChild<Lesedialog *>());
    QTest::keyClick(&w, Qt::Key_L, Qt::ControlModifier);
    // The list of pointers is kept for the comparison after the second opening: equal lists mean
    // the same object, where a mere count would also accept a dialog deleted and made anew.
    const auto dialoge = w.findChildren<Lesedialog *>();
    QCOMPARE(dialoge.size(), 1);
    // Not modal, so the main window can still be used while the dialog is open.
    QVERIFY(dialoge.first()->isVisible() && !dialoge.first()->isModal());
    dialoge.first()->close();
    w.findChild<QAction *>(QStringLiteral("actionLesen"))->trigger(); // the same dialog again
    QCOMPARE(w.findChildren<Lesedialog *>(), dialoge);
    QVERIFY(dialoge.first()->isVisible());
    // The window itself is untouched.
    QVERIFY(w.findChild<QLineEdit *>(QStringLiteral("Ausgabe"))->text().isEmpty());
}

// Splitting the typed line into words and year, and putting a suggestion back into it. A number of
// three or four digits at either end is taken as the year; in the rows with ok false the year is
// 0.
void TstLesedialog::kirchenbuchtext_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("jahrFeld");
    QTest::addColumn<QString>("termin");
    QTest::addColumn<int>("jahr");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("mitVorschlag"); // the text with "Judica" put in
    const QString judica = QStringLiteral("Judica");
    QTest::newRow("year at the end") << "Dom. III p. Trin. 1750" << "" << "Dom. III p. Trin." << 1750 << true
                                     << "Judica 1750";
    // The comma belongs to neither part: it goes from the term, and the suggestion is joined to
    // the year by a single space.
    QTest::newRow("year at the start, with a comma")
        << "1750, Dom. III p. Trin." << "" << "Dom. III p. Trin." << 1750 << true << "1750 Judica";
    QTest::newRow("year closed by a full stop") << "Judica 1738." << "" << "Judica" << 1738 << true << "Judica 1738";
    QTest::newRow("three digits are a year") << "Michaelis 950" << "" << "Michaelis" << 950 << true << "Judica 950";
    // Since 25 is not taken for a year, it stays in the term, and the suggestion then replaces the
    // whole text and not only the words before the number.
    QTest::newRow("two digits are a count, not a year")
        << "Dom. 25 p. Trin. 25" << "" << "Dom. 25 p. Trin. 25" << 0 << false << judica;
    QTest::newRow("year from the field") << "Dom. 25 p. Trin." << "1750" << "Dom. 25 p. Trin." << 1750 << true
                                         << judica;
    // The limit on digits holds for the text alone. In its own field a number can only be meant as
    // the year, so 33 is accepted.
    QTest::newRow("year below 100 from the field") << "Judica" << "33" << "Judica" << 33 << true << judica;
    QTest::newRow("same year in both") << "Judica 1738" << "1738" << "Judica" << 1738 << true << "Judica 1738";
    // Two different years are an error and neither is preferred, but the words are still split off
    // and the suggestion still keeps the year of the text.
    QTest::newRow("two years") << "Judica 1738" << "1740" << "Judica" << 0 << false << "Judica 1738";
    QTest::newRow("no year") << "Judica" << "" << "Judica" << 0 << false << judica;
    // 0000 is recognised as a year by its form, so it leaves the term and stays beside the
    // suggestion, yet it is not accepted as a value.
    QTest::newRow("year 0") << "Judica 0000" << "" << "Judica" << 0 << false << "Judica 0000";
    // ok() speaks for the year only: here it is true although the term is empty. A caller has to
    // look at the term separately.
    QTest::newRow("the year alone") << "1738" << "" << "" << 1738 << true << "Judica 1738";
    // Without a space before the digits there is no year at the end, so the whole text remains the
    // term and a suggestion replaces all of it.
    QTest::newRow("digits inside the words stay") << "Judica1738" << "" << "Judica1738" << 0 << false << judica;
}

void TstLesedialog::kirchenbuchtext()
{
    QFETCH(QString, text);
    QFETCH(QString, jahrFeld);
    QFETCH(QString, termin);
    QFETCH(int, jahr);
    QFETCH(bool, ok);
    QFETCH(QString, mitVorschlag);
    const Kirchenbuchtext k = leseKirchenbuchtext(text, jahrFeld);
    QCOMPARE(k.termin, termin);
    QCOMPARE(k.jahr, jahr);
    QCOMPARE(k.ok(), ok);
    // The :: is needed because QFETCH has just made a local string of the same name, which hides
    // the function.
    QCOMPARE(::mitVorschlag(text, QStringLiteral("Judica")), mitVorschlag);
}

// Lines worked out beforehand and written in full, so that an error shared by dialog and command
// line, which gleichWieCli() could not notice, shows up here.
void TstLesedialog::tippen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("jahr");
    QTest::addColumn<Wahl>("wahl");
    QTest::addColumn<QString>("ergebnis");
    QTest::addColumn<QString>("gedcom");
    // An empty entry is a claim as well: tippen() then demands that no message at all appears.
    QTest::addColumn<QString>("meldung"); // a part of the notes and errors
    const Wahl greg, jul{QStringLiteral("julianisch"), false, false};
    // Julian Easter 1738 was 2 April, and Judica is two weeks before it, 19 March. The Gregorian
    // date is 11 days on in that century, 30 March.
    QTest::newRow("Julian Sunday, year in the text")
        << "Judica 1738" << "" << jul << "Judica/Passionssonntag: 19.3.1738 (jul.) - 30.3.1738 (greg.)"
        << "@#DJULIAN@ 19 MAR 1738" << "";
    // Easter 1750 was 29 March, so Trinity was 24 May, and 25 weeks later it is 15 November. The
    // first Sunday in Advent was 29 November, which leaves room for 26 Sundays; the row asking for
    // the 27th further down must therefore fail.
    QTest::newRow("counted on after Trinity, year in its field")
        << "Dom. XXV p. Trin." << "1750" << greg << "Vorletzter So. i. KJ/Volkstrauertag: 15.11.1750"
        << "15 NOV 1750" << "zählen bis zum 1. Advent weiter";
    QTest::newRow("day after a Sunday") << "fer. II p. Judica 1738" << "" << jul
                                        << "Montag nach Judica/Passionssonntag: 20.3.1738 (jul.) - 31.3.1738 (greg.)"
                                        << "@#DJULIAN@ 20 MAR 1738" << "";
    QTest::newRow("words beside the date, 5.5.1: DATE and NOTE")
        << "Judica 1738" << "" << Wahl{QStringLiteral("julianisch"), false, true}
        << "Judica/Passionssonntag: 19.3.1738 (jul.) - 30.3.1738 (greg.)"
        << "2 DATE @#DJULIAN@ 19 MAR 1738\n2 NOTE Judica 1738" << "";
    QTest::newRow("words in the date, 5.5.1 with INT")
        << "Judica 1738" << "" << Wahl{QStringLiteral("julianisch"), false, true, true}
        << "Judica/Passionssonntag: 19.3.1738 (jul.) - 30.3.1738 (greg.)"
        << "INT @#DJULIAN@ 19 MAR 1738 (Judica 1738)" << "";
    QTest::newRow("words with the date, 7: DATE and PHRASE")
        << "Judica 1738" << "" << Wahl{QStringLiteral("julianisch"), true, true}
        << "Judica/Passionssonntag: 19.3.1738 (jul.) - 30.3.1738 (greg.)"
        << "2 DATE JULIAN 19 MAR 1738\n3 PHRASE Judica 1738" << "";
    // In 1724 the Protestant reckoning put Easter on 9 April, a week before the Gregorian 16
    // April. Without that rule Good Friday would come out as 14 April.
    QTest::newRow("Protestant Easter: note")
        << "Karfreitag 1724" << "" << Wahl{QStringLiteral("gregorianisch, evangelisches Ostern"), false, false}
        << "Karfreitag: 7.4.1724" << "7 APR 1724" << "Hinweis: Ostern 1724 nach der Rechnung der evangelischen";
    QTest::newRow("calendar typed short") << "Judica 1738" << "" << Wahl{QStringLiteral("j"), false, false}
                                          << "Judica/Passionssonntag: 19.3.1738 (jul.) - 30.3.1738 (greg.)"
                                          << "@#DJULIAN@ 19 MAR 1738" << "";
    QTest::newRow("calendar typed in part") << "Judica 1738" << "" << Wahl{QStringLiteral("JULIA"), false, false}
                                            << "Judica/Passionssonntag: 19.3.1738 (jul.) - 30.3.1738 (greg.)"
                                            << "@#DJULIAN@ 19 MAR 1738" << "";
    // Christmas 2016 was itself a Sunday, so the Sunday after it fell on 1 January 2017; the one
    // after Christmas 2017 was 31 December. Both lie in the year asked for, and both fields list
    // them in the same order, one line each.
    QTest::newRow("two days of one name: both, and a note")
        << "1. So. n. Weihn. 2017" << "" << greg
        << "1. Sonntag nach Weihnachten: 1.1.2017\n1. Sonntag nach Weihnachten: 31.12.2017"
        << "1 JAN 2017\n31 DEC 2017" << "hat zwei Sonntage";
    QTest::newRow("feast instead of a missing Sunday: note")
        << "Epiphanias 1700" << "" << greg << "Epiphanias: 6.1.1700" << "6 JAN 1700" << "Ausgegeben wird das Fest";
    QTest::newRow("a name other feasts bear too: note") << "Pauli 1738" << "" << greg
                                                         << "Pauli Bekehrung: 25.1.1738" << "25 JAN 1738"
                                                         << "so heißen auch „Paulus der Einsiedler“ (15.1.)";
    QTest::newRow("a word read tolerantly: note") << "uff Fritagh nach Martini 1738" << "" << greg
                                                  << "Freitag nach Martini: 14.11.1738" << "14 NOV 1738"
                                                  << "Hinweis: Gelesen als „Freitag nach Martini“ („fritagh“ als „fritag“).";
    // Gallus, 16.10.1508 (jul.), was a Monday.
    QTest::newRow("a weekday that does not fit the feast") << "Sonntag Galli 1508" << "" << jul << "" << ""
                                                           << "ein Montag, kein Sonntag. Auf einen Sonntag fällt der Tag";
    QTest::newRow("error with suggestion") << "Jdica 1738" << "" << greg << "" << "" << "Meinten Sie „Judica“?";
    QTest::newRow("Sunday the year lacks") << "Dom. 27 p. Trin. 1750" << "" << greg << "" << ""
                                           << "hat nur 26 Sonntage nach Trinitatis";
    QTest::newRow("no year") << "Judica" << "" << greg << "" << "" << "Es fehlt das Jahr";
    QTest::newRow("unknown calendar") << "Judica 1738" << "" << Wahl{QStringLiteral("mondkalender"), false, false}
                                      << "" << "" << "Unbekannter Kalender oder unbekanntes Gebiet „mondkalender“";
    // Judica fell on 28 March, after the change of 1 March 1700, so the result is Gregorian, says
    // since when, and the GEDCOM value carries no escape.
    QTest::newRow("territory: the calendar in force there")
        << "Judica 1700" << "" << Wahl{QStringLiteral("Kurfürstentum Sachsen"), false, false}
        << "Judica/Passionssonntag: 28.3.1700 – gregorianisch, in Sachsen seit 1.3.1700" << "28 MAR 1700" << "";
    QTest::newRow("territory by its key") << "Michaelis 1700" << "" << Wahl{QStringLiteral("sachsen"), false, false}
                                          << "Michaelis: 29.9.1700 – gregorianisch, in Sachsen seit 1.3.1700"
                                          << "29 SEP 1700" << "";
    // Julian Easter 1530 was 17 April (golden number 11; Meeus's Julian algorithm).
    QTest::newRow("period: a range") << "in den Osterfeiertagen 1530" << "" << jul
                                     << "Osterfeiertage: 17.4.1530 bis 19.4.1530 (jul.) - 27.4.1530 bis 29.4.1530 (greg.)"
                                     << "BET @#DJULIAN@ 17 APR 1530 AND @#DJULIAN@ 19 APR 1530" << "";
    QTest::newRow("vague date: about") << "um Michaelis 1530" << "" << jul
                                       << "um Michaelis: etwa 29.9.1530 (jul.) - etwa 9.10.1530 (greg.)"
                                       << "ABT @#DJULIAN@ 29 SEP 1530" << "";
    // The Gregorian date with four digits of year (Easter 325 and 999 as in tst_cli).
    QTest::newRow("year below 1000, Julian") << "Ostern 325" << "" << jul
                                             << "Ostern/Paschatos: 18.4.325 (jul.) - 19.4.0325 (greg.)"
                                             << "@#DJULIAN@ 18 APR 325" << "";
    QTest::newRow("year below 1000, Gregorian") << "Ostern 999" << "" << greg << "Ostern/Paschatos: 14.4.0999"
                                                << "14 APR 999" << "Den gregorianischen Kalender gab es noch nicht";
    // An untouched dialog stays silent: unlike a term without a year, no input at all is no error.
    QTest::newRow("nothing typed") << "" << "" << greg << "" << "" << "";
}

// Types one row's input and compares what the three output fields show. The comparison follows the
// last key at once, without waiting, so the dialog has to work out its result while it handles the
// key.
void TstLesedialog::tippen()
{
    QFETCH(QString, text);
    QFETCH(QString, jahr);
    QFETCH(Wahl, wahl);
    QFETCH(QString, ergebnis);
    QFETCH(QString, gedcom);
    QFETCH(QString, meldung);
    f.waehle(wahl);
    f.tippe(f.jahr(), jahr);
    f.tippe(f.termin(), text);
    QCOMPARE(f.ergebnis(), ergebnis);
    QCOMPARE(f.gedcom(), gedcom);
    if (meldung.isEmpty())
        QCOMPARE(f.meldungen(), QString());
    else
        QVERIFY2(f.meldungen().contains(meldung), qPrintable(f.meldungen()));
}

// Inputs for the comparison with the command line. The dialog gets the year inside the text, the
// command line gets it as an argument of its own, so text must equal jahr and termin put together
// in each row.
void TstLesedialog::gleichWieCli_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("jahr");
    QTest::addColumn<QString>("termin"); // as the command line gets it
    QTest::addColumn<Wahl>("wahl");
    const Wahl greg, jul{QStringLiteral("julianisch"), false, false};
    // Spares the rows the conversions. fromUtf8 is used because some of the names contain umlauts.
    const auto zeile = [](const char *name, const char *text, const char *jahr, const char *termin, const Wahl &w) {
        QTest::newRow(name) << QString::fromUtf8(text) << QString::fromUtf8(jahr) << QString::fromUtf8(termin) << w;
    };
    zeile("Sunday", "Judica 1738", "1738", "Judica", jul);
    zeile("counted Sunday, Latin", "Dom. III p. Trin. 1750", "1750", "Dom. III p. Trin.", greg);
    zeile("counted on: note", "Dom. XXV p. Trin. 1750", "1750", "Dom. XXV p. Trin.", jul);
    zeile("feast in the genitive", "in festo Michaelis 1700", "1700", "in festo Michaelis", jul);
    zeile("weekday before a feast", "Sonnabend vor Michaelis 1700", "1700", "Sonnabend vor Michaelis", greg);
    zeile("unknown feast", "Mittwoch nach Vincula Petri 1535", "1535", "Mittwoch nach Vincula Petri", jul);
    zeile("umlauts", "Sonntag nach Mariä Heimsuchung 1650", "1650", "Sonntag nach Mariä Heimsuchung", jul);
    zeile("two Sundays of one name", "1. So. n. Weihn. 2017", "2017", "1. So. n. Weihn.", greg);
    zeile("misspelt", "Montag nach Jdica 1738", "1738", "Montag nach Jdica", greg);
    zeile("Protestant Easter", "1744 Ostermontag", "1744", "Ostermontag",
          Wahl{QStringLiteral("gregorianisch, evangelisches Ostern"), false, false});
    // Under 5.5.1 the words of a date are themselves put in brackets, as in "INT … (Judica 1738)".
    // Words that bring their own brackets are the awkward case, tried here beside the date and
    // below inside it.
    zeile("words, 5.5.1, brackets", "Judica (Taufe) 1738", "1738", "Judica (Taufe)",
          Wahl{QStringLiteral("julianisch"), false, true});
    zeile("words, 5.5.1 INT, brackets", "Judica (Taufe) 1738", "1738", "Judica (Taufe)",
          Wahl{QStringLiteral("julianisch"), false, true, true});
    zeile("territory", "Dom. III p. Trin. 1700", "1700", "Dom. III p. Trin.", Wahl{QStringLiteral("sachsen")});
    zeile("territory, Swedish style", "Judica 1711", "1711", "Judica", Wahl{QStringLiteral("schweden")});
    // The Gregorian 1 March 1700 is the Julian 19 February, so the last days of February, where
    // this feast falls, did not exist in that territory.
    zeile("territory, a feast in the switch year", "Matthiae 1700", "1700", "Matthiae",
          Wahl{QStringLiteral("sachsen")});
    zeile("words, 7", "Dom. Sexag. 1701", "1701", "Dom. Sexag.", Wahl{QStringLiteral("julianisch"), true, true});
    zeile("GEDCOM 7", "Pfingsten 1600", "1600", "Pfingsten", Wahl{QStringLiteral("julianisch"), true, false});
    zeile("period", "in den Osterfeiertagen 1530", "1530", "in den Osterfeiertagen", jul);
    zeile("vague date, 7", "um Michaelis 1530", "1530", "um Michaelis", Wahl{QStringLiteral("julianisch"), true, false});
    zeile("period with words", "Pfingstfeiertage 1530", "1530", "Pfingstfeiertage", Wahl{QStringLiteral("julianisch"), false, true});
    // Short form for the rows that depend on a place; GEDCOM 7 and INT stay off in all of them.
    const auto amOrt = [](const char *kalender, bool wortlaut, const char *bistum, const char *stil) {
        return Wahl{QString::fromUtf8(kalender), false, wortlaut, false, QString::fromUtf8(bistum), QString::fromUtf8(stil)};
    };
    zeile("the diocese's day", "Otto von Bamberg 1300", "1300", "Otto von Bamberg", amOrt("julianisch", false, "bamberg", ""));
    zeile("a feast of one diocese", "Adventus Kiliani 1513", "1513", "Adventus Kiliani", amOrt("julianisch", false, "", ""));
    zeile("the territory's main diocese", "Georg 1500", "1500", "Georg", amOrt("boehmen", false, "", ""));
    // Where the year begins at Christmas, 27 December already belongs to the new year: "1400" in
    // the source is 1399 in today's count.
    zeile("the year's beginning, with the words", "Johannes Evangelist 1400", "1400", "Johannes Evangelist",
          amOrt("julianisch", true, "", "weihnachten"));
    zeile("the territory's beginning of the year", "Mariä Verkündigung 1300", "1300", "Mariä Verkündigung",
          amOrt("kurkoeln", false, "", ""));
}

// Every line the command line writes, on standard output and as a message,
// stands in the dialog.
void TstLesedialog::gleichWieCli()
{
    QFETCH(QString, text);
    QFETCH(QString, jahr);
    QFETCH(QString, termin);
    QFETCH(Wahl, wahl);
    // The choices go in before the text; the year field stays empty, since the text holds the
    // year.
    f.waehle(wahl);
    f.tippe(f.termin(), text);
    QStringList meldungen;
    const QStringList aus = cli(optionen(wahl) << jahr << termin, meldungen);

    const QStringList ergebnis = zeilen(f.ergebnis()), gedcom = zeilen(f.gedcom());
    QStringList dialogAus;
    // The command line writes each hit as its result line followed by its GEDCOM lines, while the
    // dialog keeps the two kinds in separate fields. The lines are woven together again here: one
    // result with DATE and NOTE gives 2 lines per hit, two results with one line each give 1.
    // Without a hit the 0 avoids a division by zero.
    const int jeTreffer = ergebnis.isEmpty() ? 0 : gedcom.size() / ergebnis.size();
    for (int i = 0; i < ergebnis.size(); ++i)
        dialogAus << ergebnis.at(i) << gedcom.mid(i * jeTreffer, jeTreffer);
    QCOMPARE(dialogAus, aus);
    // Whole lists are compared, so the number, the order and the wording of the messages must
    // agree and not merely their presence.
    QCOMPARE(zeilen(f.meldungen()), meldungen);
}

// The reverse direction, from a date to the feast, again against the command line. Rows without a
// valid date belong here too, because the error texts have to agree as well.
void TstLesedialog::datumGleichWieCli_data()
{
    QTest::addColumn<QString>("datum");
    QTest::addColumn<Wahl>("wahl");
    const Wahl greg, jul{QStringLiteral("julianisch"), false, false};
    QTest::newRow("weekday after a Sunday, Julian") << "26.3.1738" << jul;
    // Easter 2016 was 27 March, so 25 March was Good Friday and the Annunciation at once.
    QTest::newRow("two feasts") << "25.3.2016" << greg;
    QTest::newRow("Protestant Easter: note")
        << "9.4.1724" << Wahl{QStringLiteral("gregorianisch, evangelisches Ostern"), false, false};
    QTest::newRow("GEDCOM 7") << "22.3.1738" << Wahl{QStringLiteral("julianisch"), true, false};
    QTest::newRow("no date of the calendar") << "30.2.1700" << greg;
    QTest::newRow("no date at all") << "Judica" << greg;
    QTest::newRow("territory") << "25.3.1700" << Wahl{QStringLiteral("sachsen")};
    QTest::newRow("territory, Swedish style") << "19.3.1711" << Wahl{QStringLiteral("schweden")};
    QTest::newRow("a diocese's feasts")
        << "30.9.1300" << Wahl{QStringLiteral("julianisch"), false, false, false, QStringLiteral("bamberg")};
    // With the year beginning at Christmas, 27 December 1400 of the source lies in 1399 by today's
    // count.
    QTest::newRow("a date in the source's year") << "27.12.1400"
                                                  << Wahl{QStringLiteral("julianisch"), false, false, false, QString(),
                                                          QStringLiteral("weihnachten")};
}

void TstLesedialog::datumGleichWieCli()
{
    QFETCH(QString, datum);
    QFETCH(Wahl, wahl);
    f.waehle(wahl);
    f.tippe(f.datum(), datum);
    QStringList meldungen;
    const QStringList aus = cli(optionen(wahl) << QStringLiteral("--datum") << datum, meldungen);
    // The date has a single output field, which holds the results first and the messages after
    // them; hence the sum of the two lists in this order.
    QCOMPARE(zeilen(f.text("datumZeilen")), aus + meldungen);
}

// A click on a suggestion corrects the words and keeps the year. The list shows "Montag nach
// Judica" without a year, and the field afterwards holds "Montag nach Judica 1738".
void TstLesedialog::vorschlagKlicken()
{
    f.tippe(f.termin(), QStringLiteral("Montag nach Jdica 1738"));
    QListWidget *liste = f.vorschlaege();
    QVERIFY(liste->isEnabled());
    QCOMPARE(liste->item(0)->text(), QStringLiteral("Montag nach Judica"));
    // visualItemRect() counts from the viewport, so the click has to go there; sent to the list
    // itself it would be off by the frame.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(0)).center());
    // Waits for the text, so the field may also be filled a moment after the click, from the event
    // loop. The checks after it rely on that having happened.
    QTRY_COMPARE(f.termin()->text(), QStringLiteral("Montag nach Judica 1738"));
    QCOMPARE(f.ergebnis(), QStringLiteral("Montag nach Judica/Passionssonntag: 24.3.1738"));
    QCOMPARE(f.meldungen(), QString());
    // The corrected text leaves nothing to suggest, so the list is emptied and also disabled,
    // which takes it out of the tab order.
    QCOMPARE(liste->count(), 0);
    QVERIFY(!liste->isEnabled());
}

// Each button copies its own field, and Enter in either input field copies the GEDCOM value of
// that input.
void TstLesedialog::kopieren()
{
    QClipboard *ablage = QGuiApplication::clipboard();
    f.waehle(Wahl{QStringLiteral("julianisch"), false, false});
    f.tippe(f.termin(), QStringLiteral("Judica 1738"));
    f.kind<QPushButton>("knopfErgebnis")->click();
    QCOMPARE(ablage->text(), QStringLiteral("Judica/Passionssonntag: 19.3.1738 (jul.) - 30.3.1738 (greg.)"));
    f.kind<QPushButton>("knopfGedcom")->click();
    QCOMPARE(ablage->text(), QStringLiteral("@#DJULIAN@ 19 MAR 1738"));

    // Emptied first, because the button has just put the same value there; otherwise the next
    // check would pass even if Enter did nothing.
    ablage->clear();
    QTest::keyClick(f.termin(), Qt::Key_Return);
    QCOMPARE(ablage->text(), QStringLiteral("@#DJULIAN@ 19 MAR 1738"));
    f.tippe(f.datum(), QStringLiteral("26.3.1738"));
    // Key_Enter is the key of the number pad, Key_Return the one of the main block; between them
    // the two fields try both.
    QTest::keyClick(f.datum(), Qt::Key_Enter);
    QCOMPARE(ablage->text(), QStringLiteral("@#DJULIAN@ 26 MAR 1738"));

    // Nothing to copy leaves the clipboard alone.
    f.tippe(f.termin(), QStringLiteral("Jdica 1738"));
    // The misspelt term has no result, so the value copied from the date before must still be
    // there.
    QTest::keyClick(f.termin(), Qt::Key_Return);
    QCOMPARE(ablage->text(), QStringLiteral("@#DJULIAN@ 26 MAR 1738"));
}

// Choices that change the columns of the copied list: each one has to give the same header and the
// same cells as the batch mode.
void TstLesedialog::listeAlsStapel_data()
{
    QTest::addColumn<Wahl>("wahl");
    QTest::newRow("plain") << Wahl();
    QTest::newRow("words under GEDCOM 7: column phrase") << Wahl{QStringLiteral("gregorianisch"), true, true};
    QTest::newRow("Protestant Easter: column osterrechnung")
        << Wahl{QStringLiteral("gregorianisch, evangelisches Ostern"), false, false};
    QTest::newRow("words beside the date under 5.5.1: column notiz") << Wahl{QStringLiteral("gregorianisch"), false, true};
    QTest::newRow("territory: column Gebiet") << Wahl{QStringLiteral("Kurfürstentum Sachsen")};
}

// The copied list is what the batch mode writes for its first three columns.
void TstLesedialog::listeAlsStapel()
{
    QFETCH(Wahl, wahl);
    f.waehle(wahl);
    auto *tabelle = f.kind<QTableWidget>("liste");
    // Fills in one entry and presses Enter, which adds a row to the list. The calendar is set for
    // each entry, since rows of one list may differ in it.
    const auto eintragen = [this](const QString &text, const QString &kalender) {
        f.kalender()->setCurrentText(kalender);
        f.tippe(f.termin(), text);
        QTest::keyClick(f.termin(), Qt::Key_Return);
    };
    const QString eigener = wahl.kalender;
    eintragen(QStringLiteral("Judica 1738"), QStringLiteral("julianisch"));
    eintragen(QStringLiteral("Judica 1738"), QStringLiteral("julianisch")); // Enter twice: one row
    eintragen(QStringLiteral("Karfreitag 1724"), eigener);
    eintragen(QStringLiteral("1. So. n. Weihn. 2017"), eigener);
    // Two entries without a result follow. They get rows like the others, and the quotation marks
    // in this one have to pass through the list and the batch mode in the same form.
    eintragen(QStringLiteral("Jdica \"Taufe\" 1738"), eigener);
    eintragen(QStringLiteral("Dom. 27 p. Trin. 1750"), eigener);
    // Six entries make five rows: the repeated one is not added again, the two without a result
    // count, and the term with two dates takes a single row.
    QCOMPARE(tabelle->rowCount(), 5);
    QCOMPARE(tabelle->item(0, 3)->text(), QStringLiteral("Judica/Passionssonntag: 19.3.1738 (jul.) - 30.3.1738 (greg.)"));
    f.kind<QPushButton>("knopfListe")->click();
    const QString tsv = QGuiApplication::clipboard()->text();

    // The input columns: Jahr, Termin, Kalender and, with a territory, Gebiet.
    const int eingaben = tsv.startsWith(QLatin1String("Jahr\tTermin\tKalender\tGebiet")) ? 4 : 3;
    QByteArray eingabe;
    for (const QString &z : tsv.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        eingabe += z.section(QLatin1Char('\t'), 0, eingaben - 1).toUtf8() + '\n';
    QStringList meldungen;
    QStringList o = optionen(wahl);
    // The calendar stands in each row, so the option for all rows is left out. The other options
    // stay, as no input column replaces them.
    o.removeAll(QStringLiteral("-j"));
    const int gebiet = o.indexOf(QStringLiteral("--gebiet"));
    // Two elements go, the option and the key after it. Removing only the first would leave the
    // key as a stray argument.
    if (gebiet >= 0) // the list names its territory in the column
        o.erase(o.begin() + gebiet, o.begin() + gebiet + 2);
    const QStringList stapel = cli(o << QStringLiteral("--format") << QStringLiteral("tsv") << QStringLiteral("--stapel"),
                                   meldungen, eingabe);
    // Compares the header and all cells, those worked out by the dialog against those the batch
    // mode has just worked out from the input columns.
    QCOMPARE(tsv.split(QLatin1Char('\n'), Qt::SkipEmptyParts), stapel);
}

// The choices are remembered across dialogs. The first dialog is still alive when the new ones are
// made, so the values must have been stored at the change and not only when a dialog closes.
void TstLesedialog::wahlenBleiben()
{
    f.waehle(Wahl{QStringLiteral("jul"), true, false}); // kept by its name
    // The text stays in the box, but the last valid choice, "julianisch", must remain the stored
    // one.
    f.kalender()->setCurrentText(QStringLiteral("mondkalender")); // not a choice: not kept
    Lesedialog neu;
    const Felder g{&neu};
    QCOMPARE(g.kalender()->currentText(), QStringLiteral("julianisch"));
    QCOMPARE(g.kind<QComboBox>("gedcomVersion")->currentText(), QStringLiteral("7"));
    f.waehle(Wahl{QStringLiteral("sachsen"), false, false, true}); // a territory by its key: kept by its name
    // A dialog without a name is enough here: it lives to the end of this statement, long enough
    // to read the text of its box.
    QCOMPARE(Lesedialog().findChild<QComboBox *>(QStringLiteral("kalenderFeld"))->currentText(),
             QStringLiteral("Kurfürstentum Sachsen"));
    f.waehle(Wahl{QStringLiteral("julianisch"), false, false, false, QStringLiteral("paderborn"), QStringLiteral("ostern")});
    {
        Lesedialog ort;
        const Felder h{&ort};
        QCOMPARE(h.kind<QComboBox>("bistumFeld")->currentText(), QStringLiteral("Paderborn"));
        QCOMPARE(h.kind<QComboBox>("jahresanfangFeld")->currentText(), QStringLiteral("Ostern"));
    }
    // Puts the defaults back into the stored settings, so that no diocese or beginning of the year
    // lingers after this test.
    f.waehle(Wahl());
}

// Without a remembered choice the dialog reckons "nach Jahr": a day of 1455
// is Julian, with the GEDCOM escape, and no note that it could be otherwise.
void TstLesedialog::ersterStartNachJahr()
{
    // The dialog from init() has already stored a calendar. It goes before the settings are
    // cleared, so that it cannot write to them afterwards. From here on f is stale; only g may be
    // used.
    dialog.reset();
    QSettings(QCoreApplication::organizationName(), QStringLiteral("feiertermin")).clear();
    Lesedialog neu;
    const Felder g{&neu};
    QCOMPARE(g.kalender()->currentText(), QStringLiteral("nach Jahr"));
    g.tippe(g.termin(), QStringLiteral("Galli 1455"));
    // In the 15th century the calendars were 9 days apart after February 1400, so 16 October
    // becomes 25 October.
    QCOMPARE(g.ergebnis(), QStringLiteral("Gallus: 16.10.1455 (jul.) - 25.10.1455 (greg.)"));
    QCOMPARE(g.gedcom(), QStringLiteral("@#DJULIAN@ 16 OCT 1455"));
    QCOMPARE(g.meldungen(), QString());
    // The list names the calendar the row was reckoned in, as the batch mode reads it.
    QTest::keyClick(g.termin(), Qt::Key_Return);
    g.kind<QPushButton>("knopfListe")->click();
    // The line break in front makes sure that a row is found and not a part of the header. The
    // year has left the term, and the calendar stands as the short "j", while the table on screen
    // shows its full name.
    QVERIFY2(QGuiApplication::clipboard()->text().contains(QLatin1String("\n1455\tGalli\tj\t")),
             qPrintable(QGuiApplication::clipboard()->text()));
    QCOMPARE(g.kind<QTableWidget>("liste")->item(0, 2)->text(), QStringLiteral("julianisch"));
}

// "nach Jahr" in 1582, where the day decides: Julian before 15 October
// (Gregorian reckoning), Gregorian from then on. Julian Easter 1582 on 15
// April (Meeus's Julian algorithm); a Julian date is 10 days behind.
void TstLesedialog::nachJahr_data()
{
    // Each row fills either the term or the date and leaves the other empty; nachJahr() picks the
    // field by that.
    QTest::addColumn<QString>("termin");
    QTest::addColumn<QString>("datum");
    QTest::addColumn<QString>("ergebnis"); // the first line
    QTest::addColumn<QString>("meldung");  // a part of the notes, or none
    const QString gregorianisch = QStringLiteral("„nach Jahr“ datiert vom 15. Oktober 1582 an gregorianisch");
    const QString amWechsel = QStringLiteral("1582 am Kalenderwechsel");
    QTest::newRow("before 1582: Julian") << "Judica 1500" << "" << "" << "";
    QTest::newRow("after 1582: Gregorian, with the note") << "Judica 1738" << "" << "" << gregorianisch;
    QTest::newRow("after the last switch of the table: no note") << "Judica 1950" << "" << "" << "";
    QTest::newRow("1582, Easter: Julian") << "Ostern 1582" << ""
                                          << "Ostern/Paschatos: 15.4.1582 (jul.) - 25.4.1582 (greg.)" << "";
    // 29 September is before the change, and 10 days on it is 9 October by the Gregorian count,
    // still before the 15th.
    QTest::newRow("1582, Michaelis on 9 October (greg.): Julian")
        << "Michaelis 1582" << "" << "Michaelis: 29.9.1582 (jul.) - 9.10.1582 (greg.)" << "";
    // The 16th is one day after the change took effect, so the same year now gives a Gregorian
    // result without a second date.
    QTest::newRow("1582, Gallus on 16 October: Gregorian") << "Galli 1582" << "" << "Gallus: 16.10.1582"
                                                           << gregorianisch;
    QTest::newRow("1582, 1st Advent: Gregorian") << "1. Advent 1582" << "" << "1. Advent: 28.11.1582" << gregorianisch;
    // 4 October was followed by 15 October, so there was no 9 October by the new calendar. The day
    // can only be meant as Julian, and a note says so.
    QTest::newRow("1582, Dionysius, a day the switch left out: Julian")
        << "Dionysii 1582" << "" << "Dionysius: 9.10.1582 (jul.) - 19.10.1582 (greg.)" << amWechsel;
    // The end, 11 November, would be Gregorian if taken alone. A range is not mixed from two
    // calendars, so its beginning decides, and the end becomes 21 November (greg.) with the same
    // 10 days.
    QTest::newRow("1582, a period across the switch: Julian at both ends")
        << "zwischen Michaelis und Martini 1582" << ""
        << "zwischen Michaelis und Martini: 29.9.1582 bis 11.11.1582 (jul.) - 9.10.1582 bis 21.11.1582 (greg.)"
        << amWechsel;
    // Thursday 4 October 1582, the last Julian day in Rome; Trinity on 10 June (jul.).
    QTest::newRow("date 4.10.1582: Julian")
        << "" << "4.10.1582" << "Donnerstag nach 16. Sonntag n. Trinitatis: 4.10.1582 (jul.) - 14.10.1582 (greg.)" << "";
    QTest::newRow("date 10.10.1582, only Julian")
        << "" << "10.10.1582" << "Mittwoch nach 17. Sonntag n. Trinitatis: 10.10.1582 (jul.) - 20.10.1582 (greg.)"
        << "Den 10.10.1582 gab es nur im julianischen Kalender";
    QTest::newRow("date 15.10.1582: Gregorian") << "" << "15.10.1582" << "" << gregorianisch;
    // 1500 was a leap year in the Julian calendar only, so the day is valid because the year is
    // reckoned as Julian; 1700, in the next row, is Gregorian and has no such day.
    QTest::newRow("date 29.2.1500, a Julian leap day") << "" << "29.2.1500" << "" << "";
    QTest::newRow("date 29.2.1700: no Gregorian day")
        << "" << "29.2.1700" << "Den 29.2.1700 gibt es im gregorianischen Kalender nicht." << "";
}

void TstLesedialog::nachJahr()
{
    QFETCH(QString, termin);
    QFETCH(QString, datum);
    QFETCH(QString, ergebnis);
    QFETCH(QString, meldung);
    f.waehle(Wahl{QStringLiteral("nach Jahr")});
    // An empty term means that the row is about a date.
    f.tippe(termin.isEmpty() ? f.datum() : f.termin(), termin.isEmpty() ? datum : termin);
    // The result comes first, so the first line is the result whenever there is one. For a date a
    // single field already holds both.
    const QString zeilen = termin.isEmpty() ? f.text("datumZeilen") : f.ergebnis() + QLatin1Char('\n') + f.meldungen();
    // Unlike in tippen(), an empty entry here means that the first line is not checked, not that
    // it has to be empty.
    if (!ergebnis.isEmpty())
        QCOMPARE(zeilen.section(QLatin1Char('\n'), 0, 0), ergebnis);
    // Without an expected note no line may contain "Hinweis"; the error text for 29.2.1700 does
    // not contain it and passes.
    if (meldung.isEmpty())
        QVERIFY2(!zeilen.contains(QLatin1String("Hinweis")), qPrintable(zeilen));
    else
        QVERIFY2(zeilen.contains(meldung), qPrintable(zeilen));
}

// Outside 1582, "nach Jahr" is the calendar of the year, in every year:
// the same lines as that calendar's for a Sunday, a movable and a fixed feast.
void TstLesedialog::nachJahrWieDasJahr()
{
    // Asks the reckoning directly and leaves out the dialog: three terms over 9998 years would
    // take far too long by key events.
    Einstellungen nachJahr, kalender;
    nachJahr.nachJahr = true;
    for (const QString &termin : {QStringLiteral("Trinitatis"), QStringLiteral("Fronleichnam"), QStringLiteral("Martini")})
        for (int jahr = 1; jahr <= 9999; ++jahr) {
            // In this year the day decides and not the year; nachJahr() covers it.
            if (jahr == 1582)
                continue;
            kalender.isJulianisch = jahr < 1582;
            const Terminauskunft a = terminAuskunft(termin, jahr, nachJahr), b = terminAuskunft(termin, jahr, kalender);
            // The size is tested first, so first() is not called on an empty list of a. Notes are
            // not compared, because "nach Jahr" adds one of its own for many years after 1582.
            if (a.treffer.size() != 1 || a.treffer.first().ergebnis.zeile != b.treffer.first().ergebnis.zeile
                || a.treffer.first().ergebnis.gedcom != b.treffer.first().ergebnis.gedcom
                || a.isJulianisch != kalender.isJulianisch)
                QFAIL(qPrintable(QStringLiteral("%1 %2").arg(termin).arg(jahr)));
        }
}

// Every field can be reached by its label's shortcut and is named for screen
// readers; Tab runs through the fields in reading order.
void TstLesedialog::zugaenglich()
{
    QHash<QChar, QString> kuerzel; // Alt+letter: one field each
    // Takes the letter after the & and notes who uses it. Letters are compared in lower case, as
    // Alt+S and Alt+s are the same key. A failed check leaves only this lambda, so the loops below
    // go on, but the test still counts as failed.
    const auto merke = [&kuerzel](const QString &text, const QString &name) {
        const int i = text.indexOf(QLatin1Char('&'));
        QVERIFY2(i >= 0 && i + 1 < text.size(), qPrintable(name));
        const QChar k = text.at(i + 1).toLower();
        QVERIFY2(!kuerzel.contains(k), qPrintable(name + QStringLiteral(" and ") + kuerzel.value(k)));
        kuerzel.insert(k, name);
    };
    // The shortcut of a label moves the focus to its buddy; without one the letter would lead
    // nowhere. Labels and buttons share one table, since a letter used by both would be ambiguous.
    for (QLabel *l : dialog->findChildren<QLabel *>()) {
        QVERIFY2(l->buddy(), qPrintable(l->objectName()));
        merke(l->text(), l->objectName());
    }
    // Buttons without a name or with one starting with "qt_" are parts that Qt puts into its own
    // widgets; they need no shortcut.
    for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>())
        if (!b->objectName().isEmpty() && !b->objectName().startsWith(QLatin1String("qt_")))
            merke(b->text(), b->objectName());
    for (QWidget *w : dialog->findChildren<QWidget *>())
        if (w->focusPolicy() & Qt::TabFocus && !w->objectName().isEmpty()
            && !w->objectName().startsWith(QLatin1String("qt_")))
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    // Also the text field of the editable box, which has no name of the form.
    for (QLineEdit *e : dialog->findChildren<QLineEdit *>())
        QVERIFY2(!e->accessibleName().isEmpty(), qPrintable(e->parent()->objectName()));
    // The box passes the focus to its inner line edit, so the name has to be on that one as well
    // for a screen reader to say it.
    QCOMPARE(f.kalender()->lineEdit()->accessibleName(), QStringLiteral("Kalender oder Gebiet"));

    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    f.termin()->setFocus();
    // The order a user should meet the fields in: the input, the choices, the results with their
    // buttons, then the date and the list. A new field has to be entered here at its place.
    const QStringList reihe{QStringLiteral("terminFeld"),    QStringLiteral("jahrFeld"),
                            QStringLiteral("kalenderFeld"),  QStringLiteral("gedcomVersion"),
                            QStringLiteral("wortlautFeld"),  QStringLiteral("bistumFeld"),
                            QStringLiteral("jahresanfangFeld"), QStringLiteral("ergebnisZeile"),
                            QStringLiteral("knopfErgebnis"), QStringLiteral("gedcomZeile"),
                            QStringLiteral("knopfGedcom"),   QStringLiteral("meldungen"),
                            QStringLiteral("vorschlaege"),   QStringLiteral("datumFeld"),
                            QStringLiteral("datumZeilen"),   QStringLiteral("liste"),
                            QStringLiteral("knopfListe"),    QStringLiteral("knopfSchliessen")};
    // The walk below skips disabled widgets, and the list of suggestions is enabled only while it
    // has entries; hence a misspelt term.
    f.tippe(f.termin(), QStringLiteral("Jdica 1738")); // suggestions enable their list
    QStringList ist;
    QWidget *w = f.termin();
    for (int i = 0; i < reihe.size(); ++i) {
        ist << w->objectName();
        // Follows the chain by hand and passes over whatever Tab would not stop at, or what has no
        // name of the form. The chain is a ring, so the search comes back round to the fields and
        // does not run off its end.
        w = w->nextInFocusChain();
        // The editable combo box's own line edit has no name of the form.
        while (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(dialog.get())
               || w->objectName().isEmpty())
            w = w->nextInFocusChain();
    }
    QCOMPARE(ist, reihe);
}

// Makes the application object and runs the slots. The .moc file is included below because the
// class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TstLesedialog)
#include "tst_lesedialog.moc"
