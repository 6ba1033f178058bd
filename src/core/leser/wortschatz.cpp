/*
 * Turns the built-in word tables and the lists of feasts, periods and local feasts into lookup
 * lists, and uses them to cut folded words into tokens, find names by their key, read misspelt
 * words tolerantly and offer suggestions. baueAusTabellen fills the lists in a fixed order: roles,
 * weekdays, series and numerals come before the names, because a name's key is made by cutting it
 * into tokens with those very lists. alsQuelltext writes the filled lists out as C++ source, and
 * the lookups work on either form, lists built in memory or raw rows with a ready hash table. The
 * indexes for inexact search are made on first use under std::call_once, so exact lookups do not
 * pay for them. Stored and searched keys must come from the same folding and the same schluessel,
 * or a name is not found.
 */
#include "wortschatz.h"

#include "feste.h"
#include "tsv.h"
#include "wortschatz_roh.h"

#include <QStringBuilder>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Each included file has to yield string literals, since the array takes its size from them. The
// semicolon stands on its own line because an #include takes up the whole of its line.
const char sonntage_tsv[] =
#include "tabellen/sonntage.inc"
    ;
const char anker_tsv[] =
#include "tabellen/anker.inc"
    ;
const char wochentage_tsv[] =
#include "tabellen/wochentage.inc"
    ;
const char bezugswoerter_tsv[] =
#include "tabellen/bezugswoerter.inc"
    ;
const char fuellwoerter_tsv[] =
#include "tabellen/fuellwoerter.inc"
    ;
const char zahlwoerter_tsv[] =
#include "tabellen/zahlwoerter.inc"
    ;
const char quatember_tsv[] =
#include "tabellen/quatember.inc"
    ;

template <std::size_t N>
TsvTabelle tabelle(const char (&text)[N], const char *name)
{
    // N counts the literal's closing null character, so N - 1 is the length of the text: "ab" has
    // N = 3 and gives a view of two characters.
    return TsvTabelle(std::string_view(text, N - 1), name);
}

// Ties the role names in the column "rolle" to the bits tested in a token's roles. A name that is
// not listed here yields no bit, and baueAusTabellen reports its row as a conflict.
const struct {
    const char *name;
    std::uint32_t bit;
} rollenNamen[] = {
    {"sonntag", RSonntag}, {"nach", RNach}, {"vor", RVor}, {"im", RIm}, {"feria", RFeria},
    {"tag", RTag}, {"woche", RWoche}, {"abend", RAbend}, {"morgen", RMorgen}, {"vigil", RVigil},
    {"oktav", ROktav}, {"um", RUm}, {"singen", RSingen}, {"quatember", RQuatember},
    {"vorwort", RVorwort}, {"beiname", RBeiname}, {"artikel", RArtikel}, {"fuell", RFuell},
    {"bezug", RBezug}, {"endung", REndung}, {"zeitraum", RZeitraum}, {"naehe", RNaehe},
    {"zwischen", RZwischen}, {"und", RUnd}, {"fueller", RFueller}, {"binnen", RBinnen}, {"relativ", RRelativ},
};

// The identities of sonntage.tsv's column "sonntag" for the Sundays with a name of their own.
const struct {
    const char *kennung;
    Sonntagsart art;
} sonntagsKennungen[] = {
    {"Epiphanias", Sonntagsart::Epiphanias}, {"LetzterNachEpiphanias", Sonntagsart::LetzterNachEpiphanias},
    {"Septuagesimae", Sonntagsart::Septuagesimae}, {"Sexagesimae", Sonntagsart::Sexagesimae},
    {"Estomihi", Sonntagsart::Estomihi}, {"Invocavit", Sonntagsart::Invocavit},
    {"Reminiscere", Sonntagsart::Reminiscere}, {"Okuli", Sonntagsart::Okuli}, {"Laetare", Sonntagsart::Laetare},
    {"Judica", Sonntagsart::Judica}, {"Palmarum", Sonntagsart::Palmarum}, {"Ostern", Sonntagsart::Ostern},
    {"Quasimodogeniti", Sonntagsart::Quasimodogeniti}, {"MisericordiasDomini", Sonntagsart::MisericordiasDomini},
    {"Jubilate", Sonntagsart::Jubilate}, {"Cantate", Sonntagsart::Cantate}, {"Rogate", Sonntagsart::Rogate},
    {"Exaudi", Sonntagsart::Exaudi}, {"Pfingsten", Sonntagsart::Pfingsten}, {"Trinitatis", Sonntagsart::Trinitatis},
    {"Drittletzter", Sonntagsart::Drittletzter}, {"Vorletzter", Sonntagsart::Vorletzter},
    {"Totensonntag", Sonntagsart::Totensonntag},
};

// The counted series by the names of anker.tsv and sonntage.tsv.
const struct {
    const char *name;
    TerminArt art;
} reihenNamen[] = {
    {"Weihnachten", TerminArt::NachWeihnachten}, {"NachWeihnachten", TerminArt::NachWeihnachten},
    {"Epiphanias", TerminArt::NachEpiphanias},   {"NachEpiphanias", TerminArt::NachEpiphanias},
    {"Fastenzeit", TerminArt::Fastenzeit},       {"Ostern", TerminArt::NachOstern},
    {"Pfingsten", TerminArt::NachPfingsten},     {"Trinitatis", TerminArt::NachTrinitatis},
    {"NachTrinitatis", TerminArt::NachTrinitatis}, {"Advent", TerminArt::Advent},
};

TerminArt reiheNach(const QString &name)
{
    for (const auto &r : reihenNamen)
        if (name == QLatin1String(r.name))
            return r.art;
    return TerminArt::Sonntag;
}

// The name is stored in the Termin as well as the identity, so terminText returns it as it is and
// does not ask sonntagsName again.
Termin sonntagsTermin(Sonntagsart art)
{
    Termin t;
    t.art = TerminArt::Sonntag;
    t.sonntag = Sonntagskennung{art, 0};
    t.name = sonntagsName(t.sonntag);
    return t;
}

// Whether two readings mean the same day: kind, relation, weekdays and count must agree, then the
// one field that tells days of this kind apart. Names are left out on purpose, so two spellings of
// one day are no conflict in nameHinzu. A Sunday's attached feast is left out too, so a Sunday
// equals itself with and without it.
bool gleicheBedeutung(const Termin &a, const Termin &b)
{
    if (a.art != b.art || a.bezug != b.bezug || a.wochentag != b.wochentag || a.anzahl != b.anzahl
        || a.pruefWochentag != b.pruefWochentag)
        return false;
    switch (a.art) {
    case TerminArt::Sonntag: return a.sonntag == b.sonntag;
    case TerminArt::Fest: return a.fest == b.fest;
    case TerminArt::Zeitraum: return a.zeitraum == b.zeitraum;
    default: return a.nummer == b.nummer;
    }
}

// Packs the low bytes of three letters into 24 bits: "^ab" becomes 0x5E6162. Letters that differ
// only above the low byte fall together; that can let in extra candidates, which the edit distance
// then sorts out.
std::uint32_t gramm(QChar a, QChar b, QChar c)
{
    return (std::uint32_t(a.unicode() & 0xFF) << 16) | (std::uint32_t(b.unicode() & 0xFF) << 8)
           | std::uint32_t(c.unicode() & 0xFF);
}

