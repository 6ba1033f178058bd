// How long one year's church year takes: the Sunday list alone, the whole
// year evaluation, and a whole "Übernehmen" in the window (all 53 slots
// written). Run on demand: ./build/bench/bench_kirchenjahr
#include "kalender.h"
#include "kirchenjahr.h"
#include "mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>

namespace {

// One clock reading spans the whole loop, which spreads the timer's own cost over the rounds. f
// gets the round number to vary its input; runden is the divisor and must be positive.
template <typename F> double nanosekundenJeAufruf(int runden, F &&f)
{
    QElapsedTimer uhr;
    uhr.start();
    for (int i = 0; i < runden; ++i)
        f(i);
    return double(uhr.nsecsElapsed()) / runden;
}

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform while QApplication is constructed, so this comes first; a non-empty
    // value from the environment is kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // Volatile, so the results count as used and the measured calls cannot be optimised away.
    volatile int senke = 0;

    const double liste = nanosekundenJeAufruf(200000, [&](int i) {
        // 9999 is odd, so each wrap swaps the calendar: i = 0 gives Gregorian year 1, i = 9999
        // Julian year 1.
        const int jahr = 1 + i % 9999;
        const bool jul = i & 1;
        const int OS = berechneOstern(jahr, jul);
        senke = senke + kirchenjahrSonntage(jahr, jul, pruefeSchaltjahr(jahr, !jul), OS,
                                            QDate(jahr, 4, 1)).anzahl;
    });
    const double auswertung = nanosekundenJeAufruf(200000, [&](int i) {
        senke = senke + werteJahrAus(1 + i % 9999, i & 1).sonntage.anzahl;
    });

    MainWindow w;
    auto *feld = w.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    auto *knopf = w.findChild<QPushButton *>(QStringLiteral("pushButton"));
    const double fenster = nanosekundenJeAufruf(2000, [&](int i) {
        // Years 1, 38, 75 and so on, so the text changes every round.
        feld->setText(QString::number(1 + (i * 37) % 9999));
        knopf->click();
    });

    std::printf("Sonntagsliste eines Jahres:   %8.2f µs\n", liste / 1000);
    std::printf("Jahresauswertung (Texte):     %8.2f µs\n", auswertung / 1000);
    std::printf("\"Übernehmen\" im Fenster:      %8.2f µs\n", fenster / 1000);
    return senke == -1;
}
