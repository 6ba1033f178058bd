// The forms that registers, charters and chronicles write beyond the
// textbook ones: old and regional words, Latin grammar and fillers,
// inflected ordinals, introits, counted days, periods and vague dates, the
// Ember days, and the refusals where a text names no single day.
//
// Expected days were worked out independently of the program: Easter by
// Gauss's rule for the Gregorian calendar and Meeus's Julian rule (1530:
// 30 March greg., 17 April jul.; 1738: 6 April greg., 2 April jul., as in
// Grotefend's Easter tables), fixed days and weekdays by Julian Day numbers,
// computed with a separate script; each row gives the day in both calendars,
// in that calendar. A period is "first-last".
#include "auskunft.h"
#include "termin.h"
#include "unabhaengig.h"

#include <QtTest>

using namespace unabhaengig;

namespace {

// Reads a day written as "d.m.yyyy" in the given calendar and returns it as a QDate by way of the
// Julian Day number. QDate itself counts in the Gregorian calendar, so tag("17.4.1530", true)
// equals QDate(1530, 4, 27), while tag("17.4.1530", false) is QDate(1530, 4, 17). Results of both
// calendars can therefore be compared as plain QDates.
QDate tag(const QString &text, bool julianisch)
{
    // Three parts separated by dots are a precondition: at() below does no bounds handling of its
    // own, and toInt() turns a part that is no number into 0.
    const QStringList t = text.split(QLatin1Char('.'));
    return QDate::fromJulianDay(jd(t.at(2).toInt(), t.at(1).toInt(), t.at(0).toInt(), julianisch));
}

} // namespace

class TstLeser : public QObject
{
    Q_OBJECT

private slots:
    void formen_data();
    void formen();
    void gedcom_data();
    void gedcom();
    void auskunftSagtZeitraumUndVorbehalt();
    void wochentagIstPruefung_data();
    void wochentagIstPruefung();
    void wochentagDenDasFestNieHat();
    void nachsichtigGelesen_data();
    void nachsichtigGelesen();
    void ablehnungen_data();
    void ablehnungen();
    void langerTextWirdAbgelehnt();
    void ohneVorschlaege();
    void zeitraumOhneTage_data();
    void zeitraumOhneTage();
};

