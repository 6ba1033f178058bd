#include "kirchenjahr.h"

#include "kalender.h"
#include "textpuffer.h"
#include "tsv.h"

#include <QStringBuilder>
#include <QVector>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// Day, separator, month, separator, year. The tool tips' "dd.MM.yyyy"
// (zweistellig) as QDate::toString writes it: the year has at least four
// digits, a year before 1 its minus sign ("-0001"). The result lines'
// Gregorian "d.M.yyyy": day and month without leading zeros, the year of
// four digits ("19.4.0325"; the Julian date beside it is "15.4.325"), and
// the year before 1 as "1 v. Chr." (QDate's "-0001" reads as 2 BC in ISO
// 8601).
void schreibeDatum(Textpuffer &z, int jahr, int monat, int tag, bool zweistellig)
{
    z.zahl(tag, zweistellig ? 2 : 1);
    z.zeichen('.');
    z.zahl(monat, zweistellig ? 2 : 1);
    z.zeichen('.');
    if (zweistellig || jahr > 0) {
        z.zahl(jahr, 4);
    } else {
        z.zahl(-jahr);
        z.wort(" v. Chr.");
    }
}

} // namespace

bool istGezaehlteSonntagsart(Sonntagsart art)
{
    return art == Sonntagsart::NachWeihnachten || art == Sonntagsart::NachEpiphanias
           || art == Sonntagsart::NachTrinitatis || art == Sonntagsart::Advent;
}

const QString &sonntagsName(Sonntagskennung kennung)
{
    // The names of the Sundays with a name of their own, in the order of Sonntagsart.
    static const QString benannt[] = {
        QString(), QStringLiteral("Epiphanias"), QString(), QStringLiteral("Letzter So. n. Epiph."),
        QStringLiteral("Septuagesimae/Circumdederunt"), QStringLiteral("Sexagesimae/Exsurge"),
        QStringLiteral("Estomihi"), QStringLiteral("Invocavit"), QStringLiteral("Reminiscere"),
        QStringLiteral("Okuli"), QStringLiteral("Laetare"), QStringLiteral("Judica/Passionssonntag"),
        QStringLiteral("Palmarum"), QStringLiteral("Ostern/Paschatos"), QStringLiteral("Quasimodogeniti"),
        QStringLiteral("Misericorias Domini"), QStringLiteral("Jubilate"), QStringLiteral("Cantate"),
        QStringLiteral("Rogate"), QStringLiteral("Exaudi"), QStringLiteral("Pfingsten/Pentacoste"),
        QStringLiteral("Trinitatis"), QString(), QStringLiteral("Drittletzter So. i. Kirchenjahr"),
        QStringLiteral("Vorletzter So. i. KJ/Volkstrauertag"), QStringLiteral("Totensonntag/Ewigkeitssonntag"),
        QString(), QStringLiteral("Weihnachten")};
    // The counted ones, "0. Advent" to "53. Advent": static strings, which a
    // program's first lookup does not spend its time writing.
#define FT_GEZAEHLT(s)                                                                                           \
    QStringLiteral("0" s), QStringLiteral("1" s), QStringLiteral("2" s), QStringLiteral("3" s),                  \
        QStringLiteral("4" s), QStringLiteral("5" s), QStringLiteral("6" s), QStringLiteral("7" s),              \
        QStringLiteral("8" s), QStringLiteral("9" s), QStringLiteral("10" s), QStringLiteral("11" s),            \
        QStringLiteral("12" s), QStringLiteral("13" s), QStringLiteral("14" s), QStringLiteral("15" s),          \
        QStringLiteral("16" s), QStringLiteral("17" s), QStringLiteral("18" s), QStringLiteral("19" s),          \
        QStringLiteral("20" s), QStringLiteral("21" s), QStringLiteral("22" s), QStringLiteral("23" s),          \
        QStringLiteral("24" s), QStringLiteral("25" s), QStringLiteral("26" s), QStringLiteral("27" s),          \
        QStringLiteral("28" s), QStringLiteral("29" s), QStringLiteral("30" s), QStringLiteral("31" s),          \
        QStringLiteral("32" s), QStringLiteral("33" s), QStringLiteral("34" s), QStringLiteral("35" s),          \
        QStringLiteral("36" s), QStringLiteral("37" s), QStringLiteral("38" s), QStringLiteral("39" s),          \
        QStringLiteral("40" s), QStringLiteral("41" s), QStringLiteral("42" s), QStringLiteral("43" s),          \
        QStringLiteral("44" s), QStringLiteral("45" s), QStringLiteral("46" s), QStringLiteral("47" s),          \
        QStringLiteral("48" s), QStringLiteral("49" s), QStringLiteral("50" s), QStringLiteral("51" s),          \
        QStringLiteral("52" s), QStringLiteral("53" s)
    static const QString weihnachten[] = {FT_GEZAEHLT(". Sonntag nach Weihnachten")};
    static const QString epiph[] = {FT_GEZAEHLT(". Sonntag n. Epiphanias")};
    static const QString trin[] = {FT_GEZAEHLT(". Sonntag n. Trinitatis")};
    static const QString advent[] = {FT_GEZAEHLT(". Advent")};
#undef FT_GEZAEHLT
    static_assert(std::size(advent) == MaxSonntage + 1, "one name for every count 0..MaxSonntage");
    const int n = std::max(0, std::min(kennung.nummer, int(MaxSonntage)));
    switch (kennung.art) {
    case Sonntagsart::NachWeihnachten: return weihnachten[n];
    case Sonntagsart::NachEpiphanias: return epiph[n];
    case Sonntagsart::NachTrinitatis: return trin[n];
    case Sonntagsart::Advent: return advent[n];
    default: break;
    }
    return benannt[static_cast<int>(kennung.art)];
}

