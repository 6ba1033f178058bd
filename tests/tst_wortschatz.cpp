// The vocabulary tables under data/tabellen/: every row reads back, through
// the whole reader, to the meaning its table gives it, and no key folds to
// two meanings. A row that a rule shadows, or a spelling that folds like
// another day's name, fails here with its table and line.
#include "falten.h"
#include "feste.h"
#include "termin.h"
#include "wortschatz.h"

#include <QtTest>

namespace {

// The phrase in which a row of each role shows its meaning, and the check of
// the Termin read from it; %1 is the row's word.
struct Probe {
    // Compared as a whole with the role of a table row, so it must match the spelling used there
    // exactly.
    const char *rolle;
    // Read as UTF-8. The row's word replaces %1 as it stands in the table, unfolded.
    const char *phrase;
    // The second argument is the row's own value. Roles whose words all mean the same thing ignore
    // it and test fixed numbers from the phrase.
    bool (*stimmt)(const Termin &t, int wert);
};

// Shared by the roles whose phrases all come to the Monday after Judica, whichever word filled the
// gap; weekday 1 is Monday.
bool montagNachJudica(const Termin &t, int)
{
    return t.art == TerminArt::Sonntag && t.sonntag.art == Sonntagsart::Judica && t.bezug == Bezug::WochentagNach
           && t.wochentag == 1;
}

const Probe proben[] = {
    {"wochentag", "%1 nach Judica",
     [](const Termin &t, int w) {
         // A Sunday after Judica is the Sunday after it, as the registers count.
         return t.sonntag.art == Sonntagsart::Judica && t.bezug == Bezug::WochentagNach && t.wochentag == w;
     }},
    {"zahl:ordnung", "Dominica %1 post Trinitatis",
     [](const Termin &t, int w) { return t.art == TerminArt::NachTrinitatis && t.nummer == w; }},
    {"zahl:zehner", "Dominica %1 post Trinitatis",
     [](const Termin &t, int w) { return t.art == TerminArt::NachTrinitatis && t.nummer == w; }},
    {"zahl:kardinal", "%1 Wochen nach Martini",
     [](const Termin &t, int w) { return t.art == TerminArt::Fest && t.bezug == Bezug::TageNach && t.anzahl == 7 * w; }},
    {"sonntag", "3. %1 nach Trinitatis",
     [](const Termin &t, int) { return t.art == TerminArt::NachTrinitatis && t.nummer == 3; }},
    {"nach", "Montag %1 Judica", montagNachJudica},
    {"vor", "Montag %1 Judica",
     [](const Termin &t, int) { return t.sonntag.art == Sonntagsart::Judica && t.bezug == Bezug::WochentagVor && t.wochentag == 1; }},
    {"im", "2. Sonntag %1 Advent", [](const Termin &t, int) { return t.art == TerminArt::Advent && t.nummer == 2; }},
    {"feria", "%1 II post Judica", montagNachJudica},
    {"tag", "3 %1 vor Michaelis",
     [](const Termin &t, int) { return t.art == TerminArt::Fest && t.bezug == Bezug::TageVor && t.anzahl == 3; }},
    {"woche", "3 %1 vor Michaelis",
     [](const Termin &t, int) { return t.art == TerminArt::Fest && t.bezug == Bezug::TageVor && t.anzahl == 21; }},
    {"abend", "%1 vor Michaelis", [](const Termin &t, int) { return t.art == TerminArt::Fest && t.bezug == Bezug::Vorabend; }},
    {"morgen", "in %1 Michaelis", [](const Termin &t, int) { return t.art == TerminArt::Fest && t.bezug == Bezug::TagNach; }},
    {"vigil", "in %1 Michaelis", [](const Termin &t, int) { return t.art == TerminArt::Fest && t.bezug == Bezug::Vorabend; }},
    {"oktav", "in %1 Michaelis", [](const Termin &t, int) { return t.art == TerminArt::Fest && t.bezug == Bezug::Oktav; }},
    {"um", "%1 Michaelis", [](const Termin &t, int) { return t.art == TerminArt::Fest && t.bezug == Bezug::Um; }},
    {"singen", "Dominica %1 Laetare",
     [](const Termin &t, int) { return t.art == TerminArt::Sonntag && t.sonntag.art == Sonntagsart::Laetare; }},
    {"vorwort", "%1 Michaelis", [](const Termin &t, int) { return t.art == TerminArt::Fest && t.bezug == Bezug::Selbst; }},
    {"beiname", "Michaelis %1", [](const Termin &t, int) { return t.art == TerminArt::Fest && t.bezug == Bezug::Selbst; }},
    {"artikel", "Montag nach %1 3. Sonntag nach Trinitatis",
     [](const Termin &t, int) { return t.art == TerminArt::NachTrinitatis && t.nummer == 3 && t.bezug == Bezug::WochentagNach; }},
    {"fuell", "3. Sonntag nach %1 Trinitatis",
     [](const Termin &t, int) { return t.art == TerminArt::NachTrinitatis && t.nummer == 3; }},
    {"bezug", "Montag %1 nach Judica", montagNachJudica},
    {"endung", "3%1 Sonntag nach Trinitatis",
     [](const Termin &t, int) { return t.art == TerminArt::NachTrinitatis && t.nummer == 3; }},
    {"zeitraum", "%1 Osterfeiertagen", [](const Termin &t, int) { return t.art == TerminArt::Zeitraum; }},
    {"naehe", "%1 nach Martini", [](const Termin &t, int) { return t.art == TerminArt::Fest && t.bezug == Bezug::Nach; }},
    {"zwischen", "%1 Michaelis und Martini",
     [](const Termin &t, int) { return t.art == TerminArt::Fest && t.bezug == Bezug::Zwischen && t.bis; }},
    {"und", "zwischen Michaelis %1 Martini",
     [](const Termin &t, int) { return t.art == TerminArt::Fest && t.bezug == Bezug::Zwischen && t.bis; }},
    // a weekday within a feast's octave: the first after the feast
    {"binnen", "Freitag %1 octavam Michaelis",
     [](const Termin &t, int) { return t.art == TerminArt::Fest && t.bezug == Bezug::WochentagNach && t.wochentag == 5; }},
    // a filler between any two parts and after the last
    {"fueller", "%1 Montag %1 nach %1 Judica %1", montagNachJudica},
    {"relativ", "Montag %1 erit nach Judica", montagNachJudica},
};

// Used for name rows, where the table itself states the expected Termin. The weekday, the day
// count and the end of a span take no part in the comparison.
bool gleicheBedeutung(const Termin &a, const Termin &b)
{
    return a.art == b.art && a.nummer == b.nummer && a.sonntag == b.sonntag && a.fest == b.fest
           && a.zeitraum == b.zeitraum && a.bezug == b.bezug;
}

} // namespace

