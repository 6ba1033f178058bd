#include "falten.h"

namespace {

// ph, th, tz, cz, an initial ch before l, n or r, and ae within one folded
// word, doubled consonants, u and v, then t before i and a vowel; after
// umlauts are spelt out.
void ersetzePaare(QString &wort, bool umlautVorn)
{
    QString aus;
    aus.reserve(wort.size());
    for (int i = 0; i < wort.size(); ++i) {
        const QChar c = wort.at(i);
        const QChar n = i + 1 < wort.size() ? wort.at(i + 1) : QChar();
        if ((c == QLatin1Char('p') || c == QLatin1Char('t')) && n == QLatin1Char('h')) {
            aus += c == QLatin1Char('p') ? QLatin1Char('f') : QLatin1Char('t');
            ++i;
        } else if ((c == QLatin1Char('t') || c == QLatin1Char('k')) && n == QLatin1Char('z')) {
            // tz and cz write z ("Creutz", "Pfincztag", "Wenczel")
        } else if (i == 0 && c == QLatin1Char('k') && n == QLatin1Char('h') && i + 2 < wort.size()
                   && QStringLiteral("lnr").contains(wort.at(i + 2))) {
            // ch before a consonant at the start is k ("Christtag", "Cristag",
            // "Krist"): Greek names the scribes wrote either way
            aus += c;
            ++i;
        } else if (c == QLatin1Char('a') && n == QLatin1Char('e')) {
            aus += QLatin1Char('e');
            ++i;
        } else {
            aus += c;
        }
    }
    wort = aus;
    // The scribes doubled consonants at will ("Affra", "Johanns", "Fassnacht",
    // "Sunnwenden"): a doubled consonant is one. Not i, v, x and l, which
    // write Roman numerals ("iii", "xx"). Before the rule for t, so that
    // "Matthias" and "Mathias" fold alike.
    static const QString doppelt = QStringLiteral("bdfgkmnprstz");
    QString einfach;
    einfach.reserve(wort.size());
    for (int i = 0; i < wort.size(); ++i)
        if (i == 0 || wort.at(i) != wort.at(i - 1) || !doppelt.contains(wort.at(i)))
            einfach += wort.at(i);
    wort = einfach;
    auto vokal = [](QChar v) { return v == QLatin1Char('a') || v == QLatin1Char('e') || v == QLatin1Char('i')
                                      || v == QLatin1Char('o') || v == QLatin1Char('u'); };
    // The other half of u and v (below): the editions print the Latin hands'
    // u where the tables write v, before a vowel at a word's start
    // ("uigilia", "Ualentini", "uirginis"), after i ("natiuitas", "diuisio")
    // and after a consonant ("aduentus", "inuencionis", "Siluestri"); not
    // after q ("quarta"), not the u of an umlaut at the start ("über"), not a
    // doubled one ("uu" writes w). Before the rule for t, which would read
    // "tiu" as "kiu". A German word that has u there ("Uolrich", "Samuel")
    // folds the same way as its key.
    auto konsonant = [&vokal](QChar v) { return v >= QLatin1Char('a') && v <= QLatin1Char('z') && !vokal(v); };
    if (wort.size() > 2 && !umlautVorn && wort.at(0) == QLatin1Char('u') && wort.at(1) != QLatin1Char('u')
        && vokal(wort.at(1)))
        wort[0] = QLatin1Char('v');
    for (int i = 1; i + 1 < wort.size(); ++i) {
        const QChar v = wort.at(i - 1);
        if (wort.at(i) == QLatin1Char('u') && wort.at(i + 1) != QLatin1Char('u') && vokal(wort.at(i + 1))
            && (v == QLatin1Char('i') || (konsonant(v) && v != QLatin1Char('q'))))
            wort[i] = QLatin1Char('v');
    }
    // Medieval Latin writes c for t before i and a vowel ("purificacionis",
    // "Laurencii", "tercia"); c is k already, so t there becomes k too.
    for (int i = 0; i + 2 < wort.size(); ++i)
        if (wort.at(i) == QLatin1Char('t') && wort.at(i + 1) == QLatin1Char('i') && vokal(wort.at(i + 2)))
            wort[i] = QLatin1Char('k');
    // u and v are one letter in Latin and in the older German hands, w its
    // double: after a and e it is the vowel u ("frawen", "Crewtz", "octaua"),
    // and so is an initial v before a consonant ("vnser", "vnd", "vff").
    // (A Roman numeral's v stands before i or alone.)
    for (int i = 1; i < wort.size(); ++i)
        if (wort.at(i) == QLatin1Char('v') && (wort.at(i - 1) == QLatin1Char('a') || wort.at(i - 1) == QLatin1Char('e')))
            wort[i] = QLatin1Char('u');
    if (wort.size() > 1 && wort.at(0) == QLatin1Char('v') && !vokal(wort.at(1)))
        wort[0] = QLatin1Char('u');
}

} // namespace

