#include "mainwindow.h"

#include <QApplication>
#include <QIcon>

// Qt's start-up library calls qMain on Windows; elsewhere this is main.
int main(int argc, char **argv)
{
    QApplication a(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/feiertermin.png")));
    MainWindow w;
    w.show();
    return a.exec();
}
