#!/usr/bin/env bash
# Checks what a packager and a desktop see of feiertermin: the desktop entry,
# the AppStream metadata, the manual pages, an install into a scratch DESTDIR
# whose programs run, and the Debian package with the expected files.
#
# check_packaging.sh SOURCE_DIR BUILD_DIR HAS_CLI VERSION
#   HAS_CLI is 1 when the build has the target feiertermin-cli, else 0.
# shellcheck disable=SC1111 # the German quotation marks „…“ are text
set -euo pipefail

src=$1
build=$2
has_cli=$3
version=$4

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

failures=0
fail() {
  echo "FEHLER: $*" >&2
  failures=$((failures + 1))
}

# Runs a validator; any output (hints and warnings too) counts as a failure,
# so that the files stay clean, not merely valid.
quiet_or_fail() {
  local what=$1
  shift
  local out
  if ! out=$("$@" 2>&1); then
    fail "$what: $*"$'\n'"$out"
  elif [ -n "$out" ]; then
    fail "$what meldet: $*"$'\n'"$out"
  fi
}

echo "== desktop entry"
quiet_or_fail desktop-file-validate desktop-file-validate "$src/data/feiertermin.desktop"

echo "== AppStream metadata"
metainfo="$build/data/de.feiertermin.Feiertermin.metainfo.xml"
if ! out=$(appstreamcli validate --no-net --explain "$metainfo" 2>&1); then
  fail "appstreamcli validate --no-net $metainfo"$'\n'"$out"
elif grep -qE '^[EW]:' <<<"$out"; then
  fail "appstreamcli meldet Warnungen zu $metainfo"$'\n'"$out"
fi
# The newest release named in the metadata is the version being built.
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)
[ "$newest" = "$version" ] ||
  fail "neueste Ausgabe in feiertermin.metainfo.xml.in ist „${newest}“, gebaut wird $version"

echo "== manual pages"
pages=("$src/data/feiertermin.1" "$src/data/feiertermin-cli.1")
for page in "${pages[@]}"; do
  quiet_or_fail groff groff -k -w all -man -z "$page"
  out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || true
  [ -z "$out" ] || fail "man --warnings $page"$'\n'"$out"
  grep -q "^\.TH .* \"feiertermin $version\"" "$page" ||
    fail "$page nennt in .TH nicht die Version $version"
done

echo "== install into a scratch DESTDIR"
dest="$tmp/dest"
if ! out=$(DESTDIR="$dest" cmake --install "$build" --prefix /usr 2>&1); then
  fail "cmake --install"$'\n'"$out"
fi
expected=(
  usr/bin/feiertermin
  usr/share/applications/feiertermin.desktop
  usr/share/icons/hicolor/scalable/apps/feiertermin.svg
  usr/share/icons/hicolor/256x256/apps/feiertermin.png
  usr/share/metainfo/de.feiertermin.Feiertermin.metainfo.xml
  usr/share/man/man1/feiertermin.1.gz
)
if [ "$has_cli" = 1 ]; then
  expected+=(usr/bin/feiertermin-cli usr/share/man/man1/feiertermin-cli.1.gz)
  # The Gramps tool, in the plugin folder of Debian's gramps.
  plugins=usr/lib/python3/dist-packages/gramps/plugins/kirchenbuchtermine
  for f in kirchenbuchtermine.gpr.py kirchenbuchtermine.py kirchenbuchtermine_baum.py \
    kirchenbuchtermine_fenster.py kirchenbuchtermine_lesen.py; do
    expected+=("$plugins/$f")
  done
fi
for f in "${expected[@]}"; do
  [ -f "$dest/$f" ] || fail "nach der Installation fehlt /$f"