QVector<Wort> falteWoerter(const QString &text)
{
    QVector<Wort> woerter;
    QString wort;
    enum { Trenner, Buchstabe, Ziffer } vorher = Trenner;
    bool umlautVorn = false; // the word began with ü: its "ue" is no Latin "ue"
    auto schliesse = [&]() {
        if (wort.isEmpty())
            return;
        if (vorher == Buchstabe)
            ersetzePaare(wort, umlautVorn);
        woerter.append(Wort{wort, false});
        wort.clear();
        umlautVorn = false;
    };
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            if (vorher == Buchstabe)
                schliesse();
            wort += c;
            vorher = Ziffer;
            continue;
        }
        // An edition's brackets mark the letters it supplied ("sa[bba]to",
        // "Pe[tri]"): the word goes on through them.
        if (c == QLatin1Char('[') || c == QLatin1Char(']'))
            continue;
        if (!c.isLetter()) {
            schliesse();
            if (c == QLatin1Char('.') && !woerter.isEmpty() && vorher != Trenner)
                woerter.last().punkt = true;
            vorher = Trenner;
            continue;
        }
        if (vorher == Ziffer)
            schliesse();
        vorher = Buchstabe;
        QChar k = c.toLower();
        switch (k.unicode()) {
        case 0x00E4: wort += QLatin1String("ae"); continue; // ä
        case 0x00F6: wort += QLatin1String("oe"); continue; // ö
        case 0x00FC: // ü
            umlautVorn = umlautVorn || wort.isEmpty();
            wort += QLatin1String("ue");
            continue;
        case 0x00DF: wort += QLatin1String("ss"); continue; // ß
        case 0x00E6: wort += QLatin1String("ae"); continue; // æ, as in "Septuagesimæ"
        case 0x0153: wort += QLatin1String("oe"); continue; // œ
        default: break;
        }
        if (k.unicode() > 0x7F && k.decompositionTag() == QChar::Canonical)
            k = k.decomposition().at(0); // é -> e
        switch (k.unicode()) {
        case 'c': wort += QLatin1Char('k'); break;
        case 'j':
        case 'y': wort += QLatin1Char('i'); break;
        // Registers write w for v and v for w ("ewangelista", "Silwester",
        // "Wenceslai" and "Venceslai"; Grotefend, Glossar): one letter.
        case 'w': wort += QLatin1Char('v'); break;
        default: wort += k; break;
        }
    }
    schliesse();
    return woerter;
}

QString faltSchluessel(const QString &text)
{
    QString s;
    for (const Wort &w : falteWoerter(text))
        s += w.text;
    return s;
}

int roemischeZahl(const QString &wort)
{
    // tens: x{0,4} | xl | l x{0,4}; units: i{1,4} | iv | v i{0,4} | ix, or none
    const int n = wort.size();
    if (n == 0 || n > 12)
        return 0;
    int i = 0, zehner = 0;
    auto zaehle = [&](QChar c, int hoechstens) {
        int k = 0;
        while (i < n && wort.at(i) == c && k < hoechstens) {
            ++i;
            ++k;
        }
        return k;
    };
    if (wort.startsWith(QLatin1String("xl"))) {
        zehner = 4;
        i = 2;
    } else if (i < n && wort.at(i) == QLatin1Char('l')) {
        ++i;
        zehner = 5 + zaehle(QLatin1Char('x'), 3);
    } else {
        zehner = zaehle(QLatin1Char('x'), 4);
    }
    int einer = 0;
    if (wort.midRef(i) == QLatin1String("iv")) {
        einer = 4;
        i += 2;
    } else if (wort.midRef(i) == QLatin1String("ix")) {
        einer = 9;
        i += 2;
    } else if (i < n && wort.at(i) == QLatin1Char('v')) {
        ++i;
        einer = 5 + zaehle(QLatin1Char('i'), 4);
    } else {
        einer = zaehle(QLatin1Char('i'), 4);
    }
    if (i != n)
        return 0;
    const int wert = 10 * zehner + einer;
    return wert >= 1 && wert <= 89 ? wert : 0;
}
