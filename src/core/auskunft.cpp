#include "auskunft.h"

#include "feste.h"

#include <QStringBuilder>

QString osterhinweis(int jahr, Osterrechnung regel)
{
    if (regel != Osterrechnung::Evangelisch)
        return QString();
    const QDate evangelisch = osterDatum(jahr, false, Osterrechnung::Evangelisch);
    const QDate gregorianisch = osterDatum(jahr, false);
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
    return regel == Osterrechnung::Evangelisch ? QStringLiteral("evangelisch")
           : isJulianisch                      ? QStringLiteral("julianisch")
                                               : QStringLiteral("gregorianisch");
}

Terminauskunft terminAuskunft(const Termin &termin, const QString &wortlaut, const Jahresauswertung &jahr,
                              const Einstellungen &einstellungen)
{
    Terminauskunft a;
    a.gelesen = true;
    a.osterrechnung = jahr.osterrechnung;
    TerminAufloesung t = loeseTerminAuf(termin, jahr);
    if (!t.ok()) {
        a.fehler = t.fehler;
        return a;
    }
    a.hinweise = std::move(t.hinweise);
    a.osterhinweis = osterhinweis(jahr.Jahr, jahr.osterrechnung);
    if (einstellungen.wortlaut)
        a.phrase = datumsphrase(wortlaut, jahr.Jahr, einstellungen.gedcom);
    // GEDCOM 7 has no interpreted date: there the phrase is a substructure.
    const bool interpretiert = einstellungen.wortlaut && einstellungen.gedcom == GedcomVersion::V551;
    a.treffer.reserve(t.tage.size());
    for (const TerminTag &tag : qAsConst(t.tage)) {
        Treffer treffer{tag, sonntagsErgebnis(tag.name, tag.datum, jahr.isJulianisch, einstellungen.gedcom), {}};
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
    if (!l.ok()) {
        Terminauskunft a;
        a.fehler = l.fehler;
        a.vorschlaege = l.vorschlaege;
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

QString gedcomZeilen(const Treffer &treffer, const Terminauskunft &auskunft, const Einstellungen &einstellungen)
{
    if (einstellungen.wortlaut && einstellungen.gedcom == GedcomVersion::V7)
        return QStringLiteral("2 DATE ") % treffer.datum % QStringLiteral("\n3 PHRASE ") % auskunft.phrase;
    return treffer.ergebnis.gedcom;
}

QString festeZeile(const QStringList &feste)
{
    if (feste.isEmpty())
        return QString();
    return QLatin1String(feste.size() == 1 ? "Fest: " : "Feste: ") % feste.join(QStringLiteral(", "));
}

namespace {

QString zitat(const QString &text)
{
    return QStringLiteral("„") % text % QStringLiteral("“");
}

bool nurZiffern(const QString &t)
{
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return !t.isEmpty();
}

bool trenner(QChar c)
{
    return c.isSpace() || c == QLatin1Char(',') || c == QLatin1Char(';');
}

// Where the year stands in the text: [anfang, ende) of its digits, and the
// words around it; ende == anfang when the text holds no year.
struct JahrStelle {
    int anfang = 0, ende = 0;
    int wortAnfang = 0, wortEnde = 0; // the words without the year
};

JahrStelle findeJahr(const QString &text)
{
    JahrStelle s;
    int a = 0, e = text.size();
    while (a < e && text.at(a).isSpace())
        ++a;
    while (e > a && text.at(e - 1).isSpace())
        --e;
    s.wortAnfang = a;
    s.wortEnde = e;
    const auto ziffer = [&text](int i) { return text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); };
    if (e - a >= 3 && e - a <= 4 && nurZiffern(text.mid(a, e - a))) { // the year alone
        s.anfang = a;
        s.ende = e;
        s.wortEnde = a;
        return s;
    }
    // At the end, a full stop after the year may close the entry.
    int z = e;
    if (z > a && text.at(z - 1) == QLatin1Char('.'))
        --z;
    int y = z;
    while (y > a && ziffer(y - 1))
        --y;
    if (z - y >= 3 && z - y <= 4 && y > a && trenner(text.at(y - 1))) {
        s.anfang = y;
        s.ende = z;
        int w = y;
        while (w > a && trenner(text.at(w - 1)))
            --w;
        s.wortEnde = w;
        return s;
    }
    y = a;
    while (y < e && ziffer(y))
        ++y;
    if (y - a >= 3 && y - a <= 4 && y < e && trenner(text.at(y))) {
        s.anfang = a;
        s.ende = y;
        int w = y;
        while (w < e && trenner(text.at(w)))
            ++w;
        s.wortAnfang = w;
    }
    return s;
}

} // namespace

Kirchenbuchtext leseKirchenbuchtext(const QString &text, const QString &jahrFeld)
{
    Kirchenbuchtext k;
    const JahrStelle s = findeJahr(text);
    k.termin = text.mid(s.wortAnfang, s.wortEnde - s.wortAnfang);
    k.jahrImText = s.ende > s.anfang;
    const int imText = k.jahrImText ? text.midRef(s.anfang, s.ende - s.anfang).toInt() : 0;
    const QString feld = jahrFeld.trimmed();
    if (!feld.isEmpty()) {
        const int jahr = nurZiffern(feld) && feld.size() <= 4 ? feld.toInt() : 0;
        if (jahr < 1)
            k.fehler = QStringLiteral("Ungültiges Jahr ") % zitat(feld)
                       % QStringLiteral(". Das Jahr muss zwischen 1 und 9999 liegen.");
        else if (k.jahrImText && imText != jahr)
            k.fehler = QStringLiteral("Zwei Jahre: ") % QString::number(imText) % QStringLiteral(" im Text, ")
                       % QString::number(jahr) % QStringLiteral(" im Feld Jahr.");
        else
            k.jahr = jahr;
        return k;
    }
    if (!k.jahrImText)
        k.fehler = QStringLiteral("Es fehlt das Jahr: im Text wie in „Judica 1738“ oder im Feld Jahr.");
    else if (imText < 1)
        k.fehler = QStringLiteral("Ungültiges Jahr ") % zitat(text.mid(s.anfang, s.ende - s.anfang))
                   % QStringLiteral(". Das Jahr muss zwischen 1 und 9999 liegen.");
    else
        k.jahr = imText;
    return k;
}

QString mitVorschlag(const QString &text, const QString &vorschlag)
{
    const JahrStelle s = findeJahr(text);
    if (s.ende == s.anfang)
        return vorschlag;
    const QString jahr = text.mid(s.anfang, s.ende - s.anfang);
    return s.anfang >= s.wortEnde ? vorschlag % QLatin1Char(' ') % jahr : jahr % QLatin1Char(' ') % vorschlag;
}

QStringList kalenderWahlen()
{
    return {QStringLiteral("gregorianisch"), QStringLiteral("julianisch"),
            QStringLiteral("gregorianisch, evangelisches Ostern")};
}

Kalenderwahl leseKalenderwahl(const QString &text)
{
    const QStringList wahlen = kalenderWahlen();
    const QString t = text.trimmed();
    int wahl = -1;
    if (t.compare(QLatin1String("g"), Qt::CaseInsensitive) == 0)
        wahl = 0;
    else if (t.compare(QLatin1String("j"), Qt::CaseInsensitive) == 0)
        wahl = 1;
    else if (t.compare(QLatin1String("evangelisch"), Qt::CaseInsensitive) == 0)
        wahl = 2;
    for (int i = 0; wahl < 0 && i < wahlen.size(); ++i)
        if (!t.isEmpty() && wahlen.at(i).startsWith(t, Qt::CaseInsensitive))
            wahl = i;
    Kalenderwahl k;
    if (wahl < 0) {
        k.fehler = QStringLiteral("Unbekannter Kalender ") % zitat(t) % QStringLiteral("; erlaubt sind ")
                   % wahlen.join(QStringLiteral(", ")) % QLatin1Char('.');
        return k;
    }
    k.name = wahlen.at(wahl);
    k.isJulianisch = wahl == 1;
    k.regel = wahl == 2 ? Osterrechnung::Evangelisch : Osterrechnung::Kalender;
    return k;
}

Umrechnung rechneUm(const QString &text, const QString &jahrFeld, const Einstellungen &einstellungen)
{
    Umrechnung u{leseKirchenbuchtext(text, jahrFeld), einstellungen, {}};
    if (u.text.ok())
        u.auskunft = terminAuskunft(u.text.termin, u.text.jahr, einstellungen);
    else
        u.auskunft.fehler = u.text.fehler;
    return u;
}

QString ergebnisFeld(const Terminauskunft &auskunft)
{
    QStringList z;
    for (const Treffer &t : auskunft.treffer)
        z.append(t.ergebnis.zeile);
    return z.join(QStringLiteral(" | "));
}

QString gedcomFeld(const Terminauskunft &auskunft)
{
    QStringList z;
    for (const Treffer &t : auskunft.treffer)
        z.append(t.ergebnis.gedcom);
    return z.join(QStringLiteral(" | "));
}

namespace {

// Quoted only where it must be, as RFC 4180 quotes: where the field holds a
// tab, a quote or a line break, or begins or ends with a blank.
QString tsvFeld(const QString &s)
{
    const auto rand = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    bool quoten = !s.isEmpty() && (rand(s.front()) || rand(s.back()));
    for (const QChar c : s)
        quoten = quoten || c == QLatin1Char('\t') || c == QLatin1Char('"') || c == QLatin1Char('\n')
                 || c == QLatin1Char('\r');
    if (!quoten)
        return s;
    return QLatin1Char('"') % QString(s).replace(QLatin1Char('"'), QLatin1String("\"\"")) % QLatin1Char('"');
}

} // namespace

QString stapelTsv(const QVector<Umrechnung> &umrechnungen)
{
    bool mitPhrase = false, mitOstern = false;
    for (const Umrechnung &u : umrechnungen) {
        mitPhrase = mitPhrase || (u.einstellungen.wortlaut && u.einstellungen.gedcom == GedcomVersion::V7);
        mitOstern = mitOstern || u.einstellungen.regel == Osterrechnung::Evangelisch;
    }
    QString s = QStringLiteral("Jahr\tTermin\tKalender\tergebnis\tgedcom");
    if (mitPhrase)
        s += QLatin1String("\tphrase");
    if (mitOstern)
        s += QLatin1String("\tosterrechnung");
    s += QLatin1String("\tfehler\n");
    for (const Umrechnung &u : umrechnungen) {
        const Terminauskunft &a = u.auskunft;
        const bool julianisch = u.einstellungen.isJulianisch;
        if (u.text.jahr)
            s += QString::number(u.text.jahr);
        s += QLatin1Char('\t') % tsvFeld(u.text.termin) % QLatin1String(julianisch ? "\tj\t" : "\tg\t")
             % tsvFeld(ergebnisFeld(a)) % QLatin1Char('\t') % tsvFeld(gedcomFeld(a));
        if (mitPhrase)
            s += QLatin1Char('\t') % tsvFeld(a.phrase);
        if (mitOstern)
            s += QLatin1Char('\t') % (a.gelesen ? osterrechnungName(a.osterrechnung, julianisch) : QString());
        s += QLatin1Char('\t') % tsvFeld(a.fehler) % QLatin1Char('\n');
    }
    return s;
}
