# Shell helpers for running the program on a virtual display; sourced by the scripts that do.
#   start_xvfb FIRST LAST   starts Xvfb on the first free display number in FIRST..LAST, sets
#                           DISPLAY and XVFB (its process id) and waits until it answers
#   stop_xvfb               ends that server and waits until it has given up its number
#   find_window TITLE       prints the visible window whose title is exactly TITLE (xdotool's
#                           own search ignores letter case)

start_xvfb() {
  local n
  for n in $(seq "$1" "$2"); do
    if [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; then continue; fi
    DISPLAY=":$n"
    export DISPLAY
    # -noreset: by default the server resets when its last client leaves (the probe below),
    # and a program that connects during that reset is refused.
    Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    XVFB=$!
    # A server that could not take the number gives way to the next one. The lock file must
    # name this server: a server that is still ending may answer for a moment on a number
    # whose lock it has already given up, and a program started then loses its display.
    for _ in $(seq 50); do
      if [ "$(tr -d ' \n' <"/tmp/.X$n-lock" 2>/dev/null)" = "$XVFB" ] && xdpyinfo >/dev/null 2>&1; then
        # ...and it is still running a moment later, having bound its sockets.
        sleep 0.2
        if kill -0 "$XVFB" 2>/dev/null; then return 0; fi
        break
      fi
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

stop_xvfb() {
  [ -n "${XVFB:-}" ] || return 0
  kill "$XVFB" 2>/dev/null || true
  wait "$XVFB" 2>/dev/null || true
}
