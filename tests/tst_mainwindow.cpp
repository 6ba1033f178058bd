// The window's behaviour: "Übernehmen", "auswählen", the clipboard and the
// About box, driven through the widgets as a user would, offscreen.
#include "kirchenjahr.h"
#include "mainwindow.h"
#include "ostern_unter_1000.h"
#include "unabhaengig.h"

#include <QAction>
#include <QCalendarWidget>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// A fresh window and its widgets by object name.
struct Fenster {
    MainWindow w;

    template <typename T> T *kind(const QString &name) const
    {
        T *o = w.findChild<T *>(name);
        if (!o)
            qFatal("no object %s", qPrintable(name));
        return o;
    }
    QLineEdit *feld(const char *name) const { return kind<QLineEdit>(QLatin1String(name)); }
    QLabel *label(const char *name) const { return kind<QLabel>(QLatin1String(name)); }
    QRadioButton *slot(int n) const { return kind<QRadioButton>(QStringLiteral("so%1").arg(n)); }
    QCalendarWidget *kalender() const { return kind<QCalendarWidget>(QStringLiteral("calendarWidget")); }

    void klick(const char *knopf) const { kind<QPushButton>(QLatin1String(knopf))->click(); }
    void ausloesen(const char *aktion) const { kind<QAction>(QLatin1String(aktion))->trigger(); }

    // Type the year, choose the calendar, press "Übernehmen".
    void uebernehmen(const QString &jahr, bool julianisch) const
    {
        feld("lineEdit")->setText(jahr);
        kind<QRadioButton>(QLatin1String(julianisch ? "radioJul" : "radioGreg"))->setChecked(true);
        klick("pushButton");
    }
    // Check slot n and press "auswählen".
    void auswaehlen(int n) const
    {
        slot(n)->setChecked(true);
        klick("pushButton_2");
    }
    int beschriftet() const { return slot(53)->isHidden() ? 52 : 53; }
};

QString clipboardText()
{
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

} // namespace

class TstMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void uebernehmen_data();
    void uebernehmen();
    void slotsWieKirchenjahr();
    void so53FolgtDemJahr();
    void keinSlotBleibtGewaehlt();
    void auswaehlen_data();
    void auswaehlen();
    void jahrUnter1000_data();
    void jahrUnter1000();
    void veralteteListe_data();
    void veralteteListe();
    void nichtsZuTun_data();
    void nichtsZuTun();
    void jederSlotAllerProbejahre();
    void kopieren();
    void einfuegen_data();
    void einfuegen();
    void tippenNurZiffern();
    void klickInsLeereJahresfeld();
    void enterDruecktUebernehmen();
    void ueber();
};

void TstMainWindow::uebernehmen_data()
{
    QTest::addColumn<QString>("jahr");
    QTest::addColumn<bool>("julianisch");
    QTest::addColumn<QString>("schaltjahr");
    QTest::addColumn<QString>("ostern");
    QTest::addColumn<QString>("ostern2");
    QTest::addColumn<QDate>("kalender"); // invalid: hidden
    QTest::addColumn<QString>("ausgabe");
    QTest::newRow("2015 G") << "2015" << false << "2015 ist kein Schaltjahr" << "Ostern ist am 5. April 2015"
                            << "" << QDate(2015, 4, 5) << "Ostern 05.04.2015";
    QTest::newRow("2016 G") << "2016" << false << "2016 ist ein Schaltjahr" << "Ostern ist am 27. März 2016"
                            << "" << QDate(2016, 3, 27) << "Ostern 27.03.2016";
    QTest::newRow("1753 G") << "1753" << false << "1753 ist kein Schaltjahr" << "Ostern ist am 22. April 1753"
                            << "" << QDate(1753, 4, 22) << "Ostern 22.04.1753";
    QTest::newRow("1752 G, calendar hidden") << "1752" << false << "1752 ist ein Schaltjahr"
                                             << "Ostern ist am 2. April 1752" << "" << QDate() << "Ostern 02.04.1752";
    QTest::newRow("1700 J") << "1700" << true << "1700 ist ein Schaltjahr"
                            << "Ostern ist am 31. März 1700 (julianisch)"
                            << "das entspricht 11.4.1700 (gregorianisch)" << QDate() << "Ostern 31.3.1700 (jul.)";
    QTest::newRow("2016 J") << "2016" << true << "2016 ist ein Schaltjahr"
                            << "Ostern ist am 18. April 2016 (julianisch)"
                            << "das entspricht 1.5.2016 (gregorianisch)" << QDate() << "Ostern 18.4.2016 (jul.)";
    QTest::newRow("2100 G") << "2100" << false << "2100 ist kein Schaltjahr" << "Ostern ist am 28. März 2100"
                            << "" << QDate(2100, 3, 28) << "Ostern 28.03.2100";
    QTest::newRow("empty field G") << "" << false << "0 ist ein Schaltjahr" << "Ostern ist am 9. April 0"
                                   << "" << QDate() << "Ostern ";
    QTest::newRow("empty field J") << "" << true << "0 ist ein Schaltjahr"
                                   << "Ostern ist am 11. April 0 (julianisch)"
                                   << "das entspricht 9.4.0 (gregorianisch)" << QDate() << "Ostern ";
}

