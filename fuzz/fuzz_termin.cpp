// Reading a TERMIN and finding it in a year, with any text in any year.
//
// The input is a first line with the year and a "j" for the Julian calendar
// ("1738j"), then the TERMIN text as UTF-8 (invalid sequences included).
// Without such a first line the whole input is the text, and the year and
// the calendar come from a hash of its bytes.
//
// Properties, besides running clean under the sanitizers:
//  - every error, of reading or of finding, is a German message;
//  - upper case, lower case and spaces around an ASCII text change nothing;
//  - a Termin that is read is written out (terminText) as a text that reads
//    back to it;
//  - a Sunday of the church year is found exactly when the year has it, and
//    then on the days that its name or its count says, reckoned here from
//    Easter, 6 January, 24 and 25 December with formulas of their own (the
//    registers count the Sundays after Christmas from 25 December; where the
//    window names such a Sunday otherwise, a note says so);
//  - a feast that one diocese kept alone is refused, with the option that
//    names the diocese (no diocese is chosen here);
//  - a day counted from a Sunday or a feast lies where its relation says:
//    a weekday strictly after or before, so many days, the n-th day with the
//    anchor as the first, or the anchor's day itself for a vague date;
//    from a feast or a Sunday, counted from the neighbouring year's where
//    only that lands the day in the year given (of a year's two Sundays
//    after Christmas, the day that lies in the year);
//  - a weekday joined to a feast is a check: the day where it falls on that
//    weekday, else a refusal;
//  - such a day lies in the year of its calendar, in the slot of the year's
//    list with that name and day;
//  - naming that day gives the same name, and the name is found again on it.
// Kinds of Termin that are no Sunday need only give valid days near the year.
#include "feste.h"
#include "pruefen.h"
#include "termin.h"
#include "unabhaengig.h"

#include <QRegularExpression>
#include <QStringBuilder>

#include <cstdint>
#include <cstring>

namespace {

struct Fall {
    int jahr = 2016;
    bool julianisch = false;
    QString text;
};

Fall zerlege(const std::uint8_t *data, std::size_t size)
{
    Fall f;
    const char *anfang = reinterpret_cast<const char *>(data);
    const void *nl = std::memchr(anfang, '\n', size < 10 ? size : 10);
    if (nl) {
        const char *ende = static_cast<const char *>(nl);
        long zahl = 0;
        for (const char *p = anfang; p < ende; ++p) {
            if (*p >= '0' && *p <= '9')
                zahl = (zahl * 10 + (*p - '0')) % 100000;
            else if (*p == 'j' || *p == 'J')
                f.julianisch = true;
        }
        f.jahr = zahl % 9999 == 0 ? 9999 : int(zahl % 9999); // "2016" is 2016
        f.text = QString::fromUtf8(ende + 1, int(size - std::size_t(ende + 1 - anfang)));
    } else {
        std::uint32_t h = 2166136261u; // FNV-1a
        for (std::size_t i = 0; i < size; ++i)
            h = (h ^ data[i]) * 16777619u;
        f.jahr = int(h % 9999) + 1;
        f.julianisch = (h >> 16) & 1;
        f.text = QString::fromUtf8(anfang, int(size));
    }
    return f;
}

QString beschreibe(const Fall &f)
{
    return QString::number(f.jahr) % (f.julianisch ? QLatin1String("j\n") : QLatin1String("\n")) % f.text;
}

// --- The days of the church year, reckoned independently -------------------

struct Jahr {
    int jahr;
    bool julianisch;
    qint64 ostern, epiphanias, heiligabend, advent4, ersterNachEpiphanias;

    Jahr(int j, bool jul) : jahr(j), julianisch(jul)
    {
        const unabhaengig::Datum o = unabhaengig::ostern(j, jul);
        ostern = jd(j, o.monat, o.tag);
        epiphanias = jd(j, 1, 6);
        heiligabend = jd(j, 12, 24);
        advent4 = heiligabend - unabhaengig::wochentag(heiligabend); // 18..24 December
        ersterNachEpiphanias = nachSonntag(epiphanias);
    }
    qint64 jd(int j, int m, int t) const { return unabhaengig::jd(j, m, t, julianisch); }
    static qint64 nachSonntag(qint64 tag) { return tag + 7 - unabhaengig::wochentag(tag); }

