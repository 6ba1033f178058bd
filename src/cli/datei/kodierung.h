#pragma once
// The encodings of the files feiertermin-cli reads and writes again: how
// their bytes are told apart and turned into text and back. Shared by the
// batch (CSV and TSV lists) and the GEDCOM mode, so that both take a file's
// bytes the same way.

#include <QByteArray>
#include <QString>

#include <cstring>
#include <string>

class QTextCodec;

// How the list's bytes are text. The output is written the same way, so that
// the spreadsheet that exported the list opens the result unchanged.
// The batch knows the first two; GEDCOM files may also be ANSEL, plain
// ASCII, or UTF-16 (two bytes a code unit, with or without a byte-order mark).
enum class Kodierung { Utf8, Windows1252, Ansel, Ascii, Utf16LE, Utf16BE };

// The byte-order mark at the start of the bytes: its encoding (UTF-8, or with
// utf16 also UTF-16) and its length; 0 where there is none.
int bomLaenge(const QByteArray &daten, bool utf16, Kodierung &kodierung);

QTextCodec *windows1252();

// Windows-1252 bytes as text, one character a byte.
QString vonWindows1252(const char *p, int n);

// The text appended to ziel as Windows-1252, as Qt's codec writes it.
void alsWindows1252(const QString &s, std::string &ziel);

inline bool istAscii(const char *p, int n)
{
    // Eight bytes at a time: every field of every row is asked.
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 w;
        std::memcpy(&w, p + i, 8);
        if (w & 0x8080808080808080ull)
            return false;
    }
    for (; i < n; ++i)
        if (static_cast<unsigned char>(p[i]) >= 0x80)
            return false;
    return true;
}

// Whether the bytes are UTF-8 throughout: no overlong forms, no surrogates,
// nothing beyond U+10FFFF. Anything else is taken for Windows-1252.
bool istUtf8(const QByteArray &b);
// The first byte of the first sequence that is no UTF-8, or -1.
int utf8Fehler(const QByteArray &b);

// UTF-8 bytes as text; a byte-order mark at the start is kept as U+FEFF
// (QString::fromUtf8 would drop it; inside a file, where two exports were
// joined, it belongs to the text).
QString vonUtf8(const char *p, int n);

// The bytes of an 8-bit encoding (not UTF-16) as text: ASCII as it stands,
// then the encoding's.
QString dekodiere(Kodierung kodierung, const char *p, int n);

// UTF-16 to UTF-8 from p on, which has room for three bytes a character,
// as QString::toUtf8 writes it (an unpaired surrogate as "?"); the end.
char *utf8(const QString &s, char *p);
