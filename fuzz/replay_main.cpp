// Replays inputs of a fuzz target without libFuzzer: every file named on the
// command line and every file in a folder named there, in name order. A
// broken property aborts, as under libFuzzer.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

int main(int argc, char **argv)
{
    int anzahl = 0;
    for (int i = 1; i < argc; ++i) {
        const QString pfad = QString::fromLocal8Bit(argv[i]);
        QStringList dateien;
        if (QFileInfo(pfad).isDir()) {
            const QDir ordner(pfad);
            for (const QString &name : ordner.entryList(QDir::Files, QDir::Name))
                dateien.append(ordner.filePath(name));
        } else {
            dateien.append(pfad);
        }
        for (const QString &datei : qAsConst(dateien)) {
            QFile f(datei);
            if (!f.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "%s: kann %s nicht lesen\n", argv[0], qPrintable(datei));
                return 1;
            }
            const QByteArray daten = f.readAll();
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(daten.constData()),
                                   std::size_t(daten.size()));
            ++anzahl;
        }
    }
    if (anzahl == 0) { // an empty or missing corpus tests nothing
        std::fprintf(stderr, "%s: keine Eingaben\n", argv[0]);
        return 1;
    }
    std::printf("%d Eingaben ohne Befund\n", anzahl);
    return 0;
}
