// The lookups of the reader as the build wrote them (wortschatz_erzeugen,
// from the tables under data/tabellen/): the word lists are read in place,
// with their hash tables, and each name is made when it is first read.
#include "wortschatz.h"
#include "wortschatz_roh.h"

#include <cstddef>

namespace {
#include "wortschatz_erzeugt.inc"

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
    m_namen.lade(&texte, namenRoh, int(sizeof namenRoh / sizeof namenRoh[0]) - 1);
    m_texte = &texte;
    m_vokabelnRoh = vokabelnRoh;
    m_christtag = christtagRoh;
    m_namenTabelle = namenPlaetze;
    m_namenMaske = std::uint32_t(sizeof namenPlaetze / sizeof namenPlaetze[0]) - 1;
}
