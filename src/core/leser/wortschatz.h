#pragma once
// Reading TERMIN, step 2: the words with their roles. Every word the reader
// knows comes from a table under data/tabellen/ (sonntage, anker,
// wochentage, bezugswoerter, fuellwoerter, zahlwoerter, the feasts and
// periods of feste.h). The lookups are built from the tables at build time
// (wortschatz_erzeugen folds every word and name and writes them out as C++
// arrays with their hash tables), so a program reads them in place and
// builds nothing at start but what it reads; this also turns
// folded words into tokens with their numbers, and indexes the names by
// trigrams on first need, so that a suggestion costs no edit distance against
// every name.

#include "falten.h"
#include "termin.h"
#include "wortschatz_roh.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

// The roles of bezugswoerter.tsv and fuellwoerter.tsv, one bit each.
enum Rolle : std::uint32_t {
    RSonntag = 1u << 0, RNach = 1u << 1, RVor = 1u << 2, RIm = 1u << 3, RFeria = 1u << 4,
    RTag = 1u << 5, RWoche = 1u << 6, RAbend = 1u << 7, RMorgen = 1u << 8, RVigil = 1u << 9,
    ROktav = 1u << 10, RUm = 1u << 11, RSingen = 1u << 12, RQuatember = 1u << 13,
    RVorwort = 1u << 14, RBeiname = 1u << 15, RArtikel = 1u << 16, RFuell = 1u << 17,
    RBezug = 1u << 18, REndung = 1u << 19, RZeitraum = 1u << 20, RNaehe = 1u << 21,
    RZwischen = 1u << 22, RUnd = 1u << 23, RFueller = 1u << 24, RBinnen = 1u << 25,
    RRelativ = 1u << 26,
};

// A folded word with its number: digits, German and Latin number words
// (Roman numerals are read by the grammar, where "v" may also be "vor").
struct Token {
    QString text;
    int zahl = -1;        // the number, -1 for a word that is none
    bool ordnung = false; // an ordinal: "3.", "3te", "dritten", "tertia"
    bool punkt = false;
    // Read tolerantly (Wortschatz::nachsichtig): the word as written, folded;
    // empty for a word read as it stands.
    QString geschrieben;
    // A word two structural words of different meaning are within reach of:
    // both, for the refusal ("Zweifel"); empty otherwise.
    QStringList zweifel;
    // A Latin feminine ordinal, the word for the feria left out: "tercia",
    // "3a", "VIa", "iiiia" ("Tercia post Remigii" is a Tuesday).
    bool weiblich = false;
    // Looked up once: the word's roles, weekday (-1 for none) and counted series.
    std::uint32_t rollen = 0;
    int wochentag = -1;
    TerminArt reihe = TerminArt::Sonntag;
};

QVector<Token> zerlege(const QVector<Wort> &woerter);

// The key of tokens [von, bis): their texts joined, numbers as digits, so that
// "am zweiten Ostertag" and "2. Ostertag" meet.
QString schluessel(const QVector<Token> &t, int von, int bis);

struct Name {
    QString schluessel;
    QString woerter; // the tokens' texts, numbers as digits, separated by spaces
    QString anzeige; // as written in its table
    Termin termin;
    QVector<QStringRef> wortliste() const { return woerter.splitRef(QLatin1Char(' ')); }
};

// The names by id. Built from the tables they are a vector, filled through
// bau(); loaded, each is made from the build's row when first asked for and
// kept, so that a lookup makes the few names it reads and touches no page of
// memory for the others (making all of them cost a lookup 64 page faults).
class Namensliste
{
public:
    Namensliste() = default;
    ~Namensliste();
    Namensliste(const Namensliste &) = delete;
    Namensliste &operator=(const Namensliste &) = delete;

    int size() const { return m_zeilen ? m_anzahl : m_gebaut.size(); }
    const Name &at(int id) const;
    // The key and the tokens' texts of name id, without making the name.
    QString schluessel(int id) const;
    QString woerter(int id) const;

