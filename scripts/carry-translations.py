#!/usr/bin/python3
"""Brings the Linguist files up to date with the sources and carries each translation over to
texts that only moved: a text that lupdate finds new or unfinished takes the finished
translation of the same source text and comment from any other context of the same file.
Usage: carry-translations.py LUPDATE  (run from the repository root)"""
import glob
import os
import subprocess
import sys
import xml.etree.ElementTree as ET

LUPDATE = sys.argv[1]
SOURCES = ["ui", "geomag/kp/Reason.cpp"]


def Key(m):
    c = m.find("comment")
    return (m.find("source").text or "", c.text if c is not None else "")


def Finished(m):
    t = m.find("translation")
    return t is not None and t.get("type") not in ("unfinished", "vanished", "obsolete")


for ts in sorted(glob.glob("i18n/auroscope_*.ts")):
    known = {}
    for m in ET.parse(ts).getroot().iter("message"):
        if Finished(m):
            known.setdefault(Key(m), m.find("translation"))
    opts = ["-locations", "none", "-no-obsolete"]
    if os.path.basename(ts) == "auroscope_en.ts":
        opts.append("-pluralonly")
    subprocess.run([LUPDATE, *SOURCES, "-I", ".", *opts, "-ts", ts], check=True,
                   stdout=subprocess.DEVNULL)
    tree = ET.parse(ts)
    carried = 0
    for m in tree.getroot().iter("message"):
        t = m.find("translation")
        if t is None or t.get("type") != "unfinished" or Key(m) not in known:
            continue
        old = known[Key(m)]
        m.remove(t)
        new = ET.SubElement(m, "translation")
        new.text = old.text
        for f in old.findall("numerusform"):
            ET.SubElement(new, "numerusform").text = f.text
        carried += 1
    tree.write(ts, encoding="utf-8", xml_declaration=True)
    # lupdate writes the file in its own layout; a second run puts it back in that layout.
    subprocess.run([LUPDATE, *SOURCES, "-I", ".", *opts, "-ts", ts], check=True,
                   stdout=subprocess.DEVNULL)
    left = sum(1 for m in ET.parse(ts).getroot().iter("message")
               if m.find("translation").get("type") == "unfinished")
    print(f"{ts}: {carried} carried over, {left} still unfinished")
