// How long reading TERMIN takes: a form the registers write, read and found
// in its year; an unknown text with its suggestions; a 1 MB text refused;
// thirty words each in doubt between two weekdays, refused;
// and a million rows of real forms through reading and finding, without the
// batch mode's cache of readings. Run on demand: ./build/bench/bench_termin
#include "termin.h"

#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>

namespace {

template <typename F> double nanosekundenJeAufruf(int runden, F &&f)
{
    QElapsedTimer uhr;
    uhr.start();
    for (int i = 0; i < runden; ++i)
        f(i);
    return double(uhr.nsecsElapsed()) / runden;
}

// Forms as transcriptions of registers and charters write them.
const char *const formen[] = {
    "Judica", "Dom. III p. Trin.", "3. So. n. Trin.", "Montag nach Judica", "fer. II p. Judica",
    "in crastino Martini", "Mittwoch nach Vincula Petri", "in die sancti Viti", "am zweiten Ostertag",
    "dominica qua cantatur Laetare", "am Sonntag als man singet Oculi", "8 Tage vor Michaelis",
    "vier Wochen nach Martini", "in den Osterfeiertagen", "um Michaelis", "vor Laurentii", "nach Martini",
    "Pfinztag nach Oculi", "Ertag vor Michaelis", "Dom. xiiij p. Trin.", "Bartholomäi des heiligen Zwölfboten",
    "uff sant Jacobs tag", "in vigilia Pentecostes", "Pfingstabend", "Freitag Quatember Lucie",
    "der achtzehnte Tag nach Weihnachten", "Vocem jucunditatis", "Marie Magdalene", "Udalrici",
    "feria quarta post Invocavit",
};
const int anzahl = int(sizeof formen / sizeof formen[0]);

} // namespace

int main()
{
    volatile int senke = 0;
    QStringList texte;
    for (const char *f : formen)
        texte.append(QString::fromUtf8(f));
    QVector<Jahresauswertung> jahre;
    for (int j = 1500; j < 1800; ++j)
        jahre.append(werteJahrAus(j, j % 2));

    leseTermin(texte.first()); // the tables are built once, before the clock runs
    const double lesen = nanosekundenJeAufruf(300000, [&](int i) {
        senke = senke + int(leseTermin(texte.at(i % anzahl)).ok());
    });
    const QStringList unbekannt{QStringLiteral("Judicka"), QStringLiteral("Quasimodogenti"),
                                QStringLiteral("in vigilia Michaelsi"), QStringLiteral("3. So. n. Trinitatus"),
                                QStringLiteral("xyzzy plugh"), QStringLiteral("Sanct Bartolomeus Abbend")};
    const double vorschlaege = nanosekundenJeAufruf(60000, [&](int i) {
        senke = senke + leseTermin(unbekannt.at(i % unbekannt.size())).vorschlaege.size();
    });
    const QString megabyte(1 << 20, QLatin1Char('x'));
    const double lang = nanosekundenJeAufruf(20, [&](int) { senke = senke + int(leseTermin(megabyte).ok()); });
    QString woerter;
    for (int i = 0; i < 100000; ++i)
        woerter += QStringLiteral("Judica ");
    const double vieleWoerter = nanosekundenJeAufruf(20, [&](int) { senke = senke + int(leseTermin(woerter).ok()); });
    // Words in doubt between two structural words ("santag": Montag or
    // Sonntag), each once: no reading in every combination of them.
    QString zweifel;
    for (int i = 0; i < 30; ++i)
        zweifel += QStringLiteral("santag ");
    const double zweifelnd = nanosekundenJeAufruf(200, [&](int) { senke = senke + int(leseTermin(zweifel).ok()); });

    QElapsedTimer uhr;
    uhr.start();
    for (int i = 0; i < 1000000; ++i)
        senke = senke + findeTermin(texte.at(i % anzahl), jahre.at(i % jahre.size())).tage.size();
    const double million = double(uhr.nsecsElapsed()) / 1e9;

    std::printf("Form lesen:                        %8.2f µs\n", lesen / 1000);
    std::printf("Unbekannter Text mit Vorschlägen:  %8.2f µs\n", vorschlaege / 1000);
    std::printf("1 MB Text abgelehnt:               %8.2f µs\n", lang / 1e3);
    std::printf("700 KB aus Wörtern abgelehnt:      %8.2f ms\n", vieleWoerter / 1e6);
    std::printf("30 Wörter im Zweifel abgelehnt:    %8.2f µs\n", zweifelnd / 1e3);
    std::printf("1.000.000 Zeilen lesen und finden: %8.2f s\n", million);
    return senke == -1;
}
