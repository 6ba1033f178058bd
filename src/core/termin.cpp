#include "termin.h"

#include "feste.h"
#include "kalender.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringBuilder>

#include <algorithm>
#include <vector>

namespace {

// --- Folding ----------------------------------------------------------------
//
// Registers and transcribers write the same Sunday in many ways: "Oculi" and
// "Okuli", "Judica" and "Iudica", "Lätare" and "Laetare", "Epiph." and
// "Epiphan.". Text is folded to lower-case ASCII words before it is compared:
// umlauts become two letters, accents go, c becomes k, j becomes i, ph
// becomes f and th becomes t; everything that is not a letter or a digit
// separates words, and a digit next to a letter does too ("3te", "So.3").

QString falte(const QString &text)
{
    QString roh;
    roh.reserve(text.size() + 8);
    enum { Trenner, Buchstabe, Ziffer } vorher = Trenner;
    auto trenne = [&]() {
        if (!roh.isEmpty() && roh.at(roh.size() - 1) != QLatin1Char(' '))
            roh += QLatin1Char(' ');
    };
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            if (vorher == Buchstabe)
                trenne();
            roh += c;
            vorher = Ziffer;
            continue;
        }
        if (!c.isLetter()) {
            trenne();
            vorher = Trenner;
            continue;
        }
        if (vorher == Ziffer)
            trenne();
        vorher = Buchstabe;
        QChar k = c.toLower();
        switch (k.unicode()) {
        case 0x00E4: roh += QLatin1String("ae"); continue; // ä
        case 0x00F6: roh += QLatin1String("oe"); continue; // ö
        case 0x00FC: roh += QLatin1String("ue"); continue; // ü
        case 0x00DF: roh += QLatin1String("ss"); continue; // ß
        case 0x00E6: roh += QLatin1String("ae"); continue; // æ, as in "Septuagesimæ"
        case 0x0153: roh += QLatin1String("oe"); continue; // œ
        default: break;
        }
        if (k.unicode() > 0x7F && k.decompositionTag() == QChar::Canonical)
            k = k.decomposition().at(0); // é -> e
        switch (k.unicode()) {
        case 'c': roh += QLatin1Char('k'); break;
        case 'j': roh += QLatin1Char('i'); break;
        default: roh += k; break;
        }
    }
    while (roh.endsWith(QLatin1Char(' ')))
        roh.chop(1);
    roh.replace(QLatin1String("ph"), QLatin1String("f"));
    roh.replace(QLatin1String("th"), QLatin1String("t"));
    return roh;
}

