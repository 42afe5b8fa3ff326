#!/usr/bin/env bash
# Sets up a fresh machine, builds into build/ and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
cd build
ctest --output-on-failure -j"$(nproc)" --timeout 300
