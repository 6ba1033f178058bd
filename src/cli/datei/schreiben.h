#pragma once
// Writing a file again: the batch's quoted fields, and the bytes of a whole
// output handed to the stream in large pieces, as bytes straight to its
// device, or as text where the stream has none (the tests).

#include "kodierung.h"

#include <QByteArray>
#include <QTextStream>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <memory>

class QTextDecoder;

// Whether a field of the output must be quoted: it holds the separator t,
// a quote or a line break. Sixteen bytes at a time: every result cell of
// every row is asked.
inline bool brauchtAnfuehrung(const char *p, int n, char t)
{
#ifdef __SSE2__
    if (n >= 16) {
        const __m128i mt = _mm_set1_epi8(t), mq = _mm_set1_epi8('"'), mn = _mm_set1_epi8('\n'),
                      mr = _mm_set1_epi8('\r');
        const auto frei = [&](const char *a) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(a));
            const __m128i q = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, mt), _mm_cmpeq_epi8(v, mq)),
                                           _mm_or_si128(_mm_cmpeq_epi8(v, mn), _mm_cmpeq_epi8(v, mr)));
            return _mm_movemask_epi8(q) == 0;
        };
        for (int i = 0; i + 16 < n; i += 16)
            if (!frei(p + i))
                return true;
        return !frei(p + n - 16); // the last sixteen, overlapping those before
    }
#endif
    for (int i = 0; i < n; ++i)
        if (p[i] == t || p[i] == '"' || p[i] == '\n' || p[i] == '\r')
            return true;
    return false;
}

// Room for a field of n bytes quoted: every byte a doubled quote, and the
// two quotes around.
inline int feldPlatz(int n)
{
    return 2 * n + 2;
}

// The field quoted as CSV (by libcsv) at ziel, which has room for
// feldPlatz(n) bytes; its length.
int schreibeAngefuehrt(char *ziel, const char *p, int n);

// The output's bytes, collected and handed on in pieces of about a megabyte.
class Bytepuffer
{
public:
    // text: the encoding of the bytes, for a stream without a device.
    Bytepuffer(QTextStream &out, QTextCodec *text);
    ~Bytepuffer();
    Bytepuffer(const Bytepuffer &) = delete;
    Bytepuffer &operator=(const Bytepuffer &) = delete;

    QByteArray bytes; // append here, then call weiter()
    void weiter()
    {
        if (bytes.size() >= Stueck)
            schreibe();
    }
    void schreibe();
    void setzeKodierung(QTextCodec *text) { m_codec = text; }

    static constexpr int Stueck = 1 << 20;

private:
    QTextStream &m_out;
    QTextCodec *m_codec;
    std::unique_ptr<QTextDecoder> m_decoder;
};