Sonntagsliste kirchenjahrSonntage(int Jahr, bool isJulianisch, bool isSchaltjahr, int OS,
                                  const QDate &EasterDate)
{
    Sonntagsliste liste;
    auto eintragen = [&liste](Sonntagsart art, int nummer = 0) {
        Sonntag &s = liste.eintraege[size_t(liste.anzahl++)];
        s.kennung = Sonntagskennung{art, nummer};
        s.name = sonntagsName(s.kennung);
    };

    const int W1 = myWeekday(Jahr, 1, 1, isJulianisch);
    const int W24 = myWeekday(Jahr, 12, 24, isJulianisch);
    // "Letzter So. n. Epiph." lies 70 days before Easter; the Sundays from 7..13
    // January up to the week before it are numbered. A leap day moves every
    // March-day number one day further into the year.
    liste.AnzEpiph = (OS - (isSchaltjahr ? 17 : 18)) / 7;
    // Between Trinity (Easter + 56) and the third Sunday before Advent.
    liste.AnzTrin = (194 - OS) / 7;

    // 1 to 6 January hold one Sunday unless 1 January is a Monday.
    if (W1 == 0 || W1 == 6)
        eintragen(Sonntagsart::NachWeihnachten, 1);
    else if (W1 > 2 && W1 <= 5)
        eintragen(Sonntagsart::NachWeihnachten, 2);
    else if (W1 == 2)
        eintragen(Sonntagsart::Epiphanias);
    for (int i = 1; i <= liste.AnzEpiph; ++i)
        eintragen(Sonntagsart::NachEpiphanias, i);
    // From the last Sunday after Epiphany to Easter, then to Trinity: the
    // named Sundays in the order of Sonntagsart.
    for (int a = int(Sonntagsart::LetzterNachEpiphanias); a <= int(Sonntagsart::Ostern); ++a)
        eintragen(Sonntagsart(a));
    liste.EasterIndex = liste.anzahl;
    for (int a = int(Sonntagsart::Quasimodogeniti); a <= int(Sonntagsart::Trinitatis); ++a)
        eintragen(Sonntagsart(a));
    for (int i = 1; i <= liste.AnzTrin; ++i)
        eintragen(Sonntagsart::NachTrinitatis, i);
    eintragen(Sonntagsart::Drittletzter);
    eintragen(Sonntagsart::Vorletzter);
    eintragen(Sonntagsart::Totensonntag);
    for (int i = 1; i <= 4; ++i)
        eintragen(Sonntagsart::Advent, i);
    // The Sunday from 25 to 31 December: Christmas Day itself when 24
    // December is a Friday or Saturday.
    if (W24 > 4)
        eintragen(Sonntagsart::Weihnachten);
    else
        eintragen(Sonntagsart::NachWeihnachten, 1);

    for (int k = 0; k < liste.anzahl; ++k)
        liste.eintraege[size_t(k)].datum = EasterDate.addDays(7 * (k + 1 - liste.EasterIndex));
    return liste;
}

