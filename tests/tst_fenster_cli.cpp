// The window and the command-line tool give the same texts: for a sample of
// years in both calendars, every slot after "Übernehmen" and "auswählen"
// against the TSV rows, and the year's lines against the text format.
#include "cli.h"
#include "mainwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// Runs the tool within the test process and returns its standard output. A failure only prints a
// warning; the comparison in the caller then fails on the text.
QString cli(const QStringList &argumente)
{
    QString aus, fehler;
    QTextStream out(&aus), err(&fehler);
    const int status = runCli(argumente, out, err);
    out.flush();
    if (status != 0)
        qWarning("feiertermin-cli %s: %d %s", qPrintable(argumente.join(QLatin1Char(' '))), status,
                 qPrintable(fehler));
    return aus;
}

} // namespace

class TstFensterCli : public QObject
{
    Q_OBJECT

private slots:
    void gleicheTexte_data();
    void gleicheTexte();
};

void TstFensterCli::gleicheTexte_data()
{
    QTest::addColumn<int>("jahr");
    QTest::addColumn<bool>("julianisch");
    // Ten years in two calendars make twenty rows, with tags such as "1700 J". The range ends, 1
    // and 9999, are included.
    for (const int jahr : {1, 800, 1582, 1700, 1752, 2015, 2016, 2017, 5175, 9999})
        for (const bool jul : {false, true})
            QTest::addRow("%d %s", jahr, jul ? "J" : "G") << jahr << jul;
}

void TstFensterCli::gleicheTexte()
{
    QFETCH(int, jahr);
    QFETCH(bool, julianisch);
    // A new window for each row keeps a selection or result of the previous year from leaking in.
    MainWindow w;
    w.findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(QString::number(jahr));
    w.findChild<QRadioButton *>(QLatin1String(julianisch ? "radioJul" : "radioGreg"))->setChecked(true);
    // Year and calendar must be set before this click, which fills the labels and slots read
    // below.
    w.findChild<QPushButton *>(QStringLiteral("pushButton"))->click();

    QStringList argumente{QString::number(jahr)};
    if (julianisch)
        argumente.prepend(QStringLiteral("-j"));

    // The year's lines: leap year, Easter, (Julian) Gregorian Easter, result field.
    QStringList zeilen{w.findChild<QLabel *>(QStringLiteral("Schaltjahr"))->text(),
                       w.findChild<QLabel *>(QStringLiteral("Ostern"))->text()};
    if (julianisch)
        zeilen << w.findChild<QLabel *>(QStringLiteral("Ostern2"))->text();
    zeilen << w.findChild<QLineEdit *>(QStringLiteral("Ausgabe"))->text();
    // Only the head of the text output is compared, three lines or four with the Julian calendar.
    QCOMPARE(cli(argumente).split(QLatin1Char('\n')).mid(0, zeilen.size()), zeilen);

    const QStringList tsv = cli(QStringList{QStringLiteral("--format"), QStringLiteral("tsv")} + argumente)
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(tsv.value(0), QStringLiteral("nr\tname\tdatum\tergebnis\tgedcom"));
    // The window is not shown, so isVisible() would be false for every button; isHidden() tells
    // whether this one was hidden explicitly.
    const bool mit53 = !w.findChild<QRadioButton *>(QStringLiteral("so53"))->isHidden();
    QCOMPARE(tsv.size() - 1, mit53 ? 53 : 52);
    // Index 0 is the header, so row n belongs to button "so" plus n.
    for (int n = 1; n < tsv.size(); ++n) {
        auto *slot = w.findChild<QRadioButton *>(QStringLiteral("so%1").arg(n));
        slot->setChecked(true);
        // The result and GEDCOM fields follow the checked slot only after this click.
        w.findChild<QPushButton *>(QStringLiteral("pushButton_2"))->click();
        // The order must be that of the TSV columns; the slot's tooltip supplies datum.
        const QStringList fenster{QString::number(n), slot->text(), slot->toolTip(),
                                  w.findChild<QLineEdit *>(QStringLiteral("Ausgabe"))->text(),
                                  w.findChild<QLineEdit *>(QStringLiteral("gedcom"))->text()};
        QCOMPARE(tsv.at(n).split(QLatin1Char('\t')), fenster);
    }
}

// Widgets need an application object, which this macro creates.
QTEST_MAIN(TstFensterCli)
#include "tst_fenster_cli.moc"