class TstWortschatz : public QObject
{
    Q_OBJECT

private slots:
    void keinSchluesselMitZweiBedeutungen();
    void faltet_data();
    void faltet();
    void geladenWieGebaut();
    void geladenFindetWieGebaut();
    void jedeZeileLiestSichZurueck();
    void quatemberWillSeinenTag();
    void nachsichtWieAbzaehlen();
};

void TstWortschatz::keinSchluesselMitZweiBedeutungen()
{
    // The conflicts are gathered when the lookups are built; joining them line by line shows all
    // of them in one failure message.
    const QStringList &k = Wortschatz::ausTabellen().konflikte();
    QVERIFY2(k.isEmpty(), qPrintable(k.join(QLatin1Char('\n'))));
}

// Spellings that the editions print for one word fold together; words that
// only look alike do not.
void TstWortschatz::faltet_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("gleich");
    // Grotefend, Glossar: u and v one letter in the Latin hands
    QTest::newRow("u for v at the start before a vowel") << "uigilia Ualentini" << "vigilia Valentini" << true;
    QTest::newRow("u for v after i before a vowel") << "natiuitatis diuisio" << "nativitatis divisio" << true;
    QTest::newRow("u for v after a consonant") << "aduentus inuencionis Siluestri" << "adventus invencionis Silvestri" << true;
    QTest::newRow("qu stays qu") << "quarta" << "qvarta" << false;
    QTest::newRow("tiu is not kiu") << "natiuitate" << "nativitate" << true;
    QTest::newRow("v for u at the start before a consonant") << "vnser vff" << "unser uff" << true;
    QTest::newRow("u after a and e stays u") << "octaua euangeliste" << "octava evangeliste" << true;
    QTest::newRow("a Roman numeral in u") << "uiij" << "viij" << true;
    QTest::newRow("a doubled t before ti") << "Matthias Matthiae" << "Mathias Mathie" << true;
    QTest::newRow("tz and cz are z") << "Creutz Pfincztag" << "Kreuz Pfinztag" << true;
    QTest::newRow("Chr is Cr at the start") << "Christtag Christoffel" << "Cristag Cristoffel" << true;
    QTest::newRow("an edition's brackets join") << "sa[bba]to Pe[tri]" << "sabbato Petri" << true;
    QTest::newRow("an umlaut's u is not v") << "über" << "veber" << false;
    QTest::newRow("uu is not vu") << "uuochen" << "vuochen" << false;
    QTest::newRow("u before a consonant stays u") << "Ulrich" << "Vlrich" << true;
}

