"""Walks the program's accessibility tree over AT-SPI, as a screen reader does, and checks the
chart, its bars and the named parts. Prints 'ok: …' or 'FAIL: …' lines."""
import re
import sys
import time

import pyatspi

WANT_BAR = sys.argv[1]  # the name the present bar must have
LANG = sys.argv[2] if len(sys.argv) > 2 else "en"  # the program's language
# What a screen reader hears, in each language the walk is run in.
WORDS = {
    "en": dict(chart="Kp chart, Detailed Forecast", line="Dashed line: aurora overhead possible here from Kp",
               panel="Forecast ", issued="3-day forecast: issued", wind="Solar wind (2 min ago): Bz "),
    "de": dict(chart="Kp-Diagramm, Detailvorhersage",
               line="Gestrichelte Linie: Polarlicht über Ihnen hier möglich ab Kp",
               panel="Vorhersage ",
               issued="3-Tage-Vorhersage: ausgegeben",
               wind="Sonnenwind ("),
}[LANG]


def find(node, pred, depth=0):
    if node is None or depth > 12:
        return None
    try:
        if pred(node):
            return node
        for i in range(node.childCount):
            hit = find(node.getChildAtIndex(i), pred, depth + 1)
            if hit is not None:
                return hit
    except Exception:
        return None
    return None


app = None
chart = None
for _ in range(300):
    # The program in this language: an earlier run may still be leaving the bus.
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        if a is None or not a.name.startswith("auroscope"):
            continue
        c = find(a, lambda n: n.getRoleName() == "chart")
        if c is not None and c.childCount == 40 and c.name == WORDS["chart"]:
            app, chart = a, c
    if chart is not None:
        break
    time.sleep(0.2)

fail = 0


def check(ok, what):
    global fail
    print(("ok: " if ok else "FAIL: ") + what)
    fail |= not ok


if app is None:
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        c = find(a, lambda n: n.getRoleName() == "chart") if a is not None else None
        print("   on the bus: %s, chart %r" % (a.name if a else None, c.name if c else None))
check(app is not None, "the program is on the accessibility bus")
check(chart is not None and chart.name == WORDS["chart"],
      "the chart is a chart named '%s'" % WORDS["chart"])
if chart is not None:
    check(chart.childCount == 40, "the chart has one child per bar (%d)" % chart.childCount)
    names = [chart.getChildAtIndex(i).name for i in range(chart.childCount)]
    check(WANT_BAR in names, "a bar is named in full: " + WANT_BAR)
    print("   bar 20: " + (names[20] if len(names) > 20 else "-"))
    check(chart.description.startswith(WORDS["line"]),
          "the place's line is described: " + chart.description)
# The sign says all it shows, in any language: the notation, the value and the class.
SIGN = re.compile(r"\b4o\b.*\b4[.,]00\b.*UNSETTLED")
sign = find(app, lambda n: SIGN.search(n.name) is not None and n.getRoleName() != "list item")
check(sign is not None, "the sign is named with 4o, 4.00 and UNSETTLED: %s" % (sign.name if sign else "-"))
panel = find(app, lambda n: n.name.startswith(WORDS["panel"]) and n.getRoleName() == "label")
check(panel is not None and WORDS["issued"] in panel.description,
      "the data panel is named and described")
# The solar wind's item is a label of its own, read whole (Bt too), with a place set.
wind = find(app, lambda n: n.name.startswith(WORDS["wind"]) and n.getRoleName() == "label")
check(wind is not None and "612" in wind.name and "Bt" in wind.name,
      "the solar wind is read: %s" % (wind.name if wind else "-"))
sys.exit(fail)
