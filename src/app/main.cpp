#include "mainwindow.h"

#include <QApplication>

// Qt's start-up library calls qMain on Windows; elsewhere this is main.
int main(int argc, char **argv)
{
    QApplication a(argc, argv);
    MainWindow w;
    w.show();
    return a.exec();
}