void TstLeser::formen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("jahr");
    QTest::addColumn<char>("art"); // G exact, Z period, E about, V before, N after
    QTest::addColumn<QString>("greg");
    QTest::addColumn<QString>("jul");

    QTest::newRow("Osterfeiertage, a period") << "in den Osterfeiertagen" << 1530 << 'Z' << "30.3.1530-1.4.1530" << "17.4.1530-19.4.1530";
    QTest::newRow("Pfingstfeiertage") << "Pfingstfeiertage" << 1530 << 'Z' << "18.5.1530-20.5.1530" << "5.6.1530-7.6.1530";
    QTest::newRow("Kreuzwoche, the week of Rogate") << "in der Kreuzwoche" << 1530 << 'Z' << "4.5.1530-10.5.1530" << "22.5.1530-28.5.1530";
    QTest::newRow("Karwoche") << "in der Karwoche" << 1738 << 'Z' << "30.3.1738-5.4.1738" << "26.3.1738-1.4.1738";
    QTest::newRow("a Sunday's week: Palmarum woche") << "in der Palmarum woche" << 1738 << 'Z' << "30.3.1738-5.4.1738" << "26.3.1738-1.4.1738";
    QTest::newRow("Weihnachtsfeiertage") << "während der Weihnachtsfeiertage" << 1738 << 'Z' << "25.12.1738-27.12.1738" << "25.12.1738-27.12.1738";
    QTest::newRow("um Michaelis: about") << "um Michaelis" << 1530 << 'E' << "29.9.1530" << "29.9.1530";
    QTest::newRow("vor Laurentii: before") << "vor Laurentii" << 1530 << 'V' << "10.8.1530" << "10.8.1530";
    QTest::newRow("nach Martini: after") << "nach Martini" << 1530 << 'N' << "11.11.1530" << "11.11.1530";
    QTest::newRow("nach Ostern alone: after Easter") << "nach Ostern" << 1738 << 'N' << "6.4.1738" << "2.4.1738";
    QTest::newRow("8 Tage vor Michaelis") << "8 Tage vor Michaelis" << 1530 << 'G' << "21.9.1530" << "21.9.1530";
    QTest::newRow("vier Wochen nach Martini") << "vier Wochen nach Martini" << 1530 << 'G' << "9.12.1530" << "9.12.1530";
    QTest::newRow("achtzehnter Tag nach Weihnachten: Christmas the first") << "der achtzehnte Tag nach Weihnachten" << 1530 << 'G' << "11.1.1530" << "11.1.1530";
    QTest::newRow("dritter Tag nach Pfingsten: Pentecost the first") << "am dritten Tag nach Pfingsten" << 1738 << 'G' << "27.5.1738" << "23.5.1738";
    QTest::newRow("zweiter Ostertag, inflected") << "am zweiten Ostertag" << 1530 << 'G' << "31.3.1530" << "18.4.1530";
    QTest::newRow("2. Ostertage, dative") << "am 2. Ostertage" << 1738 << 'G' << "7.4.1738" << "3.4.1738";
    QTest::newRow("vierter Ostertag") << "am vierten Ostertag" << 1738 << 'G' << "9.4.1738" << "5.4.1738";
    QTest::newRow("andern Pfingsttag") << "am andern Pfingsttag" << 1738 << 'G' << "26.5.1738" << "22.5.1738";
    QTest::newRow("introit: qua cantatur") << "dominica qua cantatur Laetare" << 1530 << 'G' << "9.3.1530" << "27.3.1530";
    QTest::newRow("introit: als man singet") << "am Sonntag als man singet Oculi" << 1530 << 'G' << "2.3.1530" << "20.3.1530";
    QTest::newRow("Vocem jucunditatis is Rogate") << "Vocem jucunditatis" << 1738 << 'G' << "11.5.1738" << "7.5.1738";
    QTest::newRow("Ad te levavi is the 1st of Advent") << "Dominica Ad te levavi" << 1738 << 'G' << "30.11.1738" << "3.12.1738";
    QTest::newRow("Pfingstabend, the eve, not Pentecost") << "Pfingstabend" << 1530 << 'G' << "17.5.1530" << "4.6.1530";
    QTest::newRow("Johannis Abend") << "Johannis Abend" << 1738 << 'G' << "23.6.1738" << "23.6.1738";
    QTest::newRow("Obent Martini") << "Obent Martini" << 1738 << 'G' << "10.11.1738" << "10.11.1738";
    QTest::newRow("Weihnachtsabend") << "Weihnachtsabend" << 1738 << 'G' << "24.12.1738" << "24.12.1738";
    QTest::newRow("Freitag Quatember Lucie") << "Freitag Quatember Lucie" << 1530 << 'G' << "19.12.1530" << "16.12.1530";
    QTest::newRow("Mantag noch Judica") << "Mantag noch Judica" << 1738 << 'G' << "24.3.1738" << "20.3.1738";
    QTest::newRow("Pfinztag, Thursday") << "Pfinztag nach Oculi" << 1530 << 'G' << "6.3.1530" << "24.3.1530";
    QTest::newRow("Ertag, Tuesday") << "Ertag vor Michaelis" << 1530 << 'G' << "23.9.1530" << "27.9.1530";
    QTest::newRow("Mittich nach Trinitatis") << "Mittich nach Trinitatis" << 1738 << 'G' << "4.6.1738" << "31.5.1738";
    QTest::newRow("Sonnabent vor Palmarum") << "Sonnabent vor Palmarum" << 1738 << 'G' << "29.3.1738" << "25.3.1738";
    QTest::newRow("Roman iiij") << "Dom. iiij p. Trin." << 1738 << 'G' << "29.6.1738" << "25.6.1738";
    QTest::newRow("Roman viiij") << "Dom. viiij p. Trin." << 1738 << 'G' << "3.8.1738" << "30.7.1738";
    QTest::newRow("Roman xiiij") << "Dom. xiiij p. Trin." << 1530 << 'G' << "31.8.1530" << "18.9.1530";
    QTest::newRow("fer. 6ta") << "fer. 6ta p. Judica" << 1738 << 'G' << "28.3.1738" << "24.3.1738";
    QTest::newRow("4. fer.") << "4. fer. post Invocavit" << 1738 << 'G' << "26.2.1738" << "22.2.1738";
    QTest::newRow("quarta feria") << "quarta feria post Invocavit" << 1738 << 'G' << "26.2.1738" << "22.2.1738";
    QTest::newRow("post Dominicam Reminiscere") << "feria secunda post Dominicam Reminiscere" << 1738 << 'G' << "3.3.1738" << "27.2.1738";
    QTest::newRow("in die sancti") << "in die sancti Michaelis" << 1738 << 'G' << "29.9.1738" << "29.9.1738";
    QTest::newRow("in profesto") << "in profesto Martini" << 1738 << 'G' << "10.11.1738" << "10.11.1738";
    QTest::newRow("ipso die") << "ipso die Martini" << 1738 << 'G' << "11.11.1738" << "11.11.1738";
    QTest::newRow("epithet apostoli") << "Andreae apostoli" << 1738 << 'G' << "30.11.1738" << "30.11.1738";
    QTest::newRow("epithet des heiligen Zwölfboten") << "Bartholomäi des heiligen Zwölfboten" << 1738 << 'G' << "24.8.1738" << "24.8.1738";
    QTest::newRow("leading uff sant") << "uff sant Jacobs tag" << 1738 << 'G' << "25.7.1738" << "25.7.1738";
    QTest::newRow("e for ae: Marie") << "Visitatio Marie" << 1738 << 'G' << "2.7.1738" << "2.7.1738";
    QTest::newRow("e for ae: Pasche") << "fer. II Pasche" << 1738 << 'G' << "7.4.1738" << "3.4.1738";
    QTest::newRow("weekday in a week") << "Dienstag in der Osterwoche" << 1738 << 'G' << "8.4.1738" << "4.4.1738";
    QTest::newRow("weekday in Holy Week") << "Mittwoch in der Karwoche" << 1738 << 'G' << "2.4.1738" << "29.3.1738";
    QTest::newRow("adjective inflected") << "am grünen Donnerstag" << 1738 << 'G' << "3.4.1738" << "30.3.1738";
    QTest::newRow("Sunday within the octave of Epiphany") << "Dom. infra oct. Epiph." << 1738 << 'G' << "12.1.1738"
                                                           << "8.1.1738";
    QTest::newRow("nächst") << "am nechsten Sonntag nach Michaelis" << 1738 << 'G' << "5.10.1738" << "1.10.1738";
    // 1 January 1738 is a Wednesday (Gregorian) and a Sunday (Julian): the next Sunday is a week on.
    QTest::newRow("Sonntag nach dem neuen Jahr") << "am Sonntag nach dem neuen Jahr" << 1738 << 'G' << "5.1.1738" << "8.1.1738";
    QTest::newRow("bald nach: after") << "bald nach Martini" << 1530 << 'N' << "11.11.1530" << "11.11.1530";
    QTest::newRow("kurz vor: before") << "kurz vor Pfingsten" << 1738 << 'V' << "25.5.1738" << "21.5.1738";
    QTest::newRow("paulo post festum") << "paulo post festum Michaelis" << 1530 << 'N' << "29.9.1530" << "29.9.1530";
    QTest::newRow("zwischen two Sundays") << "zwischen Ostern und Pfingsten" << 1738 << 'Z' << "6.4.1738-25.5.1738" << "2.4.1738-21.5.1738";
    QTest::newRow("inter ... et, in Latin") << "inter festum Pasche et Pentecostes" << 1530 << 'Z' << "30.3.1530-18.5.1530" << "17.4.1530-5.6.1530";
    QTest::newRow("zwischen with a name that has its und") << "zwischen Peter und Paul und Jacobi" << 1738 << 'Z' << "29.6.1738-25.7.1738" << "29.6.1738-25.7.1738";
    QTest::newRow("zwischen a feast and a Sunday") << "zwischen Lichtmess und Ostern" << 1738 << 'Z' << "2.2.1738-6.4.1738" << "2.2.1738-2.4.1738";
    QTest::newRow("zwischen to a period's last day") << "zwischen Ostern und den Pfingstfeiertagen" << 1738 << 'Z' << "6.4.1738-27.5.1738" << "2.4.1738-23.5.1738";
    QTest::newRow("zwischen from a period's first day") << "zwischen den Osterfeiertagen und Pfingsten" << 1738 << 'Z' << "6.4.1738-25.5.1738" << "2.4.1738-21.5.1738";
    QTest::newRow("Woche nach Pfingsten: the Whitsun week") << "in der Woche nach Pfingsten" << 1738 << 'Z' << "25.5.1738-31.5.1738" << "21.5.1738-27.5.1738";
    // w for v (Grotefend, Glossar): the epithet is read, so the Evangelist (27.12.) is not the Baptist
    QTest::newRow("w for v: ewangeliste") << "in festo sancti Johannis ewangeliste" << 1738 << 'G' << "27.12.1738" << "27.12.1738";
    QTest::newRow("w for v: Silwester") << "Silwestri" << 1738 << 'G' << "31.12.1738" << "31.12.1738";
    // u and v one letter, w their double: "vnser", "frawen" (Lichtmess 2.2.), "octaua" (Epiphany 6.1. + 7)
    QTest::newRow("v for u, aw for au") << "an vnser lieben frawen tag lichtmess" << 1738 << 'G' << "2.2.1738" << "2.2.1738";
    QTest::newRow("u for v in Latin") << "in octaua Epiphanie" << 1738 << 'G' << "13.1.1738" << "13.1.1738";
    // Grotefend, Glossar: Fastnacht (Easter - 47), Aftermontag (Tuesday), Marterwoche (Palm Sunday to
    // Holy Saturday), dies sanctus Paschae; Heiligenverzeichnis: Remigius 1.10., Katharina 25.11.
    QTest::newRow("a doubled consonant is one") << "an der Fassnacht" << 1738 << 'G' << "18.2.1738" << "14.2.1738";
    QTest::newRow("Aftermontag is Tuesday") << "am Afftermontag nach Remigii" << 1738 << 'G' << "7.10.1738" << "3.10.1738";
    QTest::newRow("dative of a period") << "in der Marterwochen" << 1738 << 'Z' << "30.3.1738-5.4.1738" << "26.3.1738-1.4.1738";
    QTest::newRow("weak genitive of a name in -e") << "an sant Katherinen abent" << 1738 << 'G' << "24.11.1738" << "24.11.1738";
    QTest::newRow("sancto before a name") << "in die sancto Pasche" << 1738 << 'G' << "6.4.1738" << "2.4.1738";
    // Low German (Schiller/Lübben: donnersdach, na, vrīdach, Pinxten; Michael 29.9.) and an introit as the anchor
    QTest::newRow("Low German weekday and na") << "Donnersdach na Michelis" << 1738 << 'G' << "2.10.1738" << "5.10.1738";
    QTest::newRow("Low German genitive weekday") << "des Vrydages vor Pinxten" << 1738 << 'G' << "23.5.1738" << "19.5.1738";
    QTest::newRow("epithets after the eve") << "up sunte Jacobs avent des hilgen apostels" << 1738 << 'G' << "24.7.1738"
                                           << "24.7.1738";
    QTest::newRow("a weekday in den Pfingsten") << "Dingsdach in den Pinxten" << 1738 << 'G' << "27.5.1738" << "23.5.1738";
    // ordinal endings of Latin registers (secunda, tertia); Grotefend, Glossar: krummer Mittwoch (Easter - 4)
    QTest::newRow("2da and Paschatis") << "feria 2da Paschatis" << 1738 << 'G' << "7.4.1738" << "3.4.1738";
    QTest::newRow("3tia") << "Dominica 3tia Adventus" << 1738 << 'G' << "14.12.1738" << "17.12.1738";
    QTest::newRow("the Wednesday of Holy Week") << "am guten mittwoch" << 1738 << 'G' << "2.4.1738" << "29.3.1738";
    QTest::newRow("an introit as the anchor") << "feria secunda proxima post dominicam qua cantatur Oculi" << 1738 << 'G'
                                              << "10.3.1738" << "6.3.1738";
    // Ember words after the anchor (Grotefend, Glossar: quatuor tempora; Lucia 13.12., Pentecost + 5)
    QTest::newRow("Ember words after the anchor") << "feria quarta post Lucie in quatuor temporibus" << 1738 << 'G' << "17.12.1738" << "20.12.1738";
    QTest::newRow("Ember word before its weekday") << "Quatember Samstag in der Fasten" << 1738 << 'G' << "1.3.1738" << "25.2.1738";
    QTest::newRow("Ember words last, quatuor temporum") << "feria sexta post Pentecosten quatuor temporum" << 1738 << 'G' << "30.5.1738" << "26.5.1738";
    // honorifics inside a Latin name, epithets before the word for day, German -s for Latin -i
    QTest::newRow("beate inside the name") << "ipso die annunciationis beate Marie virginis" << 1738 << 'G' << "25.3.1738" << "25.3.1738";
    QTest::newRow("epithets before tag") << "an sant Jacobs des merern zwelfbotten tag" << 1738 << 'G' << "25.7.1738" << "25.7.1738";
    QTest::newRow("German genitive of a Latin -i name") << "sant Martins tag" << 1738 << 'G' << "11.11.1738" << "11.11.1738";
    // a weekday after a feast's octave day (feast + 7; Grotefend, Glossar: octava): Epiphany 6.1., Martin 11.11.
    QTest::newRow("Sunday after the octave of a feast") << "Dom. post octavam Epiphaniae" << 1738 << 'G' << "19.1.1738" << "15.1.1738";
    QTest::newRow("Monday after the octave of a feast") << "feria secunda post octavam Martini" << 1738 << 'G' << "24.11.1738" << "20.11.1738";
    // A day counted across 1 January lies in the year given, from the feast
    // of the year before or after: John the Evangelist 27.12.1737 + 7; Silvester
    // 31.12.1737 + 1; New Year 1.1.1739, a Thursday (greg.), a Monday (jul.).
    QTest::newRow("octave of 27 December in January of the year given") << "octava Johannis evangelistae" << 1738 << 'G' << "3.1.1738" << "3.1.1738";
    QTest::newRow("morrow of Silvester in the year given") << "in crastino Silvestri" << 1738 << 'G' << "1.1.1738" << "1.1.1738";
    // Editors' marks and leading words: Peter and Paul 29.6.1738 is a Sunday
    // (greg.), a Thursday (jul.); Martin 11.11.1738 a Tuesday (greg.), a Saturday (jul.).
    QTest::newRow("expansions in brackets joined") << "sa[bba]to post Pe[tri] et Pau[li]" << 1738 << 'G' << "5.7.1738" << "1.7.1738";
    QTest::newRow("a supplied word kept") << "in die [sancti] Viti" << 1738 << 'G' << "15.6.1738" << "15.6.1738";
    QTest::newRow("a footnote's mark dropped") << "Martini[1]" << 1738 << 'G' << "11.11.1738" << "11.11.1738";
    QTest::newRow("a preposition before the weekday") << "uff Fritag nach Martini" << 1738 << 'G' << "14.11.1738" << "17.11.1738";
    QTest::newRow("sequenti die, the day after") << "sequenti die Martini" << 1738 << 'G' << "12.11.1738" << "12.11.1738";
    QTest::newRow("postquam") << "feria sexta postquam Martini" << 1738 << 'G' << "14.11.1738" << "17.11.1738";
    // The introit's first words, whatever follows (Oculi = Easter - 28,
    // Misericordia = Easter + 14), and an ordinal in -ende (Pentecost + 15).
    QTest::newRow("introit quoted at length") << "dominica die qua cantatur Oculi mei semper" << 1738 << 'G' << "9.3.1738" << "5.3.1738";
    QTest::newRow("introit in German, quoted at length") << "am Sonntag, als man singt Misericordia Domini plena est terra" << 1738 << 'G' << "20.4.1738" << "16.4.1738";
    QTest::newRow("an ordinal in -ende") << "am sechzehenden tag nach pfingsten" << 1738 << 'G' << "9.6.1738" << "5.6.1738";
    // Latin accusative after post (Circumcisio 1.1.1738, a Wednesday greg., a
    // Sunday jul.), an epithet before the name, the word for day inside one.
    QTest::newRow("accusative after post") << "feria quinta post Circumcisionem domini" << 1738 << 'G' << "2.1.1738" << "5.1.1738";
    QTest::newRow("an epithet before the name") << "am Tag nach dem Fest des Evangelisten Lukas" << 1738 << 'G' << "19.10.1738" << "19.10.1738";
    QTest::newRow("an epithet before the name that tells saints apart") << "des Evangelisten Johannis" << 1738 << 'G' << "27.12.1738" << "27.12.1738";
    QTest::newRow("the word for day inside a name") << "an sente Marien tage Magdalenen" << 1738 << 'G' << "22.7.1738" << "22.7.1738";
    // Philip and James 1.5.1738, a Thursday (greg.), a Monday (jul.).
    QTest::newRow("two names in the German genitive joined") << "an samstag nach sant Philipps und sant Jacobs tag" << 1738 << 'G' << "3.5.1738" << "6.5.1738";
    QTest::newRow("honorifics after the name") << "in crastino beate Agathe virginis et martiris gloriose" << 1738 << 'G' << "6.2.1738" << "6.2.1738";
    QTest::newRow("bb. for beatorum") << "in vigilia bb. Petri et Pauli apostolorum" << 1738 << 'G' << "28.6.1738" << "28.6.1738";
    QTest::newRow("the genitive, the word for day, the Latin noun") << "sant Pauls tag conversionis" << 1738 << 'G' << "25.1.1738" << "25.1.1738";
    QTest::newRow("Monday before New Year in December of the year given") << "Montag vor Neujahr" << 1738 << 'G' << "29.12.1738" << "25.12.1738";
    // Real charters' forms (kirchenbuchtexte-echt.tsv); Easter 1738 is 6.4.
    // (greg.), 2.4. (jul.); Michaelis 29.9.1738 a Monday (greg.), a Friday (jul.).
    // A weekday within the octave is the first after the feast (Grotefend,
    // Glossar: infra octavam), the relative clause's words dropped.
    QTest::newRow("a weekday within the Easter octave, a relative clause")
        << "sexta feria proxime ventura, que erit infra octavas festi paschalis celebris" << 1738 << 'G' << "11.4.1738" << "7.4.1738";
    QTest::newRow("the eighth day of a feast, an epithet after it")
        << "am achten tage natiuitatis Marie, der achtbaren jungfrauwen" << 1738 << 'G' << "15.9.1738" << "15.9.1738";
    // the second weekday after: a week after the first, also where the feast
    // falls on that weekday (greg.: 6.10. is the first Monday)
    QTest::newRow("the second Friday after Easter") << "dem andern freitag nach ostern" << 1738 << 'G' << "18.4.1738" << "14.4.1738";
    QTest::newRow("the second Monday after a feast on a Monday") << "den zweiten Montag nach Michaelis" << 1738 << 'G' << "13.10.1738" << "9.10.1738";
    QTest::newRow("the feast's noun after the saint, editors' marks")
        << "die beati Iohannis >decolacionis[1]" << 1738 << 'G' << "29.8.1738" << "29.8.1738";
    QTest::newRow("the feast's noun after beata virgo, an epithet after it")
        << "crastino beate uirginis natiuitatis supradicte" << 1738 << 'G' << "9.9.1738" << "9.9.1738";
    // Geiler Montag and the eve of Fastnacht are both Easter - 48 (Grotefend, Glossar: Fastnacht)
    QTest::newRow("two names of one day side by side") << "am gayln montag, der hl. vaßnacht abend" << 1738 << 'G' << "17.2.1738" << "13.2.1738";
}

