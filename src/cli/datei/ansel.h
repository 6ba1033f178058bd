#pragma once
// ANSEL (ANSI/NISO Z39.47), the 8-bit encoding that GEDCOM 5.5.1 files
// declare with "1 CHAR ANSEL": ASCII below 0x80, spacing letters and signs
// from 0xA1, and combining diacritics from 0xE0 that stand BEFORE the letter
// they mark ("\xE8" "a" is "ä").

#include <QString>

// The bytes as text, the diacritics after their letter and composed where
// Unicode has the letter (NFC): "K\xE8onig" is "König". A diacritic with no
// letter after it stands on a no-break space, as a spacing accent. An
// undefined byte is U+FFFD.
QString vonAnsel(const char *p, int n);

// The first byte ANSEL does not define, or -1.
int anselFremdesByte(const char *p, int n);

// Whether the byte is a combining diacritic, which belongs to the byte after
// it (0xE0..0xFE but the two the table leaves undefined).
inline bool istAnselDiakritikum(unsigned char b)
{
    return b >= 0xE0 && b <= 0xFE && b != 0xFC && b != 0xFD;
}
