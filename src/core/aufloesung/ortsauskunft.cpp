/*
 * Answers a date or a Termin in the source's own year by asking the ordinary lookups about the
 * calendar years that year overlaps and keeping only the days inside it. Both entry points take
 * the style from jahresstilImJahr, the calendar from spanneJulianisch and the first and last day
 * from jahresspanne, then walk kalenderjahreImStil. They part where the year began on 1 January: a
 * date is handed back unread as nullopt, while a Termin is answered directly through einJahr.
 * Errors travel in the returned answers, worded with the span's limits where the source year lacks
 * the day.
 */
#include "ortsauskunft.h"

#include "bistuemer.h"
#include "gebiete.h"
#include "kalender.h"

#include <QRegularExpression>
#include <QStringBuilder>

namespace {

// Keeps the order of first appearance, so a note that two calendar years both give is shown once,
// at its earlier place.
void anhaengen(QStringList &liste, const QStringList &neu)
{
    for (const QString &s : neu)
        if (!liste.contains(s))
            liste.append(s);
}

// The span's calendar: the chosen one ("nach Jahr": Julian up to 1582), or
// in a territory the one in force in the middle of the year.
bool spanneJulianisch(const Einstellungen &e, int jahr)
{
    if (!e.gebiet)
        return e.nachJahr ? jahr <= 1582 : e.isJulianisch;
    // The calendar on 1 July stands for the whole year, even if the territory changed over within
    // it; whatever is not Gregorianisch counts as Julian.
    return kalenderAm(*e.gebiet, QDate(jahr, 7, 1)) != Kalender::Gregorianisch;
}

Terminauskunft einJahr(const TerminLesung &lesung, const QString &wortlaut, int jahr, const Einstellungen &e)
{
    if (e.gebiet)
        return terminAuskunft(lesung.termin, wortlaut, jahr, *e.gebiet, e);
    return terminAuskunft(lesung, wortlaut, werteJahrAus(jahr, e.isJulianisch, e.regel), e);
}

} // namespace

std::optional<QVector<Datumsauskunft>> datumsAuskuenfteImStil(const QString &text, const Einstellungen &einstellungen)
{
    static const QRegularExpression punkte(QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{1,4})\\s*$"));
    static const QRegularExpression iso(QStringLiteral("^\\s*(\\d{4})-(\\d{2})-(\\d{2})\\s*$"));
    // The zeros matter: a text that fits neither pattern leaves jahr at 0 and drops out at the
    // range check below.
    int tag = 0, monat = 0, jahr = 0;
    if (const QRegularExpressionMatch m = punkte.match(text); m.hasMatch()) {
        tag = m.captured(1).toInt();
        monat = m.captured(2).toInt();
        jahr = m.captured(3).toInt();
    } else if (const QRegularExpressionMatch i = iso.match(text); i.hasMatch()) {
        jahr = i.captured(1).toInt();
        monat = i.captured(2).toInt();
        tag = i.captured(3).toInt();
    }
    if (jahr < 1 || jahr > 9999 || monat < 1 || monat > 12 || tag < 1 || !imJahresstil(einstellungen, jahr))
        return std::nullopt;
    const Jahresstil stil = jahresstilImJahr(einstellungen, jahr);
    const bool julianisch = spanneJulianisch(einstellungen, jahr);
    // With a territory the chosen Easter rule is ignored, here and in ortsAuskunft alike, so both
    // measure an Easter-style year by the same limits.
    const Osterrechnung regel = einstellungen.gebiet ? Osterrechnung::Kalender : einstellungen.regel;
    const Tagesspanne spanne = jahresspanne(stil, jahr, julianisch, regel);
    // Setting Neujahr explicitly outranks the default of territory or diocese in jahresstilImJahr,
    // so the date, by then in today's count, is not taken for a source-year date again.
    Einstellungen neujahr = einstellungen;
    neujahr.jahresanfang = Jahresstil::Neujahr;
    QVector<Datumsauskunft> alle;
    // Under Christmas style 1400 runs from 25.12.1399 to 24.12.1400: 28.12.1400 of the source is
    // tried as 28.12.1399, which lies inside, and as 28.12.1400, which does not.
    for (int k : kalenderjahreImStil(stil, jahr)) {
        // The date in the calendar year k, where k has it (29 February).
        const QDate d = julianisch ? ausJulianischemDatum(k, monat, tag) : QDate(k, monat, tag);
        const bool gibt = d.isValid()
                          && (!julianisch || (julianischesDatum(d).jTag == tag && julianischesDatum(d).jMonat == monat));
        if (!gibt || !spanne.enthaelt(d.toJulianDay()))
            continue;
        const QString heute = QString::number(tag) % QLatin1Char('.') % QString::number(monat) % QLatin1Char('.')
                              % QString::number(k);
        for (Datumsauskunft a : datumsAuskuenfte(heute, neujahr)) {
            if (const QString h = jahresanfangHinweis(stil, jahr, k, julianisch, regel); !h.isEmpty() && a.ok())
                a.ergebnis.zeile += QStringLiteral(" – ") % h;
            alle.append(a);
        }
    }
    // A well-formed date the source year lacks, such as 30.2., still returns a list, holding one
    // error; nullopt is kept for texts to be read as they stand.
    if (alle.isEmpty()) {
        Datumsauskunft a;
        a.fehler = QStringLiteral("Den ") % QString::number(tag) % QLatin1Char('.') % QString::number(monat)
                   % QLatin1Char('.') % QString::number(jahr) % QStringLiteral(" gibt es im Jahr ") % QString::number(jahr)
                   % QStringLiteral(" nach ") % jahresstilName(stil) % QStringLiteral(" (")
                   % datumText(spanne.erster, julianisch) % QStringLiteral(" bis ")
                   % datumText(spanne.letzter, julianisch) % QStringLiteral(") nicht.");
        alle.append(a);
    }
    return alle;
}