void TstMainWindow::uebernehmen()
{
    QFETCH(QString, jahr);
    QFETCH(bool, julianisch);
    QFETCH(QDate, kalender);
    Fenster f;
    // What an earlier evaluation and conversion left behind is overwritten.
    f.uebernehmen(QStringLiteral("2016"), julianisch);
    f.auswaehlen(3);
    f.uebernehmen(jahr, julianisch);
    QTEST(f.label("Schaltjahr")->text(), "schaltjahr");
    QTEST(f.label("Ostern")->text(), "ostern");
    QTEST(f.label("Ostern2")->text(), "ostern2");
    QTEST(f.feld("Ausgabe")->text(), "ausgabe");
    QCOMPARE(f.feld("gedcom")->text(), QStringLiteral(" "));
    QVERIFY(f.label("label_2")->isHidden());
    QCOMPARE(!f.kalender()->isHidden(), kalender.isValid());
    if (kalender.isValid())
        QCOMPARE(f.kalender()->selectedDate(), kalender);
}

void TstMainWindow::slotsWieKirchenjahr()
{
    for (const bool jul : {false, true}) {
        Fenster f;
        f.uebernehmen(QStringLiteral("1700"), jul);
        const Sonntagsliste s = werteJahrAus(1700, jul).sonntage;
        QCOMPARE(f.beschriftet(), s.anzahl);
        for (int n = 1; n <= s.anzahl; ++n) {
            QCOMPARE(f.slot(n)->text(), s.eintraege[n - 1].name);
            QCOMPARE(f.slot(n)->toolTip(), slotTooltip(s.eintraege[n - 1].datum));
        }
    }
    Fenster f; // the year 1700, Julian: the first and last Sundays in Gregorian reckoning
    f.uebernehmen(QStringLiteral("1700"), true);
    QCOMPARE(f.slot(1)->text(), QStringLiteral("1. Sonntag n. Epiphanias"));
    QCOMPARE(f.slot(1)->toolTip(), QStringLiteral("17.01.1700"));
    QCOMPARE(f.slot(13)->toolTip(), QStringLiteral("11.04.1700"));
    QCOMPARE(f.slot(52)->toolTip(), QStringLiteral("09.01.1701"));
}

void TstMainWindow::so53FolgtDemJahr()
{
    Fenster f;
    f.uebernehmen(QStringLiteral("2015"), false); // 52 Sundays
    QVERIFY(f.slot(53)->isHidden());
    QCOMPARE(f.slot(53)->text(), QStringLiteral(" "));
    f.uebernehmen(QStringLiteral("2017"), false); // 53 Sundays
    QVERIFY(!f.slot(53)->isHidden());
    QCOMPARE(f.slot(53)->text(), QStringLiteral("1. Sonntag nach Weihnachten"));
    QCOMPARE(f.slot(53)->toolTip(), QStringLiteral("31.12.2017"));
    f.uebernehmen(QStringLiteral("2015"), false);
    QVERIFY(f.slot(53)->isHidden());
}