// A weekday joined to a feast day ("Sabbato in die sancte Lucie") is the
// feast's day where it falls on that weekday; elsewhere it is refused, the
// nearest years before and after in which it does named, all reckoned here
// by Julian Day numbers.
void TstLeser::wochentagIstPruefung_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("monat");
    QTest::addColumn<int>("tagImMonat");
    QTest::addColumn<int>("wochentag");
    QTest::newRow("Sonntag Galli (16.10.)") << "Sonntag Galli" << 10 << 16 << 0;
    QTest::newRow("Sabbato in die sancte Lucie (13.12.)") << "Sabbato in die sancte Lucie" << 12 << 13 << 6;
    QTest::newRow("suntags an sant Agnesen tag (21.1.)") << "suntags an sant Agnesen tag" << 1 << 21 << 0;
    QTest::newRow("am freitag sant Georgen tage (23.4.)") << "am freitag sant Georgen tage" << 4 << 23 << 5;
    QTest::newRow("the eve: Feria tertia in vigilia Andreae (29.11.)") << "Feria tertia in vigilia Andreae" << 11 << 29 << 2;
    QTest::newRow("a feminine ordinal: tercia in die Galli") << "tercia in die Galli" << 10 << 16 << 2;
}

void TstLeser::wochentagIstPruefung()
{
    QFETCH(QString, text);
    QFETCH(int, monat);
    QFETCH(int, tagImMonat);
    QFETCH(int, wochentag);
    static const char *const namen[] = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
    for (const bool julianisch : {false, true})
        for (int jahr = 1; jahr <= 9999; jahr += 97) {
            const TerminAufloesung a = findeTermin(text, werteJahrAus(jahr, julianisch));
            const qint64 d = jd(jahr, monat, tagImMonat, julianisch);
            const QString wo = QStringLiteral("%1 %2: ").arg(jahr).arg(QLatin1String(julianisch ? "jul" : "greg"));
            if (unabhaengig::wochentag(d) == wochentag) {
                QVERIFY2(a.ok() && a.tage.size() == 1, qPrintable(wo + a.fehler));
                QCOMPARE(a.tage.first().datum.toJulianDay(), d);
                continue;
            }
            QVERIFY2(!a.ok(), qPrintable(wo + QStringLiteral("gelesen")));
            auto passt = [&](int j) { return j >= 1 && j <= 9999 && unabhaengig::wochentag(jd(j, monat, tagImMonat, julianisch)) == wochentag; };
            int vorher = jahr - 1, nachher = jahr + 1;
            while (vorher >= 1 && !passt(vorher))
                --vorher;
            while (nachher <= 9999 && !passt(nachher))
                ++nachher;
            const QString jahre = vorher >= 1 && nachher <= 9999 ? QStringLiteral("%1 und %2").arg(vorher).arg(nachher)
                                                                : QString::number(vorher >= 1 ? vorher : nachher);
            QVERIFY2(a.fehler.contains(QStringLiteral(", kein %1.").arg(QLatin1String(namen[wochentag]))), qPrintable(wo + a.fehler));
            QVERIFY2(a.fehler.contains(QStringLiteral("Kalender %1;").arg(jahre)), qPrintable(wo + jahre + QStringLiteral(": ") + a.fehler));
        }
}

