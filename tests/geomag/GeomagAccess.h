// Test access to TGeomag's private readers and merge, and a text dump of the day table.
#pragma once

#include <cstdio>
#include <string>

#include "Geomag.h"

namespace Geomag {

class TGeomagTestAccess {
 public:
  static int Merge(const TGeomagUTCDateRec& r) { return TGeomag().MergeDateRec(r); }
  static int History(const std::string& f) { return TGeomag().ReadHistoryFile(f); }
  static int Forecast(const std::string& f) { return TGeomag().ReadForecastFile(f); }
  static int Outlook(const std::string& f) { return TGeomag().ReadOutlookFile(f); }
  static int HttpGet(const std::string& Url, std::string& Text) {
    return TGeomag().HttpGetText(Url, Text);
  }
  static int FtpGet(const std::string& Host, const std::string& Path, const std::string& Local) {
    return TGeomag().FtpGetFile(Host, Path, Local);
  }
};

// One line per record: "yyyy-mm-dd  s0 s1 ... s7  max".
inline std::string DumpTable() {
  std::string s;
  for (int32_t i = 0; i < UTCDateCount; ++i) {
    const auto& r = UTCDateTab[i];
    const auto f = DateTime::DecodeDateTime(r.UTCDate);
    char Buf[96];
    int n = std::snprintf(Buf, sizeof Buf, "%04d-%02d-%02d ", f.Year, f.Month, f.Day);
    for (int8_t v : r.Segment) n += std::snprintf(Buf + n, sizeof Buf - n, " %d", v);
    std::snprintf(Buf + n, sizeof Buf - n, "  %d\n", r.MaxKp);
    s += Buf;
  }
  return s;
}

inline TGeomagUTCDateRec Rec(int Y, int M, int D, std::initializer_list<int> Slots, int Max) {
  TGeomagUTCDateRec r{};
  DateTime::TryEncodeDate(Y, M, D, r.UTCDate);
  int k = 0;
  for (int v : Slots) r.Segment[k++] = static_cast<int8_t>(v);
  r.MaxKp = static_cast<int8_t>(Max);
  return r;
}

}  // namespace Geomag
