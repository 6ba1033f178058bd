#!/usr/bin/env bash
# Installs what the test command needs besides building (scripts/deps.sh):
# the checks of the desktop entry, the AppStream metadata, the manual pages
# and the Debian package (dpkg-shlibdeps finds the package's dependencies),
# the static checks, and clang with libFuzzer for the fuzz targets.
set -euo pipefail
cd "$(dirname "$0")/.."
exec bash scripts/deps.sh desktop-file-utils appstream groff-base man-db dpkg-dev file \
  clang clang-tidy cppcheck libclang-rt-14-dev "$@"