QStringList woerter(const QString &gefaltet)
{
    return gefaltet.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

int levenshtein(const QString &a, const QString &b)
{
    std::vector<int> zeile(size_t(b.size()) + 1);
    for (int j = 0; j <= b.size(); ++j)
        zeile[size_t(j)] = j;
    for (int i = 1; i <= a.size(); ++i) {
        int diagonal = zeile[0];
        zeile[0] = i;
        for (int j = 1; j <= b.size(); ++j) {
            const int oben = zeile[size_t(j)];
            const int kosten = a.at(i - 1) == b.at(j - 1) ? 0 : 1;
            zeile[size_t(j)] = std::min({oben + 1, zeile[size_t(j - 1)] + 1, diagonal + kosten});
            diagonal = oben;
        }
    }
    return zeile[size_t(b.size())];
}

// --- Vocabulary ---------------------------------------------------------------

// The window's names of the Sundays with a fixed name.
const QString &fest(int i)
{
    static const QString namen[] = {
        QStringLiteral("Epiphanias"),                          // 0
        QStringLiteral("Letzter So. n. Epiph."),               // 1
        QStringLiteral("Septuagesimae/Circumdederunt"),        // 2
        QStringLiteral("Sexagesimae/Exsurge"),                 // 3
        QStringLiteral("Estomihi"),                            // 4
        QStringLiteral("Invocavit"),                           // 5
        QStringLiteral("Reminiscere"),                         // 6
        QStringLiteral("Okuli"),                               // 7
        QStringLiteral("Laetare"),                             // 8
        QStringLiteral("Judica/Passionssonntag"),              // 9
        QStringLiteral("Palmarum"),                            // 10
        QStringLiteral("Ostern/Paschatos"),                    // 11
        QStringLiteral("Quasimodogeniti"),                     // 12
        QStringLiteral("Misericorias Domini"),                 // 13
        QStringLiteral("Jubilate"),                            // 14
        QStringLiteral("Cantate"),                             // 15
        QStringLiteral("Rogate"),                              // 16
        QStringLiteral("Exaudi"),                              // 17
        QStringLiteral("Pfingsten/Pentacoste"),                // 18
        QStringLiteral("Trinitatis"),                          // 19
        QStringLiteral("Drittletzter So. i. Kirchenjahr"),     // 20
        QStringLiteral("Vorletzter So. i. KJ/Volkstrauertag"), // 21
        QStringLiteral("Totensonntag/Ewigkeitssonntag"),       // 22
        QStringLiteral("Weihnachten"),                         // 23
    };
    return namen[i];
}
enum FestIndex {
    Epiphanias = 0, LetzterNachEpiph = 1, Invocavit = 5, Ostern = 11, Quasimodogeniti = 12,
    Trinitatis = 19, Drittletzter = 20, WeihnachtsSonntag = 23
};

struct Alias {
    const char *text; // as registers write it (UTF-8)
    int fest;         // index into fest(), or -1 for the counted Sundays below
    TerminArt art;
    int nummer;
};

// Other spellings and Latin forms. The window's names and each half of its
// double names are added from fest() itself.
const Alias alias[] = {
    {"Epiphaniasfest", Epiphanias, TerminArt::Sonntag, 0},
    {"Epiphanie", Epiphanias, TerminArt::Sonntag, 0},
    {"Epiphania", Epiphanias, TerminArt::Sonntag, 0},
    {"Epiphaniae", Epiphanias, TerminArt::Sonntag, 0},
    {"Epiphania Domini", Epiphanias, TerminArt::Sonntag, 0},
    {"Epiph.", Epiphanias, TerminArt::Sonntag, 0},
    {"Erscheinungsfest", Epiphanias, TerminArt::Sonntag, 0},
    {"Letzter Sonntag nach Epiphanias", LetzterNachEpiph, TerminArt::Sonntag, 0},
    {"Dominica ultima post Epiphaniam", LetzterNachEpiph, TerminArt::Sonntag, 0},
    {"Septuagesima", 2, TerminArt::Sonntag, 0},
    {"Sexagesima", 3, TerminArt::Sonntag, 0},
    {"Exurge", 3, TerminArt::Sonntag, 0},
    {"Esto mihi", 4, TerminArt::Sonntag, 0},
    {"Quinquagesimae", 4, TerminArt::Sonntag, 0},
    {"Quinquagesima", 4, TerminArt::Sonntag, 0},
    {"Fastnachtssonntag", 4, TerminArt::Sonntag, 0},
    {"Invokavit", Invocavit, TerminArt::Sonntag, 0},
    {"Invocabit", Invocavit, TerminArt::Sonntag, 0},
    {"Quadragesimae", Invocavit, TerminArt::Sonntag, 0},
    {"Quadragesima", Invocavit, TerminArt::Sonntag, 0},
    {"Reminiszere", 6, TerminArt::Sonntag, 0},
    {"Oculi", 7, TerminArt::Sonntag, 0},
    {"Lätare", 8, TerminArt::Sonntag, 0},
    {"Letare", 8, TerminArt::Sonntag, 0},
    {"Mittfasten", 8, TerminArt::Sonntag, 0},
    {"Judika", 9, TerminArt::Sonntag, 0},
    {"Passionis", 9, TerminArt::Sonntag, 0},
    {"Schwarzer Sonntag", 9, TerminArt::Sonntag, 0},
    {"Palmsonntag", 10, TerminArt::Sonntag, 0},
    {"in palmis", 10, TerminArt::Sonntag, 0},
    {"Ostersonntag", Ostern, TerminArt::Sonntag, 0},
    {"Erster Ostertag", Ostern, TerminArt::Sonntag, 0},
    {"1. Ostertag", Ostern, TerminArt::Sonntag, 0},
    {"Osterfest", Ostern, TerminArt::Sonntag, 0},
    {"Pascha", Ostern, TerminArt::Sonntag, 0},
    {"Paschae", Ostern, TerminArt::Sonntag, 0},
    {"Resurrectionis", Ostern, TerminArt::Sonntag, 0},
    {"Resurrectio Domini", Ostern, TerminArt::Sonntag, 0},
    {"Quasi modo geniti", Quasimodogeniti, TerminArt::Sonntag, 0},
    {"Quasimodo", Quasimodogeniti, TerminArt::Sonntag, 0},
    {"Weißer Sonntag", Quasimodogeniti, TerminArt::Sonntag, 0},
    {"in albis", Quasimodogeniti, TerminArt::Sonntag, 0},
    {"Misericordias Domini", 13, TerminArt::Sonntag, 0},
    {"Misericordias", 13, TerminArt::Sonntag, 0},
    {"Misericordia Domini", 13, TerminArt::Sonntag, 0},
    {"Kantate", 15, TerminArt::Sonntag, 0},
    {"Vocem jucunditatis", 16, TerminArt::Sonntag, 0},
    {"Vocem iocunditatis", 16, TerminArt::Sonntag, 0},
    {"Pfingstsonntag", 18, TerminArt::Sonntag, 0},
    {"Erster Pfingsttag", 18, TerminArt::Sonntag, 0},
    {"1. Pfingsttag", 18, TerminArt::Sonntag, 0},
    {"Pfingstfest", 18, TerminArt::Sonntag, 0},
    {"Pentecoste", 18, TerminArt::Sonntag, 0},
    {"Pentecostes", 18, TerminArt::Sonntag, 0},
    {"Trinitatisfest", Trinitatis, TerminArt::Sonntag, 0},
    {"Trinitatissonntag", Trinitatis, TerminArt::Sonntag, 0},
    {"Trin.", Trinitatis, TerminArt::Sonntag, 0},
    {"SS. Trinitatis", Trinitatis, TerminArt::Sonntag, 0},
    {"Festum Trinitatis", Trinitatis, TerminArt::Sonntag, 0},
    {"Dreifaltigkeitssonntag", Trinitatis, TerminArt::Sonntag, 0},
    {"Dreifaltigkeitsfest", Trinitatis, TerminArt::Sonntag, 0},
    {"Drittletzter Sonntag im Kirchenjahr", Drittletzter, TerminArt::Sonntag, 0},
    {"Drittletzter Sonntag des Kirchenjahres", Drittletzter, TerminArt::Sonntag, 0},
    {"Vorletzter Sonntag im Kirchenjahr", 21, TerminArt::Sonntag, 0},
    {"Vorletzter Sonntag des Kirchenjahres", 21, TerminArt::Sonntag, 0},
    {"Totenfest", 22, TerminArt::Sonntag, 0},
    {"Letzter Sonntag im Kirchenjahr", 22, TerminArt::Sonntag, 0},
    {"Letzter Sonntag des Kirchenjahres", 22, TerminArt::Sonntag, 0},
    {"Letzter Sonntag nach Trinitatis", 22, TerminArt::Sonntag, 0},
};

// Words of the counted forms, as written (folded when the tables are built).
const char *const sonntagWoerter[] = {"Sonntag", "Sonntags", "Sontag", "So", "Sonnt",
                                      "Dom", "Dominica", "Dominik", "Domin", "Dnca"};
const char *const nachWoerter[] = {"nach", "n", "post", "p", "pst"};
const char *const imWoerter[] = {"im", "i", "in", "des", "der", "dem"};
// Words that change nothing: "am 3. Sonntag nach dem Fest der heiligen Dreifaltigkeit".
const char *const fuellWoerter[] = {"am", "an", "den", "dem", "das", "die", "Fest", "Festum",
                                    "Festo", "SS", "Sanctissimae", "Sanctae", "heiligen", "hl",
                                    "te", "ter", "ten", "tes", "tem", "ste", "ster", "sten",
                                    "stes", "stem"};
// Leading words that may stand before a fixed name ("Dominica Judica", "am Sonntag Lätare",
// "am Tag Johannis des Täufers", "in festo S. Michaelis").
const char *const vorWoerter[] = {"am", "an", "den", "dem", "der", "des", "die", "in", "Sonntag",
                                  "Sonntags", "So", "Dom", "Dominica", "Dominik", "Domin", "Dnca",
                                  "Festum", "Fest", "Festo", "Festtag", "Tag", "Tage", "Tages",
                                  "S", "St", "Sankt", "Sanct", "Sancti", "Sancte", "Sanctae",
                                  "Beati", "Beatae", "heiligen", "heil", "hl"};
// Articles before a counted Sunday as an anchor: "Montag nach dem 3. Sonntag nach Trinitatis".
const char *const artikelWoerter[] = {"am", "an", "den", "dem", "der", "des", "das", "die"};

// Days counted from an anchor. Weekdays, German and Latin, with the old
// spellings and abbreviations of the registers; "feria" takes a number.
struct WochentagWort {
    const char *text;
    int wochentag;
};
const WochentagWort wochentagWoerter[] = {
    {"Sonntag", 0},    {"Sonntags", 0},   {"So", 0},         {"Dominica", 0},    {"Dom", 0},
    {"Dominik", 0},    {"Domin", 0},      {"Dnca", 0},       {"Solis", 0},
    {"Montag", 1},     {"Montags", 1},    {"Mondtag", 1},    {"Mo", 1},          {"Mon", 1},
    {"Mont", 1},       {"Lunae", 1},
    {"Dienstag", 2},   {"Dienstags", 2},  {"Dinstag", 2},    {"Dingstag", 2},    {"Di", 2},
    {"Dienst", 2},     {"Martis", 2},
    {"Mittwoch", 3},   {"Mittwochs", 3},  {"Mitwoch", 3},    {"Mi", 3},          {"Mittw", 3},
    {"Mercurii", 3},
    {"Donnerstag", 4}, {"Donnerstags", 4}, {"Dornstag", 4},  {"Do", 4},          {"Donn", 4},
    {"Donnerst", 4},   {"Jovis", 4},
    {"Freitag", 5},    {"Freitags", 5},   {"Freytag", 5},    {"Fr", 5},          {"Freit", 5},
    {"Veneris", 5},
    {"Samstag", 6},    {"Samstags", 6},   {"Sambstag", 6},   {"Sa", 6},          {"Samst", 6},
    {"Sonnabend", 6},  {"Sonnabends", 6}, {"Sonnab", 6},     {"Sonnabd", 6},     {"Sabbato", 6},
    {"Sabbatum", 6},   {"Sabbati", 6},    {"Sabbat", 6},     {"Sabb", 6},        {"Saturni", 6},
};
const char *const feriaWoerter[] = {"feria", "fer", "f"};          // feria II = Monday .. VI = Friday
const char *const vorRichtungWoerter[] = {"vor", "v", "ante", "a"}; // "nach" is nachWoerter
const char *const tagWoerter[] = {"Tag", "Tage", "Tags", "Tages"};   // Tag nach, Tag vor
const char *const abendWoerter[] = {"Abend", "Abends"};             // Abend vor
const char *const morgenWoerter[] = {"crastino", "crastinum", "crastina", "postridie"};
const char *const vigilWoerter[] = {"vigilia", "vigiliae", "vigiliam", "vigil", "vig", "Vorabend",
                                    "Vorabends"};
const char *const oktavWoerter[] = {"octava", "octavam", "octavae", "octavis", "oct", "okt",
                                    "Oktav", "Oktave", "Oktavtag"};
// Words that change nothing around the relation: "am nächsten Montag nach",
// "feria II proxima post", "in vigilia", "Oktav von", "Vorabend zu".
const char *const ausdruckFuellWoerter[] = {"am", "an", "den", "dem", "der", "die", "in",
                                            "nächst", "nächsten", "nächste", "nechst", "nechsten",
                                            "proxima", "proximo", "proxime", "prox"};
const char *const bezugFuellWoerter[] = {"von", "vom", "zu", "zum", "zur"};

struct Anker {
    const char *text;
    TerminArt art;
};
const Anker anker[] = {
    {"Weihnachten", TerminArt::NachWeihnachten}, {"Weihnacht", TerminArt::NachWeihnachten},
    {"Weihn", TerminArt::NachWeihnachten},       {"Weihnachtsfest", TerminArt::NachWeihnachten},
    {"Christtag", TerminArt::NachWeihnachten},   {"Christfest", TerminArt::NachWeihnachten},
    {"Nativitatis", TerminArt::NachWeihnachten}, {"Nativitatem", TerminArt::NachWeihnachten},
    {"Nativ", TerminArt::NachWeihnachten},       {"Nat", TerminArt::NachWeihnachten},
    {"Natalem", TerminArt::NachWeihnachten},     {"Natale", TerminArt::NachWeihnachten},
    {"Natalis", TerminArt::NachWeihnachten},

    {"Epiphanias", TerminArt::NachEpiphanias},   {"Epiphaniae", TerminArt::NachEpiphanias},
    {"Epiphaniam", TerminArt::NachEpiphanias},   {"Epiphania", TerminArt::NachEpiphanias},
    {"Epiphanie", TerminArt::NachEpiphanias},    {"Epiphanien", TerminArt::NachEpiphanias},
    {"Epiphaniasfest", TerminArt::NachEpiphanias}, {"Epiphan", TerminArt::NachEpiphanias},
    {"Epiph", TerminArt::NachEpiphanias},        {"Epi", TerminArt::NachEpiphanias},
    {"Ep", TerminArt::NachEpiphanias},           {"Erscheinung", TerminArt::NachEpiphanias},
    {"Erscheinungsfest", TerminArt::NachEpiphanias},

    {"Quadragesima", TerminArt::Fastenzeit},     {"Quadragesimae", TerminArt::Fastenzeit},
    {"Quadr", TerminArt::Fastenzeit},            {"Quadrag", TerminArt::Fastenzeit},
    {"Fasten", TerminArt::Fastenzeit},           {"Fastenzeit", TerminArt::Fastenzeit},
    {"Fastensonntag", TerminArt::Fastenzeit},    {"Passionszeit", TerminArt::Fastenzeit},

    {"Ostern", TerminArt::NachOstern},           {"Oster", TerminArt::NachOstern},
    {"Osterfest", TerminArt::NachOstern},        {"Ost", TerminArt::NachOstern},
    {"Pascha", TerminArt::NachOstern},           {"Paschae", TerminArt::NachOstern},
    {"Paschatos", TerminArt::NachOstern},        {"Pasch", TerminArt::NachOstern},
    {"Resurrectionem", TerminArt::NachOstern},

    {"Pfingsten", TerminArt::NachPfingsten},     {"Pfingst", TerminArt::NachPfingsten},
    {"Pfingstfest", TerminArt::NachPfingsten},   {"Pfingstsonntag", TerminArt::NachPfingsten},
    {"Pf", TerminArt::NachPfingsten},            {"Pentecoste", TerminArt::NachPfingsten},
    {"Pentecosten", TerminArt::NachPfingsten},   {"Pentecostes", TerminArt::NachPfingsten},
    {"Pentacoste", TerminArt::NachPfingsten},    {"Pentec", TerminArt::NachPfingsten},
    {"Pent", TerminArt::NachPfingsten},

    {"Trinitatis", TerminArt::NachTrinitatis},   {"Trinitatem", TerminArt::NachTrinitatis},
    {"Trinitas", TerminArt::NachTrinitatis},     {"Trinitatisfest", TerminArt::NachTrinitatis},
    {"Trinit", TerminArt::NachTrinitatis},       {"Trin", TerminArt::NachTrinitatis},
    {"Tr", TerminArt::NachTrinitatis},           {"Dreifaltigkeit", TerminArt::NachTrinitatis},
    {"Dreifaltigkeitsfest", TerminArt::NachTrinitatis},

    {"Advent", TerminArt::Advent},               {"Adventus", TerminArt::Advent},
    {"Adventu", TerminArt::Advent},              {"Adventum", TerminArt::Advent},
    {"Advents", TerminArt::Advent},              {"Adv", TerminArt::Advent},
    {"Adventssonntag", TerminArt::Advent},       {"Adventsonntag", TerminArt::Advent},
};

// Spelled-out ordinals: German ones in full, Latin ones built from tens and units.
const char *const deutscheOrdnungszahlen[] = {
    "erste", "zweite", "dritte", "vierte", "fünfte", "sechste", "siebte", "achte", "neunte",
    "zehnte", "elfte", "zwölfte", "dreizehnte", "vierzehnte", "fünfzehnte", "sechzehnte",
    "siebzehnte", "achtzehnte", "neunzehnte", "zwanzigste"};
const char *const deutscheEiner[] = {"ein", "zwei", "drei", "vier", "fünf",
                                     "sechs", "sieben", "acht", "neun"};
const char *const lateinischeEiner[] = {"prima", "secunda", "tertia", "quarta", "quinta",
                                        "sexta", "septima", "octava", "nona"};

struct Tabellen {
    struct Name {
        QString schluessel; // folded, without spaces
        QStringList woerter; // folded, word by word
        QString anzeige;    // as written in the tables
        Termin termin;
    };
    QVector<Name> namen;
    QHash<QString, int> namenIndex;
    QSet<QString> sonntag, nach, im, fuell, vor, artikel;
    QHash<QString, TerminArt> anker;
    QHash<QString, int> wochentage; // weekday words: 0 Sunday .. 6 Saturday
    QSet<QString> feria, vorRichtung, tag, abend, morgen, vigil, oktav, ausdruckFuell, bezugFuell;
    QHash<QString, int> ordnung;       // German ordinals with their endings, Latin units, 11, 12
    QHash<QString, int> lateinZehner;  // decima 10, vicesima/vigesima 20
    QStringList wortschatz;            // every word above, for repairing a misspelt one

    static QString schluessel(const QString &text) { return falte(text).remove(QLatin1Char(' ')); }

    void name(const QString &anzeige, const Termin &t)
    {
        const QString s = schluessel(anzeige);
        if (namenIndex.contains(s))
            return;
        namenIndex.insert(s, namen.size());
        namen.append({s, woerter(falte(anzeige)), anzeige, t});
    }

    template <size_t N>
    QSet<QString> menge(const char *const (&woerter)[N])
    {
        QSet<QString> m;
        for (const char *w : woerter) {
            m.insert(falte(QString::fromUtf8(w)));
            wortschatz.append(falte(QString::fromUtf8(w)));
        }
        return m;
    }

    Tabellen()
    {
        for (int i = 0; i <= WeihnachtsSonntag; ++i) {
            const Termin t{TerminArt::Sonntag, 0, fest(i)};
            name(fest(i), t);
            if (fest(i).contains(QLatin1Char('/')))
                for (const QString &haelfte : fest(i).split(QLatin1Char('/')))
                    name(haelfte, t);
        }
        for (const Alias &a : alias)
            name(QString::fromUtf8(a.text), Termin{a.art, a.nummer, a.fest >= 0 ? fest(a.fest) : QString()});

        // The feasts of the catalogue. Where a feast's name is also a Sunday's,
        // the Sunday keeps the name; the Sunday named Epiphanias or Weihnachten
        // carries its feast, which stands in for it and serves as an anchor.
        const QVector<Fest> &katalog = festkalender();
        int epiphanias = -1, christtag = -1;
        for (int f = 0; f < katalog.size(); ++f) {
            Termin t{TerminArt::Fest, 0, QString(), f};
            // A feast named like a Sunday (Epiphanias) reads, in every
            // spelling, as that Sunday, which falls back on the feast in years
            // without it: so each spelling reads the same as the name itself.
            const auto sonntag = namenIndex.constFind(schluessel(katalog.at(f).name));
            if (sonntag != namenIndex.cend() && namen.at(*sonntag).termin.art == TerminArt::Sonntag) {
                t = namen.at(*sonntag).termin;
                t.fest = f;
            }
            name(katalog.at(f).name, t);
            for (const QString &v : katalog.at(f).varianten)
                name(v, t);
            if (katalog.at(f).name == QLatin1String("Epiphanias"))
                epiphanias = f;
            else if (katalog.at(f).name == QLatin1String("Christtag"))
                christtag = f;
        }
        for (Name &n : namen) {
            if (n.termin.art == TerminArt::Sonntag && n.termin.name == fest(Epiphanias))
                n.termin.fest = epiphanias;
            else if (n.termin.art == TerminArt::Sonntag && n.termin.name == fest(WeihnachtsSonntag))
                n.termin.fest = christtag;
        }

        sonntag = menge(sonntagWoerter);
        nach = menge(nachWoerter);
        im = menge(imWoerter);
        fuell = menge(fuellWoerter);
        vor = menge(vorWoerter);
        artikel = menge(artikelWoerter);
        for (const WochentagWort &w : wochentagWoerter)
            wochentage.insert(falte(QString::fromUtf8(w.text)), w.wochentag);
        feria = menge(feriaWoerter);
        vorRichtung = menge(vorRichtungWoerter);
        tag = menge(tagWoerter);
        abend = menge(abendWoerter);
        morgen = menge(morgenWoerter);
        vigil = menge(vigilWoerter);
        oktav = menge(oktavWoerter);
        ausdruckFuell = menge(ausdruckFuellWoerter);
        bezugFuell = menge(bezugFuellWoerter);
        for (const Anker &a : ::anker) {
            anker.insert(falte(QString::fromUtf8(a.text)), a.art);
            wortschatz.append(falte(QString::fromUtf8(a.text)));
        }
        static const char *const endungen[] = {"", "r", "n", "s", "m"};
        auto ordnungszahl = [this](const QString &wort, int zahl) {
            for (const char *e : endungen)
                ordnung.insert(falte(wort + QLatin1String(e)), zahl);
            wortschatz.append(falte(wort + QLatin1Char('r')));
        };
        for (int i = 0; i < 20; ++i)
            ordnungszahl(QString::fromUtf8(deutscheOrdnungszahlen[i]), i + 1);
        ordnungszahl(QStringLiteral("siebente"), 7);
        for (int i = 0; i < 9; ++i)
            ordnungszahl(QString::fromUtf8(deutscheEiner[i]) + QStringLiteral("undzwanzigste"), 21 + i);
        for (int i = 0; i < 9; ++i) {
            ordnung.insert(falte(QString::fromLatin1(lateinischeEiner[i])), i + 1);
            wortschatz.append(falte(QString::fromLatin1(lateinischeEiner[i])));
        }
        ordnung.insert(falte(QStringLiteral("undecima")), 11);
        ordnung.insert(falte(QStringLiteral("duodecima")), 12);
        lateinZehner.insert(falte(QStringLiteral("decima")), 10);
        lateinZehner.insert(falte(QStringLiteral("vicesima")), 20);
        lateinZehner.insert(falte(QStringLiteral("vigesima")), 20);
        wortschatz.removeDuplicates();
    }
};

const Tabellen &tabellen()
{
    static const Tabellen t;
    return t;
}

// Roman numerals in their usual form, up to 89 ("iij" has become "iii" by folding).
int roemisch(const QString &wort)
{
    static const QHash<QString, int> zahlen = [] {
        QHash<QString, int> z;
        static const char *const zehner[] = {"", "x", "xx", "xxx", "xl", "l", "lx", "lxx", "lxxx"};
        static const char *const einer[] = {"", "i", "ii", "iii", "iv", "v", "vi", "vii", "viii", "ix"};
        for (int z10 = 0; z10 < 9; ++z10)
            for (int z1 = 0; z1 < 10; ++z1)
                if (z10 + z1 > 0)
                    z.insert(QLatin1String(zehner[z10]) + QLatin1String(einer[z1]), 10 * z10 + z1);
        return z;
    }();
    return zahlen.value(wort, 0);
}

// Reads a count starting at word i; on success returns the count (capped at
// 1000, which no year reaches) and moves i past it, else returns -1.
int leseZahl(const QStringList &w, int &i)
{
    const Tabellen &t = tabellen();
    const QString &wort = w.at(i);
    if (wort.at(0).isDigit()) {
        int zahl = 0;
        for (const QChar c : wort)
            zahl = std::min(1000, zahl * 10 + (c.unicode() - '0'));
        ++i;
        return zahl;
    }
    if (const int r = roemisch(wort)) {
        ++i;
        return r;
    }
    if (t.lateinZehner.contains(wort)) {
        int zahl = t.lateinZehner.value(wort);
        ++i;
        if (i < w.size() && t.ordnung.value(w.at(i), 10) < 10) // decima tertia = 13
            zahl += t.ordnung.value(w.at(i++));
        return zahl;
    }
    if (t.ordnung.contains(wort)) {
        ++i;
        return t.ordnung.value(wort);
    }
    return -1;
}

// Counted Sundays: a count, a word for Sunday, "nach"/"post" or "im"/"in", and
// the anchor, each but the anchor optional and the count 1 when left out:
// "3. Sonntag nach Trinitatis", "3. So. n. Trin.", "Dom. III p. Trin.",
// "Dominica decima tertia post Pentecosten", "Dom. I Adventus", "1. Fastensonntag".
// Returns the index of the first word that fits nowhere, or -1 on success.
int leseGezaehlt(const QStringList &w, Termin &termin)
{
    const Tabellen &t = tabellen();
    int zahl = -1;
    bool sonntag = false;
    enum { Keine, Nach, Im } praeposition = Keine;
    bool ankerGefunden = false;
    TerminArt art = TerminArt::Sonntag;
    for (int i = 0; i < w.size();) {
        const QString &wort = w.at(i);
        if (ankerGefunden) { // only more of the same anchor may follow
            if ((t.anker.contains(wort) && t.anker.value(wort) == art) || t.fuell.contains(wort)
                || t.sonntag.contains(wort)) {
                ++i;
                continue;
            }
            return i;
        }
        if (zahl < 0) {
            const int n = leseZahl(w, i);
            if (n >= 0) {
                zahl = n;
                continue;
            }
        }
        if (!sonntag && t.sonntag.contains(wort)) {
            sonntag = true;
        } else if (praeposition == Keine && t.nach.contains(wort)) {
            praeposition = Nach;
        } else if (praeposition == Keine && t.im.contains(wort)) {
            praeposition = Im;
        } else if (t.anker.contains(wort)) {
            ankerGefunden = true;
            art = t.anker.value(wort);
        } else if (!t.fuell.contains(wort)) {
            return i;
        }
        ++i;
    }
    if (!ankerGefunden)
        return w.size();
    const bool imZeitraum = art == TerminArt::Advent || art == TerminArt::Fastenzeit;
    if ((praeposition == Nach && imZeitraum) || (praeposition == Im && !imZeitraum))
        return w.size();
    if (zahl < 0 && !sonntag && praeposition == Keine)
        return w.size(); // a bare anchor is a name, not a count
    termin = Termin{art, zahl < 0 ? 1 : zahl, QString()};
    return -1;
}

QString zitat(const QString &text)
{
    return QStringLiteral("„") % text % QStringLiteral("“");
}

QString aufzaehlung(const QStringList &teile, const QString &und)
{
    QString s;
    for (int i = 0; i < teile.size(); ++i) {
        if (i > 0)
            s += i + 1 == teile.size() ? QLatin1Char(' ') + und + QLatin1Char(' ') : QStringLiteral(", ");
        s += zitat(teile.at(i));
    }
    return s;
}

// The closest known names to a text that was not understood.
QStringList vorschlaege(const QStringList &w)
{
    const Tabellen &t = tabellen();
    struct Kandidat {
        int abstand;
        int rang;         // table order breaks ties
        QString schluessel; // one suggestion per Sunday
        QString text;
    };
    std::vector<Kandidat> kandidaten;
    auto erwaege = [&](int abstand, int rang, const QString &schluessel, const QString &text) {
        for (Kandidat &k : kandidaten)
            if (k.schluessel == schluessel) {
                if (abstand < k.abstand)
                    k = {abstand, rang, schluessel, text};
                return;
            }
        kandidaten.push_back({abstand, rang, schluessel, text});
    };
    auto grenze = [](const QString &s) { return std::max(2, int(s.size()) / 4); };

    // Against the names, with and without the leading words.
    QStringList ohneVorwort = w;
    while (ohneVorwort.size() > 1 && t.vor.contains(ohneVorwort.first()))
        ohneVorwort.removeFirst();
    const QString ganz = w.join(QString());
    const QString kern = ohneVorwort.join(QString());
    for (int i = 0; i < t.namen.size(); ++i) {
        const Tabellen::Name &n = t.namen.at(i);
        int d = std::min(levenshtein(ganz, n.schluessel), levenshtein(kern, n.schluessel));
        if (kern.size() >= 2 && n.schluessel.startsWith(kern))
            d = std::min(d, 1);
        if (d <= grenze(kern))
            erwaege(d, i, terminText(n.termin), n.anzeige);
    }

    // A counted form with one misspelt word: put the closest word in its place.
    Termin termin;
    const int falsch = leseGezaehlt(w, termin);
    if (falsch >= 0 && falsch < w.size()) {
        for (const QString &ersatz : t.wortschatz) {
            const int d = levenshtein(w.at(falsch), ersatz);
            if (d == 0 || d > grenze(w.at(falsch)) || ersatz.size() < 2)
                continue;
            QStringList repariert = w;
            repariert[falsch] = ersatz;
            if (leseGezaehlt(repariert, termin) < 0)
                erwaege(d, int(t.namen.size()), terminText(termin), terminText(termin));
        }
    }
    std::stable_sort(kandidaten.begin(), kandidaten.end(), [](const Kandidat &a, const Kandidat &b) {
        return a.abstand != b.abstand ? a.abstand < b.abstand : a.rang < b.rang;
    });
    QStringList ergebnis;
    for (const Kandidat &k : kandidaten) {
        if (ergebnis.size() == 3 || k.abstand > kandidaten.front().abstand + 1)
            break;
        ergebnis.append(k.text);
    }
    return ergebnis;
}

QString ordnung(int n, const char *rest)
{
    return QString::number(n) % QLatin1String(". ") % QString::fromUtf8(rest);
}

// The slots of the list that carry the name, in calendar order. Where the
// Sunday's place follows from the count (vermutung, a slot number), that
// slot is tried first; the name decides all the same.
QVector<TerminTag> suche(const Sonntagsliste &liste, const QString &name, int vermutung)
{
    auto traegt = [&](int k) {
        const QString &n = liste.eintraege[size_t(k)].name;
        return n.size() == name.size() && n == name;
    };
    auto tag = [&](int k) {
        return TerminTag{k + 1, liste.eintraege[size_t(k)].name, liste.eintraege[size_t(k)].datum};
    };
    QVector<TerminTag> tage;
    if (vermutung >= 1 && vermutung <= liste.anzahl && traegt(vermutung - 1)) {
        tage.append(tag(vermutung - 1));
        return tage;
    }
    for (int k = 0; k < liste.anzahl; ++k)
        if (traegt(k))
            tage.append(tag(k));
    return tage;
}

// "3. Sonntag n. Trinitatis" and the other numbered names, made once.
enum class Reihe { Trinitatis, Epiphanias, Advent, Weihnachten };
const QString &gezaehlt(Reihe reihe, int n)
{
    static const auto baue = [](const char *rest) {
        QVector<QString> namen;
        for (int i = 0; i <= MaxSonntage; ++i)
            namen.append(ordnung(i, rest));
        return namen;
    };
    static const QVector<QString> namen[] = {baue("Sonntag n. Trinitatis"), baue("Sonntag n. Epiphanias"),
                                             baue("Advent"), baue("Sonntag nach Weihnachten")};
    return namen[int(reihe)].at(std::min(n, int(MaxSonntage)));
}

// --- Reading -------------------------------------------------------------------

bool istGezaehlt(TerminArt art)
{
    return art != TerminArt::Sonntag && art != TerminArt::Fest;
}

// A name of a Sunday or a feast, as it stands or without leading words
// ("Dominica Judica", "am Sonntag Lätare", "in festo S. Michaelis") and a
// trailing word for Sunday ("Judica-Sonntag"); else a counted Sunday, also
// after leading articles ("dem 3. Sonntag nach Trinitatis").
bool leseName(const QStringList &w, Termin &termin)
{
    const Tabellen &t = tabellen();
    QStringList kern = w;
    for (;;) {
        auto treffer = t.namenIndex.constFind(kern.join(QString()));
        if (treffer == t.namenIndex.cend() && kern.size() > 1 && t.sonntag.contains(kern.last()))
            treffer = t.namenIndex.constFind(kern.mid(0, kern.size() - 1).join(QString()));
        if (treffer != t.namenIndex.cend()) {
            termin = t.namen.at(*treffer).termin;
            return true;
        }
        if (kern.size() < 2 || !t.vor.contains(kern.first()))
            break;
        kern.removeFirst();
    }
    kern = w;
    for (;;) {
        if (leseGezaehlt(kern, termin) < 0)
            return true;
        if (kern.size() < 2 || !t.artikel.contains(kern.first()))
            break;
        kern.removeFirst();
    }
    return false;
}

// A name cut short, word by word, as registers abbreviate ("Dom. Sexag.",
// "Misericord. Dom.", "Bartholom."), as long as only one Sunday or feast fits.
bool leseKuerzung(const QStringList &w, Termin &termin)
{
    const Tabellen &t = tabellen();
    QStringList kern = w;
    for (;;) {
        const Tabellen::Name *gefunden = nullptr;
        bool eindeutig = kern.first().size() >= 3;
        for (const Tabellen::Name &n : t.namen) {
            if (!eindeutig)
                break;
            if (n.woerter.size() != kern.size())
                continue;
            bool passt = true;
            for (int i = 0; passt && i < kern.size(); ++i)
                passt = n.woerter.at(i).startsWith(kern.at(i));
            if (!passt)
                continue;
            if (gefunden && terminText(gefunden->termin) != terminText(n.termin))
                eindeutig = false;
            // Of names with the same text the first counts: a Sunday comes
            // before the feast of its name, as when the name is written out.
            if (!gefunden)
                gefunden = &n;
        }
        if (gefunden && eindeutig) {
            termin = gefunden->termin;
            return true;
        }
        if (kern.size() < 2 || !t.vor.contains(kern.first()))
            break;
        kern.removeFirst();
    }
    return false;
}

// The relation at the start of a day counted from an anchor: "Montag nach",
// "fer. II p.", "sabbato ante", "in crastino", "Tag vor", "in vigilia",
// "Vorabend von", "in octava". Returns the index of the anchor's first word,
// or -1 when the words do not begin so. "feria" with its number may stand
// right before a Sunday, the weekday of that Sunday's week ("fer. II
// Paschae"); then nurSonntag is set.
int leseBezug(const QStringList &w, Bezug &bezug, int &wochentag, bool &nurSonntag)
{
    const Tabellen &t = tabellen();
    auto ist = [&w](const QSet<QString> &menge, int k) { return k < w.size() && menge.contains(w.at(k)); };
    int i = 0;
    while (ist(t.ausdruckFuell, i))
        ++i;
    if (i >= w.size())
        return -1;
    wochentag = 0;
    nurSonntag = false;
    if (ist(t.oktav, i)) {
        bezug = Bezug::Oktav;
        ++i;
    } else if (ist(t.vigil, i)) {
        bezug = Bezug::Vorabend;
        i += ist(t.vorRichtung, i + 1) ? 2 : 1; // "Vorabend vor Pfingsten"
    } else if (ist(t.morgen, i)) {
        bezug = Bezug::TagNach;
        ++i;
    } else if (ist(t.tag, i) && ist(t.nach, i + 1)) {
        bezug = Bezug::TagNach;
        i += 2;
    } else if (ist(t.tag, i) && ist(t.vorRichtung, i + 1)) {
        bezug = Bezug::TagVor;
        i += 2;
    } else if (ist(t.abend, i) && ist(t.vorRichtung, i + 1)) {
        bezug = Bezug::Vorabend;
        i += 2;
    } else {
        int tag = -1;
        bool feria = false;
        if (ist(t.feria, i) && i + 1 < w.size()) { // feria secunda = Monday .. sexta = Friday
            int k = i + 1;
            const int n = leseZahl(w, k);
            if (n >= 2 && n <= 6) {
                tag = n - 1;
                i = k;
                feria = true;
            }
        }
        if (tag < 0) {
            const auto it = t.wochentage.constFind(w.at(i));
            if (it == t.wochentage.cend())
                return -1;
            tag = *it;
            ++i;
        }
        while (ist(t.ausdruckFuell, i))
            ++i;
        if (ist(t.nach, i)) {
            bezug = Bezug::WochentagNach;
            ++i;
        } else if (ist(t.vorRichtung, i)) {
            bezug = Bezug::WochentagVor;
            ++i;
        } else if (feria && i < w.size()) {
            bezug = Bezug::WochentagNach;
            nurSonntag = true;
        } else {
            return -1;
        }
        wochentag = tag;
    }
    while (ist(t.bezugFuell, i))
        ++i;
    return i < w.size() ? i : -1;
}

bool beginntMitOktav(const QStringList &w)
{
    const Tabellen &t = tabellen();
    int i = 0;
    while (i < w.size() && t.ausdruckFuell.contains(w.at(i)))
        ++i;
    return i < w.size() && t.oktav.contains(w.at(i));
}

// "Montag nach", "Samstag vor", "Tag nach", "Tag vor", "Vorabend von", "Oktav von".
QString bezugText(Bezug bezug, int wochentag)
{
    switch (bezug) {
    case Bezug::Selbst: break;
    case Bezug::WochentagNach: return wochentagName(wochentag) % QLatin1String(" nach");
    case Bezug::WochentagVor: return wochentagName(wochentag) % QLatin1String(" vor");
    case Bezug::TagNach: return QStringLiteral("Tag nach");
    case Bezug::TagVor: return QStringLiteral("Tag vor");
    case Bezug::Vorabend: return QStringLiteral("Vorabend von");
    case Bezug::Oktav: return QStringLiteral("Oktav von");
    }
    return QString();
}

QString nullGezaehlt(const QString &text)
{
    return QStringLiteral("Ungültiger Termin ") % zitat(text.trimmed()) % QStringLiteral(": Die Sonntage werden ab 1 gezählt.");
}

enum class Lesart { Keine, Gelesen, Fehler };

// A day counted from a Sunday or a feast. Fehler: the relation was read but
// its anchor was not; the message and suggestions are in lesung.
Lesart leseAusdruck(const QStringList &w, const QString &text, TerminLesung &lesung)
{
    Bezug bezug = Bezug::Selbst;
    int wochentag = 0;
    bool nurSonntag = false;
    const int i = leseBezug(w, bezug, wochentag, nurSonntag);
    if (i < 0)
        return Lesart::Keine;
    const QStringList ankerWoerter = w.mid(i);
    Termin anker;
    const bool gelesen = leseName(ankerWoerter, anker) || leseKuerzung(ankerWoerter, anker);
    if (nurSonntag && (!gelesen || anker.art == TerminArt::Fest || anker.fest >= 0))
        return Lesart::Keine; // "feria II" before anything but a Sunday is no relation
    if (!gelesen) {
        const QString davor = bezugText(bezug, wochentag);
        for (const QString &v : vorschlaege(ankerWoerter))
            lesung.vorschlaege.append(davor % QLatin1Char(' ') % v);
        lesung.fehler = QStringLiteral("Unbekannter Termin ") % zitat(text.trimmed()) % QStringLiteral(": Auf ")
                        % zitat(davor) % QStringLiteral(" folgt kein bekannter Sonntag und kein bekanntes Fest.");
        if (!lesung.vorschlaege.isEmpty())
            lesung.fehler += QStringLiteral(" Meinten Sie ") % aufzaehlung(lesung.vorschlaege, QStringLiteral("oder"))
                             % QLatin1Char('?');
        return Lesart::Fehler;
    }
    if (istGezaehlt(anker.art) && anker.nummer < 1) {
        lesung.fehler = nullGezaehlt(text);
        return Lesart::Fehler;
    }
    // A name that is both a Sunday and a feast counts from the feast's day.
    if (anker.art == TerminArt::Sonntag && anker.fest >= 0) {
        anker.art = TerminArt::Fest;
        anker.name.clear();
    }
    // The Sunday after an anchor that also counts Sundays ("die Solis post
    // Nativitatis Domini") is the first counted Sunday, as "Sonntag nach
    // Weihnachten" is: both read the same.
    if (bezug == Bezug::WochentagNach && wochentag == 0
        && leseGezaehlt(woerter(falte(QStringLiteral("Sonntag nach ") + terminText(anker))), lesung.termin) < 0)
        return Lesart::Gelesen;
    anker.bezug = bezug;
    anker.wochentag = wochentag;
    lesung.termin = anker;
    return Lesart::Gelesen;
}

// --- Finding the day in a year ------------------------------------------------

// The slot of the year's list that holds the day, 0 when the day is none of its Sundays.
int slotAm(const Jahresauswertung &jahr, const QDate &tag)
{
    if (tag.dayOfWeek() != 7 || !jahr.EasterDate.isValid())
        return 0;
    const qint64 slot = jahr.sonntage.EasterIndex + jahr.EasterDate.daysTo(tag) / 7;
    return slot >= 1 && slot <= jahr.sonntage.anzahl ? int(slot) : 0;
}

// The day in its relation to the anchor's day. Weekdays agree in both
// calendars, so the toolkit's Gregorian weekday serves.
QDate verschiebe(const QDate &anker, Bezug bezug, int wochentag)
{
    const int w = anker.dayOfWeek() % 7; // 0 Sunday
    switch (bezug) {
    case Bezug::Selbst: return anker;
    case Bezug::WochentagNach: return anker.addDays((wochentag - w + 6) % 7 + 1);
    case Bezug::WochentagVor: return anker.addDays(-((w - wochentag + 6) % 7 + 1));
    case Bezug::TagNach: return anker.addDays(1);
    case Bezug::TagVor:
    case Bezug::Vorabend: return anker.addDays(-1);
    case Bezug::Oktav: return anker.addDays(7);
    }
    return QDate();
}

TerminTag festTag(int fest, const Jahresauswertung &jahr)
{
    const QDate tag = festDatum(festkalender().at(fest), jahr.Jahr, jahr.isJulianisch, jahr.osterrechnung);
    return TerminTag{slotAm(jahr, tag), festkalender().at(fest).name, tag};
}

// A Sunday among the Sunday slots of the year, by its name or its count.
TerminAufloesung loeseSonntagAuf(const Termin &termin, const Jahresauswertung &jahr)
{
    const Sonntagsliste &liste = jahr.sonntage;
    auto J = [&jahr] { return QString::number(jahr.Jahr); };
    TerminAufloesung a;

    // One slot by its window name; the note tells the registers' count apart.
    auto nimm = [&](const QString &name, int vermutung, const QString &hinweis = QString()) {
        a.tage = suche(liste, name, vermutung);
        if (a.tage.isEmpty()) {
            a.fehler = QStringLiteral("Das Jahr ") % J() % QStringLiteral(" hat keinen Sonntag ") % zitat(name);
            if (name == fest(Epiphanias))
                a.fehler += QStringLiteral(": Der 6. Januar ist kein Sonntag.");
            else if (name == fest(WeihnachtsSonntag))
                a.fehler += QStringLiteral(": Weder der 25. noch der 26. Dezember ist ein Sonntag.");
            else if (name == gezaehlt(Reihe::Weihnachten, 2))
                a.fehler += QStringLiteral(": Der erste Sonntag des Jahres fällt nicht auf den 3. bis 5. Januar.");
            else
                a.fehler += QLatin1Char('.');
            return;
        }
        if (!hinweis.isEmpty())
            a.hinweise.append(hinweis);
        if (a.tage.size() > 1)
            a.hinweise.append(QStringLiteral("Das Jahr ") % J() % QStringLiteral(" hat zwei Sonntage ") % zitat(name)
                              % QStringLiteral(", im Januar und im Dezember; beide werden ausgegeben."));
    };
    auto zuviele = [&](int hat, const char *wovon, const QString &letzter) {
        a.fehler = QStringLiteral("Das Jahr ") % J() % QStringLiteral(" hat nur ") % QString::number(hat)
                   % QLatin1Char(' ') % QString::fromUtf8(wovon) % QStringLiteral(" (der ")
                   % QString::number(hat) % QStringLiteral(". ist ") % zitat(letzter) % QStringLiteral(").");
    };
    auto weitergezaehlt = [&](int n, const char *wovon, const QString &name) -> QString {
        return QStringLiteral("Der ") % QString::number(n) % QStringLiteral(". Sonntag ")
               % QString::fromUtf8(wovon) % QStringLiteral(" heißt ") % J() % QStringLiteral(" im Fenster ")
               % zitat(name) % QStringLiteral("; die Kirchenbücher zählen bis ")
               % QString::fromUtf8(name == fest(LetzterNachEpiph) ? "Septuagesimae" : "zum 1. Advent")
               % QStringLiteral(" weiter.");
    };
    // Slot numbers counted from Easter: Trinity is eight weeks later, the
    // last Sunday after Epiphany ten weeks before.
    const int ostern = liste.EasterIndex;
    // After Trinity, counted on through the last three Sundays of the church year.
    auto nachTrinitatis = [&](int n, int versatz, const char *wovon, const char *wovonPlural) {
        if (n <= liste.AnzTrin) {
            nimm(gezaehlt(Reihe::Trinitatis, n), ostern + 8 + n);
        } else if (n <= liste.AnzTrin + 3) {
            const QString &name = fest(Drittletzter + n - liste.AnzTrin - 1);
            nimm(name, ostern + 8 + n, weitergezaehlt(n + versatz, wovon, name));
        } else {
            zuviele(liste.AnzTrin + 3 + versatz, wovonPlural, fest(Drittletzter + 2));
        }
    };

    const int n = termin.nummer;
    switch (termin.art) {
    case TerminArt::Sonntag:
        nimm(termin.name, 0);
        break;
    case TerminArt::NachWeihnachten:
        if (n > 2)
            a.fehler = QStringLiteral("Es gibt höchstens zwei Sonntage nach Weihnachten; dann folgt Epiphanias.");
        else
            nimm(gezaehlt(Reihe::Weihnachten, n), 0); // the first may come twice
        break;
    case TerminArt::NachEpiphanias:
        if (n <= liste.AnzEpiph)
            nimm(gezaehlt(Reihe::Epiphanias, n), ostern - 11 - liste.AnzEpiph + n);
        else if (n == liste.AnzEpiph + 1)
            nimm(fest(LetzterNachEpiph), ostern - 10, weitergezaehlt(n, "nach Epiphanias", fest(LetzterNachEpiph)));
        else
            zuviele(liste.AnzEpiph + 1, "Sonntage nach Epiphanias", fest(LetzterNachEpiph));
        break;
    case TerminArt::Fastenzeit:
        if (n > 6)
            a.fehler = QStringLiteral("Die Fastenzeit hat sechs Sonntage, von Invocavit bis Palmarum.");
        else
            nimm(fest(Invocavit + n - 1), ostern - 7 + n);
        break;
    case TerminArt::NachOstern:
        if (n > 6)
            a.fehler = QStringLiteral("Nach Ostern werden sechs Sonntage gezählt, von Quasimodogeniti bis Exaudi; "
                                      "dann folgt Pfingsten.");
        else
            nimm(fest(Quasimodogeniti + n - 1), ostern + n);
        break;
    case TerminArt::NachPfingsten:
        if (n == 1)
            nimm(fest(Trinitatis), ostern + 8);
        else
            nachTrinitatis(n - 1, 1, "nach Pfingsten", "Sonntage nach Pfingsten");
        break;
    case TerminArt::NachTrinitatis:
        nachTrinitatis(n, 0, "nach Trinitatis", "Sonntage nach Trinitatis");
        break;
    case TerminArt::Advent:
        if (n > 4)
            a.fehler = QStringLiteral("Der Advent hat vier Sonntage.");
        else
            nimm(gezaehlt(Reihe::Advent, n), ostern + 8 + liste.AnzTrin + 3 + n);
        break;
    case TerminArt::Fest: // no Sunday; loeseTerminAuf counts it from the catalogue
        break;
    }
    if (!a.ok())
        a.tage.clear();
    return a;
}

} // namespace

