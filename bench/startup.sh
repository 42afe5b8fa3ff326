#!/usr/bin/env bash
# Start-up to the first shown window, and peak memory, of the program and of an empty Qt window
# of the same size, each under Xvfb (RUNS runs each, median of the start-up times).
# Usage: bench/startup.sh BUILD_DIR [RUNS]
set -euo pipefail
BUILD=$(realpath "$1")
RUNS=${2:-5}
WORK=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$WORK"' EXIT
source "$(dirname "$(realpath "$0")")/../scripts/xvfb-lib.sh"
start_xvfb 291 340
export HOME=$WORK XDG_DATA_HOME=$WORK/share
measure() {  # program title
  local times=() t0 t1 pid rss
  for _ in $(seq "$RUNS"); do
    t0=$(date +%s%N)
    /usr/bin/time -f %M -o "$WORK/rss" "$1" >/dev/null 2>&1 &
    pid=$!
    xdotool search --sync --onlyvisible --name "^$2\$" >/dev/null 2>&1
    t1=$(date +%s%N)
    times+=($(( (t1 - t0) / 1000000 )))
    sleep 0.5
    pkill -f "^$1" || true
    wait $pid 2>/dev/null || true
    rss=$(cat "$WORK/rss" | tail -1)
  done
  local median
  median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (RUNS + 1) / 2 ))p")
  echo "$2: start-up to the shown window ${median} ms (median of $RUNS), peak RSS $((rss / 1024)) MiB"
}
measure "$BUILD/ui/auroscope" Auroscope
measure "$BUILD/bench/empty_window" Empty
