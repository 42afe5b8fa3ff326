#!/usr/bin/env bash
# The printing commands against a bare Qt Core program that prints "{}": the median wall time
# of RUNS runs each and the peak RSS, side by side, with their ratios (the goal: 1.5 or less).
# The program reads a stored-data fixture (the "today" documents) in a data folder of its own.
# Usage: bench/cli-speed.sh BUILD_DIR [RUNS] [BARE_PROGRAM]
#   BUILD_DIR holds the built front (ui/auroscope); without BARE_PROGRAM, bench/BareCore.cpp is
#   built with g++ into a temporary folder.
set -euo pipefail
SRC=$(cd "$(dirname "$(realpath "$0")")/.." && pwd)
BUILD=$(realpath "$1")
RUNS=${2:-15}
PROG=$BUILD/ui/auroscope
[ -x "$PROG" ] || { echo "no program at $PROG (build the target auroscope)" >&2; exit 1; }
WORK=$(mktemp -d /tmp/auroscope-cli-speed-XXXXXX)
trap 'rm -rf "$WORK"' EXIT
BARE=${3:-}
if [ -z "$BARE" ]; then
  BARE=$WORK/bare-core
  # shellcheck disable=SC2046
  g++ -O2 -std=c++20 -fPIC "$SRC/bench/BareCore.cpp" -o "$BARE" \
    $(pkg-config --cflags --libs Qt6Core)
fi
export HOME=$WORK/home XDG_DATA_HOME=$WORK/home/share LC_ALL=C TZ=UTC
DATA=$XDG_DATA_HOME/Tavelyn/Auroscope
mkdir -p "$DATA"
cp "$SRC"/tests/fixtures/today/GM*.txt "$DATA/"
printf '[Location]\nLatitude=55.95\nLongitude=-3.19\nName=Edinburgh\n' >"$DATA/auroscope.ini"

# Median wall time in milliseconds (3 decimals) and peak RSS in KiB of a command line.
measure() {
  local times=() t0 t1 rss=0 r
  "$@" >/dev/null 2>&1 || true  # a first run fills the page cache
  for _ in $(seq "$RUNS"); do
    t0=$(date +%s%N)
    /usr/bin/time -f %M -o "$WORK/rss" "$@" >/dev/null 2>&1 || true
    t1=$(date +%s%N)
    times+=($(( (t1 - t0) / 1000 )))
    r=$(tail -1 "$WORK/rss")
    [ "$r" -gt "$rss" ] && rss=$r
  done
  local median
  median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (RUNS + 1) / 2 ))p")
  echo "$median $rss"
}

read -r BARE_US BARE_KB < <(measure "$BARE")
printf '%-40s %10s %10s %8s %8s\n' "command" "median ms" "peak KiB" "x time" "x RSS"
row() {  # name microseconds KiB
  awk -v n="$1" -v us="$2" -v kb="$3" -v bus="$BARE_US" -v bkb="$BARE_KB" \
    'BEGIN { printf "%-40s %10.1f %10d %8.2f %8.2f\n", n, us / 1000, kb, us / bus, kb / bkb }'
}
row "bare QCoreApplication {}" "$BARE_US" "$BARE_KB"
for args in "--json" "--print" "--waybar" "--format Kp {notation} {class} {age}"; do
  # shellcheck disable=SC2086
  if [ "${args%% *}" = "--format" ]; then
    read -r US KB < <(measure "$PROG" --format "${args#--format }")
  else
    read -r US KB < <(measure "$PROG" $args)
  fi
  row "auroscope $args" "$US" "$KB"
done