// The q-grams (q = 3, or 2) of "^key$", each once, in ascending order (the
// order decides nothing; sorting keeps a long unreadable text at n log n
// steps, where looking each one up among the earlier ones took n²); a bigram
// is told apart from a trigram by a zero first byte.
QVector<std::uint32_t> qgramme(const QString &schluessel, int q)
{
    // The two marks let the first and the last letter of a key count as such. A key of n letters
    // has n + 3 - q grams before repeats go: "abc" gives "^ab", "abc", "bc$" for q = 3 and four
    // bigrams for q = 2.
    const QString s = QLatin1Char('^') % schluessel % QLatin1Char('$');
    QVector<std::uint32_t> t;
    t.reserve(std::max(0, int(s.size()) - q + 1));
    for (int i = 0; i + q <= s.size(); ++i)
        t.append(q == 3 ? gramm(s.at(i), s.at(i + 1), s.at(i + 2)) : gramm(QChar(), s.at(i), s.at(i + 1)));
    std::sort(t.begin(), t.end());
    // std::unique drops only equal neighbours, so the sort has to come first. A repeat left in
    // would raise an entry's counter twice in kandidaten for one shared gram, and the entry would
    // reach the bound too early.
    t.erase(std::unique(t.begin(), t.end()), t.end());
    return t;
}

// Candidates for an edit distance up to grenze, by the q-gram lemma: a text
// within distance d of the key shares at least (q-grams of the key - q·d)
// of its q-grams. Trigrams where that bound says something, else bigrams;
// where neither does (keys of up to four letters), every entry of a
// fitting length, of which there are few.
QVector<int> kandidaten(const QString &schluessel, int grenze, int anzahl, const Grammindex &index)
{
    QVector<int> k;
    // No entry is longer than nachLaenge.size() - 1 letters, and a key more
    // than grenze letters longer is further off than grenze from each.
    if (schluessel.size() - grenze >= index.nachLaenge.size())
        return k;
    for (const int q : {3, 2}) {
        const QVector<std::uint32_t> eigene = qgramme(schluessel, q);
        // One edit spoils at most q grams. For "sebaldi" with a limit of 2 there are 7 trigrams,
        // so 7 - 3·2 = 1 must be shared. A key of six different letters has 6 trigrams and a bound
        // of 0, which excludes nothing, so the loop goes on to its 7 bigrams and a bound of 7 -
        // 2·2 = 3.
        const int mindestens = eigene.size() - q * grenze;
        if (mindestens <= 0)
            continue;
        // One counter per entry, kept between calls and set back to zero
        // only where a q-gram touched it.
        thread_local std::vector<unsigned short> zaehler;
        thread_local std::vector<int> beruehrt;
        // The names and the vocabulary share these counters, so the vector grows to the larger of
        // the two and keeps that size. That works because the counters are all back at zero
        // whenever the function returns.
        if (zaehler.size() < std::size_t(anzahl))
            zaehler.assign(std::size_t(anzahl), 0);
        beruehrt.clear();
        for (const std::uint32_t g : eigene) {
            const auto it = index.gramme.constFind(g);
            if (it == index.gramme.cend())
                continue;
            for (const int id : *it) {
                if (zaehler[std::size_t(id)] == 0)
                    beruehrt.push_back(id);
                // Testing for equality, not for "at least", appends an id once, at the moment its
                // counter reaches the bound; further shared grams only raise the counter, which
                // the selection below still needs.
                if (++zaehler[std::size_t(id)] == mindestens)
                    k.append(id);
            }
        }
        // The entries sharing the most q-grams are the closest; an edit
        // distance for each of the rest would cost without changing the best.
        constexpr int HoechstensGeprueft = 32;
        if (k.size() > HoechstensGeprueft) {
            // Moves the 32 best entries to the front without sorting them; the callers sort by
            // distance themselves. The comparison reads the counters, so they may be set back to
            // zero only after this step. Equal counts are decided by the smaller id, which keeps
            // the choice the same from run to run.
            std::nth_element(k.begin(), k.begin() + HoechstensGeprueft, k.end(), [](int a, int b) {
                const auto za = zaehler[std::size_t(a)], zb = zaehler[std::size_t(b)];
                return za != zb ? za > zb : a < b;
            });
            k.resize(HoechstensGeprueft);
        }
        for (const int id : beruehrt)
            zaehler[std::size_t(id)] = 0;
        return k;
    }
    if (schluessel.size() > 4)
        return k; // a long key of few distinct letters ("xxxxxxx") resembles no name
    // An entry whose length differs by more than grenze needs more than grenze insertions or
    // deletions, so these lengths are enough. "abc" with a limit of 2 takes the entries of one to
    // five letters.
    for (int l = std::max(0, int(schluessel.size()) - grenze);
         l <= schluessel.size() + grenze && l < index.nachLaenge.size(); ++l)
        k += index.nachLaenge.at(l);
    return k;
}

// How many edits a suggestion may be away: a quarter of the key, two to five;
// a text further off than that is no misspelling of the name.
int suchgrenze(const QString &schluessel)
{
    // The division rounds down: 11 letters allow 2 edits, 15 allow 3, and from 20 letters on the
    // limit stays at 5.
    return std::min(5, std::max(2, int(schluessel.size()) / 4));
}

} // namespace

// Counts the insertions, deletions and replacements that turn a into b, so two swapped neighbours
// cost two. Any distance above grenze comes back as grenze + 1, not as its true value; callers
// must therefore compare the result with the limit and not use a larger one as a measure.
int editierabstand(const QString &a, const QString &b, int grenze)
{
    if (std::abs(int(a.size()) - int(b.size())) > grenze)
        return grenze + 1;
    // One row of the table; keys are short, so it lives on the stack.
    constexpr int Kurz = 64;
    // Left uninitialised on purpose: the loop over j below fills the b.size() + 1 places that are
    // used. The one extra place is for the column of the empty prefix, so a b of exactly 64
    // letters still fits.
    std::array<int, Kurz + 1> kurz;
    std::vector<int> lang;
    int *zeile = kurz.data();
    if (b.size() > Kurz) {
        lang.resize(std::size_t(b.size()) + 1);
        zeile = lang.data();
    }
    const QChar *x = a.constData(), *y = b.constData();
    for (int j = 0; j <= b.size(); ++j)
        zeile[j] = j;
    for (int i = 1; i <= a.size(); ++i) {
        // The single row holds the values of the previous letter of a until they are overwritten.
        // diagonal saves the value up and to the left before it is lost, and oben passes the old
        // value on to the next column; changing the order of these assignments would mix the two
        // rows.
        int diagonal = zeile[0];
        zeile[0] = i;
        int kleinste = zeile[0];
        const QChar c = x[i - 1];
        for (int j = 1; j <= b.size(); ++j) {
            const int oben = zeile[j];
            const int kosten = c == y[j - 1] ? 0 : 1;
            zeile[j] = std::min({oben + 1, zeile[j - 1] + 1, diagonal + kosten});
            diagonal = oben;
            kleinste = std::min(kleinste, zeile[j]);
        }
        // The smallest value of a row cannot fall from one row to the next, so once it is above
        // the limit the end result is too, and the remaining letters need no work.
        if (kleinste > grenze)
            return grenze + 1;
    }
    return std::min(zeile[b.size()], grenze + 1);
}

