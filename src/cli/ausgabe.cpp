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

namespace {

// The escape of a character JSON does not take as it is (a control
// character, quote or backslash), written at p; returns the end.
QChar *maskiere(QChar *p, ushort c)
{
    static const char hex[] = "0123456789abcdef";
    *p++ = QLatin1Char('\\');
    switch (c) {
    case '"': *p++ = QLatin1Char('"'); break;
    case '\\': *p++ = QLatin1Char('\\'); break;
    case '\n': *p++ = QLatin1Char('n'); break;
    case '\r': *p++ = QLatin1Char('r'); break;
    case '\t': *p++ = QLatin1Char('t'); break;
    default:
        *p++ = QLatin1Char('u');
        *p++ = QLatin1Char('0');
        *p++ = QLatin1Char('0');
        *p++ = QLatin1Char(hex[c >> 4]);
        *p++ = QLatin1Char(hex[c & 15]);
    }
    return p;
}

bool frei(ushort c)
{
    return c >= 0x20 && c != '"' && c != '\\';
}

} // namespace

void Zeilenschreiber::json(const QString &s)
{
    // The run that needs no escape, mostly the whole text, is copied in one.
    const QChar *const q = s.constData();
    const int n = s.size();
    int i = 0;
    while (i < n && frei(q[i].unicode()))
        ++i;
    kopiere(q, i);
    QChar *p = m_p;
    for (; i < n; ++i) {
        const ushort c = q[i].unicode();
        if (frei(c))
            *p++ = q[i];
        else
            p = maskiere(p, c);
    }
    m_p = p;
}

void jsonText(QString &ziel, const QString &s)
{
    ziel += QLatin1Char('"');
    // Runs of characters that need no escape go over in one piece: most
    // texts are one such run.
    const QChar *const anfang = s.constData();
    const QChar *const ende = anfang + s.size();
    const QChar *lauf = anfang;
    for (const QChar *p = anfang; p < ende; ++p) {
        const ushort c = p->unicode();
        if (frei(c))
            continue;
        ziel.append(lauf, int(p - lauf));
        lauf = p + 1;
        QChar maske[6];
        ziel.append(maske, int(maskiere(maske, c) - maske));
    }
    ziel.append(lauf, int(ende - lauf));
    ziel += QLatin1Char('"');
}
