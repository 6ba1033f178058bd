/*
 * Reads three tables built into the program (dioceses, their saints' days, the dioceses of the
 * territories) and answers from them which diocese counts in a year and on which day it keeps a
 * feast. Each table is parsed at its first use into a static list or hash that does not change
 * afterwards, so pointers into it stay valid. A row that fails its checks ends the program through
 * qFatal(). The diocese's key ties the parts together: findeBistum() and bistumImJahr() lead to
 * one, and bistumsTag() and bistumsHinweis() take it. bistumsfeste() hands the feasts of single
 * dioceses to the catalogue in feste.cpp.
 */
#include "bistuemer.h"

#include "auskunft.h"
#include "falten.h"
#include "feste.h"
#include "gebiete.h"
#include "tsv.h"
#include "wortschatz.h"

#include <QHash>
#include <QStringBuilder>

#include <algorithm>

namespace {

const char bistuemer_tsv[] =
#include "tabellen/bistuemer.inc"
    ;
const char heilige_bistuemer_tsv[] =
#include "tabellen/heilige_bistuemer.inc"
    ;
const char gebiete_tsv[] =
#include "tabellen/gebiete.inc"
    ;

// An empty or unreadable field gives 0. In the columns von and bis that means no limit; a month or
// day of 0 is caught later, because it makes no valid date.
int zahl(const TsvTabelle &t, int zeile, int spalte)
{
    bool ok = false;
    const int n = t.text(zeile, spalte).toInt(&ok);
    return ok ? n : 0;
}

// Both ends belong to the period, and 0 leaves an end open: with von 1785 and bis 0 the year 1785
// is inside and 1784 is not.
bool imZeitraum(int jahr, int von, int bis)
{
    return (von == 0 || jahr >= von) && (bis == 0 || jahr <= bis);
}

// A row of heilige_bistuemer.tsv.
struct Bistumstag {
    QString fest;   // the feast's name in heilige.tsv; empty for a feast of the diocese alone
    QString bistum; // key of bistuemer.tsv
    int monat = 0, tag = 0;
    int von = 0, bis = 0;
    QString name, latein, genitiv;
    QStringList varianten;
    QString quelle, bemerkung;
};

// The static list is filled at the first call. Filling it calls bistumMitSchluessel(), so the
// diocese table is read first; nothing that bistuemer() runs may call back here, or the
// initialization would enter itself.
const QVector<Bistumstag> &bistumstage()
{
    static const QVector<Bistumstag> liste = [] {
        QVector<Bistumstag> l;
        // The length is sizeof less one, which leaves out the zero that ends the literal.
        const TsvTabelle t(std::string_view(heilige_bistuemer_tsv, sizeof heilige_bistuemer_tsv - 1),
                           "data/tabellen/heilige_bistuemer.tsv");
        const int fest = t.spalte("fest"), bistum = t.spalte("bistum"), monat = t.spalte("monat"),
                  tag = t.spalte("tag"), von = t.spalte("von"), bis = t.spalte("bis"), name = t.spalte("name"),
                  latein = t.spalte("latein"), genitiv = t.spalte("genitiv"), varianten = t.spalte("varianten"),
                  quelle = t.spalte("quelle"), bemerkung = t.spalte("bemerkung");
        for (int z = 0; z < t.zeilen(); ++z) {
            // The values stand in the order of the struct's members, so a member added or moved in
            // Bistumstag needs the same change here.
            Bistumstag b{t.text(z, fest), t.text(z, bistum), zahl(t, z, monat), zahl(t, z, tag),
                         zahl(t, z, von), zahl(t, z, bis), t.text(z, name), t.text(z, latein),
                         t.text(z, genitiv), t.werte(z, varianten), t.text(z, quelle), t.text(z, bemerkung)};
            // Every year has the day, as in heilige.tsv.
            if (!QDate(2001, b.monat, b.tag).isValid() || b.quelle.isEmpty() || b.fest.isEmpty() == b.name.isEmpty())
                qFatal("%s:%d: a row needs a day other than 29 February, a source, and either fest or name",
                       t.dateiname(), t.zeilennummer(z));
            if (!bistumMitSchluessel(b.bistum))
                qFatal("%s:%d: unknown diocese", t.dateiname(), t.zeilennummer(z));
            l.append(b);
        }
        return l;
    }();
    return liste;
}

// The rows of a feast of heilige.tsv by its name.
const QHash<QString, QVector<const Bistumstag *>> &tageNachFest()
{
    // The hash keeps pointers to the elements of bistumstage(), not copies. They hold because that
    // list is complete before the loop starts and is not touched again.
    static const QHash<QString, QVector<const Bistumstag *>> h = [] {
        QHash<QString, QVector<const Bistumstag *>> m;
        for (const Bistumstag &b : bistumstage())
            if (!b.fest.isEmpty())
                m[b.fest].append(&b);
        return m;
    }();
    return h;
}

// One diocese of a territory with the years it applied there, 0 for an open end. These are not the
// years in Bistum::von and bis, which belong to the see itself; hauptbistum() tests both.
struct Gebietsbistum {
    QString bistum;
    int von = 0, bis = 0;
};
// The order in haupt is the table's and matters, since hauptbistum() takes the first period that
// holds the year. The dioceses in weitere carry no years.
struct Gebietszeile {
    QVector<Gebietsbistum> haupt;
    QStringList weitere;
};

// The columns bistum and weitere_bistuemer of gebiete.tsv, by key. A value
// of bistum is "KEY", "KEY -1784", "KEY 1785-" or "KEY 1500-1600".
const QHash<QString, Gebietszeile> &gebietsbistuemer()
{
    static const QHash<QString, Gebietszeile> h = [] {
        QHash<QString, Gebietszeile> m;
        const TsvTabelle t(std::string_view(gebiete_tsv, sizeof gebiete_tsv - 1), "data/tabellen/gebiete.tsv");
        const int schluessel = t.spalte("schluessel"), bistum = t.spalte("bistum"),
                  weitere = t.spalte("weitere_bistuemer");
        for (int z = 0; z < t.zeilen(); ++z) {
            Gebietszeile g;
            for (const QString &w : t.werte(z, bistum)) {
                Gebietsbistum b;
                b.bistum = w.section(QLatin1Char(' '), 0, 0);
                const QString zeit = w.section(QLatin1Char(' '), 1);
                // An end left out becomes the empty string, which toInt() turns into 0, the open
                // end. So "-1784" gives von 0 and bis 1784, "1785-" gives 1785 and 0, and a bare
                // key keeps 0 and 0.
                if (!zeit.isEmpty()) {
                    b.von = zeit.section(QLatin1Char('-'), 0, 0).toInt();
                    b.bis = zeit.section(QLatin1Char('-'), 1, 1).toInt();
                }
                g.haupt.append(b);
            }
            g.weitere = t.werte(z, weitere);
            for (const QString &k : g.weitere + QStringList{g.haupt.isEmpty() ? QString() : g.haupt.first().bistum})
                if (!k.isEmpty() && !bistumMitSchluessel(k))
                    qFatal("%s:%d: unknown diocese %s", t.dateiname(), t.zeilennummer(z), qPrintable(k));
            m.insert(t.text(z, schluessel), g);
        }
        return m;
    }();
    return h;
}

// Without leading zeros: month 7 and day 15 give "15.7.".
QString tagText(int monat, int tag)
{
    return QString::number(tag) % QLatin1Char('.') % QString::number(monat) % QLatin1Char('.');
}

} // namespace

