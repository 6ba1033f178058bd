#pragma once
// Short texts of the core library (dates, GEDCOM lines) are built in a
// buffer on the stack: they are made for every Sunday of a million-row list,
// and QString::number allocates a string for each number.

#include <QString>

struct Textpuffer {
    // Room for the longest text written here, the result line's two dates of
    // any int year ("31.12.2147483647 v. Chr. (jul.) - ... (greg.)", 68).
    QChar text[96];
    int n = 0;

    // Decimal, with a leading minus sign; padded with zeros to mindestens
    // digits. Two digits a division: the year lists write a dozen numbers
    // a row.
    void zahl(int wert, int mindestens = 1)
    {
        static const char paare[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                    "8081828384858687888990919293949596979899";
        auto v = unsigned(wert);
        if (wert < 0) {
            text[n++] = QLatin1Char('-');
            v = 0u - v;
        }
        int stellen = 1;
        for (unsigned grenze = 10; stellen < 10 && v >= grenze; grenze *= 10)
            ++stellen;
        const int anfang = n;
        n += stellen > mindestens ? stellen : mindestens;
        int i = n;
        for (; v >= 100; v /= 100) {
            const unsigned r = 2 * (v % 100);
            text[--i] = QLatin1Char(paare[r + 1]);
            text[--i] = QLatin1Char(paare[r]);
        }
        if (v >= 10) {
            text[--i] = QLatin1Char(paare[2 * v + 1]);
            text[--i] = QLatin1Char(paare[2 * v]);
        } else {
            text[--i] = QLatin1Char(char('0' + v));
        }
        while (i > anfang)
            text[--i] = QLatin1Char('0');
    }
    void zeichen(char c) { text[n++] = QLatin1Char(c); }
    // A literal or an array of known length, so that the copy needs no end test.
    template <int N> void wort(const char (&w)[N])
    {
        for (int i = 0; i + 1 < N; ++i)
            text[n + i] = QLatin1Char(w[i]);
        n += N - 1;
    }
    QString fertig() const { return QString(text, n); }
    void anhaengen(QString &ziel) const { ziel.append(text, n); }
};
