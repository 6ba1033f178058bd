// The batch lists of bench_cli.sh: every Sunday of 1 to 9999, Gregorian
// then Julian, up to ZEILEN rows, with a header "Jahr;Termin;Kalender".
//
//   stapel_liste namen|ausdruecke ZEILEN
//
// namen: the window's name of each Sunday, every other numbered Sunday
// after Trinity as the registers abbreviate it ("Dom. 12 p. Trin.").
// ausdruecke: a weekday after each Sunday, in turn "Donnerstag nach
// Judica/Passionssonntag" and "fer. III p. Judica" (Monday to Friday).
// Names a year has twice, and the Sundays around Christmas and Epiphany
// (feast or Sunday), are left out, so that every row has one answer.
#include "kirchenjahr.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char *const Wochentage[] = {"", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
const char *const Ferien[] = {"", "II", "III", "IV", "V", "VI"};

bool zweimal(const Sonntagsliste &l, const QString &name)
{
    int n = 0;
    for (int k = 0; k < l.anzahl; ++k)
        n += l.eintraege[size_t(k)].name == name;
    return n > 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3 || (std::strcmp(argv[1], "namen") != 0 && std::strcmp(argv[1], "ausdruecke") != 0)) {
        std::fprintf(stderr, "Aufruf: stapel_liste namen|ausdruecke ZEILEN\n");
        return 2;
    }
    const bool namen = argv[1][0] == 'n';
    const long zeilen = std::atol(argv[2]);
    long n = 0;
    std::printf("Jahr;Termin;Kalender\n");
    for (const bool jul : {false, true}) {
        for (int jahr = 1; jahr <= 9999; ++jahr) {
            const Sonntagsliste l = werteJahrAus(jahr, jul).sonntage;
            for (int k = 0; k < l.anzahl && n < zeilen; ++k) {
                const QString &name = l.eintraege[size_t(k)].name;
                if (zweimal(l, name))
                    continue;
                // The reader takes "Weihnachten" for Christmas Day and counts
                // the Sundays after it from 25 December, not as the window
                // names the slots around the turn of the year.
                if (name.contains(QLatin1String("Weihnachten")))
                    continue;
                const QByteArray u = name.toUtf8();
                const char kal = jul ? 'j' : 'g';
                if (namen) {
                    int nr = 0;
                    if (n % 2 && std::sscanf(u.constData(), "%d. Sonntag n. Trinitatis", &nr) == 1)
                        std::printf("%d;Dom. %d p. Trin.;%c\n", jahr, nr, kal);
                    else
                        std::printf("%d;%s;%c\n", jahr, u.constData(), kal);
                } else {
                    if (name == QLatin1String("Epiphanias"))
                        continue;
                    if (n % 2)
                        std::printf("%d;fer. %s p. %s;%c\n", jahr, Ferien[1 + n % 5],
                                    u.left(u.indexOf('/') < 0 ? u.size() : u.indexOf('/')).constData(), kal);
                    else
                        std::printf("%d;%s nach %s;%c\n", jahr, Wochentage[1 + n % 6], u.constData(), kal);
                }
                ++n;
            }
        }
    }
    return 0;
}
