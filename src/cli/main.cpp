/*
 * Hands the command line and two text streams over stdout and stderr to runCli, whose status
 * becomes the exit code.
 */
#include "cli.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextCodec>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    // Arguments, file names and the streams are UTF-8 whatever the locale says.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("feiertermin-cli"));

    QFile ausgabe, fehler;
    ausgabe.open(stdout, QIODevice::WriteOnly);
    fehler.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    // Declared after the files, so that the streams are destroyed first and flush into devices
    // still open.
    QTextStream out(&ausgabe), err(&fehler);
    out.setCodec("UTF-8");
    err.setCodec("UTF-8");
    return runCli(QCoreApplication::arguments().mid(1), out, err);
}
