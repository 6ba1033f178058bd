/*
 * Reads the command line into one set of options, runs the one mode they ask for and returns its
 * exit status. runCli makes a Lauf, whose start() parses, refuses contradictory options and then
 * calls a mode method. A mode first settles whatever can fail, printing errors and notes on the
 * error stream, and then fills an Ausgabe that writes to the output stream in large pieces and on
 * destruction. The options are complete before a mode starts, and the modes do not change them.
 */
#include "cli.h"

#include "auskunft.h"
#include "ausgabe.h"
#include "bistuemer.h"
#include "bistumsliste.h"
#include "gebiete.h"
#include "kirchenjahr.h"
#include "datei/lesen.h"
#include "gedcomdatei.h"
#include "stapel.h"
#include "termin.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringBuilder>
#include <QTextStream>

#include <sys/stat.h>
#include <unistd.h>

#ifndef FEIERTERMIN_VERSION
// Stands in when the build passes no version, so that --version still compiles and prints
// something.
#define FEIERTERMIN_VERSION "0"
#endif

namespace {

// Printed as it stands by --help, so nothing inside it can be a comment. Straight quotes may
// appear freely, but a closing parenthesis directly followed by one would end the raw string. The
// exit codes it promises are those of aufruffehler, umrechnungsfehler and the file modes; a change
// there belongs here too.
const char *const Hilfe = R"(Aufruf: feiertermin-cli [OPTIONEN] JAHR
       feiertermin-cli [OPTIONEN] JAHR TERMIN
       feiertermin-cli [OPTIONEN] --datum T.M.JJJJ
       feiertermin-cli [OPTIONEN] --stapel [DATEI]
       feiertermin-cli [OPTIONEN] --gedcom-datei DATEI [-o DATEI]

Wandelt Sonntage, Feste und andere Tage des Kirchenjahres in Kalenderdaten
und GEDCOM-Datumszeilen, im gregorianischen oder julianischen Kalender, mit
denselben Texten wie das Fenster von feiertermin.

Betriebsarten:
  JAHR              Schaltjahr- und Osterzeilen des Jahres, dann jeder Sonntag
                    mit Nummer, Namen und Datum. JAHR darf auch ein Bereich
                    sein; TSV und JSON tragen zu jedem Sonntag die Ergebnis-
                    und die GEDCOM-Zeile.
                      feiertermin-cli 2016
                      feiertermin-cli --format tsv 1700-1799
  JAHR TERMIN       ein Sonntag, Fest oder Tag des Jahres: Ergebniszeile und
                    GEDCOM-Zeile. TERMIN wie im Kirchenbuch, siehe unten.
                      feiertermin-cli -j 1738 Judica
                      feiertermin-cli 1750 "Dom. XXV p. Trin."
                      feiertermin-cli -j 1738 "fer. II p. Judica"
  --datum T.M.JJJJ  welcher Sonntag oder Tag des Kirchenjahres ein Datum ist,
                    gelesen im gewählten Kalender; ein Wochentag heißt nach
                    dem Sonntag davor („Mittwoch nach Judica/Passionssonntag“).
                    Fällt ein Fest auf den Tag, nennt es eine dritte Zeile
                    („Fest: Mariä Verkündigung“).
                      feiertermin-cli -j --datum 26.3.1738
  --stapel [DATEI]  eine ganze Liste, aus DATEI oder von der Standardeingabe,
                    wie eine Tabellenkalkulation sie speichert: getrennt
                    durch Tabulator, Semikolon oder Komma (aus der ersten
                    Zeile erkannt, oder aus einer Zeile „sep=;“ davor),
                    Anführungszeichen nach RFC 4180, UTF-8 (auch mit BOM)
                    oder sonst Windows-1252. Die Spalten nennt die Kopfzeile:
                    Jahr (Taufjahr, Anno, Year), Termin (Sonntag, Feiertag,
                    Datum laut Kirchenbuch, Tag) und wahlweise Kalender
                    (Stil) mit j, jul., julianisch, a. St., alter Stil oder
                    g, greg., gregorianisch, n. St., neuer Stil; sonst gilt
                    -j. Ohne Kopfzeile: JAHR, TERMIN, Kalender in dieser
                    Folge, oder --spalten. Jede Zeile kommt unverändert
                    zurück, in derselben Kodierung, mit denselben Zeilenenden,
                    an derselben Zeilennummer, angehängt ergebnis, gedcom und
                    fehler; leere Zeilen bleiben leer und sind kein Fehler.
                    Ein Name, den das Jahr zweimal hat, ist ein Fehler, der
                    beide Tage nennt. Eine Spalte Ort (Ortschaft, Place)
                    nennt das Gebiet einer Zeile ohne Gebiet wie der PLAC
                    zu --gedcom-datei; nennt der Ort keines oder zwei, gilt
                    --gebiet, sonst -j oder gregorianisch, und ein Hinweis
                    sagt es. Mit -f json hat jede Zeile ihre Hinweise
                    (hinweise), mit Gebiet oder Ort auch gebiet.
                      feiertermin-cli --stapel taufen.csv > taufen-datiert.csv
                      feiertermin-cli --stapel --spalten jahr=B,termin=C kb.csv
  --gedcom-datei DATEI
                    ein ganzer Stammbaum als GEDCOM-Datei (5.5.1 oder 7, wie
                    HEAD.GEDC.VERS sagt): jedes DATE, das kein GEDCOM-Datum
                    ist, aber als TERMIN mit Jahr lesbar („2 DATE Judica
                    1738“, „2 DATE (Judica 1738)“, „2 DATE INT 1738
                    (Judica)“, nach GEDCOM 7 ein DATE ohne Datum mit PHRASE),
                    wird das Datum, wie JAHR TERMIN es schreibt; der
                    Wortlaut bleibt nach 5.5.1 als NOTE daneben, nach 7 als
                    PHRASE. Den Kalender wählt der Ort (PLAC) des
                    Ereignisses, dessen Teile Gebiete nennen („Zwickau,
                    Sachsen“), sonst --gebiet, sonst -j oder gregorianisch.
                    Ein Name, den das Jahr zweimal hat, und ein Tag, den ein
                    Wechsel ausließ, bleiben stehen. Jede andere Zeile kommt
                    Byte für Byte zurück: UTF-8 (auch mit BOM), UTF-16,
                    ANSEL, ASCII oder Windows-1252 (ANSI), wie CHAR sagt. Die
                    Datei erscheint auf der Standardausgabe oder mit -o ganz
                    oder gar nicht, nie in der Eingabedatei selbst; der
                    Bericht (Standardfehlerausgabe oder --bericht) nennt
                    jede Zeile mit altem und neuem Wert und jeden stehen
                    gelassenen mit dem Grund.
                      feiertermin-cli --gedcom-datei baum.ged -o neu.ged

TERMIN (Groß- und Kleinschreibung, Umlaute, Satzzeichen, c/k, i/j, y/i,
w/v, ph/f, th/t, ae/e, c/t vor i und Vokal („tercia“, „tertia“), u/v/w nach
a und e und v/u am Wortanfang („frawen“, „vnser“), u/v vor einem Vokal am
Wortanfang, nach i und nach einem Konsonanten außer q („uigilia“,
„natiuitas“, „aduentus“), tz/cz/z („Creutz“, „Pfincztag“), Chr/Cr am
Wortanfang („Cristag“), doppelte Konsonanten („Fassnacht“, „Mathias“) und
die Klammern der Editionen („sa[bba]to“) zählen nicht):
  Sonntage          die Namen des Fensters und jede Hälfte eines Doppelnamens,
                    die üblichen Schreibweisen und lateinischen Formen:
                    „Judica“, „Okuli“, „Quinquagesimae“, „Pfingsten“; gezählte
                    Sonntage mit arabischen oder römischen Zahlen, auch in
                    Registerform: „3. Sonntag nach Trinitatis“, „3. So. n.
                    Trin.“, „Dom. III p. Trin.“, „Dom. xiiij p. Trin.“,
                    „Dominica 4 post Pentecosten“, „Dom. I Adventus“, gekürzt
                    „Dom. Sexag.“; nach dem Introitus: „Vocem jucunditatis“,
                    „dominica qua cantatur Laetare“, „am Sonntag als man
                    singet Oculi“; die Sonntage nach Trinitatis nach ihrem
                    Introitus, gezählt wie in den deutschen Bistümern vor 1570
                    und den lutherischen Agenden: „Domine in tua misericordia“
                    (1.), „Factus est Dominus“ (2.) bis „Si iniquitates“
                    (22.). Gezählt wird wie in den Kirchenbüchern: nach
                    Epiphanias bis Septuagesimae, nach Trinitatis bis zum
                    1. Advent, nach Weihnachten vom 25. Dezember an.
  Feste             deutsch oder lateinisch, auch im Genitiv und mit Beinamen:
                    „Michaelis“, „Martini“, „Johannis Baptistae“, „am Tag
                    Johannis des Täufers“, „in festo Michaelis“, „in die
                    sancti Viti“, „uff sant Jacobs tag“, „Andreae apostoli“,
                    „Bartholomäi des heiligen Zwölfboten“, „sannt Jörgen des
                    heiligen ritters und marterers tag“, „Visitatio
                    Marie“, „Karfreitag“, „Christi Himmelfahrt“; mit den
                    Namen der Volkssprache und der Regionen: „dem Obristen
                    Tage“ (6.1.), „Lichtweih“ (2.2.), „unser Frauen Tag, als
                    sie empfangen ward“ (8.12.), „als sie geboren ward“
                    (8.9.), „des heiligen Kreuzes Erfindung“ (3.5.) und
                    „Erhöhung“ (14.9.), „der eylf tusent meyde tag“ (21.10.),
                    „der nuwe Jarstag“, „Pauls tag conversionis“, „Stephans
                    tag inventionis“ (3.8.), „gayln montag“ (vor Fastnacht),
                    „Fest der heiligen Lanze“ (Freitag nach Quasimodogeniti);
                    Heilige aus Österreich, Bayern, Böhmen, Ungarn, der
                    Schweiz und dem Norden: „Koloman“, „Virgilii“, „Hemma“,
                    „Ludmilla“, „Stephani regis“ (20.8.), „Gebhard“,
                    „Kolumban“, „Heribert“, „Norbert“, „Olaui“, „Erici“;
                    niederdeutsch „to middewinter“ (25.12.). Weihnachten
                    und Christtag sind der 25. Dezember; Matthias ist in
                    Schaltjahren der 25. Februar. Quatember braucht den Tag:
                    „Quatembermittwoch nach Pfingsten“, „Freitag Quatember
                    Lucie“, „feria quarta post Lucie in quatuor
                    temporibus“; ohne ihn nennt die Meldung die drei Tage.
  Tage davon aus    ein Wochentag nach oder vor einem Sonntag oder Fest, streng
                    gezählt (der Montag nach einem Fest an einem Montag ist
                    eine Woche später), auch mit alten Wörtern:
                    „Montag nach Judica“, „Mantag noch Judica“, „Pfinztag nach
                    Oculi“, „Ertag vor Michaelis“, „Donnersdach na Michelis“,
                    „fer. II p. Judica“, „fer.
                    6ta p. Judica“, „feria quarta post Invocavit“, „sabbato
                    ante Palmarum“; der Tag danach oder davor: „in crastino
                    Martini“, „Tag vor Neujahr“; der Vorabend: „in vigilia
                    Pentecostes“, „in profesto Martini“, „Pfingstabend“,
                    „Johannis Abend“; die Oktav: „in octava Epiphaniae“,
                    die eines Sonntags ist der Sonntag danach: „dominica post
                    octavas Pasche“ (Misericordias Domini); ein Wochentag
                    nach der Oktav eines Festes: „dominica post octavam
                    Epiphaniae“ (der Sonntag nach dem 13.1.); der zweite
                    Wochentag danach ist der erste nach der Oktav: „dem andern
                    freitag nach ostern“; ein Wochentag in der Oktav ist der
                    erste nach dem Fest: „sexta feria infra octavas pasche“;
                    gezählte Tage: „8 Tage vor Michaelis“, „vier Wochen nach
                    Martini“; mit einer Ordnungszahl zählt der Tag selbst als
                    erster: „der achtzehnte Tag nach Weihnachten“ (11.1.),
                    „am zweiten Ostertage“ (Ostermontag), „am dritten
                    Christtag“ (27.12.), „am achten tage natiuitatis Marie“
                    (15.9.), „der dritte Tag vor Martini“ (9.11.);
                    römische Zahlen vor Tagen: „xiiij tage nach ostern“,
                    Zahlwörter in alter Schreibung: „am sechzehenden tag
                    nach pfingsten“.
                    „am Ostertage“ (Einzahl) ist Ostern, „in den Ostertagen“
                    die Feiertage. Ein Tag über den Jahreswechsel liegt im
                    angegebenen Jahr: „octava Johannis evangelistae“ 1346
                    ist der 3.1.1346, „Tag vor Neujahr“ 1738 der 31.12.1738.
                    Lateinische Wochentage auch ohne „feria“: „Tercia post
                    Remigii“, „3a post trinitatis“, „VIa“; „postquam“,
                    „sequenti die Martini“; der Akkusativ nach „post“: „post
                    Circumcisionem“, „uff Trinitatem“; das Festwort nach dem
                    Namen: „die beati Iohannis decolacionis“.
  Wochentag am Fest der Tag des Festes (seines Vorabends, seines Tags danach),
                    der Wochentag eine Probe: „Sabbato in die sancte Lucie“,
                    „suntags an sant Agnesen tag“, „Feria tercia in vigilia
                    omnium sanctorum“, „Sonntag Galli“. Fällt der Tag in
                    dem Jahr auf einen anderen Wochentag, ist das ein Fehler,
                    der die nächsten Jahre nennt, in denen er passt, und
                    jeden Jahresanfang, bei dem er passt, mit dem Tag.
  Füllwörter        „nächst“ in allen Formen, „proxima“, „nunc venturo“,
                    „proxime futuro“ ändern nichts, wo sie stehen, auch ein
                    Nebensatz damit („que erit infra octavas“);
                    Präpositionen und Artikel dürfen vor jedem Teil stehen
                    („uff Fritag nach Dionysii“); Zeichen der Herausgeber:
                    „sa[bba]to“ ist „sabbato“, „[recte: sexta]“ ersetzt das
                    Wort davor, „[1]“ zählt nicht. Ein Introitus darf
                    weitergehen: „dominica die qua cantatur Oculi mei
                    semper“, „am Sonntag, als man singt Misericordia Domini
                    plena est terra“.
  Zwei Namen        eines Tages nebeneinander: „am gayln montag, der hl.
                    vaßnacht abend“, gelesen, wo beide in jedem Jahr denselben
                    Tag geben; nennen sie zwei Tage, ist es ein Fehler mit
                    beiden.
  Nachsichtig       ein Wort ab fünf Buchstaben, einen Buchstaben neben einem
                    Wochentag, „nächst“, Abend, Tag oder Sonntag, gilt als
                    dieses Wort („Fritagh“, „Mittwuch“, „vigillia“), ein Heiligen-
                    name ab acht Buchstaben ebenso, wenn nur ein Fest passt
                    („Bartholomeii“); ein Hinweis sagt „Gelesen als …“. Liegt
                    ein Wort neben zwei Bedeutungen, ist es ein Fehler mit
                    beiden.
  Zeiträume         „in den Osterfeiertagen“, „Pfingstfeiertage“,
                    „Weihnachtsfeiertage“, „in der Kreuzwoche“, „Karwoche“,
                    „in der Woche nach Pfingsten“, „zwischen den zwei
                    Frauentagen“ (15.8. bis 8.9.), „zwischen Ostern und
                    Pfingsten“, „inter Pascha et Pentecosten“, ein Zeitraum
                    als Ende vom ersten oder bis zum letzten Tag: „zwischen
                    Ostern und den Pfingstfeiertagen“: GEDCOM BET … AND …
  Ungefähr          „um Michaelis“ (ABT), „vor Laurentii“ (BEF), „nach
                    Martini“, „bald nach Martini“ (AFT); die Ergebniszeile
                    sagt „etwa“, „vor“, „nach“.
  Sonntag oder Fest „Epiphanias“ allein ist der Sonntag des Fensters, in einem
                    Jahr ohne ihn das Fest (6. Januar) mit einem Hinweis; mit
                    „nach“, „vor“ und den anderen Wörtern oben immer das Fest.
                    „Ostern“ und „Pfingsten“ sind die Sonntage.
  Gewöhnlicher Tag  ein Name, den die Register meist für ein Fest schreiben,
                    den aber auch andere tragen, ist dieses Fest; ein Hinweis
                    nennt die anderen: „Johannis“ (24.6.; auch 29.8., 27.12.),
                    „Martini“ (11.11.; auch 4.7.), „Pauli“ (25.1.)
  Abgelehnt         was mehrere Tage meinen kann, mit den Kandidaten: „Luc.“
                    (Lukas oder Lucia), „Kreuztag“ und „des heiligen Kreuzes
                    Tag“ (3.5. oder 14.9.), „Quatember“ ohne Tag,
                    ein Introitus mehrerer Sonntage: „Exaudi Domine“ (Exaudi
                    oder 5. nach Trinitatis), „Adorate Deum“ (3. bis 6. nach
                    Epiphanias), „Dicit Dominus“, „Suscepimus“ (auch
                    Lichtmess; nach „dominica“ der 8. nach Trinitatis);
                    mit dem Grund, was jeder Ort anders hielt: „Kirchweih“,
                    „Bettag“, „Erntefest“, „Heiltum“.

Optionen:
  -j, --julianisch       julianischer Kalender (Vorgabe: gregorianisch)
  -f, --format FORMAT    text, tsv oder json (Vorgabe: text; im Stapel
                         behält text das Trennzeichen der Eingabe)
      --gedcom VERSION   GEDCOM-Datum nach 5 (5.5.1, Vorgabe: „@#DJULIAN@
                         31 MAR 1700“) oder 7 („JULIAN 31 MAR 1700“); zu
                         --gedcom-datei muss es die Version der Datei sein
      --evangelisch      Ostern der evangelischen Stände von 1700 bis 1775:
                         1724 am 9. April, 1744 am 29. März, je eine Woche vor
                         dem gregorianischen Ostern; jeder Sonntag und jedes
                         bewegliche Fest dieser Jahre rückt mit. Nur im
                         gregorianischen Kalender. TSV und JSON sagen in der
                         Spalte osterrechnung, welches Ostern galt.
                           feiertermin-cli --evangelisch 1724 Karfreitag
      --gebiet NAME      rechnet jeden Tag im Kalender, der im Gebiet an ihm
                         galt, und Ostern, wie es dort gehalten wurde (etwa
                         sachsen, bayern, zürich, schweden; Groß- und Klein-
                         schreibung und Umlaute zählen nicht). Die Ergebnis-
                         zeile sagt, welcher Kalender galt und warum; im Jahr
                         des Wechsels hat jeder Sonntag seinen Kalender; ein
                         Tag, den der Wechsel ausließ, wird abgelehnt. Nicht
                         mit -j oder --evangelisch. Im Stapel gilt es für die
                         Zeilen ohne eigenes Gebiet und ohne Ort, der eines
                         nennt.
                           feiertermin-cli --gebiet sachsen 1700 Invocavit
                           feiertermin-cli --gebiet zürich --datum 31.12.1700
      --gebiete          alle Gebiete mit ihren Kalenderwechseln und
                         Osterregeln
      --bistum NAME      die Heiligentage des Bistums (etwa regensburg,
                         konstanz, paderborn, auch der lateinische Name):
                         ein Heiliger, den das Bistum an einem eigenen Tag
                         feierte, steht an diesem Tag; die Feste, die nur das
                         Bistum hielt („Adventus Kiliani“ in Paderborn), sind
                         nur mit ihm bekannt. Ohne --bistum gilt mit --gebiet
                         das Bistum, in dem das Gebiet großenteils lag. Im
                         Stapel für alle Zeilen, zu --gedcom-datei für alle
                         Ereignisse.
                           feiertermin-cli -j --bistum bamberg 1300 "Otto von Bamberg"
      --bistuemer        alle Bistümer mit ihren Gebieten
      --jahresanfang STIL
                         der Jahresanfang der Quelle: weihnachten (25.12.
                         davor), neujahr (1.1.), maerz (1.3., Venedig),
                         verkuendigung (25.3. nach dem 1.1., Florenz, Trier),
                         verkuendigung-pisa (25.3. davor), ostern (Oster-
                         sonntag). JAHR ist das Jahr der Quelle; das Ergebnis
                         steht in heutiger Zählung und sagt, wo die Jahre
                         auseinandergehen; --wortlaut behält das Jahr der
                         Quelle, --datum liest das Datum im Jahr der Quelle.
                         Ohne die Option gilt der Jahresanfang des Gebiets
                         oder Bistums, wo die Quellen sicher sind, sonst der
                         1.1. Im Stapel für alle Zeilen, zu --gedcom-datei
                         für alle Ereignisse.
                           feiertermin-cli -j --jahresanfang weihnachten 1400 "Johannes Evangelist"
      --spalten LISTE    die Spalten des Stapels, gezählt ab 1 oder mit den
                         Buchstaben der Tabelle: jahr=2,termin=3 und wahlweise
                         kalender=4, gebiet=5 und ort=6; vor den Namen der
                         Kopfzeile.
      --wortlaut         der Wortlaut des TERMINs und das Jahr zum GEDCOM-Datum
                         (zu JAHR TERMIN und --stapel): nach GEDCOM 5.5.1 die
                         Zeilen „2 DATE @#DJULIAN@ 19 MAR 1738“ und
                         „2 NOTE Judica 1738“, in TSV, JSON und im Stapel eine
                         Spalte notiz; so lesen Programme wie Gramps das Datum
                         als Datum. Nach GEDCOM 7 „2 DATE JULIAN 19 MAR 1738“
                         und „3 PHRASE Judica 1738“, sonst eine Spalte phrase.
                           feiertermin-cli -j --wortlaut 1738 Judica
      --wortlaut=int     nach GEDCOM 5.5.1 das gedeutete Datum
                         „INT @#DJULIAN@ 19 MAR 1738 (Judica 1738)“, für
                         Programme, die es lesen (Gramps liest es als Text);
                         runde Klammern im Wortlaut werden eckig.
  -o, --ausgabe DATEI    zu --gedcom-datei: die umgerechnete Datei (Vorgabe:
                         Standardausgabe)
      --bericht DATEI    zu --gedcom-datei: der Bericht (Vorgabe:
                         Standardfehlerausgabe)
  -h, --help             diese Hilfe
  -v, --version          die Versionsnummer

Jahre reichen von 1 bis 9999. Rückgabewert: 0 bei Erfolg, 1 wenn sich eine
Umrechnung nicht machen lässt (unbekannter Termin, ein Sonntag, den das Jahr
nicht hat, ein Tag nur des julianischen Kalenders, ein Tag, den ein
Kalenderwechsel ausließ, eine fehlerhafte Zeile im Stapel), 2 bei einem
Aufruffehler. Bei einem Fehler bleibt die
Standardausgabe leer; nur der Stapel schreibt jede Zeile, auch die
fehlerhaften, und nennt auf der Standardfehlerausgabe die ersten 20.
--gedcom-datei gibt 0 zurück, wenn alles umgerechnet ist, 1, wenn ein
Wortlaut stehen blieb (der Bericht sagt, warum), 2 bei einem Aufruffehler
und 3 bei einer Datei, die sich nicht als GEDCOM lesen lässt (keine
GEDCOM-Datei, abgeschnitten, NUL-Bytes, zu lange Zeilen, eine Kodierung,
der die Bytes widersprechen); dann wird nichts geschrieben.
)";