void TstMainWindow::keinSlotBleibtGewaehlt()
{
    Fenster f;
    f.uebernehmen(QStringLiteral("2017"), false);
    f.slot(53)->setChecked(true);
    f.uebernehmen(QStringLiteral("2015"), false); // so53 hidden now: unchecked too
    for (int n = 1; n <= 53; ++n)
        QVERIFY2(!f.slot(n)->isChecked(), qPrintable(QString::number(n)));
    f.slot(20)->setChecked(true);
    f.uebernehmen(QStringLiteral("2015"), false);
    QVERIFY(!f.slot(20)->isChecked());
    // Still one exclusive group afterwards.
    f.slot(4)->setChecked(true);
    f.slot(5)->setChecked(true);
    QVERIFY(!f.slot(4)->isChecked());
}

void TstMainWindow::auswaehlen_data()
{
    QTest::addColumn<QString>("jahr");
    QTest::addColumn<bool>("julianisch");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("ausgabe");
    QTest::addColumn<QString>("gedcom");
    QTest::newRow("2016 G Easter") << "2016" << false << 13 << "Ostern/Paschatos: 27.3.2016" << "27 MAR 2016";
    QTest::newRow("1700 J Easter") << "1700" << true << 13
                                   << "Ostern/Paschatos: 31.3.1700 (jul.) - 11.4.1700 (greg.)"
                                   << "@#DJULIAN@ 31 MAR 1700";
    QTest::newRow("leading zeros dropped") << "2016" << false << 1 << "2. Sonntag nach Weihnachten: 3.1.2016"
                                           << "3 JAN 2016";
    // 800, Julian: Easter on 19 April (Julian), 23 April in Gregorian reckoning;
    // the Gregorian date with four digits of year, the Julian one without zeros.
    QTest::newRow("year below 1000") << "800" << true << 16
                                     << "Ostern/Paschatos: 19.4.800 (jul.) - 23.4.0800 (greg.)"
                                     << "@#DJULIAN@ 19 APR 800";
    // Julian 9999: the last Sunday, 30 December (Julian), lies in the Gregorian year 10000.
    QTest::newRow("Julian 9999, last Sunday") << "9999" << true << 52
                                              << "1. Sonntag nach Weihnachten: 30.12.9999 (jul.) - 12.3.10000 (greg.)"
                                              << "@#DJULIAN@ 30 DEC 9999";
    // Julian 1: the first Sunday, 2 January (Julian), is 31 December of the year before 1.
    QTest::newRow("Julian 1, first Sunday") << "1" << true << 1
                                            << "1. Sonntag nach Weihnachten: 2.1.1 (jul.) - 31.12.1 v. Chr. (greg.)"
                                            << "@#DJULIAN@ 2 JAN 1";
}

void TstMainWindow::auswaehlen()
{
    QFETCH(QString, jahr);
    QFETCH(bool, julianisch);
    QFETCH(int, slot);
    Fenster f;
    f.uebernehmen(jahr, julianisch);
    f.auswaehlen(slot);
    QTEST(f.feld("Ausgabe")->text(), "ausgabe");
    QTEST(f.feld("gedcom")->text(), "gedcom");
    const QDate tag = leseSlotTooltip(f.slot(slot)->toolTip());
    if (tag >= f.kalender()->minimumDate() && tag <= f.kalender()->maximumDate())
        QCOMPARE(f.kalender()->selectedDate(), tag);
    f.klick("pushButton_2"); // again, with nothing changed: the same texts
    QTEST(f.feld("Ausgabe")->text(), "ausgabe");
}

// Easter of a year below 1000 (ostern_unter_1000.h) in the window.
void TstMainWindow::jahrUnter1000_data()
{
    osternUnter1000("ausgabe");
}

void TstMainWindow::jahrUnter1000()
{
    QFETCH(QString, jahr);
    QFETCH(bool, julianisch);
    Fenster f;
    f.uebernehmen(jahr, julianisch);
    int ostern = 0;
    for (int n = 1; n <= 53 && !ostern; ++n)
        if (f.slot(n)->text() == QLatin1String("Ostern/Paschatos"))
            ostern = n;
    QVERIFY(ostern);
    f.auswaehlen(ostern);
    QTEST(f.feld("Ausgabe")->text(), "ausgabe");
    QTEST(f.feld("gedcom")->text(), "gedcom");
}