namespace {

// An ordinal in the older spelling with -ende for -nte, with its case
// ending: "sechzehenden", "vierzehende", "zehenden" (Registergebrauch).
const Zahlwort *altesOrdnungswort(const QString &wort, const Wortschatz &w)
{
    // Puts "nte" in the place of the last "ende" and asks the table again: in "sechzehenden" it
    // begins at 7 with one letter after it, which gives "sechzeh" + "nte" + "n" = "sechzehnten".
    // At least three letters must precede it, which also covers "not found" (-1), and at most one
    // may follow. The result counts only if the table has it as an ordinal.
    const int p = wort.lastIndexOf(QLatin1String("ende"));
    if (p < 3 || wort.size() - p - 4 > 1)
        return nullptr;
    const Zahlwort *z = w.zahlwort(wort.left(p) + QLatin1String("nte") + wort.mid(p + 4));
    return z && z->art == Zahlwort::Ordnung ? z : nullptr;
}

// nachsichtig: whether a word no table has is looked up tolerantly; not
// while the tables' own words are made into keys.
QVector<Token> zerlegeMit(const QVector<Wort> &woerter, const Wortschatz &w, bool nachsichtig = false)
{
    // Makes the tokens in the order of the words. There can be fewer tokens than words, since an
    // ending after a numeral and the unit after a ten are taken into the token before them by an
    // extra step of i.
    QVector<Token> t;
    t.reserve(woerter.size());
    for (int i = 0; i < woerter.size(); ++i) {
        const Wort &wort = woerter.at(i);
        Token tok{wort.text, -1, false, wort.punkt, {}, {}, false, w.rollen(wort.text), w.wochentag(wort.text), w.reihe(wort.text)};
        // Tolerance is the last resort: a word that has a role, a weekday, a series, a numeral
        // value or is a name by itself is kept exactly as written, so an exact reading cannot be
        // displaced by a near one.
        if (nachsichtig && !tok.rollen && tok.wochentag < 0 && tok.reihe == TerminArt::Sonntag && wort.text.size() >= 5
            && !w.zahlwort(wort.text) && !roemischeZahl(wort.text) && w.name(wort.text) < 0) {
            const QString gelesen = w.nachsichtig(wort.text, &tok.zweifel);
            if (!gelesen.isEmpty()) {
                tok.geschrieben = wort.text;
                tok.text = gelesen;
                tok.rollen = w.rollen(gelesen);
                // From here on the token behaves as if the table's word had been written, while
                // geschrieben keeps the user's spelling. A word for Sunday without a weekday entry
                // gets weekday 0. If several meanings were within reach, gelesen is empty and the
                // choices are in tok.zweifel.
                tok.wochentag = w.wochentag(gelesen) >= 0 ? w.wochentag(gelesen) : (tok.rollen & RSonntag) ? 0 : -1;
            }
        }
        const auto weiblich = [](const QString &s) { return s.endsWith(QLatin1Char('a')); };
        // Needs a word that is not empty, and one made of digits throughout if it begins with one,
        // since the loop below subtracts '0' from each character without a test.
        if (wort.text.at(0).isDigit()) {
            int zahl = 0;
            // Capping at 1000 after each digit keeps a long run of digits from overflowing:
            // "99999" goes 9, 99, 999, 1000, 1000. A value of 1000 therefore means "1000 or more".
            for (const QChar c : wort.text)
                zahl = std::min(1000, zahl * 10 + (c.unicode() - '0'));
            tok.zahl = zahl;
            tok.ordnung = wort.punkt;
            // "3te", "3ten", "fer. 6ta": the ending makes an ordinal and goes;
            // so does a bare "a" without a full stop ("3a post trinitatis",
            // "Dominica 3-a Adventus"), where "3 a. Pasch." is "ante".
            if (!wort.punkt && i + 1 < woerter.size()
                && ((w.rollen(woerter.at(i + 1).text) & REndung)
                    || (woerter.at(i + 1).text == QLatin1String("a") && !woerter.at(i + 1).punkt))) {
                // The ending's full stop replaces the numeral's, which had none, and the ending
                // itself is skipped, so "3" and "te" make one ordinal token with the number 3.
                tok.ordnung = true;
                tok.weiblich = weiblich(woerter.at(i + 1).text);
                tok.punkt = woerter.at(i + 1).punkt;
                ++i;
            }
        } else if (wort.text.size() >= 3 && weiblich(wort.text) && roemischeZahl(wort.text.chopped(1)) >= 2
                   && roemischeZahl(wort.text.chopped(1)) <= 6) {
            // "VIa Sebaldi", "feria iiiia": a Roman numeral with the ending
            tok.zahl = roemischeZahl(wort.text.chopped(1));
            // The condition asks for three characters and a value from two to six, so "VIa" is the
            // feminine ordinal 6, while "Va" has only two characters and is looked up among the
            // numerals instead.
            tok.ordnung = true;
            tok.weiblich = true;
        } else if (const Zahlwort *z = w.zahlwort(wort.text) ? w.zahlwort(wort.text) : altesOrdnungswort(wort.text, w)) {
            tok.zahl = z->wert;
            // A ten standing alone ("decima") is an ordinal as well; only cardinals are not.
            tok.ordnung = z->art != Zahlwort::Kardinal;
            tok.weiblich = z->art == Zahlwort::Ordnung && weiblich(wort.text);
            // Only a following ordinal below ten is added: "decima tertia" gives 10 + 3 = 13 and
            // the joined text "decimatertia". Otherwise the next word stays a token of its own.
            if (z->art == Zahlwort::Zehner && i + 1 < woerter.size()) { // "decima tertia" = 13
                const Zahlwort *einer = w.zahlwort(woerter.at(i + 1).text);
                if (einer && einer->art == Zahlwort::Ordnung && einer->wert < 10) {
                    tok.zahl += einer->wert;
                    tok.text += woerter.at(i + 1).text;
                    tok.punkt = woerter.at(i + 1).punkt;
                    ++i;
                }
            }
        }
        t.append(tok);
    }
    return t;
}

} // namespace

// The entry for a user's text, with tolerant reading switched on. The building code calls
// zerlegeMit with *this instead, because the shared instance is not finished while it is being
// filled.
QVector<Token> zerlege(const QVector<Wort> &woerter)
{
    return zerlegeMit(woerter, Wortschatz::instanz(), true);
}

// Joins the tokens from von up to, but not including, bis without separators; numbers go in as
// digits. So "decima tertia" and "13" give the same "13", and it does not matter whether a name is
// written in one word or several. An empty range gives an empty key.
QString schluessel(const QVector<Token> &t, int von, int bis)
{
    QString s;
    for (int i = von; i < bis; ++i)
        s += t.at(i).zahl >= 0 ? QString::number(t.at(i).zahl) : t.at(i).text;
    return s;
}

Namensliste::~Namensliste()
{
    // A list built in memory has no array of made names, hence the test of m_gemacht in the loop.
    // Places still null were not asked for, and deleting null does nothing. No other thread may
    // still be using the list at this point.
    for (int id = 0; m_gemacht && id < m_anzahl; ++id)
        delete m_gemacht[id].load(std::memory_order_relaxed);
}

// Takes over a table of raw rows by pointer without copying it, so the rows and texts must outlive
// the list. No Name is made here; at() makes each one when it is first asked for.
void Namensliste::lade(const void *texte, const RohName *zeilen, int anzahl)
{
    m_texte = texte;
    m_zeilen = zeilen;
    m_anzahl = anzahl;
    m_gemacht = std::make_unique<std::atomic<const Name *>[]>(size_t(anzahl)); // value-initialised: null
}

QStringList Wortschatz::vokabeln() const
{
    // In the raw form the words are read from the rows up to the first negative entry and a new
    // list is made on every call; suchhilfen keeps a copy for repeated use.
    if (!m_vokabelnRoh)
        return m_vokabeln;
    QStringList l;
    for (const RohText *v = m_vokabelnRoh; *v >= 0; ++v)
        l.append(rohText(m_texte, *v));
    return l;
}

QString Namensliste::schluessel(int id) const
{
    // Reads just this one text from the raw row. name() compares keys while probing, and going
    // through at() would make a whole Name for each comparison.
    return m_zeilen ? rohText(m_texte, m_zeilen[id].schluessel) : m_gebaut.at(id).schluessel;
}

QString Namensliste::woerter(int id) const
{
    return m_zeilen ? rohText(m_texte, m_zeilen[id].woerter) : m_gebaut.at(id).woerter;
}