    // The n-th Sunday after Christmas Day (25 December) as the registers
    // count, in the year's January up to 5 January and in its own December.
    QVector<qint64> nachWeihnachten(int n) const
    {
        QVector<qint64> tage;
        const qint64 januar = nachSonntag(jd(jahr - 1, 12, 25)) + 7 * (n - 1);
        if (januar >= jd(jahr, 1, 1) && januar <= jd(jahr, 1, 5))
            tage.append(januar);
        const qint64 dezember = nachSonntag(jd(jahr, 12, 25)) + 7 * (n - 1);
        if (dezember <= jd(jahr, 12, 31))
            tage.append(dezember);
        return tage;
    }

    // The days the window's name of a Sunday denotes in the year; bekannt
    // tells whether the window has such a name at all.
    QVector<qint64> tage(const QString &name, bool *bekannt = nullptr) const
    {
        QVector<qint64> t;
        static const struct {
            const char *name;
            int tage;
        } vonOstern[] = {{"Letzter So. n. Epiph.", -70}, {"Septuagesimae/Circumdederunt", -63},
                         {"Sexagesimae/Exsurge", -56}, {"Estomihi", -49}, {"Invocavit", -42},
                         {"Reminiscere", -35}, {"Okuli", -28}, {"Laetare", -21},
                         {"Judica/Passionssonntag", -14}, {"Palmarum", -7}, {"Ostern/Paschatos", 0},
                         {"Quasimodogeniti", 7}, {"Misericorias Domini", 14}, {"Jubilate", 21},
                         {"Cantate", 28}, {"Rogate", 35}, {"Exaudi", 42}, {"Pfingsten/Pentacoste", 49},
                         {"Trinitatis", 56}};
        static const struct {
            const char *name;
            int tage;
        } vomAdvent[] = {{"Drittletzter So. i. Kirchenjahr", -42},
                         {"Vorletzter So. i. KJ/Volkstrauertag", -35},
                         {"Totensonntag/Ewigkeitssonntag", -28}};
        static const QRegularExpression gezaehlt(
            QStringLiteral("^([1-9][0-9]?)\\. (Sonntag n\\. Trinitatis|Sonntag n\\. Epiphanias|Advent|"
                           "Sonntag nach Weihnachten)$"));
        bool gefunden = false;
        for (const auto &v : vonOstern)
            if (name == QLatin1String(v.name)) {
                t.append(ostern + v.tage);
                gefunden = true;
            }
        for (const auto &v : vomAdvent)
            if (name == QLatin1String(v.name)) {
                t.append(advent4 + v.tage);
                gefunden = true;
            }
        if (name == QLatin1String("Epiphanias")) {
            gefunden = true;
            if (unabhaengig::wochentag(epiphanias) == 0)
                t.append(epiphanias);
        }
        if (name == QLatin1String("Weihnachten")) {
            gefunden = true;
            for (const int tag : {25, 26})
                if (unabhaengig::wochentag(jd(jahr, 12, tag)) == 0)
                    t.append(jd(jahr, 12, tag));
        }
        const QRegularExpressionMatch m = gezaehlt.match(name);
        if (m.hasMatch()) {
            gefunden = true;
            const int n = m.captured(1).toInt();
            const QString reihe = m.captured(2);
            if (reihe == QLatin1String("Sonntag n. Trinitatis"))
                t.append(ostern + 56 + 7 * n);
            else if (reihe == QLatin1String("Sonntag n. Epiphanias"))
                t.append(ersterNachEpiphanias + 7 * (n - 1));
            else if (reihe == QLatin1String("Advent") && n <= 4)
                t.append(advent4 - 7 * (4 - n));
            else if (reihe == QLatin1String("Sonntag nach Weihnachten") && n <= 2)
                t = nachWeihnachten(n);
        }
        if (bekannt)
            *bekannt = gefunden;
        return t;
    }
};

bool istSonntagsArt(TerminArt a)
{
    return a == TerminArt::Sonntag || a == TerminArt::NachWeihnachten || a == TerminArt::NachEpiphanias
           || a == TerminArt::Fastenzeit || a == TerminArt::NachOstern || a == TerminArt::NachPfingsten
           || a == TerminArt::NachTrinitatis || a == TerminArt::Advent;
}

// The days a Termin of the Sunday kinds denotes in the year: empty when the
// year has no such Sunday.
QVector<qint64> erwarteteTage(const Termin &t, const Jahr &j)
{
    const int n = t.nummer;
    const qint64 letzterNachEpiphanias = j.ostern - 70;
    const qint64 totensonntag = j.advent4 - 28;
    auto bis = [](qint64 tag, qint64 grenze) { return tag <= grenze ? QVector<qint64>{tag} : QVector<qint64>(); };
    if (t.art == TerminArt::Sonntag)
        return j.tage(t.name);
    if (t.art == TerminArt::NachWeihnachten)
        return n <= 2 ? j.nachWeihnachten(n) : QVector<qint64>();
    if (t.art == TerminArt::NachEpiphanias)
        return bis(j.ersterNachEpiphanias + 7 * (n - 1), letzterNachEpiphanias);
    if (t.art == TerminArt::Fastenzeit)
        return n <= 6 ? QVector<qint64>{j.ostern - 7 * (7 - n)} : QVector<qint64>();
    if (t.art == TerminArt::NachOstern)
        return n <= 6 ? QVector<qint64>{j.ostern + 7 * n} : QVector<qint64>();
    if (t.art == TerminArt::NachPfingsten)
        return bis(j.ostern + 49 + 7 * n, totensonntag);
    if (t.art == TerminArt::NachTrinitatis)
        return bis(j.ostern + 56 + 7 * n, totensonntag);
    if (t.art == TerminArt::Advent)
        return n <= 4 ? QVector<qint64>{j.advent4 - 7 * (4 - n)} : QVector<qint64>();
    return QVector<qint64>();
}

bool gleich(const Termin &a, const Termin &b)
{
    return a.art == b.art && a.nummer == b.nummer && a.name == b.name && a.fest == b.fest && a.bezug == b.bezug
           && a.wochentag == b.wochentag && a.sonntag == b.sonntag && a.anzahl == b.anzahl
           && a.zeitraum == b.zeitraum && a.pruefWochentag == b.pruefWochentag && !a.bis == !b.bis && (!a.bis || gleich(*a.bis, *b.bis));
}

// The day counted from an anchor day, reckoned here.
qint64 verschoben(qint64 anker, const Termin &t)
{
    const int w = unabhaengig::wochentag(anker);
    switch (t.bezug) {
    case Bezug::Selbst: return anker;
    case Bezug::WochentagNach: return anker + (t.wochentag - w + 13) % 7 + 1;
    case Bezug::WochentagVor: return anker - ((w - t.wochentag + 13) % 7 + 1);
    case Bezug::TagNach: return anker + 1;
    case Bezug::TagVor:
    case Bezug::Vorabend: return anker - 1;
    case Bezug::Oktav: return anker + 7;
    case Bezug::WochentagNachOktav: return anker + 7 + (t.wochentag - w + 13) % 7 + 1;
    case Bezug::TageNach: return anker + t.anzahl;
    case Bezug::TageVor: return anker - t.anzahl;
    case Bezug::NterTag: return anker + t.anzahl - 1; // the anchor is the first day
    case Bezug::Um:
    case Bezug::Vor:
    case Bezug::Nach:     // vague, but about that day
    case Bezug::Zwischen: // the period's first day
        return anker;
    }
    return anker;
}

int kalenderjahr(const QDate &tag, bool julianisch)
{
    return julianisch ? unabhaengig::datum(tag.toJulianDay(), true).jahr : tag.year();
}

void pruefeLesung(const QString &text, const TerminLesung &l, const QString &eingabe)
{
    if (!l.ok()) {
        if (!istMeldung(l.fehler))
            verletzt("Lesefehler ist keine Meldung", eingabe + QStringLiteral("\nMeldung: ") + l.fehler);
        return;
    }
    if (istSonntagsArt(l.termin.art) && l.termin.art != TerminArt::Sonntag && l.termin.nummer < 1)
        verletzt("gezählter Sonntag mit Nummer unter 1", eingabe);
    if (l.termin.art == TerminArt::Sonntag && l.termin.name.isEmpty())
        verletzt("Sonntag ohne Namen", eingabe);
    const QString geschrieben = terminText(l.termin);
    const TerminLesung zurueck = leseTermin(geschrieben);
    if (!zurueck.ok() || !gleich(zurueck.termin, l.termin))
        verletzt("terminText liest sich nicht zurück", eingabe + QStringLiteral("\nterminText: ") + geschrieben);

    // Case and surrounding spaces do not matter (for ASCII: other scripts
    // have case mappings that change a letter's length or base letter).
    bool ascii = true;
    for (const QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii) {
        for (const QString &anders : {text.toUpper(), text.toLower(), QStringLiteral("  ") + text + QStringLiteral(" \t")}) {
            const TerminLesung a = leseTermin(anders);
            if (!a.ok() || !gleich(a.termin, l.termin))
                verletzt("Groß-/Kleinschreibung oder Leerraum ändert die Lesung", eingabe);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const Fall f = zerlege(data, size);
    const QString eingabe = beschreibe(f);
    const TerminLesung lesung = leseTermin(f.text);
    pruefeLesung(f.text, lesung, eingabe);

    // (findeTermin is not run on a text that cannot be read: it would only
    // repeat the search for suggestions, the costliest part of reading.)
    if (!lesung.ok())
        return 0;
    const Jahresauswertung jahr = werteJahrAus(f.jahr, f.julianisch);
    const TerminAufloesung a = findeTermin(f.text, jahr);
    if (!a.ok()) {
        if (!istMeldung(a.fehler))
            verletzt("Fehler beim Finden ist keine Meldung", eingabe + QStringLiteral("\nMeldung: ") + a.fehler);
        if (!a.tage.isEmpty())
            verletzt("Fehler mit Tagen", eingabe);
    } else if (a.tage.isEmpty()) {
        verletzt("Erfolg ohne Tag", eingabe);
    }
    for (const QString &h : a.hinweise)
        if (!istMeldung(h))
            verletzt("Hinweis ist keine Meldung", eingabe + QStringLiteral("\nHinweis: ") + h);
    for (int i = 1; i < a.tage.size(); ++i)
        if (!(a.tage.at(i - 1).datum < a.tage.at(i).datum))
            verletzt("Tage nicht in Kalenderfolge", eingabe);

    if (lesung.termin.pruefWochentag >= 0) {
        // The weekday is a check: the day without it where it falls on that
        // weekday, else a refusal.
        Termin ohne = lesung.termin;
        ohne.pruefWochentag = -1;
        const TerminAufloesung b = loeseTerminAuf(ohne, jahr);
        bool passt = b.ok();
        for (const TerminTag &t : b.tage) // every day the name has that year
            passt = passt && t.datum.dayOfWeek() % 7 == lesung.termin.pruefWochentag;
        bool gleicheTage = a.tage.size() == b.tage.size();
        for (int i = 0; gleicheTage && i < a.tage.size(); ++i)
            gleicheTage = a.tage.at(i).datum == b.tage.at(i).datum;
        if (passt != a.ok() || (passt && !gleicheTage))
            verletzt("Wochentag als Prüfung falsch angewandt", eingabe);
        return 0;
    }
    const Termin &termin = lesung.termin;
    if (termin.bezug == Bezug::Zwischen) {
        // From the first day to the last, each found on its own.
        if (!termin.bis)
            verletzt("Zeitraum ohne letzten Tag", eingabe);
        if (!a.ok())
            return 0;
        Termin erster = termin;
        erster.bezug = Bezug::Selbst;
        erster.bis.reset();
        const TerminAufloesung von = loeseTerminAuf(erster, jahr), bis = loeseTerminAuf(*termin.bis, jahr);
        if (a.tage.size() != 1 || a.tage.first().genauigkeit != Genauigkeit::Zeitraum || !von.ok() || !bis.ok()
            || a.tage.first().datum != von.tage.first().datum || a.tage.first().bis < a.tage.first().datum
            || (a.tage.first().bis != bis.tage.first().datum && a.tage.first().bis != bis.tage.first().bis))
            verletzt("Zeitraum zwischen zwei Tagen falsch", eingabe);
        return 0;
    }
    const Jahr unabhaengig(f.jahr, f.julianisch);
    const bool sonntagsArt = istSonntagsArt(termin.art);
    QVector<qint64> erwartet = sonntagsArt ? erwarteteTage(termin, unabhaengig) : QVector<qint64>();
    // "Epiphanias" in a year where 6 January is no Sunday: the feast stands in.
    const bool festStattSonntag = sonntagsArt && termin.bezug == Bezug::Selbst && erwartet.isEmpty() && termin.fest >= 0;
    if (sonntagsArt && termin.bezug != Bezug::Selbst) {
        // A day counted from a Sunday: found exactly where the Sunday is,
        // counted on. Where that leaves the year, a year's single Sunday
        // gives way to the neighbouring year's where exactly one of those
        // lands in the year; of a year's two Sundays, the days in the year
        // stay where there are any.
        auto imJahr = [&](qint64 t) { return unabhaengig::datum(t, f.julianisch).jahr == f.jahr; };
        QVector<qint64> soll;
        for (const qint64 sonntag : erwartet)
            soll.append(verschoben(sonntag, termin));
        if (soll.size() == 1 && !imJahr(soll.first()))
            for (const int j : {f.jahr - 1, f.jahr + 1}) {
                if (j < 1 || j > 9999)
                    continue;
                QVector<qint64> dort;
                for (const qint64 sonntag : erwarteteTage(termin, Jahr(j, f.julianisch)))
                    if (imJahr(verschoben(sonntag, termin)))
                        dort.append(verschoben(sonntag, termin));
                if (dort.size() == 1)
                    soll.first() = dort.first();
            }
        if (soll.size() > 1) {
            QVector<qint64> drin;
            for (const qint64 t : soll)
                if (imJahr(t))
                    drin.append(t);
            if (!drin.isEmpty())
                soll = drin;
        }
        if (a.tage.size() != soll.size())
            verletzt("Tag nach oder vor einem Sonntag nicht oder zu viel gefunden", eingabe);
        for (int i = 0; i < a.tage.size(); ++i)
            if (a.tage.at(i).datum.toJulianDay() != soll.at(i))
                verletzt("Tag nach oder vor einem Sonntag auf dem falschen Tag", eingabe);
        return 0;
    }
    if (festStattSonntag) {
        const QDate fest = festDatum(festkalender().at(termin.fest), f.jahr, f.julianisch);
        if (a.tage.size() != 1 || a.tage.first().datum != fest || a.hinweise.isEmpty())
            verletzt("Fest steht nicht mit Hinweis für den fehlenden Sonntag", eingabe);
        return 0;
    }
    if (termin.art == TerminArt::Fest && !festkalender().at(termin.fest).bistum.isEmpty()) {
        // A feast of one diocese alone: refused without its diocese, naming the option.
        if (a.ok() || !a.fehler.contains(QStringLiteral("--bistum ") + festkalender().at(termin.fest).bistum))
            verletzt("Fest eines Bistums ohne das Bistum nicht abgelehnt", eingabe);
        return 0;
    }
    if (termin.art == TerminArt::Fest) {
        // Counted from the year's feast, or from a neighbouring year's where
        // only that lands the day in the year given.
        auto tag = [&](int j) {
            return verschoben(festDatum(festkalender().at(termin.fest), j, f.julianisch).toJulianDay(), termin);
        };
        auto imJahr = [&](qint64 t) { return unabhaengig::datum(t, f.julianisch).jahr == f.jahr; };
        qint64 soll = tag(f.jahr);
        if (!imJahr(soll))
            for (const int j : {f.jahr - 1, f.jahr + 1})
                if (j >= 1 && j <= 9999 && imJahr(tag(j)))
                    soll = tag(j);
        if (!a.ok() || a.tage.size() != 1 || a.tage.first().datum.toJulianDay() != soll)
            verletzt("Fest oder Tag vom Fest auf dem falschen Tag", eingabe);
    }
    if (!sonntagsArt) {
        // Feast days and weekdays: valid days around the year.
        for (const TerminTag &t : a.tage) {
            if (!t.datum.isValid() || t.name.isEmpty())
                verletzt("ungültiger Tag", eingabe);
            const int j = kalenderjahr(t.datum, f.julianisch);
            if (j < f.jahr - 1 || j > f.jahr + 1)
                verletzt("Tag weit außerhalb des Jahres", eingabe);
        }
        return 0;
    }

    bool bekannt = true;
    if (lesung.termin.art == TerminArt::Sonntag)
        unabhaengig.tage(lesung.termin.name, &bekannt);
    if (!bekannt)
        verletzt("Name eines Sonntags, den das Fenster nicht kennt", eingabe);
    if (a.tage.size() != erwartet.size())
        verletzt(erwartet.isEmpty() ? "Sonntag gefunden, den das Jahr nicht hat"
                                    : "Sonntag nicht oder nicht ganz gefunden",
                 eingabe);
    const Sonntagsliste &liste = jahr.sonntage;
    for (int i = 0; i < a.tage.size(); ++i) {
        const TerminTag &t = a.tage.at(i);
        if (!t.datum.isValid() || t.datum.toJulianDay() != erwartet.at(i))
            verletzt("Sonntag auf dem falschen Tag", eingabe);
        if (kalenderjahr(t.datum, f.julianisch) != f.jahr)
            verletzt("Sonntag außerhalb des Jahres", eingabe);
        // The registers count the Sundays after Christmas from 25 December;
        // where the window names such a Sunday otherwise (26 December is its
        // "Weihnachten"), a note says so.
        const bool andersBenannt = termin.art == TerminArt::NachWeihnachten && t.slot >= 1 && t.slot <= liste.anzahl
                                   && liste.eintraege[size_t(t.slot - 1)].name != t.name;
        if (andersBenannt && a.hinweise.isEmpty())
            verletzt("anders benannter Sonntag nach Weihnachten ohne Hinweis", eingabe);
        if (t.slot < 1 || t.slot > liste.anzahl || (!andersBenannt && liste.eintraege[size_t(t.slot - 1)].name != t.name)
            || liste.eintraege[size_t(t.slot - 1)].datum != t.datum)
            verletzt("Tag passt nicht zu seinem Platz in der Liste", eingabe);
        if (unabhaengig.tage(t.name).indexOf(t.datum.toJulianDay()) < 0)
            verletzt("Name passt nicht zum Tag", eingabe);

        const Tagesname n = benenneTag(t.datum, f.julianisch);
        if (!n.ok() || n.wochentag != 0 || (!andersBenannt && n.name != t.name) || n.jahr != f.jahr
            || n.sonntag.slot != t.slot || n.sonntag.datum != t.datum)
            verletzt("benenneTag nennt den Sonntag anders", eingabe);
        if (andersBenannt)
            continue;
        const TerminAufloesung wieder = findeTermin(n.name, jahr);
        bool dabei = false;
        for (const TerminTag &w : wieder.tage)
            dabei = dabei || w.datum == t.datum;
        if (!wieder.ok() || !dabei)
            verletzt("Name des Tages führt nicht zum Tag zurück", eingabe);
    }
    return 0;
}