// "auswählen" after the year or the calendar changed: the slots still hold
// the old list, whose day would be shown as the new choice. The year asked
// for is evaluated first and its Sunday of the same name converted.
void TstMainWindow::veralteteListe_data()
{
    QTest::addColumn<QString>("jahr"); // evaluated in the calendar below
    QTest::addColumn<bool>("julianisch");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("jahrDann"); // the year field and calendar at "auswählen"
    QTest::addColumn<bool>("julianischDann");
    QTest::addColumn<QString>("ausgabe");
    QTest::addColumn<QString>("gedcom");
    QTest::addColumn<int>("slotDann"); // checked afterwards; 0: none
    QTest::newRow("Julian list, Gregorian asked for") << "1738" << true << 12 << "1738" << false
                                                     << "Judica/Passionssonntag: 23.3.1738" << "23 MAR 1738" << 12;
    QTest::newRow("Gregorian list, Julian asked for")
        << "2016" << false << 13 << "2016" << true << "Ostern/Paschatos: 18.4.2016 (jul.) - 1.5.2016 (greg.)"
        << "@#DJULIAN@ 18 APR 2016" << 16;
    QTest::newRow("another year typed") << "2016" << false << 13 << "1700" << false << "Ostern/Paschatos: 11.4.1700"
                                        << "11 APR 1700" << 15;
    // 6 January 2013 is a Sunday, in 2014 it is none.
    QTest::newRow("the year lacks the name") << "2013" << false << 1 << "2014" << false
                                             << "Das Jahr 2014 hat keinen Sonntag „Epiphanias“." << " " << 0;
    // 2017 begins and ends with a "1. Sonntag nach Weihnachten"; 2018 only ends with one.
    QTest::newRow("a name twice: the nearer one") << "2017" << false << 53 << "2018" << false
                                                  << "1. Sonntag nach Weihnachten: 30.12.2018" << "30 DEC 2018" << 52;
    QTest::newRow("the list of the empty field") << "" << false << 5 << "2016" << false
                                                 << "Letzter So. n. Epiph.: 17.1.2016" << "17 JAN 2016" << 3;
}

void TstMainWindow::veralteteListe()
{
    QFETCH(QString, jahr);
    QFETCH(bool, julianisch);
    QFETCH(int, slot);
    QFETCH(QString, jahrDann);
    QFETCH(bool, julianischDann);
    QFETCH(int, slotDann);
    Fenster f;
    f.uebernehmen(jahr, julianisch);
    const QString name = f.slot(slot)->text();
    f.feld("lineEdit")->setText(jahrDann);
    f.kind<QRadioButton>(QLatin1String(julianischDann ? "radioJul" : "radioGreg"))->setChecked(true);
    f.auswaehlen(slot);
    QTEST(f.feld("Ausgabe")->text(), "ausgabe");
    QTEST(f.feld("gedcom")->text(), "gedcom");
    // The window now shows the list it converted from.
    const Jahresauswertung neu = werteJahrAus(jahrDann.toInt(), julianischDann);
    QCOMPARE(f.label("Ostern")->text(), neu.ostern);
    QCOMPARE(f.slot(1)->toolTip(), slotTooltip(neu.sonntage.eintraege[0].datum));
    for (int n = 1; n <= 53; ++n)
        QCOMPARE(f.slot(n)->isChecked(), n == slotDann);
    if (slotDann)
        QCOMPARE(f.slot(slotDann)->text(), name);
    // A second click finds the list current and converts the same day again.
    const QString ausgabe = f.feld("Ausgabe")->text();
    f.klick("pushButton_2");
    QCOMPARE(f.feld("Ausgabe")->text(), ausgabe);
}

void TstMainWindow::nichtsZuTun_data()
{
    QTest::addColumn<QString>("jahr");     // evaluated first, unless "-"
    QTest::addColumn<QString>("feldDann"); // the year field at "auswählen"
    QTest::addColumn<int>("slot");         // 0: none checked
    QTest::newRow("field emptied") << "2016" << "" << 13;
    QTest::newRow("no slot checked") << "2016" << "2016" << 0;
    QTest::newRow("slot checked before any evaluation") << "-" << "2016" << 5;
}