// Gives the name with this id, making it from its raw row on first use without a lock. The
// reference stays good as long as the list lives, since a name once made is not replaced.
const Name &Namensliste::at(int id) const
{
    if (!m_zeilen)
        return m_gebaut.at(id);
    Q_ASSERT(id >= 0 && id < m_anzahl);
    // The acquire here pairs with the release in the exchange below: a thread that sees the
    // pointer also sees the finished Name behind it.
    const Name *n = m_gemacht[id].load(std::memory_order_acquire);
    if (n)
        return *n;
    const RohName &r = m_zeilen[id];
    Termin t;
    t.art = TerminArt(r.art);
    t.nummer = r.nummer;
    t.name = rohText(m_texte, r.name);
    t.fest = r.fest;
    t.bezug = Bezug(r.bezug);
    t.wochentag = r.wochentag;
    t.sonntag = Sonntagskennung{Sonntagsart(r.sonntagsart), r.sonntagsnummer};
    t.anzahl = r.anzahl;
    t.zeitraum = r.zeitraum;
    auto *neu = new Name{rohText(m_texte, r.schluessel), rohText(m_texte, r.woerter), rohText(m_texte, r.anzeige), t};
    // Two threads may make the same name at once: the first one's is kept.
    if (m_gemacht[id].compare_exchange_strong(n, neu, std::memory_order_acq_rel))
        return *neu;
    // A failed exchange has written the other thread's pointer into n, so this copy can go and
    // both threads return the same object.
    delete neu;
    return *n;
}

const Wortschatz &Wortschatz::ausTabellen()
{
    // Never destroyed: its thousands of strings would cost more to free at
    // exit than the program spends on a lookup.
    static const Wortschatz *const w = [] {
        // The initialiser of a static local runs once even if several threads arrive together; the
        // others wait, so none of them sees a half-filled vocabulary.
        auto *n = new Wortschatz;
        n->baueAusTabellen();
        return n;
    }();
    return *w;
}

QStringList Wortschatz::woerterMit(std::uint32_t rolle) const
{
    QStringList l;
    // rolle may combine several bits; a word is taken as soon as it has one of them.
    m_rollen.fuerJedes([&l, rolle](const QString &wort, std::uint32_t rollen) {
        if (rollen & rolle)
            l.append(wort);
    });
    return l;
}

QVector<int> Wortschatz::mehrdeutig(const QString &schluessel) const
{
    QVector<int> feste;
    // The list stores the position where the key's run of feasts begins, and the run ends at the
    // first negative number. Position 0 is a valid start, so a missing key is told by the null
    // pointer and not by the value.
    if (const int *anfang = m_mehrdeutig.finde(schluessel))
        for (const int *f = m_mehrdeutigFeste + *anfang; *f >= 0; ++f)
            feste.append(*f);
    return feste;
}

const QVector<int> &Wortschatz::namenMitAnfang(const QString &dreiBuchstaben) const
{
    // The static empty list lets the method return a reference when nothing matches. Only keys of
    // exactly three letters can match, as suchhilfen stores no others.
    static const QVector<int> keine;
    const QHash<QString, QVector<int>> &anfaenge = suchhilfen().anfaenge;
    const auto it = anfaenge.constFind(dreiBuchstaben);
    return it == anfaenge.cend() ? keine : *it;
}

int Wortschatz::name(const QString &schluessel) const
{
    if (!m_namenTabelle)
        return m_index.value(schluessel, -1);
    // Linear probing, wrapping round by the mask. It ends only at a match or at a negative place,
    // so the table must have a power of two as its size and keep at least one place free. The
    // negative id found there doubles as the answer "no such name".
    for (std::uint32_t i = rohHash(schluessel) & m_namenMaske;; i = (i + 1) & m_namenMaske) {
        const int id = m_namenTabelle[i];
        if (id < 0 || m_namen.schluessel(id) == schluessel)
            return id;
    }
}

const Wortschatz::Suchhilfen &Wortschatz::suchhilfen() const
{
    // Runs once per vocabulary, also when several threads ask at the same time. The aids are put
    // together in a local object and moved into the member last, after every index and the sorted
    // list are complete.
    std::call_once(m_suchhilfenGebaut, [this] {
        auto h = std::make_unique<Suchhilfen>();
        auto indexiere = [](Grammindex &index, int id, const QString &schluessel) {
            for (const int q : {3, 2})
                for (const std::uint32_t g : qgramme(schluessel, q))
                    index.gramme[g].append(id);
            // Lengths serve as indexes, so a key of n letters needs n + 1 lists. kandidaten uses
            // the size of this vector as the bound on the longest entry.
            if (index.nachLaenge.size() <= schluessel.size())
                index.nachLaenge.resize(schluessel.size() + 1);
            index.nachLaenge[schluessel.size()].append(id);
        };
        for (int i = 0; i < m_namen.size(); ++i) {
            const QString woerter = m_namen.woerter(i), schluessel = m_namen.schluessel(i);
            // For a name of one word indexOf gives -1, and leftRef then returns the whole text,
            // which is just what is wanted.
            const QStringRef erstes = woerter.leftRef(woerter.indexOf(QLatin1Char(' ')));
            if (erstes.size() >= 3)
                h->anfaenge[erstes.left(3).toString()].append(i);
            indexiere(h->namenIndex, i, schluessel);
            h->sortiert.append({schluessel, i});
        }
        std::sort(h->sortiert.begin(), h->sortiert.end());
        h->vokabeln = vokabeln();
        for (int i = 0; i < h->vokabeln.size(); ++i)
            indexiere(h->vokabelIndex, i, h->vokabeln.at(i));
        m_suchhilfen = std::move(h);
    });
    return *m_suchhilfen;
}

// nachsicht's marks of a name's word in place of a weekday: of the names of
// several feasts only, or also of a Sunday's or a period's; a word of one
// feast's names only is marked EinFest - the feast.
constexpr int Heiligenwort = -2, Namenswort = -3, EinFest = -10;
// The roles read tolerantly: Sunday, the day and holidays, the eve, the fillers.
constexpr std::uint32_t Strukturell = RSonntag | RTag | RAbend | RVigil | RFueller;

const Wortschatz::Nachsicht &Wortschatz::nachsicht() const
{
    std::call_once(m_nachsichtGebaut, [this] {
        auto n = std::make_unique<Nachsicht>();
        constexpr std::uint32_t strukturell = Strukturell;
        auto dazu = [&n](const QString &wort, std::uint32_t rollen, int wochentag) {
            // Files the word under itself and under each form with one letter left out. Two words
            // at most one edit apart always share such a form, so a query needs only its own forms
            // looked up and no walk through all words. The price is one entry more than the word
            // has letters.
            const int i = n->woerter.size();
            n->woerter.append(wort);
            n->bedeutung.append({rollen, wochentag});
            n->loeschungen[wort].append(i);
            for (int k = 0; k < wort.size(); ++k)
                n->loeschungen[QString(wort).remove(k, 1)].append(i);
        };
        m_rollen.fuerJedes([&](const QString &wort, std::uint32_t rollen) {
            if (rollen & strukturell)
                dazu(wort, rollen, m_wochentage.wert(wort, -1));
        });
        // Weekday words that also have a structural role were entered in the pass above, together
        // with their weekday; entering them again would give one word two meanings.
        m_wochentage.fuerJedes([&](const QString &wort, int tag) {
            if (!(rollen(wort) & strukturell))
                dazu(wort, rollen(wort), tag);
        });
        // The names' words too, as a meaning of their own: a word within
        // reach of a name's word ("Martins" of "Martin", near "Martis") is
        // left as written.
        QHash<QString, int> namenswoerter; // the marks above; 0 not yet seen
        for (int id = 0; id < m_namen.size(); ++id) {
            const QString woerter = m_namen.woerter(id);
            const Termin &termin = m_namen.at(id).termin;
            // Each feast gets a mark of its own: feast 0 is -10, feast 5 is -15. Marks up to
            // EinFest therefore name one feast, and everything up to Heiligenwort is a word of
            // some name, which the comparisons further down rely on.
            const int eigen = termin.art == TerminArt::Fest ? EinFest - termin.fest : Namenswort;
            for (const QStringRef &w : woerter.splitRef(QLatin1Char(' ')))
                if (w.size() >= 4) {
                    int &art = namenswoerter[w.toString()];
                    // Merges the marks of all names that contain the word. The same feast again
                    // keeps its mark, a Sunday's or a period's name turns it into Namenswort for
                    // good, and two different feasts make it Heiligenwort.
                    art = art == 0 || art == eigen ? eigen
                          : art == Namenswort || eigen == Namenswort ? Namenswort
                                                                     : Heiligenwort;
                }
        }
        // (a word that is a structural word too, "sabato" of "Sabbato sancto",
        // is that word)
        for (auto it = namenswoerter.cbegin(); it != namenswoerter.cend(); ++it)
            if (!(rollen(it.key()) & strukturell) && m_wochentage.wert(it.key(), -1) < 0)
                dazu(it.key(), 0, it.value());
        m_nachsicht = std::move(n);
    });
    return *m_nachsicht;
}

