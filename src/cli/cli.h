#pragma once
// feiertermin-cli: the church year on the command line.

#include <QStringList>

class QIODevice;
class QTextStream;

// Runs feiertermin-cli with its arguments (without the program name). Results
// go to out, messages to err. Returns the exit status: 0 success, 1 a
// conversion that cannot be made, 2 a usage error; on 1 and 2 nothing is
// written to out, except by the batch mode, which keeps the failed rows.
// The batch mode without a file reads eingabe, or standard input when it is null.
int runCli(const QStringList &arguments, QTextStream &out, QTextStream &err,
           QIODevice *eingabe = nullptr);
