#pragma once
// Lines of a file as bytes: where a line ends, at LF, CRLF or a lone CR.
// Shared by the batch and the GEDCOM mode, which both give every line back
// with the end it had.

#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <cstring>

// Where a line ends: at LF, CRLF or a lone CR; the length of that end.
inline int zeilenende(const char *a, const char *ende, const char *&stop)
{
    // Searched in pieces of 256 bytes, so that a list whose lines end in a
    // lone CR is not searched to its end for an LF at every line.
    for (const char *c = a; c < ende; c += 256) {
        const size_t n = size_t(std::min<std::ptrdiff_t>(ende - c, 256));
        const auto *lf = static_cast<const char *>(std::memchr(c, '\n', n));
        const auto *cr = static_cast<const char *>(std::memchr(c, '\r', lf ? size_t(lf - c) : n));
        if (cr) {
            stop = cr;
            return cr + 1 < ende && cr[1] == '\n' ? 2 : 1;
        }
        if (lf) {
            stop = lf;
            return 1;
        }
    }
    stop = ende;
    return 0;
}

// The line end of the list, as its first line has it.
QByteArray erkenneZeilenende(const char *a, const char *ende);
