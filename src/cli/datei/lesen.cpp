/*
 * Reads a device piece by piece into one byte array up to a limit, and words the refusal with that
 * limit.
 */
#include "lesen.h"

#include <QIODevice>
#include <QStringBuilder>

#include <algorithm>

QString groesseText(qint64 bytes)
{
    // Only whole gigabytes are given as GB: 1.5 GiB falls through and reads "1536 MB".
    if (bytes >= (qint64(1) << 30) && bytes % (qint64(1) << 30) == 0)
        return QString::number(bytes >> 30) % QStringLiteral(" GB");
    if (bytes >= (qint64(1) << 20))
        return QString::number(bytes >> 20) % QStringLiteral(" MB");
    return QString::number(bytes) % QStringLiteral(" Bytes");
}

QString leseAlles(QIODevice &geraet, QByteArray &daten, const QString &was, qint64 hoechstens)
{
    QString zuGross = was % QStringLiteral(" ist größer als ") % groesseText(hoechstens)
                            % QStringLiteral("; so große Dateien liest feiertermin-cli nicht.");
    daten.clear();
    if (!geraet.isSequential() && geraet.size() > hoechstens)
        return zuGross;
    if (!geraet.isSequential())
        daten.reserve(int(geraet.size() - geraet.pos()));
    // In pieces, so that a pipe or a file that grows while it is read never
    // holds more than the limit.
    constexpr qint64 Stueck = 1 << 20;
    for (;;) {
        // One byte past the limit may be asked for, so an input of exactly hoechstens bytes passes
        // and a longer one shows.
        const qint64 platz = std::min(Stueck, hoechstens + 1 - qint64(daten.size()));
        const int alt = daten.size();
        daten.resize(alt + int(platz));
        const qint64 n = geraet.read(daten.data() + alt, platz);
        daten.resize(alt + int(std::max<qint64>(n, 0)));
        if (daten.size() > hoechstens) {
            daten.clear();
            return zuGross;
        }
        // An empty read ends the loop only once waiting brings nothing more, so a slow pipe is
        // read on.
        if (n <= 0 && !geraet.waitForReadyRead(-1))
            break;
    }
    return QString();
}