// The settings of one run, with the defaults the help names. start() fills them option by option,
// and the checks for contradictions read fields set earlier, so the order of the blocks in start()
// matters.
struct Optionen {
    bool isJulianisch = false;
    Format format = Format::Text;
    GedcomVersion gedcom = GedcomVersion::V551;
    bool evangelisch = false; // the Protestant Easter of 1724 and 1744
    bool wortlaut = false;    // the register's words travel with the GEDCOM date
    bool interpretiert = false; // --wortlaut=int: under 5.5.1 as "INT … (…)"
    Spalten spalten;          // --spalten
    // Null means no territory was given; then isJulianisch and regel() decide. start() refuses a
    // territory together with -j or --evangelisch, so with a territory set both flags are false.
    const Gebiet *gebiet = nullptr; // --gebiet: calendar and Easter as kept there
    QString bistum;                       // --bistum: a key of bistuemer.h
    // Unset differs from any chosen style: it leaves the beginning of the year to the territory or
    // diocese, as the help describes.
    std::optional<Jahresstil> jahresanfang; // --jahresanfang
    Osterrechnung regel() const { return evangelisch ? Osterrechnung::Evangelisch : Osterrechnung::Kalender; }
    // The settings for one TERMIN or one --datum. The batch and the GEDCOM file do not go through
    // here: stapel() and gedcomDatei() copy the fields into their own option types, so a new
    // option has to be added in all three places.
    Einstellungen einstellungen() const
    {
        // The four values are matched by position to the first members of Einstellungen, so their
        // order must follow that type; the rest are set by name.
        Einstellungen e{isJulianisch, regel(), gedcom, wortlaut};
        e.interpretiert = interpretiert;
        e.gebiet = gebiet;
        e.bistum = bistum;
        e.jahresanfang = jahresanfang;
        return e;
    }
};

