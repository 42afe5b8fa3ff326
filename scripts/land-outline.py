#!/usr/bin/python3
"""Writes the land outline for the aurora map from Natural Earth's land at 1:110m, as the npm
package world-atlas ships it (land-110m.json, TopoJSON). The output is committed; the build
never runs this.

    npm install --prefix /tmp/wa world-atlas
    /usr/bin/python3 scripts/land-outline.py /tmp/wa/node_modules/world-atlas data/land-110m.txt

Output: a header of '#' lines naming the source, then one polyline a line, as
"longitude,latitude" pairs in degrees with two decimals, separated by single spaces. Each ring
of the land is one closed polyline, except that the edges Natural Earth adds along the 180th
meridian (where it cuts land in two) are left out, so that no false coast is drawn there.
"""
import json
import os
import sys


def Arcs(Topology):
    """The arcs as lists of (longitude, latitude), undoing the quantisation and delta coding."""
    (Sx, Sy), (Tx, Ty) = Topology["transform"]["scale"], Topology["transform"]["translate"]
    Out = []
    for Arc in Topology["arcs"]:
        x = y = 0
        Points = []
        for Dx, Dy in Arc:
            x += Dx
            y += Dy
            Points.append((x * Sx + Tx, y * Sy + Ty))
        Out.append(Points)
    return Out


def Rings(Geometry):
    """Every ring of a Polygon or MultiPolygon, as lists of arc indices."""
    if Geometry["type"] == "Polygon":
        return list(Geometry["arcs"])
    if Geometry["type"] == "MultiPolygon":
        return [Ring for Polygon in Geometry["arcs"] for Ring in Polygon]
    if Geometry["type"] == "GeometryCollection":
        return [Ring for g in Geometry["geometries"] for Ring in Rings(g)]
    raise SystemExit("unexpected geometry " + Geometry["type"])


def Number(v):
    Text = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if Text in ("-0", "") else Text


def Polylines(Topology):
    ArcPoints = Arcs(Topology)
    for Ring in Rings(Topology["objects"]["land"]):
        Points = []
        for i in Ring:
            Arc = ArcPoints[i] if i >= 0 else ArcPoints[~i][::-1]
            Points += Arc if not Points else Arc[1:]
        Rounded = []
        for Lon, Lat in Points:
            p = (Number(Lon), Number(Lat))
            if not Rounded or Rounded[-1] != p:
                Rounded.append(p)
        # Cut where both ends of an edge lie on the 180th meridian.
        Pieces = [[]]
        for p in Rounded:
            if Pieces[-1] and abs(float(Pieces[-1][-1][0])) == 180 and abs(float(p[0])) == 180:
                Pieces.append([])
            Pieces[-1].append(p)
        # A closed ring cut in its middle: its last piece runs on into its first.
        if len(Pieces) > 1 and Rounded[0] == Rounded[-1] and len(Pieces[0]) > 1:
            Pieces[0] = Pieces.pop() + Pieces[0][1:]
        for Piece in Pieces:
            if len(Piece) > 1:
                yield Piece


def main():
    if len(sys.argv) != 3:
        raise SystemExit("usage: land-outline.py WORLD_ATLAS_FOLDER OUTPUT")
    Folder, Output = sys.argv[1], sys.argv[2]
    with open(os.path.join(Folder, "package.json"), encoding="utf-8") as f:
        Version = json.load(f)["version"]
    with open(os.path.join(Folder, "land-110m.json"), encoding="utf-8") as f:
        Topology = json.load(f)
    Lines = [" ".join(Lon + "," + Lat for Lon, Lat in Line) for Line in Polylines(Topology)]
    with open(Output, "w", encoding="utf-8", newline="\n") as f:
        f.write("# Land outlines at 1:110m: Natural Earth (public domain), via world-atlas "
                + Version + " (land-110m.json).\n")
        f.write("# Written by scripts/land-outline.py. One polyline a line: longitude,latitude "
                "pairs in degrees.\n")
        for Line in Lines:
            f.write(Line + "\n")
    print("%d polylines, %d points" % (len(Lines), sum(l.count(",") for l in Lines)))


if __name__ == "__main__":
    main()