    QVector<Name> &bau() { return m_gebaut; }
    void lade(const void *texte, const RohName *zeilen, int anzahl);

private:
    QVector<Name> m_gebaut;
    const void *m_texte = nullptr;
    const RohName *m_zeilen = nullptr;
    int m_anzahl = 0;
    std::unique_ptr<std::atomic<const Name *>[]> m_gemacht; // null until made
};

// One row's value as read from a table, for the test that reads every row back.
struct Eintrag {
    QString tabelle;
    int zeile = 0;
    QString rolle; // "name", "wochentag", "reihe", "zahl:ordnung", a role of bezugs-/fuellwoerter
    QString text;
    int wert = 0;  // wochentag, zahl; reihe: the TerminArt
    Termin termin; // "name"
};

// Entries by their q-grams (trigrams and bigrams) and by their length.
struct Grammindex {
    QHash<std::uint32_t, QVector<int>> gramme;
    QVector<QVector<int>> nachLaenge;
};

struct Zahlwort {
    int wert = 0;
    enum Art { Ordnung, Kardinal, Zehner } art = Ordnung;
};

class Wortschatz
{
public:
    // The lookups as the build made them (wortschatz_laden.cpp).
    static const Wortschatz &instanz();
    // The lookups built from the tables, with every row and every conflict:
    // what the build step writes out, and what the tests check.
    static const Wortschatz &ausTabellen();
    // The lookups as C++ source, read back by instanz(); the same text for
    // the instance built from the tables and for the one loaded from it.
    QByteArray alsQuelltext() const;

    std::uint32_t rollen(const QString &wort) const { return m_rollen.wert(wort, 0); }
    // Every folded word with the role, for the compounds the grammar splits
    // ("Pfingstabend", "Ostertage", "Quatembermittwoch").
    QStringList woerterMit(std::uint32_t rolle) const;
    bool hat(const Token &t, std::uint32_t rolle) const { return (rollen(t.text) & rolle) != 0; }
    int wochentag(const QString &wort) const { return m_wochentage.wert(wort, -1); }
    // The counted series the word names, or TerminArt::Sonntag for none.
    TerminArt reihe(const QString &wort) const { return m_reihen.wert(wort, TerminArt::Sonntag); }
    const Zahlwort *zahlwort(const QString &wort) const { return m_zahlen.finde(wort); }

    const Namensliste &namen() const { return m_namen; }
    // The name stored under the key, or -1.
    int name(const QString &schluessel) const;
    // Names whose first word begins with the three letters, for cut-short names.
    const QVector<int> &namenMitAnfang(const QString &dreiBuchstaben) const;
    // The names closest to the key, best first: by edit distance up to a limit,
    // and names the key begins (distance 1); at most 'hoechstens'.
    QVector<int> aehnlicheNamen(const QString &schluessel, int hoechstens) const;
    // Names whose key begins with the prefix, in key order; at most 'hoechstens'.
    QVector<int> namenMitPraefix(const QString &praefix, int hoechstens) const;
    // Vocabulary words close to the word, best first.
    QStringList aehnlicheWoerter(const QString &wort, int hoechstens) const;
    // The tolerant lookup by role: a folded word of five letters or more
    // that no table has, within one edit of the structural words of one
    // meaning (a weekday, "nächst" and the other fillers, the eve, the day
    // and holidays, Sunday), is read as the first of them ("fritagk" as
    // "fritag", "abint" as "abent", "nestin" as "nesten"); within reach of two
    // meanings it is neither, and zweifel gets both; within reach of a
    // name's word it stays as written.
    // Indexed by the words' one-letter deletions, so a lookup costs a hash
    // lookup per letter.
    QString nachsichtig(const QString &wort, QStringList *zweifel = nullptr) const;
    // The same for a saint's name, stricter: a folded word of eight letters
    // or more that is no name's word, within one edit of the words of one
    // feast's names only (not of a Sunday's, not of another feast's) and of
    // no structural word ("bartolomeii" as "bartolomei"), read as the first
    // of them.
    QString namenswortNachsichtig(const QString &wort) const;

