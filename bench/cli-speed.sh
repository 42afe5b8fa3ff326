#!/usr/bin/env bash
# The printing commands against a bare Qt Core program that prints "{}": the median wall time
# of RUNS runs each and the peak RSS, side by side, with their ratios (the goal: 1.25 or less).
# The runs are interleaved (one of each command per round), so that a machine busy with other
# work slows every command alike.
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

NAMES=("bare QCoreApplication {}" "auroscope --json" "auroscope --print" "auroscope --waybar"
  "auroscope --format Kp {notation} {class} {age}")
run() {  # index [runner...]: runs that command once, under the runner when given
  local i=$1
  shift
  case $i in
    0) "$@" "$BARE" ;;
    1) "$@" "$PROG" --json ;;
    2) "$@" "$PROG" --print ;;
    3) "$@" "$PROG" --waybar ;;
    4) "$@" "$PROG" --format "Kp {notation} {class} {age}" ;;
  esac
}
COUNT=${#NAMES[@]}
declare -a TIMES RSS
for i in $(seq 0 $((COUNT - 1))); do
  run "$i" >/dev/null 2>&1 || true  # a first run fills the page cache
  TIMES[i]=""
  RSS[i]=0
done
for _ in $(seq "$RUNS"); do
  for i in $(seq 0 $((COUNT - 1))); do
    t0=$(date +%s%N)
    run "$i" /usr/bin/time -f %M -o "$WORK/rss" >/dev/null 2>&1 || true
    t1=$(date +%s%N)
    TIMES[i]="${TIMES[i]} $(( (t1 - t0) / 1000 ))"
    r=$(tail -1 "$WORK/rss")
    [ "$r" -gt "${RSS[i]}" ] && RSS[i]=$r
  done
done
median() { printf '%s\n' $1 | sort -n | sed -n "$(( (RUNS + 1) / 2 ))p"; }
BARE_US=$(median "${TIMES[0]}")
BARE_KB=${RSS[0]}
printf '%-48s %10s %10s %8s %8s\n' "command" "median ms" "peak KiB" "x time" "x RSS"
for i in $(seq 0 $((COUNT - 1))); do
  awk -v n="${NAMES[i]}" -v us="$(median "${TIMES[i]}")" -v kb="${RSS[i]}" -v bus="$BARE_US" \
    -v bkb="$BARE_KB" \
    'BEGIN { printf "%-48s %10.1f %10d %8.2f %8.2f\n", n, us / 1000, kb, us / bus, kb / bkb }'
done
