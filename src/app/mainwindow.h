#pragma once

#include "kirchenjahr.h"

#include <QMainWindow>

namespace Ui {
class MainWindow;
}

// The one window. Its slots are bound to the form's widgets by object name
// (on_<object>_<signal>); renaming an object in the form unbinds its slot.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

private slots:
    void on_pushButton_clicked();               // "Übernehmen": evaluate the year
    void on_pushButton_2_clicked();             // "auswählen": convert the checked Sunday
    void on_actionEinf_gen_triggered();         // paste a year
    void on_pushButton_3_clicked();             // copy the result line
    void on_actionKopieren_triggered();         // copy the result line
    void on_action_ber_triggered();             // About box
    void on_pushButton_4_clicked();             // copy the GEDCOM line

private:
    // "Übernehmen" without the click: evaluates the year field's year in the
    // chosen calendar and writes every widget of the evaluation.
    Jahresauswertung werteAus();

    Ui::MainWindow *ui;
    // The year and calendar of the list in the slots; -1 before any
    // evaluation. "auswählen" after either changed evaluates first.
    int m_listeJahr = -1;
    bool m_listeJulianisch = false;
};