QString zitat(const QString &text)
{
    return QStringLiteral("„") % text % QStringLiteral("“");
}

QString kalenderName(bool isJulianisch)
{
    return isJulianisch ? QStringLiteral("julianisch") : QStringLiteral("gregorianisch");
}

// A year in digits from 1 to 9999; 0 with the message otherwise.
int leseJahr(const QString &text, QString &fehler)
{
    const QString t = text.trimmed();
    // At most nine digits, so that toInt() below cannot overflow: 999999999 still fits an int.
    // Empty text is no number either.
    bool zahl = !t.isEmpty() && t.size() <= 9;
    // Compares with ASCII digits because QChar::isDigit() would also accept the digits of other
    // scripts. Signs and inner spaces fail here, while leading zeros pass: "0800" becomes 800.
    for (const QChar c : t)
        zahl = zahl && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!zahl) {
        fehler = QStringLiteral("Ungültiges Jahr ") % zitat(t)
                 % QStringLiteral("; erwartet wird eine Zahl von 1 bis 9999 oder ein Bereich wie 1700-1799.");
        return 0;
    }
    const int jahr = t.toInt();
    // Catches numbers that are well formed but out of range, such as "0" or "12345". As 0 is not a
    // valid year, it can serve as the failure value for the callers.
    if (jahr < 1 || jahr > 9999) {
        fehler = QStringLiteral("Ungültiges Jahr ") % zitat(t)
                 % QStringLiteral(". Das Jahr muss zwischen 1 und 9999 liegen.");
        return 0;
    }
    return jahr;
}

// Where a range "1700-1799" (also with an en dash) divides its years: the
// first dash after the first character, else -1. Searched by hand: a
// regular expression's compilation cost a lookup a tenth of its time.
int bereichsstrich(const QString &text)
{
    // Starts at the second character, so a leading minus is not taken for a range: "-5" gives -1.
    // For "1700-1799" the result is 4, and the caller takes left(4) and mid(5). A dash found is
    // therefore at 1 or later, which is why callers test for > 0.
    for (int i = 1; i < text.size(); ++i)
        if (text.at(i) == QLatin1Char('-') || text.at(i) == QChar(0x2013))
            return i;
    return -1;
}

// The Sundays' numbers as text, made once.
const QString &nummer(int n)
{
    // Built on the first call and kept for the whole program, so the returned reference stays
    // valid. n must lie between 0 and MaxSonntage; QVector::at does not extend the table.
    static const QVector<QString> texte = [] {
        QVector<QString> t;
        // The bound is inclusive because slots count from 1: the last Sunday asks for the entry
        // MaxSonntage itself.
        for (int i = 0; i <= MaxSonntage; ++i)
            t.append(QString::number(i));
        return t;
    }();
    return texte.at(n);
}

// One run of the program: the two streams, the options and the notes already given. The mode
// methods return the exit status, so start() can pass it straight on. The streams are held by
// reference and must outlive the object.
class Lauf
{
public:
    Lauf(QTextStream &out, QTextStream &err) : m_out(out), m_err(err) {}

    // eingabe replaces standard input for --stapel; with null, stapel() opens stdin itself.
    int start(const QStringList &arguments, QIODevice *eingabe);

private:
    // For a call that cannot be carried out as written. Returns the status 2 so that a caller can
    // report and leave in one return statement, and adds the pointer to --help that a failed
    // conversion does not need.
    int aufruffehler(const QString &text)
    {
        m_err << "feiertermin-cli: " << text << '\n'
              << QStringLiteral("Alle Betriebsarten mit Beispielen zeigt: feiertermin-cli --help\n");
        return 2;
    }
    // For a call that is in order but whose day or year cannot be converted: status 1, and no
    // pointer to the help.
    int umrechnungsfehler(const QString &text)
    {
        m_err << "feiertermin-cli: " << text << '\n';
        return 1;
    }
    void hinweis(const QString &text) { m_err << "feiertermin-cli: Hinweis: " << text << '\n'; }
    // The notes on the calendar's history, each once a run.
    void kalenderhinweise(const QStringList &texte)
    {
        // Compares whole texts, so two notes that differ in a single date are both printed.
        // m_gesagt lasts as long as the run, hence the second answer of one --datum does not
        // repeat the note of the first.
        for (const QString &t : texte)
            if (!m_gesagt.contains(t)) {
                m_gesagt << t;
                hinweis(t);
            }
    }
    void osterHinweis(const QString &text);
    // The words beside the date: GEDCOM 7's PHRASE, 5.5.1's NOTE (not with INT).
    bool mitPhrase() const { return m_o.wortlaut && (m_o.gedcom == GedcomVersion::V7 || !m_o.interpretiert); }
    // One name for both the TSV column and the JSON key, so the two formats stay in step: "phrase"
    // with --gedcom 7, otherwise "notiz".
    QLatin1String phraseName() const { return QLatin1String(m_o.gedcom == GedcomVersion::V7 ? "phrase" : "notiz"); }

    int jahre(int von, int bis);
    int jahreImGebiet(int von, int bis);
    int gebieteListe();
    int termin(int jahr, const QString &text);
    int datum(const QString &text);
    void datumAusgeben(QString &s, const QString &text, const Datumsauskunft &d, bool kopf);
    int stapel(const QStringList &dateien, QIODevice *eingabe);
    int gedcomDatei(const QString &name, const QString &ausgabe, const QString &bericht, bool versionGesetzt);

    void jahrText(QString &s, const Jahresauswertung &j);
    void jahrTsv(QString &s, const Jahresauswertung &j, bool mitJahr);
    void jahrJson(QString &s, const Jahresauswertung &j);
    void sonntagJson(QString &s, int nr, const QString &name, const QDate &datum, const Ergebnis &e);

    QTextStream &m_out;
    QTextStream &m_err;
    // Filled by start() before any mode method runs; the modes read it without further checks.
    Optionen m_o;
    // The calendar notes already printed, kept by kalenderhinweise(). Other notes go through
    // hinweis() directly and are not remembered.
    QStringList m_gesagt;
};

