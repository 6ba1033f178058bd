// Takes the screenshot of the window: types a year, presses "Übernehmen",
// checks the Sunday with the given name, presses "auswählen" and saves what
// the display shows of the window as PNG.
//
//   feiertermin-aufnahme BILD.png JAHR SONNTAG [-j]
//
// Exit status 0 when the picture shows the converted Sunday, 3 when it was
// saved although the window listed no such Sunday after "Übernehmen" (a
// misspelt name, or a window that evaluates nothing), 1 when no picture could
// be saved, 2 for wrong arguments.

#include "mainwindow.h"

#include <QApplication>
#include <QIcon>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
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

} // namespace

int main(int argc, char **argv)
{
    QApplication a(argc, argv);
    // The picture shows the window as a German desktop does (month and day
    // names of the calendar), whatever the locale of the build machine.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/feiertermin.png")));
    QTextStream err(stderr);
    const QStringList args = QApplication::arguments();
    if (args.size() < 4 || args.size() > 5 || (args.size() == 5 && args.at(4) != QLatin1String("-j"))) {
        err << QStringLiteral("Aufruf: feiertermin-aufnahme BILD.png JAHR SONNTAG [-j]\n");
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

    const QPixmap aufnahme = w.windowHandle()->screen()->grabWindow(w.winId());
    if (aufnahme.isNull() || !aufnahme.save(bild, "PNG")) {
        err << QStringLiteral("Das Bild „%1“ lässt sich nicht speichern.\n").arg(bild);
        return 1;
    }
    if (slot == nullptr) {
        err << QStringLiteral("Das Fenster zeigt nach „Übernehmen“ für %1 keinen Sonntag „%2“; "
                              "das Bild zeigt das Fenster ohne Umwandlung.\n")
                   .arg(jahr, sonntag);
        return 3;
    }
    return 0;
}