void TstMainWindow::nichtsZuTun()
{
    QFETCH(QString, jahr);
    QFETCH(QString, feldDann);
    QFETCH(int, slot);
    Fenster f;
    if (jahr != QLatin1String("-"))
        f.uebernehmen(jahr, false);
    const QString ausgabe = f.feld("Ausgabe")->text();
    const QString gedcom = f.feld("gedcom")->text();
    f.feld("lineEdit")->setText(feldDann);
    if (slot)
        f.slot(slot)->setChecked(true);
    f.klick("pushButton_2");
    QCOMPARE(f.feld("Ausgabe")->text(), ausgabe);
    QCOMPARE(f.feld("gedcom")->text(), gedcom);
}

void TstMainWindow::jederSlotAllerProbejahre()
{
    // Every slot converts to its true date, the ends of the range included;
    // the expected texts come from the test's own Julian-Day arithmetic.
    using namespace unabhaengig;
    static const char *const monate[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    Fenster f;
    for (const bool jul : {true, false}) {
        for (const int jahr : {1, 2, 99, 100, 1582, 1700, 2016, 5175, 9184, 9998, 9999}) {
            f.uebernehmen(QString::number(jahr), jul);
            const qint64 neujahr = jd(jahr, 1, 1, jul);
            const qint64 ersterSonntag = neujahr + (7 - wochentag(neujahr)) % 7;
            for (int n = 1; n <= f.beschriftet(); ++n) {
                f.auswaehlen(n);
                const Datum d = datum(ersterSonntag + 7 * (n - 1), jul);
                const QString gedcom = QStringLiteral("%1 %2 %3").arg(d.tag).arg(QLatin1String(monate[d.monat - 1])).arg(d.jahr);
                QCOMPARE(f.feld("gedcom")->text(), jul ? QStringLiteral("@#DJULIAN@ ") + gedcom : gedcom);
                const QString zeile = f.slot(n)->text() + QStringLiteral(": %1.%2.").arg(d.tag).arg(d.monat);
                QVERIFY2(f.feld("Ausgabe")->text().startsWith(zeile), qPrintable(f.feld("Ausgabe")->text()));
            }
        }
    }
}

void TstMainWindow::kopieren()
{
    Fenster f;
    f.uebernehmen(QStringLiteral("2016"), false);
    f.auswaehlen(13);
    f.klick("pushButton_3");
    QCOMPARE(clipboardText(), QStringLiteral("Ostern/Paschatos: 27.3.2016"));
    f.klick("pushButton_4");
    QCOMPARE(clipboardText(), QStringLiteral("27 MAR 2016"));
    f.ausloesen("actionKopieren"); // the menu entry copies the result line too
    QCOMPARE(clipboardText(), QStringLiteral("Ostern/Paschatos: 27.3.2016"));
    // The text present at that moment, the user's edits included.
    f.feld("gedcom")->setText(QStringLiteral("ABT 27 MAR 2016"));
    f.klick("pushButton_4");
    QCOMPARE(clipboardText(), QStringLiteral("ABT 27 MAR 2016"));
    f.feld("Ausgabe")->clear();
    f.klick("pushButton_3");
    QCOMPARE(clipboardText(), QString());
}

void TstMainWindow::einfuegen_data()
{
    QTest::addColumn<QString>("zwischenablage");
    QTest::addColumn<QString>("feld");
    QTest::newRow("a year") << "2016" << "2016";
    QTest::newRow("letters are refused") << "20a16" << "2016";
    QTest::newRow("no more than four digits") << "201612" << "2016";
    QTest::newRow("empty clipboard empties the field") << "" << "";
    // The input mask alone would let these in, and the year would read as 0.
    QTest::newRow("Arabic-Indic digits are refused") << "١٧٠٠" << "";
    QTest::newRow("full-width digits are refused") << "１７００" << "";
    QTest::newRow("superscripts are refused") << "1²7³00" << "1700";
    // All its digits would give 1231.
    QTest::newRow("the one four-digit number of a text") << "getauft 12.3.1738" << "1738";
    QTest::newRow("a five-digit number is no year") << "Nr. 12345, 1738" << "1738";
    QTest::newRow("two four-digit numbers: the digits") << "1738-1740" << "1738";
}

void TstMainWindow::einfuegen()
{
    QFETCH(QString, zwischenablage);
    Fenster f;
    f.uebernehmen(QStringLiteral("1700"), false);
    const QString ostern = f.label("Ostern")->text();
    QGuiApplication::clipboard()->setText(zwischenablage, QClipboard::Clipboard);
    f.ausloesen("actionEinf_gen");
    QTEST(f.feld("lineEdit")->text(), "feld");
    QCOMPARE(f.label("Ostern")->text(), ostern); // pasting evaluates nothing
}

void TstMainWindow::tippenNurZiffern()
{
    // AltGr+2 on a German keyboard types "²", which the input mask takes for a digit.
    Fenster f;
    QLineEdit *jahr = f.feld("lineEdit");
    for (const QString &taste : {QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("²"),
                                 QStringLiteral("\u0661"), QStringLiteral("7"), QStringLiteral("0")})
        QTest::sendKeyEvent(QTest::Click, jahr, Qt::Key_unknown, taste, Qt::NoModifier);
    QCOMPARE(jahr->text(), QStringLiteral("1970"));
}

// The input mask puts the cursor where the click was, among its blanks:
// "1850" typed after a click into the middle read as 18.
void TstMainWindow::klickInsLeereJahresfeld()
{
    Fenster f;
    f.w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.w));
    QLineEdit *jahr = f.feld("lineEdit");
    for (const int x : {jahr->width() / 2, jahr->width() - 2}) {
        jahr->clear();
        QTest::mouseClick(jahr, Qt::LeftButton, Qt::NoModifier, QPoint(x, jahr->height() / 2));
        QTest::keyClicks(jahr, QStringLiteral("1850"));
        QCOMPARE(jahr->text(), QStringLiteral("1850"));
    }
    // A field that holds a year is edited where the user clicks.
    jahr->setText(QStringLiteral("1850"));
    QTest::mouseClick(jahr, Qt::LeftButton, Qt::NoModifier, QPoint(jahr->width() / 2, jahr->height() / 2));
    QVERIFY(jahr->cursorPosition() > 0);
}