// Works in a fixed order: parse, help and version, the single options, the lists of territories
// and dioceses, then the modes. Each refusal returns before anything reaches the output stream,
// which keeps standard output empty on a usage error.
int Lauf::start(const QStringList &arguments, QIODevice *eingabe)
{
    QCommandLineParser p;
    // Lets short options be joined: "-jf tsv" reads as -j and -f tsv, and "-fjson" as -f with the
    // value json.
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    // The same options for every run, made once.
    static const QCommandLineOption julianisch({QStringLiteral("j"), QStringLiteral("julianisch")},
                                               QStringLiteral("julianischer Kalender"));
    static const QCommandLineOption format({QStringLiteral("f"), QStringLiteral("format")},
                                           QStringLiteral("Ausgabeformat"), QStringLiteral("FORMAT"));
    static const QCommandLineOption gedcom(QStringLiteral("gedcom"), QStringLiteral("GEDCOM-Version"),
                                           QStringLiteral("VERSION"));
    static const QCommandLineOption datum(QStringLiteral("datum"), QStringLiteral("Datum benennen"),
                                          QStringLiteral("T.M.JJJJ"));
    static const QCommandLineOption stapel(QStringLiteral("stapel"), QStringLiteral("Liste umrechnen"));
    static const QCommandLineOption evangelisch(QStringLiteral("evangelisch"), QStringLiteral("evangelisches Ostern"));
    static const QCommandLineOption wortlaut(QStringLiteral("wortlaut"), QStringLiteral("Wortlaut im GEDCOM-Datum"));
    static const QCommandLineOption spalten(QStringLiteral("spalten"), QStringLiteral("Spalten des Stapels"),
                                            QStringLiteral("LISTE"));
    // Declared here instead of through addHelpOption(), so that the parser just records the option
    // and the program prints its own German text to m_out.
    static const QCommandLineOption hilfe({QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("hilfe")},
                                          QStringLiteral("Hilfe"));
    static const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                            QStringLiteral("Version"));
    static const QCommandLineOption gebiet(QStringLiteral("gebiet"), QStringLiteral("Gebiet"), QStringLiteral("NAME"));
    static const QCommandLineOption gebieteOption(QStringLiteral("gebiete"), QStringLiteral("alle Gebiete"));
    static const QCommandLineOption gedcomDateiOption(QStringLiteral("gedcom-datei"), QStringLiteral("GEDCOM-Datei"),
                                                      QStringLiteral("DATEI"));
    static const QCommandLineOption ausgabeOption({QStringLiteral("o"), QStringLiteral("ausgabe")},
                                                  QStringLiteral("Ausgabedatei"), QStringLiteral("DATEI"));
    static const QCommandLineOption berichtOption(QStringLiteral("bericht"), QStringLiteral("Berichtsdatei"),
                                                  QStringLiteral("DATEI"));
    p.addOptions({julianisch, format, gedcom, datum, stapel, evangelisch, wortlaut, spalten, gebiet, gebieteOption,
                  gedcomDateiOption, ausgabeOption, berichtOption, hilfe, version});
    // The place's reckoning: its diocese's saints' days, its beginning of the year (ortsauskunft.h).
    static const QCommandLineOption bistum(QStringLiteral("bistum"), QStringLiteral("Bistum"), QStringLiteral("NAME"));
    static const QCommandLineOption bistuemerOption(QStringLiteral("bistuemer"), QStringLiteral("alle Bistümer"));
    static const QCommandLineOption jahresanfang(QStringLiteral("jahresanfang"), QStringLiteral("Jahresanfang"),
                                                 QStringLiteral("STIL"));
    p.addOptions({bistum, bistuemerOption, jahresanfang});

    // --wortlaut takes no value but for its form "--wortlaut=int", which Qt's
    // parser cannot have beside the bare option.
    QStringList argliste = arguments;
    // Holds what follows "--wortlaut=", for instance "int". It stays empty for the bare option,
    // and also for "--wortlaut=" with nothing behind it, which then counts as the bare option.
    QString wortlautForm;
    for (QString &a : argliste) {
        // Everything after "--" is a positional argument and must reach the parser unchanged, even
        // where it looks like an option.
        if (a == QLatin1String("--"))
            break;
        if (a.startsWith(QLatin1String("--wortlaut="))) {
            // Cuts the value off and leaves the bare option: "--wortlaut=int" gives the form "int"
            // and the argument "--wortlaut", which the parser knows as an option without a value.
            wortlautForm = a.mid(int(qstrlen("--wortlaut=")));
            a = QStringLiteral("--wortlaut");
        }
    }
    // parse() reports errors to the caller, whereas process() would print them and end the
    // program. The first list entry is the program name, which Qt skips; without it the first real
    // argument would be lost.
    if (!p.parse(QStringList(QStringLiteral("feiertermin-cli")) + argliste)) {
        const QStringList unbekannt = p.unknownOptionNames();
        if (!unbekannt.isEmpty()) {
            const QString &name = unbekannt.first();
            if (!name.isEmpty() && name.at(0).isDigit()) // "-5" is no option but a year below 1
                return aufruffehler(QStringLiteral("Ungültiges Jahr „-") % name
                                    % QStringLiteral("“. Das Jahr muss zwischen 1 und 9999 liegen."));
            // Puts back the dashes that Qt strips from the name: one for a single letter, two for
            // a longer name, so "x" is shown as "-x".
            return aufruffehler(QStringLiteral("Unbekannte Option ")
                                % zitat((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name)
                                % QLatin1Char('.'));
        }
        // Qt's message names the option: "Missing value after '--format'.",
        // or "Unexpected value after '--stapel'." for "--stapel=datei.csv".
        const QString text = p.errorText();
        // Takes the option's name from between the first and the last apostrophe. In "Missing
        // value after '--format'." they stand at 20 and 29, so mid(21, 8) gives "--format". Should
        // the message hold no such pair, the whole message is shown in place of the name.
        const int a = text.indexOf(QLatin1Char('\'')), b = text.lastIndexOf(QLatin1Char('\''));
        const QString name = a >= 0 && b > a ? text.mid(a + 1, b - a - 1) : text;
        if (text.startsWith(QLatin1String("Unexpected value")))
            return aufruffehler(QStringLiteral("Die Option ") % zitat(name) % QStringLiteral(" nimmt keinen Wert."));
        return aufruffehler(QStringLiteral("Zur Option ") % zitat(name) % QStringLiteral(" fehlt der Wert."));
    }
    // Help and version are answered before the options are checked against each other, so "-h"
    // works beside options that would otherwise be refused. An unknown option has already ended
    // the call above.
    if (p.isSet(hilfe)) {
        // The raw string holds UTF-8 bytes; streaming the char pointer directly would read them as
        // Latin-1 and spoil the umlauts.
        m_out << QString::fromUtf8(Hilfe);
        return 0;
    }
    if (p.isSet(version)) {
        m_out << "feiertermin-cli " << FEIERTERMIN_VERSION << '\n';
        return 0;
    }

    m_o.isJulianisch = p.isSet(julianisch);
    if (p.isSet(format)) {
        // Case and surrounding spaces do not count, so "JSON" is accepted. The error message below
        // quotes the value as it was typed.
        const QString f = p.value(format).trimmed().toLower();
        if (f == QLatin1String("text"))
            m_o.format = Format::Text;
        else if (f == QLatin1String("tsv"))
            m_o.format = Format::Tsv;
        else if (f == QLatin1String("json"))
            m_o.format = Format::Json;
        else
            return aufruffehler(QStringLiteral("Unbekanntes Format ") % zitat(p.value(format))
                                % QStringLiteral("; erlaubt sind text, tsv und json."));
    }
    // Must stand before the check of --wortlaut=int below, which depends on the version chosen
    // here.
    if (p.isSet(gedcom)) {
        const QString g = p.value(gedcom).trimmed();
        if (g == QLatin1String("5") || g == QLatin1String("5.5.1") || g == QLatin1String("551"))
            m_o.gedcom = GedcomVersion::V551;
        else if (g == QLatin1String("7") || g == QLatin1String("7.0"))
            m_o.gedcom = GedcomVersion::V7;
        else
            return aufruffehler(QStringLiteral("Unbekannte GEDCOM-Version ") % zitat(p.value(gedcom))
                                % QStringLiteral("; erlaubt sind 5 (für 5.5.1) und 7."));
    }

    m_o.evangelisch = p.isSet(evangelisch);
    if (m_o.evangelisch && m_o.isJulianisch)
        return aufruffehler(QStringLiteral("--evangelisch und -j schließen einander aus: Das evangelische Ostern "
                                           "von 1724 und 1744 ist ein Datum des gregorianischen Kalenders."));
    m_o.wortlaut = p.isSet(wortlaut);
    // "int" switches to the interpreted date; "notiz" and "note" are accepted as names of the
    // default form and change nothing. Any other word is refused instead of being ignored, since
    // the user would get a different GEDCOM line than expected.
    if (!wortlautForm.isEmpty()) {
        const QString f = wortlautForm.trimmed().toLower();
        if (f == QLatin1String("int"))
            m_o.interpretiert = true;
        else if (f != QLatin1String("notiz") && f != QLatin1String("note"))
            return aufruffehler(QStringLiteral("Unbekannte Form ") % zitat(wortlautForm)
                                % QStringLiteral(" zu --wortlaut; erlaubt sind --wortlaut (Datum und NOTE) und "
                                                 "--wortlaut=int (das gedeutete Datum INT)."));
        if (m_o.interpretiert && m_o.gedcom == GedcomVersion::V7)
            return aufruffehler(QStringLiteral("--wortlaut=int gehört zu GEDCOM 5.5.1; GEDCOM 7 kennt kein INT "
                                               "und schreibt den Wortlaut mit --wortlaut als PHRASE."));
    }
    if (p.isSet(spalten)) {
        if (!p.isSet(stapel))
            return aufruffehler(QStringLiteral("--spalten nennt die Spalten einer Liste und gehört zu --stapel."));
        // Writes the columns into m_o.spalten and returns the message, which is empty on success;
        // leseAlles() follows the same pattern.
        const QString fehler = leseSpalten(p.value(spalten), m_o.spalten);
        if (!fehler.isEmpty())
            return aufruffehler(fehler);
    }
    // The list stands alone: a JAHR, --datum, --stapel or --gebiet beside it is refused. --format
    // has been read by now and shapes the list.
    if (p.isSet(gebieteOption)) {
        if (!p.positionalArguments().isEmpty() || p.isSet(datum) || p.isSet(stapel) || p.isSet(gebiet))
            return aufruffehler(QStringLiteral("--gebiete zeigt die Gebiete und nimmt nichts weiter."));
        return gebieteListe();
    }
    if (p.isSet(gebiet)) {
        // The territory decides the calendar of every day and its Easter:
        // a calendar or an Easter rule given besides would contradict it.
        if (m_o.isJulianisch)
            return aufruffehler(QStringLiteral("--gebiet und -j schließen einander aus: Mit --gebiet gilt der Kalender, "
                                               "der dort an dem Tag galt."));
        if (m_o.evangelisch)
            return aufruffehler(QStringLiteral("--evangelisch und --gebiet schließen einander aus: Das Gebiet bestimmt "
                                               "die Osterrechnung (die evangelischen Stände etwa mit --gebiet sachsen)."));
        // Looked up once here, so that the modes work with a found territory and an unknown name
        // ends the call with a message that points to --gebiete.
        const GebietSuche g = findeGebiet(p.value(gebiet));
        if (!g.ok())
            return aufruffehler(g.fehler % QStringLiteral(" Alle Gebiete nennt „feiertermin-cli --gebiete“."));
        m_o.gebiet = g.gebiet;
    }

    if (p.isSet(bistuemerOption)) {
        if (!p.positionalArguments().isEmpty() || p.isSet(datum) || p.isSet(stapel) || p.isSet(bistum))
            return aufruffehler(QStringLiteral("--bistuemer zeigt die Bistümer und nimmt nichts weiter."));
        // The text reaches the stream when a is destroyed at the return; no call to schreibe() is
        // needed.
        Ausgabe a(m_out);
        a.text += bistumsliste(m_o.format);
        return 0;
    }
    if (p.isSet(bistum)) {
        const BistumSuche b = findeBistum(p.value(bistum));
        if (!b.ok())
            return aufruffehler(b.fehler % QStringLiteral(" Alle Bistümer nennt „feiertermin-cli --bistuemer“."));
        // Stores the key of the diocese found and not the words typed, so that a Latin name and a
        // German one lead to the same setting.
        m_o.bistum = b.bistum->schluessel;
    }
    if (p.isSet(jahresanfang)) {
        const Jahresstilwahl w = leseJahresstil(p.value(jahresanfang));
        if (!w.ok())
            return aufruffehler(w.fehler);
        m_o.jahresanfang = w.stil;
    }

    const QStringList argumente = p.positionalArguments();
    // Checked before the modes, so that -o beside a JAHR is refused instead of being dropped
    // without a word while the user waits for a file.
    if ((p.isSet(ausgabeOption) || p.isSet(berichtOption)) && !p.isSet(gedcomDateiOption))
        return aufruffehler(QStringLiteral("Die Optionen -o und --bericht gehören zu --gedcom-datei."));
    if (p.isSet(gedcomDateiOption)) {
        if (p.isSet(stapel) || p.isSet(datum) || !argumente.isEmpty())
            return aufruffehler(QStringLiteral("--gedcom-datei rechnet eine ganze Datei um und nimmt kein JAHR, "
                                               "keinen TERMIN, kein --datum und kein --stapel dazu."));
        if (m_o.wortlaut)
            return aufruffehler(QStringLiteral("--gedcom-datei behält den Wortlaut stets (GEDCOM 5.5.1: als NOTE, "
                                               "GEDCOM 7: als PHRASE); --wortlaut gehört nicht dazu."));
        if (p.isSet(format))
            return aufruffehler(QStringLiteral("--gedcom-datei schreibt wieder eine GEDCOM-Datei; --format gehört "
                                               "nicht dazu."));
        // The last argument tells whether --gedcom was given at all. m_o.gedcom cannot show that:
        // it is V551 both by default and with "--gedcom 5".
        return gedcomDatei(p.value(gedcomDateiOption), p.value(ausgabeOption), p.value(berichtOption),
                           p.isSet(gedcom));
    }
    if (p.isSet(datum) && p.isSet(stapel))
        return aufruffehler(QStringLiteral("--datum und --stapel schließen einander aus."));
    // The wording needs a TERMIN. A --datum has none, and neither has a JAHR alone: "--wortlaut
    // 1738" has one argument and is refused, "--wortlaut 1738 Judica" has two and passes.
    if (m_o.wortlaut && (p.isSet(datum) || (!p.isSet(stapel) && argumente.size() < 2)))
        return aufruffehler(QStringLiteral("--wortlaut übernimmt den Wortlaut eines TERMINs ins GEDCOM-Datum und "
                                           "gehört zu JAHR TERMIN oder --stapel."));
    if (p.isSet(datum)) {
        if (!argumente.isEmpty())
            return aufruffehler(QStringLiteral("Zu --datum gehört kein weiteres Argument (")
                                % zitat(argumente.join(QLatin1Char(' '))) % QStringLiteral(")."));
        // In this method the names datum and stapel mean the option objects, which hide the
        // methods of the same name; this-> reaches the methods.
        return this->datum(p.value(datum));
    }
    if (p.isSet(stapel)) {
        // Without an argument the list comes from standard input, so an empty list of files is no
        // error here.
        if (argumente.size() > 1)
            return aufruffehler(QStringLiteral("--stapel liest eine Datei oder die Standardeingabe, "
                                               "nicht mehrere Dateien."));
        return this->stapel(argumente, eingabe);
    }
    if (argumente.isEmpty())
        return aufruffehler(QStringLiteral("Es fehlt das JAHR, etwa: feiertermin-cli 2016"));

    QString fehler;
    const QString &jahrText = argumente.first();
    if (argumente.size() == 1) {
        // A range "1700-1799" (also with an en dash).
        const int strich = bereichsstrich(jahrText);
        // For "1700-1799" strich is 4, von 1700 and bis 1799. leseJahr() trims each half, so "1700
        // - 1799" in quotes works as well. Each half is checked separately, so the message names
        // the half that is wrong.
        if (strich > 0) {
            const int von = leseJahr(jahrText.left(strich), fehler);
            if (von == 0)
                return aufruffehler(fehler);
            const int bis = leseJahr(jahrText.mid(strich + 1), fehler);
            if (bis == 0)
                return aufruffehler(fehler);
            // Equal years pass: "1700-1700" is treated like the single year 1700, without the year
            // column and without the JSON array.
            if (bis < von)
                return aufruffehler(QStringLiteral("Ungültiger Jahresbereich ") % zitat(jahrText)
                                    % QStringLiteral(": Das erste Jahr muss vor dem zweiten liegen."));
            return jahre(von, bis);
        }
        const int jahr = leseJahr(jahrText, fehler);
        return jahr == 0 ? aufruffehler(fehler) : jahre(jahr, jahr);
    }
    // Comes before leseJahr(), which would call "1700-1799" an invalid year and hide the real
    // reason.
    if (bereichsstrich(jahrText) > 0)
        return aufruffehler(QStringLiteral("Ein Jahresbereich geht nur ohne TERMIN; einen Sonntag vieler "
                                           "Jahre rechnet --stapel mit einer Liste um."));
    const int jahr = leseJahr(jahrText, fehler);
    if (jahr == 0) {
        QString nichts;
        // Recognises swapped arguments. For "Judica 1738" the first is no year but the last is, so
        // the message proposes: feiertermin-cli 1738 "Judica". The words before the year are
        // joined again, and nichts takes a message that is not shown.
        if (leseJahr(argumente.last(), nichts) > 0)
            return aufruffehler(QStringLiteral("Erst das JAHR, dann der TERMIN, etwa: feiertermin-cli ")
                                % argumente.last().trimmed() % QStringLiteral(" \"")
                                % QStringList(argumente.mid(0, argumente.size() - 1)).join(QLatin1Char(' '))
                                % QStringLiteral("\""));
        return aufruffehler(fehler);
    }
    // TERMIN may arrive in several words when the shell's quotes were left out.
    return termin(jahr, argumente.mid(1).join(QLatin1Char(' ')));
}

