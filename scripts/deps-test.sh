#!/usr/bin/env bash
# Installs what the test command needs besides building (scripts/deps.sh):
# the checks of the desktop entry, the AppStream metadata, the manual pages
# and the Debian package (dpkg-shlibdeps finds the package's dependencies),
# the static checks, clang with libFuzzer for the fuzz targets, and Gramps
# with the GTK display server broadwayd for the checks of the Gramps tool and
# of what Gramps reads of the GEDCOM lines.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh desktop-file-utils appstream groff-base man-db dpkg-dev file \
  clang clang-tidy cppcheck libclang-rt-14-dev "$@"
# Gramps as Debian installs it for a user, with the packages it recommends
# (among them python3-icu, graphviz, the map and image libraries and GTK's
# broadwayd): without them Gramps' window does not come up for the check of
# the tool's dialog.
FEIERTERMIN_EMPFEHLUNGEN=1 exec bash scripts/deps.sh gramps libgtk-3-bin \
  python3-icu graphviz gir1.2-gexiv2-0.10 gir1.2-osmgpsmap-1.0
