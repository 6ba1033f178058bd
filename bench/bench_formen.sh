#!/usr/bin/env bash
# Speed of the batch mode on forms that registers write (periods, vague and
# counted days, introits, old weekdays, saints with epithets), one core, run
# on demand:   bash bench/bench_formen.sh [--echt] [BUILD_DIR]   (default: build)
# A generated list of a million rows, each form in years 1500 to 1799 of both
# calendars; best of three, output to /dev/null. Goal: under two seconds.
# --echt: the real dating phrases of tests/daten/kirchenbuchtexte-echt.tsv
# instead, each in its own year and calendar, repeated to a million rows.
set -euo pipefail
cd "$(dirname "$0")/.."
echt=0
if [ "${1:-}" = --echt ]; then echt=1; shift; fi
build=${1:-build}
cli="$build/src/cli/feiertermin-cli"
[ -x "$cli" ] || { echo "bench_formen: $cli fehlt; erst bauen" >&2; exit 2; }
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
formen=("Judica" "Dom. III p. Trin." "Montag nach Judica" "fer. II p. Judica" "in crastino Martini"
        "Mittwoch nach Vincula Petri" "in die sancti Viti" "am zweiten Ostertag" "dominica qua cantatur Laetare"
        "am Sonntag als man singet Oculi" "8 Tage vor Michaelis" "vier Wochen nach Martini"
        "in den Osterfeiertagen" "um Michaelis" "vor Laurentii" "nach Martini" "Pfinztag nach Oculi"
        "Ertag vor Michaelis" "Dom. xiiij p. Trin." "Bartholomäi des heiligen Zwölfboten" "uff sant Jacobs tag"
        "in vigilia Pentecostes" "Pfingstabend" "Freitag Quatember Lucie" "der achtzehnte Tag nach Weihnachten"
        "Vocem jucunditatis" "Marie Magdalene" "Udalrici" "feria quarta post Invocavit" "Luc.")
printf '%s\n' "${formen[@]}" >"$arbeit/formen.txt"
if [ "$echt" = 1 ]; then
  # phrase, year, calendar are the corpus's first three columns; no phrase
  # holds a tab or a quotation mark, so the rows need no quoting.
  awk -F '\t' 'BEGIN { print "Jahr\tTermin\tKalender" }
       /^#/ || NR == 1 { next }
       { zeile[n++] = $2 "\t" $1 "\t" $3 }
       END { for (i = 0; i < 1000000; i++) print zeile[i % n] }' \
    tests/daten/kirchenbuchtexte-echt.tsv >"$arbeit/liste.csv"
else
awk 'BEGIN { print "Jahr;Termin;Kalender" }
     { form[NR - 1] = $0 } 
     END { n = NR; for (i = 0; i < 1000000; i++)
             printf "%d;%s;%s\n", 1500 + int(i / n) % 300, form[i % n], (i % 2 ? "g" : "j") }' \
  "$arbeit/formen.txt" >"$arbeit/liste.csv"
fi
best=999
for _ in 1 2 3; do
  t0=$EPOCHREALTIME
  "$cli" --stapel "$arbeit/liste.csv" >/dev/null 2>&1 || true
  t1=$EPOCHREALTIME
  best=$(awk "BEGIN { d = $t1 - $t0; print (d < $best) ? d : $best }")
done
art="wirklicher Formen"; [ "$echt" = 0 ] || art="echter Wendungen aus Abschriften"
printf 'feiertermin-cli --stapel, %s Zeilen %s: %.2f s\n' "$(($(wc -l <"$arbeit/liste.csv") - 1))" "$art" "$best"