void Wortschatz::Nachsicht::sammle(const QString &wort, const QString &schluessel, QVector<int> &treffer) const
{
    const auto it = loeschungen.constFind(schluessel);
    if (it == loeschungen.constEnd())
        return;
    // A shared form is only a hint: "abc" and "bcd" both become "bc" but are two edits apart, so
    // the distance is checked. One word can be listed twice under a form, as "anna" is under "ana"
    // by losing either n, hence the test for repeats.
    for (const int i : *it)
        if (!treffer.contains(i) && editierabstand(wort, woerter.at(i), 1) <= 1)
            treffer.append(i);
}

// Gives the table's word for a misspelt structural word or weekday at most one edit away, or an
// empty string. It declines if a word of a name is within reach, and also if the words in reach
// differ in meaning; in that case they are put in zweifel for the caller.
QString Wortschatz::nachsichtig(const QString &wort, QStringList *zweifel) const
{
    if (wort.size() < 5 || wort.at(0).isDigit())
        return QString();
    const Nachsicht &n = nachsicht();
    QVector<int> treffer;
    auto pruefe = [&](const QString &schluessel) { n.sammle(wort, schluessel, treffer); };
    pruefe(wort);
    // a name's word itself ("vincula", "petri"), the usual case: no more to look up
    for (const int i : treffer)
        if (n.bedeutung.at(i).second <= Heiligenwort && n.woerter.at(i) == wort)
            return QString();
    QString ohne;
    for (int k = 0; k < wort.size(); ++k) {
        ohne = wort;
        pruefe(ohne.remove(k, 1));
    }
    if (treffer.isEmpty())
        return QString();
    // One word of a name within reach is enough to leave the text alone, even if a weekday is just
    // as near: a saint's name must not turn into a day of the week.
    for (const int i : treffer)
        if (n.bedeutung.at(i).second <= Heiligenwort)
            return QString();
    // What a word means: its weekday (a word for Sunday is Sunday's), else
    // its structural roles. Of one meaning, a weekday's word comes first.
    auto sinn = [&n](int i) {
        // Weekdays give their own small number and the other roles start at 100, so the two ranges
        // cannot meet. A word for Sunday without a weekday entry gives 0 and so agrees with the
        // weekday entry for Sunday.
        const auto &b = n.bedeutung.at(i);
        return b.second >= 0 ? std::uint32_t(b.second) : (b.first & RSonntag) ? 0u : 100u + (b.first & Strukturell);
    };
    std::sort(treffer.begin(), treffer.end(), [&n](int a, int b) {
        const bool ta = n.bedeutung.at(a).second >= 0, tb = n.bedeutung.at(b).second >= 0;
        return ta != tb ? ta : n.woerter.at(a) < n.woerter.at(b);
    });
    for (const int i : treffer)
        if (sinn(i) != sinn(treffer.first())) {
            if (zweifel)
                for (const int k : treffer)
                    if (!zweifel->contains(n.woerter.at(k)))
                        zweifel->append(n.woerter.at(k));
            return QString();
        }
    return n.woerter.at(treffer.first());
}

// The counterpart of nachsichtig for words of feast names, with a longer minimum of eight letters.
// It returns the names' spelling, or an empty string if nothing is near, the word itself is
// already known, or the near words do not point to one feast.
QString Wortschatz::namenswortNachsichtig(const QString &wort) const
{
    if (wort.size() < 8 || wort.at(0).isDigit())
        return QString();
    const Nachsicht &n = nachsicht();
    QVector<int> treffer;
    auto pruefe = [&](const QString &schluessel) { n.sammle(wort, schluessel, treffer); };
    pruefe(wort);
    for (int k = 0; k < wort.size(); ++k)
        pruefe(QString(wort).remove(k, 1));
    // One saint's word within reach, or several words of one feast's names
    // only ("burkardi": "burkard", "burkhardi"); not the word itself.
    auto heilig = [&n](int i) { return n.bedeutung.at(i).second == Heiligenwort || n.bedeutung.at(i).second <= EinFest; };
    if (treffer.size() == 1)
        return heilig(treffer.first()) && n.woerter.at(treffer.first()) != wort ? n.woerter.at(treffer.first()) : QString();
    QString gelesen;
    // All hits must carry the mark of one and the same feast; a word shared by several feasts is
    // above EinFest and ends the search. Taking the alphabetically first word makes the result
    // independent of the order of the hits: of "burkard" and "burkhardi" it is "burkard".
    for (const int i : treffer) {
        if (n.bedeutung.at(i).second > EinFest || n.bedeutung.at(i).second != n.bedeutung.at(treffer.first()).second
            || n.woerter.at(i) == wort)
            return QString();
        if (gelesen.isEmpty() || n.woerter.at(i) < gelesen)
            gelesen = n.woerter.at(i);
    }
    return gelesen;
}

// Only records the entry and reports a text that does not fold to exactly one word. Putting the
// word into its lookup list is left to the caller.
void Wortschatz::wortHinzu(const QString &text, const QString &tabelle, int zeile, const QString &rolle, int wert)
{
    m_eintraege.append(Eintrag{tabelle, zeile, rolle, text, wert, Termin()});
    const QVector<Wort> w = falteWoerter(text);
    if (w.size() != 1)
        m_konflikte.append(tabelle % QLatin1Char(':') % QString::number(zeile) % QStringLiteral(": „") % text
                           % QStringLiteral("“ ist nicht ein Wort"));
}

// Enters a spelling under its key. The entry is recorded in every case, but the first name with a
// key keeps it: a later one of the same meaning is passed over, and one of another meaning is
// reported as a conflict without replacing the first.
void Wortschatz::nameHinzu(const QString &anzeige, const Termin &t, const QString &tabelle, int zeile)
{
    m_eintraege.append(Eintrag{tabelle, zeile, QStringLiteral("name"), anzeige, 0, t});
    const QVector<Token> tok = zerlegeMit(falteWoerter(anzeige), *this);
    const QString s = schluessel(tok, 0, tok.size());
    if (s.isEmpty())
        return;
    const auto vorhanden = m_index.constFind(s);
    if (vorhanden != m_index.cend()) {
        const Name &alt = m_namen.at(*vorhanden);
        if (!gleicheBedeutung(alt.termin, t))
            m_konflikte.append(tabelle % QLatin1Char(':') % QString::number(zeile) % QStringLiteral(": „") % anzeige
                               % QStringLiteral("“ faltet wie „") % alt.anzeige % QStringLiteral("“ (")
                               % terminText(alt.termin) % QStringLiteral(" / ") % terminText(t) % QLatin1Char(')'));
        return;
    }
    Name n{s, QString(), anzeige, t};
    for (const Token &k : tok)
        n.woerter += (n.woerter.isEmpty() ? QString() : QStringLiteral(" "))
                     + (k.zahl >= 0 ? QString::number(k.zahl) : k.text);
    // The id is the position the name is about to take, so the index must be written before the
    // name is appended.
    m_index.insert(s, m_namen.size());
    m_namen.bau().append(n);
}