QString terminText(const Termin &termin)
{
    QString anker;
    switch (termin.art) {
    case TerminArt::Sonntag: anker = termin.name; break;
    case TerminArt::NachWeihnachten: anker = ordnung(termin.nummer, "Sonntag nach Weihnachten"); break;
    case TerminArt::NachEpiphanias: anker = ordnung(termin.nummer, "Sonntag n. Epiphanias"); break;
    case TerminArt::Fastenzeit: anker = ordnung(termin.nummer, "Sonntag der Fastenzeit"); break;
    case TerminArt::NachOstern: anker = ordnung(termin.nummer, "Sonntag nach Ostern"); break;
    case TerminArt::NachPfingsten: anker = ordnung(termin.nummer, "Sonntag nach Pfingsten"); break;
    case TerminArt::NachTrinitatis: anker = ordnung(termin.nummer, "Sonntag n. Trinitatis"); break;
    case TerminArt::Advent: anker = ordnung(termin.nummer, "Advent"); break;
    case TerminArt::Fest:
        if (termin.fest >= 0 && termin.fest < festkalender().size())
            anker = festkalender().at(termin.fest).name;
        break;
    }
    if (termin.bezug == Bezug::Selbst)
        return anker;
    return bezugText(termin.bezug, termin.wochentag) % QLatin1Char(' ') % anker;
}

