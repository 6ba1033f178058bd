// The grammar of TERMIN. Each rule below is one function of the same name;
// UPPER CASE stands for a lookup in the tables (wortschatz.h), lower case for
// a rule or a role of bezugswoerter.tsv / fuellwoerter.tsv; [x] is optional,
// x* repeats, | separates the forms in the order they are tried.
//
//   termin          := oktavZuerst | name | geteilterIntroitus | gezaehlterSonntag | introitus
//                    | zeitraum | quatember | zwischen | gezaehlterTag | bezug
//                    | wochentagImZeitraum | wochentagsTag | vage | ortsfest | kuerzung
//   oktavZuerst     := bezug* oktav ...       "octava" is also the ordinal 8:
//                                             "octava Epiphaniae" is the octave
//   name            := vorwort* [beiname*] NAME [beiname* | sonntag | tag]
//                                             "am Sonntag Lätare", "in die sancti
//                                             Viti", "Matthiae apostoli", "des Evangelisten
//                                             Lukas"; an epithet that tells saints apart
//                                             is kept; the Latin accusative after post
//                                             ("post Circumcisionem") as the genitive; two
//                                             German genitives joined ("sant Philipps und
//                                             sant Jacobs tag"); the genitive, the word for
//                                             day and the Latin noun ("sannd Pauls tag
//                                             conversionis")
//   gezaehlterSonntag := artikel* [ZAHL] [sonntag] [nach | im] REIHE (REIHE | fuell | sonntag)*
//                                             with a number or a word for Sunday:
//                                             "3. So. n. Trin.", "Dom. iiij p. Trin.",
//                                             "Dom. I Adventus"; im for Advent and Lent
//   geteilterIntroitus := (vorwort | sonntag | singen)* INTROITUS   introitus.tsv:
//                                             sung on several days ("Adorate Deum"),
//                                             refused with them; after a word for
//                                             Sunday its only Sunday ("dominica Suscepimus")
//   introitus       := vorwort* sonntag klein* singen+ (NAME of a Sunday) WORT*
//                                             "dominica qua cantatur Laetare", "am Sonntag,
//                                             als man singt Misericordia Domini plena est terra":
//                                             the introit's first words, whatever follows
//   zeitraum        := zeitraum* ZEITRAUM     "in den Osterfeiertagen"
//                    | zeitraum* NAME woche   the week from that Sunday: "in der Palmarum woche"
//   quatember       := bezug* [WOCHENTAG | feriaZahl] bezug* QUATEMBER (nach | bezug)* QUATEMBERANKER
//                                             without its weekday refused, with the
//                                             three days as suggestions
//   gezaehlterTag   := bezug* ZAHL (tag | woche) bezug* (nach | vor) bezug* anker
//                                             "8 Tage vor Michaelis", "vier Wochen nach
//                                             Martini", "der achtzehnte Tag nach
//                                             Weihnachten", "der dritte Tag vor Martini"
//                                             (an ordinal counts the anchor as the first
//                                             day); a Roman numeral only before tag or woche
//                    | bezug* ORDNUNG NAMEtag "am zweiten Ostertage"
//   bezug           := bezug* relation bezug* anker
//                    | anker abend beiname* | NAMEabend  "Johannis Abend", "Pfingstabend",
//                                             "sunte Jacobs avent des hilgen apostels"
//   relation        := oktav | vigil [vor] | morgen | tag (nach | vor) | abend [vor]
//                    | wochentag bezug* (nach | vor | binnen oktav)
//                    | ORDNUNG wochentag nach  the first or the second: "dem andern
//                                             freitag nach ostern" is the first after the octave
//                                             "sexta feria infra octavas pasche": the
//                                             weekday of the seven days after the feast
//                    | feriaZahl              right before a Sunday: a day of its week
//   wochentagsTag   := (vorwort | bezug)* wochentag (name | bezug)
//                                             "Sabbato in die sancte Lucie", "Sonntag Galli":
//                                             the feast's day (its eve, morrow, octave), the
//                                             weekday a check; refused where it does not fit
//   wochentag       := WOCHENTAG | feriaZahl | WEIBLICH   "Tercia post Remigii", "3a", "VIa":
//                                             a Latin feminine ordinal is the feria
//   feriaZahl       := feria ZAHL | ZAHL feria
//   wochentagImZeitraum := WOCHENTAG zeitraum* ZEITRAUM  a week from a Sunday:
//                                             "Dienstag in der Osterwoche"
//                    | WOCHENTAG in den (Ostern | Pfingsten)  "Dingsdach in den Pinxten"
//   zwischen        := (bezug | zeitraum)* ZWISCHEN (anker | zeitraum) UND (anker | zeitraum)
//                                             "zwischen Ostern und Pfingsten": BET; each
//                                             "und" is tried, as names have theirs
//                                             ("Peter und Paul"); two readings are refused
//   vage            := naehe* (um | vor | nach) (bezug | artikel)* anker
//                                             "um Michaelis" ABT, "vor Laurentii" BEF,
//                                             "nach Martini", "bald nach Martini" AFT
//   anker           := oktav bezug* anker       of a Sunday: the Sunday after it
//                    | artikel* (name | geteilterIntroitus | introitus | gezaehlterSonntag | ortsfest | kuerzung)
//   ortsfest        := (vorwort | artikel)* ORTSFEST   refused with the reason:
//                                             "Kirchweih", "Montag nach der Kirmes"
//   apposition      := termin termin          two names of one day: "am gayln montag, der
//                                             hl. vaßnacht abend"; read where both give the
//                                             same days in every year, refused with both if not
//   kuerzung        := vorwort* WORTANFANG+   each word begins the word of a name;
//                                             refused, naming them, where several
//                                             days fit ("Luc.")
//
// ZAHL is a digit, a number word (zahlwoerter.tsv) or a Roman numeral, also
// in register form ("iiij"); ORDNUNG an ordinal ("3.", "3te", "dritten").
#include "grammatik.h"

#include "feste.h"
#include "tsv.h"

#include <QHash>
#include <QStringBuilder>

