/*
 * Handles years that did not begin on 1 January: it gives the days a source year covered in each
 * style and resolves a day named in such a year. jahresspanne supplies the first and last day as
 * Julian Day numbers; loeseImJahresstil resolves the name in each calendar year the span touches
 * and keeps the days inside it. A table supplies the default style by territory or diocese. When a
 * weekday was given with the date, stileMitWochentag tries the other styles and
 * jahresanfangUrsache puts the result into words.
 */
#include "jahresanfang.h"

#include "falten.h"
#include "kalender.h"
#include "tsv.h"
#include "wortschatz.h"

#include <QStringBuilder>

#include <algorithm>

namespace {

const char jahresanfang_tsv[] =
#include "tabellen/jahresanfang.inc"
    ;

struct Stilangabe {
    Jahresstil stil;
    const char *schluessel;
    const char *name;         // after "nach"
    const char *beschreibung; // a choice of the window
};
// The order matters: jahresstile() and the messages follow it, and angabe falls back to the first
// entry, which must stay Neujahr.
const Stilangabe stile[] = {
    {Jahresstil::Neujahr, "neujahr", "Neujahrsstil", "1. Januar"},
    {Jahresstil::Weihnachten, "weihnachten", "Weihnachtsstil", "Weihnachten (25.12. davor)"},
    {Jahresstil::Maerz, "maerz", "venezianischem Stil", "1. März (Venedig)"},
    {Jahresstil::Verkuendigung, "verkuendigung", "florentinischem Stil", "25. März danach (Florenz, Trier)"},
    {Jahresstil::VerkuendigungPisa, "verkuendigung-pisa", "pisanischem Stil", "25. März davor (Pisa)"},
    {Jahresstil::Ostern, "ostern", "Osterstil", "Ostern"},
};

const Stilangabe &angabe(Jahresstil s)
{
    for (const Stilangabe &a : stile)
        if (a.stil == s)
            return a;
    return stile[0];
}

// Julian Day number of a date of the calendar.
qint64 jd(int jahr, int monat, int tag, bool julianisch)
{
    return kalenderDatum(jahr, monat, tag, julianisch).toJulianDay();
}

qint64 osterJd(int jahr, bool julianisch, Osterrechnung regel)
{
    return osterDatum(jahr, julianisch, regel).toJulianDay();
}

// The first day of the source year Y.
qint64 anfang(Jahresstil stil, int jahr, bool julianisch, Osterrechnung regel)
{
    // A source year is numbered after the calendar year it starts in, except in the Christmas and
    // Pisan styles, which start in the year before. The year 1400 begins on 25.3.1400 in the
    // Florentine style but on 25.3.1399 in the Pisan.
    switch (stil) {
    case Jahresstil::Neujahr: return jd(jahr, 1, 1, julianisch);
    case Jahresstil::Weihnachten: return jd(jahr - 1, 12, 25, julianisch);
    case Jahresstil::Maerz: return jd(jahr, 3, 1, julianisch);
    case Jahresstil::Verkuendigung: return jd(jahr, 3, 25, julianisch);
    case Jahresstil::VerkuendigungPisa: return jd(jahr - 1, 3, 25, julianisch);
    case Jahresstil::Ostern: return osterJd(jahr, julianisch, regel);
    }
    return 0;
}

void anhaengen(QStringList &liste, const QStringList &neu)
{
    // Two calendar years may give the same note; it is kept once, in the order of its first
    // appearance.
    for (const QString &s : neu)
        if (!liste.contains(s))
            liste.append(s);
}

} // namespace

// The day number is the same in both calendars; only the written date depends on julianisch.
QString datumText(qint64 tag, bool julianisch)
{
    const QDate d = QDate::fromJulianDay(tag);
    if (julianisch) {
        const JulianischesDatum j = julianischesDatum(d);
        return QString::number(j.jTag) % QLatin1Char('.') % QString::number(j.jMonat) % QLatin1Char('.')
               % QString::number(j.jJahr);
    }
    return QString::number(d.day()) % QLatin1Char('.') % QString::number(d.month()) % QLatin1Char('.')
           % QString::number(d.year());
}

QString jahresstilSchluessel(Jahresstil stil)
{
    return QString::fromLatin1(angabe(stil).schluessel);
}

QString jahresstilName(Jahresstil stil)
{
    return QString::fromUtf8(angabe(stil).name);
}

QString jahresstilBeschreibung(Jahresstil stil)
{
    return QString::fromUtf8(angabe(stil).beschreibung);
}

