// The land's outline for drawing a map under the aurora grid: polylines of coast in degrees,
// from the committed text file data/land-110m.txt (Natural Earth at 1:110m; made by
// scripts/land-outline.py).
#pragma once

#include <string>
#include <vector>

namespace Geomag {

inline constexpr const char* LandOutlineFileName = "land-110m.txt";

struct TLonLat {
  double Longitude = 0, Latitude = 0;  // degrees, east and north positive
};
// Consecutive points are joined the short way round: an edge may cross the 180th meridian.
using TPolyline = std::vector<TLonLat>;

struct TLandOutline {
  std::vector<TPolyline> Lines;
  int BadLine = 0;  // the first line (from 1) that is no polyline, -1 for a missing file; 0: read
  bool Ok() const { return BadLine == 0; }
};

// Reads the outline's text: a line beginning with '#' is a comment and an empty line is
// skipped; every other line is one polyline of at least two "longitude,latitude" pairs
// separated by spaces, with the longitude in -180..180 and the latitude in -90..90. A line
// that breaks these rules spoils the whole text: no lines, and BadLine its number.
TLandOutline ReadLandOutline(const std::string& Text);
// Reads the outline from a file; BadLine -1 when it is missing or unreadable.
TLandOutline LoadLandOutline(const std::string& Path);

}  // namespace Geomag
