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
    // Runs of characters that need no escape go over in one piece: most
    // texts are one such run.
    const QChar *const anfang = s.constData();
    const QChar *const ende = anfang + s.size();
    const QChar *lauf = anfang;
    for (const QChar *p = anfang; p < ende; ++p) {
        const ushort c = p->unicode();
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        ziel.append(lauf, int(p - lauf));
        lauf = p + 1;
        switch (c) {
        case '"': ziel += QLatin1String("\\\""); break;
        case '\\': ziel += QLatin1String("\\\\"); break;
        case '\n': ziel += QLatin1String("\\n"); break;
        case '\r': ziel += QLatin1String("\\r"); break;
        case '\t': ziel += QLatin1String("\\t"); break;
        default:
            ziel += QLatin1String("\\u00");
            ziel += QLatin1Char(hex[c >> 4]);
            ziel += QLatin1Char(hex[c & 15]);
        }
    }
    ziel.append(lauf, int(ende - lauf));
    ziel += QLatin1Char('"');
}