Sonntagsliste kirchenjahrSonntageZwischen(const QDate &neujahr, const QDate &epiphanias,
                                          const QDate &ostern, const QDate &heiligabend,
                                          const QDate &silvester)
{
    Sonntagsliste liste;
    const QDate letzterNachEpiph = ostern.addDays(-70);
    const QDate trinitatis = ostern.addDays(56);
    const QDate advent4 = heiligabend.addDays(-(heiligabend.dayOfWeek() % 7));
    const QDate drittletzter = advent4.addDays(-42);
    const QDate ersterSonntag = neujahr.addDays((7 - neujahr.dayOfWeek() % 7) % 7);
    if (ersterSonntag > letzterNachEpiph || trinitatis > silvester)
        return liste;
    for (QDate tag = ersterSonntag; tag <= silvester; tag = tag.addDays(7)) {
        if (liste.anzahl == MaxSonntage) {
            liste.anzahl = 0;
            return liste;
        }
        Sonntag &s = liste.eintraege[size_t(liste.anzahl++)];
        s.datum = tag;
        // Up to 6 January the Sundays after Christmas; 5 or 4 days before
        // Epiphany is the first of them, as in the calendar-year list.
        const qint64 vor = tag.daysTo(epiphanias);
        const Sonntagskennung nachWeihnachten = vor == 0  ? Sonntagskennung{Sonntagsart::Epiphanias, 0}
                                                : vor > 3 ? Sonntagskennung{Sonntagsart::NachWeihnachten, 1}
                                                          : Sonntagskennung{Sonntagsart::NachWeihnachten, 2};
        if (tag >= letzterNachEpiph && tag <= trinitatis) {
            const qint64 k = letzterNachEpiph.daysTo(tag) / 7;
            // Easter - 70 days on or before Epiphany (the Swedish Easter of
            // 14 March 1742) is still a Sunday after Christmas.
            s.kennung = k == 0 && vor >= 0
                            ? nachWeihnachten
                            : Sonntagskennung{Sonntagsart(int(Sonntagsart::LetzterNachEpiphanias) + int(k)), 0};
            if (k == 10)
                liste.EasterIndex = liste.anzahl;
        } else if (tag < letzterNachEpiph) {
            s.kennung = vor >= 0 ? nachWeihnachten : Sonntagskennung{Sonntagsart::NachEpiphanias, ++liste.AnzEpiph};
        } else if (tag < drittletzter) {
            s.kennung = Sonntagskennung{Sonntagsart::NachTrinitatis, ++liste.AnzTrin};
        } else if (tag <= advent4) {
            const int i = int(drittletzter.daysTo(tag) / 7); // 0..6
            s.kennung = i < 3 ? Sonntagskennung{Sonntagsart(int(Sonntagsart::Drittletzter) + i), 0}
                              : Sonntagskennung{Sonntagsart::Advent, i - 2};
        } else {
            s.kennung = heiligabend.dayOfWeek() % 7 > 4 ? Sonntagskennung{Sonntagsart::Weihnachten, 0}
                                                       : Sonntagskennung{Sonntagsart::NachWeihnachten, 1};
        }
        s.name = sonntagsName(s.kennung);
    }
    return liste;
}

namespace {

// The years of data/tabellen/osterregeln.tsv: Easter of a rule where it
// differed from the Gregorian day, in Gregorian reckoning.
QDate osterAusnahme(Osterrechnung regel, int Jahr)
{
    struct Ausnahme {
        Osterrechnung regel;
        int jahr;
        QDate ostern;
    };
    static const std::vector<Ausnahme> ausnahmen = [] {
        static const char text[] =
#include "tabellen/osterregeln.inc"
            ;
        const TsvTabelle t(std::string_view(text, sizeof text - 1), "osterregeln.tsv");
        const int sRegel = t.spalte("regel"), sJahr = t.spalte("jahr"), sOstern = t.spalte("ostern"),
                  sKalender = t.spalte("kalender");
        std::vector<Ausnahme> a;
        for (int z = 0; z < t.zeilen(); ++z) {
            const QString r = t.text(z, sRegel);
            const QDate iso = QDate::fromString(t.text(z, sOstern), Qt::ISODate);
            const bool jul = t.feld(z, sKalender) == "j";
            if (!iso.isValid() || (r != QLatin1String("evangelisch") && r != QLatin1String("schwedisch")))
                qFatal("osterregeln.tsv:%d: rule or date not understood", t.zeilennummer(z));
            a.push_back({r == QLatin1String("evangelisch") ? Osterrechnung::Evangelisch : Osterrechnung::Schwedisch,
                         t.text(z, sJahr).toInt(),
                         jul ? ausJulianischemDatum(iso.year(), iso.month(), iso.day()) : iso});
        }
        return a;
    }();
    for (const Ausnahme &a : ausnahmen)
        if (a.regel == regel && a.jahr == Jahr)
            return a.ostern;
    return QDate();
}

// A day of the year Jahr as a March-day number of the calendar.
int maerzTag(const QDate &tag, bool isJulianisch)
{
    int monat = tag.month(), t = tag.day();
    if (isJulianisch) {
        const JulianischesDatum j = julianischesDatum(tag);
        monat = j.jMonat;
        t = j.jTag;
    }
    return monat == 3 ? t : monat == 4 ? 31 + t : 61 + t;
}

} // namespace