// Appends one year as the window shows it: the lines on the leap year and Easter, a blank line,
// then a line for each Sunday. The second Easter line is printed for the Julian calendar alone.
void Lauf::jahrText(QString &s, const Jahresauswertung &j)
{
    s += j.schaltjahr % QLatin1Char('\n') % j.ostern % QLatin1Char('\n');
    if (j.isJulianisch)
        s += j.ostern2 % QLatin1Char('\n');
    s += j.ausgabe % QLatin1String("\n\n");
    // The number right-aligned in two places, the name left-aligned in 36
    // (as rightJustified and leftJustified would, never cut).
    static const QString leer(36, QLatin1Char(' '));
    const Sonntagsliste &l = j.sonntage;
    for (int k = 0; k < l.anzahl; ++k) {
        const Sonntag &so = l.eintraege[size_t(k)];
        // Slots count from 1 and entries from 0, so the test uses k + 1: numbers 1 to 9 get a
        // leading space and line up with the two-digit ones.
        if (k + 1 < 10)
            s += QLatin1Char(' ');
        s += nummer(k + 1);
        s += QLatin1String("  ");
        s += so.name;
        if (so.name.size() < leer.size())
            s.append(leer.constData(), leer.size() - so.name.size());
        // The window's tool tip; beside the Julian lines above it says its calendar.
        Textpuffer tooltip;
        schreibeTooltip(tooltip, so.datum);
        tooltip.anhaengen(s);
        s += QLatin1String(j.isJulianisch ? " (greg.)\n" : "\n");
    }
}

// Appends a row per Sunday without a header. mitJahr and m_o.evangelisch each add a column, and
// jahre() builds its header from the same two conditions; a change to one needs the other.
void Lauf::jahrTsv(QString &s, const Jahresauswertung &j, bool mitJahr)
{
    // Empty when the column is left out, so that its size adds nothing to the room reserved for a
    // row.
    const QString jahr = mitJahr ? QString::number(j.Jahr) : QString();
    const QString ostern = m_o.evangelisch ? osterrechnungName(j.osterrechnung, j.isJulianisch) : QString();
    const Sonntagsliste &l = j.sonntage;
    for (int k = 0; k < l.anzahl; ++k) {
        const Sonntag &so = l.eintraege[size_t(k)];
        const Sonntagstexte t = sonntagsTexte(so.datum, j.isJulianisch, m_o.gedcom);
        // Year, number, two names, the buffers, tabs and the Easter rule.
        Zeilenschreiber z(s, jahr.size() + 2 + 2 * so.name.size() + t.tooltip.n + t.datum.n + t.gedcom.n
                                 + ostern.size() + 10);
        // From here until the end of the loop body z writes through a raw pointer into s.
        // Appending to s directly in between could move its buffer and leave that pointer
        // dangling. The fixed characters come to nine at most, six tabs, the colon with its space
        // and the newline, and the 10 in the bound covers them; a further column must raise it.
        if (mitJahr) {
            z.text(jahr);
            z.zeichen('\t');
        }
        z.text(nummer(k + 1));
        z.zeichen('\t');
        z.text(so.name);
        z.zeichen('\t');
        z.text(t.tooltip);
        z.zeichen('\t');
        // The result column is put together from its pieces, the name, a colon and the date, which
        // spares building a result string for each row.
        z.text(so.name);
        z.wort(": ");
        z.text(t.datum);
        z.zeichen('\t');
        z.text(t.gedcom);
        if (m_o.evangelisch) {
            z.zeichen('\t');
            z.text(ostern);
        }
        z.zeichen('\n');
    }
}

// Appends one object on a single line with the closing brace as its last character and no newline.
// jahreImGebiet() and termin() rely on this: they chop that brace off, add further keys and close
// the object again.
void Lauf::sonntagJson(QString &s, int nr, const QString &name, const QDate &datum, const Ergebnis &e)
{
    // nr: the Sunday slot; null for a day that is none of the year's Sundays
    s += QLatin1String("{\"nr\": ") % (nr ? QString::number(nr) : QStringLiteral("null"))
         % QLatin1String(", \"name\": ");
    jsonText(s, name);
    s += QLatin1String(", \"datum\": ");
    // The plain date of the day, while "ergebnis" below carries the whole result line with the
    // name in it.
    jsonText(s, slotTooltip(datum));
    s += QLatin1String(", \"ergebnis\": ");
    jsonText(s, e.zeile);
    s += QLatin1String(", \"gedcom\": ");
    jsonText(s, e.gedcom);
    s += QLatin1Char('}');
}

// Appends one year as an object without a final newline, because jahre() decides whether a comma
// or the end of the output follows.
void Lauf::jahrJson(QString &s, const Jahresauswertung &j)
{
    // The calendar's name goes in without jsonText(): kalenderName() returns one of two plain
    // words, with nothing to escape.
    s += QLatin1String("{\n  \"jahr\": ") % QString::number(j.Jahr) % QLatin1String(",\n  \"kalender\": \"")
         % kalenderName(j.isJulianisch) % QLatin1String("\",\n  ");
    if (m_o.evangelisch)
        s += QLatin1String(R"("osterrechnung": ")") % osterrechnungName(j.osterrechnung, j.isJulianisch) % QLatin1String("\",\n  ");
    s += QLatin1String("\"schaltjahr\": ")
         % QLatin1String(j.isSchaltjahr ? "true" : "false") % QLatin1String(",\n  \"schaltjahrzeile\": ");
    jsonText(s, j.schaltjahr);
    s += QLatin1String(",\n  \"osterzeile\": ");
    jsonText(s, j.ostern);
    s += QLatin1String(",\n  \"osterzeile2\": ");
    jsonText(s, j.ostern2);
    s += QLatin1String(",\n  \"ausgabe\": ");
    jsonText(s, j.ausgabe);
    s += QLatin1String(",\n  \"sonntage\": [\n");
    // The rows as sonntagJson writes them, from the buffers: digits, dots,
    // spaces and month names need no escape, only the name may.
    const Sonntagsliste &l = j.sonntage;
    // An escaped character takes up to six places and the name appears twice, hence 12 for each of
    // its characters: a name of six letters reserves 72, and z gives back what it did not need. A
    // longer or an added key has to be counted into the 72 for the fixed text.
    for (int k = 0; k < l.anzahl; ++k) {
        const Sonntag &so = l.eintraege[size_t(k)];
        const Sonntagstexte t = sonntagsTexte(so.datum, j.isJulianisch, m_o.gedcom);
        // 72 characters of fixed text, the number, the name twice as JSON.
        Zeilenschreiber z(s, 72 + 2 + 12 * so.name.size() + t.tooltip.n + t.datum.n + t.gedcom.n);
        z.wort("    {\"nr\": ");
        z.text(nummer(k + 1));
        z.wort(R"(, "name": ")");
        z.json(so.name);
        z.wort(R"(", "datum": ")");
        z.text(t.tooltip);
        z.wort(R"(", "ergebnis": ")");
        z.json(so.name);
        z.wort(": ");
        z.text(t.datum);
        z.wort(R"(", "gedcom": ")");
        z.text(t.gedcom);
        // The comma separates the rows and must be missing after the last Sunday, otherwise the
        // array is not valid JSON.
        if (k + 1 < l.anzahl)
            z.wort("\"},\n");
        else
            z.wort("\"}\n");
    }
    s += QLatin1String("  ]\n}");
}

