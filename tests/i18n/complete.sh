#!/usr/bin/env bash
# Every text of the interface is translated: lupdate is run over the sources into copies of the
# Linguist files, and a text added, changed or dropped since they were written shows as a new,
# unfinished, vanished or obsolete entry. English has its plural forms only.
# Usage: complete.sh SOURCE_DIR LUPDATE
set -euo pipefail
SRC=$1
LUPDATE=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
FAIL=0
for ts in "$SRC"/i18n/auroscope_*.ts; do
  name=$(basename "$ts")
  cp "$ts" "$WORK/$name"
  opts=(-locations none -no-obsolete)
  [ "$name" = auroscope_en.ts ] && opts+=(-pluralonly)
  BEFORE=$(grep -c '<message' "$WORK/$name" || true)
  (cd "$SRC" && "$LUPDATE" ui geomag/kp/Reason.cpp -I . "${opts[@]}" -ts "$WORK/$name" >/dev/null 2>&1)
  NEW=$(( $(grep -c '<message' "$WORK/$name" || true) - BEFORE ))
  BAD=$(grep -c -E 'type="(unfinished|vanished|obsolete)"' "$WORK/$name" || true)
  if [ "${NEW:-0}" != 0 ] || [ "$BAD" != 0 ]; then
    echo "FAIL: $name has $NEW new and $BAD unfinished, vanished or obsolete entries:"
    grep -B3 -E 'type="(unfinished|vanished|obsolete)"' "$WORK/$name" | grep '<source>' | head -20 || true
    FAIL=1
  else
    echo "ok: $name complete"
  fi
  # No translation may lose or add a placeholder.
  if ! /usr/bin/python3 - "$WORK/$name" <<'PY'
import re, sys, xml.etree.ElementTree as ET
bad = 0
for m in ET.parse(sys.argv[1]).getroot().iter('message'):
    src = m.find('source').text or ''
    forms = [f.text or '' for f in m.find('translation').iter('numerusform')] or [m.find('translation').text or '']
    want = sorted(set(re.findall(r'%\d|%n', src)))
    for f in forms:
        if sorted(set(re.findall(r'%\d|%n', f))) != want:
            print('placeholders differ: %r -> %r' % (src, f)); bad = 1
sys.exit(bad)
PY
  then FAIL=1; fi
done
exit "$FAIL"