namespace {

const char introitus_tsv[] =
#include "tabellen/introitus.inc"
    ;

using Tokens = QVector<Token>;

const Wortschatz &ws()
{
    return Wortschatz::instanz();
}

bool hat(const Tokens &t, int i, std::uint32_t rolle)
{
    return i >= 0 && i < t.size() && (t.at(i).rollen & rolle) != 0;
}

int ueberspringe(const Tokens &t, int i, int bis, std::uint32_t rollen)
{
    while (i < bis && hat(t, i, rollen))
        ++i;
    return i;
}

// A preposition or an article ("uff", "an dem", "zu", "des", "S."): a word
// of these roles only, no weekday and no number. They may stand before any
// part of a form; the rules skip them where a part begins.
bool kleinesWort(const Token &w)
{
    constexpr std::uint32_t klein = RVorwort | RBezug | RArtikel | RZeitraum | RIm | RFuell | RBeiname;
    return (w.rollen & (RVorwort | RBezug | RArtikel)) != 0 && (w.rollen & ~klein) == 0 && w.wochentag < 0 && w.zahl < 0;
}

int ueberspringeKlein(const Tokens &t, int i, int bis)
{
    while (i < bis && kleinesWort(t.at(i)))
        ++i;
    return i;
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

bool istGezaehlt(TerminArt art)
{
    return art != TerminArt::Sonntag && art != TerminArt::Fest && art != TerminArt::Zeitraum;
}

// A number at i: digits, a number word, or (where roemisch) a Roman numeral.
int zahl(const Tokens &t, int i, bool roemisch = true)
{
    if (i < 0 || i >= t.size())
        return -1;
    if (t.at(i).zahl >= 0)
        return t.at(i).zahl;
    if (roemisch)
        if (const int r = roemischeZahl(t.at(i).text))
            return r;
    return -1;
}

// What a rule made of the words: nothing, a Termin, or an error to report.
struct Lesart {
    enum { Keine, Gelesen, Fehler } art = Keine;
    Termin termin;
    QString fehler;
    QStringList vorschlaege;
    // A relation whose anchor was not read: its words and the relation's
    // text, for the suggestions, which are sought only for the error reported.
    int ankerVon = -1, ankerBis = -1;
    QString davor = QString();
    static Lesart gelesen(const Termin &t) { return {Gelesen, t, {}, {}}; }
    static Lesart fehlerhaft(const QString &f, const QStringList &v = {}) { return {Fehler, {}, f, v}; }
    bool ok() const { return art == Gelesen; }
};

// --- name ------------------------------------------------------------------

// Whether dropping the epithets (their first letters) would read another
// saint's day: "Johannis des Evangelisten" must not become the Baptist.
bool beinameUnterscheidet(const Tokens &t, int von, int bis, const Termin &gefunden)
{
    const QString stamm = schluessel(t, von, von + 1).left(4);
    const QVector<int> verwandte = ws().namenMitPraefix(stamm, 100000);
    const QString gefundenText = terminText(gefunden);
    for (int i = von + 1; i < bis; ++i) {
        if (hat(t, i, RArtikel) || t.at(i).text.size() < 4)
            continue;
        const QString anfang = t.at(i).text.left(6);
        for (const int id : verwandte) {
            const Name &n = ws().namen().at(id);
            if (n.schluessel.contains(anfang) && terminText(n.termin) != gefundenText)
                return true;
        }
    }
    return false;
}

// A saint's name in the German genitive of the registers: "sant Barbaren
// tag", "sant Agnesen tag", "sant Lamprechts tag", "sant Jacobs des merern
// zwelfbotten tag"; only a fixed feast, and
// only where the word itself is no name.
int genitivName(const QString &wort)
{
    QStringList stamm;
    if (wort.endsWith(QLatin1String("en")))
        stamm << wort.left(wort.size() - 2) << wort.left(wort.size() - 2) + QLatin1Char('a')
              << wort.left(wort.size() - 1)                         // "Katherinen" of "Katherine"
              << wort.left(wort.size() - 2) + QLatin1String("us"); // "sand Gallen tag"
    else if (wort.endsWith(QLatin1Char('s')))
        // "Jacobs", "Martins": the German genitive of the Latin "Jacobi", "Martini"
        stamm << wort.left(wort.size() - 1) << wort.left(wort.size() - 1) + QLatin1Char('i');
    for (const QString &s : stamm) {
        const int n = s.size() >= 3 ? ws().name(s) : -1;
        if (n >= 0 && ws().namen().at(n).termin.art == TerminArt::Fest)
            return n;
    }
    return -1;
}

// The Latin genitive of a word in the accusative ("circumcisionem" →
// "circumcisionis", "epifaniam" → "epifanie" as folded, "trinitatem" →
// "trinitatis"); empty for another word.
QString genitivDesAkkusativs(const QString &wort)
{
    if (wort.size() < 6)
        return QString();
    if (wort.endsWith(QLatin1String("em")))
        return wort.left(wort.size() - 2) + QLatin1String("is");
    if (wort.endsWith(QLatin1String("am")))
        return wort.left(wort.size() - 2) + QLatin1Char('e');
    if (wort.endsWith(QLatin1String("um")))
        return wort.left(wort.size() - 2) + QLatin1Char('i');
    return QString();
}

// The stems a German genitive may have been made of: "Jacobs" of "Jacobi"
// and "Jacob", "Agnesen" of "Agnes" (as genitivName reads a single name).
QStringList genitivStaemme(const QString &wort)
{
    QStringList s{wort};
    if (wort.endsWith(QLatin1Char('s')) && wort.size() > 3)
        s << wort.left(wort.size() - 1) + QLatin1Char('i') << wort.left(wort.size() - 1);
    if (wort.endsWith(QLatin1String("en")) && wort.size() > 4)
        s << wort.left(wort.size() - 2) << wort.left(wort.size() - 2) + QLatin1Char('e');
    return s;
}

Lesart name(const Tokens &t, int von, int bis);

Lesart genitivMitFestwort(const Tokens &t, int von, int bis)
{
    // [genitive, tag, noun] or [genitive+tag, noun]
    QString genitiv;
    if (bis - von == 3 && hat(t, von + 1, RTag) && !t.at(von).rollen && !t.at(von + 2).rollen) {
        genitiv = t.at(von).text;
    } else if (bis - von == 2 && !t.at(von + 1).rollen) {
        static const QStringList tag = ws().woerterMit(RTag);
        for (const QString &ende : tag)
            if (t.at(von).text.endsWith(ende) && t.at(von).text.size() > ende.size() + 2)
                genitiv = t.at(von).text.left(t.at(von).text.size() - ende.size());
    }
    if (genitiv.isEmpty())
        return Lesart();
    for (const QString &stamm : genitivStaemme(genitiv)) {
        Tokens umgestellt{t.at(bis - 1), t.at(von)};
        umgestellt[1].text = stamm;
        umgestellt[1].rollen = 0;
        Lesart l = name(umgestellt, 0, 2);
        if (l.ok() && l.termin.art == TerminArt::Fest)
            return l;
    }
    return Lesart();
}

Lesart verbundenerGenitiv(const Tokens &t, int von, int bis)
{
    int und = 0;
    for (int i = von; i < bis; ++i)
        und += hat(t, i, RUnd);
    if (und != 1)
        return Lesart();
    Tokens teile; // without the leading words inside and the word for day at the end
    for (int i = von; i < bis; ++i)
        if (!hat(t, i, RVorwort) && !(i + 1 == bis && hat(t, i, RTag)))
            teile.append(t.at(i));
    if (teile.size() != 3 || !(teile.at(1).rollen & RUnd) || (teile.at(0).rollen | teile.at(2).rollen))
        return Lesart();
    for (const QString &a : genitivStaemme(teile.at(0).text))
        for (const QString &b : genitivStaemme(teile.at(2).text))
            for (const char *und : {"et", "und"}) {
                const int n = ws().name(a + QLatin1String(und) + b);
                if (n >= 0 && ws().namen().at(n).termin.art == TerminArt::Fest)
                    return Lesart::gelesen(ws().namen().at(n).termin);
            }
    return Lesart();
}

Lesart name(const Tokens &t, int von, int bis)
{
    // A weekday before a feast's name is no leading word but a check
    // ("Sonntag Galli"), which wochentagsTag reads; before a Sunday's name it
    // is one ("am Sonntag Lätare").
    bool wochentagDavor = false;
    auto ehrenwort = [](const QString &w) {
        return w == QLatin1String("beate") || w == QLatin1String("beati") || w == QLatin1String("gloriose")
               || w == QLatin1String("sankte") || w == QLatin1String("sankti") || w == QLatin1String("beatorum")
               || w == QLatin1String("sanktorum") || w == QLatin1String("b") || w == QLatin1String("bb");
    };
    auto gib = [&wochentagDavor](const Termin &termin) {
        return wochentagDavor && termin.art == TerminArt::Fest ? Lesart() : Lesart::gelesen(termin);
    };
    for (int v = von; v < bis; ++v) {
        // one word, or one word and the word for day
        if ((bis - v == 1 || (bis - v == 2 && hat(t, bis - 1, RTag))) && ws().name(t.at(v).text) < 0) {
            const int g = genitivName(t.at(v).text);
            if (g >= 0)
                return gib(ws().namen().at(g).termin);
        }
        const QString s = schluessel(t, v, bis);
        int n = ws().name(s);
        // After "am", "zum", "dem" the dative is singular: "am Michaelistage",
        // "am Reformationsfeste"; "am Ostertage" is Easter Day, where "in den
        // Ostertagen" are the Easter holidays.
        bool einzahl = false;
        for (int i = von; i < v; ++i)
            einzahl = einzahl || t.at(i).text == QLatin1String("am") || t.at(i).text == QLatin1String("zum")
                      || t.at(i).text == QLatin1String("dem");
        if (einzahl && (s.endsWith(QLatin1String("tage")) || s.endsWith(QLatin1String("feste")))
            && (n < 0 || ws().namen().at(n).termin.art == TerminArt::Zeitraum)) {
            const int m = ws().name(s.left(s.size() - 1));
            if (m >= 0 && ws().namen().at(m).termin.art != TerminArt::Zeitraum)
                n = m;
        }
        if (n >= 0)
            return gib(ws().namen().at(n).termin);
        // "Judica-Sonntag", "Martini Tag"
        if (bis - v > 1 && hat(t, bis - 1, RSonntag | RTag)) {
            const int m = ws().name(schluessel(t, v, bis - 1));
            if (m >= 0)
                return gib(ws().namen().at(m).termin);
        }
        // Latin charters put the honorifics inside the name: "annunciationis
        // beate Marie virginis", "in festo purificacionis beate virginis Marie"
        // (Grotefend, Glossar: beata virgo); read without them.
        // The word for day inside a name reads without it too: "an sente
        // Marien tage Magdalenen".
        // So are the honorifics after it: "Agathe virginis et martiris
        // gloriose", "Symonis et Iude apostolorum beatorum"; and "b.", "bb."
        // for beate, beatorum.
        Tokens ohne;
        for (int i = v; i < bis; ++i) {
            const QString &w = t.at(i).text;
            const bool zuletzt = i + 1 == bis && i > v + 1 && w != QLatin1String("b") && w != QLatin1String("bb");
            if (i == v || (i + 1 == bis && !zuletzt) || !(ehrenwort(w) || (i + 1 < bis && hat(t, i, RTag))))
                ohne += t.at(i);
        }
        if (ohne.size() < bis - v) {
            Lesart e = name(ohne, 0, ohne.size());
            if (e.ok() && e.termin.art == TerminArt::Fest)
                return gib(e.termin);
        }
        // Latin puts the name in the accusative after "post", "ante" and
        // "circa": "post Circumcisionem", "uff Trinitatem", "post Epiphaniam";
        // read as the genitive the tables hold (-em as -is, -am as -ae, -um as -i).
        if (const QString g = genitivDesAkkusativs(t.at(v).text); !g.isEmpty()) {
            Tokens genitiv = t.mid(v, bis - v);
            genitiv[0].text = g;
            const int m = ws().name(schluessel(genitiv, 0, genitiv.size()));
            if (m >= 0 && ws().namen().at(m).termin.art != TerminArt::Zeitraum)
                return gib(ws().namen().at(m).termin);
        }
        // The saint's German genitive, the word for day, then the feast's
        // Latin noun: "sannd Pauls tag conversionis" is "conversionis Pauli".
        if (const Lesart l = genitivMitFestwort(t, v, bis); l.ok())
            return gib(l.termin);
        // Two names in the German genitive joined: "sant Philipps und sant
        // Jacobs tag" is the feast of "Philippi et Jacobi".
        if (const Lesart l = verbundenerGenitiv(t, v, bis); l.ok())
            return gib(l.termin);
        // An epithet before the name, "des Evangelisten Lukas": read as after it,
        // where an epithet that tells saints apart is weighed.
        if (hat(t, v, RBeiname) && !hat(t, v, RVorwort) && ws().name(t.at(v).text) < 0) {
            int e = v;
            while (e < bis && hat(t, e, RBeiname))
                ++e;
            if (e < bis && !hat(t, e, RBeiname)) {
                const Tokens umgestellt = t.mid(e, bis - e) + t.mid(v, e - v);
                const Lesart l = name(umgestellt, 0, umgestellt.size());
                if (l.ok() && l.termin.art == TerminArt::Fest)
                    return gib(l.termin);
            }
        }
        // "an sant Jacobs des merern zwelfbotten tag": the epithets before the
        // word for day
        const int ende = bis - v > 2 && hat(t, bis - 1, RTag) && hat(t, bis - 2, RBeiname) ? bis - 1 : bis;
        for (int e = ende - 1; e > v && hat(t, e, RBeiname); --e) {
            int m = ws().name(schluessel(t, v, e));
            // "sant Johanns tag des teuffers": the word for day before the epithet
            if (m < 0 && e - 1 > v && hat(t, e - 1, RSonntag | RTag))
                m = ws().name(schluessel(t, v, e - 1));
            if (m < 0 && e - v == 1)
                m = genitivName(t.at(v).text); // "sant Jacobs des merern tag"
            if (m >= 0) {
                const Termin &termin = ws().namen().at(m).termin;
                if (beinameUnterscheidet(t, v, ende, termin))
                    return Lesart();
                return gib(termin);
            }
        }
        // The feast's Latin noun after the saint: "die beati Iohannis
        // decolacionis", "crastino beate uirginis natiuitatis" are the
        // tables' "decollationis Johannis", "nativitatis beatae virginis";
        // moved once, and only a whole name read so counts.
        static thread_local bool umgestellt = false;
        int nomen = bis - 1; // before the epithets after it ("supradicte")
        while (nomen > v + 1 && hat(t, nomen, RBeiname))
            --nomen;
        bool wochentagVorn = false; // "Sonntag Galli" is no "Galli Sonntag"
        for (int i = v; i < nomen; ++i)
            wochentagVorn = wochentagVorn || t.at(i).wochentag >= 0;
        // (the name without the epithets first, a lookup; then with them, so
        // that an epithet that tells saints apart is weighed)
        if (!umgestellt && !wochentagDavor && !wochentagVorn && nomen > v && !t.at(nomen).rollen
            && ws().name(t.at(nomen).text + schluessel(t, v, nomen)) >= 0) {
            const Tokens vorn = Tokens{t.at(nomen)} + t.mid(v, nomen - v) + t.mid(nomen + 1, bis - nomen - 1);
            umgestellt = true;
            const Lesart l = name(vorn, 0, vorn.size());
            umgestellt = false;
            if (l.ok() && l.termin.art == TerminArt::Fest)
                return gib(l.termin);
        }
        if (!hat(t, v, RVorwort) && !ehrenwort(t.at(v).text))
            break;
        wochentagDavor = wochentagDavor || t.at(v).wochentag >= 0;
    }
    return Lesart();
}

// --- gezaehlterSonntag -----------------------------------------------------------

// Returns the index of the first word that fits nowhere, or -1 when read.
int gezaehlterSonntag(const Tokens &t, int von, int bis, Termin &termin)
{
    von = ueberspringe(t, von, bis, RArtikel);
    int anzahl = -1;
    bool sonntag = false;
    enum { Keine, Nach, Im } praeposition = Keine;
    bool gefunden = false, weiblich = false;
    TerminArt art = TerminArt::Sonntag;
    for (int i = von; i < bis; ++i) {
        const Token &w = t.at(i);
        if (gefunden) { // only more of the same series may follow
            if (w.reihe == art || hat(t, i, RFuell | RSonntag))
                continue;
            return i;
        }
        if (anzahl < 0 && !sonntag && praeposition == Keine) {
            const int n = zahl(t, i);
            if (n >= 0) {
                anzahl = n;
                weiblich = w.weiblich;
                continue;
            }
        }
        if (anzahl < 0 && sonntag && praeposition == Keine) { // "Dom. III p. Trin."
            const int n = zahl(t, i);
            if (n >= 0) {
                anzahl = n;
                continue;
            }
        }
        if (!sonntag && (hat(t, i, RSonntag) || w.wochentag == 0)) {
            sonntag = true;
        } else if (praeposition == Keine && hat(t, i, RNach)) {
            praeposition = Nach;
        } else if (praeposition == Keine && hat(t, i, RIm)) {
            praeposition = Im;
        } else if (w.reihe != TerminArt::Sonntag) {
            // "am dritten Christtag" counts days, not Sundays
            if (!sonntag && anzahl >= 0 && w.text.endsWith(QLatin1String("tag")))
                return i;
            gefunden = true;
            art = w.reihe;
        } else if (!hat(t, i, RFuell)) {
            return i;
        }
    }
    if (!gefunden)
        return bis;
    const bool imZeitraum = art == TerminArt::Advent || art == TerminArt::Fastenzeit;
    if ((praeposition == Nach && imZeitraum) || (praeposition == Im && !imZeitraum))
        return bis;
    if (anzahl < 0 && !sonntag)
        return bis; // "nach Trinitatis" is a vague date, "Advent" no Sunday
    if (!sonntag && weiblich)
        return bis; // "3a post trinitatis" is the feria tertia, a Tuesday
    termin = Termin{art, anzahl < 0 ? 1 : anzahl, QString()};
    return -1;
}

Lesart gezaehlt(const Tokens &t, int von, int bis)
{
    Termin termin;
    if (gezaehlterSonntag(t, von, bis, termin) < 0)
        return Lesart::gelesen(termin);
    return Lesart();
}

// --- kuerzung ----------------------------------------------------------------------

QString festTagText(const Termin &t)
{
    if (t.art == TerminArt::Fest && t.fest >= 0) {
        const Fest &f = festkalender().at(t.fest);
        if (f.art == FestArt::Fest)
            return zitat(f.name) % QStringLiteral(" (") % QString::number(f.tag) % QLatin1Char('.')
                   % QString::number(f.monat) % QStringLiteral(".)");
    }
    return zitat(terminText(t));
}

QString kandidatenListe(const QStringList &namen, const char *oder = " oder ")
{
    QString liste;
    for (int i = 0; i < namen.size(); ++i)
        liste += (i == 0 ? QString() : i + 1 == namen.size() ? QString::fromUtf8(oder) : QStringLiteral(", "))
                 + namen.at(i);
    return liste;
}

Lesart kuerzung(const Tokens &t, int von, int bis, const QString &text)
{
    for (int v = von; v < bis; ++v) {
        // A short name that several feasts share and none owns ("Kreuztag").
        const QVector<int> mehrdeutig = ws().mehrdeutig(schluessel(t, v, bis));
        if (!mehrdeutig.isEmpty()) {
            QStringList namen, vorschlaege;
            for (const int f : mehrdeutig) {
                const Termin fest{TerminArt::Fest, 0, QString(), f};
                namen.append(festTagText(fest));
                vorschlaege.append(terminText(fest));
            }
            return Lesart::fehlerhaft(QStringLiteral("Mehrdeutiger Termin ") % zitat(text.trimmed())
                                          % QStringLiteral(": Gemeint sein kann ") % kandidatenListe(namen)
                                          % QStringLiteral("; bitte den Namen ausschreiben."),
                                      vorschlaege);
        }
        const QString &erstes = t.at(v).text;
        if (erstes.size() >= 3) {
            QVector<const Name *> treffer;
            QStringList bedeutungen;
            for (const int id : ws().namenMitAnfang(erstes.left(3))) {
                const Name &n = ws().namen().at(id);
                const QVector<QStringRef> woerter = n.wortliste();
                if (woerter.size() != bis - v)
                    continue;
                bool passt = true;
                for (int i = v; passt && i < bis; ++i) {
                    const QString w = t.at(i).zahl >= 0 ? QString::number(t.at(i).zahl) : t.at(i).text;
                    passt = woerter.at(i - v).startsWith(w);
                }
                const QString b = terminText(n.termin);
                // Of names with the same text the first counts: a Sunday comes
                // before the feast of its name, as when the name is written out.
                if (passt && !bedeutungen.contains(b)) {
                    bedeutungen.append(b);
                    treffer.append(&n);
                }
            }
            if (treffer.size() == 1)
                return Lesart::gelesen(treffer.first()->termin);
            if (treffer.size() > 1) {
                QStringList namen, vorschlaege;
                for (const Name *n : treffer) {
                    namen.append(festTagText(n->termin));
                    vorschlaege.append(terminText(n->termin));
                }
                return Lesart::fehlerhaft(QStringLiteral("Mehrdeutiger Termin ") % zitat(text.trimmed())
                                                % QStringLiteral(": Die Kürzung passt auf ") % kandidatenListe(namen)
                                                % QStringLiteral("; bitte den Namen ausschreiben."),
                                            vorschlaege);
            }
        }
        if (!hat(t, v, RVorwort))
            break;
    }
    return Lesart();
}

// --- geteilterIntroitus ------------------------------------------------------------

// The introits of introitus.tsv, by their folded key: the texts of the days
// that sing them.
const QHash<QString, QStringList> &geteilteIntroitus()
{
    static const QHash<QString, QStringList> tabelle = [] {
        QHash<QString, QStringList> h;
        const TsvTabelle t(introitus_tsv, "introitus.tsv");
        const int introitus = t.spalte("introitus"), tage = t.spalte("tage");
        for (int z = 0; z < t.zeilen(); ++z)
            for (const QString &w : t.werte(z, introitus)) {
                const Tokens k = zerlege(falteWoerter(w));
                h.insert(schluessel(k, 0, k.size()), t.werte(z, tage));
            }
        return h;
    }();
    return tabelle;
}

// A day of introitus.tsv's column tage, read as the name or counted Sunday it is.
Lesart geteilterTag(const QString &text)
{
    const Tokens k = zerlege(falteWoerter(text));
    const Lesart n = name(k, 0, k.size());
    return n.ok() ? n : gezaehlt(k, 0, k.size());
}

//   geteilterIntroitus := (vorwort | sonntag | singen)* INTROITUS
// An introit several days sing is refused with its days; after a word for
// Sunday, a single Sunday among them is read ("dominica Suscepimus").
Lesart geteilterIntroitus(const Tokens &t, int von, int bis, const QString &text)
{
    bool sonntag = false;
    int i = von;
    for (; i < bis && hat(t, i, RVorwort | RSonntag | RSingen); ++i)
        sonntag = sonntag || hat(t, i, RSonntag) || t.at(i).wochentag == 0;
    if (i >= bis)
        return Lesart();
    const auto treffer = geteilteIntroitus().constFind(schluessel(t, i, bis));
    if (treffer == geteilteIntroitus().constEnd())
        return Lesart();
    const QStringList &tage = treffer.value();
    if (sonntag) {
        Lesart einziger;
        int sonntage = 0;
        for (const QString &tag : tage) {
            const Lesart l = geteilterTag(tag);
            if (l.ok() && l.termin.art != TerminArt::Fest) {
                einziger = l;
                ++sonntage;
            }
        }
        if (sonntage == 1)
            return einziger;
    }
    QStringList namen;
    for (const QString &tag : tage)
        namen.append(zitat(tag));
    return Lesart::fehlerhaft(QStringLiteral("Mehrdeutiger Termin ") % zitat(text.trimmed())
                                  % QStringLiteral(": Dieser Introitus wird an mehreren Tagen gesungen: ")
                                  % kandidatenListe(namen)
                                  % QStringLiteral("; bitte den Sonntag mit seiner Zahl oder seinem Namen angeben."),
                              tage);
}

// --- anker ---------------------------------------------------------------------------

// A day each place kept on its own day ("Kirchweih"): refused with the reason.
Lesart ortsfest(const Tokens &t, int von, int bis)
{
    for (int v = von; v < bis; ++v) {
        const int o = ws().ortsfest(schluessel(t, v, bis));
        if (o >= 0)
            return Lesart::fehlerhaft(QStringLiteral("Der Termin ") % zitat(ortsfeste().at(o).name)
                                      % QStringLiteral(" hat keinen festen Tag: ") % ortsfeste().at(o).hinweis);
        if (!hat(t, v, RVorwort | RArtikel))
            break;
    }
    return Lesart();
}

Lesart introitus(const Tokens &t, int von, int bis);

Lesart anker(const Tokens &t, int von, int bis, const QString &text)
{
    if (von >= bis)
        return Lesart();
    // "dominica post octavas Pasche": the octave of a Sunday is the Sunday
    // after it (Quasimodogeniti, Trinitatis). A feast's octave is a day no
    // Termin names, so a day counted from it stays unread.
    if (hat(t, von, ROktav)) {
        const Lesart a = anker(t, ueberspringe(t, von + 1, bis, RBezug | RArtikel), bis, text);
        Termin sonntag;
        if (a.ok() && a.termin.art != TerminArt::Fest && a.termin.fest < 0 && a.termin.bezug == Bezug::Selbst) {
            const Tokens s = zerlege(falteWoerter(QStringLiteral("Sonntag nach ") + terminText(a.termin)));
            if (gezaehlterSonntag(s, 0, s.size(), sonntag) < 0)
                return Lesart::gelesen(sonntag);
        }
        return Lesart();
    }
    for (int v = von; v < bis; ++v) {
        Lesart e = name(t, v, bis);
        if (e.ok() && e.termin.art == TerminArt::Zeitraum)
            return Lesart(); // a period is no day to count from
        if (e.ok())
            return e;
        if (!hat(t, v, RArtikel))
            break;
    }
    Lesart e = geteilterIntroitus(t, von, bis, text);
    if (e.art != Lesart::Keine)
        return e;
    e = introitus(t, von, bis); // "post dominicam qua cantatur Oculi"
    if (e.ok())
        return e;
    e = gezaehlt(t, von, bis);
    if (e.ok())
        return e;
    e = ortsfest(t, von, bis);
    if (e.art != Lesart::Keine)
        return e;
    e = kuerzung(t, von, bis, text);
    if (e.ok() && e.termin.art == TerminArt::Zeitraum)
        return Lesart();
    return e;
}

// The anchor of a relation, as a day: a name that is both a Sunday and a
// feast counts from the feast's day.
Termin alsAnker(Termin a)
{
    if (a.art == TerminArt::Sonntag && a.fest >= 0) {
        a.art = TerminArt::Fest;
        a.name.clear();
        a.sonntag = Sonntagskennung();
    }
    return a;
}

QString nullGezaehlt(const QString &text)
{
    return QStringLiteral("Ungültiger Termin ") % zitat(text.trimmed()) % QStringLiteral(": Die Sonntage werden ab 1 gezählt.");
}

// The relation applied to a read anchor, with the checks every relation shares.
Lesart bezogen(const Lesart &a, Bezug bezug, int wochentag, int anzahl, const QString &text)
{
    if (!a.ok())
        return a;
    if (istGezaehlt(a.termin.art) && a.termin.nummer < 1)
        return Lesart::fehlerhaft(nullGezaehlt(text));
    Termin anker = alsAnker(a.termin);
    // The Sunday after an anchor that also counts Sundays ("die Solis post
    // Nativitatis Domini") is the first counted Sunday, as "Sonntag nach
    // Weihnachten" is: both read the same.
    if (bezug == Bezug::WochentagNach && wochentag == 0) {
        const Tokens s = zerlege(falteWoerter(QStringLiteral("Sonntag nach ") + terminText(anker)));
        Termin gezaehlterTermin;
        if (gezaehlterSonntag(s, 0, s.size(), gezaehlterTermin) < 0)
            return Lesart::gelesen(gezaehlterTermin);
    }
    anker.bezug = bezug;
    anker.wochentag = wochentag;
    anker.anzahl = anzahl;
    return Lesart::gelesen(anker);
}

// A relation whose anchor was not read: the message; the suggestions follow
// in mitVorschlaegen, for the error that is reported.
Lesart ankerFehlt(int von, int bis, const QString &davor, const QString &text)
{
    Lesart l = Lesart::fehlerhaft(QStringLiteral("Unbekannter Termin ") % zitat(text.trimmed())
                                  % QStringLiteral(": Auf ") % zitat(davor)
                                  % QStringLiteral(" folgt kein bekannter Sonntag und kein bekanntes Fest."));
    l.ankerVon = von;
    l.ankerBis = bis;
    l.davor = davor;
    return l;
}

Lesart mitVorschlaegen(Lesart l, const Tokens &t)
{
    if (l.ankerVon < 0)
        return l;
    const QString s = schluessel(t, l.ankerVon, l.ankerBis);
    for (const int id : ws().aehnlicheNamen(s, 4))
        if (ws().namen().at(id).termin.art != TerminArt::Zeitraum && l.vorschlaege.size() < 3)
            l.vorschlaege.append(l.davor % QLatin1Char(' ') % ws().namen().at(id).anzeige);
    if (!l.vorschlaege.isEmpty())
        l.fehler += QStringLiteral(" Meinten Sie ") % aufzaehlung(l.vorschlaege, QStringLiteral("oder")) % QLatin1Char('?');
    return l;
}

QString bezugText(Bezug bezug, int wochentag)
{
    switch (bezug) {
    case Bezug::WochentagNach: return wochentagName(wochentag) % QLatin1String(" nach");
    case Bezug::WochentagVor: return wochentagName(wochentag) % QLatin1String(" vor");
    case Bezug::TagNach: return QStringLiteral("Tag nach");
    case Bezug::TagVor: return QStringLiteral("Tag vor");
    case Bezug::Vorabend: return QStringLiteral("Vorabend von");
    case Bezug::Oktav: return QStringLiteral("Oktav von");
    case Bezug::WochentagNachOktav: return wochentagName(wochentag) % QLatin1String(" nach der Oktav von");
    case Bezug::Um: return QStringLiteral("um");
    case Bezug::Vor: return QStringLiteral("vor");
    case Bezug::Nach: return QStringLiteral("nach");
    default: break;
    }
    return QString();
}

// --- zwischen -----------------------------------------------------------------------------

// Names have their "und" too ("Peter und Paul", "Simon und Juda"): every
// "und" is tried, and two readings that differ are refused.
Lesart zeitraum(const Tokens &t, int von, int bis);

Lesart zwischen(const Tokens &t, int von, int bis, const QString &text)
{
    int i = von; // "in der Zeit zwischen"; "inter" is also a word before a period
    while (i < bis && !hat(t, i, RZwischen) && hat(t, i, RBezug | RZeitraum))
        ++i;
    if (i >= bis || !hat(t, i, RZwischen))
        return Lesart();
    Lesart gefunden;
    QStringList lesarten;
    for (int u = i + 2; u + 1 < bis; ++u) {
        if (!hat(t, u, RUnd))
            continue;
        // A period may be either end: from its first day or to its last
        // ("zwischen Ostern und den Pfingstfeiertagen").
        Lesart a = anker(t, i + 1, u, text), b = anker(t, u + 1, bis, text);
        if (!a.ok() && a.art != Lesart::Fehler)
            a = zeitraum(t, i + 1, u);
        if (!b.ok() && b.art != Lesart::Fehler)
            b = zeitraum(t, u + 1, bis);
        if (!a.ok() || !b.ok())
            continue;
        if (istGezaehlt(a.termin.art) && a.termin.nummer < 1)
            return Lesart::fehlerhaft(nullGezaehlt(text));
        Termin z = alsAnker(a.termin);
        z.bezug = Bezug::Zwischen;
        z.bis = std::make_shared<const Termin>(alsAnker(b.termin));
        const QString lesart = terminText(z);
        if (!lesarten.contains(lesart))
            lesarten.append(lesart);
        gefunden = Lesart::gelesen(z);
    }
    if (lesarten.size() > 1)
        return Lesart::fehlerhaft(QStringLiteral("Mehrdeutiger Zeitraum ") % zitat(text.trimmed())
                                      % QStringLiteral(": Gemeint sein kann ") % kandidatenListe(lesarten)
                                      % QStringLiteral("; bitte anders schreiben."),
                                  lesarten);
    return gefunden;
}

// --- feriaZahl ----------------------------------------------------------------------------

// "feria II" .. "feria VI", "fer. 6ta", "4. fer.", "quarta feria": the weekday
// (1 Monday .. 5 Friday), and i moved past it; -1 when the words are none.
int feriaZahl(const Tokens &t, int &i, int bis)
{
    if (hat(t, i, RFeria) && i + 1 < bis) {
        const int n = zahl(t, i + 1);
        if (n >= 2 && n <= 6) {
            i += 2;
            return n - 1;
        }
    }
    if (i + 1 < bis && hat(t, i + 1, RFeria)) {
        const int n = zahl(t, i, false);
        if (n >= 2 && n <= 6) {
            i += 2;
            return n - 1;
        }
    }
    return -1;
}

// A weekday at i, i moved past it: a weekday's word, feriaZahl, or a Latin
// feminine ordinal standing for the feria ("Tercia post Remigii", "3a post
// trinitatis", "VIa Sebaldi"); -1 for none. feria tells whether the word
// for the feria stood there.
int wochentagWort(const Tokens &t, int &i, int bis, bool *feria = nullptr)
{
    if (i >= bis)
        return -1;
    int k = i;
    const int f = feriaZahl(t, k, bis);
    if (feria)
        *feria = f >= 0;
    if (f >= 0) {
        i = k;
        return f;
    }
    const Token &w = t.at(i);
    if (w.wochentag >= 0) {
        ++i;
        return w.wochentag;
    }
    if (w.weiblich && w.zahl >= 2 && w.zahl <= 6) {
        ++i;
        return w.zahl - 1;
    }
    return -1;
}

// --- bezug ------------------------------------------------------------------------------------

// A compound of a name and a word for the eve or a day: "Pfingstabend",
// "Johannisabend", "Weihnachtsabend", "Ostertage"; the name's Termin.
Lesart zusammengesetzt(const QString &wort, std::uint32_t rolle)
{
    static const QStringList abend = ws().woerterMit(RAbend), tag = ws().woerterMit(RTag);
    for (const QString &ende : rolle == RAbend ? abend : tag) {
        if (!wort.endsWith(ende) || wort.size() <= ende.size() + 2)
            continue;
        const QString vorn = wort.left(wort.size() - ende.size());
        for (const QString &k : {vorn, vorn + QStringLiteral("en"), vorn.endsWith(QLatin1Char('s')) ? vorn.left(vorn.size() - 1) + QStringLiteral("en") : QString()}) {
            if (k.isEmpty())
                continue;
            const int n = ws().name(k);
            if (n >= 0 && ws().namen().at(n).termin.art != TerminArt::Zeitraum)
                return Lesart::gelesen(ws().namen().at(n).termin);
        }
        // a saint's genitive: "Katherinenobent", "Jacobstag"
        if (const int g = ws().name(vorn) < 0 ? genitivName(vorn) : -1; g >= 0)
            return Lesart::gelesen(ws().namen().at(g).termin);
    }
    return Lesart();
}

Lesart bezug(const Tokens &t, int von, int bis, const QString &text)
{
    int i = ueberspringeKlein(t, von, bis);
    if (i >= bis)
        return Lesart();
    Bezug b = Bezug::Selbst;
    int wochentag = 0;
    bool nurSonntag = false;
    if (hat(t, i, ROktav)) {
        b = Bezug::Oktav;
        ++i;
    } else if (hat(t, i, RVigil) || (hat(t, i, RAbend) && i + 1 < bis)) {
        // "in vigilia Pentecostes", "Vorabend vor Pfingsten", "Abend vor
        // Martini", "Obent Martini"
        b = Bezug::Vorabend;
        i += hat(t, i + 1, RVor) ? 2 : 1;
    } else if (hat(t, i, RMorgen)) {
        b = Bezug::TagNach;
        ++i;
    } else if (hat(t, i, RTag) && hat(t, i + 1, RNach)) {
        b = Bezug::TagNach;
        i += 2;
    } else if (hat(t, i, RTag) && hat(t, i + 1, RVor)) {
        b = Bezug::TagVor;
        i += 2;
    } else if (t.at(i).ordnung && !t.at(i).weiblich && (t.at(i).zahl == 1 || t.at(i).zahl == 2) && i + 2 < bis
               && t.at(i + 1).wochentag >= 0 && hat(t, i + 2, RNach)) {
        // "dem andern freitag nach ostern": the first weekday after the
        // anchor, or the second, which is the first after its octave day
        // (a Sunday's octave is the Sunday after it)
        Tokens gezaehlt = t.mid(i + 1, 2);
        if (t.at(i).zahl == 2)
            gezaehlt += zerlege(falteWoerter(QStringLiteral("octavam")));
        gezaehlt += t.mid(i + 3, bis - i - 3);
        return bezug(gezaehlt, 0, gezaehlt.size(), text);
    } else {
        int k = i;
        bool feria = false;
        const int tag = wochentagWort(t, k, bis, &feria);
        if (tag < 0) {
            // "Johannis Abend", "Pfingstabend": the eve, after the name.
            if (hat(t, bis - 1, RAbend) && bis - 1 > i) {
                const Lesart a = anker(t, i, bis - 1, text);
                if (a.ok())
                    return bezogen(a, Bezug::Vorabend, 0, 0, text);
            }
            // "up sunte Jacobs avent des hilgen apostels": the epithets after the eve
            int e = bis - 1;
            while (e > i && hat(t, e, RBeiname) && !hat(t, e, RAbend))
                --e;
            if (e > i && e + 1 < bis && hat(t, e, RAbend)) {
                const Tokens ohne = t.mid(i, e - i) + t.mid(e + 1, bis - e - 1);
                const Lesart a = anker(ohne, 0, ohne.size(), text);
                if (a.ok())
                    return bezogen(a, Bezug::Vorabend, 0, 0, text);
            }
            if (bis - ueberspringe(t, i, bis, RVorwort) == 1) { // "am heil. Pfingstabend"
                const Lesart a = zusammengesetzt(t.at(bis - 1).text, RAbend);
                if (a.ok())
                    return bezogen(a, Bezug::Vorabend, 0, 0, text);
            }
            return Lesart();
        }
        k = ueberspringeKlein(t, k, bis);
        if (hat(t, k, RNach)) {
            b = Bezug::WochentagNach;
            ++k;
        } else if (hat(t, k, RBinnen) && hat(t, k + 1, ROktav)) {
            // "sexta feria infra octavas festi paschalis": the seven days
            // after the feast hold each weekday once, the first after it
            b = Bezug::WochentagNach;
            k += 2;
        } else if (hat(t, k, RVor)) {
            b = Bezug::WochentagVor;
            ++k;
        } else if (feria && k < bis) {
            b = Bezug::WochentagNach;
            nurSonntag = true;
        } else {
            return Lesart();
        }
        wochentag = tag;
        i = k;
    }
    i = ueberspringe(t, i, bis, RBezug);
    if (i >= bis)
        return Lesart();
    // "dominica post octavam Epiphaniae": a weekday after a feast's octave
    // day (Grotefend, Glossar: octava); a Sunday's octave is a Sunday and
    // reads in anker.
    if (b == Bezug::WochentagNach && !nurSonntag && hat(t, i, ROktav)) {
        const Lesart f = anker(t, ueberspringe(t, i + 1, bis, RBezug | RArtikel), bis, text);
        if (f.ok() && f.termin.bezug == Bezug::Selbst && (f.termin.art == TerminArt::Fest || f.termin.fest >= 0)) {
            Termin tag = alsAnker(f.termin);
            tag.bezug = Bezug::WochentagNachOktav;
            tag.wochentag = wochentag;
            return Lesart::gelesen(tag);
        }
    }
    Lesart a = anker(t, i, bis, text);
    if (nurSonntag && (!a.ok() || a.termin.art == TerminArt::Fest || a.termin.fest >= 0))
        return Lesart(); // "feria II" before anything but a Sunday is no relation
    if (a.art == Lesart::Fehler)
        return a;
    if (!a.ok())
        return ankerFehlt(i, bis, bezugText(b, wochentag), text);
    return bezogen(a, b, wochentag, 0, text);
}

// --- gezaehlterTag ----------------------------------------------------------------------

Lesart gezaehlterTag(const Tokens &t, int von, int bis, const QString &text)
{
    const int i = ueberspringeKlein(t, von, bis);
    // A Roman numeral only right before the word for days or weeks ("xiiij
    // tage"): alone, "i" and "v" are words of their own.
    const int n = zahl(t, i, hat(t, i + 1, RTag | RWoche));
    if (n < 0 || i + 1 >= bis)
        return Lesart();
    const bool ordnung = t.at(i).ordnung;
    if (hat(t, i + 1, RTag | RWoche)) {
        const bool woche = !hat(t, i + 1, RTag);
        int k = ueberspringe(t, i + 2, bis, RBezug);
        const bool nach = hat(t, k, RNach);
        if (!nach && !hat(t, k, RVor)) {
            // "am achten tage natiuitatis Marie": an ordinal day of the feast,
            // the feast counted as the first day, as "am zweiten Ostertage"
            // below; not a Latin feminine ordinal, which is a feria
            if (!ordnung || woche || t.at(i).weiblich || n < 2 || n > 400)
                return Lesart();
            const Lesart a = anker(t, ueberspringe(t, i + 2, bis, RBezug | RArtikel), bis, text);
            if (!a.ok() || a.termin.art == TerminArt::Zeitraum)
                return Lesart();
            return bezogen(a, Bezug::NterTag, 0, n, text);
        }
        k = ueberspringe(t, k + 1, bis, RBezug | RArtikel);
        Lesart a = anker(t, k, bis, text);
        if (a.art == Lesart::Fehler)
            return a;
        if (n < 1 || n > 400 || (woche && ordnung))
            return Lesart::fehlerhaft(QStringLiteral("Ungültiger Termin ") % zitat(text.trimmed())
                                        % QStringLiteral(": Gezählt werden 1 bis 400 Tage oder Wochen."));
        QString davor = QString::number(n) % QLatin1String(woche ? (n == 1 ? " Woche " : " Wochen ") : (ordnung ? ". Tag " : (n == 1 ? " Tag " : " Tage ")))
                        % QLatin1String(nach ? "nach" : "vor");
        if (!a.ok())
            return ankerFehlt(k, bis, davor, text);
        if (woche)
            return bezogen(a, nach ? Bezug::TageNach : Bezug::TageVor, 0, 7 * n, text);
        if (!ordnung)
            return bezogen(a, nach ? Bezug::TageNach : Bezug::TageVor, 0, n, text);
        // Counted with the anchor as the first day, both ways, as datings
        // count: "der dritte Tag vor Martini" is 9 November.
        if (!nach)
            return n < 2 ? Lesart() : bezogen(a, Bezug::TageVor, 0, n - 1, text);
        return n == 1 ? bezogen(a, Bezug::TagNach, 0, 0, text) : bezogen(a, Bezug::NterTag, 0, n, text);
    }
    // "am zweiten Ostertage": the anchor counted as the first day ("VIa
    // Sebaldi" is a weekday).
    if (ordnung && !t.at(i).weiblich && n >= 2 && n <= 400 && i + 2 == bis) {
        Lesart a = zusammengesetzt(t.at(i + 1).text, RTag);
        if (!a.ok()) // a feast's own word for its day: "am dritten Christtag"
            a = name(t, i + 1, bis);
        if (a.ok() && a.termin.art == TerminArt::Zeitraum)
            a = Lesart();
        if (a.ok())
            return bezogen(a, Bezug::NterTag, 0, n, text);
    }
    return Lesart();
}

// --- wochentagsTag -------------------------------------------------------------------------------

//   wochentagsTag := (vorwort | bezug)* wochentag (NAME | bezug)
// "Sabbato in die sancte Lucie", "suntags an sant Agnesen tag", "Feria
// tercia in vigilia omnium sanctorum", "Sonntag Galli": the day is the
// feast's (or its eve's, its morrow's), the weekday a check that resolving
// makes (Termin::pruefWochentag). Before a Sunday's name "Sonntag" is a
// leading word; another weekday there reads as nothing.
Lesart wochentagsTag(const Tokens &t, int von, int bis, const QString &text)
{
    int i = von;
    while (i < bis && t.at(i).wochentag < 0 && hat(t, i, RVorwort | RBezug))
        ++i;
    const int tag = wochentagWort(t, i, bis);
    if (tag < 0 || i >= bis)
        return Lesart();
    Lesart a = name(t, i, bis);
    if (!a.ok()) {
        a = bezug(t, i, bis, text);
        const Bezug b = a.termin.bezug;
        if (a.ok() && b != Bezug::Vorabend && b != Bezug::TagNach && b != Bezug::TagVor && b != Bezug::Oktav)
            return Lesart();
    }
    if (!a.ok())
        return a;
    if (a.termin.art == TerminArt::Zeitraum || a.termin.pruefWochentag >= 0)
        return Lesart();
    if (a.termin.art != TerminArt::Fest && a.termin.bezug == Bezug::Selbst) {
        if (tag == 0)
            return a; // "Sonntag Lätare"
        if (a.termin.fest < 0)
            return Lesart(); // "Montag Judica" names nothing
        a.termin = alsAnker(a.termin); // "Montag Weihnachten": the feast, checked
    }
    a.termin.pruefWochentag = tag;
    // The name the day is given under must read back to it: "Sonntag,
    // Christtag" is the 1st Sunday after Christmas, so "So Weinachten" is
    // left unread rather than read as a checked feast.
    static thread_local bool zurueck = false;
    if (!zurueck) {
        zurueck = true;
        const TerminLesung r = leseTermin(terminText(a.termin), Vorschlaege::Ohne);
        zurueck = false;
        if (!r.ok() || terminText(r.termin) != terminText(a.termin))
            return Lesart();
    }
    return a;
}

// --- vage ---------------------------------------------------------------------------------------

Lesart vage(const Tokens &t, int start, int bis, const QString &text)
{
    const int von = ueberspringe(t, ueberspringeKlein(t, start, bis), bis, RNaehe);
    if (von >= bis)
        return Lesart();
    Bezug b;
    if (hat(t, von, RUm))
        b = Bezug::Um;
    else if (hat(t, von, RVor))
        b = Bezug::Vor;
    else if (hat(t, von, RNach))
        b = Bezug::Nach;
    else
        return Lesart();
    const int i = ueberspringe(t, von + 1, bis, RBezug | RArtikel);
    if (i >= bis)
        return Lesart();
    Lesart a = anker(t, i, bis, text);
    if (a.art == Lesart::Fehler)
        return a;
    if (!a.ok())
        return ankerFehlt(i, bis, bezugText(b, 0), text);
    return bezogen(a, b, 0, 0, text);
}

// --- introitus, zeitraum, quatember ----------------------------------------------------------

Lesart introitus(const Tokens &t, int von, int bis)
{
    int i = von;
    auto sonntag = [&](int k) { return k < bis && (hat(t, k, RSonntag) || t.at(k).wochentag == 0); };
    while (i < bis && !sonntag(i) && hat(t, i, RVorwort))
        ++i;
    if (!sonntag(i))
        return Lesart();
    // "dominica die qua cantatur": small words before the words for singing
    const int s = ueberspringeKlein(t, i + 1, bis);
    const int k = ueberspringe(t, s, bis, RSingen);
    if (k == s || k >= bis)
        return Lesart();
    // The introit's first words name the Sunday, whatever of it follows:
    // "Oculi mei semper", "Misericordia Domini plena est terra".
    for (int e = bis; e > k; --e) {
        const int n = ws().name(schluessel(t, k, e));
        if (n < 0)
            continue;
        const Termin &termin = ws().namen().at(n).termin;
        if (termin.art == TerminArt::Fest || termin.art == TerminArt::Zeitraum)
            return Lesart();
        return Lesart::gelesen(termin);
    }
    return Lesart();
}

Lesart zeitraum(const Tokens &t, int von, int bis)
{
    for (int v = von; v < bis; ++v) {
        const QString s = schluessel(t, v, bis);
        int n = ws().name(s);
        // the dative of a period's name in -e: "in der Marterwochen"
        if (n < 0 && s.endsWith(QLatin1String("en")))
            n = ws().name(s.left(s.size() - 1));
        if (n >= 0 && ws().namen().at(n).termin.art == TerminArt::Zeitraum)
            return Lesart::gelesen(ws().namen().at(n).termin);
        // "in der Palmarum woche": a Sunday's name and the word for week are
        // the week of zeitraeume.tsv that begins on that Sunday.
        if (bis - v >= 2 && hat(t, bis - 1, RWoche) && !hat(t, v, RZeitraum)) {
            const Lesart a = name(t, v, bis - 1);
            const int wochen = a.ok() && a.termin.art == TerminArt::Sonntag && a.termin.bezug == Bezug::Selbst
                                   ? int(a.termin.sonntag.art) - int(Sonntagsart::Ostern)
                                   : 99;
            if (int(Sonntagsart::Ostern) + wochen >= int(Sonntagsart::LetzterNachEpiphanias)
                && int(Sonntagsart::Ostern) + wochen <= int(Sonntagsart::Trinitatis))
                for (int z = 0; z < zeitraeume().size(); ++z) {
                    const Zeitraum &r = zeitraeume().at(z);
                    if (r.vonOstern && r.von == 7 * wochen && r.bis == r.von + 6) {
                        Termin woche;
                        woche.art = TerminArt::Zeitraum;
                        woche.zeitraum = z;
                        return Lesart::gelesen(woche);
                    }
                }
        }
        if (!hat(t, v, RZeitraum))
            break;
    }
    return Lesart();
}

Lesart quatember(const Tokens &t, int von, int bis, const QString &text)
{
    // "feria quarta post Lucie in quatuor temporibus": Latin datings also put
    // the Ember words after the anchor (Grotefend, Glossar: quatuor tempora);
    // read as "feria quarta quatuor temporibus post Lucie".
    if (bis - von >= 4 && hat(t, bis - 1, RQuatember) && !hat(t, von, RQuatember)) {
        int ende = bis - 1;
        if (ende > von && t.at(ende - 1).zahl == 4)
            --ende; // "quatuor temporum"
        int anfang = ende;
        while (anfang > von && hat(t, anfang - 1, RZeitraum) && !hat(t, anfang - 1, RNach))
            --anfang; // "in quatuor temporibus"
        int k = ueberspringe(t, von, anfang, RBezug);
        const bool ferie = feriaZahl(t, k, anfang) >= 0;
        if (!ferie && k < anfang && t.at(k).wochentag >= 0)
            ++k;
        if ((ferie || k > von) && k < anfang && hat(t, k, RNach)) {
            Tokens umgestellt = t.mid(von, k - von);
            umgestellt += t.mid(ende, bis - ende);
            umgestellt += t.mid(k, anfang - k);
            Lesart e = quatember(umgestellt, 0, umgestellt.size(), text);
            if (e.art != Lesart::Keine)
                return e;
        }
    }
    int i = ueberspringeKlein(t, von, bis);
    int tag = -1;
    if (i < bis) {
        int k = i;
        const int f = feriaZahl(t, k, bis);
        if (f >= 0) {
            tag = f;
            i = k;
        } else if (t.at(i).wochentag >= 0 && !hat(t, i, RQuatember)) {
            tag = t.at(i).wochentag;
            ++i;
        }
    }
    i = ueberspringe(t, i, bis, RBezug);
    if (i + 1 < bis && t.at(i).zahl == 4 && hat(t, i + 1, RQuatember))
        ++i; // "quatuor temporum", "quatuor temporibus"
    if (!hat(t, i, RQuatember)) {
        // "Quatembermittwoch Pfingsten": the compound of a weekday.
        if (i >= bis || tag >= 0)
            return Lesart();
        static const QStringList quatemberWoerter = ws().woerterMit(RQuatember);
        const QString &w = t.at(i).text;
        for (const QString &q : quatemberWoerter)
            if (w.startsWith(q) && ws().wochentag(w.mid(q.size())) >= 0)
                tag = ws().wochentag(w.mid(q.size()));
        if (tag < 0)
            return Lesart();
    }
    // "Quatember Samstag in der Fasten": the weekday after the Ember word
    if (tag < 0 && i + 1 < bis && t.at(i + 1).wochentag >= 0 && !hat(t, i + 1, RSonntag))
        tag = t.at(++i).wochentag;
    const int k = ueberspringe(t, i + 1, bis, RNach | RBezug | RArtikel | RVorwort);
    const QString s = schluessel(t, k, bis);
    int mittwoch = s.isEmpty() ? -1 : ws().quatemberMittwoch(s);
    if (mittwoch < 0 && k > i + 1)
        mittwoch = ws().quatemberMittwoch(schluessel(t, i + 1, bis)); // "in der Fasten" as written
    const QVector<Fest> &katalog = festkalender();
    if (mittwoch < 0 || mittwoch + 2 >= katalog.size()) {
        if (!s.isEmpty() && tag < 0 && ws().name(s) >= 0)
            return Lesart::fehlerhaft(QStringLiteral("Unbekannter Termin ") % zitat(text.trimmed())
                                        % QStringLiteral(": Quatember ist nach Invocavit, Pfingsten, Kreuzerhöhung "
                                                         "und Lucia; etwa „Quatembermittwoch nach Pfingsten“."));
        if (!s.isEmpty())
            return Lesart();
        return Lesart::fehlerhaft(QStringLiteral("Unvollständiger Termin ") % zitat(text.trimmed())
                                    % QStringLiteral(": Es fehlt, welcher Quatember (nach Invocavit, Pfingsten, "
                                                     "Kreuzerhöhung oder Lucia) und welcher seiner Tage (Mittwoch, "
                                                     "Freitag oder Samstag); etwa „Quatembermittwoch nach Pfingsten“."));
    }
    const QStringList tage{katalog.at(mittwoch).name, katalog.at(mittwoch + 1).name, katalog.at(mittwoch + 2).name};
    if (tag < 0)
        return Lesart::fehlerhaft(QStringLiteral("Unvollständiger Termin ") % zitat(text.trimmed())
                                        % QStringLiteral(": Der Quatember hat drei Tage. Meinten Sie ")
                                        % aufzaehlung(tage, QStringLiteral("oder")) % QLatin1Char('?'),
                                    tage);
    const int index = tag == 3 ? 0 : tag == 5 ? 1 : tag == 6 ? 2 : -1;
    if (index < 0)
        return Lesart::fehlerhaft(QStringLiteral("Ungültiger Termin ") % zitat(text.trimmed())
                                        % QStringLiteral(": Quatembertage sind Mittwoch, Freitag und Samstag. Meinten Sie ")
                                        % aufzaehlung(tage, QStringLiteral("oder")) % QLatin1Char('?'),
                                    tage);
    return Lesart::gelesen(Termin{TerminArt::Fest, 0, QString(), mittwoch + index});
}

// A weekday in a week the registers name ("Dienstag in der Osterwoche",
// "Mittwoch in der Karwoche"): the weekday after the week's Sunday.
Lesart wochentagImZeitraum(const Tokens &t, int start, int bis, const QString &text)
{
    const int von = ueberspringeKlein(t, start, bis);
    const int w = von < bis ? t.at(von).wochentag : -1;
    if (w < 1)
        return Lesart();
    const Lesart z = zeitraum(t, von + 1, bis);
    if (!z.ok()) {
        // "Dingsdach in den Pinxten", "Mittwoch in den Ostern": the plural
        // Ostern and Pfingsten are the holidays, their week from the Sunday.
        if (bis - von > 3 && t.at(von + 1).text == QLatin1String("in") && t.at(von + 2).text == QLatin1String("den")) {
            const Lesart a = name(t, von + 3, bis);
            if (a.ok() && a.termin.art == TerminArt::Sonntag && a.termin.bezug == Bezug::Selbst
                && (a.termin.sonntag.art == Sonntagsart::Ostern || a.termin.sonntag.art == Sonntagsart::Pfingsten))
                return bezogen(a, Bezug::WochentagNach, w, 0, text);
        }
        return Lesart();
    }
    const Zeitraum &r = zeitraeume().at(z.termin.zeitraum);
    const int ostern = int(Sonntagsart::Ostern), wochen = r.von / 7;
    if (!r.vonOstern || r.von % 7 != 0 || r.bis != r.von + 6 || ostern + wochen < int(Sonntagsart::LetzterNachEpiphanias)
        || ostern + wochen > int(Sonntagsart::Trinitatis))
        return Lesart();
    Termin sonntag;
    sonntag.sonntag = Sonntagskennung{Sonntagsart(ostern + wochen), 0};
    sonntag.name = sonntagsName(sonntag.sonntag);
    return bezogen(Lesart::gelesen(sonntag), Bezug::WochentagNach, w, 0, text);
}

// --- Suggestions for a text that no rule read ----------------------------------------------

QStringList vorschlaege(const Tokens &t)
{
    QStringList ergebnis;
    auto dazu = [&ergebnis](const QString &v) {
        if (ergebnis.size() < 3 && !ergebnis.contains(v))
            ergebnis.append(v);
    };
    // Against the names, with and without the leading words.
    int v = 0;
    while (v + 1 < t.size() && hat(t, v, RVorwort))
        ++v;
    QVector<int> ids = ws().aehnlicheNamen(schluessel(t, v, t.size()), 3);
    if (ids.isEmpty() && v > 0)
        ids = ws().aehnlicheNamen(schluessel(t, 0, t.size()), 3);
    for (const int id : ids)
        dazu(ws().namen().at(id).anzeige);
    // A counted form with one misspelt word: put the closest word in its place.
    Termin termin;
    const int falsch = gezaehlterSonntag(t, 0, t.size(), termin);
    if (falsch >= 0 && falsch < t.size())
        for (const QString &ersatz : ws().aehnlicheWoerter(t.at(falsch).text, 8)) {
            Tokens repariert = t;
            repariert[falsch] = zerlege(falteWoerter(ersatz)).value(0);
            if (gezaehlterSonntag(repariert, 0, repariert.size(), termin) < 0 && ergebnis.size() < 3) {
                dazu(terminText(termin));
                break;
            }
        }
    return ergebnis;
}

// --- notes on a reading -------------------------------------------------------------

// A short name that the registers mostly use for one feast but that other
// feasts share (heilige.tsv, column mehrdeutig: "Johannis", "Martini",
// "Pauli") is read as that feast; the note names the others with their days.
// Not where the text says more of the name ("Johannis baptiste") or an
// epithet follows, which the reader has weighed already.
QStringList namenshinweise(const Tokens &t, const Termin &termin)
{
    QVector<int> feste; // the feasts the reading counts from
    for (const Termin *z = &termin; z; z = z->bis.get())
        if (z->art == TerminArt::Fest && z->fest >= 0)
            feste.append(z->fest);
    QStringList hinweise;
    if (feste.isEmpty())
        return hinweise;
    const int n = t.size();
    for (int i = 0; i < n; ++i)
        for (int e = i + 1; e <= n && e <= i + 3; ++e) {
            const QString s = schluessel(t, i, e);
            const QVector<int> andere = ws().mehrdeutig(s);
            const int id = andere.isEmpty() ? -1 : ws().name(s);
            if (id < 0)
                continue;
            const Termin &gelesen = ws().namen().at(id).termin;
            if (gelesen.art != TerminArt::Fest || !feste.contains(gelesen.fest) || andere.contains(gelesen.fest)
                || (e < n && hat(t, e, RBeiname) && !hat(t, e, RUnd)))
                continue;
            bool laenger = false;
            for (int w = e + 1; w <= n && !laenger; ++w)
                laenger = ws().name(schluessel(t, i, w)) >= 0;
            if (laenger)
                continue;
            QString kurz = s; // as the table writes it
            QStringList namen;
            for (const int f : andere) {
                for (const QString &m : festkalender().at(f).mehrdeutig) {
                    const Tokens k = zerlege(falteWoerter(m));
                    if (schluessel(k, 0, k.size()) == s)
                        kurz = m;
                }
                namen.append(festTagText(Termin{TerminArt::Fest, 0, QString(), f}));
            }
            // "für den 11.11." where the short name is the feast's own ("Martini")
            const Fest &fest = festkalender().at(gelesen.fest);
            const Tokens f = zerlege(falteWoerter(fest.name));
            const QString fuer = schluessel(f, 0, f.size()) == s
                                     ? QString(QStringLiteral("den ") % QString::number(fest.tag) % QLatin1Char('.')
                                               % QString::number(fest.monat) % QLatin1Char('.'))
                                     : festTagText(gelesen);
            const QString h = QStringLiteral("Der Name ") % zitat(kurz) % QStringLiteral(" steht hier für ") % fuer
                              % QStringLiteral(", wie meist in den Registern; so ")
                              % (namen.size() == 1 ? QStringLiteral("heißt") : QStringLiteral("heißen"))
                              % QStringLiteral(" auch ") % kandidatenListe(namen, " und ") % QLatin1Char('.');
            if (!hinweise.contains(h))
                hinweise.append(h);
        }
    return hinweise;
}

} // namespace

namespace {

// The fillers (fuellwoerter.tsv, fueller) change nothing wherever they
// stand: dropped here once, the rules never see them. So is a relative
// pronoun before one ("que erit"), which alone may be a name's word.
Tokens ohneFueller(const Tokens &t)
{
    Tokens ohne;
    ohne.reserve(t.size());
    for (int i = 0; i < t.size(); ++i)
        if (!(t.at(i).rollen & RFueller) && !((t.at(i).rollen & RRelativ) && hat(t, i + 1, RFueller)))
            ohne.append(t.at(i));
    return ohne;
}

// The weekday a text names that its reading does not use, or -1: a reading
// without a weekday of its own (a relation's, a check's, a Sunday's, or one
// in the feast's name, "Quatembermittwoch", "Krummer Mittwoch") from words
// with one.
int wochentagFehlt(const Tokens &t, const Termin &termin)
{
    if (termin.pruefWochentag >= 0 || termin.bezug == Bezug::WochentagNach || termin.bezug == Bezug::WochentagVor
        || termin.bezug == Bezug::WochentagNachOktav || termin.bezug == Bezug::Zwischen)
        return -1;
    for (const Token &w : t) {
        if (w.wochentag < 0 || (w.wochentag == 0 && termin.art != TerminArt::Fest && termin.art != TerminArt::Zeitraum))
            continue;
        if (termin.art == TerminArt::Fest && termin.fest >= 0) {
            // a weekday's word in one of the feast's names ("Quatembermittwoch",
            // "Annuntiationis dominicae": the Lord's, not Sunday)
            const Fest &fest = festkalender().at(termin.fest);
            bool imNamen = faltSchluessel(fest.name).contains(faltSchluessel(wochentagName(w.wochentag)));
            for (const QString &n : QVector<QString>{fest.name} + fest.varianten)
                imNamen = imNamen || faltSchluessel(n).contains(w.text);
            if (imNamen)
                continue;
        }
        return w.wochentag;
    }
    return -1;
}

// The note on the words read tolerantly: what the whole was read as, and
// each word as what.
QStringList nachsichtHinweis(const Tokens &t, const Termin &termin)
{
    QStringList woerter;
    for (const Token &w : t)
        if (!w.geschrieben.isEmpty())
            woerter.append(zitat(w.geschrieben) % QStringLiteral(" als ") % zitat(w.text));
    if (woerter.isEmpty())
        return {};
    return {QStringLiteral("Gelesen als ") % zitat(terminText(termin)) % QStringLiteral(" (")
            % woerter.join(QStringLiteral(", ")) % QStringLiteral(").")};
}

// The folded words of a doubt as the user reads them: a weekday by its name.
QStringList bekannteWoerter(const QStringList &gefaltet)
{
    QStringList l;
    for (const QString &w : gefaltet) {
        const int tag = ws().wochentag(w);
        const QString text = zitat(tag >= 0 ? wochentagName(tag) : w);
        if (!l.contains(text))
            l.append(text);
    }
    return l;
}

// Whether two readings give the same days: in sixty years of each calendar
// every weekday and a spread of Easter days occur, so two names that
// agree there agree always (a fixed and a movable day part within them).
// The one place the reader asks the resolver, backwards along the path: two
// names are one day only by their days.
bool gleicheTage(const Termin &a, const Termin &b)
{
    for (const auto &[von, julianisch] : {std::pair{1400, true}, std::pair{1700, false}})
        for (int jahr = von; jahr < von + 60; ++jahr) {
            const Jahresauswertung j = werteJahrAus(jahr, julianisch);
            const TerminAufloesung x = loeseTerminAuf(a, j), y = loeseTerminAuf(b, j);
            if (x.ok() != y.ok() || x.tage.size() != y.tage.size())
                return false;
            for (int i = 0; i < x.tage.size(); ++i)
                if (x.tage.at(i).datum != y.tage.at(i).datum || x.tage.at(i).bis != y.tage.at(i).bis
                    || x.tage.at(i).genauigkeit != y.tage.at(i).genauigkeit)
                    return false;
        }
    return true;
}

} // namespace

QString ohneHerausgeberzeichen(const QString &text)
{
    if (!text.contains(QLatin1Char('[')))
        return text;
    QString aus;
    aus.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const int ende = text.at(i) == QLatin1Char('[') ? text.indexOf(QLatin1Char(']'), i + 1) : -1;
        if (ende < 0) {
            aus += text.at(i);
            continue;
        }
        const QString innen = text.mid(i + 1, ende - i - 1).trimmed();
        const bool angehaengt = (i > 0 && text.at(i - 1).isLetter()) || (ende + 1 < text.size() && text.at(ende + 1).isLetter());
        bool buchstaben = false;
        for (const QChar c : innen)
            buchstaben = buchstaben || c.isLetter();
        const QString klein = innen.toLower();
        if (buchstaben && angehaengt) {
            aus += innen; // "sa[bba]to": the expansion
        } else if (buchstaben && klein.startsWith(QLatin1String("recte"))) {
            // "Feria quinta [recte: sexta]": the editor's word for the one before
            int wort = aus.size();
            while (wort > 0 && aus.at(wort - 1).isSpace())
                --wort;
            while (wort > 0 && !aus.at(wort - 1).isSpace())
                --wort;
            aus.truncate(wort);
            aus += innen.mid(5).remove(QLatin1Char(':')).trimmed();
        } else if (buchstaben && klein != QLatin1String("sic")) {
            aus += QLatin1Char(' ') + innen + QLatin1Char(' '); // "in die [sancti] Viti": a word supplied
        } else {
            aus += QLatin1Char(' '); // "[1]", "[!]", "[sic]": a footnote's mark, the editor's aside
        }
        i = ende;
    }
    return aus;
}

