#pragma once
// What the fuzz targets share: reporting a broken property, and what a
// message for the user looks like.

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>

// A broken property ends the run as a crash would, so that libFuzzer keeps
// the input; the replay of a corpus fails the same way.
[[noreturn]] inline void verletzt(const char *was, const QString &eingabe)
{
    std::fprintf(stderr, "Eigenschaft verletzt: %s\nEingabe: \"%s\"\n", was, eingabe.toUtf8().constData());
    std::abort();
}

// A message for the user: German sentences, so a capital letter (or the
// name of an option) first and a full stop or a question mark last, or an
// example to type after "etwa: ". The user's own text may stand in between,
// quoted.
inline bool istMeldung(const QString &m)
{
    return m.size() >= 10 && (m.at(0).isUpper() || m.startsWith(QLatin1String("--")))
           && (m.endsWith(QLatin1Char('.')) || m.endsWith(QLatin1Char('?'))
               || (m.contains(QLatin1String("etwa: ")) && !m.at(m.size() - 1).isSpace()));
}

// The bytes as UTF-8 and as Latin-1, every character included: Qt 5's
// QString::fromUtf8(QByteArray) stops at the first NUL byte, and
// QString::fromUtf8 drops a byte-order mark at the start.
inline QString utf8(const QByteArray &bytes)
{
    int bom = 0;
    while (bytes.mid(bom, 3) == "\xEF\xBB\xBF")
        bom += 3;
    return QString(bom / 3, QChar(0xFEFF)) + QString::fromUtf8(bytes.constData() + bom, bytes.size() - bom);
}
inline QString latin1(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.constData(), bytes.size());
}

// Whether the bytes are UTF-8 that is read as it is.
inline bool istUtf8(const QByteArray &bytes)
{
    return utf8(bytes).toUtf8() == bytes;
}
