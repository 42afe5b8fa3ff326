#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer)
# into build-fuzz/ and runs each for SECONDS (default 60) on a working copy of the seed corpus
# in fuzz/corpus/. Prints each target's executions and any findings (crash, timeout, leak or
# sanitizer report inputs, kept in build-fuzz/findings/).
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-60}
shift || true
TARGETS=("$@")
[ ${#TARGETS[@]} -gt 0 ] || TARGETS=(scanner ini history forecast outlook process feed)
bash scripts/setup
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -DAUROSCOPE_FUZZ=ON -DAUROSCOPE_BUILD_UI=OFF \
  -DAUROSCOPE_BUILD_TESTS=OFF -DAUROSCOPE_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)" >/dev/null
mkdir -p build-fuzz/findings
TOTAL=0
FOUND=0
for t in "${TARGETS[@]}"; do
  WORKDIR=build-fuzz/corpus-work/$t
  mkdir -p "$WORKDIR"
  cp -n fuzz/corpus/"$t"/* "$WORKDIR"/ 2>/dev/null || true
  LOG=build-fuzz/$t.log
  set +e
  ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ./build-fuzz/fuzz/${t}_fuzz "$WORKDIR" -max_total_time="$SECONDS_EACH" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix=build-fuzz/findings/${t}- >"$LOG" 2>&1
  RC=$?
  set -e
  RUNS=$(grep -E '^stat::number_of_executed_units' "$LOG" | awk '{print $2}' | tail -1)
  RUNS=${RUNS:-0}
  TOTAL=$((TOTAL + RUNS))
  N=$(find build-fuzz/findings -name "${t}-*" | wc -l)
  FOUND=$((FOUND + N))
  echo "$t: $RUNS executions, exit $RC, findings $N"
  if [ "$RC" != 0 ]; then grep -E 'ERROR|SUMMARY|runtime error|deadly' "$LOG" | head -5; fi
done
echo "total: $TOTAL executions, $FOUND findings"
[ "$FOUND" = 0 ]