// Handles a single year as a range of one. When von equals bis the TSV has no year column and the
// JSON is a bare object instead of an array, so a script sees a different shape for "1700" than
// for "1700-1799".
int Lauf::jahre(int von, int bis)
{
    // With a territory the calendar may change within a year and Easter may have two readings,
    // which the plain evaluation below does not express.
    if (m_o.gebiet)
        return jahreImGebiet(von, bis);
    Ausgabe a(m_out);
    // The column names follow the order in which jahrTsv() writes its fields.
    if (m_o.format == Format::Tsv)
        a.text += QLatin1String(von == bis ? "nr\tname\tdatum\tergebnis\tgedcom" : "jahr\tnr\tname\tdatum\tergebnis\tgedcom")
                  % QLatin1String(m_o.evangelisch ? "\tosterrechnung\n" : "\n");
    if (m_o.format == Format::Json && von != bis)
        a.text += QLatin1String("[\n");
    for (int jahr = von; jahr <= bis; ++jahr) {
        const Jahresauswertung j = werteJahrAus(jahr, m_o.isJulianisch, m_o.regel());
        // The inner call looks up the note for this year and rule, the outer one prints it unless
        // it is empty. In a range, each year with a note prints its own.
        osterHinweis(osterhinweis(jahr, j.osterrechnung));
        switch (m_o.format) {
        case Format::Text:
            if (jahr > von)
                a.text += QLatin1Char('\n');
            jahrText(a.text, j);
            break;
        case Format::Tsv:
            jahrTsv(a.text, j, von != bis);
            break;
        case Format::Json:
            jahrJson(a.text, j);
            a.text += QLatin1String(jahr < bis ? ",\n" : "\n");
            break;
        }
        // Called between years, when the buffer ends on a complete piece. Once 1048576 characters
        // have gathered they are written out, so a range such as 1-9999 is not held in memory as a
        // whole.
        a.weiter();
    }
    if (m_o.format == Format::Json && von != bis)
        a.text += QLatin1String("]\n");
    return 0;
}

namespace {

// "18.2.1700 (jul.)", "1.3.1700 (schw.)", "12.1.1701": a local date with its calendar.
QString datumDort(const LokalesDatum &d)
{
    // A Gregorian date stays without a mark here; datumMitKalender() adds "(greg.)" where both
    // sides of a switch have to be named.
    return datumText(d) % (d.kalender == Kalender::Julianisch   ? QStringLiteral(" (jul.)")
                           : d.kalender == Kalender::Schwedisch ? QStringLiteral(" (schw.)")
                                                                : QString());
}

QString kalenderKurz(Kalender k)
{
    // Covers the third calendar, which the choice between Julian and Gregorian has no word for;
    // the other two keep their usual names.
    return k == Kalender::Schwedisch ? QStringLiteral("schwedisch") : kalenderName(k);
}

// "18.2.1700 (jul.)", "1.3.1700 (greg.)"
QString datumMitKalender(const LokalesDatum &d)
{
    return d.kalender == Kalender::Gregorianisch ? datumText(d) % QStringLiteral(" (greg.)") : datumDort(d);
}

// "18.2.1700 (jul.) > 1.3.1700 (greg.)"
QString wechselText(const Kalenderwechsel &w)
{
    // w.ab is the first day under the new calendar, so the day before it is the last under the old
    // one. If ab is 1.3.1700 in the Gregorian count, the day before is 28.2.1700, which the Julian
    // calendar calls 18.2.1700; the text then shows the ten days left out.
    return datumMitKalender(datumIm(w.alt, w.ab.addDays(-1))) % QStringLiteral(" > ")
           % datumMitKalender(datumIm(w.neu, w.ab));
}

// Lists the periods with an Easter rule of their own, each as its years followed by the rule's
// name. A territory without such periods gives an empty text, and gebieteListe() then leaves out
// the words "; Ostern".
QString osterregelText(const Gebiet &g)
{
    QStringList teile;
    for (const Osterzeitraum &z : g.ostern)
        teile << QString::number(z.von) % QStringLiteral("–") % QString::number(z.bis) % QLatin1Char(' ')
                     % osterrechnungName(z.regel, false);
    return teile.join(QStringLiteral(", "));
}

} // namespace

// Prints the table of territories in its own order, one line or object each. No step can fail, so
// the status is 0.
int Lauf::gebieteListe()
{
    Ausgabe a(m_out);
    if (m_o.format == Format::Tsv)
        a.text += QLatin1String("schluessel\tname\tkonfession\twechsel\tosterregel\taliase\n");
    if (m_o.format == Format::Json)
        a.text += QLatin1String("[\n");
    const QVector<Gebiet> &alle = gebiete();
    for (int i = 0; i < alle.size(); ++i) {
        const Gebiet &g = alle.at(i);
        // Kept as a list because the formats join it differently: with ", " as text, with " | " in
        // TSV and as an array in JSON.
        QStringList wechsel;
        for (const Kalenderwechsel &w : g.wechsel)
            wechsel << wechselText(w);
        const QString ostern = osterregelText(g);
        switch (m_o.format) {
        case Format::Text:
            // Pads the key to 23 characters so that the names line up; leftJustified() leaves a
            // longer key whole.
            a.text += g.schluessel.leftJustified(23) % QLatin1Char(' ') % g.name % QStringLiteral(": ")
                      % wechsel.join(QStringLiteral(", "))
                      % (ostern.isEmpty() ? QString() : QString(QStringLiteral("; Ostern ") % ostern)) % QLatin1Char('\n');
            break;
        case Format::Tsv:
            a.text += g.schluessel % QLatin1Char('\t') % g.name % QLatin1Char('\t') % g.konfession % QLatin1Char('\t')
                      % wechsel.join(QStringLiteral(" | ")) % QLatin1Char('\t') % ostern % QLatin1Char('\t')
                      % g.aliase.join(QStringLiteral(" | ")) % QLatin1Char('\n');
            break;
        case Format::Json:
            a.text += QLatin1String("  {\"schluessel\": ");
            jsonText(a.text, g.schluessel);
            a.text += QLatin1String(", \"name\": ");
            jsonText(a.text, g.name);
            a.text += QLatin1String(", \"konfession\": ");
            jsonText(a.text, g.konfession);
            a.text += QLatin1String(", \"wechsel\": [");
            for (int k = 0; k < wechsel.size(); ++k) {
                a.text += QLatin1String(k ? ", " : "");
                jsonText(a.text, wechsel.at(k));
            }
            a.text += QLatin1String("], \"osterregel\": ");
            jsonText(a.text, ostern);
            a.text += QLatin1String(", \"aliase\": [");
            for (int k = 0; k < g.aliase.size(); ++k) {
                a.text += QLatin1String(k ? ", " : "");
                jsonText(a.text, g.aliase.at(k));
            }
            a.text += QLatin1String("], \"quelle\": ");
            jsonText(a.text, g.quelle);
            a.text += QLatin1String(i + 1 < alle.size() ? "},\n" : "}\n");
            break;
        }
    }
    if (m_o.format == Format::Json)
        a.text += QLatin1String("]\n");
    return 0;
}

// The year list for a territory. Each Sunday is shown in the calendar in force there on that day,
// and a year whose Easter can be read in two ways gets one list of Sundays for each reading.
int Lauf::jahreImGebiet(int von, int bis)
{
    const Gebiet &g = *m_o.gebiet;
    // A first pass over the range just to find errors. The output below may be written out before
    // the last year is reached, so a year that fails later on would leave half a list on standard
    // output.
    for (int jahr = von; jahr <= bis; ++jahr) {
        const Gebietsjahr j = kirchenjahrIm(g, jahr);
        if (!j.ok())
            return umrechnungsfehler(j.fehler);
    }
    Ausgabe a(m_out);
    if (m_o.format == Format::Tsv)
        a.text += QLatin1String(von == bis ? "" : "jahr\t")
                  % QLatin1String("nr\tname\tdatum\tergebnis\tgedcom\tosterrechnung\tkalender\tlesart\n");
    if (m_o.format == Format::Json && von != bis)
        a.text += QLatin1String("[\n");
    for (int jahr = von; jahr <= bis; ++jahr) {
        // Evaluated again instead of keeping all years from the first pass; that pass has shown
        // that this year has no error.
        const Gebietsjahr j = kirchenjahrIm(g, jahr);
        if (!j.hinweis.isEmpty())
            hinweis(j.hinweis);
        // The calendars of the year's days, each with its reason.
        QStringList kalender;
        // In a range a blank line separates the years.
        if (m_o.format == Format::Text && jahr > von)
            a.text += QLatin1Char('\n');
        if (m_o.format == Format::Json)
            a.text += QLatin1String("{\n  \"jahr\": ") % QString::number(jahr) % QLatin1String(",\n  \"gebiet\": \"")
                      % g.schluessel % QLatin1String("\",\n  \"lesarten\": [\n");
        // Each reading brings its own Easter and therefore its own dates for the Sundays. All of
        // them are printed, since the territory's rule alone does not decide between them.
        for (int l = 0; l < j.lesarten.size(); ++l) {
            const Lesart &lesart = j.lesarten.at(l);
            // Passes an empty text for the other rules, which osterHinweis() drops, so the note
            // appears for the Protestant Easter alone.
            osterHinweis(lesart.ostern.regel == Osterrechnung::Evangelisch ? osterhinweis(jahr, lesart.ostern.regel)
                                                                             : QString());
            // The second argument asks for the Julian side of the name; anything not Gregorian,
            // the Swedish calendar included, counts as such.
            const QString regel = osterrechnungName(lesart.ostern.regel, lesart.ostern.kalender != Kalender::Gregorianisch);
            // Empty for a single reading, so the TSV column "lesart" stays empty and the text
            // leaves out the word "Lesart".
            const QString name = j.lesarten.size() < 2 ? QString()
                                 : lesart.ostern.kalender == Kalender::Julianisch ? QStringLiteral("julianisches Ostern")
                                                                                  : QStringLiteral("gregorianisches Ostern");
            const Sonntagsliste &s = lesart.jahr.sonntage;
            if (m_o.format == Format::Text) {
                // The line with the calendars stands once at the head of the year and is taken
                // from the Sundays of the first reading. In a year without a switch all its
                // Sundays give one reason and a single entry remains; in a year with a switch both
                // calendars appear in the order of the days.
                if (l == 0) {
                    for (int k = 0; k < s.anzahl; ++k) {
                        const QString grund = kalenderGrund(g, s.eintraege[size_t(k)].datum);
                        if (!kalender.contains(grund))
                            kalender << grund;
                    }
                    a.text += QString::number(jahr) % QStringLiteral(": ") % kalender.join(QStringLiteral("; "))
                              % QLatin1Char('\n');
                }
                if (l > 0)
                    a.text += QLatin1Char('\n');
                a.text += QStringLiteral("Ostern ") % datumDort(lokalesDatum(g, lesart.ostern.datum))
                          % QStringLiteral(" (Osterrechnung ") % regel % QLatin1Char(')')
                          % (name.isEmpty() ? QString() : QString(QStringLiteral(", Lesart: ") % name))
                          % QLatin1String("\n\n");
            }
            if (m_o.format == Format::Json)
                a.text += QLatin1String(R"(    {"osterrechnung": ")") % regel % QLatin1String(R"(", "ostern": )")
                          % QLatin1Char('"') % slotTooltip(lesart.ostern.datum) % QLatin1String("\", \"sonntage\": [\n");
            for (int k = 0; k < s.anzahl; ++k) {
                const Sonntag &so = s.eintraege[size_t(k)];
                // Asked for each Sunday and not once a year: in the year of a switch the Sundays
                // before it belong to the old calendar and the later ones to the new.
                const Kalender kal = kalenderAm(g, so.datum);
                switch (m_o.format) {
                case Format::Text:
                    a.text += nummer(k + 1).rightJustified(2) % QLatin1String("  ") % so.name.leftJustified(36)
                              % datumDort(lokalesDatum(g, so.datum)) % QLatin1Char('\n');
                    break;
                // The braces give e a scope of its own; without them the jump to the next case
                // label would pass over its initialisation, which C++ forbids.
                case Format::Tsv: {
                    const Ergebnis e = gebietsErgebnis(g, so.name, so.datum, m_o.gedcom);
                    if (von != bis)
                        a.text += QString::number(jahr) % QLatin1Char('\t');
                    a.text += nummer(k + 1) % QLatin1Char('\t') % so.name % QLatin1Char('\t') % slotTooltip(so.datum)
                              % QLatin1Char('\t') % e.zeile % QLatin1Char('\t') % e.gedcom % QLatin1Char('\t') % regel
                              % QLatin1Char('\t') % kalenderKurz(kal) % QLatin1Char('\t') % name % QLatin1Char('\n');
                    break;
                }
                case Format::Json:
                    a.text += QLatin1String("      ");
                    sonntagJson(a.text, k + 1, so.name, so.datum, gebietsErgebnis(g, so.name, so.datum, m_o.gedcom));
                    // Takes off the brace that sonntagJson() wrote last, so that "kalender" can
                    // join the same object; the line below closes it again.
                    a.text.chop(1);
                    a.text += QLatin1String(R"(, "kalender": ")") % kalenderKurz(kal)
                              % QLatin1String(k + 1 < s.anzahl ? "\"},\n" : "\"}\n");
                    break;
                }
            }
            // Closes the reading's array of Sundays and the reading itself, with a comma while
            // another reading follows.
            if (m_o.format == Format::Json)
                a.text += QLatin1String(l + 1 < j.lesarten.size() ? "    ]},\n" : "    ]}\n");
        }
        if (m_o.format == Format::Json)
            a.text += QLatin1String(jahr < bis ? "  ]\n},\n" : "  ]\n}\n");
        a.weiter();
    }
    if (m_o.format == Format::Json && von != bis)
        a.text += QLatin1String("]\n");
    return 0;
}

