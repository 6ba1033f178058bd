/*
 * Turns days into the dates a territory wrote and back, and tells which calendar it kept, which
 * Easter it held and how its church year ran. The facts come from a table compiled into the
 * program, parsed and checked at the first call of gebiete(); a malformed row ends the program
 * there. A day is a QDate in Gregorian reckoning throughout, and a written date is a LokalesDatum
 * with its calendar. The list of switches of each Gebiet divides time into periods, and the
 * lookups by day go through zeitraumAm() to find theirs. Questions about a name, a date, a year or
 * a result build on these conversions.
 */
#include "gebiete.h"

#include "feste.h"
#include "kalender.h"
#include "termin.h"
#include "tsv.h"
#include "wortschatz.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringBuilder>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <tuple>
#include <vector>

namespace {

QString zitat(const QString &text)
{
    return QStringLiteral("„") % text % QStringLiteral("“");
}

// Lower-case ASCII letters and digits only: umlauts become two letters,
// accents go, everything else (spaces, hyphens, dots) is dropped, so that
// "Baden-Baden", "baden baden" and "BADENBADEN" are one name.
QString falte(const QString &text)
{
    QString s;
    s.reserve(text.size() + 4);
    for (const QChar c : text) {
        // Lowering comes first so that capital umlauts reach the cases below: "Ä" becomes "ä" and
        // then "ae".
        QChar k = c.toLower();
        switch (k.unicode()) {
        case 0x00E4: s += QLatin1String("ae"); continue; // ä
        case 0x00F6: s += QLatin1String("oe"); continue; // ö
        case 0x00FC: s += QLatin1String("ue"); continue; // ü
        case 0x00DF: s += QLatin1String("ss"); continue; // ß
        default: break;
        }
        // The umlauts must be handled before this step, which would make a plain "a" of "ä". A
        // letter without a canonical decomposition stays as it is and is dropped below: "Łódź"
        // folds to "odz".
        if (k.unicode() > 0x7F && k.decompositionTag() == QChar::Canonical)
            k = k.decomposition().at(0); // é -> e, å -> a
        if ((k >= QLatin1Char('a') && k <= QLatin1Char('z')) || (k >= QLatin1Char('0') && k <= QLatin1Char('9')))
            s += k;
    }
    return s;
}

Kalender kalenderBuchstabe(const QString &k, int zeile)
{
    if (k == QLatin1String("j"))
        return Kalender::Julianisch;
    if (k == QLatin1String("g"))
        return Kalender::Gregorianisch;
    if (k == QLatin1String("s"))
        return Kalender::Schwedisch;
    // qFatal() ends the program; the return after it only gives the function a value on every
    // path. leseWechsel() has already tested the letter when it calls here.
    qFatal("gebiete.tsv:%d: calendar %s is none of j, g, s", zeile, qPrintable(k));
    return Kalender::Julianisch;
}

// The table is read by hand, not with regular expressions: compiling them
// cost reading it a third of its time. The forms are those of the
// expressions, whose \\d and \\s are ASCII only.
bool istZiffer(QChar c)
{
    // QChar::isDigit() would also accept digits of other scripts, from which zahlAus() would
    // compute wrong numbers by subtracting '0'.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool istLeer(QChar c)
{
    // The range from tab to carriage return also takes in line feed, vertical tab and form feed.
    return c == QLatin1Char(' ') || (c >= QLatin1Char('\t') && c <= QLatin1Char('\r'));
}

// The number the n characters of text from von on write, or -1 unless all
// are digits.
int zahlAus(const QString &text, int von, int n)
{
    // The caller must make sure that von + n lies within the text, as at() does not allow an index
    // beyond it. With n = 0 the result is 0 and not -1, so callers check for at least one
    // character themselves. From "1583-03-01" with von 5 and n 2 it reads 0, then 0 * 10 + 3 = 3.
    int zahl = 0;
    for (int i = von; i < von + n; ++i) {
        if (!istZiffer(text.at(i)))
            return -1;
        zahl = zahl * 10 + (text.at(i).unicode() - '0');
    }
    return zahl;
}

// ^[a-z0-9]+(-[a-z0-9]+)*$
bool istSchluessel(const QString &s)
{
    // These tests stand for the groups of the expression: "baden-baden" passes, while "-baden",
    // "baden-" and "baden--baden" each leave an empty group and fail.
    if (s.isEmpty() || s.startsWith(QLatin1Char('-')) || s.endsWith(QLatin1Char('-')) || s.contains(QLatin1String("--")))
        return false;
    return std::all_of(s.begin(), s.end(), [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || istZiffer(c) || c == QLatin1Char('-');
    });
}

// YYYY-MM-DD
QDate isoTag(const QString &iso, Kalender k, int zeile)
{
    // The length is tested before any character is read; the reads at fixed places below rely on
    // it.
    const bool form = iso.size() == 10 && iso.at(4) == QLatin1Char('-') && iso.at(7) == QLatin1Char('-');
    const int jahr = form ? zahlAus(iso, 0, 4) : -1, monat = form ? zahlAus(iso, 5, 2) : -1,
              tagImMonat = form ? zahlAus(iso, 8, 2) : -1;
    // Digits in the right places are not enough: tagAus() decides whether the calendar had the
    // day. 1700-02-29 is a date with j but not with g, and 1712-02-30 only with s.
    const QDate tag = jahr >= 0 && monat >= 0 && tagImMonat >= 0 ? tagAus(k, jahr, monat, tagImMonat) : QDate();
    if (!tag.isValid())
        qFatal("gebiete.tsv:%d: %s is no date of its calendar", zeile, qPrintable(iso));
    return tag;
}

// "1583-03-01 j > 1583-03-12 g": the last day of the old calendar and the
// first of the new; the one must follow the other.
// ^(\\S+) ([jgs]) > (\\S+) ([jgs])$ of the trimmed text.
Kalenderwechsel leseWechsel(const QString &text, int zeile)
{
    // split() keeps empty parts, so a doubled space gives more than five parts and the row is
    // refused.
    const QStringList teile = text.trimmed().split(QLatin1Char(' '));
    const auto wort = [](const QString &w) { return !w.isEmpty() && std::none_of(w.begin(), w.end(), istLeer); };
    const auto buchstabe = [](const QString &k) {
        return k == QLatin1String("j") || k == QLatin1String("g") || k == QLatin1String("s");
    };
    if (teile.size() != 5 || !wort(teile[0]) || !buchstabe(teile[1]) || teile[2] != QLatin1String(">")
        || !wort(teile[3]) || !buchstabe(teile[4]))
        qFatal("gebiete.tsv:%d: switch %s not understood", zeile, qPrintable(text));
    Kalenderwechsel w;
    w.alt = kalenderBuchstabe(teile[1], zeile);
    w.neu = kalenderBuchstabe(teile[4], zeile);
    w.ab = isoTag(teile[3], w.neu, zeile);
    // Both dates become days in Gregorian reckoning, which makes them comparable. For the example
    // above, 1 March 1583 Julian is 11 March Gregorian; one day more is 12 March, the stated first
    // day.
    if (isoTag(teile[0], w.alt, zeile).addDays(1) != w.ab)
        qFatal("gebiete.tsv:%d: %s: the first day of the new calendar does not follow the last of the old",
               zeile, qPrintable(text));
    return w;
}

// Builds the whole table in two passes: each row is parsed and checked by itself, then keys and
// aliases are compared across the rows.
QVector<Gebiet> leseGebiete()
{
    static const char text[] =
#include "tabellen/gebiete.inc"
        ;
    // sizeof counts the zero that ends the literal, so one is taken off. The array is static, so
    // the view into it stays valid while the table is read.
    const TsvTabelle t(std::string_view(text, sizeof text - 1), "gebiete.tsv");
    const int sSchluessel = t.spalte("schluessel"), sName = t.spalte("name"), sOrt = t.spalte("ort"),
              sAliase = t.spalte("aliase"), sKonfession = t.spalte("konfession"),
              sLetzter = t.spalte("letzter_julianischer_tag"), sErster = t.spalte("erster_gregorianischer_tag"),
              sFrueher = t.spalte("fruehere_wechsel"), sOstern = t.spalte("osterregel"),
              sAndere = t.spalte("andere_daten"), sBemerkung = t.spalte("bemerkung"), sQuelle = t.spalte("quelle");
    QVector<Gebiet> alle;
    for (int z = 0; z < t.zeilen(); ++z) {
        Gebiet g;
        g.zeile = t.zeilennummer(z);
        g.schluessel = t.text(z, sSchluessel);
        g.name = t.text(z, sName);
        g.ort = t.text(z, sOrt);
        g.aliase = t.werte(z, sAliase);
        g.konfession = t.text(z, sKonfession);
        g.bemerkung = t.text(z, sBemerkung);
        g.quelle = t.text(z, sQuelle);
        // ort is set into the German messages unchanged, right after words such as "gab es", so an
        // empty one would break those sentences.
        if (!istSchluessel(g.schluessel) || g.ort.isEmpty() || g.quelle.isEmpty())
            qFatal("gebiete.tsv:%d: a key of a-z, 0-9 and hyphens, ort and quelle are required", g.zeile);
        // The earlier switches must be appended before the final one: the order of the list is the
        // order in time, which is checked below.
        for (const QString &w : t.werte(z, sFrueher))
            g.wechsel.append(leseWechsel(w, g.zeile));
        // The two date columns are put into the same form as the earlier switches, so one parser
        // checks both. As this one is appended for each row, wechsel is not empty and its last
        // entry leads from the Julian to the Gregorian calendar; calls of wechsel.last() elsewhere
        // depend on that.
        g.wechsel.append(leseWechsel(t.text(z, sLetzter) % QStringLiteral(" j > ") % t.text(z, sErster)
                                         % QStringLiteral(" g"),
                                     g.zeile));
        // The chain starts Julian, each switch leaves the calendar the one before it entered, and
        // the first days strictly increase. zeitraumAm() and kalenderDesZeitraums() rely on all
        // three.
        Kalender vorher = Kalender::Julianisch;
        for (int i = 0; i < g.wechsel.size(); ++i) {
            if (g.wechsel[i].alt != vorher || (i > 0 && g.wechsel[i].ab <= g.wechsel[i - 1].ab))
                qFatal("gebiete.tsv:%d: the switches do not follow one another", g.zeile);
            vorher = g.wechsel[i].neu;
        }
        for (const QString &o : t.werte(z, sOstern)) {
            // ^(\\d{1,4})-(\\d{1,4}) (evangelisch|schwedisch)$
            const int strich = o.indexOf(QLatin1Char('-')), leer = o.indexOf(QLatin1Char(' '));
            const int von = strich >= 1 && strich <= 4 ? zahlAus(o, 0, strich) : -1;
            const int bis = leer > strich + 1 && leer - strich - 1 <= 4 ? zahlAus(o, strich + 1, leer - strich - 1) : -1;
            const QStringRef regel = o.midRef(leer + 1);
            if (von < 0 || bis < 0 || (regel != QLatin1String("evangelisch") && regel != QLatin1String("schwedisch")))
                qFatal("gebiete.tsv:%d: Easter rule %s not understood", g.zeile, qPrintable(o));
            g.ostern.append({von, bis,
                             regel == QLatin1String("evangelisch") ? Osterrechnung::Evangelisch
                                                                   : Osterrechnung::Schwedisch});
        }
        // Kept as an expression: its greedy split is not worth writing out for 17 rows.
        static const QRegularExpression anders(QStringLiteral("^(.+ [jgs] > \\S+ [jgs]) \\((.+)\\)$"));
        // The part before the parenthesis is a switch in the usual form and passes the same
        // checks; the text within it is the source, which messages quote after "Nach".
        for (const QString &a : t.werte(z, sAndere)) {
            const QRegularExpressionMatch m = anders.match(a);
            if (!m.hasMatch())
                qFatal("gebiete.tsv:%d: other date %s not understood", g.zeile, qPrintable(a));
            g.andere.append({leseWechsel(m.captured(1), g.zeile), m.captured(2)});
        }
        alle.append(g);
    }
    // A key must mean one territory, also as another row's alias: the rows by
    // their folded keys, each name folded once and looked up, not compared
    // with every other row's.
    QHash<QString, int> zeileMit;
    // Folding can make two different keys equal: "baden-baden" and "badenbaden" would be refused
    // as one key.
    for (int b = 0; b < alle.size(); ++b) {
        const QString schluessel = falte(alle[b].schluessel);
        const auto schon = zeileMit.constFind(schluessel);
        if (schon != zeileMit.cend())
            qFatal("gebiete.tsv:%d: key %s also in line %d", alle[b].zeile, qPrintable(alle[b].schluessel),
                   alle[*schon].zeile);
        zeileMit.insert(schluessel, b);
    }
    // This needs a second pass, since an alias may equal the key of a row further down, which is
    // known only when the hash is full.
    for (int b = 0; b < alle.size(); ++b)
        for (const QString &alias : alle[b].aliase) {
            // An alias that is no key falls back to b and passes, as does one equal to its own
            // row's key. Two rows may share an alias; findeGebiet() then asks for a key.
            const int a = zeileMit.value(falte(alias), b);
            if (a != b)
                qFatal("gebiete.tsv:%d: alias %s is the key of line %d", alle[b].zeile, qPrintable(alias),
                       alle[a].zeile);
        }
    return alle;
}

// The index of the period the day falls in: 0 before the first switch, i
// after the i-th.
int zeitraumAm(const Gebiet &g, const QDate &tag)
{
    int i = 0;
    // The first day of the new calendar already belongs to the new period. With ab on 12 March
    // 1583, 11 March gives 0 and 12 March gives 1.
    while (i < g.wechsel.size() && tag >= g.wechsel[i].ab)
        ++i;
    return i;
}

Kalender kalenderDesZeitraums(const Gebiet &g, int i)
{
    // Period i began with switch i - 1; before the first switch the calendar is Julian, which
    // leseGebiete() enforces.
    return i == 0 ? Kalender::Julianisch : g.wechsel[i - 1].neu;
}

bool vor(const LokalesDatum &a, int jahr, int monat, int tag)
{
    // Only the written numbers are compared, year first; the calendar of a plays no part. That
    // lets lueckeMit() hold one date against both sides of a switch.
    return std::make_tuple(a.jahr, a.monat, a.tag) < std::make_tuple(jahr, monat, tag);
}

// The switch whose left-out days hold the date, or null.
const Kalenderwechsel *lueckeMit(const Gebiet &g, int jahr, int monat, int tag)
{
    for (const Kalenderwechsel &w : g.wechsel) {
        // Both ends are excluded, since the last old and the first new day did exist. Where 1
        // March 1700 followed 18 February, the 25th lies in the gap. At a switch back to the
        // Julian calendar the new date is the smaller one, so no date can lie between.
        const LokalesDatum letzter = datumIm(w.alt, w.ab.addDays(-1));
        const LokalesDatum erster = datumIm(w.neu, w.ab);
        if (vor(letzter, jahr, monat, tag) && !vor(erster, jahr, monat, tag)
            && !(erster.jahr == jahr && erster.monat == monat && erster.tag == tag))
            return &w;
    }
    return nullptr;
}

const QString &monatsname(int monat)
{
    static const QString namen[] = {
        QStringLiteral("Januar"), QStringLiteral("Februar"), QStringLiteral("März"),
        QStringLiteral("April"), QStringLiteral("Mai"), QStringLiteral("Juni"),
        QStringLiteral("Juli"), QStringLiteral("August"), QStringLiteral("September"),
        QStringLiteral("Oktober"), QStringLiteral("November"), QStringLiteral("Dezember")};
    // monat must be 1 to 12; nothing checks it here.
    return namen[monat - 1];
}

// "auf den 18. Februar folgte der 1. März 1700", the year of the first day
// named only where the two differ.
QString wechselSatz(const Kalenderwechsel &w)
{
    const LokalesDatum a = datumIm(w.alt, w.ab.addDays(-1));
    const LokalesDatum b = datumIm(w.neu, w.ab);
    // For a switch from 31 December 1700 to 12 January 1701 the sentence is "auf den 31. Dezember
    // 1700 folgte der 12. Januar 1701".
    return QStringLiteral("auf den ") % QString::number(a.tag) % QStringLiteral(". ") % monatsname(a.monat)
           % (a.jahr != b.jahr ? QLatin1Char(' ') % QString::number(a.jahr) : QString())
           % QStringLiteral(" folgte der ") % QString::number(b.tag) % QStringLiteral(". ") % monatsname(b.monat)
           % QLatin1Char(' ') % QString::number(b.jahr);
}

// The same sentence at the start of one: "Auf den 18. Februar folgte …".
QString wechselSatzAmAnfang(const Kalenderwechsel &w)
{
    QString satz = wechselSatz(w);
    satz[0] = satz.at(0).toUpper();
    return satz;
}

// The day with the local date where it exists there. Where a switch left it
// out, the count that hangs on it decides: the Sundays after Epiphany came
// after the switch, when the new calendar's 6 January had passed (Zürich
// 1701); Advent came before it, towards the old calendar's Christmas
// (Flanders 1582).
QDate anker(const Gebiet &g, int jahr, int monat, int tag, bool zaehltDanach)
{
    const LokaleLesung l = leseLokalesDatum(g, jahr, monat, tag);
    // Where a switch back repeated the date, the earlier of the two days is taken, as tage is
    // sorted.
    if (!l.tage.isEmpty())
        return l.tage.first();
    const Kalenderwechsel *w = lueckeMit(g, jahr, monat, tag);
    // For Flanders the old calendar applies: 25 December 1582 Julian is 4 January 1583 Gregorian.
    // Without a gap that holds the date, the Julian reading serves.
    return tagAus(!w ? Kalender::Julianisch : zaehltDanach ? w->neu : w->alt, jahr, monat, tag);
}

bool istFest(const Fest &f)
{
    // Ember days counted from a fixed day belong here too, because they follow the written date
    // and not Easter. festeImGebiet() picks its list by this.
    return f.art == FestArt::Fest || (f.art == FestArt::Quatember && f.monat != 0);
}

} // namespace

const QVector<Gebiet> &gebiete()
{
    // The table is built once, at the first call, and not changed afterwards, so pointers to its
    // elements stay valid. Search results hand out such pointers.
    static const QVector<Gebiet> alle = leseGebiete();
    return alle;
}

namespace {

// A territory's names as findeGebiet compares them, folded once and in the
// order of gebiete().
struct Gefaltet {
    QString schluessel;
    QString name;
    QStringList aliase;
};

const QVector<Gefaltet> &gefaltet()
{
    // Entry i belongs to entry i of gebiete(); the searches walk both lists with one index, so no
    // row may be skipped here.
    static const QVector<Gefaltet> alle = [] {
        QVector<Gefaltet> v;
        for (const Gebiet &g : gebiete()) {
            Gefaltet f{falte(g.schluessel), falte(g.name), {}};
            for (const QString &a : g.aliase)
                f.aliase << falte(a);
            v.append(f);
        }
        return v;
    }();
    return alle;
}

} // namespace

// Looks for an exact key or alias after folding. One hit is the answer, several give an error with
// the keys to choose from, and none gives an error with up to five similar territories.
GebietSuche findeGebiet(const QString &name)
{
    GebietSuche s;
    const QString gesucht = falte(name);
    const QVector<Gebiet> &alle = gebiete();
    const QVector<Gefaltet> &namen = gefaltet();
    // Keys are unique and no alias is another row's key, so more than one hit can only come from a
    // shared alias. The written-out name is not matched here; it serves only for the suggestions.
    QVector<const Gebiet *> treffer;
    for (int i = 0; i < alle.size(); ++i)
        if (namen[i].schluessel == gesucht || namen[i].aliase.contains(gesucht))
            treffer.append(&alle[i]);
    // A name of punctuation alone folds to an empty text and must not count as a match.
    if (treffer.size() == 1 && !gesucht.isEmpty()) {
        s.gebiet = treffer.first();
        return s;
    }
    if (treffer.size() > 1) {
        QStringList teile;
        for (const Gebiet *g : treffer) {
            s.vorschlaege << g->schluessel;
            // The last switch leads into the Gregorian calendar, so its first day is printed as a
            // Gregorian date.
            teile << g->schluessel % QStringLiteral(" (") % g->name % QStringLiteral(", gregorianisch seit ")
                         % datumText(lokalesDatum(*g, g->wechsel.last().ab)) % QLatin1Char(')');
        }
        s.fehler = QStringLiteral("Das Gebiet ") % zitat(name.trimmed()) % QStringLiteral(" hatte mehr als einen Kalender: ")
                   % teile.join(QStringLiteral(", ")) % QStringLiteral(". Bitte einen dieser Schlüssel angeben.");
        return s;
    }
    // The closest keys and aliases: few edits away, or holding the name.
    // Ranked by edits, then by the longer common beginning ("Sachen" is
    // sachsen before aachen).
    struct Nah {
        int abstand;
        int anfang;
        const Gebiet *gebiet;
    };
    auto anfang = [&gesucht](const QString &a) {
        int i = 0;
        while (i < a.size() && i < gesucht.size() && a[i] == gesucht[i])
            ++i;
        return i;
    };
    // A third of the letters may differ, but at least one: three letters allow 1 edit, six allow
    // 2, nine allow 3.
    const int grenze = std::max(1, int(gesucht.size()) / 3);
    QVector<Nah> nah;
    for (int i = 0; i < alle.size(); ++i) {
        const Gefaltet &f = namen[i];
        // Shorter names are left out because one or two letters occur within a great many names.
        const bool enthaelt = gesucht.size() >= 3 && (f.name.contains(gesucht) || f.schluessel.contains(gesucht));
        // A territory that holds the name is ranked by its exact distance;
        // any other counts only within the limit.
        const int bis = enthaelt ? std::numeric_limits<int>::max() - 1 : grenze;
        int best = editierabstand(gesucht, f.schluessel, bis);
        int gleich = anfang(f.schluessel);
        // The territory is ranked by its best key or alias; at equal distance the one that shares
        // the longer beginning with the name counts.
        for (const QString &a : f.aliase) {
            const int d = editierabstand(gesucht, a, bis);
            if (d < best || (d == best && anfang(a) > gleich))
                best = d, gleich = anfang(a);
        }
        // A name held in a longer one counts as one edit at most. "baden" lies 7 insertions from
        // "badendurlach", far over its limit of 1, yet is ranked with distance 1 among the close
        // spellings.
        if (best <= grenze || enthaelt)
            nah.append({enthaelt ? std::min(best, 1) : best, gleich, &alle[i]});
    }
    // The sort is stable, so territories equal in both respects stay in the order of the table.
    std::stable_sort(nah.begin(), nah.end(), [](const Nah &a, const Nah &b) {
        return a.abstand != b.abstand ? a.abstand < b.abstand : a.anfang > b.anfang;
    });
    QStringList teile;
    for (int i = 0; i < nah.size() && i < 5; ++i) {
        s.vorschlaege << nah[i].gebiet->schluessel;
        teile << nah[i].gebiet->schluessel % QStringLiteral(" (") % nah[i].gebiet->name % QLatin1Char(')');
    }
    s.fehler = QStringLiteral("Unbekanntes Gebiet ") % zitat(name.trimmed())
               % (teile.isEmpty() ? QStringLiteral(".")
                                  : QString(QStringLiteral("; ähnlich: ") % teile.join(QStringLiteral(", "))
                                            % QLatin1Char('.')));
    return s;
}

// Takes a place such as "town, district, country" apart at the commas and looks up each part
// exactly, by folded key or alias. The candidates stand in the order of the parts, then of the
// table, each once. Choosing among several, or handling none, is left to the caller.
OrtsSuche gebietAusOrt(const QString &ort)
{
    OrtsSuche s;
    const QVector<Gebiet> &alle = gebiete();
    const QVector<Gefaltet> &namen = gefaltet();
    for (const QString &teil : ort.split(QLatin1Char(','))) {
        const QString gesucht = falte(teil);
        // A trailing or doubled comma leaves an empty part, which names nothing.
        if (gesucht.isEmpty())
            continue;
        for (int i = 0; i < alle.size(); ++i)
            if ((namen[i].schluessel == gesucht || namen[i].aliase.contains(gesucht))
                && !s.kandidaten.contains(&alle[i]))
                s.kandidaten.append(&alle[i]);
    }
    return s;
}

Kalender kalenderAm(const Gebiet &gebiet, const QDate &tag)
{
    return kalenderDesZeitraums(gebiet, zeitraumAm(gebiet, tag));
}

// Writes a day as the given calendar counts it, whether or not a territory used that calendar
// then; lokalesDatum() chooses the calendar by the day.
LokalesDatum datumIm(Kalender kalender, const QDate &tag)
{
    LokalesDatum d;
    d.kalender = kalender;
    switch (kalender) {
    case Kalender::Gregorianisch:
        tag.getDate(&d.jahr, &d.monat, &d.tag);
        return d;
    case Kalender::Julianisch:
    case Kalender::Schwedisch: {
        JulianischesDatum j = julianischesDatum(tag);
        if (kalender == Kalender::Schwedisch) {
            // The Swedish style ran one day ahead of the Julian, so its date is the Julian date of
            // the next day. That would make 1 March of the Julian 29 February 1712, which Sweden
            // wrote as 30 February; hence the exception. The day before needs none: 28 February
            // Julian gives 29.
            if (j.jJahr == 1712 && j.jMonat == 2 && j.jTag == 29) {
                d.jahr = 1712, d.monat = 2, d.tag = 30;
                return d;
            }
            j = julianischesDatum(tag.addDays(1));
        }
        d.jahr = j.jJahr, d.monat = j.jMonat, d.tag = j.jTag;
        return d;
    }
    }
    return d;
}

// The reverse of datumIm(): the day that a written date means in one calendar, or an invalid QDate
// where the calendar has no such day.
QDate tagAus(Kalender kalender, int jahr, int monat, int tag)
{
    // The month must be checked before it serves as an index into laenge.
    if (monat < 1 || monat > 12 || tag < 1)
        return QDate();
    if (kalender == Kalender::Gregorianisch)
        return QDate(jahr, monat, tag);
    // 30 February exceeds the length of the month tested below, so this one Swedish day is
    // answered first.
    if (kalender == Kalender::Schwedisch && jahr == 1712 && monat == 2 && tag == 30)
        return ausJulianischemDatum(1712, 2, 29);
    static const int laenge[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The length is that of a Julian month, which the Swedish style shares apart from the day
    // above: 31 April is refused here, before the conversion.
    if (tag > laenge[monat - 1] + (monat == 2 && pruefeSchaltjahr(jahr, false) ? 1 : 0))
        return QDate();
    const QDate j = ausJulianischemDatum(jahr, monat, tag);
    // The Swedish 1 March 1700 is the Julian 29 February, 11 March Gregorian. The calendar is
    // applied to years outside its use as well; leseLokalesDatum() sorts such days out.
    return kalender == Kalender::Schwedisch ? j.addDays(-1) : j;
}

LokalesDatum lokalesDatum(const Gebiet &gebiet, const QDate &tag)
{
    return datumIm(kalenderAm(gebiet, tag), tag);
}

QString datumText(const LokalesDatum &datum)
{
    return QString::number(datum.tag) % QLatin1Char('.') % QString::number(datum.monat) % QLatin1Char('.')
           % QString::number(datum.jahr);
}

QString kalenderName(Kalender kalender)
{
    switch (kalender) {
    case Kalender::Julianisch: return QStringLiteral("julianisch");
    case Kalender::Gregorianisch: return QStringLiteral("gregorianisch");
    case Kalender::Schwedisch: return QStringLiteral("schwedischer Stil");
    }
    return QString();
}

// Reads the date in each of the three calendars and keeps a day only if the territory wrote that
// day with the same date and calendar. A left-out date thus finds no day and a repeated one finds
// two. Where 1 March 1700 followed 18 February, 25 February read as Julian is 7 March, when the
// Gregorian calendar already applied; read as Gregorian it lies before the switch. Neither is
// kept.
LokaleLesung leseLokalesDatum(const Gebiet &gebiet, int jahr, int monat, int tag)
{
    LokaleLesung l;
    for (Kalender k : {Kalender::Julianisch, Kalender::Gregorianisch, Kalender::Schwedisch}) {
        const QDate d = tagAus(k, jahr, monat, tag);
        if (d.isValid() && lokalesDatum(gebiet, d) == LokalesDatum{jahr, monat, tag, k} && !l.tage.contains(d))
            l.tage.append(d);
    }
    // The Julian reading is tried first but can be the later day. The message below and anker()
    // take the first entry for the earlier day.
    std::sort(l.tage.begin(), l.tage.end());
    const QString datum = QString::number(tag) % QLatin1Char('.') % QString::number(monat) % QLatin1Char('.')
                          % QString::number(jahr);
    if (l.tage.size() == 2) {
        l.hinweis = QStringLiteral("Den ") % datum % QStringLiteral(" gab es ") % gebiet.ort
                    % QStringLiteral(" zweimal, ") % kalenderName(kalenderAm(gebiet, l.tage[0]))
                    % QStringLiteral(" und nach der Rückkehr ") % kalenderName(kalenderAm(gebiet, l.tage[1]))
                    % QStringLiteral("; beide Tage folgen.");
    } else if (l.tage.isEmpty()) {
        // A null w means that no switch took the date away, so the month was too short for it, as
        // with 31 April.
        const Kalenderwechsel *w = lueckeMit(gebiet, jahr, monat, tag);
        l.fehler = QStringLiteral("Den ") % datum % QStringLiteral(" gab es ") % gebiet.ort
                   % (w ? QString(QStringLiteral(" nicht: ") % wechselSatz(*w) % QLatin1Char('.'))
                        : QString(QStringLiteral(" nicht: Der Monat hatte dort keinen ") % QString::number(tag)
                                  % QStringLiteral(". Tag.")));
        // Another source's switch may keep the date.
        for (const AndererWechsel &a : gebiet.andere) {
            Gebiet anders = gebiet;
            // Clearing the other sources ends the recursion: the inner call would otherwise go
            // through the same sources again.
            anders.andere.clear();
            // Another source disputes only the final switch; the earlier ones stay as in the
            // table.
            anders.wechsel.last() = a.wechsel;
            if (w && leseLokalesDatum(anders, jahr, monat, tag).ok())
                l.fehler += QStringLiteral(" Nach ") % a.quelle % QStringLiteral(" gilt dagegen: ")
                            % wechselSatzAmAnfang(a.wechsel) % QStringLiteral("; danach gab es den Tag.");
        }
    }
    return l;
}

LokaleLesung leseLokalesDatum(const Gebiet &gebiet, const QString &text)
{
    static const QRegularExpression deutsch(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{1,4})$"));
    static const QRegularExpression iso(QStringLiteral("^(\\d{1,4})-(\\d{1,2})-(\\d{1,2})$"));
    const QString t = text.trimmed();
    // If neither form matches, the three numbers stay 0 and the error branch below is taken.
    QRegularExpressionMatch m = deutsch.match(t);
    int jahr = 0, monat = 0, tag = 0;
    if (m.hasMatch()) {
        tag = m.captured(1).toInt(), monat = m.captured(2).toInt(), jahr = m.captured(3).toInt();
    } else if ((m = iso.match(t)).hasMatch()) {
        jahr = m.captured(1).toInt(), monat = m.captured(2).toInt(), tag = m.captured(3).toInt();
    }
    // The day is not tested here: one too large for its month goes on to the other overload, which
    // explains it in its message.
    if (jahr < 1 || monat < 1 || monat > 12) {
        LokaleLesung l;
        // The reader's own message for the form and the range of the year.
        l.fehler = leseDatum(text, true).fehler;
        // leseDatum() may accept a text that neither expression does; the result must still carry
        // an error.
        if (l.fehler.isEmpty())
            l.fehler = QStringLiteral("Ungültiges Datum ") % zitat(t) % QLatin1Char('.');
        return l;
    }
    return leseLokalesDatum(gebiet, jahr, monat, tag);
}

QString kalenderGrund(const Gebiet &gebiet, const QDate &tag)
{
    // As each territory has at least one switch, i cannot be both 0 and the number of switches.
    // The three cases are therefore distinct, and seit and bis are filled wherever they are used.
    const int i = zeitraumAm(gebiet, tag);
    const QString seit = i > 0 ? datumText(datumIm(gebiet.wechsel[i - 1].neu, gebiet.wechsel[i - 1].ab)) : QString();
    // The last day of a period is written in that period's own calendar: "bis 18.2.1700" where 1
    // March followed.
    const QString bis = i < gebiet.wechsel.size()
                            ? datumText(datumIm(kalenderDesZeitraums(gebiet, i), gebiet.wechsel[i].ab.addDays(-1)))
                            : QString();
    QString s = kalenderName(kalenderDesZeitraums(gebiet, i)) % QStringLiteral(", ") % gebiet.ort;
    if (i == 0)
        s += QStringLiteral(" bis ") % bis;
    else if (i == gebiet.wechsel.size())
        s += QStringLiteral(" seit ") % seit;
    else
        s += QStringLiteral(" vom ") % seit % QStringLiteral(" bis ") % bis;
    return s;
}

QStringList andereQuellen(const Gebiet &gebiet, const QDate &tag)
{
    QStringList hinweise;
    const Kalender hier = kalenderAm(gebiet, tag);
    for (const AndererWechsel &a : gebiet.andere) {
        Gebiet anders = gebiet;
        // Only days between the table's switch and the other source's get a different calendar and
        // so a note. If the table switches on 1 March 1700 and a source on 12 January 1701, a day
        // in June 1700 gets one, a day in 1702 none.
        anders.wechsel.last() = a.wechsel;
        const Kalender dort = kalenderAm(anders, tag);
        if (dort != hier)
            hinweise << QStringLiteral("Nach ") % a.quelle % QStringLiteral(" galt ") % gebiet.ort
                            % QStringLiteral(": ") % wechselSatzAmAnfang(a.wechsel) % QStringLiteral("; danach wäre der ")
                            % datumText(datumIm(dort, tag)) % QLatin1Char(' ')
                            % (dort == Kalender::Julianisch ? QStringLiteral("(jul.)") : QStringLiteral("(greg.)"))
                            % QStringLiteral(" gemeint.");
    }
    return hinweise;
}

Osterrechnung osterregel(const Gebiet &gebiet, int jahr)
{
    // Both ends of the span belong to it, and the first span that holds the year wins.
    for (const Osterzeitraum &z : gebiet.ostern)
        if (jahr >= z.von && jahr <= z.bis)
            return z.regel;
    return Osterrechnung::Kalender;
}

// Computes the Julian and the Gregorian Easter of the year and keeps the one whose calendar
// applied on its own day. The result has one or two entries.
QVector<GehaltenesOstern> gehaltenesOstern(const Gebiet &gebiet, int jahr)
{
    const Osterrechnung regel = osterregel(gebiet, jahr);
    // The date is computed with the territory's rule, but the entry records the calendar's own
    // rule in place of the evangelical one; kirchenjahrIm() hands the recorded rule on to
    // werteJahrAus().
    const GehaltenesOstern jul{osterDatum(jahr, true, regel), Kalender::Julianisch,
                               regel == Osterrechnung::Evangelisch ? Osterrechnung::Kalender : regel};
    const GehaltenesOstern greg{osterDatum(jahr, false, regel), Kalender::Gregorianisch, regel};
    // The Swedish style counts with the Julian side here.
    const bool julGalt = kalenderAm(gebiet, jul.datum) != Kalender::Gregorianisch;
    const bool gregGalt = kalenderAm(gebiet, greg.datum) == Kalender::Gregorianisch;
    if (jul.datum == greg.datum)
        return {gregGalt ? greg : jul};
    if (julGalt != gregGalt)
        return {julGalt ? jul : greg};
    // Both or neither applied. In 1584 the Gregorian Easter was 1 April and the Julian 19 April,
    // which is 29 April Gregorian: a switch between those days rules out both. The Julian one must
    // stand first, as kirchenjahrIm() reads the two by position.
    return {jul, greg};
}

Gebietsjahr kirchenjahrIm(const Gebiet &gebiet, int jahr)
{
    Gebietsjahr g;
    // The year there runs from the first to the last day dated in it; a
    // switch moves its ends by the days it left out or repeated.
    QDate neujahr = std::min(tagAus(Kalender::Gregorianisch, jahr, 1, 1), tagAus(Kalender::Julianisch, jahr, 1, 1))
                        .addDays(-3);
    while (lokalesDatum(gebiet, neujahr).jahr < jahr)
        neujahr = neujahr.addDays(1);
    // The same search from the other end: from after the later 31 December back to the last day
    // dated in the year.
    QDate silvester =
        std::max(tagAus(Kalender::Gregorianisch, jahr, 12, 31), tagAus(Kalender::Julianisch, jahr, 12, 31)).addDays(3);
    while (lokalesDatum(gebiet, silvester).jahr > jahr)
        silvester = silvester.addDays(-1);
    const QDate epiphanias = anker(gebiet, jahr, 1, 6, true);
    // Advent counts back from Christmas: where a switch left out 24 December
    // but kept 25 December (Transylvania 1590), the eve is the day before.
    const QDate heiligabend = anker(gebiet, jahr, 12, 25, false).addDays(-1);

    const QVector<GehaltenesOstern> ostern = gehaltenesOstern(gebiet, jahr);
    for (const GehaltenesOstern &o : ostern) {
        Lesart l;
        l.ostern = o;
        l.jahr = werteJahrAus(jahr, o.kalender != Kalender::Gregorianisch, o.regel);
        // The Sundays from werteJahrAus() are replaced by those between the ends found above, so
        // that a year shortened or lengthened by a switch lists its own Sundays.
        l.jahr.sonntage = kirchenjahrSonntageZwischen(neujahr, epiphanias, o.datum, heiligabend, silvester);
        if (l.jahr.sonntage.anzahl == 0) {
            int sonntage = 0;
            // The Sundays are counted here only for the message, with both end days included, as
            // in the number of days.
            for (QDate t = neujahr; t <= silvester; t = t.addDays(1))
                sonntage += t.dayOfWeek() == 7 ? 1 : 0;
            g.fehler = QStringLiteral("Das Jahr ") % QString::number(jahr) % QStringLiteral(" hatte ") % gebiet.ort
                       % QStringLiteral(" durch den Kalenderwechsel ") % QString::number(neujahr.daysTo(silvester) + 1)
                       % QStringLiteral(" Tage und ") % QString::number(sonntage)
                       % QStringLiteral(" Sonntage, mehr als die Liste eines Kirchenjahres fasst (")
                       % QString::number(MaxSonntage) % QStringLiteral("); es lässt sich nicht auswerten.");
            return g;
        }
        g.lesarten.append(l);
    }
    if (ostern.size() == 2) {
        const QDate frueher = std::min(ostern[0].datum, ostern[1].datum);
        const QDate spaeter = std::max(ostern[0].datum, ostern[1].datum);
        // Starting from the first switch keeps the pointer from being null if none lies between
        // the two Easters; otherwise the last one between them is named.
        const Kalenderwechsel *zwischen = &gebiet.wechsel.first();
        for (const Kalenderwechsel &w : gebiet.wechsel)
            if (w.ab > frueher && w.ab <= spaeter)
                zwischen = &w;
        const Kalenderwechsel &w = *zwischen;
        g.hinweis = QStringLiteral("Der Kalenderwechsel ") % gebiet.ort % QStringLiteral(" (") % wechselSatz(w)
                    % QStringLiteral(") fiel zwischen die beiden Ostern des Jahres, das julianische am ")
                    % datumText(datumIm(Kalender::Julianisch, ostern[0].datum))
                    % QStringLiteral(" (jul.) und das gregorianische am ")
                    % datumText(datumIm(Kalender::Gregorianisch, ostern[1].datum))
                    % QStringLiteral("; welches gehalten wurde, sagen die Quellen nicht: beide Lesarten folgen.");
    }
    return g;
}

QVector<const Fest *> festeImGebiet(const Gebiet &gebiet, const QDate &tag, const Lesart &lesart)
{
    QVector<const Fest *> feste;
    // A fixed feast by the date written there: the Swedish style wrote the
    // Julian date of the next day.
    const Kalender k = kalenderAm(gebiet, tag);
    const QVector<const Fest *> amDatum =
        k == Kalender::Schwedisch ? festeAm(tag.addDays(1), true, Osterrechnung::Kalender, lesart.jahr.bistum)
                                  : festeAm(tag, k == Kalender::Julianisch, Osterrechnung::Kalender, lesart.jahr.bistum);
    // Each list holds feasts of both kinds, but only one kind is taken from each: fixed ones by
    // the written date, movable ones by the Easter of the chosen reading. Going through
    // festkalender() keeps the order of the catalogue and lists each feast once.
    const QVector<const Fest *> vonOstern = festeAm(tag, lesart.jahr.isJulianisch, lesart.jahr.osterrechnung);
    for (const Fest &f : festkalender())
        if (istFest(f) ? amDatum.contains(&f) : vonOstern.contains(&f))
            feste.append(&f);
    return feste;
}

Ergebnis gebietsErgebnis(const Gebiet &gebiet, const QString &name, const QDate &tag, GedcomVersion version)
{
    const Kalender k = kalenderAm(gebiet, tag);
    Ergebnis e;
    // The Swedish style is written out with its Gregorian equal: the last day of that style gives
    // "30.2.1712 (schw.) - 11.3.1712 (greg.)". GEDCOM gets the Gregorian date.
    if (k == Kalender::Schwedisch) {
        e.zeile = name % QStringLiteral(": ") % datumText(datumIm(k, tag)) % QStringLiteral(" (schw.) - ")
                  % datumText(datumIm(Kalender::Gregorianisch, tag)) % QStringLiteral(" (greg.)");
        e.gedcom = gedcomDatum(tag);
    } else {
        e = sonntagsErgebnis(name, tag, k == Kalender::Julianisch, version);
    }
    e.zeile += QStringLiteral(" – ") % kalenderGrund(gebiet, tag);
    return e;
}

Ergebnis gebietsErgebnis(const Gebiet &gebiet, const TerminTag &tag, GedcomVersion version)
{
    if (tag.genauigkeit == Genauigkeit::Genau)
        return gebietsErgebnis(gebiet, tag.name, tag.datum, version);
    // Only a period has a second day; for "about", "before" and "after" the end is the day itself,
    // so the test below compares it with itself.
    const QDate ende = tag.genauigkeit == Genauigkeit::Zeitraum ? tag.bis : tag.datum;
    const Kalender k = kalenderAm(gebiet, tag.datum);
    if (k != Kalender::Schwedisch && kalenderAm(gebiet, ende) == k) {
        Ergebnis e = terminErgebnis(tag, k == Kalender::Julianisch, version);
        e.zeile += QStringLiteral(" – ") % kalenderGrund(gebiet, tag.datum);
        return e;
    }
    // Across the switch, or in Sweden's own style (written in GEDCOM as the
    // Gregorian date): each day as it was written there.
    auto teil = [&](const QDate &d) {
        const Kalender kd = kalenderAm(gebiet, d);
        const char *zusatz = kd == Kalender::Julianisch ? " (jul.)" : kd == Kalender::Schwedisch ? " (schw.)" : " (greg.)";
        const QString text = datumText(datumIm(kd, d)) % QLatin1String(zusatz);
        const QString gedcom = kd == Kalender::Schwedisch
                                   ? gedcomDatum(d)
                                   : sonntagsErgebnis(QString(), d, kd == Kalender::Julianisch, version).gedcom;
        return qMakePair(text, gedcom);
    };
    const auto von = teil(tag.datum);
    Ergebnis e;
    if (tag.genauigkeit == Genauigkeit::Zeitraum) {
        const auto bis = teil(ende);
        e.zeile = tag.name % QStringLiteral(": ") % von.first % QStringLiteral(" bis ") % bis.first;
        e.gedcom = QStringLiteral("BET ") % von.second % QStringLiteral(" AND ") % bis.second;
    } else {
        // An exact day and a period are dealt with above, so what is neither "about" nor "before"
        // is written as "nach" and AFT.
        const bool etwa = tag.genauigkeit == Genauigkeit::Etwa, vor = tag.genauigkeit == Genauigkeit::Vor;
        e.zeile = tag.name % QStringLiteral(": ") % QLatin1String(etwa ? "etwa " : vor ? "vor " : "nach ") % von.first;
        e.gedcom = QLatin1String(etwa ? "ABT " : vor ? "BEF " : "AFT ") % von.second;
    }
    e.zeile += QStringLiteral(" – ") % kalenderGrund(gebiet, tag.datum);
    // The reason for the end is added only where it differs, which it does when a switch lies
    // within the period; otherwise the same words would stand twice.
    if (kalenderGrund(gebiet, ende) != kalenderGrund(gebiet, tag.datum))
        e.zeile += QStringLiteral("; ") % kalenderGrund(gebiet, ende);
    return e;
}