TerminLesung leseTermin(const QString &text)
{
    TerminLesung lesung;
    const QStringList w = woerter(falte(text));
    if (w.isEmpty()) {
        lesung.fehler = QStringLiteral("Es fehlt der Termin, etwa „Judica“ oder „3. Sonntag nach Trinitatis“.");
        return lesung;
    }
    // "octava" is also the ordinal eight: "octava Epiphaniae" is the octave,
    // not the eighth Sunday after Epiphany.
    if (beginntMitOktav(w) && leseAusdruck(w, text, lesung) == Lesart::Gelesen)
        return lesung;
    lesung = TerminLesung();
    if (leseName(w, lesung.termin)) {
        if (istGezaehlt(lesung.termin.art) && lesung.termin.nummer < 1)
            lesung.fehler = nullGezaehlt(text);
        return lesung;
    }
    TerminLesung ausdruck;
    const Lesart lesart = leseAusdruck(w, text, ausdruck);
    if (lesart == Lesart::Gelesen)
        return ausdruck;
    if (leseKuerzung(w, lesung.termin))
        return lesung;
    if (lesart == Lesart::Fehler)
        return ausdruck;

    lesung.termin = Termin();
    lesung.vorschlaege = vorschlaege(w);
    lesung.fehler = QStringLiteral("Unbekannter Termin ") % zitat(text.trimmed()) % QLatin1Char('.');
    if (!lesung.vorschlaege.isEmpty())
        lesung.fehler += QStringLiteral(" Meinten Sie ") % aufzaehlung(lesung.vorschlaege, QStringLiteral("oder"))
                         % QLatin1Char('?');
    else
        lesung.fehler += QStringLiteral(" Erwartet wird ein Sonntag wie „Judica“ oder „3. Sonntag nach "
                                        "Trinitatis“, ein Fest wie „Michaelis“ oder ein Tag wie „Montag nach Judica“.");
    return lesung;
}

