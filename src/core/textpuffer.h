#pragma once
// Short texts of the core library (dates, GEDCOM lines) are built in a
// buffer on the stack: they are made for every Sunday of a million-row list,
// and QString::number allocates a string for each number.

#include <QString>

struct Textpuffer {
    QChar text[48];
    int n = 0;

    // Decimal, with a leading minus sign; padded with zeros to mindestens digits.
    void zahl(int wert, int mindestens = 1)
    {
        if (wert < 0) {
            text[n++] = QLatin1Char('-');
            wert = -wert;
        }
        char umgekehrt[12];
        int k = 0;
        do {
            umgekehrt[k++] = char('0' + wert % 10);
            wert /= 10;
        } while (wert > 0);
        while (k < mindestens)
            umgekehrt[k++] = '0';
        while (k > 0)
            text[n++] = QLatin1Char(umgekehrt[--k]);
    }
    void zeichen(char c) { text[n++] = QLatin1Char(c); }
    void wort(const char *w)
    {
        while (*w)
            text[n++] = QLatin1Char(*w++);
    }
    QString fertig() const { return QString(text, n); }
    void anhaengen(QString &ziel) const { ziel.append(text, n); }
};