// Also for a year of fewer than four digits, which the input mask would not
// let through its own returnPressed.
void TstMainWindow::enterDruecktUebernehmen()
{
    Fenster f;
    f.w.show();
    f.w.activateWindow(); // without a window manager nobody else activates it
    QVERIFY(QTest::qWaitForWindowActive(&f.w));
    QLineEdit *jahr = f.feld("lineEdit");
    QTest::keyClicks(jahr, QStringLiteral("800"));
    QTest::keyClick(jahr, Qt::Key_Return);
    QCOMPARE(f.label("Schaltjahr")->text(), QStringLiteral("800 ist ein Schaltjahr"));
    jahr->setText(QStringLiteral("2015"));
    QTest::keyClick(jahr, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(f.label("Schaltjahr")->text(), QStringLiteral("2015 ist kein Schaltjahr"));
}

void TstMainWindow::ueber()
{
    Fenster f;
    f.w.show();
    QString titel, text;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        titel = box->windowTitle();
        text = box->text();
        box->accept();
    });
    f.ausloesen("action_ber");
    QCOMPARE(titel, QStringLiteral("Feiertermin"));
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    QCOMPARE(zeilen.size(), 3);
    QCOMPARE(zeilen.at(0), QStringLiteral("Ein kleines Hilfsprogramm für Genealogen zum Übersetzen von "
                                          "Feierterminen in Kalenderdaten."));
    QVERIFY(zeilen.at(1).isEmpty());
    QVERIFY(!zeilen.at(2).isEmpty());
    // The window works on after the box is closed.
    f.uebernehmen(QStringLiteral("2016"), false);
    QCOMPARE(f.label("Ostern")->text(), QStringLiteral("Ostern ist am 27. März 2016"));
}

QTEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
