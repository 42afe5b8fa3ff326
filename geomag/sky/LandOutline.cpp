#include "geomag/sky/LandOutline.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "support/TextFile.h"

namespace Geomag {

namespace {

bool Blank(char c) { return c == ' ' || c == '\t'; }

// A decimal number that fills Text and lies within -Limit..Limit.
bool Coordinate(std::string_view Text, double Limit, double& Out) {
  if (Text.empty() || Text.front() == '+') return false;
  const auto r = std::from_chars(Text.data(), Text.data() + Text.size(), Out);
  return r.ec == std::errc() && r.ptr == Text.data() + Text.size() && std::isfinite(Out) &&
         std::fabs(Out) <= Limit;
}

// One line of pairs; false when it is not a polyline.
bool Polyline(std::string_view Line, TPolyline& Out) {
  size_t i = 0;
  while (i < Line.size()) {
    while (i < Line.size() && Blank(Line[i])) ++i;
    if (i == Line.size()) break;
    size_t End = i;
    while (End < Line.size() && !Blank(Line[End])) ++End;
    const std::string_view Pair = Line.substr(i, End - i);
    const size_t Comma = Pair.find(',');
    TLonLat p;
    if (Comma == std::string_view::npos || !Coordinate(Pair.substr(0, Comma), 180, p.Longitude) ||
        !Coordinate(Pair.substr(Comma + 1), 90, p.Latitude))
      return false;
    Out.push_back(p);
    i = End;
  }
  return Out.size() >= 2;
}

}  // namespace

TLandOutline ReadLandOutline(const std::string& Text) {
  TLandOutline r;
  int Number = 0;
  size_t At = 0;
  while (At < Text.size()) {
    size_t End = Text.find('\n', At);
    if (End == std::string::npos) End = Text.size();
    std::string_view Line(Text.data() + At, End - At);
    At = End + 1;
    ++Number;
    if (!Line.empty() && Line.back() == '\r') Line.remove_suffix(1);
    if (Line.empty() || Line.front() == '#') continue;
    TPolyline p;
    if (!Polyline(Line, p)) {
      r.Lines.clear();
      r.BadLine = Number;
      return r;
    }
    r.Lines.push_back(std::move(p));
  }
  return r;
}

TLandOutline LoadLandOutline(const std::string& Path) {
  std::string Text;
  if (!TextFile::ReadFileBytes(Path, Text)) {
    TLandOutline r;
    r.BadLine = -1;
    return r;
  }
  return ReadLandOutline(Text);
}

}  // namespace Geomag