void TstWortschatz::faltet()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, gleich);
    QCOMPARE(faltSchluessel(a) == faltSchluessel(b), gleich);
}

// The lookups the build folded and the program loads are those the tables
// give: written out again, they are the same text.
void TstWortschatz::geladenWieGebaut()
{
    const QByteArray geladen = Wortschatz::instanz().alsQuelltext(), gebaut = Wortschatz::ausTabellen().alsQuelltext();
    // Two empty or stunted texts would also be equal, so a minimum size comes before the
    // comparison.
    QVERIFY(geladen.size() > 100000);
    QCOMPARE(geladen, gebaut);
}

namespace {

// What the lookups give for a key, written out.
QString nachschlagen(const Wortschatz &w, const QString &k)
{
    // A key that is no number word gives a null pointer, written below as -1/-1 so that it still
    // compares as text.
    const Zahlwort *z = w.zahlwort(k);
    // The feast numbers are written in the order the lookup returns them, so a different order
    // counts as a difference.
    QStringList feste;
    for (const int f : w.mehrdeutig(k))
        feste.append(QString::number(f));
    // Putting every lookup into one string lets a single comparison cover them all and show which
    // one differs. QString::arg reads place markers of up to two digits, so %10 is not taken for
    // %1 followed by a zero.
    return QStringLiteral("„%1“: Rollen %2, Wochentag %3, Reihe %4, Zahl %5/%6, Quatember %7, ortsfest %8, "
                          "mehrdeutig [%9], Name %10")
        .arg(k)
        .arg(w.rollen(k))
        .arg(w.wochentag(k))
        .arg(int(w.reihe(k)))
        .arg(z ? z->wert : -1)
        .arg(z ? int(z->art) : -1)
        .arg(w.quatemberMittwoch(k))
        .arg(w.ortsfest(k))
        .arg(feste.join(QLatin1Char(' ')))
        .arg(w.name(k));
}

} // namespace