TerminAufloesung loeseTerminAuf(const Termin &termin, const Jahresauswertung &jahr)
{
    TerminAufloesung a;
    if (termin.art == TerminArt::Fest) {
        if (termin.fest < 0 || termin.fest >= festkalender().size()) {
            a.fehler = QStringLiteral("Unbekanntes Fest.");
            return a;
        }
        if (jahr.Jahr < 1 || jahr.Jahr > 9999) {
            a.fehler = QStringLiteral("Das Jahr muss zwischen 1 und 9999 liegen.");
            return a;
        }
        a.tage.append(festTag(termin.fest, jahr));
        if (const QString h = festHinweis(festkalender().at(termin.fest)); !h.isEmpty())
            a.hinweise.append(h); // other days of the feast by region or age
    } else {
        a = loeseSonntagAuf(termin, jahr);
        if (termin.bezug == Bezug::Selbst) {
            // "Epiphanias" in a year where 6 January is no Sunday: the feast.
            if (a.ok() || termin.fest < 0 || jahr.Jahr < 1 || jahr.Jahr > 9999)
                return a;
            const QString warum = a.fehler;
            a = TerminAufloesung();
            a.tage.append(festTag(termin.fest, jahr));
            a.hinweise.append(warum % QStringLiteral(" Ausgegeben wird das Fest ") % zitat(a.tage.first().name)
                              % QLatin1Char('.'));
            return a;
        }
        if (!a.ok())
            return a;
    }
    if (termin.bezug != Bezug::Selbst) {
        const QString name = terminText(termin);
        for (TerminTag &tag : a.tage) {
            tag.datum = verschiebe(tag.datum, termin.bezug, termin.wochentag);
            tag.slot = slotAm(jahr, tag.datum);
            tag.name = name;
        }
    }
    return a;
}

