#pragma once
// Output pieces shared by the modes of feiertermin-cli: a buffer that hands
// the text to the stream in large pieces, and JSON strings.

#include "textpuffer.h"

#include <QString>
#include <QTextStream>

#include <cstring>

enum class Format { Text, Tsv, Json };

// Collects the output and writes it to the stream in pieces of about a
// megabyte, as UTF-8 straight to the stream's device where it has one.
class Ausgabe
{
public:
    explicit Ausgabe(QTextStream &out) : m_out(out) { text.reserve(Stueck + 4096); }
    ~Ausgabe() { schreibe(); }
    Ausgabe(const Ausgabe &) = delete;
    Ausgabe &operator=(const Ausgabe &) = delete;

    QString text; // append here, then call weiter()

    void weiter()
    {
        if (text.size() >= Stueck)
            schreibe();
    }
    void schreibe();

private:
    static constexpr int Stueck = 1 << 20;
    QTextStream &m_out;
};

// Appends s as a JSON string with its quotes.
void jsonText(QString &ziel, const QString &s);

// Writes a row straight into the end of a QString: room for hoechstens
// characters is made first and what is left over is given back at the end,
// so that a row of the year lists costs two calls instead of one append a
// piece. hoechstens must cover the row: a text counts its size, a JSON
// text six characters per character.
class Zeilenschreiber
{
public:
    Zeilenschreiber(QString &ziel, int hoechstens) : m_ziel(ziel)
    {
        const int alt = ziel.size();
        ziel.resize(alt + hoechstens);
        m_p = ziel.data() + alt;
    }
    ~Zeilenschreiber()
    {
        Q_ASSERT(m_p <= m_ziel.constData() + m_ziel.size());
        m_ziel.resize(int(m_p - m_ziel.constData()));
    }
    Zeilenschreiber(const Zeilenschreiber &) = delete;
    Zeilenschreiber &operator=(const Zeilenschreiber &) = delete;

    void zeichen(char c) { *m_p++ = QLatin1Char(c); }
    template <int N> void wort(const char (&w)[N])
    {
        for (int i = 0; i + 1 < N; ++i)
            m_p[i] = QLatin1Char(w[i]);
        m_p += N - 1;
    }
    void text(const QString &s) { kopiere(s.constData(), s.size()); }
    void text(const Textpuffer &t) { kopiere(t.text, t.n); }
    // What jsonText writes between the quotes.
    void json(const QString &s);

private:
    void kopiere(const QChar *q, int n)
    {
        std::memcpy(static_cast<void *>(m_p), q, size_t(n) * sizeof(QChar));
        m_p += n;
    }

    QString &m_ziel;
    QChar *m_p;
};