    // The Ember weeks' anchor keys (quatember.tsv: nach and schreibweisen) with
    // the catalogue index of their Wednesday.
    int quatemberMittwoch(const QString &schluessel) const { return m_quatember.wert(schluessel, -1); }
    // The feasts a short name may mean that no row takes as its own
    // (heilige.tsv, column mehrdeutig); empty for any other key.
    QVector<int> mehrdeutig(const QString &schluessel) const;
    // The index in ortsfeste() of the local feast the key names, or -1.
    int ortsfest(const QString &schluessel) const { return m_ortsfeste.wert(schluessel, -1); }
    // The feast "Weihnachten" is (Christtag), -1 when the catalogue lacks it.
    int christtag() const { return m_christtag; }

    // Only ausTabellen() has these; the loaded lookups keep no rows.
    const QVector<Eintrag> &eintraege() const { return m_eintraege; }
    // Keys that fold to two meanings, one message each; empty when the tables agree.
    const QStringList &konflikte() const { return m_konflikte; }

    Wortschatz(const Wortschatz &) = delete;
    Wortschatz &operator=(const Wortschatz &) = delete;

private:
    Wortschatz() = default;
    void baueAusTabellen();
    void lade(); // from the arrays the build wrote
    void nameHinzu(const QString &anzeige, const Termin &t, const QString &tabelle, int zeile);
    void wortHinzu(const QString &text, const QString &tabelle, int zeile, const QString &rolle, int wert);

    // What only cut-short names, prefixes and suggestions need, built on
    // first use: most texts are read without them.
    struct Suchhilfen {
        QHash<QString, QVector<int>> anfaenge;
        QVector<QPair<QString, int>> sortiert; // keys in order, for prefixes
        Grammindex namenIndex;
        Grammindex vokabelIndex;
        QStringList vokabeln; // vokabeln(), which vokabelIndex counts
    };
    const Suchhilfen &suchhilfen() const;
    // The words suggestions are chosen from: built, m_vokabeln; loaded, made
    // from the build's rows when first needed.
    QStringList vokabeln() const;

    Wortliste<std::uint32_t> m_rollen;
    Wortliste<int> m_wochentage;
    Wortliste<TerminArt> m_reihen;
    Wortliste<Zahlwort> m_zahlen;
    Namensliste m_namen;
    QHash<QString, int> m_index; // built from the tables; the loaded lookups use:
    const int *m_namenTabelle = nullptr; // ids in the slots of rohPlaetze()
    std::uint32_t m_namenMaske = 0;      // the table's size - 1
    Wortliste<int> m_quatember;
    // Where a key's feasts begin in m_mehrdeutigFeste, a run that ends with -1;
    // built from the tables, that points into m_mehrdeutigListe.
    Wortliste<int> m_mehrdeutig;
    const int *m_mehrdeutigFeste = nullptr;
    QVector<int> m_mehrdeutigListe;
    Wortliste<int> m_ortsfeste;
    int m_christtag = -1;
    QStringList m_vokabeln;
    // Loaded: the struct of static strings, and the words' offsets there, ending with -1.
    const void *m_texte = nullptr;
    const RohText *m_vokabelnRoh = nullptr;
    mutable std::once_flag m_suchhilfenGebaut;
    mutable std::unique_ptr<Suchhilfen> m_suchhilfen;
    // nachsichtig's index, built on first need: the structural words with
    // their meanings, their deletions, and the words of the names.
    struct Nachsicht {
        QStringList woerter;
        QVector<QPair<std::uint32_t, int>> bedeutung; // roles, weekday (below -1: a name's word)
        QHash<QString, QVector<int>> loeschungen;
        // Adds to treffer the words filed under schluessel (wort itself, or
        // wort with one letter left out) that lie one edit from wort.
        void sammle(const QString &wort, const QString &schluessel, QVector<int> &treffer) const;
    };
    const Nachsicht &nachsicht() const;
    mutable std::once_flag m_nachsichtGebaut;
    mutable std::unique_ptr<Nachsicht> m_nachsicht;
    QVector<Eintrag> m_eintraege;
    QStringList m_konflikte;
};

// Edit distance, giving up (returning grenze + 1) once it exceeds grenze.
int editierabstand(const QString &a, const QString &b, int grenze);