// The hash tables the build wrote find, key by key, what the lookups built
// from the tables find: every row's word, the short names of several feasts,
// every name, and keys no table has, on which a probe must end empty.
void TstWortschatz::geladenFindetWieGebaut()
{
    const Wortschatz &gebaut = Wortschatz::ausTabellen(), &geladen = Wortschatz::instanz();
    // The empty string is tried as a key too. Keys may occur more than once in the list; a repeat
    // is merely looked up again.
    QStringList schluessel{QString(), QStringLiteral("x"), QStringLiteral("gibtesnicht"), QStringLiteral("judicax")};
    // The lookups take folded keys, so table words and short names go through faltSchluessel
    // first; the keys from namen() are used as they are.
    for (const Eintrag &e : gebaut.eintraege())
        schluessel.append(faltSchluessel(e.text));
    for (const Fest &f : festkalender())
        for (const QString &m : f.mehrdeutig)
            schluessel.append(faltSchluessel(m));
    for (int id = 0; id < gebaut.namen().size(); ++id)
        schluessel.append(gebaut.namen().schluessel(id));
    int namen = 0, mehrdeutig = 0;
    for (const QString &k : schluessel) {
        // QCOMPARE leaves the test at the first key that differs, and the message shows both
        // written-out results.
        QCOMPARE(nachschlagen(geladen, k), nachschlagen(gebaut, k));
        // The comparison yields 0 or 1, which is added to the count. Name ids start at 0, so 0 is
        // a hit and only a negative id means not found.
        namen += gebaut.name(k) >= 0;
        mehrdeutig += !gebaut.mehrdeutig(k).isEmpty();
    }
    // Agreement alone would hold even if both sides found a name for this key, so the miss is also
    // checked as a value.
    QCOMPARE(geladen.name(QStringLiteral("gibtesnicht")), -1);
    // These minimums show that the loop met real hits; with mostly empty results the two sides
    // would agree without proving much.
    QVERIFY(namen > 1000);
    QVERIFY(mehrdeutig > 10);
}

// Picks a phrase by the row's role, reads it with leseTermin and checks the resulting Termin.
// Failures are collected instead of ending the test, so one run lists every row that reads
// wrongly.
void TstWortschatz::jedeZeileLiestSichZurueck()
{
    int gelesen = 0;
    QStringList fehler;
    for (const Eintrag &e : Wortschatz::ausTabellen().eintraege()) {
        // Prefix for each message: table, line, word and role, enough to find the row in its file.
        const QString wo = e.tabelle + QLatin1Char(':') + QString::number(e.zeile) + QStringLiteral(" „") + e.text
                           + QStringLiteral("“ (") + e.rolle + QStringLiteral("): ");
        // A name needs no phrase around it: the text is read alone and must give the meaning
        // stored with the row.
        if (e.rolle == QLatin1String("name")) {
            const TerminLesung l = leseTermin(e.text);
            if (!l.ok() || !gleicheBedeutung(l.termin, e.termin))
                fehler.append(wo + (l.ok() ? terminText(l.termin) : l.fehler));
            ++gelesen;
            continue;
        }
        // Here the row's value is a TerminArt. The phrase asks for the third Sunday, so both the
        // series and the number 3 must come back.
        if (e.rolle == QLatin1String("reihe")) {
            const auto art = TerminArt(e.wert);
            // Advent and Lent are counted from within ("3. Sonntag im ..."), the other series
            // after their starting day ("3. Sonntag nach ...").
            const bool imZeitraum = art == TerminArt::Advent || art == TerminArt::Fastenzeit;
            const QString phrase = (imZeitraum ? QStringLiteral("3. Sonntag im ") : QStringLiteral("3. Sonntag nach "))
                                   + e.text;
            const TerminLesung l = leseTermin(phrase);
            if (!l.ok() || l.termin.art != art || l.termin.nummer != 3)
                fehler.append(wo + phrase + QStringLiteral(" → ") + (l.ok() ? terminText(l.termin) : l.fehler));
            ++gelesen;
            continue;
        }
        if (e.rolle == QLatin1String("quatember"))
            continue; // quatemberWillSeinenTag
        // The value is an index into ortsfeste(). The error only has to end with that entry's
        // hint, which leaves room for words before it. Both phrases together count as one row
        // read.
        if (e.rolle == QLatin1String("ortsfest")) {
            // Refused with its reason, alone and as an anchor.
            for (const QString &phrase : {e.text, QStringLiteral("Montag nach ") + e.text}) {
                const TerminLesung l = leseTermin(phrase);
                if (l.ok() || !l.fehler.endsWith(ortsfeste().at(e.wert).hinweis))
                    fehler.append(wo + phrase + QStringLiteral(" → ") + (l.ok() ? terminText(l.termin) : l.fehler));
            }
            ++gelesen;
            continue;
        }
        const Probe *probe = nullptr;
        // The search runs to the end without a break, so with two entries for one role the later
        // would be used.
        for (const Probe &p : proben)
            if (e.rolle == QLatin1String(p.rolle))
                probe = &p;
        // A role without a phrase is an error, not a skip: whoever adds a role to the tables must
        // add its entry to proben or handle it above.
        if (!probe) {
            fehler.append(wo + QStringLiteral("keine Probe für die Rolle"));
            continue;
        }
        // For a "tag" row with the word "Tage" this gives "3 Tage vor Michaelis", to be read as 3
        // days before the feast.
        const QString phrase = QString::fromUtf8(probe->phrase).arg(e.text);
        const TerminLesung l = leseTermin(phrase);
        // The check runs only on a successful reading; after a failed one the message carries the
        // reader's error instead of a Termin.
        if (!l.ok() || !probe->stimmt(l.termin, e.wert))
            fehler.append(wo + phrase + QStringLiteral(" → ") + (l.ok() ? terminText(l.termin) : l.fehler));
        ++gelesen;
    }
    // The list is tested before the count, so the detailed messages appear first. The count then
    // guards against a nearly empty table, which would pass with no errors.
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    QVERIFY(gelesen > 500);
}

