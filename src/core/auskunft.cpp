/*
 * Turns a feast name with its year, or a written date, into finished answer text. Settings flow in
 * one direction: the text is read, then resolved against the evaluated year or named as a day, and
 * the result and GEDCOM lines are built last. Each step that can fail ends the function early with
 * its error text in the returned struct, so later steps work only on valid input. Nothing is kept
 * between calls.
 */
#include "auskunft.h"

#include "feste.h"

#include <QStringBuilder>

QString notiztext(const QString &wortlaut, int jahr)
{
    // Round brackets stay as they are, unlike in datumsphrase under 5.5.1, because this text is
    // not enclosed in the brackets of an INT value.
    QString text = wortlaut.simplified() % QLatin1Char(' ') % QString::number(jahr);
    return text.replace(QLatin1Char('@'), QLatin1String("@@"));
}

QString mehrdeutigkeit(const Terminauskunft &auskunft, int jahr)
{
    if (auskunft.treffer.size() < 2)
        return QString();
    QStringList tage;
    // Skips the name and the two characters ": " after it, so "Judica: 19.3.1738" would leave
    // "19.3.1738". A change to the start of the result line has to be matched here.
    for (const Treffer &t : auskunft.treffer) // the date part of the result line
        tage.append(QStringLiteral("den ") % t.ergebnis.zeile.mid(t.tag.name.size() + 2));
    return QStringLiteral("Das Jahr ") % QString::number(jahr) % QStringLiteral(" hat zwei Tage „")
           % auskunft.treffer.first().tag.name % QStringLiteral("“, ") % tage.join(QStringLiteral(" und "))
           % QStringLiteral(". Welcher gemeint ist, zeigt das Kirchenbuch.");
}

QString osterhinweis(int jahr, Osterrechnung regel)
{
    if (regel != Osterrechnung::Evangelisch)
        return QString();
    const QDate evangelisch = osterDatum(jahr, false, Osterrechnung::Evangelisch);
    const QDate gregorianisch = osterDatum(jahr, false);
    // Both dates are Gregorian, so they compare directly. In 1724 they are 9 and 16 April and the
    // note is written; in a year where they agree it stays empty.
    if (evangelisch == gregorianisch)
        return QString();
    return QStringLiteral("Ostern ") % QString::number(jahr)
           % QStringLiteral(" nach der Rechnung der evangelischen Stände: ")
           % evangelisch.toString(QStringLiteral("d.M.yyyy"))
           % QStringLiteral(", eine Woche vor dem gregorianischen Ostern am ")
           % gregorianisch.toString(QStringLiteral("d.M.yyyy")) % QLatin1Char('.');
}

QString osterrechnungName(Osterrechnung regel, bool isJulianisch)
{
    // The Protestant rule is tested first and so wins over isJulianisch.
    return regel == Osterrechnung::Evangelisch ? QStringLiteral("evangelisch")
           : isJulianisch                      ? QStringLiteral("julianisch")
                                               : QStringLiteral("gregorianisch");
}

Terminauskunft terminAuskunft(const Termin &termin, const QString &wortlaut, const Jahresauswertung &jahr,
                              const Einstellungen &einstellungen)
{
    Terminauskunft a;
    // Set before the lookup, so that a failed answer still names the year's Easter rule.
    a.osterrechnung = jahr.osterrechnung;
    TerminAufloesung t = loeseTerminAuf(termin, jahr);
    if (!t.ok()) {
        a.fehler = t.fehler;
        return a;
    }
    // Only the notes are moved out of t; its days are still needed below.
    a.hinweise = std::move(t.hinweise);
    a.osterhinweis = osterhinweis(jahr.Jahr, jahr.osterrechnung);
    // GEDCOM 7 has no interpreted date: there the phrase is a substructure.
    const bool interpretiert = einstellungen.wortlaut && einstellungen.interpretiert
                               && einstellungen.gedcom == GedcomVersion::V551;
    // The phrase has to be complete before the loop, which puts it into each hit's INT value.
    // Without wortlaut it stays empty.
    if (interpretiert || (einstellungen.wortlaut && einstellungen.gedcom == GedcomVersion::V7))
        a.phrase = datumsphrase(wortlaut, jahr.Jahr, einstellungen.gedcom);
    else if (einstellungen.wortlaut)
        a.phrase = notiztext(wortlaut, jahr.Jahr);
    a.treffer.reserve(t.tage.size());
    for (const TerminTag &tag : qAsConst(t.tage)) {
        Treffer treffer{tag, sonntagsErgebnis(tag.name, tag.datum, jahr.isJulianisch, einstellungen.gedcom), {}};
        // Keeps the plain date before the next step may overwrite the GEDCOM field with the INT
        // form.
        treffer.datum = treffer.ergebnis.gedcom;
        if (interpretiert)
            treffer.ergebnis.gedcom = interpretiertesDatum(treffer.datum, a.phrase);
        a.treffer.append(std::move(treffer));
    }
    return a;
}

Terminauskunft terminAuskunft(const QString &text, int jahr, const Einstellungen &einstellungen)
{
    const TerminLesung l = leseTermin(text);
    // Text that cannot be read returns before the year is evaluated.
    if (!l.ok()) {
        Terminauskunft a;
        a.fehler = l.fehler;
        return a;
    }
    return terminAuskunft(l.termin, text, werteJahrAus(jahr, einstellungen.isJulianisch, einstellungen.regel),
                          einstellungen);
}

Datumsauskunft datumsAuskunft(const QString &text, const Einstellungen &einstellungen)
{
    Datumsauskunft a;
    const DatumLesung d = leseDatum(text, einstellungen.isJulianisch);
    if (!d.ok()) {
        a.lesefehler = d.fehler;
        return a;
    }
    // Stored before the naming, so a date that was read but cannot be named still carries its day
    // beside fehler.
    a.datum = d.datum;
    a.tag = benenneTag(d.datum, einstellungen.isJulianisch, einstellungen.regel);
    if (!a.tag.ok()) {
        a.fehler = a.tag.fehler;
        return a;
    }
    a.osterhinweis = osterhinweis(a.tag.jahr, einstellungen.regel);
    a.ergebnis = sonntagsErgebnis(a.tag.name, d.datum, einstellungen.isJulianisch, einstellungen.gedcom);
    for (const Fest *f : festeAm(d.datum, einstellungen.isJulianisch, einstellungen.regel))
        a.feste.append(f->name);
    return a;
}