Jahresstil jahresstilImJahr(const Einstellungen &einstellungen, int jahr)
{
    if (einstellungen.jahresanfang)
        return *einstellungen.jahresanfang;
    const QString gebiet = einstellungen.gebiet ? einstellungen.gebiet->schluessel : QString();
    // Diocese and default are both looked up for this very year, so the style found for one year
    // must not be reused for its neighbour.
    return jahresstilVoreinstellung(gebiet, bistumImJahr(einstellungen, jahr), jahr).value_or(Jahresstil::Neujahr);
}

bool imJahresstil(const Einstellungen &einstellungen, int jahr)
{
    if (!einstellungen.jahresanfang && !einstellungen.gebiet && einstellungen.bistum.isEmpty())
        return false; // the common case, without a look at the table
    return jahresstilImJahr(einstellungen, jahr) != Jahresstil::Neujahr;
}

Terminauskunft ortsAuskunft(const TerminLesung &lesung, const QString &wortlaut, int jahr,
                            const Einstellungen &einstellungen)
{
    const Jahresstil stil = jahresstilImJahr(einstellungen, jahr);
    if (stil == Jahresstil::Neujahr || jahr < 1 || jahr > 9999)
        return einJahr(lesung, wortlaut, jahr, einstellungen);
    const bool julianisch = spanneJulianisch(einstellungen, jahr);
    const Osterrechnung regel = einstellungen.gebiet ? Osterrechnung::Kalender : einstellungen.regel;
    const Tagesspanne spanne = jahresspanne(stil, jahr, julianisch, regel);

    Terminauskunft erg, fehler;
    erg.gelesen = true;
    // Tells two failures apart: the Termin could be resolved in none of the calendar years, or it
    // was resolved but each hit lay outside the span.
    bool gefunden = false;
    for (int k : kalenderjahreImStil(stil, jahr)) {
        Terminauskunft a = einJahr(lesung, wortlaut, k, einstellungen);
        if (!a.ok()) {
            // The error for the source's own year number wins over a neighbour's, whichever comes
            // first in the loop.
            if (k == jahr || fehler.ok())
                fehler = a;
            continue;
        }
        gefunden = true;
        bool behalten = false;
        for (Treffer &t : a.treffer) {
            if (!spanne.enthaelt(t.tag.datum.toJulianDay()))
                continue;
            // The hit's own calendar, not the span's, decides which calendar year its day belongs
            // to.
            const bool jul = t.kalender != QLatin1String("gregorianisch");
            const int jahrHeute = kalenderjahr(t.tag.datum, jul);
            const QString h = jahresanfangHinweis(stil, jahr, jahrHeute, julianisch, regel);
            if (!h.isEmpty()) {
                t.ergebnis.zeile += QStringLiteral(" – ") % h;
                // GEDCOM 5.5.1's dual year: a Gregorian date whose year the
                // source still counted as the one before ("10 MAR 1400/01").
                static const QRegularExpression einTag(QStringLiteral("^(\\d{1,2} [A-Z]{3} )(\\d+)$"));
                const QRegularExpressionMatch m = einTag.match(t.datum);
                // Only a day one year ahead of the source qualifies: for source year 1399, "10 MAR
                // 1400" becomes "10 MAR 1399/00", the padding keeping two digits. Dates that are
                // not a single plain day fail the pattern and keep today's year.
                if (!jul && einstellungen.gedcom == GedcomVersion::V551 && jahrHeute == jahr + 1 && m.hasMatch())
                    t.datum = m.captured(1) % QString::number(jahr) % QLatin1Char('/')
                              % QString::number(jahrHeute % 100).rightJustified(2, QLatin1Char('0'));
            }
            erg.treffer.append(t);
            behalten = true;
        }
        // A year whose hits were all dropped adds no notes, since they would speak of days not
        // shown. The Easter note stays with the first year that has one; Easter rule and calendar
        // come from the last year kept.
        if (behalten) {
            anhaengen(erg.hinweise, a.hinweise);
            anhaengen(erg.kalenderhinweise, a.kalenderhinweise);
            if (erg.osterhinweis.isEmpty())
                erg.osterhinweis = a.osterhinweis;
            erg.osterrechnung = a.osterrechnung;
            erg.isJulianisch = a.isJulianisch;
        }
    }
    if (erg.treffer.isEmpty()) {
        if (!gefunden)
            return fehler;
        // No calendar year contributed a hit, so the answer takes the calendar in which the error
        // states the span.
        erg.isJulianisch = julianisch;
        erg.fehler = QStringLiteral("Den Termin „") % lesung.text % QStringLiteral("“ gibt es im Jahr ") % QString::number(jahr)
                     % QStringLiteral(" nach ") % jahresstilName(stil) % QStringLiteral(" (")
                     % datumText(spanne.erster, julianisch) % QStringLiteral(" bis ")
                     % datumText(spanne.letzter, julianisch) % QStringLiteral(") nicht.");
        return erg;
    }
    // The words keep the source's year.
    const bool interpretiert =
        einstellungen.wortlaut && einstellungen.interpretiert && einstellungen.gedcom == GedcomVersion::V551;
    if (interpretiert || (einstellungen.wortlaut && einstellungen.gedcom == GedcomVersion::V7))
        erg.phrase = datumsphrase(wortlaut, jahr, einstellungen.gedcom);
    else if (einstellungen.wortlaut)
        erg.phrase = notiztext(wortlaut, jahr);
    // Must follow both the dual-year rewriting and the new phrase: einJahr built these lines with
    // the calendar year k, not the source's year.
    for (Treffer &t : erg.treffer)
        t.ergebnis.gedcom = interpretiert ? interpretiertesDatum(t.datum, erg.phrase) : t.datum;
    // An Easter-style year ends on the eve of the next Easter, so a hit on the span's last day is
    // Holy Saturday; one such hit is enough for the note.
    if (stil == Jahresstil::Ostern)
        for (const Treffer &t : qAsConst(erg.treffer))
            if (t.tag.datum.toJulianDay() == spanne.letzter) { // Holy Saturday
                anhaengen(erg.hinweise, {QStringLiteral("Der Karsamstag gehörte bis zur Weihe der Osterkerze zum "
                                                        "alten Jahr, danach zum neuen.")});
                break;
            }
    return erg;
}
