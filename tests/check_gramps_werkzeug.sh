#!/usr/bin/env bash
# Runs the Gramps tool kirchenbuchtermine in the real Gramps: the family tree
# tests/gramps/kirchenbuch.ged imported into a new tree, the tool run headless,
# the tree exported, and every converted event checked for its date, calendar
# and note (tests/gramps/pruefe_baum.py); the events that do not read stay and
# the report names them with the reason. Then the options gebiet and ort, the
# errors of a wrong option, and the dialog, driven on a GDK backend without a
# screen (tests/gramps/pruefe_fenster.py).
#
# check_gramps_werkzeug.sh FEIERTERMIN_CLI SOURCE_DIR [teile]
#   teile: the unit tests of the tool's parts (tests/gramps/test_*.py) instead.
# HOME is a scratch folder, so the user's Gramps and its trees stay untouched.
# Exits 77 (skipped) where gramps is not installed, 1 under the test command
# (FEIERTERMIN_GRAMPS_PFLICHT, set by scripts/test.sh, whose scripts/deps-test.sh
# installs it).
# shellcheck disable=SC1111 # the German quotation marks „…“ are text
set -euo pipefail
cli=$(realpath -m "$1")
src=$(realpath "$2")
modus=${3:-baum}
if ! command -v gramps >/dev/null; then
  echo "SKIP: gramps ist nicht installiert; die Prüfung des Gramps-Werkzeugs entfällt"
  # The test command installs gramps: there a missing one is a failure, not a skip.
  [ -z "${FEIERTERMIN_GRAMPS_PFLICHT:-}" ] || exit 1
  exit 77
