#pragma once
// What the floors of bench_cli.sh share: an output buffer written to stdout
// in pieces of a megabyte, hand-written digits, UTF-8 and JSON strings, and
// the day, month and year of a QDate from its Julian Day number. Plain C++
// over bytes: the floor is what formatting costs without a string class.

#include <QDate>
#include <QString>

#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

class Boden
{
public:
    Boden() : m_b(Stueck + 65536) {}
    ~Boden() { leeren(); }
    Boden(const Boden &) = delete;
    Boden &operator=(const Boden &) = delete;

    // After each row: rows are far shorter than the 64 KiB kept in reserve.
    void weiter()
    {
        if (m_n >= Stueck)
            leeren();
    }
    void leeren()
    {
        std::fwrite(m_b.data(), 1, m_n, stdout);
        m_n = 0;
    }

    void zeichen(char c) { m_b[m_n++] = c; }
    void bytes(const char *s, size_t n)
    {
        std::memcpy(m_b.data() + m_n, s, n);
        m_n += n;
    }
    template <size_t N> void wort(const char (&s)[N]) { bytes(s, N - 1); }

    // Decimal with a leading minus sign, padded with zeros to mindestens
    // digits. A local cursor: stores through char may alias the members.
    void zahl(int wert, int mindestens = 1)
    {
        char *p = m_b.data() + m_n;
        if (wert < 0) {
            *p++ = '-';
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
            *p++ = umgekehrt[--k];
        m_n = size_t(p - m_b.data());
    }

    // 0..99 without padding, or with zweistellig to two digits.
    void klein(int wert, bool zweistellig = false)
    {
        static const char paare[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                    "8081828384858687888990919293949596979899";
        if (wert >= 10 || zweistellig)
            zeichen(paare[2 * wert]);
        zeichen(paare[2 * wert + 1]);
    }

    // A text the core hands out again and again (the Sundays' names are
    // shared strings): its UTF-8 made once, looked up by its data.
    void name(const QString &s)
    {
        std::string &u = m_namen[s.constData()];
        if (u.empty()) {
            const size_t a = m_n;
            utf8(s);
            u.assign(m_b.data() + a, m_n - a);
            m_n = a;
        }
        bytes(u.data(), u.size());
    }

    // UTF-16 to UTF-8; returns the UTF-16 units written (for padding).
    int utf8(const QString &s)
    {
        const ushort *u = s.utf16();
        const int n = s.size();
        char *p = m_b.data() + m_n;
        for (int i = 0; i < n; ++i) {
            const unsigned c = u[i];
            if (c < 0x80) {
                *p++ = char(c);
            } else if (c < 0x800) {
                *p++ = char(0xc0 | (c >> 6));
                *p++ = char(0x80 | (c & 0x3f));
            } else if (c >= 0xd800 && c < 0xdc00 && i + 1 < n && u[i + 1] >= 0xdc00 && u[i + 1] < 0xe000) {
                const unsigned q = 0x10000 + ((c - 0xd800) << 10) + (u[++i] - 0xdc00);
                *p++ = char(0xf0 | (q >> 18));
                *p++ = char(0x80 | ((q >> 12) & 0x3f));
                *p++ = char(0x80 | ((q >> 6) & 0x3f));
                *p++ = char(0x80 | (q & 0x3f));
            } else {
                *p++ = char(0xe0 | (c >> 12));
                *p++ = char(0x80 | ((c >> 6) & 0x3f));
                *p++ = char(0x80 | (c & 0x3f));
            }
        }
        m_n = size_t(p - m_b.data());
        return n;
    }

    // A JSON string with its quotes: the text's UTF-8, escaped afterwards.
    void json(const QString &s)
    {
        zeichen('"');
        const size_t a = m_n;
        utf8(s);
        size_t sonder = 0;
        for (size_t i = a; i < m_n; ++i) {
            const auto c = static_cast<unsigned char>(m_b[i]);
            sonder += c < 0x20 || c == '"' || c == '\\';
        }
        if (sonder) {
            const std::vector<char> roh(m_b.begin() + long(a), m_b.begin() + long(m_n));
            m_n = a;
            for (const char r : roh) {
                const auto c = static_cast<unsigned char>(r);
                switch (c) {
                case '"': wort("\\\""); break;
                case '\\': wort("\\\\"); break;
                case '\n': wort("\\n"); break;
                case '\r': wort("\\r"); break;
                case '\t': wort("\\t"); break;
                default:
                    if (c < 0x20) {
                        wort("\\u00");
                        zeichen("0123456789abcdef"[c >> 4]);
                        zeichen("0123456789abcdef"[c & 15]);
                    } else {
                        zeichen(r);
                    }
                }
            }
        }
        zeichen('"');
    }

private:
    static constexpr size_t Stueck = 1 << 20;
    std::vector<char> m_b;
    size_t m_n = 0;
    std::unordered_map<const QChar *, std::string> m_namen;
};

struct Tag {
    int tag, monat, jahr; // QDate's years: no year 0, the year before 1 is -1
};

// Richards' conversion of a Julian Day number to the proleptic Gregorian calendar.
inline Tag gregorianisch(const QDate &d)
{
    const long long J = d.toJulianDay();
    const long long f = J + 1401 + (((4 * J + 274277) / 146097) * 3) / 4 - 38;
    const long long e = 4 * f + 3;
    const long long h = 5 * ((e % 1461) / 4) + 2;
    const int tag = int((h % 153) / 5 + 1);
    const int monat = int((h / 153 + 2) % 12 + 1);
    const int jahr = int(e / 1461 - 4716 + (14 - monat) / 12);
    return {tag, monat, jahr <= 0 ? jahr - 1 : jahr};
}

inline const char *monatskuerzel(int monat)
{
    static const char *const k[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                    "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    return k[monat - 1];
}