TerminLesung leseNachGrammatik(const Tokens &eingabe, const QString &text, bool vorschlaegeSuchen, bool nachsichtGeprueft)
{
    bool fueller = false;
    for (const Token &w : eingabe)
        fueller = fueller || (w.rollen & RFueller);
    const Tokens t = fueller ? ohneFueller(eingabe) : eingabe;
    TerminLesung lesung;
    if (t.isEmpty()) {
        lesung.fehler = QStringLiteral("Unbekannter Termin ") % zitat(text.trimmed()) % QLatin1Char('.');
        return lesung;
    }
    auto ergebnis = [&lesung, &t, &eingabe, &text](const Lesart &e) {
        if (e.ok() && wochentagFehlt(t, e.termin) >= 0) {
            // A weekday word is never dropped: a rule that read the rest
            // without it gives no day.
            lesung.fehler = QStringLiteral("Unbekannter Termin ") % zitat(text.trimmed()) % QStringLiteral(": Der Wochentag ")
                            % zitat(wochentagName(wochentagFehlt(t, e.termin)))
                            % QStringLiteral(" gehört zu keinem Teil; ohne ihn gelesen wäre es ") % zitat(terminText(e.termin))
                            % QLatin1Char('.');
            return lesung;
        }
        if (e.ok()) {
            lesung.termin = e.termin;
            lesung.hinweise = nachsichtHinweis(eingabe, e.termin) + namenshinweise(t, e.termin);
        } else {
            lesung.fehler = e.fehler;
            lesung.vorschlaege = e.vorschlaege;
        }
        return lesung;
    };
    const int n = t.size();
    // "octava" is also the ordinal eight: "octava Epiphaniae" is the octave,
    // not the eighth Sunday after Epiphany.
    if (hat(t, ueberspringe(t, 0, n, RBezug), ROktav)) {
        const Lesart e = bezug(t, 0, n, text);
        if (e.ok())
            return ergebnis(e);
    }
    Lesart e = name(t, 0, n);
    if (e.ok())
        return ergebnis(e);
    e = geteilterIntroitus(t, 0, n, text);
    if (e.art != Lesart::Keine)
        return ergebnis(e);
    Termin termin;
    if (gezaehlterSonntag(t, 0, n, termin) < 0) {
        if (termin.nummer < 1)
            return ergebnis(Lesart::fehlerhaft(nullGezaehlt(text)));
        return ergebnis(Lesart::gelesen(termin));
    }
    for (Lesart (*regel)(const Tokens &, int, int) : {introitus, zeitraum}) {
        e = regel(t, 0, n);
        if (e.ok())
            return ergebnis(e);
    }
    // The Ember days need their weekday: that refusal stands.
    e = quatember(t, 0, n, text);
    if (e.art != Lesart::Keine)
        return ergebnis(e);
    e = zwischen(t, 0, n, text);
    if (e.art != Lesart::Keine)
        return ergebnis(e);
    Lesart fehler;
    for (Lesart (*regel)(const Tokens &, int, int, const QString &) : {gezaehlterTag, bezug, wochentagImZeitraum, wochentagsTag, vage}) {
        e = regel(t, 0, n, text);
        if (e.ok())
            return ergebnis(e);
        if (e.art == Lesart::Fehler && fehler.art == Lesart::Keine)
            fehler = e;
    }
    if (fehler.art == Lesart::Keine) {
        e = ortsfest(t, 0, n);
        if (e.art != Lesart::Keine)
            return ergebnis(e);
    }
    e = kuerzung(t, 0, n, text);
    if (e.art != Lesart::Keine)
        return ergebnis(e);
    // A word within reach of two structural words: refused with both, and
    // the text read with each as the suggestions.
    for (int i = 0; i < eingabe.size(); ++i)
        if (!eingabe.at(i).zweifel.isEmpty()) {
            const Token &w = eingabe.at(i);
            lesung.fehler = QStringLiteral("Unbekannter Termin ") % zitat(text.trimmed()) % QStringLiteral(": Das Wort ")
                            % zitat(w.text) % QStringLiteral(" kann ") % kandidatenListe(bekannteWoerter(w.zweifel))
                            % QStringLiteral(" heißen; bitte ausschreiben.");
            // Each reading is tried once, with no word left in doubt: a text
            // of several such words would otherwise be read in every
            // combination of them, twice as often for each word.
            for (const QString &ersatz : w.zweifel) {
                Tokens anders = eingabe;
                anders[i] = zerlege(falteWoerter(ersatz)).value(0);
                for (Token &a : anders)
                    a.zweifel.clear();
                const TerminLesung l = leseNachGrammatik(anders, text, false);
                if (l.ok() && !lesung.vorschlaege.contains(terminText(l.termin)))
                    lesung.vorschlaege.append(terminText(l.termin));
            }
            return lesung;
        }
    // A long word one letter off a single saint's name ("Bartolomeii"): read
    // as that name, once, with the note.
    if (!nachsichtGeprueft) {
        Tokens anders = eingabe;
        bool ersetzt = false;
        for (Token &w : anders)
            if (!w.rollen && w.wochentag < 0 && w.zahl < 0 && w.geschrieben.isEmpty()) {
                const QString name = ws().namenswortNachsichtig(w.text);
                if (!name.isEmpty()) {
                    w.geschrieben = w.text;
                    w.text = name;
                    ersetzt = true;
                }
            }
        if (ersetzt) {
            TerminLesung l = leseNachGrammatik(anders, text, false, true);
            if (l.ok())
                return l;
        }
    }
    // Two names of one day side by side, the second an apposition: "am
    // gayln montag, der hl. vaßnacht abend". Read where both halves read and
    // give the same days; two different days are refused with both.
    static thread_local bool geteilt = false;
    if (!geteilt && n >= 2) {
        geteilt = true;
        QStringList beide;
        Termin gleich;
        bool gefunden = false;
        for (int k = 1; k < n && !gefunden; ++k) {
            const TerminLesung a = leseNachGrammatik(t.mid(0, k), text, false, true);
            if (!a.ok())
                continue;
            const TerminLesung b = leseNachGrammatik(t.mid(k), text, false, true);
            if (!b.ok())
                continue;
            if (gleicheTage(a.termin, b.termin)) {
                gleich = a.termin;
                gefunden = true;
            } else if (beide.isEmpty()) {
                beide = QStringList{terminText(a.termin), terminText(b.termin)};
            }
        }
        geteilt = false;
        if (gefunden)
            return ergebnis(Lesart::gelesen(gleich));
        if (!beide.isEmpty()) {
            lesung.fehler = QStringLiteral("Unbekannter Termin ") % zitat(text.trimmed())
                            % QStringLiteral(": Die Teile nennen zwei verschiedene Tage, ") % aufzaehlung(beide, QStringLiteral("und"))
                            % QLatin1Char('.');
            lesung.vorschlaege = beide;
            return lesung;
        }
    }
    if (fehler.art == Lesart::Fehler)
        return ergebnis(vorschlaegeSuchen ? mitVorschlaegen(fehler, t) : fehler);

    if (vorschlaegeSuchen)
        lesung.vorschlaege = vorschlaege(t);
    lesung.fehler = QStringLiteral("Unbekannter Termin ") % zitat(text.trimmed()) % QLatin1Char('.');
    if (!lesung.vorschlaege.isEmpty())
        lesung.fehler += QStringLiteral(" Meinten Sie ") % aufzaehlung(lesung.vorschlaege, QStringLiteral("oder"))
                         % QLatin1Char('?');
    else
        lesung.fehler += QStringLiteral(" Erwartet wird ein Sonntag wie „Judica“ oder „3. Sonntag nach "
                                        "Trinitatis“, ein Fest wie „Michaelis“ oder ein Tag wie „Montag nach Judica“.");
    return lesung;
}
