/*
 * Quotes fields through libcsv and passes collected bytes to a stream, the rest at destruction.
 */
#include "schreiben.h"

#include <QTextCodec>

#include <csv.h>

int schreibeAngefuehrt(char *ziel, const char *p, int n)
{
    return int(csv_write(ziel, size_t(feldPlatz(n)), p, size_t(n)));
}

Bytepuffer::Bytepuffer(QTextStream &out, QTextCodec *text) : m_out(out), m_codec(text)
{
    bytes.reserve(1 << 16); // grows to Stueck with a long output
}

Bytepuffer::~Bytepuffer()
{
    schreibe();
}

void Bytepuffer::schreibe()
{
    if (bytes.isEmpty())
        return;
    if (QIODevice *geraet = m_out.device()) {
        // Text the stream still buffers must come before these bytes.
        m_out.flush();
        geraet->write(bytes);
    } else {
        // The decoder outlives a piece, which may end inside a character.
        if (!m_decoder)
            m_decoder = std::make_unique<QTextDecoder>(m_codec, QTextCodec::IgnoreHeader);
        m_out << m_decoder->toUnicode(bytes);
    }
    bytes.resize(0);
}