QVector<Jahresstil> jahresstile()
{
    QVector<Jahresstil> v;
    for (const Stilangabe &a : stile)
        v.append(a.stil);
    return v;
}

Jahresstilwahl leseJahresstil(const QString &text)
{
    Jahresstilwahl w;
    // Keys and input are folded alike before comparing. Input that folds to nothing matches no
    // style and ends in the error below.
    const QString gesucht = faltSchluessel(text);
    for (const Stilangabe &a : stile)
        if (!gesucht.isEmpty() && faltSchluessel(QString::fromLatin1(a.schluessel)) == gesucht) {
            w.stil = a.stil;
            return w;
        }
    QStringList nah;
    for (const Stilangabe &a : stile) {
        const QString k = faltSchluessel(QString::fromLatin1(a.schluessel));
        // The prefix test catches abbreviations too far off for the edit distance: "ver" suggests
        // both "verkuendigung" and "verkuendigung-pisa". It needs three letters, so that one or
        // two do not suggest by prefix.
        if ((gesucht.size() >= 3 && k.startsWith(gesucht)) || editierabstand(gesucht, k, 3) <= 3)
            nah << QString::fromLatin1(a.schluessel);
    }
    w.vorschlaege = nah;
    QStringList alle;
    for (const Stilangabe &a : stile)
        alle << QString::fromLatin1(a.schluessel);
    // The inner QString(...) is needed: with QStringBuilder the % expression has a type of its
    // own, and both branches of ?: must agree on one.
    w.fehler = QStringLiteral("Unbekannter Jahresanfang „") % text.trimmed() % QStringLiteral("“")
               % (nah.isEmpty() ? QString() : QString(QStringLiteral("; ähnlich: ") % nah.join(QStringLiteral(", "))))
               % QStringLiteral(". Möglich sind: ") % alle.join(QStringLiteral(", ")) % QLatin1Char('.');
    return w;
}

Tagesspanne jahresspanne(Jahresstil stil, int jahr, bool isJulianisch, Osterrechnung regel)
{
    // A year ends on the day before the next one begins, so spans join without gap or overlap.
    // Easter years vary in length: the Julian year 1399 ran from 30.3.1399 to 17.4.1400, and 1400
    // from 18.4.1400 to 2.4.1401.
    return Tagesspanne{anfang(stil, jahr, isJulianisch, regel), anfang(stil, jahr + 1, isJulianisch, regel) - 1};
}

std::optional<Jahresstil> jahresstilVoreinstellung(const QString &gebiet, const QString &bistum, int jahr)
{
    struct Zeile {
        QStringList gebiete, bistuemer;
        Jahresstil stil;
        int von, bis;
    };
    // Read once, on the first call; later calls only search the rows.
    static const QVector<Zeile> zeilen = [] {
        QVector<Zeile> l;
        const TsvTabelle t(std::string_view(jahresanfang_tsv, sizeof jahresanfang_tsv - 1),
                           "data/tabellen/jahresanfang.tsv");
        const int gebiete = t.spalte("gebiete"), bistuemer = t.spalte("bistuemer"), stil = t.spalte("stil"),
                  von = t.spalte("von"), bis = t.spalte("bis"), quelle = t.spalte("quelle");
        for (int z = 0; z < t.zeilen(); ++z) {
            const Jahresstilwahl w = leseJahresstil(t.text(z, stil));
            if (!w.ok() || t.text(z, quelle).isEmpty())
                qFatal("%s:%d: a row needs a known style and a source", t.dateiname(), t.zeilennummer(z));
            // An empty von or bis becomes 0, which gilt takes as no limit on that side.
            l.append({t.werte(z, gebiete), t.werte(z, bistuemer), w.stil, t.text(z, von).toInt(),
                      t.text(z, bis).toInt()});
        }
        return l;
    }();
    // Both limits are included: with von empty and bis 1300, a row holds up to and including 1300.
    auto gilt = [jahr](const Zeile &z) { return (!z.von || jahr >= z.von) && (!z.bis || jahr <= z.bis); };
    // Names must match a value of the row exactly. Of several matching rows the first in the table
    // wins.
    for (const Zeile &z : zeilen) // the territory's row first
        if (!gebiet.isEmpty() && z.gebiete.contains(gebiet) && gilt(z))
            return z.stil;
    // Reached only when no territory row holds for the year, so the diocese never overrides the
    // territory.
    for (const Zeile &z : zeilen)
        if (!bistum.isEmpty() && z.bistuemer.contains(bistum) && gilt(z))
            return z.stil;
    return std::nullopt;
}

