#include "ansel.h"

namespace {

// The code table of ANSEL, from ANSI/NISO Z39.47-1993 (the table as the
// Library of Congress publishes it in "MARC 21 Specifications for Record
// Structure, Character Sets, and Exchange Media", Extended Latin (ANSEL)),
// with the two code points GEDCOM 5.5.1 adds in its appendix "ANSEL
// Character Set": 0xBE empty box, 0xBF black box, and 0xCF the German sharp
// s, which MARC 21 puts at 0xC7 (both are read). 0 where the byte is
// undefined. The diacritics 0xE0..0xFE are Unicode's combining characters.
constexpr ushort Tafel[128] = {
    // 0x80..0x9F: control codes of MARC, never text
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 0xA0..0xAF
    0, 0x0141, 0x00D8, 0x0110, 0x00DE, 0x00C6, 0x0152, 0x02B9,
    0x00B7, 0x266D, 0x00AE, 0x00B1, 0x01A0, 0x01AF, 0x02BC, 0,
    // 0xB0..0xBF
    0x02BB, 0x0142, 0x00F8, 0x0111, 0x00FE, 0x00E6, 0x0153, 0x02BA,
    0x0131, 0x00A3, 0x00F0, 0, 0x01A1, 0x01B0, 0x25A1, 0x25A0,
    // 0xC0..0xCF
    0x00B0, 0x2113, 0x2117, 0x00A9, 0x266F, 0x00BF, 0x00A1, 0x00DF,
    0x20AC, 0, 0, 0, 0, 0, 0, 0x00DF,
    // 0xD0..0xDF
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 0xE0..0xEF: hook above, grave, acute, circumflex, tilde, macron,
    // breve, dot above, diaeresis (umlaut), caron, ring above, ligature
    // left half, ligature right half, comma above right, double acute,
    // candrabindu
    0x0309, 0x0300, 0x0301, 0x0302, 0x0303, 0x0304, 0x0306, 0x0307,
    0x0308, 0x030C, 0x030A, 0xFE20, 0xFE21, 0x0315, 0x030B, 0x0310,
    // 0xF0..0xFF: cedilla, right hook (ogonek), dot below, double dot below,
    // ring below, double underscore, underscore, left hook, right cedilla,
    // upadhmaniya, double tilde left half, right half, comma above
    0x0327, 0x0328, 0x0323, 0x0324, 0x0325, 0x0333, 0x0332, 0x0326,
    0x031C, 0x032E, 0xFE22, 0xFE23, 0, 0, 0x0313, 0,
};

} // namespace

int anselFremdesByte(const char *p, int n)
{
    for (int i = 0; i < n; ++i) {
        const auto b = static_cast<unsigned char>(p[i]);
        if (b >= 0x80 && Tafel[b - 0x80] == 0)
            return i;
    }
    return -1;
}

QString vonAnsel(const char *p, int n)
{
    QString s;
    s.reserve(n);
    bool zusammensetzen = false;
    QString diakritika; // waiting for their letter
    for (int i = 0; i < n; ++i) {
        const auto b = static_cast<unsigned char>(p[i]);
        const QChar c = b < 0x80 ? QChar(ushort(b)) : Tafel[b - 0x80] ? QChar(Tafel[b - 0x80]) : QChar(0xFFFD);
        if (istAnselDiakritikum(b)) {
            diakritika += c;
            zusammensetzen = true;
            continue;
        }
        s += c;
        s += diakritika;
        diakritika.clear();
    }
    if (!diakritika.isEmpty()) // at the end they mark no letter, and not the one before
        s += QChar(0x00A0) + diakritika;
    return zusammensetzen ? s.normalized(QString::NormalizationForm_C) : s;
}
