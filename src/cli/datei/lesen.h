#pragma once
// Reading a whole input file, standard input included, with the room its
// readers count: they hold offsets and lengths as int, so a file larger than
// they can count is refused before it is read, never cut off.

#include <QByteArray>
#include <QString>

class QIODevice;

// The largest file read: 1 GiB, so that every offset, and twice the length
// of anything in it (a field quoted with each quote doubled), stays an int.
constexpr qint64 HoechstensDatei = qint64(1) << 30;

// Reads all of geraet into daten, at most hoechstens bytes. Returns an empty
// text, or the German message why the input is not read (too large), which
// begins with was ("Die Datei „taufen.ged“", "Die Eingabe").
QString leseAlles(QIODevice &geraet, QByteArray &daten, const QString &was, qint64 hoechstens = HoechstensDatei);

// "1 GB", "64 MB", "300 Bytes": a size for a message.
QString groesseText(qint64 bytes);
