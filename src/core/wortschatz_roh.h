#pragma once
// The rows wortschatz_erzeugen writes out and wortschatz_laden.cpp reads
// back: the lookups of Wortschatz with every word already folded. Each
// string is a static QString (the data QStringLiteral makes), written out
// once for every distinct text as a member of one struct; the rows name it
// by its offset there, so that they hold no pointer: nothing for the loader
// to relocate at start, no page touched before the reader is used. -1 is
// the empty string; each array ends with a row whose first string is -1.

#include <QString>

#include <cstdint>

using RohText = int;

struct RohRolle {
    RohText wort;
    std::uint32_t rollen;
};

// A word or key with one number: a weekday, a series (TerminArt), the
// catalogue index of an Ember Wednesday or of a feast a short name may mean.
struct RohWert {
    RohText wort;
    int wert;
};

struct RohZahl {
    RohText wort;
    int wert;
    int art; // Zahlwort::Art
};

struct RohName {
    RohText schluessel;
    RohText woerter; // the tokens' texts, separated by spaces
    RohText anzeige;
    // The Termin.
    RohText name;
    int art, nummer, fest, bezug, wochentag, sonntagsart, sonntagsnummer, anzahl, zeitraum;
};

// The QString of the text at the offset into the struct at 'texte',
// sharing its static data.
inline QString rohText(const void *texte, RohText t)
{
    if (t < 0)
        return QString();
    const auto *daten = reinterpret_cast<const QArrayData *>(static_cast<const char *>(texte) + t);
    QStringDataPtr p{const_cast<QStringData *>(static_cast<const QStringData *>(daten))};
    return QString(p);
}

// The hash of a key in the names' table (FNV-1a over its UTF-16 code units),
// the same when the build writes the table and when a program reads it.
inline std::uint32_t rohHash(const QString &schluessel)
{
    std::uint32_t h = 2166136261u;
    for (const QChar c : schluessel)
        h = (h ^ c.unicode()) * 16777619u;
    return h;
}
