#!/usr/bin/env bash
# Sets up a fresh machine, builds into build/ and runs every test; then builds the whole
# project with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and runs every
# test again there (errors halt the test). "./test.sh --quick" skips the sanitizer pass.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup
JOBS=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$JOBS"
(cd build && ctest --output-on-failure -j"$JOBS" --timeout 300)

if [ "${1:-}" != "--quick" ]; then
  cmake -S . -B build-asan -DAUROSCOPE_SANITIZE=ON -DAUROSCOPE_BUILD_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=Debug >/dev/null
  cmake --build build-asan -j"$JOBS"
  (cd build-asan &&
    ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
    LSAN_OPTIONS="suppressions=$PWD/../tests/lsan.supp" \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --output-on-failure -j"$JOBS" --timeout 600)
fi
