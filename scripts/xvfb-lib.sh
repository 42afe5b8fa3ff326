# Shell helpers for running the program on a virtual display; sourced by the scripts that do.
#   start_xvfb FIRST LAST   starts Xvfb on the first free display number in FIRST..LAST, sets
#                           DISPLAY and XVFB (its process id) and waits until it answers
#   find_window TITLE       prints the visible window whose title is exactly TITLE (xdotool's
#                           own search ignores letter case)

start_xvfb() {
  local n
  for n in $(seq "$1" "$2"); do
    if [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; then continue; fi
    DISPLAY=":$n"
    export DISPLAY
    Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    XVFB=$!
    # A server that could not take the number (one that is still ending holds it) gives way
    # to the next number.
    for _ in $(seq 50); do
      if xdpyinfo >/dev/null 2>&1; then return 0; fi
      kill -0 "$XVFB" 2>/dev/null || break
      sleep 0.1
    done
    kill "$XVFB" 2>/dev/null || true
    wait "$XVFB" 2>/dev/null || true
  done
  return 1
}

find_window() {
  local w
  for w in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
    if [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ]; then echo "$w"; return; fi
  done
}
