#!/usr/bin/env bash
# Speed of feiertermin-cli as ratios to floors, run on demand (not part of
# the tests). Each floor is a small plain-C++ program in bench/ that writes
# exactly the same bytes (checked with cmp first) with the core's
# arithmetic, plain byte buffers and hand-written digits; bench_vergleich
# times program and floor in alternating rounds and reports the median of
# program time / floor time, a figure that holds on a slower or faster
# machine alike.
#
#   bash bench/bench_cli.sh [BUILD_DIR]   (default: build; built when missing)
#
# RUNDEN=N sets the rounds (default 7); KERN=N pins both to core N (the
# runs inherit bench_vergleich's core).
#
#   --format tsv 1-9999, -j --format tsv 1-9999,   goal: within 3x
#   --format json 1-9999, the text list 1-9999     goal: within 3x
#   --stapel, a million rows of names / of expressions   goal: within 4x
#   1738 Judica against a bare QCoreApplication start     goal: within 1.2x
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runden=${RUNDEN:-7}
ziele=(feiertermin-cli bench_vergleich boden_jahre boden_stapel boden_start stapel_liste)
if [ ! -x "$build/bench/bench_vergleich" ]; then
  bash scripts/deps.sh
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --parallel "$(nproc)" --target "${ziele[@]}" >/dev/null

cli="$build/src/cli/feiertermin-cli"
b="$build/bench"
kern=()
if [ -n "${KERN:-}" ] && command -v taskset >/dev/null; then kern=(taskset -c "$KERN"); fi

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
"$b/stapel_liste" namen 1000000 >"$arbeit/namen.csv"
"$b/stapel_liste" ausdruecke 1000000 >"$arbeit/ausdruecke.csv"

# name | program | floor | rounds | runs a round
vergleiche() {
  local name=$1 programm=$2 boden=$3 wiederholungen=$4
  # shellcheck disable=SC2086 # the commands are word lists
  if ! cmp -s <($programm 2>/dev/null) <($boden); then
    echo "$name: the floor writes other bytes than the program" >&2
    exit 1
  fi
  # shellcheck disable=SC2086
  read -r verhaeltnis tp tb < <("${kern[@]}" "$b/bench_vergleich" "$runden" "$wiederholungen" $programm -- $boden)
  printf '%-44s %6.2fx %9.1f ms %9.1f ms\n' "$name" "$verhaeltnis" "$tp" "$tb"
}

echo "feiertermin-cli $("$cli" --version | cut -d' ' -f2), $(nproc) cores, median of $runden alternating rounds${KERN:+, on core $KERN}"
printf '%-44s %7s %12s %12s\n' "command" "ratio" "program" "floor"
vergleiche "--format tsv 1-9999" "$cli --format tsv 1-9999" "$b/boden_jahre tsv 1 9999" 1
vergleiche "-j --format tsv 1-9999" "$cli -j --format tsv 1-9999" "$b/boden_jahre -j tsv 1 9999" 1
vergleiche "--format json 1-9999" "$cli --format json 1-9999" "$b/boden_jahre json 1 9999" 1
vergleiche "1-9999 (text)" "$cli 1-9999" "$b/boden_jahre text 1 9999" 1
vergleiche "--stapel, 1,000,000 names" "$cli --stapel $arbeit/namen.csv" "$b/boden_stapel $arbeit/namen.csv" 1
vergleiche "--stapel, 1,000,000 expressions" "$cli --stapel $arbeit/ausdruecke.csv" "$b/boden_stapel $arbeit/ausdruecke.csv" 1
# The floor of one lookup writes nothing: only the time is compared.
read -r verhaeltnis tp tb < <("${kern[@]}" "$b/bench_vergleich" "$runden" 20 "$cli" 1738 Judica -- "$b/boden_start")
printf '%-44s %6.2fx %9.1f ms %9.1f ms\n' "1738 Judica / bare QCoreApplication" "$verhaeltnis" "$tp" "$tb"