TerminAufloesung findeTermin(const QString &text, const Jahresauswertung &jahr)
{
    const TerminLesung lesung = leseTermin(text);
    if (!lesung.ok()) {
        TerminAufloesung a;
        a.fehler = lesung.fehler;
        return a;
    }
    return loeseTerminAuf(lesung.termin, jahr);
}

// --- Naming a day -------------------------------------------------------------

QString wochentagName(int wochentag)
{
    static const char *const namen[] = {"Sonntag", "Montag", "Dienstag", "Mittwoch",
                                        "Donnerstag", "Freitag", "Samstag"};
    return wochentag >= 0 && wochentag < 7 ? QString::fromLatin1(namen[wochentag]) : QString();
}

DatumLesung leseDatum(const QString &text, bool isJulianisch)
{
    static const QRegularExpression deutsch(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{1,9})$"));
    static const QRegularExpression iso(QStringLiteral("^(\\d{1,9})-(\\d{1,2})-(\\d{1,2})$"));
    const QString t = text.trimmed();
    DatumLesung d;
    int tag = 0, monat = 0, jahr = 0;
    QRegularExpressionMatch m = deutsch.match(t);
    if (m.hasMatch()) {
        tag = m.captured(1).toInt();
        monat = m.captured(2).toInt();
        jahr = m.captured(3).toInt();
    } else if ((m = iso.match(t)).hasMatch()) {
        jahr = m.captured(1).toInt();
        monat = m.captured(2).toInt();
        tag = m.captured(3).toInt();
    } else {
        d.fehler = QStringLiteral("Ungültiges Datum ") % zitat(t)
                   % QStringLiteral("; erwartet wird T.M.JJJJ, etwa 26.3.1738.");
        return d;
    }
    if (jahr < 1 || jahr > 9999) {
        d.fehler = QStringLiteral("Ungültiges Datum ") % zitat(t)
                   % QStringLiteral(": Das Jahr muss zwischen 1 und 9999 liegen.");
        return d;
    }
    static const int laenge[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool gibtEs = monat >= 1 && monat <= 12 && tag >= 1
                        && tag <= laenge[monat - 1] + (monat == 2 && pruefeSchaltjahr(jahr, !isJulianisch) ? 1 : 0);
    if (!gibtEs) {
        d.fehler = QStringLiteral("Den ") % QString::number(tag) % QLatin1Char('.') % QString::number(monat)
                   % QLatin1Char('.') % QString::number(jahr) % QStringLiteral(" gibt es im ")
                   % (isJulianisch ? QStringLiteral("julianischen") : QStringLiteral("gregorianischen"))
                   % QStringLiteral(" Kalender nicht.");
        return d;
    }
    d.datum = isJulianisch ? ausJulianischemDatum(jahr, monat, tag) : QDate(jahr, monat, tag);
    return d;
}

Tagesname benenneTag(const QDate &tag, const Jahresauswertung &jahr)
{
    Tagesname n;
    n.jahr = jahr.Jahr;
    if (!tag.isValid() || !jahr.EasterDate.isValid()) {
        n.fehler = QStringLiteral("Kein gültiger Tag.");
        return n;
    }
    n.wochentag = tag.dayOfWeek() % 7;
    const QDate sonntag = tag.addDays(-n.wochentag);
    const qint64 tage = jahr.EasterDate.daysTo(sonntag); // a multiple of seven
    const qint64 slot = jahr.sonntage.EasterIndex + tage / 7;
    if (slot < 1 || slot > jahr.sonntage.anzahl) {
        n.fehler = QStringLiteral("Der Sonntag ") % slotTooltip(sonntag) % QStringLiteral(" gehört nicht zum Jahr ")
                   % QString::number(jahr.Jahr) % QLatin1Char('.');
        return n;
    }
    const Sonntag &s = jahr.sonntage.eintraege[size_t(slot - 1)];
    n.sonntag = TerminTag{int(slot), s.name, s.datum};
    n.name = n.wochentag == 0 ? s.name : wochentagName(n.wochentag) % QStringLiteral(" nach ") % s.name;
    return n;
}

Tagesname benenneTag(const QDate &tag, bool isJulianisch, Osterrechnung regel)
{
    if (!tag.isValid()) {
        Tagesname n;
        n.fehler = QStringLiteral("Kein gültiger Tag.");
        return n;
    }
    // The Sunday's own calendar year holds it in its list, also when the day
    // itself lies in the next year ("Montag nach dem 1. Sonntag nach Weihnachten").
    const QDate sonntag = tag.addDays(-(tag.dayOfWeek() % 7));
    const int jahr = isJulianisch ? julianischesDatum(sonntag).jJahr : sonntag.year();
    if (jahr < 1 || jahr > 9999) {
        Tagesname n;
        n.wochentag = tag.dayOfWeek() % 7;
        n.fehler = QStringLiteral("Der Sonntag vor diesem Tag liegt vor dem Jahr 1; "
                                  "benannt werden Tage der Jahre 1 bis 9999.");
        return n;
    }
    return benenneTag(tag, werteJahrAus(jahr, isJulianisch, regel));
}

// --- The register's wording in GEDCOM -----------------------------------------

QString datumsphrase(const QString &wortlaut, int jahr, GedcomVersion version)
{
    QString phrase = wortlaut.simplified() % QLatin1Char(' ') % QString::number(jahr);
    if (version == GedcomVersion::V551) {
        phrase.replace(QLatin1Char('('), QLatin1Char('['));
        phrase.replace(QLatin1Char(')'), QLatin1Char(']'));
        phrase.replace(QLatin1Char('@'), QLatin1String("@@"));
    } else if (phrase.startsWith(QLatin1Char('@'))) {
        phrase.prepend(QLatin1Char('@'));
    }
    return phrase;
}

QString interpretiertesDatum(const QString &gedcom, const QString &phrase)
{
    return QStringLiteral("INT ") % gedcom % QStringLiteral(" (") % phrase % QLatin1Char(')');
}