// For 1400 the Christmas style gives 1399 and 1400, the Easter style 1400 and 1401, Neujahr 1400
// alone. Years outside 1..9999 are dropped, so 9999 in the Easter style gives only 9999.
QVector<int> kalenderjahreImStil(Jahresstil stil, int jahr)
{
    // The span starts in Y-1 (Christmas, Pisan) or Y and ends in Y or Y+1.
    const bool frueher = stil == Jahresstil::Weihnachten || stil == Jahresstil::VerkuendigungPisa;
    const bool spaeter = stil == Jahresstil::Maerz || stil == Jahresstil::Verkuendigung || stil == Jahresstil::Ostern;
    QVector<int> jahre;
    for (int j = frueher ? jahr - 1 : jahr; j <= (spaeter ? jahr + 1 : jahr); ++j)
        if (j >= 1 && j <= 9999)
            jahre.append(j);
    return jahre;
}

TerminAufloesung loeseImJahresstil(Jahresstil stil, int jahr, bool isJulianisch, Osterrechnung regel,
                                   const QString &name, const std::function<TerminAufloesung(int)> &loese)
{
    // In the New Year style the source year is the calendar year, so nothing needs filtering. A
    // year out of range goes straight to loese, whose answer is returned as it is.
    if (stil == Jahresstil::Neujahr || jahr < 1 || jahr > 9999)
        return loese(jahr);
    const Tagesspanne spanne = jahresspanne(stil, jahr, isJulianisch, regel);
    TerminAufloesung a, fehler;
    bool gefunden = false;
    // Each calendar year is resolved in full and then cut to the span, so a name can yield two
    // days or none. In the Julian Easter year 1399 a 5 April occurs twice, in 1399 and in 1400.
    for (int k : kalenderjahreImStil(stil, jahr)) {
        TerminAufloesung t = loese(k);
        if (!t.ok()) {
            // The first error is kept until the source year's own replaces it. In the Christmas
            // style 1399 is tried before 1400, yet if both fail the error for 1400 is reported.
            if (k == jahr || fehler.ok())
                fehler = t;
            continue;
        }
        // Tells a day that exists but lies outside the span from a name that resolved in no year;
        // the two end in different errors.
        gefunden = true;
        bool behalten = false;
        for (const TerminTag &tag : qAsConst(t.tage))
            if (spanne.enthaelt(tag.datum.toJulianDay())) {
                a.tage.append(tag);
                behalten = true;
            }
        // Notes of a calendar year whose days were all cut off would describe days that are not in
        // the result.
        if (behalten)
            anhaengen(a.hinweise, t.hinweise);
    }
    if (!a.tage.isEmpty()) {
        // In the Easter style the last day of the span is the day before the next Easter,
        // whichever day resolved to it.
        if (stil == Jahresstil::Ostern)
            for (const TerminTag &tag : qAsConst(a.tage))
                if (tag.datum.toJulianDay() == spanne.letzter) { // Holy Saturday
                    anhaengen(a.hinweise, {QStringLiteral("Der Karsamstag gehörte bis zur Weihe der Osterkerze zum "
                                                          "alten Jahr, danach zum neuen.")});
                    break;
                }
        return a;
    }
    // The name failed in every calendar year tried, so the resolver's own error says more than the
    // span would.
    if (!gefunden)
        return fehler;
    a.fehler = QStringLiteral("Den Termin „") % name % QStringLiteral("“ gibt es im Jahr ") % QString::number(jahr)
               % QStringLiteral(" nach ") % jahresstilName(stil) % QStringLiteral(" (") % datumText(spanne.erster, isJulianisch)
               % QStringLiteral(" bis ") % datumText(spanne.letzter, isJulianisch)
               % QStringLiteral(") nicht.");
    return a;
}

TerminAufloesung loeseTerminAuf(const Termin &termin, int jahr, Jahresstil stil, bool isJulianisch,
                                Osterrechnung regel)
{
    // Each calendar year gets its own evaluation, since Easter and the Sundays counted from it
    // differ between the two.
    return loeseImJahresstil(stil, jahr, isJulianisch, regel, terminText(termin), [&](int k) {
        return loeseTerminAuf(termin, werteJahrAus(k, isJulianisch, regel));
    });
}

