#!/usr/bin/env bash
# The chart as a screen reader meets it: the real program under Xvfb with Qt's AT-SPI bridge on,
# in a session bus of its own with the accessibility bus, walked with pyatspi.
# Usage: a11y.sh PROGRAM (run inside dbus-run-session)
set -uo pipefail
PROGRAM=$1
SRC=$(cd "$(dirname "$0")/../.." && pwd)
source "$SRC/scripts/xvfb-lib.sh"
WORK=$(mktemp -d /tmp/auroscope-a11y-XXXXXX)
PROG=
trap 'kill "$PROG" 2>/dev/null; stop_xvfb; kill "$BUS" 2>/dev/null; rm -rf "$WORK"' EXIT
# libfaketime is preloaded: a sanitizer build must not insist on coming first.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
export HOME=$WORK/home XDG_DATA_HOME=$WORK/home/.local/share XDG_RUNTIME_DIR=$WORK LC_ALL=C TZ=UTC
DATA=$XDG_DATA_HOME/Tavelyn/Auroscope
mkdir -p "$DATA"
chmod 700 "$WORK"
cp "$SRC"/tests/fixtures/today/GM*.txt "$DATA/"
# The solar wind two minutes before the program's present.
printf '[{"bt": 14.1, "bz_gsm": -11.2, "time_tag": "2023-10-09T13:28:00"}]' >"$DATA/NowWindField.json"
printf '{"WindSpeed": "612", "TimeStamp": "2023-10-09 13:28:00.000"}' >"$DATA/NowWindSpeed.json"
# No network; the place is Edinburgh.
printf '[Network]\nHttpHost=127.0.0.1:9\nFtpHost=\nRefreshMinutes=0\n[GFZ]\nHost=\n[Location]\nLatitude=55.95\nLongitude=-3.19\n' \
  >"$DATA/auroscope.ini"
start_xvfb 241 290 || { echo "FAIL: no X server"; exit 1; }
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
BUS=$!
sleep 0.5
# Walks the program in a language (LANG_CODE, "" for the system's), wanting the present bar's name.
walk() {
  local code=$1 bar=$2 result
  sed -i '/^\[Display\]/,$d' "$DATA/auroscope.ini"
  [ -n "$code" ] && printf '[Display]\nLanguage=%s\n' "$code" >>"$DATA/auroscope.ini"
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 bash "$SRC/scripts/fakeclock.sh" '2023-10-09 13:30:00' "$PROGRAM" >"$WORK/program.log" 2>&1 &
  PROG=$!
  /usr/bin/python3 "$SRC/tests/a11y/walk.py" "$bar" "${code:-en}"
  result=$?
  # What the program said, when the walk failed.
  [ "$result" = 0 ] || grep -v "^$" "$WORK/program.log" | head -40
  # The program ends before the next start, which would otherwise be handed over to it.
  kill "$PROG" 2>/dev/null
  wait "$PROG" 2>/dev/null
  return "$result"
}
RESULT=0
walk "" "Monday, 9 October 2023, 12-15 UTC (12:00–15:00 local): Kp 4.00 (4o), UNSETTLED, predicted" || RESULT=1
# The same in German, as a screen reader user in Munich hears it.
walk de "Montag, 9. Oktober 2023, 12-15 UTC (12:00–15:00 Ortszeit): Kp 4,00 (4o), UNSETTLED (unruhig), vorhergesagt" || RESULT=1
if [ "$RESULT" = 0 ]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; fi
exit "$RESULT"
