// Times a program against its floor: rounds of REPEAT runs of each, the
// order alternating from round to round, and reports the median over the
// rounds of program time / floor time with the median times. Output of both
// goes to /dev/null; a run that fails ends the comparison.
//
//   bench_vergleich RUNDEN WIEDERHOLUNGEN PROGRAMM [ARG...] -- BODEN [ARG...]
//
// Prints one line: "ratio program-ms floor-ms" (milliseconds per run).
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

double sekunden()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Seconds for one run of the command, output to /dev/null.
double lauf(const std::vector<char *> &befehl)
{
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, 2, "/dev/null", O_WRONLY, 0);
    const double t0 = sekunden();
    pid_t pid = 0;
    if (posix_spawn(&pid, befehl[0], &aktionen, nullptr, befehl.data(), environ) != 0) {
        std::fprintf(stderr, "bench_vergleich: %s lässt sich nicht starten\n", befehl[0]);
        std::exit(2);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const double t = sekunden() - t0;
    posix_spawn_file_actions_destroy(&aktionen);
    // The batch mode exits with 1 when a row fails; anything else is broken.
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) {
        std::fprintf(stderr, "bench_vergleich: %s endet mit %d\n", befehl[0], status);
        std::exit(2);
    }
    return t;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 6) {
        std::fprintf(stderr, "Aufruf: bench_vergleich RUNDEN WIEDERHOLUNGEN PROGRAMM [ARG...] -- BODEN [ARG...]\n");
        return 2;
    }
    const int runden = std::atoi(argv[1]), wiederholungen = std::atoi(argv[2]);
    std::vector<char *> programm, boden;
    int i = 3;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i)
        programm.push_back(argv[i]);
    for (++i; i < argc; ++i)
        boden.push_back(argv[i]);
    if (runden < 1 || wiederholungen < 1 || programm.empty() || boden.empty()) {
        std::fprintf(stderr, "bench_vergleich: RUNDEN, WIEDERHOLUNGEN, PROGRAMM und BODEN fehlen\n");
        return 2;
    }
    programm.push_back(nullptr);
    boden.push_back(nullptr);

    lauf(programm); // both once into the page cache
    lauf(boden);
    std::vector<double> verhaeltnis, tp, tb;
    for (int r = 0; r < runden; ++r) {
        double p = 0, b = 0;
        for (int k = 0; k < 2; ++k) {
            const bool programmZuerst = (r % 2 == 0) == (k == 0);
            for (int w = 0; w < wiederholungen; ++w)
                (programmZuerst ? p : b) += lauf(programmZuerst ? programm : boden);
        }
        verhaeltnis.push_back(p / b);
        tp.push_back(p / wiederholungen);
        tb.push_back(b / wiederholungen);
    }
    std::printf("%.2f %.2f %.2f\n", median(verhaeltnis), 1000 * median(tp), 1000 * median(tb));
    return 0;
}