void Wortschatz::baueAusTabellen()
{
    // Roles of single words.
    for (const auto &[text, name] : {std::pair{&bezugswoerter_tsv[0], "bezugswoerter.tsv"},
                                     std::pair{&fuellwoerter_tsv[0], "fuellwoerter.tsv"}}) {
        const TsvTabelle t(std::string_view(text), name);
        const int rolle = t.spalte("rolle"), woerter = t.spalte("woerter");
        for (int z = 0; z < t.zeilen(); ++z) {
            std::uint32_t bit = 0;
            for (const auto &r : rollenNamen)
                if (t.feld(z, rolle) == r.name)
                    bit = r.bit;
            if (!bit)
                m_konflikte.append(QString::fromLatin1(name) % QLatin1Char(':') % QString::number(t.zeilennummer(z))
                                   % QStringLiteral(": unbekannte Rolle"));
            for (const QString &w : t.werte(z, woerter)) {
                wortHinzu(w, QString::fromLatin1(name), t.zeilennummer(z), t.text(z, rolle), 0);
                const QVector<Wort> f = falteWoerter(w);
                if (f.size() == 1) {
                    // A word may stand in several rows; combining the bits gives it all its roles,
                    // where an assignment would leave only the last.
                    m_rollen.bau()[f.first().text] |= bit;
                    m_vokabeln.append(f.first().text);
                }
            }
        }
    }
    {
        const TsvTabelle t = tabelle(wochentage_tsv, "wochentage.tsv");
        const int tag = t.spalte("wochentag"), woerter = t.spalte("woerter");
        for (int z = 0; z < t.zeilen(); ++z)
            for (const QString &w : t.werte(z, woerter)) {
                const int wert = t.text(z, tag).toInt();
                wortHinzu(w, QStringLiteral("wochentage.tsv"), t.zeilennummer(z), QStringLiteral("wochentag"), wert);
                const QString f = faltSchluessel(w);
                // The new value is passed as the default, so a word not yet entered compares equal
                // and only a different weekday from an earlier row is reported. The series and the
                // local feasts below use the same device.
                if (m_wochentage.wert(f, wert) != wert)
                    m_konflikte.append(QStringLiteral("wochentage.tsv: „") % w % QStringLiteral("“ für zwei Wochentage"));
                m_wochentage.bau().insert(f, wert);
                m_vokabeln.append(f);
            }
    }
    {
        const TsvTabelle t = tabelle(anker_tsv, "anker.tsv");
        const int reihe = t.spalte("reihe"), woerter = t.spalte("woerter");
        for (int z = 0; z < t.zeilen(); ++z) {
            const TerminArt art = reiheNach(t.text(z, reihe));
            for (const QString &w : t.werte(z, woerter)) {
                wortHinzu(w, QStringLiteral("anker.tsv"), t.zeilennummer(z), QStringLiteral("reihe"), int(art));
                const QString f = faltSchluessel(w);
                if (m_reihen.wert(f, art) != art)
                    m_konflikte.append(QStringLiteral("anker.tsv: „") % w % QStringLiteral("“ für zwei Reihen"));
                m_reihen.bau().insert(f, art);
                m_vokabeln.append(f);
            }
        }
    }
    {
        // German ordinals take the endings of their case: "zweite", "zweiter",
        // "zweiten", "zweites", "zweitem".
        const TsvTabelle t = tabelle(zahlwoerter_tsv, "zahlwoerter.tsv");
        const int wert = t.spalte("wert"), art = t.spalte("art"), woerter = t.spalte("woerter");
        for (int z = 0; z < t.zeilen(); ++z) {
            Zahlwort zw{t.text(z, wert).toInt()};
            // Anything that is neither "kardinal" nor "zehner" counts as an ordinal, and only
            // ordinals ending in e get the case endings below.
            zw.art = t.feld(z, art) == "kardinal" ? Zahlwort::Kardinal
                     : t.feld(z, art) == "zehner" ? Zahlwort::Zehner
                                                  : Zahlwort::Ordnung;
            for (const QString &w : t.werte(z, woerter)) {
                wortHinzu(w, QStringLiteral("zahlwoerter.tsv"), t.zeilennummer(z),
                          QStringLiteral("zahl:") + t.text(z, art), zw.wert);
                const QString f = faltSchluessel(w);
                QStringList formen{f};
                if (zw.art == Zahlwort::Ordnung && f.endsWith(QLatin1Char('e')))
                    for (const char *e : {"r", "n", "s", "m"})
                        formen.append(f + QLatin1String(e));
                for (const QString &form : formen) {
                    const Zahlwort *alt = m_zahlen.finde(form);
                    if (alt && (alt->wert != zw.wert || alt->art != zw.art))
                        m_konflikte.append(QStringLiteral("zahlwoerter.tsv: „") % form % QStringLiteral("“ zweimal"));
                    m_zahlen.bau().insert(form, zw);
                }
                // Only one form goes into the vocabulary for suggestions: the one in -er where
                // there are case endings ("zweiter"), otherwise the word itself.
                m_vokabeln.append(formen.size() > 1 ? formen.at(1) : f);
            }
        }
    }

    // Names: the window's names and the halves of its double names, the
    // spellings of sonntage.tsv, the feasts, the periods. "Weihnachten" is a
    // register's Christmas Day, not the window's Sunday of that name.
    for (int a = 0; a <= int(Sonntagsart::Weihnachten); ++a) {
        const auto art = Sonntagsart(a);
        if (istGezaehlteSonntagsart(art) || art == Sonntagsart::Weihnachten)
            continue;
        const Termin t = sonntagsTermin(art);
        nameHinzu(t.name, t, QStringLiteral("Fenster"), a);
        // Each half of a double name leads to the same Termin, whose name stays the full one, so a
        // text with one half is written back with both.
        if (t.name.contains(QLatin1Char('/')))
            for (const QString &haelfte : t.name.split(QLatin1Char('/')))
                nameHinzu(haelfte, t, QStringLiteral("Fenster"), a);
    }
    {
        const TsvTabelle t = tabelle(sonntage_tsv, "sonntage.tsv");
        const int sonntag = t.spalte("sonntag"), schreibweisen = t.spalte("schreibweisen");
        for (int z = 0; z < t.zeilen(); ++z) {
            const QString kennung = t.text(z, sonntag);
            Termin termin;
            bool bekannt = false;
            for (const auto &k : sonntagsKennungen)
                if (kennung == QLatin1String(k.kennung)) {
                    termin = sonntagsTermin(k.art);
                    bekannt = true;
                }
            if (!bekannt) { // "Advent 1": a counted Sunday
                termin.art = reiheNach(kennung.section(QLatin1Char(' '), 0, 0));
                termin.nummer = kennung.section(QLatin1Char(' '), 1, 1).toInt();
                // "Advent 1" splits into the series Advent and the number 1. A missing or
                // unreadable number becomes 0, so it is reported as unknown just like an unknown
                // series.
                bekannt = termin.art != TerminArt::Sonntag && termin.nummer >= 1;
            }
            if (!bekannt) {
                m_konflikte.append(QStringLiteral("sonntage.tsv:") % QString::number(t.zeilennummer(z))
                                   % QStringLiteral(": unbekannter Sonntag „") % kennung % QStringLiteral("“"));
                continue;
            }
            for (const QString &w : t.werte(z, schreibweisen))
                nameHinzu(w, termin, QStringLiteral("sonntage.tsv"), t.zeilennummer(z));
        }
    }
    const QVector<Fest> &katalog = festkalender();
    QHash<QString, QVector<int>> mehrdeutig;
    for (int f = 0; f < katalog.size(); ++f) {
        Termin t{TerminArt::Fest, 0, QString(), f};
        // A feast named like a Sunday (Epiphanias) reads, in every spelling,
        // as that Sunday, which falls back on the feast in years without it.
        const int sonntag = name(faltSchluessel(katalog.at(f).name));
        // The names of the Sundays are already in the list, which is why the feasts come after
        // them. The feast's number is added to every spelling of that Sunday, and the feast's own
        // variants are then entered with the Sunday's Termin.
        if (sonntag >= 0 && m_namen.at(sonntag).termin.art == TerminArt::Sonntag) {
            t = m_namen.at(sonntag).termin;
            t.fest = f;
            for (Name &n : m_namen.bau())
                if (n.termin.art == TerminArt::Sonntag && n.termin.sonntag == t.sonntag)
                    n.termin.fest = f;
        }
        // Spellings shared by several feasts are not entered as names here; they are gathered
        // under their key, so that the reader can ask for all the feasts in question.
        for (const QString &m : katalog.at(f).mehrdeutig) {
            const QVector<Token> tok = zerlegeMit(falteWoerter(m), *this);
            mehrdeutig[schluessel(tok, 0, tok.size())].append(f);
        }
        nameHinzu(katalog.at(f).name, t, QStringLiteral("Festkalender"), f);
        for (const QString &v : katalog.at(f).varianten)
            nameHinzu(v, t, QStringLiteral("Festkalender"), f);
    }
    for (auto it = mehrdeutig.cbegin(); it != mehrdeutig.cend(); ++it) {
        // The start is noted before the run is appended. Two keys with the feasts 4, 9 and 7 give
        // the list 4, 9, -1, 7, -1 with the starts 0 and 3.
        m_mehrdeutig.bau().insert(it.key(), m_mehrdeutigListe.size());
        m_mehrdeutigListe += it.value();
        m_mehrdeutigListe.append(-1);
    }
    // Taken only now that the list is complete, since appending can move its storage and would
    // leave the pointer dangling.
    m_mehrdeutigFeste = m_mehrdeutigListe.constData();
    for (int z = 0; z < zeitraeume().size(); ++z) {
        Termin t;
        t.art = TerminArt::Zeitraum;
        t.zeitraum = z;
        nameHinzu(zeitraeume().at(z).name, t, QStringLiteral("zeitraeume.tsv"), z);
        for (const QString &v : zeitraeume().at(z).varianten)
            nameHinzu(v, t, QStringLiteral("zeitraeume.tsv"), z);
    }
    for (int o = 0; o < ortsfeste().size(); ++o) {
        const Ortsfest &fest = ortsfeste().at(o);
        for (const QString &w : QVector<QString>{fest.name} + fest.varianten) {
            m_eintraege.append(Eintrag{QStringLiteral("ortsfeste.tsv"), fest.zeile, QStringLiteral("ortsfest"), w, o, Termin()});
            const QVector<Token> tok = zerlegeMit(falteWoerter(w), *this);
            const QString s = schluessel(tok, 0, tok.size());
            // Local feasts have a list of their own and get no id among the names, so a clash with
            // a name has to be looked for here explicitly.
            if (m_index.contains(s) || m_ortsfeste.wert(s, o) != o)
                m_konflikte.append(QStringLiteral("ortsfeste.tsv: „") % w % QStringLiteral("“ hat schon eine Bedeutung"));
            m_ortsfeste.bau().insert(s, o);
        }
    }
    // These entries were recorded before the feasts were read and so lack the feast of their
    // Sunday. The first name with the same Sunday is enough, as all its spellings carry the same
    // feast.
    for (Eintrag &e : m_eintraege) // the Sundays that carry their feast
        if (e.rolle == QLatin1String("name") && e.termin.art == TerminArt::Sonntag)
            for (const Name &n : m_namen.bau())
                if (n.termin.art == TerminArt::Sonntag && n.termin.sonntag == e.termin.sonntag) {
                    e.termin.fest = n.termin.fest;
                    break;
                }
    const int weihnachten = name(faltSchluessel(QStringLiteral("Weihnachten")));
    m_christtag = weihnachten >= 0 && m_namen.at(weihnachten).termin.art == TerminArt::Fest
                      ? m_namen.at(weihnachten).termin.fest
                      : -1;

    {
        const TsvTabelle t = tabelle(quatember_tsv, "quatember.tsv");
        const int nach = t.spalte("nach"), schreibweisen = t.spalte("schreibweisen");
        for (int z = 0; z < t.zeilen(); ++z) {
            const QString mittwoch = QStringLiteral("Quatembermittwoch nach ") + t.text(z, nach);
            // Stays -1 if the catalogue has no feast of exactly this name; the spellings are
            // entered all the same, with that value.
            int f = -1;
            for (int k = 0; k < katalog.size(); ++k)
                if (katalog.at(k).name == mittwoch)
                    f = k;
            for (const QString &w : QStringList{t.text(z, nach)} + t.werte(z, schreibweisen))
                m_quatember.bau().insert(faltSchluessel(w), f);
        }
    }

    // The position in this list becomes a word's id in the search aids, so repeats must be gone
    // before those are made. The first occurrence stays, which keeps the order of the tables.
    m_vokabeln.removeDuplicates();
}