// Corpus Christi is always a Thursday (Easter + 60): no year to name.
void TstLeser::wochentagDenDasFestNieHat()
{
    const TerminAufloesung nie = findeTermin(QStringLiteral("feria secunda in die corporis Christi"), werteJahrAus(1511, true));
    QVERIFY2(nie.fehler.contains(QStringLiteral("Auf einen Montag fällt der Tag nie.")), qPrintable(nie.fehler));
}

// Each form in both calendars, its Genauigkeit, and its written name read back.
void TstLeser::formen()
{
    QFETCH(QString, text);
    QFETCH(int, jahr);
    QFETCH(char, art);
    QFETCH(QString, greg);
    QFETCH(QString, jul);
    // Any letter other than Z, E, V and N counts as exact, G among them.
    const Genauigkeit genauigkeit = art == 'Z'   ? Genauigkeit::Zeitraum
                                    : art == 'E' ? Genauigkeit::Etwa
                                    : art == 'V' ? Genauigkeit::Vor
                                    : art == 'N' ? Genauigkeit::Nach
                                                 : Genauigkeit::Genau;
    // The Qt macros return from the function at the first mismatch, so a failing Gregorian pass
    // also ends the row before its Julian pass. The failure text for the date names the calendar.
    for (const bool julianisch : {false, true}) {
        // A row with a single day splits into a list of one, so first() serves every kind of row
        // and last() is needed for periods alone.
        const QStringList tage = (julianisch ? jul : greg).split(QLatin1Char('-'));
        const Jahresauswertung j = werteJahrAus(jahr, julianisch);
        const TerminAufloesung a = findeTermin(text, j);
        QVERIFY2(a.ok(), qPrintable(a.fehler));
        QCOMPARE(a.tage.size(), 1);
        const TerminTag &t = a.tage.first();
        QVERIFY2(t.datum == tag(tage.first(), julianisch),
                 qPrintable(QLatin1String(julianisch ? "jul: " : "greg: ") + slotTooltip(t.datum)));
        // Compared as int so that a mismatch prints the two values; the enumerators themselves
        // have no text for the test log unless one is registered.
        QCOMPARE(int(t.genauigkeit), int(genauigkeit));
        if (genauigkeit == Genauigkeit::Zeitraum)
            QCOMPARE(t.bis, tag(tage.last(), julianisch));

        // The name the program writes for a date must itself be readable and lead back to the same
        // day and qualifier in the same year. A change to the wording of names therefore has to go
        // together with the reader.
        const TerminAufloesung zurueck = findeTermin(t.name, j);
        QVERIFY2(zurueck.ok(), qPrintable(t.name + QStringLiteral(": ") + zurueck.fehler));
        QCOMPARE(zurueck.tage.first().datum, t.datum);
        QCOMPARE(int(zurueck.tage.first().genauigkeit), int(genauigkeit));
    }
}

