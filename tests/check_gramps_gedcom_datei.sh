#!/usr/bin/env bash
# The GEDCOM mode's output read by Gramps: a family tree with the register's
# dates as text (plain, as a phrase, as INT), converted by
# feiertermin-cli --gedcom-datei, imported into Gramps and exported again;
# every converted event must hold a real date in its calendar (Julian where
# the place kept it) with the register's words as the event's note, and a
# value left as it was stays text. The ANSEL and Windows-1252 fixtures go the
# same way, so that Gramps reads their words as they were.
#
# check_gramps_gedcom_datei.sh FEIERTERMIN_CLI FIXTURES_DIR
# Exits 77 (skipped) where gramps is not installed.
# shellcheck disable=SC1111 # the German quotation marks „…“ are text
set -euo pipefail
cli=$1
fixtures=$2
if ! command -v gramps >/dev/null; then
  echo "SKIP: gramps ist nicht installiert; die Prüfung der umgerechneten GEDCOM-Datei mit Gramps entfällt"
  exit 77
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

printf '%s\n' '0 HEAD' '1 SOUR Probe' '1 GEDC' '2 VERS 5.5.1' '2 FORM LINEAGE-LINKED' '1 CHAR UTF-8' \
  '0 @I1@ INDI' '1 NAME Klartext /Probe/' '1 BAPM' '2 DATE Judica 1738' '2 PLAC Dresden' \
  '0 @I2@ INDI' '1 NAME Phrase /Probe/' '1 BAPM' '2 DATE (Dom. III p. Trin. 1752)' \
  '0 @I3@ INDI' '1 NAME Gedeutet /Probe/' '1 BAPM' '2 DATE INT 1750 (Mittwoch nach Vincula Petri)' \
  '0 @I4@ INDI' '1 NAME Julianisch /Probe/' '1 BAPM' '2 DATE Judica 1699' '2 PLAC Leipzig, Sachsen' \
  '0 @I5@ INDI' '1 NAME Zweimal /Probe/' '1 BAPM' '2 DATE 1. So. n. Weihn. 2017' \
  '0 TRLR' >"$tmp/text.ged"

fehler=0
# One file: converted by the mode, read by Gramps; its XML in $xml.
durch_gramps() { # name of the input file
  local name=$1 status=0
  "$cli" --gedcom-datei "$2" -o "$tmp/$name-neu.ged" --bericht "$tmp/$name-bericht.txt" || status=$?
  if [ "$status" -gt 1 ]; then
    echo "FEHLER: feiertermin-cli --gedcom-datei $2 endet mit $status" >&2
    exit 1
  fi
  if ! HOME="$tmp" gramps -y -C "$name" -i "$tmp/$name-neu.ged" -e "$tmp/$name.gramps" >"$tmp/$name.log" 2>&1; then
    cat "$tmp/$name.log" >&2
    echo "FEHLER: gramps liest die umgerechnete Datei $name nicht" >&2
    exit 1
  fi
  xml=$(zcat -f "$tmp/$name.gramps")
}
erwarte() { # what, then the pattern that Gramps's export must hold
  if ! grep -qE -- "$2" <<<"$xml"; then
    echo "FEHLER: $1 (gesucht: $2)" >&2
    fehler=1
  fi
}

durch_gramps text "$tmp/text.ged"
# Easter 1738: 6 April Gregorian; 1752: 2 April; 1699: 9 April Julian.
erwarte "Klartext: ein gregorianisches Datum" '<dateval val="1738-03-23"/>'
erwarte "Klartext: der Wortlaut als Notiz" '<text>Judica 1738</text>'
erwarte "Phrase: ein Datum" '<dateval val="1752-06-18"/>'
erwarte "Phrase: der Wortlaut ohne Klammern als Notiz" '<text>Dom. III p. Trin. 1752</text>'
erwarte "INT: ein Datum aus dem Jahr des INT" '<dateval val="1750-08-05"/>'
erwarte "INT: der Wortlaut als Notiz" '<text>Mittwoch nach Vincula Petri</text>'
erwarte "Leipzig 1699: ein julianisches Datum" '<dateval val="1699-03-26" cformat="Julian"/>'
erwarte "ein Name, den das Jahr zweimal hat, bleibt Text" '<datestr val="1. So. n. Weihn. 2017"/>'
if grep -q 'datestr val="Judica' <<<"$xml"; then
  echo "FEHLER: ein umgerechnetes Ereignis blieb Text" >&2
  fehler=1
fi

durch_gramps ansel "$fixtures/ansel.ged"
erwarte "ANSEL: ein Datum" '<dateval val="1705-03-22"/>'
erwarte "ANSEL: der Wortlaut mit Umlaut als Notiz" '<text>Lätare 1705</text>'
durch_gramps ansi "$fixtures/windows-1252.ged"
erwarte "Windows-1252: ein Datum" '<dateval val="1738-03-16"/>'
erwarte "Windows-1252: der Wortlaut mit Umlaut als Notiz" '<text>Lätare 1738</text>'

if [ "$fehler" != 0 ]; then
  cat "$tmp"/*-neu.ged >&2
  exit 1
fi
echo "Gramps liest die umgerechneten Daten als Daten, julianische mit ihrem Kalender, und den Wortlaut als Notiz."