// An empty text means that there is nothing to say, so callers can pass on a lookup's result
// without testing it. Unlike kalenderhinweise() it does not hold back repetitions.
void Lauf::osterHinweis(const QString &text)
{
    if (!text.isEmpty())
        hinweis(text);
}

// Answers JAHR TERMIN. A TERMIN may lead to several hits, which are printed one below the other.
// All messages are given before the Ausgabe is made, so a failed conversion leaves standard output
// empty.
int Lauf::termin(int jahr, const QString &text)
{
    const Terminauskunft t = terminAuskunft(text, jahr, m_o.einstellungen());
    // A feast's other days are worth knowing also where its own day is
    // missing (a switch left it out): the notes follow the error.
    const int status = t.ok() ? 0 : umrechnungsfehler(t.fehler);
    if (t.ok())
        osterHinweis(t.osterhinweis);
    for (const QString &h : t.hinweise)
        hinweis(h);
    kalenderhinweise(t.kalenderhinweise);
    // The notes have been printed by now, the output has not been started; from here on t holds a
    // result.
    if (!t.ok())
        return status;
    // With a territory the rule and the calendar go with every hit.
    const bool mitOstern = m_o.evangelisch || m_o.gebiet;
    // Depends on the hit, because two hits in one year can fall into different calendars of the
    // territory, and the rule's name differs with the calendar.
    auto ostern = [&](const Treffer &treffer) {
        return osterrechnungName(t.osterrechnung, treffer.kalender != QLatin1String("gregorianisch"));
    };

    Ausgabe a(m_out);
    // The optional columns come in the order wording, Easter rule, calendar. The rows below test
    // the same conditions in the same order; if one side changes alone, the values slip under the
    // wrong headings.
    if (m_o.format == Format::Tsv)
        a.text += QLatin1String("nr\tname\tdatum\tergebnis\tgedcom")
                  % (mitPhrase() ? QLatin1Char('\t') + phraseName() : QString())
                  % QLatin1String(mitOstern ? "\tosterrechnung" : "") % QLatin1String(m_o.gebiet ? "\tkalender\n" : "\n");
    if (m_o.format == Format::Json) {
        // With a territory the head names the territory and each hit its own calendar; without one
        // a single calendar holds for all hits. Both branches leave the quote open, and the
        // literal after them closes it.
        a.text += QLatin1String("{\n  \"jahr\": ") % QString::number(jahr)
                  % (m_o.gebiet ? QLatin1String(",\n  \"gebiet\": \"") % m_o.gebiet->schluessel
                                : QLatin1String(",\n  \"kalender\": \"") % kalenderName(m_o.isJulianisch))
                  % QLatin1String("\",\n  ");
        // Reads the first hit, so a result that is ok must hold at least one.
        if (mitOstern)
            a.text += QLatin1String(R"("osterrechnung": ")") % ostern(t.treffer.first()) % QLatin1String("\",\n  ");
        a.text += QLatin1String("\"termin\": ");
        jsonText(a.text, text.trimmed());
        a.text += QLatin1String(",\n  \"treffer\": [\n");
    }
    for (int i = 0; i < t.treffer.size(); ++i) {
        const Treffer &treffer = t.treffer.at(i);
        const TerminTag &tag = treffer.tag;
        const Ergebnis &e = treffer.ergebnis;
        switch (m_o.format) {
        case Format::Text:
            a.text += e.zeile % QLatin1Char('\n') % gedcomZeilen(treffer, t, m_o.einstellungen()) % QLatin1Char('\n');
            break;
        case Format::Tsv:
            // A slot of 0 marks a day that is none of the year's Sundays. Its number stays empty
            // here and becomes null in sonntagJson().
            a.text += (tag.slot ? nummer(tag.slot) : QString()) % QLatin1Char('\t') % tag.name % QLatin1Char('\t')
                      % slotTooltip(tag.datum) % QLatin1Char('\t') % e.zeile % QLatin1Char('\t') % e.gedcom;
            if (mitPhrase())
                a.text += QLatin1Char('\t') % t.phrase;
            if (mitOstern)
                a.text += QLatin1Char('\t') % ostern(treffer);
            if (m_o.gebiet)
                a.text += QLatin1Char('\t') % treffer.kalender;
            a.text += QLatin1Char('\n');
            break;
        case Format::Json:
            a.text += QLatin1String("    ");
            sonntagJson(a.text, tag.slot, tag.name, tag.datum, e);
            if (m_o.gebiet) {
                // Chops the closing brace and writes it again after the new key. The block for the
                // wording below does the same, so the two can apply together or alone, as long as
                // each leaves the brace as the last character.
                a.text.chop(1);
                a.text += QLatin1String(", \"kalender\": ");
                jsonText(a.text, treffer.kalender);
                a.text += QLatin1Char('}');
            }
            if (mitPhrase()) {
                a.text.chop(1);
                a.text += QLatin1String(", \"") % phraseName() % QLatin1String("\": ");
                jsonText(a.text, t.phrase);
                a.text += QLatin1Char('}');
            }
            a.text += QLatin1String(i + 1 < t.treffer.size() ? ",\n" : "\n");
            break;
        }
    }
    if (m_o.format == Format::Json) {
        // The notes stand in the JSON as well as on the error stream, so that a program reading
        // the output gets them. The calendar notes go to the error stream alone.
        a.text += QLatin1String("  ],\n  \"hinweise\": [");
        for (int i = 0; i < t.hinweise.size(); ++i) {
            a.text += QLatin1String(i ? ", " : "");
            jsonText(a.text, t.hinweise.at(i));
        }
        a.text += QLatin1String("]\n}\n");
    }
    return 0;
}

// Answers --datum. It goes through the answers twice, first for errors and then for output, so
// that a failure in the second answer cannot follow a first one already printed.
int Lauf::datum(const QString &text)
{
    // Two days where a return to the old calendar repeated the date there.
    const QVector<Datumsauskunft> alle = datumsAuskuenfte(text, m_o.einstellungen());
    for (const Datumsauskunft &d : alle) {
        if (!d.lesefehler.isEmpty() && !m_o.gebiet) {
            // A day only the other calendar has (29.2.1700): a date, not a usage error.
            Einstellungen anders = m_o.einstellungen();
            // Tries the same text in the other calendar. If it can be read there, the date exists
            // and the call was in order, so the status is 1 with a hint to -j instead of 2. For
            // 29.2.1700 the Gregorian reading fails because 1700 is no leap year there, while the
            // Julian one succeeds.
            anders.isJulianisch = !anders.isJulianisch;
            // The Protestant Easter belongs to the Gregorian calendar, and start() refuses it
            // beside -j; the trial in the Julian calendar must not carry it along.
            anders.regel = Osterrechnung::Kalender;
            if (!m_o.isJulianisch && datumsAuskunft(text, anders).lesefehler.isEmpty())
                return umrechnungsfehler(d.lesefehler % QStringLiteral(" Im julianischen Kalender gibt es ihn, etwa: "
                                                                       "feiertermin-cli -j --datum ")
                                         % text.trimmed());
        }
        // Text that gives no date is a usage error with status 2; a date that was read but has no
        // answer, tested next, is a failed conversion with status 1.
        if (!d.lesefehler.isEmpty())
            return aufruffehler(d.lesefehler);
        if (!d.ok())
            return umrechnungsfehler(d.fehler);
    }
    Ausgabe a(m_out);
    // One answer is printed as a bare object; an array appears when the date occurred twice.
    if (m_o.format == Format::Json && alle.size() > 1)
        a.text += QLatin1String("[\n");
    for (int i = 0; i < alle.size(); ++i) {
        const Datumsauskunft &d = alle.at(i);
        osterHinweis(d.osterhinweis);
        // Two answers to one date mostly share their notes, so the second prints those that the
        // first did not have.
        for (const QString &h : d.hinweise)
            if (i == 0 || !alle.first().hinweise.contains(h))
                hinweis(h);
        kalenderhinweise(d.kalenderhinweise);
        datumAusgeben(a.text, text, d, i == 0);
        // datumAusgeben() ends its object with "}\n", so a comma inserted before the last
        // character gives "},\n". For the last answer the inserted text is empty.
        if (m_o.format == Format::Json && alle.size() > 1)
            a.text.insert(a.text.size() - 1, QLatin1String(i + 1 < alle.size() ? "," : ""));
    }
    if (m_o.format == Format::Json && alle.size() > 1)
        a.text += QLatin1String("]\n");
    return 0;
}