// A Julian result line gives both calendars, while the GEDCOM value stays in the calendar of the
// question. The last two columns hold the same value in the two GEDCOM notations, which differ in
// how the calendar is marked.
void TstLeser::gedcom_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("jahr");
    QTest::addColumn<bool>("julianisch");
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<QString>("v551");
    QTest::addColumn<QString>("v7");

    // Julian 17 April 1530 is Gregorian 27 April (ten days apart).
    QTest::newRow("period, Julian") << "in den Osterfeiertagen" << 1530 << true
                                    << "Osterfeiertage: 17.4.1530 bis 19.4.1530 (jul.) - 27.4.1530 bis 29.4.1530 (greg.)"
                                    << "BET @#DJULIAN@ 17 APR 1530 AND @#DJULIAN@ 19 APR 1530"
                                    << "BET JULIAN 17 APR 1530 AND JULIAN 19 APR 1530";
    // In the Gregorian calendar there is no second date in the line and no calendar mark, so both
    // GEDCOM columns are equal.
    QTest::newRow("period, Gregorian") << "Osterfeiertage" << 1530 << false << "Osterfeiertage: 30.3.1530 bis 1.4.1530"
                                       << "BET 30 MAR 1530 AND 1 APR 1530" << "BET 30 MAR 1530 AND 1 APR 1530";
    // The qualifier is repeated for each calendar in the line. By 1738 the calendars are eleven
    // days apart: 29 September + 11 = 10 October, against ten days in the 1530 row.
    QTest::newRow("about, Julian") << "um Michaelis" << 1738 << true
                                   << "um Michaelis: etwa 29.9.1738 (jul.) - etwa 10.10.1738 (greg.)"
                                   << "ABT @#DJULIAN@ 29 SEP 1738" << "ABT JULIAN 29 SEP 1738";
    // The name written back is the program's own form, here the nominative, not the genitive that
    // was typed.
    QTest::newRow("before") << "vor Laurentii" << 1738 << false << "vor Laurentius: vor 10.8.1738" << "BEF 10 AUG 1738"
                            << "BEF 10 AUG 1738";
    QTest::newRow("after, Julian") << "nach Martini" << 1738 << true
                                   << "nach Martini: nach 11.11.1738 (jul.) - nach 22.11.1738 (greg.)"
                                   << "AFT @#DJULIAN@ 11 NOV 1738" << "AFT JULIAN 11 NOV 1738";
    QTest::newRow("exact stays plain") << "Judica" << 1738 << true
                                       << "Judica/Passionssonntag: 19.3.1738 (jul.) - 30.3.1738 (greg.)"
                                       << "@#DJULIAN@ 19 MAR 1738" << "JULIAN 19 MAR 1738";
}

