// Floor of one lookup (feiertermin-cli 1738 Judica): a program that creates
// a QCoreApplication, as feiertermin-cli does, and exits.
#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return 0;
}
