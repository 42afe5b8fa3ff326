// The readers as the tests call them, a text dump of a day table, and a record maker.
#pragma once

#include <cstdio>
#include <string>

#include "geomag/net/Geomag.h"

namespace Geomag {

// The readers over a stored file, in the form the test tables name them.
using TReader = int (*)(TDayTable&, const std::string&);
inline int ReadHistory(TDayTable& t, const std::string& f) {
  TDateTime Issued;
  return ReadDocumentFile(TDocKind::History, f, t, Issued);
}
inline int ReadForecast(TDayTable& t, const std::string& f) {
  TDateTime Issued;
  return ReadDocumentFile(TDocKind::Forecast, f, t, Issued);
}
inline int ReadOutlook(TDayTable& t, const std::string& f) {
  TDateTime Issued;
  return ReadDocumentFile(TDocKind::Outlook, f, t, Issued);
}

// One line per record: "yyyy-mm-dd  s0 s1 ... s7  max", with the thirds added after " | "
// ("t0 ... t7  maxthirds") when WithThirds.
inline std::string DumpTable(const TDayTable& Table, bool WithThirds = false) {
  std::string s;
  for (int32_t i = 0; i < Table.UTCDateCount; ++i) {
    const auto& r = Table.UTCDateTab[i];
    const auto f = DateTime::DecodeDateTime(r.UTCDate);
    char Buf[160];
    int n = std::snprintf(Buf, sizeof Buf, "%04d-%02d-%02d ", f.Year, f.Month, f.Day);
    for (int8_t v : r.Segment) n += std::snprintf(Buf + n, sizeof Buf - n, " %d", v);
    n += std::snprintf(Buf + n, sizeof Buf - n, "  %d", r.MaxKp);
    if (WithThirds) {
      n += std::snprintf(Buf + n, sizeof Buf - n, "  |");
      for (int8_t v : r.Thirds) n += std::snprintf(Buf + n, sizeof Buf - n, " %d", v);
      n += std::snprintf(Buf + n, sizeof Buf - n, "  %d", r.MaxThirds);
    }
    std::snprintf(Buf + n, sizeof Buf - n, "\n");
    s += Buf;
  }
  return s;
}

// A record whose thirds follow its whole values (3 x Kp, with the same flag).
inline TGeomagUTCDateRec Rec(int Y, int M, int D, std::initializer_list<int> Slots, int Max) {
  TGeomagUTCDateRec r{};
  DateTime::TryEncodeDate(Y, M, D, r.UTCDate);
  auto Thirds = [](int v) {
    return static_cast<int8_t>(v < 0 ? -1 : (3 * (v & KpValueMask)) | (v & KpPredicted));
  };
  int k = 0;
  for (int v : Slots) {
    r.Thirds[k] = Thirds(v);
    r.Segment[k++] = static_cast<int8_t>(v);
  }
  r.MaxKp = static_cast<int8_t>(Max);
  r.MaxThirds = Thirds(Max);
  return r;
}

}  // namespace Geomag
