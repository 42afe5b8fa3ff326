# Shell helpers for running the program on a virtual display; sourced by the scripts that do.
#   start_xvfb              starts Xvfb on a free display number, sets DISPLAY and XVFB (its
#                           process id) and waits until it answers
#   find_window TITLE       prints the visible window whose title is exactly TITLE (xdotool's
#                           own search ignores letter case)

start_xvfb() {
  # Xvfb takes the first display number whose sockets it can bind and writes it to the file.
  # A number probed from outside may still be held by a server that is ending: a new server
  # then fails while the old one answers for a moment, and the program loses its display.
  local numfile
  numfile=$(mktemp /tmp/auroscope-xvfb-XXXXXX)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$numfile" >/dev/null 2>&1 &
  XVFB=$!
  for _ in $(seq 100); do
    if [ -s "$numfile" ] && grep -q '^[0-9][0-9]*$' "$numfile"; then
      DISPLAY=":$(cat "$numfile")"
      export DISPLAY
      rm -f "$numfile"
      # The number is written once the server listens; it answers from then on.
      for _ in $(seq 50); do
        if xdpyinfo >/dev/null 2>&1; then return 0; fi
        sleep 0.1
      done
      break
    fi
    kill -0 "$XVFB" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$numfile"
  kill "$XVFB" 2>/dev/null || true
  wait "$XVFB" 2>/dev/null || true
  return 1
}

find_window() {
  local w
  for w in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
    if [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ]; then echo "$w"; return; fi
  done
}