void TstLeser::gedcom()
{
    QFETCH(QString, text);
    QFETCH(int, jahr);
    QFETCH(bool, julianisch);
    const TerminAufloesung a = findeTermin(text, werteJahrAus(jahr, julianisch));
    QVERIFY2(a.ok(), qPrintable(a.fehler));
    // Called without a version, terminErgebnis gives the notation of the v551 column; the V7 form
    // has to be asked for.
    const Ergebnis e = terminErgebnis(a.tage.first(), julianisch);
    QTEST(e.zeile, "zeile");
    QTEST(e.gedcom, "v551");
    QTEST(terminErgebnis(a.tage.first(), julianisch, GedcomVersion::V7).gedcom, "v7");
    // INT takes a single date: a range or a qualified date keeps its form.
    if (!e.gedcom.startsWith(QLatin1Char('@')))
        QCOMPARE(interpretiertesDatum(e.gedcom, QStringLiteral("x")), e.gedcom);
}

// The composition every front end takes its lines from says the range and
// the qualifier too, also with the register's words.
void TstLeser::auskunftSagtZeitraumUndVorbehalt()
{
    // The settings object is shared by both questions below. The first relies on the default
    // GEDCOM notation, and the version is switched only before the second, so the order matters.
    Einstellungen e;
    e.isJulianisch = true;
    e.wortlaut = true;
    const Terminauskunft zeitraum = terminAuskunft(QStringLiteral("in den Osterfeiertagen"), 1530, e);
    QVERIFY2(zeitraum.ok(), qPrintable(zeitraum.fehler));
    QCOMPARE(zeitraum.treffer.first().datum, QStringLiteral("BET @#DJULIAN@ 17 APR 1530 AND @#DJULIAN@ 19 APR 1530"));
    QCOMPARE(zeitraum.treffer.first().ergebnis.gedcom, zeitraum.treffer.first().datum); // INT takes no range
    e.gedcom = GedcomVersion::V7;
    const Terminauskunft um = terminAuskunft(QStringLiteral("um Michaelis"), 1738, e);
    QCOMPARE(um.treffer.first().datum, QStringLiteral("ABT JULIAN 29 SEP 1738"));
    QCOMPARE(um.treffer.first().ergebnis.zeile, QStringLiteral("um Michaelis: etwa 29.9.1738 (jul.) - etwa 10.10.1738 (greg.)"));
    // The phrase keeps the qualifier as well and appends the year.
    QCOMPARE(um.phrase, QStringLiteral("um Michaelis 1738"));
}