fi
# Gramps' own interpreter, from the first line of its start script: the
# python3 on PATH may be another one without Gramps' modules.
read -r shebang <"$(command -v gramps)"
python=${shebang#\#!}
python=${python%% *}
addon=$src/gramps/kirchenbuchtermine

tmp=$(mktemp -d)
broadway=
aufraeumen() {
  # broadwayd aborts on SIGTERM; that is its way to end, not a finding.
  if [ -n "$broadway" ]; then { kill "$broadway" && wait "$broadway"; } 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap aufraeumen EXIT
export HOME=$tmp PYTHONDONTWRITEBYTECODE=1

if [ "$modus" = teile ]; then
  cd "$src/tests/gramps"
  PYTHONPATH=$addon FEIERTERMIN_CLI=$cli "$python" -m unittest discover -p 'test_*.py'
  exit
fi

# Installed for this user as the README says.
mkdir -p ~/.gramps/gramps51/plugins && cp -r "$addon" ~/.gramps/gramps51/plugins/

fehler=0
fail() {
  echo "FEHLER: $*" >&2
  fehler=1
}
grampslauf() { # log name, then gramps's arguments
  local log=$tmp/$1.log
  shift
  if ! gramps -y "$@" >"$log" 2>&1; then
    cat "$log" >&2
    fail "gramps $*"
  fi
}
werkzeug() { # tree, then the options after name=kirchenbuchtermine
  grampslauf "werkzeug-$1" -O "$1" -a tool -p "name=kirchenbuchtermine,programm=$cli${2:+,$2}"
}
enthaelt() { # what, log, then the fixed text that the log must hold
  grep -qF -- "$3" "$tmp/$2.log" || fail "$1 (gesucht in $2: $3)"$'\n'"$(cat "$tmp/$2.log")"
}
ged=$src/tests/gramps/kirchenbuch.ged

echo "== das Werkzeug ohne Fenster"
grampslauf import -C baum -i "$ged"
werkzeug baum
enthaelt "Bericht: wie viele" werkzeug-baum "Kirchenbuchtermine: 9 von 12 Ereignissen mit einem Datum nur als Text umgewandelt."
enthaelt "Bericht: ein Tag ohne festen Tag" werkzeug-baum "„Kirchweih 1750“: Der Termin „Kirchweih“ hat keinen festen Tag"
enthaelt "Bericht: ein Name, den das Jahr zweimal hat" werkzeug-baum \
  "„Sonntag nach Weihnachten 1730“: Das Jahr 1730 hat zwei Tage „1. Sonntag nach Weihnachten“"
enthaelt "Bericht: kein Jahr" werkzeug-baum "„Dom. Oculi“: Der Text nennt kein Jahr"
enthaelt "Bericht: woher der Kalender kommt" werkzeug-baum \
  "(Gebiet Schweden mit Finnland nach dem Ort „Stockholm, Schweden“)"
enthaelt "Bericht: ein Ort, der zwei Gebiete nennt" werkzeug-baum \
  "(Kalender gregorianisch aus der Option kalender, der Ort „Regensburg“ nennt mehrere Gebiete: „Regensburg, Hochstift und katholische Stifte“ und „Reichsstadt Regensburg (evangelisch)“)"
# A second run finds only what did not read and adds no second note.
werkzeug baum
mv "$tmp/werkzeug-baum.log" "$tmp/zweiter-lauf.log"
enthaelt "zweiter Lauf" zweiter-lauf "Kirchenbuchtermine: 0 von 3 Ereignissen"
grampslauf export -O baum -e "$tmp/baum.gramps"
"$python" "$src/tests/gramps/pruefe_baum.py" "$tmp/baum.gramps" || fail "der umgewandelte Baum (oben)"

echo "== die Optionen ort=0 und gebiet, feiertermin-cli aus dem Suchpfad"
grampslauf import-england -C england -i "$ged"
# feiertermin-cli from PATH, as installed.
PATH="$(dirname "$cli"):$PATH" grampslauf werkzeug-england -O england -a tool \
  -p "name=kirchenbuchtermine,ort=0,gebiet=England"
grampslauf export-england -O england -e "$tmp/england.gramps"
"$python" "$src/tests/gramps/pruefe_baum.py" "$tmp/england.gramps" england ||
  fail "der Baum mit gebiet=England (oben)"

echo "== falsche Optionen ändern nichts"
grampslauf import-falsch -C falsch -i "$ged"
while IFS='|' read -r optionen meldung; do
  grampslauf falsch -O falsch -a tool -p "name=kirchenbuchtermine,$optionen"
  enthaelt "Meldung zu $optionen" falsch "Kirchenbuchtermine: $meldung"
done <<EOF
programm=$tmp/nicht-da|feiertermin-cli „$tmp/nicht-da“ lässt sich nicht ausführen.
programm=$cli,gebiet=Atlantis|Unbekanntes Gebiet „Atlantis“
programm=$cli,kalender=schwedisch|Unbekannter Kalender „schwedisch“
EOF
grampslauf export-falsch -O falsch -e "$tmp/falsch.gramps"
[ "$(zcat "$tmp/falsch.gramps" | grep -c '<datestr ')" = 12 ] || fail "falsche Optionen haben Daten geändert"

echo "== das Fenster"
grampslauf import-fenster -C fenster -i "$ged"
# A display of its own, so that parallel runs do not meet; broadwayd ends at
# once where another one has the display.
for versuch in 0 1 2 3 4; do
  anzeige=:$((200 + ($$ + 97 * versuch) % 700))
  broadwayd --address 127.0.0.1 "$anzeige" >"$tmp/broadwayd.log" 2>&1 &
  broadway=$!
  sleep 1
  if kill -0 "$broadway" 2>/dev/null; then break; fi
  broadway=
done
[ -n "$broadway" ] || fail "broadwayd startet nicht: $(cat "$tmp/broadwayd.log")"
# Gramps' window stays open if the tree does not load: the timeout ends it.
GDK_BACKEND=broadway BROADWAY_DISPLAY=$anzeige timeout 120 \
  "$python" "$src/tests/gramps/pruefe_fenster.py" ~/.gramps/gramps51/plugins/kirchenbuchtermine fenster "$cli" \
  2>"$tmp/fenster.log" || {
  cat "$tmp/fenster.log" >&2
  fail "das Fenster (oben)"
}

[ "$fehler" = 0 ] || exit 1
echo "Das Gramps-Werkzeug wandelt, was sich liest, und lässt den Rest mit seinem Grund."
