#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/fuzz_*.cpp) with clang in build-fuzz and
# runs each for a bounded time, starting from its committed corpus
# fuzz/corpus/<name without "fuzz_">/: bash scripts/fuzz.sh [seconds per target]
# A crash, a sanitizer report or a broken property fails; the input that did it
# is kept in build-fuzz/artefakte/ (replay: build-fuzz/fuzz/<target> <file>).
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden="${1:-30}"
build=build-fuzz
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFEIERTERMIN_FUZZ=ON -DBUILD_TESTING=OFF -DFEIERTERMIN_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target feiertermin_fuzz

artefakte="$build/artefakte"
mkdir -p "$artefakte"
for quelle in fuzz/fuzz_*.cpp; do
  name="$(basename "$quelle" .cpp)"
  korpus="fuzz/corpus/${name#fuzz_}"
  # New inputs go to the build tree; the committed corpus is only read.
  gefunden="$build/korpus/$name"
  mkdir -p "$gefunden"
  [ -d "$korpus" ] || { echo "fuzz: $korpus fehlt" >&2; exit 2; }
  echo "== $name: $sekunden s"
  if ! "$build/fuzz/$name" -max_total_time="$sekunden" -timeout=10 -print_final_stats=1 \
       -artifact_prefix="$artefakte/$name-" "$gefunden" "$korpus" >"$build/$name.log" 2>&1; then
    tail -n 40 "$build/$name.log" >&2
    echo "fuzz: $name ist gescheitert; die Eingabe liegt in $artefakte/" >&2
    exit 1
  fi
  grep -E '^(Done [0-9]+ runs|stat::new_units_added)' "$build/$name.log" || true
done