// A structural word one letter off, or a long saint's name one letter off,
// is read as that word, and the note says what was read as what.
void TstLeser::nachsichtigGelesen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("gelesen"); // the reading's name
    QTest::addColumn<QString>("wort");    // "folded as folded"
    QTest::newRow("a weekday with a letter added") << "uff Fritagh nach Martini" << "Freitag nach Martini" << "„fritagh“ als „fritag“";
    QTest::newRow("a weekday with a letter changed") << "Mittwuch nach Martini" << "Mittwoch nach Martini" << "„mitvukh“ als „mitvokh“";
    QTest::newRow("the eve") << "in vigillia Martini" << "Vorabend von Martini" << "„vigillia“ als „vigilia“";
    QTest::newRow("nächst, dropped as a filler") << "negstin Montag nach Judica" << "Montag nach Judica/Passionssonntag" << "„negstin“ als „negsten“";
    QTest::newRow("the day") << "Martini feyertagk" << "Martini" << "„feiertagk“ als „feiertag“";
    QTest::newRow("a long saint's name, a letter doubled") << "Bartholomeii" << "Bartholomäus" << "„bartolomeii“ als „bartolomei“";
    QTest::newRow("a long saint's name, a letter added") << "Burkhardii" << "Burkhard" << "„burkhardii“ als „burkhardi“";
}

void TstLeser::nachsichtigGelesen()
{
    QFETCH(QString, text);
    QFETCH(QString, gelesen);
    QFETCH(QString, wort);
    const TerminLesung l = leseTermin(text);
    QVERIFY2(l.ok(), qPrintable(l.fehler));
    QCOMPARE(l.text, gelesen);
    const QString hinweis = QStringLiteral("Gelesen als „") + gelesen + QStringLiteral("“ (");
    bool gesagt = false;
    for (const QString &h : l.hinweise)
        gesagt = gesagt || (h.startsWith(hinweis) && h.contains(wort));
    QVERIFY2(gesagt, qPrintable(l.hinweise.join(QLatin1Char('\n'))));
}

void TstLeser::ablehnungen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("meldung");        // a part of the message
    QTest::addColumn<QStringList>("vorschlaege"); // exactly these, or empty for any

    const QStringList pfingstquatember{QStringLiteral("Quatembermittwoch nach Pfingsten"),
                                       QStringLiteral("Quatemberfreitag nach Pfingsten"),
                                       QStringLiteral("Quatembersamstag nach Pfingsten")};
    QTest::newRow("Quatember without its weekday picks none")
        << "Quatember nach Pfingsten" << "Der Quatember hat drei Tage" << pfingstquatember;
    QTest::newRow("Quatember in Latin without its weekday")
        << "quatuor temporum post Pentecosten" << "Der Quatember hat drei Tage" << pfingstquatember;
    QTest::newRow("Quatember on a Monday") << "Montag Quatember nach Pfingsten"
                                           << "Quatembertage sind Mittwoch, Freitag und Samstag" << pfingstquatember;
    QTest::newRow("Quatember alone") << "Quatember" << "Es fehlt, welcher Quatember" << QStringList();
    QTest::newRow("Ember words after the anchor, a Monday") << "feria secunda post Pentecosten quatuor temporum"
                                                        << "Quatembertage sind Mittwoch, Freitag und Samstag" << pfingstquatember;
    // James the Less is 1.5. with Philip: "des mindern" must not read St James's 25.7.
    QTest::newRow("an epithet that tells James the Less apart") << "sant Jacobs des mindern tag" << "Unbekannter Termin" << QStringList();
    QTest::newRow("ewangelisten before tag is not the Baptist") << "Johanns des ewangelisten tag" << "Unbekannter Termin" << QStringList();
    QTest::newRow("ewangelisten after the eve is not the Baptist") << "sant Johanns abent des ewangelisten" << "Unbekannter Termin" << QStringList();
    // Dropping "des Evangelisten" would read the Baptist's day.
    QTest::newRow("an epithet that tells saints apart stays") << "Johannis des Evangelisten" << "Unbekannter Termin"
                                                              << QStringList{QStringLiteral("Johannis evangelistae")};
    // A short form several feasts fit is refused, each candidate named.
    QTest::newRow("Luc. is Lukas or Lucia") << "Luc." << "„Lukas“ (18.10.) oder „Lucia“ (13.12.)"
                                            << QStringList{QStringLiteral("Lukas"), QStringLiteral("Lucia")};
    QTest::newRow("Kreuztag, two feasts of the Cross") << "Kreuztag" << "„Kreuzauffindung“ (3.5.) oder „Kreuzerhöhung“ (14.9.)"
                                                       << QStringList{QStringLiteral("Kreuzauffindung"),
                                                                      QStringLiteral("Kreuzerhöhung")};
    // Karl Borromäus (canonised 1610) shares the short name with Charlemagne.
    QTest::newRow("Karl is Charlemagne or Borromeo") << "Karl" << "„Karl der Große“ (28.1.) oder „Karl Borromäus“ (4.11.)"
                                                     << QStringList();
    QTest::newRow("Felix names all four of its feasts")
        << "Felicis" << "„Felix in Pincis“ (14.1.), „Nabor und Felix“ (12.7.), „Felix und Adauctus“ (30.8.) oder „Felix und Regula“ (11.9.)"
        << QStringList();
    // "ritag" is one letter off "eritag" (Ertag, Tuesday) and "fritag" (Friday).
    QTest::newRow("a word two weekdays are within reach of") << "Ritag nach Martini" << "„Dienstag“ oder „Freitag“"
                                                            << QStringList{QStringLiteral("Dienstag nach Martini"),
                                                                           QStringLiteral("Freitag nach Martini")};
    // A weekday no rule takes is never dropped, whatever reads the rest.
    QTest::newRow("a weekday before a name cut short") << "Sonntag Bartholom." << "Der Wochentag „Sonntag“ gehört zu keinem Teil"
                                                      << QStringList();
    // Only a saint's name of eight letters or more is guessed, never a Sunday's.
    QTest::newRow("a Sunday's name one letter off stays unread") << "Judicaa" << "Unbekannter Termin" << QStringList();
    QTest::newRow("a counted day needs its anchor") << "8 Tage vor" << "Unbekannter Termin" << QStringList();
    QTest::newRow("a period is no anchor") << "Montag nach den Osterfeiertagen" << "Unbekannter Termin" << QStringList();
    // Each church kept its dedication on its own day: no table has it.
    QTest::newRow("Kirchweih has no day of its own") << "auf der Kirchweih" << "„Kirchweih“ hat keinen festen Tag" << QStringList();
    QTest::newRow("Kirmes as an anchor") << "Montag nach der Kirmes" << "„Kirchweih“ hat keinen festen Tag" << QStringList();
    // Two names side by side that give two days: neither is chosen.
    QTest::newRow("two names of two days side by side") << "Michaelis, Martini" << "Die Teile nennen zwei verschiedene Tage"
                                                       << QStringList();
    QTest::newRow("a Sunday and a feast side by side") << "am Sonntag Lätare, Mariä Verkündigung"
                                                      << "Die Teile nennen zwei verschiedene Tage" << QStringList();
    // Only the first and the second weekday after a day are counted; a third
    // is not read as the first.
    QTest::newRow("a third weekday after stays unread") << "den dritten Montag nach Michaelis" << "Unbekannter Termin" << QStringList();
}

