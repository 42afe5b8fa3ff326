#!/usr/bin/env bash
# The Debian package as a user gets it: built with cpack from the build folder, its file list
# and dependencies checked, the desktop entry and the AppStream metainfo validated, and the
# unpacked program started under Xvfb, where it must find its help text (no error box before
# the main window; F1 opens the help window).
# Usage: package.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$(realpath "$0")")/../../scripts/xvfb-lib.sh"
BUILD=$(realpath "$1")
WORK=$(mktemp -d /tmp/auroscope-package-XXXXXX)
trap 'kill "$PROG" 2>/dev/null || true; stop_xvfb; rm -rf "$WORK"' EXIT
PROG=
XVFB=
FAIL=0
ok() { echo "ok: $1"; }
fail() { echo "FAIL: $1"; FAIL=1; }

(cd "$BUILD" && cpack -G DEB -B "$WORK/out" >"$WORK/cpack.log" 2>&1) || { cat "$WORK/cpack.log"; exit 1; }
DEB=$(ls "$WORK"/out/*.deb)
echo "package: $(basename "$DEB")"
dpkg-deb -c "$DEB" | awk '{print $6}' >"$WORK/files"
for f in ./usr/bin/auroscope ./usr/libexec/auroscope/auroscope ./usr/share/auroscope/help.txt ./usr/share/man/man1/auroscope.1 \
  ./usr/share/applications/io.github.tavelyn.Auroscope.desktop \
  ./usr/share/metainfo/io.github.tavelyn.Auroscope.metainfo.xml \
  ./usr/share/icons/hicolor/48x48/apps/auroscope.png \
  ./usr/share/icons/hicolor/64x64/apps/auroscope.png \
  ./usr/share/icons/hicolor/128x128/apps/auroscope.png \
  ./usr/share/icons/hicolor/scalable/apps/auroscope.svg; do
  grep -qx "$f" "$WORK/files" && ok "$f" || fail "$f missing"
done
DEPENDS=$(dpkg-deb -f "$DEB" Depends)
echo "Depends: $DEPENDS"
for lib in libqt6widgets6 libqt6dbus6 libc6; do
  echo "$DEPENDS" | grep -q "$lib" && ok "depends on $lib (from shlibdeps)" || fail "no $lib in Depends"
done
# libcurl is opened at the first download, not linked: the package names it itself.
echo "$DEPENDS" | grep -q "libcurl4" && ok "depends on libcurl4" || fail "no libcurl4 in Depends"
echo "$DEPENDS" | grep -q "qt6-translations-l10n" && ok "depends on Qt's translations" \
  || fail "no qt6-translations-l10n in Depends"

dpkg-deb -x "$DEB" "$WORK/root"
# The front prints with Qt Core alone: the window's libraries are the window program's.
NEEDED=$(objdump -p "$WORK/root/usr/bin/auroscope" | awk '/NEEDED/ {print $2}' | tr '\n' ' ')
echo "front needs: $NEEDED"
if echo "$NEEDED" | grep -qE 'libQt6(Widgets|Gui|DBus)|libX11|libcurl'; then
  fail "the front links a window or network library"
else
  ok "the front links Qt Core without the window's libraries"
fi
if objdump -p "$WORK/root/usr/libexec/auroscope/auroscope" | awk '/NEEDED/ {print $2}' | grep -q libcurl; then
  fail "the window program links libcurl"
else
  ok "the window program opens libcurl at its first download, not at start"
fi
[ "$(cd / && HOME=$WORK/home XDG_DATA_HOME=$WORK/home/.local/share "$WORK/root/usr/bin/auroscope" --version)" = "auroscope $(dpkg-deb -f "$DEB" Version)" ] \
  && ok "the unpacked front prints its version" || fail "the unpacked front's --version"
desktop-file-validate "$WORK/root/usr/share/applications/io.github.tavelyn.Auroscope.desktop" \
  && ok "desktop-file-validate" || fail "desktop-file-validate"
appstreamcli validate --no-net "$WORK/root/usr/share/metainfo/io.github.tavelyn.Auroscope.metainfo.xml" \
  && ok "appstreamcli validate" || fail "appstreamcli validate"

# The unpacked program, from a folder without help.txt and with no network.
export HOME=$WORK/home XDG_DATA_HOME=$WORK/home/.local/share LC_ALL=C
mkdir -p "$XDG_DATA_HOME/Tavelyn/Auroscope"
printf '[Network]\nHttpHost=127.0.0.1:9\nFtpHost=\nRefreshMinutes=0\n' \
  >"$XDG_DATA_HOME/Tavelyn/Auroscope/auroscope.ini"
start_xvfb 141 190
(cd / && exec "$WORK/root/usr/bin/auroscope") >/dev/null 2>&1 &
PROG=$!
MAIN=
for _ in $(seq 100); do
  sleep 0.1
  # A missing help text shows its error box (titled with the program's name) before the main
  # window appears.
  if [ -n "$(find_window auroscope)" ]; then break; fi
  MAIN=$(find_window Auroscope)
  [ -n "$MAIN" ] && break
done
if [ -n "$MAIN" ]; then ok "the main window came without an error box"; else fail "no main window (help text not found?)"; fi
if [ -n "$MAIN" ]; then
  xdotool windowfocus --sync "$MAIN" 2>/dev/null || true
  xdotool key F1
  HELP=
  for _ in $(seq 30); do sleep 0.1; HELP=$(find_window "Help - Auroscope"); [ -n "$HELP" ] && break; done
  [ -n "$HELP" ] && ok "F1 opened the help window" || fail "no help window"
fi
kill "$PROG" 2>/dev/null || true

if [ "$FAIL" = 0 ]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; fi
exit "$FAIL"
