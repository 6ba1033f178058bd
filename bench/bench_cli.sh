#!/usr/bin/env bash
# Speed of feiertermin-cli on one core, run on demand (not part of the tests).
#
#   bash bench/bench_cli.sh [BUILD_DIR]     (default: build; built when missing)
#
# 1. The church year of every year 1 to 9999 as TSV, Gregorian and Julian
#    (about a million rows): goal under one second for both together.
# 2. A generated batch list of a million rows: goal under two seconds.
# Each command runs three times; the best time counts. Output goes to /dev/null.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cli="$build/src/cli/feiertermin-cli"
if [ ! -x "$cli" ]; then
  bash scripts/deps.sh
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" --parallel "$(nproc)" --target feiertermin-cli >/dev/null
fi

# The program runs on one thread; KERN=N pins it to core N as well.
einKern=()
if [ -n "${KERN:-}" ] && command -v taskset >/dev/null; then einKern=(taskset -c "$KERN"); fi

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

rechne() { awk "BEGIN { printf \"$1\", $2 }"; }

# Best of three wall-clock times in seconds for the command, output to /dev/null.
bestzeit() {
  local best=999999 t0 t1
  for _ in 1 2 3; do
    t0=$EPOCHREALTIME
    "${einKern[@]}" "$@" >/dev/null 2>&1 || true
    t1=$EPOCHREALTIME
    best=$(rechne '%.3f' "($t1 - $t0 < $best) ? $t1 - $t0 : $best")
  done
  echo "$best"
}

# The rows, counted once.
"$cli" --format tsv 1-9999 >"$arbeit/greg.tsv"
"$cli" -j --format tsv 1-9999 >"$arbeit/jul.tsv"
zeilenG=$(($(wc -l <"$arbeit/greg.tsv") - 1))
zeilenJ=$(($(wc -l <"$arbeit/jul.tsv") - 1))

# A million batch rows: the Sundays of 1..9999 in both calendars, by the
# window's name or, for every other numbered Sunday after Trinity, as the
# registers abbreviate it ("Dom. 12 p. Trin.").
{
  echo "Jahr;Termin;Kalender"
  awk -F'\t' 'NR > 1 { print $1 ";" $3 ";g" }' "$arbeit/greg.tsv"
  awk -F'\t' 'NR > 1 { print $1 ";" $3 ";j" }' "$arbeit/jul.tsv"
} | awk -F';' 'NR == 1 { print; next }
      NR <= 1000001 {
        if ($2 ~ /^[0-9]+\. Sonntag n\. Trinitatis$/ && NR % 2) { split($2, n, "."); $2 = "Dom. " n[1] " p. Trin." }
        print $1 ";" $2 ";" $3
      }' >"$arbeit/stapel.csv"
zeilenS=$(($(wc -l <"$arbeit/stapel.csv") - 1))

tG=$(bestzeit "$cli" --format tsv 1-9999)
tJ=$(bestzeit "$cli" -j --format tsv 1-9999)
tS=$(bestzeit "$cli" --stapel "$arbeit/stapel.csv")
tGJ=$(rechne '%.3f' "$tG + $tJ")

proSekunde() { rechne '%.0f' "$1 / $2"; }
echo "feiertermin-cli $("$cli" --version | cut -d' ' -f2), one thread${KERN:+ on core $KERN}, best of three, $(nproc) cores here"
printf '%-48s %8d rows %7.3f s %10s rows/s\n' \
  "--format tsv 1-9999" "$zeilenG" "$tG" "$(proSekunde "$zeilenG" "$tG")" \
  "-j --format tsv 1-9999" "$zeilenJ" "$tJ" "$(proSekunde "$zeilenJ" "$tJ")" \
  "both together (goal < 1 s)" "$((zeilenG + zeilenJ))" "$tGJ" "$(proSekunde $((zeilenG + zeilenJ)) "$tGJ")" \
  "--stapel, generated list (goal < 2 s)" "$zeilenS" "$tS" "$(proSekunde "$zeilenS" "$tS")"
