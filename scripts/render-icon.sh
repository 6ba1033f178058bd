#!/usr/bin/env bash
# Renders the scalable application icon into the PNG that the window uses as
# its window icon and that menus without an SVG loader show. Run it after
# changing data/feiertermin.svg and commit both files.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh librsvg2-bin
rsvg-convert --width 256 --height 256 data/feiertermin.svg --output data/feiertermin-256.png
echo "data/feiertermin-256.png neu gezeichnet."
