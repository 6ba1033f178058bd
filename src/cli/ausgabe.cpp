#include "ausgabe.h"

#include <QIODevice>

void Ausgabe::schreibe()
{
    if (text.isEmpty())
        return;
    if (QIODevice *geraet = m_out.device()) {
        m_out.flush();
        geraet->write(text.toUtf8());
    } else {
        m_out << text;
    }
    text.resize(0); // keeps the reserved room
}

void jsonText(QString &ziel, const QString &s)
{
    static const char hex[] = "0123456789abcdef";
    ziel += QLatin1Char('"');
    for (const QChar c : s) {
        switch (c.unicode()) {
        case '"': ziel += QLatin1String("\\\""); break;
        case '\\': ziel += QLatin1String("\\\\"); break;
        case '\n': ziel += QLatin1String("\\n"); break;
        case '\r': ziel += QLatin1String("\\r"); break;
        case '\t': ziel += QLatin1String("\\t"); break;
        default:
            if (c.unicode() < 0x20) {
                ziel += QLatin1String("\\u00");
                ziel += QLatin1Char(hex[c.unicode() >> 4]);
                ziel += QLatin1Char(hex[c.unicode() & 15]);
            } else {
                ziel += c;
            }
        }
    }
    ziel += QLatin1Char('"');
}