QString jahresanfangHinweis(Jahresstil stil, int jahr, int kalenderjahr, bool isJulianisch, Osterrechnung regel)
{
    // Only a day whose calendar year differs from the source year needs explaining: for 10.2.1401
    // in the Easter year 1400 the text says that 1400 began on 18.4.1400 (Julian).
    if (kalenderjahr == jahr || stil == Jahresstil::Neujahr)
        return QString();
    return QStringLiteral("das Jahr ") % QString::number(jahr) % QStringLiteral(" begann nach ") % jahresstilName(stil)
           % QStringLiteral(" am ") % datumText(anfang(stil, jahr, isJulianisch, regel), isJulianisch);
}

QVector<Stilbefund> stileMitWochentag(const Termin &termin, const Jahresauswertung &jahr)
{
    QVector<Stilbefund> befunde;
    // A negative pruefWochentag means that no weekday was given, so there is nothing to test.
    if (termin.pruefWochentag < 0 || jahr.Jahr < 1 || jahr.Jahr > 9999)
        return befunde;
    Termin ohne = termin;
    // The weekday check is switched off for resolving, because the days are compared with the
    // weekday here, across all three calendar years.
    ohne.pruefWochentag = -1;
    // Every style's span lies within the calendar years Y-1..Y+1.
    QVector<QDate> passend;
    for (int k = std::max(1, jahr.Jahr - 1); k <= std::min(9999, jahr.Jahr + 1); ++k) {
        Jahresauswertung j = k == jahr.Jahr ? jahr : werteJahrAus(k, jahr.isJulianisch, jahr.osterrechnung);
        // werteJahrAus is not given the diocese, so it is carried over; otherwise the neighbouring
        // years would be resolved without it.
        j.bistum = jahr.bistum;
        const TerminAufloesung a = loeseTerminAuf(ohne, j);
        // dayOfWeek gives 7 for Sunday and % 7 makes it 0, the count used by pruefWochentag.
        for (const TerminTag &t : a.tage)
            if (t.datum.dayOfWeek() % 7 == termin.pruefWochentag && !passend.contains(t.datum))
                passend.append(t.datum);
    }
    for (const Jahresstil stil : jahresstile()) {
        // This style's span is the calendar year itself, so it cannot explain a weekday that fits
        // only in another year.
        if (stil == Jahresstil::Neujahr)
            continue;
        const Tagesspanne spanne = jahresspanne(stil, jahr.Jahr, jahr.isJulianisch, jahr.osterrechnung);
        Stilbefund b{stil, {}};
        for (const QDate &d : qAsConst(passend))
            if (spanne.enthaelt(d.toJulianDay()))
                b.tage.append(d);
        // A style without a fitting day is left out, so an empty result means that no other style
        // explains the weekday.
        if (!b.tage.isEmpty())
            befunde.append(b);
    }
    return befunde;
}

QString jahresanfangUrsache(const Termin &termin, const Jahresauswertung &jahr)
{
    // Styles that give the same days are named together.
    QVector<QPair<QStringList, QVector<QDate>>> gruppen;
    for (const Stilbefund &b : stileMitWochentag(termin, jahr)) {
        const QString stil = jahresstilName(b.stil) % QStringLiteral(" (--jahresanfang ") % jahresstilSchluessel(b.stil)
                             % QLatin1Char(')');
        // The lists compare equal only in the same order, which holds because every style filters
        // the same passend. For a 10 February the March, Florentine and Easter styles all lead to
        // the following calendar year and so share one group.
        auto g = std::find_if(gruppen.begin(), gruppen.end(), [&](const auto &x) { return x.second == b.tage; });
        if (g != gruppen.end())
            g->first.append(stil);
        else
            gruppen.append({{stil}, b.tage});
    }
    QString text;
    for (const auto &g : qAsConst(gruppen)) {
        QStringList tage;
        for (const QDate &d : g.second)
            tage << datumText(d.toJulianDay(), jahr.isJulianisch)
                        % QLatin1String(jahr.isJulianisch ? " (jul.)" : "");
        // An empty text marks the first group, which opens the sentence with "Nach" and "passt
        // es"; later groups are added after a semicolon.
        text += (text.isEmpty() ? QStringLiteral("Nach ") : QStringLiteral("; nach ")) % g.first.join(QStringLiteral(" oder "))
                % (text.isEmpty() ? QStringLiteral(" passt es: ") : QStringLiteral(": ")) % tage.join(QStringLiteral(" und "));
    }
    // Stays empty when no style fits, so the caller does not get a lone full stop.
    return text.isEmpty() ? text : text % QLatin1Char('.');
}