// The lists of this kind hand out references and pointers into themselves, so the vector must stay
// as it was first built.
const QVector<Bistum> &bistuemer()
{
    static const QVector<Bistum> liste = [] {
        QVector<Bistum> l;
        const TsvTabelle t(std::string_view(bistuemer_tsv, sizeof bistuemer_tsv - 1), "data/tabellen/bistuemer.tsv");
        const int schluessel = t.spalte("schluessel"), name = t.spalte("name"), latein = t.spalte("latein"),
                  aliase = t.spalte("aliase"), von = t.spalte("von"), bis = t.spalte("bis"),
                  gebiete = t.spalte("gebiete"), staedte = t.spalte("staedte"), bemerkung = t.spalte("bemerkung"),
                  quelle = t.spalte("quelle");
        for (int z = 0; z < t.zeilen(); ++z) {
            Bistum b{t.text(z, schluessel), t.text(z, name), t.text(z, latein), t.werte(z, aliase),
                     zahl(t, z, von), zahl(t, z, bis), t.werte(z, gebiete), t.werte(z, staedte),
                     t.text(z, bemerkung), t.text(z, quelle)};
            if (b.schluessel.isEmpty() || b.name.isEmpty() || b.quelle.isEmpty())
                qFatal("%s:%d: a diocese needs a key, a name and a source", t.dateiname(), t.zeilennummer(z));
            l.append(b);
        }
        return l;
    }();
    return liste;
}

