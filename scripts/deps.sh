#!/usr/bin/env bash
# Installs the Debian packages that building both programs needs, where
# missing. Further packages given as arguments (what one script alone needs,
# such as xvfb for the screenshot, or the test command's checkers from
# scripts/deps-test.sh) are installed the same way; FEIERTERMIN_EMPFEHLUNGEN=1
# installs them with the packages they recommend.
set -euo pipefail
pakete=(cmake g++ make qtbase5-dev qtbase5-dev-tools libcsv-dev "$@")
fehlt=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || fehlt+=("$p")
done
if [ "${#fehlt[@]}" -gt 0 ]; then
  als_root=()
  [ "$(id -u)" -eq 0 ] || als_root=(sudo)
  "${als_root[@]}" apt-get update -qq
  empfehlungen=(--no-install-recommends)
  [ -z "${FEIERTERMIN_EMPFEHLUNGEN:-}" ] || empfehlungen=()
  DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -qq "${empfehlungen[@]}" "${fehlt[@]}"
fi
