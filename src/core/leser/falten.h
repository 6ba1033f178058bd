#pragma once
// Reading TERMIN, step 1: folding. Registers and transcribers write the same
// word in many ways ("Oculi" and "Okuli", "Judica" and "Iudica", "Lätare",
// "Laetare" and "Letare", "Freytag" and "Freitag"); the reader compares
// folded words only.

#include <QString>
#include <QVector>

struct Wort {
    QString text;       // folded: lower-case ASCII letters, or digits
    bool punkt = false; // a full stop followed it ("3." is an ordinal, "Trin." cut short)
};

// Lower-case ASCII words: umlauts become two letters and then ae becomes e
// (medieval Latin writes "Marie" for "Mariae"), accents go, c becomes k, j
// and y become i, w becomes v, ph becomes f and th becomes t, tz and cz
// become z, an initial ch before l, n or r becomes k ("Cristag"), u becomes v
// before a vowel at a word's start, after i and after a consonant but q
// ("uigilia", "natiuitas", "aduentus"), t
// before i and a vowel becomes k as c does there ("tercia", "tertia"); v
// becomes u after a and e and at a word's start before a consonant
// ("frawen", "vnser"), a doubled consonant is one; everything that is not a
// letter or a digit separates words but an edition's brackets
// ("sa[bba]to"), and a digit next to a letter does too
// ("3te", "So.3"). Linear in the text's length.
QVector<Wort> falteWoerter(const QString &text);

// The folded words of a text joined without spaces: the key under which a
// name is looked up.
QString faltSchluessel(const QString &text);

// A Roman numeral 1..89 in its usual or its register form ("iv" and "iiii",
// "ix" and "viiii", "xiiij" = 14: the final j has become i by folding);
// 0 for any other word.
int roemischeZahl(const QString &wort);