// Compares the key exactly, with no folding of case or accents; text that a user typed goes
// through findeBistum() instead. The pointer is into the static list and is not the caller's to
// delete.
const Bistum *bistumMitSchluessel(const QString &schluessel)
{
    for (const Bistum &b : bistuemer())
        if (b.schluessel == schluessel)
            return &b;
    return nullptr;
}

// Works in two passes: an exact match of the folded spellings, which returns at once, then a
// search for similar ones that only fills vorschlaege and fehler. A near match is never taken as
// the answer, so bistum stays null after the second pass.
BistumSuche findeBistum(const QString &name)
{
    BistumSuche s;
    const QString gesucht = faltSchluessel(name);
    const QVector<Bistum> &alle = bistuemer();
    // The first row of the table wins if two dioceses share a folded spelling. An empty search
    // text matches nothing here, even where a row has no Latin name.
    for (const Bistum &b : alle) {
        QStringList namen = b.aliase;
        namen << b.schluessel << b.name << b.latein;
        for (const QString &n : qAsConst(namen))
            if (!gesucht.isEmpty() && faltSchluessel(n) == gesucht) {
                s.bistum = &b;
                return s;
            }
    }
    // The closest keys: few edits away, or holding the name.
    struct Nah {
        int abstand;
        const Bistum *bistum;
    };
    // The edits allowed grow with the length of the text: one up to five letters, two from six,
    // three from nine.
    const int grenze = std::max(1, int(gesucht.size()) / 3);
    QVector<Nah> nah;
    for (const Bistum &b : alle) {
        const QString k = faltSchluessel(b.name);
        // Part of a name counts only from three letters on, as shorter pieces would fit too many
        // names. Only the name is searched this way, not the key or the aliases.
        const bool enthaelt = gesucht.size() >= 3 && k.contains(gesucht);
        const int d = std::min(editierabstand(gesucht, k, grenze + 1),
                               editierabstand(gesucht, faltSchluessel(b.schluessel), grenze + 1));
        // A name that holds the text ranks as at most one edit away, however much longer it is.
        // "burg" is six letters short of "regensburg" and would fail the limit of one, yet it is
        // listed with distance 1.
        if (d <= grenze || enthaelt)
            nah.append({enthaelt ? std::min(d, 1) : d, &b});
    }
    // The stable sort leaves dioceses at the same distance in the table's order, so the five that
    // are kept do not vary.
    std::stable_sort(nah.begin(), nah.end(), [](const Nah &a, const Nah &b) { return a.abstand < b.abstand; });
    QStringList teile;
    for (int i = 0; i < nah.size() && i < 5; ++i) {
        s.vorschlaege << nah[i].bistum->schluessel;
        teile << nah[i].bistum->schluessel % QStringLiteral(" (") % nah[i].bistum->name % QLatin1Char(')');
    }
    s.fehler = QStringLiteral("Unbekanntes Bistum „") % name.trimmed() % QStringLiteral("“")
               % (teile.isEmpty() ? QStringLiteral(".")
                                  : QString(QStringLiteral("; ähnlich: ") % teile.join(QStringLiteral(", "))
                                            % QLatin1Char('.')));
    return s;
}

// Two periods must hold the year: the territory's time under the diocese and the see's own years.
QString hauptbistum(const Gebiet &gebiet, int jahr)
{
    const auto it = gebietsbistuemer().constFind(gebiet.schluessel);
    if (it == gebietsbistuemer().constEnd())
        return QString();
    // The first period that fits decides. If its see did not keep its own days in that year, the
    // answer is empty and later entries are not tried.
    for (const Gebietsbistum &g : it->haupt)
        if (imZeitraum(jahr, g.von, g.bis)) {
            const Bistum *b = bistumMitSchluessel(g.bistum);
            return b && imZeitraum(jahr, b->von, b->bis) ? b->schluessel : QString();
        }
    return QString();
}

