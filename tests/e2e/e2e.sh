#!/usr/bin/env bash
# The built program as a user runs it, under Xvfb with a temporary home folder:
#  1. local HTTP and FTP servers named in the settings file's "Network" section serve today's
#     documents: the program downloads, draws, and ends on Alt+X writing its settings;
#  2. no network but stored documents: the chart from the stored files, and no box (nobody asked
#     for that download);
#  3. a silent server: the stored chart within a second of start, Alt+O switching the view
#     while the download hangs, and Alt+X ending the program at once;
#  4. a place set: the start's download comes without any key pressed.
# The clock is set to 9 Oct 2023 12:00 UTC (libfaketime), the day the fixture documents cover.
# Usage: e2e.sh PROGRAM SOURCE_DIR
set -euo pipefail
PROGRAM=$(realpath "$1")
SRC=$(realpath "$2")
WORK=$(mktemp -d /tmp/auroscope-e2e-XXXXXX)
trap 'kill "$SERVERS" 2>/dev/null || true; rm -rf "$WORK"' EXIT
export HOME=$WORK/home XDG_DATA_HOME=$WORK/home/.local/share TZ=UTC LC_ALL=C
# libfaketime is preloaded, so in a sanitizer build the runtime cannot come first.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
DATA=$XDG_DATA_HOME/Tavelyn/Auroscope
mkdir -p "$DATA"
FIX=$SRC/tests/fixtures/today
FAIL=0

pixel() {  # prints "r,g,b" of pixel (x, y) of a PNG
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r+0.5)],%[fx:int(255*p{$2,$3}.g+0.5)],%[fx:int(255*p{$2,$3}.b+0.5)]" info:
}
expect_pixel() {  # file x y "r,g,b" what
  local got
  got=$(pixel "$1" "$2" "$3")
  if [ "$got" != "$4" ]; then echo "FAIL: $5 at ($2,$3): $got, want $4"; FAIL=1; else echo "ok: $5"; fi
}
check_chart() {
  # The chart paint box sits at (2, 60) in the window, the window at (0, 0) of the screen.
  expect_pixel "$1" 33 150 "0,0,0" "frame's left edge"
  expect_pixel "$1" 673 150 "0,0,0" "frame's right edge"
  expect_pixel "$1" 48 100 "112,112,112" "frame fill"
  expect_pixel "$1" 34 214 "255,255,0" "observed Kp 4 bar of 7 Oct, slot 0"
  expect_pixel "$1" 82 310 "0,255,0" "observed Kp 0 bar of 7 Oct, slot 3"
  expect_pixel "$1" 354 200 "0,48,240" "now marker at 12:00 UTC"
  expect_pixel "$1" 387 199 "224,16,0" "predicted 4.67 bar of 9 Oct (red part of the hatch)"
}

# Local servers: HTTP and an FTP stub.
coproc SRV { exec /usr/bin/python3 "$SRC/scripts/testservers.py"; }
SERVERS=$SRV_PID
read -r PORTS <&"${SRV[0]}"
HTTP=$(echo "$PORTS" | sed -E 's/.*http=([0-9]+).*/\1/')
FTP=$(echo "$PORTS" | sed -E 's/.*ftp=([0-9]+).*/\1/')
ctl() { /usr/bin/python3 - "$HTTP" "$1" "${2:-}" <<'PY'
import sys, urllib.request
port, path, body = sys.argv[1], sys.argv[2], sys.argv[3]
data = open(body, "rb").read() if body else b""
urllib.request.urlopen(urllib.request.Request("http://127.0.0.1:%s%s" % (port, path), data=data, headers={"User-Agent": "e2e"}), timeout=10).read()
PY
}
ctl "/_ctl/http?path=/text/daily-geomagnetic-indices.txt&mode=serve" "$FIX/GMHistory.txt"
ctl "/_ctl/http?path=/text/3-day-forecast.txt&mode=serve" "$FIX/GMForecast.txt"
ctl "/_ctl/ftp?path=/pub/weekly/27DO.txt&mode=serve" "$FIX/GMOutlook.txt"
printf '[Network]\nHttpHost=127.0.0.1:%s\nFtpHost=127.0.0.1:%s\n[GFZ]\nHost=\n' "$HTTP" "$FTP" > "$DATA/auroscope.ini"

echo "== 1: download from local servers"
OUT=$(bash "$SRC/scripts/headless-run.sh" "$WORK/first.png" 60 \
  bash "$SRC/scripts/fakeclock.sh" '2023-10-09 11:59:57' "$PROGRAM" 2>&1) || { echo "$OUT"; exit 1; }
echo "$OUT" | grep -v XDG_RUNTIME
if echo "$OUT" | grep -q "download failed"; then echo "FAIL: the download failed"; FAIL=1; fi
check_chart "$WORK/first.png"
grep -q $'\r$' "$DATA/GMHistory.txt" && echo "ok: history stored with CR LF" || { echo "FAIL: history"; FAIL=1; }
grep -q '^\[MainUI\]' "$DATA/auroscope.ini" && grep -q '^Left=0' "$DATA/auroscope.ini" \
  && grep -q "^HttpHost=127.0.0.1:$HTTP" "$DATA/auroscope.ini" \
  && echo "ok: settings written, the Network section kept" || { echo "FAIL: settings"; cat "$DATA/auroscope.ini"; FAIL=1; }

