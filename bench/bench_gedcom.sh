#!/usr/bin/env bash
# Speed of the GEDCOM mode on a family tree of 100,000 events, one core, run
# on demand:   bash bench/bench_gedcom.sh [BUILD_DIR]   (default: build)
# A generated 5.5.1 file in UTF-8: 50,000 people with a baptism and a burial
# each, the dates as registers write them (plain, as a phrase, as INT),
# one in five a GEDCOM date already, the places in territories, in none, or
# missing; years 1500 to 1799. Best of three, output to /dev/null, the report
# to a file. Goal: under two seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cli="$build/src/cli/feiertermin-cli"
[ -x "$cli" ] || { echo "bench_gedcom: $cli fehlt; erst bauen" >&2; exit 2; }
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
awk 'BEGIN {
  n = split("Judica|Dom. III p. Trin.|Montag nach Judica|in crastino Martini|Mittwoch nach Vincula Petri|" \
            "am zweiten Ostertag|um Michaelis|vor Laurentii|Pfingstabend|Udalrici|Lätare|Quasimodogeniti", form, "|")
  m = split("Leipzig, Sachsen|Zwickau, Kursachsen, Deutschland|Zürich|Nürnberg|Hintertupfingen|", ort, "|")
  printf "0 HEAD\n1 SOUR Probe\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n"
  for (i = 0; i < 50000; i++) {
    printf "0 @I%d@ INDI\n1 NAME Kind%d /Probe/\n", i, i
    for (e = 0; e < 2; e++) {
      k = 2 * i + e
      printf "1 %s\n", e ? "BURI" : "BAPM"
      jahr = 1500 + k % 300
      f = form[k % n + 1]
      if (k % 5 == 4) printf "2 DATE %d MAR %d\n", 1 + k % 28, jahr
      else if (k % 5 == 1) printf "2 DATE (%s %d)\n", f, jahr
      else if (k % 5 == 2) printf "2 DATE INT %d (%s)\n", jahr, f
      else printf "2 DATE %s %d\n", f, jahr
      o = ort[k % m + 1]
      if (o != "") printf "2 PLAC %s\n", o
    }
  }
  printf "0 TRLR\n"
}' >"$arbeit/baum.ged"
einkern=()
command -v taskset >/dev/null && einkern=(taskset -c 0)
best=999
for _ in 1 2 3; do
  t0=$EPOCHREALTIME
  "${einkern[@]}" "$cli" --gedcom-datei "$arbeit/baum.ged" --bericht "$arbeit/bericht.txt" >/dev/null 2>&1 || true
  t1=$EPOCHREALTIME
  best=$(awk "BEGIN { d = $t1 - $t0; print (d < $best) ? d : $best }")
done
printf 'feiertermin-cli --gedcom-datei, 100000 Ereignisse (%s MB, %s umgerechnet): %.2f s\n' \
  "$(($(wc -c <"$arbeit/baum.ged") / 1000000))" "$(grep -c ' → ' "$arbeit/bericht.txt")" "$best"
