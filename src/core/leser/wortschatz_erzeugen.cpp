// Build step: builds the reader's lookups from the tables and writes them as
// C++ source for wortschatz_laden.cpp:   wortschatz_erzeugen AUSGABE
#include "wortschatz.h"

#include <QSaveFile>

#include <cstdio>

// The grammar reaches the lookups through instanz(); here they are the ones
// being built.
const Wortschatz &Wortschatz::instanz()
{
    return ausTabellen();
}

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: wortschatz_erzeugen AUSGABE\n");
        return 2;
    }
    QSaveFile datei(QString::fromLocal8Bit(argv[1]));
    if (!datei.open(QIODevice::WriteOnly) || datei.write(Wortschatz::ausTabellen().alsQuelltext()) < 0
        || !datei.commit()) {
        std::fprintf(stderr, "wortschatz_erzeugen: %s lässt sich nicht schreiben.\n", argv[1]);
        return 1;
    }
    return 0;
}
