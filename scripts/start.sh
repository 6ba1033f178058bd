#!/usr/bin/env bash
# Installs what is missing, builds, and starts the window (needs a display).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)" --target feiertermin
exec ./build/src/app/feiertermin "$@"
