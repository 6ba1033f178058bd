#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/fuzz_*.cpp) with clang in build-fuzz and
# runs each for a bounded time, starting from its committed corpus
# fuzz/corpus/<name without "fuzz_">/ and with its dictionary
# fuzz/<name without "fuzz_">.dict where there is one:
#   bash scripts/fuzz.sh [seconds per target]
# The targets run side by side, one per core. A crash, a sanitizer report or
# a broken property fails; the input that did it is kept in
# build-fuzz/artefakte/ (replay: build-fuzz/fuzz/<target> <file>).
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden="${1:-30}"
build=build-fuzz
kerne="$(nproc)"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFEIERTERMIN_FUZZ=ON -DBUILD_TESTING=OFF -DFEIERTERMIN_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$kerne" --target feiertermin_fuzz

artefakte="$build/artefakte"
mkdir -p "$artefakte"

# One target: its log in $build/<target>.log, its exit status in
# $build/<target>.status.
laufe() {
  local name="$1" kurz="${1#fuzz_}"
  local korpus="fuzz/corpus/$kurz"
  # New inputs go to the build tree; the committed corpus is only read.
  local gefunden="$build/korpus/$name"
  # A fixed seed, so that the test command repeats the same inputs and a
  # longer run here covers what a shorter one elsewhere tries;
  # FEIERTERMIN_FUZZ_SEED=0 lets libFuzzer pick a new one.
  local optionen=(-max_total_time="$sekunden" -timeout=10 -print_final_stats=1
                  -seed="${FEIERTERMIN_FUZZ_SEED:-1}"
                  -artifact_prefix="$artefakte/$name-")
  [ -f "fuzz/$kurz.dict" ] && optionen+=(-dict="fuzz/$kurz.dict")
  mkdir -p "$gefunden"
  local status=0
  "$build/fuzz/$name" "${optionen[@]}" "$gefunden" "$korpus" >"$build/$name.log" 2>&1 || status=$?
  echo "$status" >"$build/$name.status"
}

namen=()
for quelle in fuzz/fuzz_*.cpp; do
  name="$(basename "$quelle" .cpp)"
  [ -d "fuzz/corpus/${name#fuzz_}" ] || { echo "fuzz: fuzz/corpus/${name#fuzz_} fehlt" >&2; exit 2; }
  namen+=("$name")
done
echo "== ${#namen[@]} Ziele je $sekunden s, $kerne nebeneinander"
for name in "${namen[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$kerne" ]; do
    wait -n || true
  done
  rm -f "$build/$name.status"
  laufe "$name" &
done
wait

gescheitert=0
for name in "${namen[@]}"; do
  echo "== $name"
  if [ "$(cat "$build/$name.status" 2>/dev/null || echo fehlt)" != 0 ]; then
    tail -n 40 "$build/$name.log" >&2
    echo "fuzz: $name ist gescheitert; die Eingabe liegt in $artefakte/" >&2
    gescheitert=1
  else
    grep -E '^(Done [0-9]+ runs|stat::new_units_added)' "$build/$name.log" || true
  fi
done
exit "$gescheitert"