QVector<int> Wortschatz::namenMitPraefix(const QString &praefix, int hoechstens) const
{
    QVector<int> ids;
    const QVector<QPair<QString, int>> &sortiert = suchhilfen().sortiert;
    // Ids start at 0, so a pair with -1 sorts before every name with this very key, and an exact
    // match is included. In sorted order all keys with the prefix lie side by side, and the loop
    // can stop at the first that differs.
    auto it = std::lower_bound(sortiert.cbegin(), sortiert.cend(), qMakePair(praefix, -1));
    for (; it != sortiert.cend() && it->first.startsWith(praefix) && ids.size() < hoechstens; ++it)
        ids.append(it->second);
    return ids;
}

QVector<int> Wortschatz::aehnlicheNamen(const QString &s, int hoechstens) const
{
    struct Kandidat {
        int abstand, id;
    };
    std::vector<Kandidat> k;
    const int grenze = suchgrenze(s);
    for (const int id : kandidaten(s, grenze, m_namen.size(), suchhilfen().namenIndex)) {
        const int d = editierabstand(s, m_namen.schluessel(id), grenze);
        if (d <= grenze)
            k.push_back({d, id});
    }
    if (s.size() >= 2) // names the text begins: as good as one letter off
        for (const int id : namenMitPraefix(s, 64))
            k.push_back({m_namen.schluessel(id) == s ? 0 : 1, id});
    // A name can be in the list twice, once by its distance and once as a continuation of the
    // text; the smaller distance comes first, and the check of meanings below drops the second.
    std::sort(k.begin(), k.end(), [](const Kandidat &a, const Kandidat &b) {
        return a.abstand != b.abstand ? a.abstand < b.abstand : a.id < b.id;
    });
    QVector<int> ergebnis;
    QStringList bedeutungen; // one suggestion per day
    for (const Kandidat &c : k) {
        // Stops one edit beyond the best: if the nearest name is 1 away, those 2 away are still
        // offered and those 3 away are not, even if there is room for them.
        if (ergebnis.size() == hoechstens || c.abstand > k.front().abstand + 1)
            break;
        const QString b = terminText(m_namen.at(c.id).termin);
        if (bedeutungen.contains(b))
            continue;
        bedeutungen.append(b);
        ergebnis.append(c.id);
    }
    return ergebnis;
}

