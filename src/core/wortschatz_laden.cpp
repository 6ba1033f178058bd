// The lookups of the reader as the build wrote them (wortschatz_erzeugen,
// from the tables under data/tabellen/): the word lists are read in place,
// with their hash tables; filling the list of names from the folded rows,
// whose strings are static, is all a program does at start.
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
    m_rollen.lade(&texte, rollenRoh, rollenPlaetze);
    m_wochentage.lade(&texte, wochentageRoh, wochentagePlaetze);
    m_reihen.lade(&texte, reihenRoh, reihenPlaetze);
    m_quatember.lade(&texte, quatemberRoh, quatemberPlaetze);
    m_ortsfeste.lade(&texte, ortsfesteRoh, ortsfestePlaetze);
    m_zahlen.lade(&texte, zahlenRoh, zahlenPlaetze);
    m_mehrdeutig.lade(&texte, mehrdeutigRoh, mehrdeutigPlaetze);
    m_mehrdeutigFeste = mehrdeutigFesteRoh;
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
    m_namenTabelle = namenPlaetze;
    m_namenMaske = std::uint32_t(sizeof namenPlaetze / sizeof namenPlaetze[0]) - 1;
}