// Appends one answer. kopf asks for the TSV header and is true for the first answer, so two
// answers share one header. The JSON form must end in a brace and a newline, because datum()
// places its comma between them.
void Lauf::datumAusgeben(QString &s, const QString &text, const Datumsauskunft &d, bool kopf)
{
    const Tagesname &n = d.tag;
    const Ergebnis &e = d.ergebnis;
    const QStringList &feste = d.feste;
    // With a territory the calendar is that of the day itself, so the two answers to a repeated
    // date can name different calendars.
    const QString kalender = m_o.gebiet ? kalenderName(kalenderAm(*m_o.gebiet, d.datum)) : kalenderName(m_o.isJulianisch);
    switch (m_o.format) {
    case Format::Text:
        s += e.zeile % QLatin1Char('\n') % e.gedcom % QLatin1Char('\n');
        if (!feste.isEmpty())
            s += festeZeile(feste) % QLatin1Char('\n');
        break;
    case Format::Tsv:
        if (kopf)
            s += QLatin1String("name\tdatum\tergebnis\tgedcom\tfeste") % QLatin1String(m_o.evangelisch ? "\tosterrechnung" : "")
                 % QLatin1String(m_o.gebiet ? "\tkalender\n" : "\n");
        // The feasts share one column, separated by commas. The column is written even when there
        // are none, so that the optional ones behind it keep their place.
        s += n.name % QLatin1Char('\t')
                  % slotTooltip(d.datum) % QLatin1Char('\t') % e.zeile % QLatin1Char('\t') % e.gedcom
                  % QLatin1Char('\t') % feste.join(QStringLiteral(", "));
        // A fixed word is enough here, since the column exists just when --evangelisch was given.
        if (m_o.evangelisch)
            s += QLatin1String("\tevangelisch");
        if (m_o.gebiet)
            s += QLatin1Char('\t') % kalender;
        s += QLatin1Char('\n');
        break;
    case Format::Json:
        s += QLatin1String("{\n  \"datum\": ");
        // Gives back the text as typed, without outer spaces. It comes from the user and may hold
        // quotes or backslashes, hence jsonText(); the "datum" inside "sonntag" below is the
        // computed date of that Sunday.
        jsonText(s, text.trimmed());
        if (m_o.gebiet)
            s += QLatin1String(",\n  \"gebiet\": \"") % m_o.gebiet->schluessel % QLatin1Char('"');
        s += QLatin1String(",\n  \"kalender\": \"") % kalender % QLatin1String("\",\n  ");
        if (m_o.evangelisch)
            s += QLatin1String("\"osterrechnung\": \"evangelisch\",\n  ");
        s += QLatin1String("\"wochentag\": ");
        jsonText(s, wochentagName(n.wochentag));
        s += QLatin1String(",\n  \"name\": ");
        jsonText(s, n.name);
        s += QLatin1String(",\n  \"feste\": [");
        for (int i = 0; i < feste.size(); ++i) {
            s += QLatin1String(i ? ", " : "");
            jsonText(s, feste.at(i));
        }
        s += QLatin1String("],\n  \"sonntag\": ");
        // The Sunday from which the day is named, with a result of its own, computed by the
        // territory or by the chosen calendar just as for the day itself. For "Mittwoch nach
        // Judica" this object describes Judica.
        sonntagJson(s, n.sonntag.slot, n.sonntag.name, n.sonntag.datum,
                    m_o.gebiet ? gebietsErgebnis(*m_o.gebiet, n.sonntag.name, n.sonntag.datum, m_o.gedcom)
                               : sonntagsErgebnis(n.sonntag.name, n.sonntag.datum, m_o.isJulianisch, m_o.gedcom));
        s += QLatin1String(",\n  \"ergebnis\": ");
        jsonText(s, e.zeile);
        s += QLatin1String(",\n  \"gedcom\": ");
        jsonText(s, e.gedcom);
        s += QLatin1String("\n}\n");
        break;
    }
}

// Reads the whole list into memory, passes it on with the options and returns the status of
// verarbeiteStapel() as the exit status. A list that cannot be read is a usage error and writes no
// output.
int Lauf::stapel(const QStringList &dateien, QIODevice *eingabe)
{
    QByteArray daten;
    // No file and the name "-" both stand for standard input.
    const QString name = dateien.isEmpty() ? QStringLiteral("-") : dateien.first();
    if (name == QLatin1String("-")) {
        // Declared outside the inner block because eingabe may point to it; it has to stay open
        // until leseAlles() below has read it.
        QFile standard;
        if (!eingabe) {
            if (!standard.open(stdin, QIODevice::ReadOnly))
                return aufruffehler(QStringLiteral("Die Standardeingabe lässt sich nicht lesen."));
            eingabe = &standard;
        }
        const QString fehler = leseAlles(*eingabe, daten, QStringLiteral("Die Eingabe"));
        if (!fehler.isEmpty())
            return aufruffehler(fehler);
    } else {
        QFile datei(name);
        const QFileInfo info(name);
        // Existence and kind are checked before opening, so that the message can say what is
        // wrong; a failed open() alone would not tell a missing file from a folder.
        if (!info.exists())
            return aufruffehler(QStringLiteral("Die Datei ") % zitat(name) % QStringLiteral(" gibt es nicht."));
        if (info.isDir())
            return aufruffehler(QStringLiteral("Der Pfad ") % zitat(name) % QStringLiteral(" ist ein Ordner, keine Datei."));
        // Qt's own reason would be English.
        if (!datei.open(QIODevice::ReadOnly))
            return aufruffehler(QStringLiteral("Die Datei ") % zitat(name) % QStringLiteral(" lässt sich nicht lesen")
                                % (info.isReadable() ? QStringLiteral(".") : QStringLiteral(": Es fehlt das Leserecht.")));
        const QString fehler = leseAlles(datei, daten, QStringLiteral("Die Datei ") % zitat(name));
        if (!fehler.isEmpty())
            return aufruffehler(fehler);
    }
    // Copied field by field: an option added to Optionen has no effect on the batch until it is
    // carried over here.
    StapelOptionen s;
    s.isJulianisch = m_o.isJulianisch;
    s.gedcom = m_o.gedcom;
    s.format = m_o.format;
    s.regel = m_o.regel();
    s.wortlaut = m_o.wortlaut;
    s.interpretiert = m_o.interpretiert;
    s.spalten = m_o.spalten;
    s.gebiet = m_o.gebiet;
    s.bistum = m_o.bistum;
    s.jahresanfang = m_o.jahresanfang;
    // The cast gives null when the error stream writes to something other than a QFile, for
    // instance a string. Progress is then off, as it is when the errors are redirected to a file,
    // where its lines would mix with the messages.
    const auto *fehlerDatei = qobject_cast<const QFile *>(m_err.device());
    s.fortschritt = fehlerDatei && isatty(fehlerDatei->handle()) == 1;
    return verarbeiteStapel(daten, s, m_out, m_err);
}

// Whether two paths name the same file, through a symbolic or hard link too.
bool dieselbeDatei(const QString &a, const QString &b)
{
    // stat names both a type and a function, so the type needs the word struct and the call below
    // the leading colons.
    struct stat sa {}, sb {};
    // A path that cannot be examined, such as an output file that does not exist yet, counts as a
    // different file.
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0 || ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    // An inode number is unique within one file system, so the device has to match too.
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// Converts a whole GEDCOM file. The order matters: first the paths are compared, then the input is
// read and converted in memory, and the writing comes last, so an error on the way leaves no
// output behind.
int Lauf::gedcomDatei(const QString &name, const QString &ausgabe, const QString &bericht, bool versionGesetzt)
{
    const QFileInfo info(name);
    if (!info.exists())
        return aufruffehler(QStringLiteral("Die Datei ") % zitat(name) % QStringLiteral(" gibt es nicht."));
    if (info.isDir())
        return aufruffehler(QStringLiteral("Der Pfad ") % zitat(name) % QStringLiteral(" ist ein Ordner, keine Datei."));
    // The input is never written: the output and the report go elsewhere.
    for (const QString &ziel : {ausgabe, bericht})
        if (!ziel.isEmpty() && ziel != QLatin1String("-") && dieselbeDatei(name, ziel))
            return aufruffehler(zitat(ziel) % QStringLiteral(" ist die Eingabedatei selbst; feiertermin-cli "
                                                             "überschreibt sie nicht. Bitte eine andere Datei nennen."));
    // Compares the names as well as the files: if neither exists yet, dieselbeDatei() says false
    // even for two equal names, and the second write would replace the first.
    if (!ausgabe.isEmpty() && !bericht.isEmpty() && ausgabe != QLatin1String("-")
        && (ausgabe == bericht || dieselbeDatei(ausgabe, bericht)))
        return aufruffehler(QStringLiteral("-o und --bericht nennen dieselbe Datei."));
    QFile datei(name);
    if (!datei.open(QIODevice::ReadOnly))
        return aufruffehler(QStringLiteral("Die Datei ") % zitat(name) % QStringLiteral(" lässt sich nicht lesen")
                            % (info.isReadable() ? QStringLiteral(".") : QStringLiteral(": Es fehlt das Leserecht.")));
    QByteArray daten;
    const QString lesefehler = leseAlles(datei, daten, QStringLiteral("Die Datei ") % zitat(name));
    if (!lesefehler.isEmpty())
        return aufruffehler(lesefehler);

    GedcomDateiOptionen o;
    o.isJulianisch = m_o.isJulianisch;
    o.regel = m_o.regel();
    o.gebiet = m_o.gebiet;
    // Passed along with the version, so that one the user asked for can be told from the default
    // and held against the version of the file.
    o.versionGesetzt = versionGesetzt;
    o.gedcom = m_o.gedcom;
    o.bistum = m_o.bistum;
    o.jahresanfang = m_o.jahresanfang;
    const GedcomErgebnis r = verarbeiteGedcomDatei(daten, o);
    // Leaves before anything is written and uses the status of its own that the help gives as 3.
    // The message goes out directly, since aufruffehler() would return 2 and point to the help.
    if (r.status == GedcomUnlesbar) {
        m_err << "feiertermin-cli: " << zitat(name) << ": " << r.fehler << '\n';
        return r.status;
    }
    // Whole or not at all: a file through a temporary file in its folder,
    // renamed when complete; standard output in one piece at the end.
    const auto schreibe = [&](const QString &ziel, const QByteArray &bytes) -> QString {
        QSaveFile f(ziel);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
            return QStringLiteral("Die Datei ") % zitat(ziel) % QStringLiteral(" lässt sich nicht schreiben.");
        return QString();
    };
    // One converted date reads "1 Datum umgerechnet, 2 belassen.", three read "3 Daten
    // umgerechnet, 0 belassen." The same line ends the report file and the error stream.
    const QString zusammenfassung = QString::number(r.umgerechnet)
                                    % QLatin1String(r.umgerechnet == 1 ? " Datum umgerechnet, " : " Daten umgerechnet, ")
                                    % QString::number(r.geblieben)
                                    % QStringLiteral(" belassen.\n");
    // The report is written before the converted file: if it fails, the call ends with no
    // converted file at all, rather than with one whose changes nobody can look up.
    if (!bericht.isEmpty()) {
        const QString f = schreibe(bericht, (r.bericht % QStringLiteral("feiertermin-cli: ") % zusammenfassung).toUtf8());
        if (!f.isEmpty())
            return aufruffehler(f);
    }
    if (!ausgabe.isEmpty() && ausgabe != QLatin1String("-")) {
        const QString f = schreibe(ausgabe, r.ausgabe);
        if (!f.isEmpty())
            return aufruffehler(f);
    } else if (QIODevice *geraet = m_out.device()) {
        // Text still waiting in the stream has to go out before the bytes that bypass it. The
        // bytes go to the device directly because the file keeps its own encoding, such as UTF-16
        // or ANSEL, which the text stream would recode.
        m_out.flush();
        geraet->write(r.ausgabe);
    } else {
        m_out << QString::fromUtf8(r.ausgabe); // the tests' stream: their files are UTF-8
    }
    // Without --bericht the full report goes to the error stream; with it the summary alone
    // appears there.
    if (bericht.isEmpty())
        m_err << r.bericht;
    m_err << "feiertermin-cli: " << zusammenfassung;
    return r.status;
}

} // namespace

// Entry point for one call. Each call makes its own Lauf, so neither options nor remembered notes
// carry over to the next.
int runCli(const QStringList &arguments, QTextStream &out, QTextStream &err, QIODevice *eingabe)
{
    Lauf lauf(out, err);
    const int status = lauf.start(arguments, eingabe);
    // By now the Ausgabe of the mode has been destroyed and has handed over its text; flushing
    // here brings everything out before the caller sees the status.
    out.flush();
    err.flush();
    return status;
}
