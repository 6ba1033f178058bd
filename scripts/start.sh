#!/usr/bin/env bash
# Installs what building needs where it is missing, builds both programs, the
# window and feiertermin-cli, and starts the window (needs a display).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)" --target feiertermin feiertermin-cli
exec ./build/src/app/feiertermin "$@"
