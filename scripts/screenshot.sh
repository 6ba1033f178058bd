#!/usr/bin/env bash
# Builds the window, starts it under Xvfb, evaluates a year, converts one of its
# Sundays and saves the picture as data/screenshots/hauptfenster.png; then
# opens the register reader, types a few entries and a date into it and saves
# data/screenshots/lesedialog.png (the README and the AppStream metadata show
# both). Commit the pictures afterwards.
#
#   bash scripts/screenshot.sh [JAHR SONNTAG [-j]]
# shellcheck disable=SC1111 # the German quotation marks „…“ are text
set -euo pipefail
cd "$(dirname "$0")/.."
jahr=${1:-1789}
sonntag=${2:-3. Sonntag n. Trinitatis}
kalender=("${@:3}")

bash scripts/deps.sh xvfb xauth fonts-dejavu-core
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)" --target feiertermin-aufnahme
mkdir -p data/screenshots
bild=data/screenshots/hauptfenster.png
dialog=data/screenshots/lesedialog.png
# Qt wants a private runtime folder; Xvfb sessions have none.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
status=0
env -u QT_QPA_PLATFORM xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24" \
  ./build/tools/feiertermin-aufnahme "$bild" "$jahr" "$sonntag" "${kalender[@]}" --lesedialog "$dialog" || status=$?
case $status in
  0) echo "$bild: $jahr, „${sonntag}“ umgewandelt; $dialog: der Lesedialog." ;;
  3) echo "WARNUNG: $bild zeigt das Fenster ohne Umwandlung (siehe oben)." >&2 ;;
esac
exit "$status"
