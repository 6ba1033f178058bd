#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, where missing.
# Further packages given as arguments (what one script alone needs, such as
# xvfb for the screenshot) are installed the same way.
set -euo pipefail
pakete=(cmake g++ make qtbase5-dev qtbase5-dev-tools libcsv-dev
        # checks of the desktop entry, the AppStream metadata, the manual page
        # and the Debian package (dpkg-shlibdeps finds the package's dependencies)
        desktop-file-utils appstream groff-base man-db dpkg-dev file
        # static checks, and clang with libFuzzer for the fuzz targets
        clang clang-tidy cppcheck libclang-rt-14-dev
        "$@")
fehlt=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || fehlt+=("$p")
done
if [ "${#fehlt[@]}" -gt 0 ]; then
  als_root=()
  [ "$(id -u)" -eq 0 ] || als_root=(sudo)
  "${als_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -qq --no-install-recommends "${fehlt[@]}"
fi
