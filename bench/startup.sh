#!/usr/bin/env bash
# Start-up to the first shown window, and peak memory, of the program and of the bare window
# (bench/EmptyWindow.cpp: a Qt window of the same size that draws a button and a label), each
# under Xvfb. The two are started in turn, RUNS times each, so that a busy machine slows both
# alike; the medians stand side by side with the program's ratio to the bare window.
# Usage: bench/startup.sh BUILD_DIR [RUNS]
set -euo pipefail
BUILD=$(realpath "$1")
RUNS=${2:-7}
WORK=$(mktemp -d)
source "$(dirname "$(realpath "$0")")/../scripts/xvfb-lib.sh"
trap 'stop_xvfb; rm -rf "$WORK"' EXIT
start_xvfb 291 340
# No settings and no stored documents; the window is ended long before its first download.
export HOME=$WORK XDG_DATA_HOME=$WORK/share

# One start: "milliseconds peak-KiB". The window is looked for every 10 ms (xdotool's own
# --sync waits half a second between looks, too coarse for these times).
measure_once() {  # program title
  local t0 t1 pid
  t0=$(date +%s%N)
  /usr/bin/time -f %M -o "$WORK/rss" "$1" >/dev/null 2>&1 &
  pid=$!
  until [ -n "$(xdotool search --onlyvisible --name "^$2\$" 2>/dev/null)" ]; do
    kill -0 "$pid" 2>/dev/null || { echo "$1 ended before its window showed" >&2; exit 1; }
    sleep 0.01
  done
  t1=$(date +%s%N)
  sleep 0.5
  # The program is the child of time, which then writes its peak memory.
  pkill -TERM -P "$pid" || true
  wait "$pid" 2>/dev/null || true
  echo "$(((t1 - t0) / 1000000)) $(tail -1 "$WORK/rss")"
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

: >"$WORK/program"
: >"$WORK/bare"
for _ in $(seq "$RUNS"); do
  measure_once "$BUILD/ui/auroscope" Auroscope >>"$WORK/program"
  measure_once "$BUILD/bench/empty_window" Empty >>"$WORK/bare"
done
PT=$(cut -d' ' -f1 "$WORK/program" | median)
PM=$(cut -d' ' -f2 "$WORK/program" | median)
BT=$(cut -d' ' -f1 "$WORK/bare" | median)
BM=$(cut -d' ' -f2 "$WORK/bare" | median)
echo "medians of $RUNS runs each, started in turn"
awk -v pt="$PT" -v pm="$PM" -v bt="$BT" -v bm="$BM" 'BEGIN {
  printf "%-14s %18s %16s\n", "", "to shown window", "peak RSS"
  printf "%-14s %15d ms %12.1f MiB\n", "Auroscope", pt, pm / 1024
  printf "%-14s %15d ms %12.1f MiB\n", "bare window", bt, bm / 1024
  printf "%-14s %17.2fx %15.2fx\n", "ratio", pt / bt, pm / bm
}'
echo "each run (program ms KiB, bare ms KiB):"
paste -d' ' "$WORK/program" "$WORK/bare" | sed 's/^/  /'