bool hatEigenesOstern(Osterrechnung regel, int Jahr)
{
    return regel != Osterrechnung::Kalender && osterAusnahme(regel, Jahr).isValid();
}

int osterSonntag(int Jahr, bool isJulianisch, Osterrechnung regel)
{
    if (regel == Osterrechnung::Kalender || (regel == Osterrechnung::Evangelisch && isJulianisch)
        || (regel == Osterrechnung::Schwedisch && (Jahr < 1740 || Jahr > 1844)) || Jahr < 1 || Jahr > 9999)
        return berechneOstern(Jahr, isJulianisch);
    QDate tag = osterAusnahme(regel, Jahr);
    if (!tag.isValid()) {
        // The astronomical reckoning kept the Gregorian day.
        const TagMonat g = maerzTagZuDatum(berechneOstern(Jahr, false));
        tag = QDate(Jahr, g.Mon, g.Tag);
    }
    return maerzTag(tag, isJulianisch);
}

QDate osterDatum(int Jahr, bool isJulianisch, Osterrechnung regel)
{
    const int OS = osterSonntag(Jahr, isJulianisch, regel);
    if (isJulianisch) {
        const TagMonat greg = maerzTagZuDatum(osterGregorianisch(Jahr, OS));
        return QDate(Jahr, greg.Mon, greg.Tag);
    }
    const TagMonat tm = maerzTagZuDatum(OS);
    return QDate(Jahr, tm.Mon, tm.Tag);
}

Jahresauswertung werteJahrAus(int Jahr, bool isJulianisch, Osterrechnung regel)
{
    Jahresauswertung a;
    a.Jahr = Jahr;
    a.isJulianisch = isJulianisch;
    // The Protestant rule is Gregorian only.
    a.osterrechnung = isJulianisch && regel == Osterrechnung::Evangelisch ? Osterrechnung::Kalender : regel;
    a.isSchaltjahr = pruefeSchaltjahr(Jahr, !isJulianisch);
    a.schaltjahr = QString::number(Jahr)
                   % (a.isSchaltjahr ? QLatin1String(" ist ein Schaltjahr")
                                     : QLatin1String(" ist kein Schaltjahr"));

    a.OS = osterSonntag(Jahr, isJulianisch, regel);
    const TagMonat ostern = maerzTagZuDatum(a.OS);
    const QString Monat = ostern.Mon == 3 ? QStringLiteral("März") : QStringLiteral("April");
    a.ostern = QStringLiteral("Ostern ist am ") % QString::number(ostern.Tag) % QLatin1String(". ")
               % Monat % QLatin1Char(' ') % QString::number(Jahr);
    a.EasterDate = QDate(Jahr, ostern.Mon, ostern.Tag);

    if (isJulianisch) {
        a.ostern += QLatin1String(" (julianisch)");
        const TagMonat greg = maerzTagZuDatum(osterGregorianisch(Jahr, a.OS));
        a.ostern2 = QStringLiteral("das entspricht ") % QString::number(greg.Tag) % QLatin1Char('.')
                    % QString::number(greg.Mon) % QLatin1Char('.') % QString::number(Jahr)
                    % QLatin1String(" (gregorianisch)");
        // The same Sunday in the toolkit's Gregorian reckoning.
        a.EasterDate = QDate(Jahr, greg.Mon, greg.Tag);
        a.ausgabe = QStringLiteral("Ostern ") % JulianischerKalender(a.EasterDate, false);
    } else {
        a.ausgabe = QStringLiteral("Ostern ") % slotTooltip(a.EasterDate);
    }
    // The month calendar starts on 14 September 1752.
    a.kalenderZeigen = !isJulianisch && Jahr > 1752;
    if (a.OS >= 22 && a.OS <= 56) {
        a.sonntage = kirchenjahrSonntage(Jahr, isJulianisch, a.isSchaltjahr, a.OS, a.EasterDate);
    } else {
        // The Swedish Easter counted in the Julian calendar can come before
        // 22 March (14 March 1742), where the count from the March-day
        // number does not hold; the list from the calendar's own days does.
        auto tag = [&](int monat, int t) {
            return isJulianisch ? ausJulianischemDatum(Jahr, monat, t) : QDate(Jahr, monat, t);
        };
        a.sonntage = kirchenjahrSonntageZwischen(tag(1, 1), tag(1, 6), a.EasterDate, tag(12, 24), tag(12, 31));
    }
    return a;
}

