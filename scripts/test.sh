#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (no display needed):
# the test suite, the static checks, the test suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a short run of each fuzz target.
# FEIERTERMIN_FUZZ_SEKUNDEN sets the seconds per fuzz target (default 30).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps-test.sh
export QT_QPA_PLATFORM=offscreen
# scripts/deps-test.sh installed gramps: its checks must run, not skip.
export FEIERTERMIN_GRAMPS_PFLICHT=1
jobs="$(nproc)"

echo "== build: tests"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$jobs"
ctest --test-dir build --output-on-failure --parallel "$jobs"

echo "== static checks"
bash scripts/static-checks.sh build

echo "== build-asan: tests under the sanitizers"
# Any report aborts the test program, and so fails its test.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFEIERTERMIN_SANITIZE=ON \
  -DFEIERTERMIN_BENCH=OFF >/dev/null
cmake --build build-asan --parallel "$jobs"
ctest --test-dir build-asan --output-on-failure --parallel "$jobs"

echo "== build-fuzz: fuzz targets"
bash scripts/fuzz.sh "${FEIERTERMIN_FUZZ_SEKUNDEN:-30}"