done
# The window starts from where it was installed and keeps running until it is
# stopped: timeout's 124 is the good outcome.
status=0
QT_QPA_PLATFORM=offscreen timeout 2 "$dest/usr/bin/feiertermin" >/dev/null 2>&1 || status=$?
[ "$status" = 124 ] || fail "das installierte feiertermin endete mit Status $status"
if [ "$has_cli" = 1 ]; then
  if ! out=$("$dest/usr/bin/feiertermin-cli" --version 2>&1); then
    fail "das installierte feiertermin-cli --version scheitert"$'\n'"$out"
  elif ! grep -qF "$version" <<<"$out"; then
    fail "feiertermin-cli --version nennt nicht $version: $out"
  fi
  # Gramps shows the tool's version beside its name.
  grep -qF "version=\"$version\"" "$dest/$plugins/kirchenbuchtermine.gpr.py" ||
    fail "kirchenbuchtermine.gpr.py nennt nicht die Version $version"
  # Every long option that the tool's help names is described in its manual
  # page; --help-all is Qt's own (the help with Qt's options).
  help=$("$dest/usr/bin/feiertermin-cli" --help 2>&1) || true
  for opt in $(grep -oE -- '--[a-z][a-z-]*' <<<"$help" | grep -vx -- '--help-all' | sort -u); do
    grep -qF -- "${opt//-/\\-}" "$src/data/feiertermin-cli.1" ||
      fail "feiertermin-cli --help nennt $opt, die Handbuchseite nicht"
  done
  # Every example of its manual page prints what the page shows: a line
  # "$ \fBcommand\fP" in .EX/.EE, then its standard output and error up to
  # the next command or .EE (a command shown without output is only run).
  beispiele="$tmp/beispiele"
  mkdir -p "$beispiele/lauf"
  awk -v dir="$beispiele" '
    function klar(z) {
      gsub(/\\f[BIPR]/, "", z); gsub(/\\-/, "-", z); gsub(/\\\[aq\]/, "\047", z)
      gsub(/\\\[Bq\]/, "„", z); gsub(/\\\[lq\]/, "“", z); gsub(/\\&/, "", z); gsub(/\\e/, "\\", z)
      return z
    }
    $0 == ".EX" { drin = 1; next }
    $0 == ".EE" { drin = 0; next }
    drin && /^\$ \\fB.*\\fP$/ {
      datei = sprintf("%s/%03d", dir, ++n)  # in order: an example may use the file of the one before
      print klar(substr($0, 3)) > (datei ".befehl"); printf "" > (datei ".erwartet"); next
    }
    drin && n { print klar($0) > (datei ".erwartet") }
  ' "$src/data/feiertermin-cli.1"
  anzahl=0
  for befehl in "$beispiele"/*.befehl; do
    [ -e "$befehl" ] || continue
    anzahl=$((anzahl + 1))
    erwartet="${befehl%.befehl}.erwartet"
    erhalten=$(cd "$beispiele/lauf" && PATH="$dest/usr/bin:$PATH" LC_ALL=C.UTF-8 bash "$befehl" 2>&1) || true
    if [ -s "$erwartet" ] && [ "$erhalten" != "$(cat "$erwartet")" ]; then
      fail "das Beispiel „$(cat "$befehl")“ der Handbuchseite gibt aus:"$'\n'"$erhalten"$'\n'"statt:"$'\n'"$(cat "$erwartet")"
    fi
  done
  [ "$anzahl" -gt 0 ] || fail "in feiertermin-cli.1 sind keine Beispiele zu finden"
else
  echo "SKIP: kein Ziel feiertermin-cli in diesem Build; seine Installation und --version werden nicht geprüft"
fi

echo "== Debian package"
if ! out=$(cd "$build" && cpack -G DEB -B "$tmp/cpack" 2>&1); then
  fail "cpack -G DEB"$'\n'"$out"
else
  deb=$(ls "$tmp"/cpack/feiertermin_"$version"_*.deb)
  listing=$(dpkg-deb -c "$deb" | awk '{print $NF}')
  for f in "${expected[@]}"; do
    grep -qx "\./$f" <<<"$listing" || fail "im Paket fehlt /$f"
  done
  depends=$(dpkg-deb -f "$deb" Depends)
  for lib in libc6 libqt5core5a libqt5gui5 libqt5widgets5 libstdc++6; do
    grep -q "\b$lib\b" <<<"$depends" || fail "Depends nennt $lib nicht: $depends"
  done
  if [ "$has_cli" = 1 ]; then
    grep -qx gramps <<<"$(dpkg-deb -f "$deb" Suggests)" || fail "das Paket schlägt gramps nicht vor"
  fi
  for field in Maintainer Section Description Homepage; do
    [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "das Paket hat kein Feld $field"
  done
  # Packaged programs are stripped ELF executables.
  dpkg-deb -x "$deb" "$tmp/deb"
  for f in "$tmp"/deb/usr/bin/*; do
    file -b "$f" | grep -q 'ELF.*, stripped' || fail "${f#"$tmp"/deb} ist nicht gestrippt: $(file -b "$f")"
  done
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures Prüfung(en) fehlgeschlagen" >&2
  exit 1
fi
echo "Alle Prüfungen der Installation und des Pakets bestanden."