echo "== 2: no network, stored documents"
printf '[Network]\nHttpHost=127.0.0.1:9\nFtpHost=127.0.0.1:9\n[GFZ]\nHost=\n' > "$DATA/auroscope.ini"
OUT=$(bash "$SRC/scripts/headless-run.sh" "$WORK/second.png" 60 \
  bash "$SRC/scripts/fakeclock.sh" '2023-10-09 11:59:57' "$PROGRAM" 2>&1) || { echo "$OUT"; exit 1; }
echo "$OUT" | grep -v XDG_RUNTIME
echo "$OUT" | grep -q "download failed" && { echo "FAIL: a box over the stored chart"; FAIL=1; } \
  || echo "ok: no box over the stored chart"
check_chart "$WORK/second.png"
cmp -s "$DATA/GMHistory.txt" <(sed 's/$/\r/' "$FIX/GMHistory.txt") && echo "ok: stored history intact" \
  || { echo "FAIL: stored history changed"; FAIL=1; }

echo "== 3: a silent server: the stored chart at once, keys during the download, Alt+X at once"
ctl "/_ctl/reset"
ctl "/_ctl/http?path=/text/daily-geomagnetic-indices.txt&mode=silent"
ctl "/_ctl/ftpmode?mode=silent"
printf '[Network]\nHttpHost=127.0.0.1:%s\nFtpHost=127.0.0.1:%s\n[GFZ]\nHost=\n' "$HTTP" "$FTP" > "$DATA/auroscope.ini"
count() { /usr/bin/python3 - "$HTTP" "$1" <<'PY'
import sys, urllib.parse, urllib.request
port, key = sys.argv[1], sys.argv[2]
url = "http://127.0.0.1:%s/_ctl/count?key=%s" % (port, urllib.parse.quote(key))
print(urllib.request.urlopen(urllib.request.Request(url, headers={"User-Agent": "e2e"}), timeout=10).read().decode())
PY
}
source "$SRC/scripts/xvfb-lib.sh"
start_xvfb 90 140
bash "$SRC/scripts/fakeclock.sh" '2023-10-09 11:59:57' "$PROGRAM" >/dev/null 2>&1 &
PROG=$!
# The stored chart before any download: wait until the frame is drawn (a busy machine under
# sanitizers may take longer than a second), then check the whole picture.
for _ in $(seq 100); do
  import -window root -crop 689x366+0+0 "$WORK/third-start.png" 2>/dev/null &&
    [ "$(pixel "$WORK/third-start.png" 48 100)" = "112,112,112" ] && break
  sleep 0.1
done
check_chart "$WORK/third-start.png"
# The download starts 2 s after start-up and hangs on the silent server.
for _ in $(seq 50); do [ "$(count "GET /text/daily-geomagnetic-indices.txt")" -ge 1 ] && break; sleep 0.1; done
[ "$(count "GET /text/daily-geomagnetic-indices.txt")" -ge 1 ] && echo "ok: the download hangs" \
  || { echo "FAIL: no download started"; FAIL=1; }
MAIN=$(find_window Auroscope)
xdotool windowfocus --sync "$MAIN" 2>/dev/null || true
xdotool key alt+o
sleep 0.7
import -window root -crop 689x366+0+0 "$WORK/third-outlook.png"
expect_pixel "$WORK/third-outlook.png" 48 100 "128,128,128" "Long Outlook during the download"
xdotool windowfocus --sync "$MAIN" 2>/dev/null || true
T0=$(date +%s%N)
xdotool key alt+x
ENDED=0
for _ in $(seq 50); do kill -0 "$PROG" 2>/dev/null || { ENDED=1; break; }; sleep 0.02; done
if [ "$ENDED" = 1 ]; then
  echo "ok: Alt+X ended the program during the download after $(( ($(date +%s%N) - T0) / 1000000 )) ms"
else
  echo "FAIL: the program did not end on Alt+X during the download"; FAIL=1; kill "$PROG" 2>/dev/null || true
fi
stop_xvfb
ls "$DATA" | grep -q '\.tmp-' && { echo "FAIL: a temporary file was left"; FAIL=1; } || echo "ok: no temporary file"
cmp -s "$DATA/GMHistory.txt" <(sed 's/$/\r/' "$FIX/GMHistory.txt") && echo "ok: stored history intact" \
  || { echo "FAIL: stored history changed"; FAIL=1; }

echo "== 4: with a place set, the start's download comes by itself too"
ctl "/_ctl/reset"
ctl "/_ctl/http?path=/text/daily-geomagnetic-indices.txt&mode=silent"
printf '[Network]\nHttpHost=127.0.0.1:%s\nFtpHost=127.0.0.1:%s\n[GFZ]\nHost=\n[Location]\nLatitude=55.95\nLongitude=-3.19\nName=Edinburgh\n' \
  "$HTTP" "$FTP" > "$DATA/auroscope.ini"
start_xvfb 90 140
bash "$SRC/scripts/fakeclock.sh" '2023-10-09 11:59:57' "$PROGRAM" >/dev/null 2>&1 &
PROG=$!
# No key is pressed: the request must come from the start alone.
for _ in $(seq 150); do [ "$(count "GET /text/daily-geomagnetic-indices.txt")" -ge 1 ] && break; sleep 0.1; done
[ "$(count "GET /text/daily-geomagnetic-indices.txt")" -ge 1 ] && echo "ok: the start's download with a place" \
  || { echo "FAIL: no download at the start with a place"; FAIL=1; }
kill "$PROG" 2>/dev/null || true
wait "$PROG" 2>/dev/null || true
stop_xvfb

if [ "$FAIL" = 0 ]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; fi
exit "$FAIL"