QStringList Wortschatz::aehnlicheWoerter(const QString &wort, int hoechstens) const
{
    const int grenze = suchgrenze(wort);
    std::vector<std::pair<int, int>> k;
    const QStringList &vokabeln = suchhilfen().vokabeln;
    for (const int id : kandidaten(wort, grenze, vokabeln.size(), suchhilfen().vokabelIndex)) {
        const QString &v = vokabeln.at(id);
        if (v.size() < 2 || v == wort)
            continue;
        const int d = editierabstand(wort, v, grenze);
        if (d <= grenze)
            k.emplace_back(d, id);
    }
    // Pairs sort by distance and then by id, so equally near words keep the order of the
    // vocabulary. The word itself was left out above, as it would be no suggestion.
    std::sort(k.begin(), k.end());
    QStringList l;
    for (std::size_t i = 0; i < k.size() && l.size() < hoechstens; ++i)
        l.append(vokabeln.at(k[i].second));
    return l;
}

namespace {

// The static strings of the source: each distinct text once, as
// QStringLiteral lays it out, named s0, s1, ...
struct Zeichenketten {
    QHash<QString, int> nummern;

    // Gives the expression by which a row refers to a text: its offset within the struct Texte, or
    // -1 for an empty text, which gets no field. Repeated texts share one field.
    QByteArray verweis(const QString &text)
    {
        if (text.isEmpty())
            return "-1";
        auto it = nummern.constFind(text);
        if (it == nummern.cend()) {
            it = nummern.insert(text, nummern.size());
            const QByteArray n = QByteArray::number(text.size());
            // The field and its value are added in the same step, so the declarations and the
            // initialisers written by struktur stay in the same order, on which the initialisation
            // depends.
            felder += "    QStaticStringData<" + n + "> s" + QByteArray::number(*it) + ";\n";
            werte += "    {Q_STATIC_STRING_DATA_HEADER_INITIALIZER(" + n + "), " + literal(text) + "},\n";
        }
        return "int(offsetof(Texte, s" + QByteArray::number(*it) + "))";
    }
    QByteArray struktur() const
    {
        return "struct Texte {\n" + felder + "};\nconst Texte texte = {\n" + werte + "};\n";
    }
    QByteArray felder, werte;

    // A char16_t literal: printable ASCII as it is (but the quote, the
    // backslash and the question mark), every other code unit as a
    // universal character name, which no following character can extend.
    static QByteArray literal(const QString &text)
    {
        QByteArray l = "u\"";
        const QVector<uint> punkte = text.toUcs4();
        for (const uint c : punkte) {
            if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\' && c != '?')
                l += char(c);
            else
                l += (c > 0xFFFF ? "\\U" + QByteArray::number(c, 16).rightJustified(8, '0')
                                 : "\\u" + QByteArray::number(c, 16).rightJustified(4, '0'));
        }
        return l + '"';
    }
};

} // namespace

QByteArray Wortschatz::alsQuelltext() const
{
    // Rows in the order of the words, so that the text is the same in every
    // run; each list with the hash table of its words (rohPlaetze).
    Zeichenketten z;
    QByteArray q;
    auto plaetze = [&q](const char *name, const QList<QString> &schluessel) {
        const std::vector<int> p = rohPlaetze(schluessel);
        q += "const int " + QByteArray(name) + "Plaetze[" + QByteArray::number(int(p.size())) + "] = {";
        for (std::size_t i = 0; i < p.size(); ++i)
            q += (i % 16 ? " " : "\n    ") + QByteArray::number(p[i]) + ",";
        q += "\n};\n";
    };
    // Writes one word list as rows with a closing row of -1, then its hash table. The keys are
    // collected in the order of the rows, because the table refers to a row by its position.
    auto liste = [&q, &z, &plaetze](const char *name, const char *typ, const auto &woerter, auto wert) {
        QList<QString> schluessel;
        q += "const Wortliste<" + QByteArray(typ) + ">::Zeile " + QByteArray(name) + "Roh[] = {\n";
        woerter.fuerJedes([&](const QString &w, const auto &v) {
            schluessel.append(w);
            q += "    {" + z.verweis(w) + ", " + wert(v) + "},\n";
        });
        q += "    {-1, {}}};\n";
        plaetze(name, schluessel);
    };
    const auto zahl = [](int w) { return QByteArray::number(w); };
    liste("rollen", "std::uint32_t", m_rollen, [](std::uint32_t r) { return QByteArray::number(r) + 'u'; });
    liste("wochentage", "int", m_wochentage, zahl);
    liste("reihen", "TerminArt", m_reihen, [](TerminArt a) { return "TerminArt(" + QByteArray::number(int(a)) + ')'; });
    liste("quatember", "int", m_quatember, zahl);
    liste("ortsfeste", "int", m_ortsfeste, zahl);
    liste("zahlen", "Zahlwort", m_zahlen, [](const Zahlwort &w) {
        return '{' + QByteArray::number(w.wert) + ", Zahlwort::Art(" + QByteArray::number(int(w.art)) + ")}";
    });
    // A key's feasts as a run in one list, the row holding where it begins.
    QByteArray feste;
    // Counts the numbers written so far, the -1 at the end of each run included. The runs are
    // written in the order of the words, which need not be the order in m_mehrdeutigListe, so each
    // row needs its new start and not the old one.
    int anfang = 0;
    liste("mehrdeutig", "int", m_mehrdeutig, [&](int erstes) {
        QByteArray a = QByteArray::number(anfang);
        for (const int *f = m_mehrdeutigFeste + erstes; *f >= 0; ++f, ++anfang)
            feste += QByteArray::number(*f) + ", ";
        feste += "-1,\n";
        ++anfang;
        return a;
    });
    // The extra -1 keeps the list from being empty.
    q += "const int mehrdeutigFesteRoh[] = {\n" + feste + "-1};\n";
    q += "const RohName namenRoh[] = {\n";
    QList<QString> namen;
    for (int id = 0; id < m_namen.size(); ++id) {
        const Name &n = m_namen.at(id);
        const Termin &t = n.termin;
        namen.append(n.schluessel);
        // The values must follow the order of RohName's members, from which at() fills the Termin
        // again. The names are written in the order of their ids, so an id means the same name in
        // both forms.
        q += "    {" + z.verweis(n.schluessel) + ", " + z.verweis(n.woerter) + ", " + z.verweis(n.anzeige) + ", "
             + z.verweis(t.name);
        for (const int w : {int(t.art), t.nummer, t.fest, int(t.bezug), t.wochentag, int(t.sonntag.art),
                            t.sonntag.nummer, t.anzahl, t.zeitraum})
            q += ", " + QByteArray::number(w);
        q += "},\n";
    }
    q += "    {-1, -1, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0}};\n";
    plaetze("namen", namen);
    q += "const RohText vokabelnRoh[] = {\n";
    for (const QString &v : vokabeln())
        q += "    " + z.verweis(v) + ",\n";
    q += "    -1};\n";
    q += "const int christtagRoh = " + QByteArray::number(m_christtag) + ";\n";
    // The texts are known only after all rows have been written, yet their struct must stand
    // before the rows that take offsets in it; that is why the rows are gathered in q and joined
    // on here.
    return "// Made by wortschatz_erzeugen from data/tabellen/ at build time; not edited by hand.\n"
           + z.struktur() + q;
}
