/*
 * Copies the first line's end, or gives LF without one.
 */
#include "zeilen.h"

QByteArray erkenneZeilenende(const char *a, const char *ende)
{
    const char *stop = nullptr;
    const int n = zeilenende(a, ende, stop);
    return n == 0 ? QByteArray("\n") : QByteArray(stop, n);
}
