#!/usr/bin/env bash
# Reads the GEDCOM lines of feiertermin-cli with Gramps, the most used free
# genealogy program, where it is installed, and checks what Gramps keeps of
# them: the date line beside a NOTE of the register's words as a date
# (Julian ones with their calendar), the words as the event's note, the
# years before 1 as dates (their year alone, as 5.5.1's grammar has it), and the INT form (--wortlaut=int) as text only,
# as the manual page says.
#
# check_gramps.sh FEIERTERMIN_CLI
# Exits 77 (skipped) where gramps is not installed, 1 under the test command
# (FEIERTERMIN_GRAMPS_PFLICHT); it is not a dependency of
# the build (scripts/deps-test.sh installs it).
# shellcheck disable=SC1111 # the German quotation marks „…“ are text
set -euo pipefail
cli=$1
if ! command -v gramps >/dev/null; then
  echo "SKIP: gramps ist nicht installiert; die Prüfung, was Gramps von den GEDCOM-Zeilen behält, entfällt"
  # The test command installs gramps: there a missing one is a failure, not a skip.
  [ -z "${FEIERTERMIN_GRAMPS_PFLICHT:-}" ] || exit 1
  exit 77
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# One baptism per form: the event's GEDCOM lines as feiertermin-cli writes them.
ereignis() { # name, then the arguments of feiertermin-cli
  local name=$1
  shift
  printf '0 @I%s@ INDI\n1 NAME %s /Probe/\n1 BAPM\n' "$name" "$name"
  # after the result line: the event's lines, or the bare date value
  "$cli" "$@" | tail -n +2 | awk '/^[0-9] [A-Z]+ / { print; next } { print "2 DATE " $0 }'
}
{
  printf '0 HEAD\n1 SOUR FEIERTERMIN\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n'
  ereignis Notiz -j --wortlaut 1738 Judica
  ereignis Gedeutet -j --wortlaut=int 1738 Judica
  ereignis VorChristus 1 "400 Tage vor Neujahr"
  ereignis VorChristusJulianisch -j 1 "400 Tage vor Neujahr"
  printf '0 TRLR\n'
} >"$tmp/probe.ged"

if ! HOME="$tmp" gramps -y -C probe -i "$tmp/probe.ged" -e "$tmp/probe.gramps" >"$tmp/gramps.log" 2>&1; then
  cat "$tmp/gramps.log" >&2
  echo "FEHLER: gramps liest die Datei nicht" >&2
  exit 1
fi
xml=$(zcat -f "$tmp/probe.gramps")

fehler=0
erwarte() { # what, then the pattern that Gramps's export must hold
  if ! grep -qE -- "$2" <<<"$xml"; then
    echo "FEHLER: $1 (gesucht: $2)" >&2
    fehler=1
  fi
}
erwarte "das Datum neben der Notiz ist ein julianisches Datum" '<dateval val="1738-03-19" cformat="Julian"/>'
erwarte "der Wortlaut ist eine Notiz des Ereignisses" '<text>Judica 1738</text>'
erwarte "INT wird nur als Text gelesen (sonst stimmt die Handbuchseite nicht mehr)" \
  '<datestr val="19 MAR 1738 \(Judica 1738\)"/>'
# GEDCOM 5.5.1 has B.C. only after a year alone: a day before the year 1 as
# its year, "2 B.C." (28 November 2 B.C.).
erwarte "2 B.C. ist ein Datum" '<dateval val="-002"/>'
erwarte "@#DJULIAN@ 2 B.C. ist ein julianisches Datum" '<dateval val="-002" cformat="Julian"/>'
if [ "$fehler" != 0 ]; then
  echo "--- GEDCOM:" >&2
  cat "$tmp/probe.ged" >&2
  exit 1
fi
echo "Gramps behält Datum, Kalender und Notiz."
