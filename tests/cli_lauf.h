#pragma once
// One run of feiertermin-cli through runCli, for the tests that compare its
// output: standard output, standard error and the exit status.

#include "cli.h"

#include <QBuffer>
#include <QString>
#include <QStringList>
#include <QTextStream>

struct Lauf {
    int status = -1;
    QString out;
    QString err;
    QStringList zeilen() const { return out.split(QLatin1Char('\n')); }
};

// eingabe stands in for standard input (the batch mode without a file).
inline Lauf starte(const QStringList &argumente, const QByteArray &eingabe = QByteArray())
{
    Lauf l;
    QTextStream out(&l.out), err(&l.err);
    QBuffer puffer;
    puffer.setData(eingabe);
    puffer.open(QIODevice::ReadOnly);
    l.status = runCli(argumente, out, err, &puffer);
    return l;
}
