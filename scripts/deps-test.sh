#!/usr/bin/env bash
# Installs what the test command needs besides building (scripts/deps.sh):
# the checks of the desktop entry, the AppStream metadata, the manual pages
# and the Debian package (dpkg-shlibdeps finds the package's dependencies),
# the static checks, clang with libFuzzer for the fuzz targets, and Gramps
# with the GTK display server broadwayd for the checks of the Gramps tool and
# of what Gramps reads of the GEDCOM lines.
set -euo pipefail
cd "$(dirname "$0")/.."
exec bash scripts/deps.sh desktop-file-utils appstream groff-base man-db dpkg-dev file \
  clang clang-tidy cppcheck libclang-rt-14-dev gramps libgtk-3-bin "$@"