// A word for the Ember days without its weekday names the three days and
// picks none; with the weekday it is that day.
void TstWortschatz::quatemberWillSeinenTag()
{
    for (const Eintrag &e : Wortschatz::ausTabellen().eintraege()) {
        // "temporum" alone is left out of the German phrases; it is read as part of "quatuor
        // temporum" in the Latin phrase after the loop.
        if (e.rolle != QLatin1String("quatember") || e.text == QLatin1String("temporum"))
            continue;
        // The reading must fail yet offer the three days as suggestions, in the order Wednesday,
        // Friday, Saturday and with the anchor kept.
        const TerminLesung ohne = leseTermin(e.text + QStringLiteral(" nach Pfingsten"));
        QVERIFY2(!ohne.ok(), qPrintable(e.text));
        QCOMPARE(ohne.vorschlaege, QStringList({QStringLiteral("Quatembermittwoch nach Pfingsten"),
                                                 QStringLiteral("Quatemberfreitag nach Pfingsten"),
                                                 QStringLiteral("Quatembersamstag nach Pfingsten")}));
        const TerminLesung mit = leseTermin(QStringLiteral("Freitag ") + e.text + QStringLiteral(" nach Pfingsten"));
        QVERIFY2(mit.ok(), qPrintable(mit.fehler));
        // Whatever spelling the row has, the text written back is the same standard form.
        QCOMPARE(terminText(mit.termin), QStringLiteral("Quatemberfreitag nach Pfingsten"));
    }
    // The Latin route to the same kind of day: "feria sexta" is Friday, and the genitive "Luciae"
    // comes back as "Lucia".
    const TerminLesung latein = leseTermin(QStringLiteral("feria sexta quatuor temporum post Luciae"));
    QVERIFY2(latein.ok(), qPrintable(latein.fehler));
    QCOMPARE(terminText(latein.termin), QStringLiteral("Quatemberfreitag nach Lucia"));
}

