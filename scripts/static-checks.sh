#!/usr/bin/env bash
# clang-tidy (the checks in .clang-tidy) and cppcheck over the project's own
# sources, read with the compile commands of a build that has been built (its
# generated moc and form headers are needed): bash scripts/static-checks.sh [build]
# Any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
build="${1:-build}"
jobs="$(nproc)"
if [ ! -f "$build/compile_commands.json" ]; then
  echo "static-checks: $build/compile_commands.json fehlt; zuerst cmake -S . -B $build und cmake --build $build" >&2
  exit 2
fi
log="$(mktemp)"
trap 'rm -f "$log"' EXIT

# The project's own files; the generated ones lie under the build tree.
eigene="^$root/(src|tests|bench|fuzz)/"
echo "== clang-tidy"
if command -v run-clang-tidy >/dev/null; then
  status=0
  run-clang-tidy -p "$build" -quiet -j "$jobs" "$eigene" >"$log" 2>&1 || status=$?
else
  status=0
  python3 -c 'import json,sys; print("\n".join(e["file"] for e in json.load(open(sys.argv[1]))))' \
      "$build/compile_commands.json" | grep -E "$eigene" \
    | xargs -r -P "$jobs" -n 1 clang-tidy -p "$build" -quiet >"$log" 2>&1 || status=$?
fi
if [ "$status" -ne 0 ] || grep -qE '(warning|error):' "$log"; then
  # Only the findings and their notes, not the progress lines.
  sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -vE '^(clang-tidy|[0-9]+ warnings? generated|Suppressed|Use -header-filter|Running)' >&2
  echo "static-checks: clang-tidy hat Befunde" >&2
  exit 1
fi
echo "clang-tidy: keine Befunde"

echo "== cppcheck"
# cppcheck reads no Qt headers (--library=qt knows Qt's macros); moc's output
# checks for its revision and namespace macros, which those headers define.
cppcheck --project="$build/compile_commands.json" -i "$build" \
  --enable=warning,performance,portability --library=qt --inline-suppr \
  --error-exitcode=1 -q -j "$jobs" \
  -DQ_MOC_OUTPUT_REVISION=67 -DQT_BEGIN_MOC_NAMESPACE= -DQT_END_MOC_NAMESPACE=
echo "cppcheck: keine Befunde"