// A territory without a row gets a default entry from value() and so an empty list. No year is
// asked for, as the column gives none.
QStringList weitereBistuemer(const Gebiet &gebiet)
{
    return gebietsbistuemer().value(gebiet.schluessel).weitere;
}

// A diocese chosen outright counts in every year, without the tests of the period that
// hauptbistum() makes for a territory.
QString bistumImJahr(const Einstellungen &einstellungen, int jahr)
{
    if (!einstellungen.bistum.isEmpty())
        return einstellungen.bistum;
    return einstellungen.gebiet ? hauptbistum(*einstellungen.gebiet, jahr) : QString();
}

// On false, monat and tag keep what the caller put in them. Rows are found by the exact name of
// the feast, and the first one for this diocese whose years fit is used. Feasts that belong to one
// diocese alone are not in the hash; they carry their day in the Fest itself.
bool bistumsTag(const Fest &fest, const QString &bistum, int jahr, int &monat, int &tag)
{
    if (bistum.isEmpty())
        return false;
    const auto it = tageNachFest().constFind(fest.name);
    if (it == tageNachFest().constEnd())
        return false;
    for (const Bistumstag *b : *it)
        if (b->bistum == bistum && imZeitraum(jahr, b->von, b->bis)) {
            monat = b->monat;
            tag = b->tag;
            return true;
        }
    return false;
}

// Takes just the rows without a name in fest, the other half of the either-or that bistumstage()
// enforces. The years move to bistumVon and bistumBis, where festDatum() tests them.
QVector<Fest> bistumsfeste()
{
    QVector<Fest> feste;
    for (const Bistumstag &b : bistumstage()) {
        if (!b.fest.isEmpty())
            continue;
        Fest f{b.name, {}, FestArt::Fest};
        f.monat = b.monat;
        f.tag = b.tag;
        f.latein = b.latein;
        f.genitiv = b.genitiv;
        // The test for duplicates keeps a genitive that equals the Latin name from being listed
        // twice.
        for (const QString &v : {f.latein, f.genitiv})
            if (!v.isEmpty() && !f.varianten.contains(v))
                f.varianten.append(v);
        for (const QString &v : b.varianten)
            f.varianten.append(v);
        f.quelle = b.quelle;
        f.bistum = b.bistum;
        f.bistumVon = b.von;
        f.bistumBis = b.bis;
        feste.append(f);
    }
    return feste;
}

// Meant for a feast with bistum set. If the key has no row, the key itself stands in for the name.
QString nurImBistum(const Fest &fest)
{
    const Bistum *b = bistumMitSchluessel(fest.bistum);
    const QString name = b ? b->name : fest.bistum;
    QString zeit;
    if (fest.bistumVon || fest.bistumBis)
        zeit = fest.bistumBis ? QStringLiteral(", bis ") % QString::number(fest.bistumBis)
                              : QStringLiteral(", ab ") % QString::number(fest.bistumVon);
    return QStringLiteral("Das Fest „") % fest.name % QStringLiteral("“ hielt nur das Bistum ") % name % zeit
           % QStringLiteral(": mit --bistum ") % fest.bistum % QLatin1Char('.');
}

// Empty in two cases: the diocese has no row for the feast in this year, or its row names the
// general day. The comparison uses the day and month as the catalogue holds them.
QString bistumsHinweis(const Fest &fest, const QString &bistum, int jahr)
{
    int monat = 0, tag = 0;
    if (!bistumsTag(fest, bistum, jahr, monat, tag))
        return QString();
    const Bistum *b = bistumMitSchluessel(bistum);
    const QString name = b ? b->name : bistum;
    if (monat == fest.monat && tag == fest.tag)
        return QString();
    return fest.name % QStringLiteral(" im Bistum ") % name % QStringLiteral(" am ") % tagText(monat, tag)
           % QStringLiteral(" (allgemein am ") % tagText(fest.monat, fest.tag) % QStringLiteral(").");
}
