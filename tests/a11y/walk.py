"""Walks the program's accessibility tree over AT-SPI, as a screen reader does, and checks the
chart, its bars and the named parts. Prints 'ok: …' or 'FAIL: …' lines."""
import sys
import time

import pyatspi

WANT_BAR = sys.argv[1]  # the name the present bar must have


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
for _ in range(100):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        if a is not None and a.name.startswith("auroscope"):
            app = a
    chart = find(app, lambda n: n.getRoleName() == "chart") if app else None
    if chart is not None and chart.childCount == 40:
        break
    time.sleep(0.2)

fail = 0


def check(ok, what):
    global fail
    print(("ok: " if ok else "FAIL: ") + what)
    fail |= not ok


check(app is not None, "the program is on the accessibility bus")
chart = find(app, lambda n: n.getRoleName() == "chart")
check(chart is not None and chart.name == "Kp chart, Detailed Forecast",
      "the chart is a chart named 'Kp chart, Detailed Forecast'")
if chart is not None:
    check(chart.childCount == 40, "the chart has one child per bar (%d)" % chart.childCount)
    names = [chart.getChildAtIndex(i).name for i in range(chart.childCount)]
    check(WANT_BAR in names, "a bar is named in full: " + WANT_BAR)
    print("   bar 20: " + (names[20] if len(names) > 20 else "-"))
    check(chart.description.startswith("Dashed line: aurora overhead possible here from Kp"),
          "the place's line is described: " + chart.description)
sign = find(app, lambda n: n.name.startswith("Activity class: "))
check(sign is not None and sign.name == "Activity class: UNSETTLED", "the sign is named")
panel = find(app, lambda n: n.name.startswith("Forecast ") and n.getRoleName() == "label")
check(panel is not None and "3-day forecast: issued" in panel.description,
      "the data panel is named and described")
sys.exit(fail)
