#include "kodierung.h"

#include "ansel.h"

#include <QHash>
#include <QTextCodec>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

QTextCodec *windows1252()
{
    static QTextCodec *const c = QTextCodec::codecForName("Windows-1252");
    return c;
}

namespace {

// Windows-1252 as tables of its 256 bytes, taken once from Qt's codec, which
// sets up a converter on every call (a cost in every field of a list a
// spreadsheet saved in its code page). Each byte is one character; the
// characters the tables lack are left to the codec, so that the bytes stay
// exactly Qt's.
struct Windows1252Tafel {
    ushort zeichen[256];
    QHash<ushort, char> bytes;
    Windows1252Tafel()
    {
        for (int b = 0; b < 256; ++b) {
            const char c = char(b);
            const QString z = windows1252()->toUnicode(&c, 1);
            zeichen[b] = z.size() == 1 ? z.at(0).unicode() : ushort(0xFFFD);
            if (z.size() == 1 && windows1252()->fromUnicode(z) == QByteArray(1, c))
                bytes.insert(z.at(0).unicode(), c);
        }
    }
    static const Windows1252Tafel &instanz()
    {
        static const Windows1252Tafel t;
        return t;
    }
};

} // namespace

QString vonWindows1252(const char *p, int n)
{
    const Windows1252Tafel &t = Windows1252Tafel::instanz();
    QString s(n, Qt::Uninitialized);
    auto *z = reinterpret_cast<ushort *>(s.data());
    for (int i = 0; i < n; ++i)
        z[i] = t.zeichen[uchar(p[i])];
    return s;
}

void alsWindows1252(const QString &s, std::string &ziel)
{
    const Windows1252Tafel &t = Windows1252Tafel::instanz();
    const size_t anfang = ziel.size();
    for (const QChar c : s) {
        const auto b = t.bytes.constFind(c.unicode());
        if (b == t.bytes.constEnd()) {
            ziel.resize(anfang);
            const QByteArray q = windows1252()->fromUnicode(s);
            ziel.append(q.constData(), size_t(q.size()));
            return;
        }
        ziel.push_back(*b);
    }
}

// Whether the bytes are UTF-8 throughout: no overlong forms, no surrogates,
// nothing beyond U+10FFFF. Anything else is taken for Windows-1252.
int utf8Fehler(const QByteArray &b)
{
    const auto *p = reinterpret_cast<const unsigned char *>(b.constData());
    const int n = b.size();
    for (int i = 0; i < n; ++i) {
        // Eight ASCII bytes at a time: a list is mostly ASCII, and the whole
        // of it is asked before the first row is read.
        if (i + 8 <= n) {
            quint64 w;
            std::memcpy(&w, p + i, 8);
            if ((w & 0x8080808080808080ull) == 0) {
                i += 7;
                continue;
            }
        }
        const unsigned char c = p[i];
        if (c < 0x80)
            continue;
        int folge = 0;
        unsigned char min = 0x80, max = 0xBF; // the range of the first continuation byte
        if (c >= 0xC2 && c <= 0xDF) {
            folge = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            folge = 2;
            min = c == 0xE0 ? 0xA0 : 0x80;
            max = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            folge = 3;
            min = c == 0xF0 ? 0x90 : 0x80;
            max = c == 0xF4 ? 0x8F : 0xBF;
        } else {
            return i;
        }
        if (i + folge >= n || p[i + 1] < min || p[i + 1] > max)
            return i;
        for (int k = 2; k <= folge; ++k)
            if ((p[i + k] & 0xC0) != 0x80)
                return i;
        i += folge;
    }
    return -1;
}

bool istUtf8(const QByteArray &b)
{
    return utf8Fehler(b) < 0;
}

QString vonUtf8(const char *p, int n)
{
    // QString::fromUtf8 drops a byte-order mark at the start; inside the
    // list (where two exports were joined) it belongs to the field.
    int bom = 0;
    while (n - bom >= 3 && std::memcmp(p + bom, "\xEF\xBB\xBF", 3) == 0)
        bom += 3;
    return QString(bom / 3, QChar(0xFEFF)) + QString::fromUtf8(p + bom, n - bom);
}

QString dekodiere(Kodierung kodierung, const char *p, int n)
{
    if (istAscii(p, n))
        return QString::fromLatin1(p, n);
    if (kodierung == Kodierung::Windows1252)
        return vonWindows1252(p, n);
    if (kodierung == Kodierung::Ansel)
        return vonAnsel(p, n);
    if (kodierung == Kodierung::Ascii)
        return QString::fromLatin1(p, n);
    return vonUtf8(p, n);
}

int bomLaenge(const QByteArray &daten, bool utf16, Kodierung &kodierung)
{
    if (daten.startsWith("\xEF\xBB\xBF")) {
        kodierung = Kodierung::Utf8;
        return 3;
    }
    if (utf16 && daten.startsWith("\xFF\xFE")) {
        kodierung = Kodierung::Utf16LE;
        return 2;
    }
    if (utf16 && daten.startsWith("\xFE\xFF")) {
        kodierung = Kodierung::Utf16BE;
        return 2;
    }
    return 0;
}

char *utf8(const QString &s, char *p)
{
    const ushort *u = s.utf16();
    const int n = s.size();
    int i = 0;
#ifdef __SSE2__
    // Eight ASCII characters at a time, the bulk of every result line:
    // their low bytes.
    const __m128i hoch = _mm_set1_epi16(short(0xFF80)), null = _mm_setzero_si128();
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(u + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(v, hoch), null)) != 0xFFFF)
            break;
        _mm_storel_epi64(reinterpret_cast<__m128i *>(p), _mm_packus_epi16(v, v));
        p += 8;
    }
#endif
    for (; i < n; ++i) {
        const unsigned c = u[i];
        if (c < 0x80) {
            *p++ = char(c);
        } else if (c < 0x800) {
            *p++ = char(0xc0 | (c >> 6));
            *p++ = char(0x80 | (c & 0x3f));
        } else if (c < 0xd800 || c >= 0xe000) {
            *p++ = char(0xe0 | (c >> 12));
            *p++ = char(0x80 | ((c >> 6) & 0x3f));
            *p++ = char(0x80 | (c & 0x3f));
        } else if (c < 0xdc00 && i + 1 < n && u[i + 1] >= 0xdc00 && u[i + 1] < 0xe000) {
            const unsigned q = 0x10000 + ((c - 0xd800) << 10) + (u[++i] - 0xdc00);
            *p++ = char(0xf0 | (q >> 18));
            *p++ = char(0x80 | ((q >> 12) & 0x3f));
            *p++ = char(0x80 | ((q >> 6) & 0x3f));
            *p++ = char(0x80 | (q & 0x3f));
        } else {
            *p++ = '?';
        }
    }
    return p;
}