// The tolerant lookup, indexed by deletions, finds what a scan over every
// structural word and every name's word finds: for each name's word and each
// structural word, with a letter left out, doubled or changed, the word is
// read as the one structural meaning within one edit, or the one saint's
// word, and as nothing where a second meaning or a name is within reach.
void TstWortschatz::nachsichtWieAbzaehlen()
{
    const Wortschatz &w = Wortschatz::instanz();
    constexpr std::uint32_t strukturell = RSonntag | RTag | RAbend | RVigil | RFueller;
    QVector<QPair<QString, QString>> bedeutungen; // word, its meaning
    // a weekday's number (Sunday for a word for Sunday), else the roles
    for (const QString &s : w.woerterMit(strukturell))
        bedeutungen.append({s, w.wochentag(s) >= 0 ? QString::number(w.wochentag(s))
                               : (w.rollen(s) & RSonntag) ? QStringLiteral("0")
                                                          : QStringLiteral("r") + QString::number(w.rollen(s) & strukturell)});
    for (const Eintrag &e : Wortschatz::ausTabellen().eintraege())
        if (e.rolle == QLatin1String("wochentag") && !(w.rollen(faltSchluessel(e.text)) & strukturell))
            bedeutungen.append({faltSchluessel(e.text), QString::number(e.wert)});
    QSet<QString> heilige, andere;
    QHash<QString, QSet<int>> feste; // a saint's word: the feasts whose names have it
    for (int id = 0; id < w.namen().size(); ++id)
        for (const QStringRef &n : w.namen().at(id).wortliste())
            if (n.size() >= 4) {
                const bool fest = w.namen().at(id).termin.art == TerminArt::Fest;
                (fest ? heilige : andere).insert(n.toString());
                if (fest)
                    feste[n.toString()].insert(w.namen().at(id).termin.fest);
            }
    heilige -= andere;
    for (const auto &b : bedeutungen) { // a structural word that a name has too is that word
        heilige.remove(b.first);
        andere.remove(b.first);
    }
    QStringList proben;
    auto abwandeln = [&proben](const QString &s) {
        const int m = s.size() / 2;
        proben << QString(s).remove(m, 1) << QString(s).insert(m, s.at(m)) << QString(s).replace(m, 1, QLatin1Char('x'));
    };
    for (const auto &b : bedeutungen)
        abwandeln(b.first);
    for (const QString &n : heilige)
        abwandeln(n);
    int gelesen = 0, namen = 0;
    for (const QString &p : qAsConst(proben)) {
        if (p.size() < 5 || w.rollen(p) || w.wochentag(p) >= 0)
            continue;
        QSet<QString> nah;
        QString erstes; // of one meaning: a weekday's word first, then by the alphabet
        bool name = false;
        auto vorn = [&w](const QString &a, const QString &b) {
            return (w.wochentag(a) >= 0) != (w.wochentag(b) >= 0) ? w.wochentag(a) >= 0 : a < b;
        };
        for (const auto &b : bedeutungen)
            if (editierabstand(p, b.first, 1) <= 1) {
                nah.insert(b.second);
                if (erstes.isEmpty() || vorn(b.first, erstes))
                    erstes = b.first;
            }
        QStringList namenNah;
        for (const QString &n : heilige + andere)
            if (editierabstand(p, n, 1) <= 1) {
                name = true;
                namenNah << n;
            }
        const QString soll = nah.size() == 1 && !name ? erstes : QString();
        QCOMPARE(w.nachsichtig(p), soll);
        gelesen += !soll.isEmpty();
        // one saint's word within reach, or several words of one feast's names only
        bool einFest = p.size() >= 8 && nah.isEmpty() && !namenNah.isEmpty() && !namenNah.contains(p);
        if (namenNah.size() == 1)
            einFest = einFest && heilige.contains(namenNah.first());
        else
            for (const QString &n : qAsConst(namenNah))
                einFest = einFest && heilige.contains(n) && feste.value(n).size() == 1
                          && feste.value(n) == feste.value(namenNah.first());
        std::sort(namenNah.begin(), namenNah.end());
        const QString heiliger = einFest ? namenNah.first() : QString();
        QVERIFY2(w.namenswortNachsichtig(p) == heiliger, qPrintable(p + QLatin1Char(' ') + namenNah.join(QLatin1Char(','))));
        namen += !heiliger.isEmpty();
    }
    QVERIFY(gelesen > 100);
    QVERIFY(namen > 100);
}

// Runs the private slots without creating an application object. The moc output is included after
// it because the Q_OBJECT class is defined in a source file, not a header.
QTEST_APPLESS_MAIN(TstWortschatz)
#include "tst_wortschatz.moc"
