#pragma once
// The rows wortschatz_erzeugen writes out and wortschatz_laden.cpp reads
// back: the lookups of Wortschatz with every word already folded. Each
// string is a static QString (the data QStringLiteral makes), written out
// once for every distinct text as a member of one struct; the rows name it
// by its offset there, so that they hold no pointer: nothing for the loader
// to relocate at start, no page touched before the reader is used. -1 is
// the empty string; each array of rows ends with a row whose first string
// is -1 (so that none is empty).

#include <QHash>
#include <QList>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

using RohText = int;

struct RohName {
    RohText schluessel;
    RohText woerter; // the tokens' texts, separated by spaces
    RohText anzeige;
    // The Termin.
    RohText name;
    int art, nummer, fest, bezug, wochentag, sonntagsart, sonntagsnummer, anzahl, zeitraum;
};

// The string data of the text at the offset into the struct at 'texte'.
inline const QStringData *rohDaten(const void *texte, RohText t)
{
    return static_cast<const QStringData *>(
        reinterpret_cast<const QArrayData *>(static_cast<const char *>(texte) + t));
}

// The QString of the text at the offset, sharing its static data.
inline QString rohText(const void *texte, RohText t)
{
    if (t < 0)
        return QString();
    QStringDataPtr p{const_cast<QStringData *>(rohDaten(texte, t))};
    return QString(p);
}

// The hash of a key in the tables the build writes (FNV-1a over its UTF-16
// code units), the same when the build writes a table and when a program
// reads it.
inline std::uint32_t rohHash(const QString &schluessel)
{
    std::uint32_t h = 2166136261u;
    for (const QChar c : schluessel)
        h = (h ^ c.unicode()) * 16777619u;
    return h;
}

// The open-addressing table the build writes for keys 0..n-1: a power of two
// of slots, at least 64 and at most half full so that a probe ends soon; each
// slot holds a key's index or -1, a key in the first free slot from its
// rohHash on (linear probing).
inline std::vector<int> rohPlaetze(const QList<QString> &schluessel)
{
    std::uint32_t groesse = 64;
    while (groesse < 2u * std::uint32_t(schluessel.size()))
        groesse *= 2;
    std::vector<int> plaetze(groesse, -1);
    for (int id = 0; id < schluessel.size(); ++id) {
        std::uint32_t i = rohHash(schluessel.at(id)) & (groesse - 1);
        while (plaetze[i] >= 0)
            i = (i + 1) & (groesse - 1);
        plaetze[i] = id;
    }
    return plaetze;
}

// Folded words with a value each. Built from the tables it is a QHash,
// filled through bau(); loaded, it reads in place the rows the build wrote
// in the order of the words and their table of rohPlaetze(), so that loading
// copies and allocates nothing.
template <typename Wert>
class Wortliste
{
public:
    // A row as the build writes it; the last one is {-1, {}}.
    struct Zeile {
        RohText wort;
        Wert wert;
    };

    const Wert *finde(const QString &wort) const
    {
        if (!m_zeilen) {
            const auto it = m_bau.constFind(wort);
            return it == m_bau.cend() ? nullptr : &*it;
        }
        for (std::uint32_t i = rohHash(wort) & m_maske;; i = (i + 1) & m_maske) {
            const int id = m_plaetze[i];
            if (id < 0)
                return nullptr;
            const QStringData *d = rohDaten(m_texte, m_zeilen[id].wort);
            if (d->size == wort.size() && std::memcmp(d->data(), wort.constData(), sizeof(QChar) * size_t(d->size)) == 0)
                return &m_zeilen[id].wert;
        }
    }
    Wert wert(const QString &wort, Wert sonst) const
    {
        const Wert *w = finde(wort);
        return w ? *w : sonst;
    }

    // f(wort, wert) for every word, in the order of the words (QString's <).
    template <typename F>
    void fuerJedes(F f) const
    {
        if (m_zeilen) {
            for (int i = 0; i < m_anzahl; ++i)
                f(rohText(m_texte, m_zeilen[i].wort), m_zeilen[i].wert);
            return;
        }
        QList<QString> woerter = m_bau.keys();
        std::sort(woerter.begin(), woerter.end());
        for (const QString &w : woerter)
            f(w, m_bau.value(w));
    }

    QHash<QString, Wert> &bau() { return m_bau; }

    template <std::size_t Zeilen, std::size_t Plaetze>
    void lade(const void *texte, const Zeile (&zeilen)[Zeilen], const int (&plaetze)[Plaetze])
    {
        static_assert((Plaetze & (Plaetze - 1)) == 0, "the slots are a power of two");
        m_texte = texte;
        m_zeilen = zeilen;
        m_anzahl = int(Zeilen) - 1;
        m_plaetze = plaetze;
        m_maske = std::uint32_t(Plaetze) - 1;
    }

private:
    QHash<QString, Wert> m_bau;
    const void *m_texte = nullptr;
    const Zeile *m_zeilen = nullptr;
    int m_anzahl = 0;
    const int *m_plaetze = nullptr;
    std::uint32_t m_maske = 0;
};
