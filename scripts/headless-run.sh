#!/usr/bin/env bash
# Runs the program on a virtual display: waits for its first download (closing the failure box
# if it comes; with stored documents a failure shows no box, so at most 15 s are given to it),
# saves a screenshot, then ends it with Alt+X.
# Usage: headless-run.sh SCREENSHOT SECONDS_TO_WAIT PROGRAM [ARGUMENTS...]
# (PROGRAM may be a wrapper such as scripts/fakeclock.sh with the program behind it).
set -euo pipefail
SHOT=$1
WAIT=$2
shift 2
DATA="${XDG_DATA_HOME:-$HOME/.local/share}/Tavelyn/Auroscope"

source "$(dirname "$0")/xvfb-lib.sh"
start_xvfb 90 140
# The X server is waited for, so that the next run finds its display number free.
trap 'kill "$PROG" 2>/dev/null || true; stop_xvfb' EXIT

START=$(date +%s)
HISTORY_BEFORE=$(stat -c %Y "$DATA/GMHistory.txt" 2>/dev/null || echo 0)
"$@" &
PROG=$!

# The first display cycle follows the download two seconds after start: it has run when the
# history was stored anew, or when the failure box was closed.
STATE=waiting
STEP=0
for _ in $(seq $((WAIT * 5))); do
  STEP=$((STEP + 1))
  sleep 0.2
  kill -0 "$PROG" 2>/dev/null || { echo "auroscope ended early" >&2; exit 1; }
  BOX=$(find_window auroscope)
  if [ -n "$BOX" ]; then
    # A bare X server has no window manager: focus the box, then press Escape until it goes.
    # Escape closes both boxes: the one with stored data, and the first start's, where Return
    # would choose Retry and bring the box back after another failed download.
    for _ in $(seq 20); do
      sleep 0.3
      xdotool windowfocus --sync "$BOX" 2>/dev/null || true
      xdotool key Escape 2>/dev/null || true
      xwininfo -id "$BOX" 2>/dev/null | grep -q IsViewable || break
    done
    STATE=box
    echo "The download failed: its box was closed with Escape."
    break
  fi
  NOW=$(stat -c %Y "$DATA/GMHistory.txt" 2>/dev/null || echo 0)
  if [ "$NOW" != "$HISTORY_BEFORE" ]; then STATE=downloaded; break; fi
  # Stored documents are drawn at once; a download that fails then raises no box.
  if [ "$HISTORY_BEFORE" != 0 ] && [ "$STEP" -ge 75 ]; then
    STATE=stored
    echo "No new documents within 15 s: the stored ones are shown."
    break
  fi
done
[ "$STATE" != waiting ] || { echo "no display cycle within $WAIT s" >&2; exit 1; }
sleep 1.5
import -window root -crop 689x366+0+0 "$SHOT"
echo "Screenshot of the first display cycle: $SHOT"

MAIN=$(find_window Auroscope)
for _ in $(seq 10); do
  xdotool windowfocus --sync "$MAIN" 2>/dev/null || true
  xdotool key alt+x 2>/dev/null || true
  for _ in $(seq 10); do kill -0 "$PROG" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$PROG" 2>/dev/null || break
done
if kill -0 "$PROG" 2>/dev/null; then echo "auroscope did not end on Alt+X" >&2; exit 1; fi
wait "$PROG" || true
echo "auroscope ended after $(( $(date +%s) - START )) s; settings in $DATA"