void TstLeser::ablehnungen()
{
    QFETCH(QString, text);
    QFETCH(QString, meldung);
    QFETCH(QStringList, vorschlaege);
    const TerminLesung l = leseTermin(text);
    QVERIFY2(!l.ok(), qPrintable(terminText(l.termin)));
    QVERIFY2(l.fehler.contains(meldung), qPrintable(l.fehler));
    if (!vorschlaege.isEmpty())
        QCOMPARE(l.vorschlaege, vorschlaege);
    // Every suggestion must be readable as it stands, otherwise choosing it would lead to the next
    // refusal. This is also checked for rows that leave the list of suggestions open.
    for (const QString &v : l.vorschlaege)
        QVERIFY2(leseTermin(v).ok(), qPrintable(v));
}

// Asked only whether a text reads, the reader gives the same answer
// without searching for suggestions.
void TstLeser::ohneVorschlaege()
{
    // Shows first that this misspelling does get suggestions by default; without that, the empty
    // list below would prove nothing.
    QVERIFY(!leseTermin(QStringLiteral("Judicaa")).vorschlaege.isEmpty());
    const TerminLesung ohne = leseTermin(QStringLiteral("Judicaa"), Vorschlaege::Ohne);
    QVERIFY(!ohne.ok());
    QVERIFY(ohne.vorschlaege.isEmpty());
    // Just the beginning is compared, which leaves the rest of the message free to differ when no
    // suggestions are sought.
    QVERIFY(ohne.fehler.startsWith(QStringLiteral("Unbekannter Termin „Judicaa“.")));
    QVERIFY(leseTermin(QStringLiteral("Montag nach Judica"), Vorschlaege::Ohne).ok());
}

// "zwischen" reads, but the year has no such period.
void TstLeser::zeitraumOhneTage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("jahr");
    QTest::addColumn<QString>("meldung");
    // Both ends are valid dates, but in 1738 Pentecost is 25 May and Easter 6 April. The ends are
    // not swapped to make a period of them.
    QTest::newRow("the end before the beginning") << "zwischen Pfingsten und Ostern" << 1738 << "endet vor seinem Anfang";
    // Which New Year a register meant depends on its year's beginning.
    QTest::newRow("no guess at the next year") << "zwischen Weihnachten und Neujahr" << 1738 << "endet vor seinem Anfang";
    // 1741 begins and ends on a Sunday (Gregorian), so both 1 January and 31 December are a first
    // Sunday after Christmas. The first would lie before Martini and the second after it, so
    // neither is chosen.
    QTest::newRow("a Sunday the year has twice") << "zwischen dem 1. Sonntag nach Weihnachten und Martini" << 1741
                                                  << "ist nicht eindeutig";
}

void TstLeser::zeitraumOhneTage()
{
    QFETCH(QString, text);
    QFETCH(int, jahr);
    QFETCH(QString, meldung);
    // These failures show up once the year is evaluated, hence findeTermin() and not leseTermin().
    // The Gregorian calendar is enough, as the rows were chosen for it.
    const TerminAufloesung a = findeTermin(text, werteJahrAus(jahr, false));
    QVERIFY(!a.ok());
    QVERIFY(a.tage.isEmpty());
    QVERIFY2(a.fehler.contains(meldung), qPrintable(a.fehler));
}

// A text far longer than any date is refused at once, with a message
// (bench_termin measures how fast).
void TstLeser::langerTextWirdAbgelehnt()
{
    // One unbroken word of 1,048,576 characters: the length has to be noticed before any costly
    // comparison with known names.
    const QString lang = QString(1 << 20, QLatin1Char('a'));
    const TerminLesung l = leseTermin(lang);
    QVERIFY(!l.ok());
    QVERIFY2(l.fehler.contains(QStringLiteral("zu lang")), qPrintable(l.fehler));
    // The second case is made of words that are readable one by one, 100 times 7 characters. Its
    // 700 characters must be refused for their length too, not for an unknown word.
    QString woerter;
    for (int i = 0; i < 100; ++i)
        woerter += QStringLiteral("Judica ");
    QVERIFY(leseTermin(woerter).fehler.contains(QStringLiteral("zu lang")));
}

// No application object is created, so nothing tested here may depend on an event loop or on
// widgets.
QTEST_APPLESS_MAIN(TstLeser)
#include "tst_leser.moc"
