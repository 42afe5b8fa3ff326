#!/usr/bin/env bash
# Sets up a fresh machine, builds the program into build/ and starts it.
# Without a display it runs the program on a virtual display (Xvfb), waits for its first
# display cycle, saves a screenshot to build/auroscope-screenshot.png and ends the program.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target auroscope
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/ui/auroscope
fi
exec bash scripts/headless-run.sh build/auroscope-screenshot.png 60 ./build/ui/auroscope