namespace {

// sonntagsTexte, the tool tip only where asked for: a result line needs none.
Sonntagstexte schreibeSonntagstexte(const QDate &datum, bool isJulianisch, GedcomVersion version, bool mitTooltip)
{
    Sonntagstexte t;
    if (!datum.isValid()) { // what the string functions give for no day
        if (isJulianisch)
            t.datum.wort(" -  (greg.)");
        return t;
    }
    int jahr = 0, monat = 0, tag = 0;
    datum.getDate(&jahr, &monat, &tag);
    if (mitTooltip)
        schreibeDatum(t.tooltip, jahr, monat, tag, true);
    if (isJulianisch) {
        const JulianischesDatum j = julianischesDatum(datum);
        schreibeJulianisch(t.datum, j, false);
        t.datum.wort(" - ");
        schreibeDatum(t.datum, jahr, monat, tag, false);
        t.datum.wort(" (greg.)");
        const bool vorChristus = j.jJahr < 1; // the GEDCOM line's year
        if (version == GedcomVersion::V7) {
            t.gedcom.wort("JULIAN ");
            // The astronomical year 0 is QDate's -1, 1 B.C.
            schreibeGedcom7Datum(t.gedcom, vorChristus ? j.jJahr - 1 : j.jJahr, j.jMonat, j.jTag);
        } else {
            schreibeJulianisch(t.gedcom, j, true);
        }
    } else {
        schreibeDatum(t.datum, jahr, monat, tag, false);
        if (version == GedcomVersion::V7)
            schreibeGedcom7Datum(t.gedcom, jahr, monat, tag);
        else
            schreibeGedcomDatum(t.gedcom, jahr, monat, tag);
    }
    return t;
}

} // namespace

Sonntagstexte sonntagsTexte(const QDate &datum, bool isJulianisch, GedcomVersion version)
{
    return schreibeSonntagstexte(datum, isJulianisch, version, true);
}

Ergebnis sonntagsErgebnis(const QString &name, const QDate &datum, bool isJulianisch,
                          GedcomVersion version)
{
    const Sonntagstexte t = schreibeSonntagstexte(datum, isJulianisch, version, false);
    Ergebnis e;
    e.zeile.reserve(name.size() + 2 + t.datum.n);
    e.zeile += name;
    e.zeile += QLatin1String(": ");
    t.datum.anhaengen(e.zeile);
    e.gedcom = t.gedcom.fertig();
    return e;
}

int gleichnamigerSonntag(const Sonntagsliste &liste, const QString &name, int vorher)
{
    int bester = 0;
    for (int n = 1; n <= liste.anzahl; ++n)
        if (liste.eintraege[size_t(n - 1)].name == name && (!bester || qAbs(n - vorher) < qAbs(bester - vorher)))
            bester = n;
    return bester;
}

QString fehlenderSonntag(int Jahr, const QString &name)
{
    return QStringLiteral("Das Jahr ") % QString::number(Jahr) % QStringLiteral(" hat keinen Sonntag „") % name
           % QStringLiteral("“.");
}

void schreibeTooltip(Textpuffer &z, const QDate &datum)
{
    if (!datum.isValid())
        return;
    int jahr = 0, monat = 0, tag = 0;
    datum.getDate(&jahr, &monat, &tag);
    schreibeDatum(z, jahr, monat, tag, true);
}

QString slotTooltip(const QDate &datum)
{
    Textpuffer z;
    schreibeTooltip(z, datum);
    return z.fertig();
}

QDate leseSlotTooltip(const QString &text)
{
    const QVector<QStringRef> teile = text.splitRef(QLatin1Char('.'));
    if (teile.size() != 3)
        return QDate();
    auto zahl = [](const QStringRef &s, bool vorzeichen, int maxStellen, int &wert) {
        const int start = (vorzeichen && s.startsWith(QLatin1Char('-'))) ? 1 : 0;
        const int stellen = s.size() - start;
        if (stellen < 1 || stellen > maxStellen)
            return false;
        for (int i = start; i < s.size(); ++i)
            if (!s.at(i).isDigit() || s.at(i).unicode() > '9')
                return false;
        bool ok = false;
        wert = s.toInt(&ok);
        return ok;
    };
    int tag = 0, monat = 0, jahr = 0;
    if (!zahl(teile[0], false, 2, tag) || !zahl(teile[1], false, 2, monat)
        || !zahl(teile[2], true, 6, jahr))
        return QDate();
    return QDate(jahr, monat, tag); // invalid where the numbers are no date
}
