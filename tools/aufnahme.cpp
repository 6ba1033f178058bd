// Takes the screenshot of the window: types a year, presses "Übernehmen",
// checks the Sunday with the given name, presses "auswählen" and saves what
// the display shows of the window as PNG. With --lesedialog it then opens the
// register reader with Ctrl+L, chooses a territory, types a few register
// entries, each taken into its list with Enter, and a date, and saves the
// dialog as a second PNG.
//
//   feiertermin-aufnahme BILD.png JAHR SONNTAG [-j] [--lesedialog DIALOG.png]
//
// Exit status 0 when the picture shows the converted Sunday, 3 when it was
// saved although the window listed no such Sunday after "Übernehmen" (a
// misspelt name, or a window that evaluates nothing), 1 when no picture could
// be saved, 2 for wrong arguments.

#include "lesedialog.h"
#include "mainwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTextStream>
#include <QWindow>

#include <cstdlib>

namespace {

template <typename T>
T *widget(const MainWindow &w, const char *name)
{
    T *found = w.findChild<T *>(QLatin1String(name));
    if (found == nullptr) {
        QTextStream(stderr) << QStringLiteral("Das Fenster hat kein Element „%1“.\n").arg(QLatin1String(name));
        std::exit(1);
    }
    return found;
}

void klicke(QWidget *knopf)
{
    QTest::mouseClick(knopf, Qt::LeftButton);
    QTest::qWait(100); // let the window repaint, as a user would see it
}

bool speichere(QWidget *w, const QString &bild)
{
    const QPixmap aufnahme = w->windowHandle()->screen()->grabWindow(w->winId());
    return !aufnahme.isNull() && aufnahme.save(bild, "PNG");
}

// Returns false when the dialog did not appear or gave no result.
bool lesedialog(MainWindow &w, const QString &bild, QTextStream &err)
{
    w.activateWindow(); // without a window manager nobody else activates it
    if (!QTest::qWaitForWindowActive(&w)) {
        err << QStringLiteral("Das Fenster wird nicht aktiv.\n");
        return false;
    }
    QTest::keyClick(&w, Qt::Key_L, Qt::ControlModifier);
    auto *dialog = w.findChild<Lesedialog *>();
    if (dialog == nullptr || !QTest::qWaitForWindowExposed(dialog)) {
        err << QStringLiteral("Strg+L öffnet keinen Lesedialog.\n");
        return false;
    }
    auto *termin = dialog->findChild<QLineEdit *>(QStringLiteral("terminFeld"));
    // A territory: the calendar of each day is the one in force there.
    dialog->findChild<QComboBox *>(QStringLiteral("kalenderFeld"))->setCurrentText(QStringLiteral("Kurfürstentum Sachsen"));
    for (const char *eintrag : {"Michaelis 1699", "fer. II p. Judica 1700", "Dom. XXV p. Trin. 1750"}) {
        termin->clear();
        QTest::keyClicks(termin, QLatin1String(eintrag), Qt::NoModifier, 20);
        QTest::keyClick(termin, Qt::Key_Return);
    }
    QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("datumFeld")), QStringLiteral("25.3.1700"),
                     Qt::NoModifier, 20);
    termin->setFocus();
    QTest::qWait(300);
    if (!speichere(dialog, bild)) {
        err << QStringLiteral("Das Bild „%1“ lässt sich nicht speichern.\n").arg(bild);
        return false;
    }
    return !dialog->findChild<QPlainTextEdit *>(QStringLiteral("ergebnisZeile"))->toPlainText().isEmpty();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication a(argc, argv);
    // The picture shows the window as a German desktop does (month and day
    // names of the calendar), whatever the locale of the build machine.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/feiertermin.png")));
    QTextStream err(stderr);
    QStringList args = QApplication::arguments();
    QString dialogBild;
    const int d = args.indexOf(QStringLiteral("--lesedialog"));
    if (d > 0 && d + 1 < args.size()) {
        dialogBild = args.at(d + 1);
        args.erase(args.begin() + d, args.begin() + d + 2);
    }
    if (args.size() < 4 || args.size() > 5 || (args.size() == 5 && args.at(4) != QLatin1String("-j"))) {
        err << QStringLiteral("Aufruf: feiertermin-aufnahme BILD.png JAHR SONNTAG [-j] [--lesedialog DIALOG.png]\n");
        return 2;
    }
    const QString bild = args.at(1);
    const QString jahr = args.at(2);
    const QString sonntag = args.at(3);
    const bool julianisch = args.size() == 5;

    MainWindow w;
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) {
        err << QStringLiteral("Das Fenster erscheint nicht auf dem Bildschirm.\n");
        return 1;
    }

    QTest::keyClicks(widget<QLineEdit>(w, "lineEdit"), jahr);
    if (julianisch)
        klicke(widget<QRadioButton>(w, "radioJul"));
    klicke(widget<QPushButton>(w, "pushButton"));

    QRadioButton *slot = nullptr;
    for (int n = 1; n <= 53 && slot == nullptr; ++n) {
        QRadioButton *kandidat = widget<QRadioButton>(w, QStringLiteral("so%1").arg(n).toLatin1().constData());
        if (kandidat->isVisible() && kandidat->text() == sonntag)
            slot = kandidat;
    }
    if (slot != nullptr) {
        klicke(slot);
        klicke(widget<QPushButton>(w, "pushButton_2"));
    }
    QTest::qWait(300);

    if (!speichere(&w, bild)) {
        err << QStringLiteral("Das Bild „%1“ lässt sich nicht speichern.\n").arg(bild);
        return 1;
    }
    if (!dialogBild.isEmpty() && !lesedialog(w, dialogBild, err))
        return 1;
    if (slot == nullptr) {
        err << QStringLiteral("Das Fenster zeigt nach „Übernehmen“ für %1 keinen Sonntag „%2“; "
                              "das Bild zeigt das Fenster ohne Umwandlung.\n")
                   .arg(jahr, sonntag);
        return 3;
    }
    return 0;
}
