// The lookups of the reader as the build wrote them (wortschatz_erzeugen,
// from the tables under data/tabellen/): filling the hash tables from the
// folded rows, whose strings are static, is all a program does at start.
#include "wortschatz.h"
#include "wortschatz_roh.h"

#include <cstddef>

namespace {
#include "wortschatz_erzeugt.inc"

QString text(RohText t)
{
    return rohText(&texte, t);
}

} // namespace

const Wortschatz &Wortschatz::instanz()
{
    // Never destroyed, as ausTabellen(): freeing it would cost more than a lookup.
    static const Wortschatz *const w = [] {
        auto *n = new Wortschatz;
        n->lade();
        return n;
    }();
    return *w;
}

void Wortschatz::lade()
{
    for (const RohRolle *r = rollenRoh; r->wort >= 0; ++r)
        m_rollen.insert(text(r->wort), r->rollen);
    for (const RohWert *r = wochentageRoh; r->wort >= 0; ++r)
        m_wochentage.insert(text(r->wort), r->wert);
    for (const RohWert *r = reihenRoh; r->wort >= 0; ++r)
        m_reihen.insert(text(r->wort), TerminArt(r->wert));
    for (const RohWert *r = quatemberRoh; r->wort >= 0; ++r)
        m_quatember.insert(text(r->wort), r->wert);
    for (const RohWert *r = ortsfesteRoh; r->wort >= 0; ++r)
        m_ortsfeste.insert(text(r->wort), r->wert);
    for (const RohWert *r = mehrdeutigRoh; r->wort >= 0; ++r)
        m_mehrdeutig[text(r->wort)].append(r->wert);
    for (const RohZahl *r = zahlenRoh; r->wort >= 0; ++r)
        m_zahlen.insert(text(r->wort), Zahlwort{r->wert, Zahlwort::Art(r->art)});
    const int anzahl = int(sizeof namenRoh / sizeof namenRoh[0]) - 1;
    m_namen.resize(anzahl);
    for (int i = 0; i < anzahl; ++i) {
        const RohName &r = namenRoh[i];
        Name &n = m_namen[i];
        n.schluessel = text(r.schluessel);
        n.anzeige = text(r.anzeige);
        n.woerter = text(r.woerter);
        Termin &t = n.termin;
        t.art = TerminArt(r.art);
        t.nummer = r.nummer;
        t.name = text(r.name);
        t.fest = r.fest;
        t.bezug = Bezug(r.bezug);
        t.wochentag = r.wochentag;
        t.sonntag = Sonntagskennung{Sonntagsart(r.sonntagsart), r.sonntagsnummer};
        t.anzahl = r.anzahl;
        t.zeitraum = r.zeitraum;
    }
    for (const RohText *v = vokabelnRoh; *v >= 0; ++v)
        m_vokabeln.append(text(*v));
    m_christtag = christtagRoh;
    m_namenTabelle = namenTabelleRoh;
    m_namenMaske = std::uint32_t(sizeof namenTabelleRoh / sizeof namenTabelleRoh[0]) - 1;
}
