// SWPC's NOAA scales product: the radio blackout (R), solar radiation storm (S) and geomagnetic
// storm (G) levels of yesterday, now and the coming three days.
#pragma once

#include <cstddef>
#include <string>

#include "geomag/kp/Reason.h"
#include "support/DateTime.h"

namespace Geomag {

constexpr const char* ScalesUrlPath = "/products/noaa-scales.json";
constexpr const char* ScalesFileName = "NowScales.json";
constexpr const char* ScalesName = "scales";
constexpr size_t ScalesByteCap = 64u << 10;

// One entry's three levels, 0..5 each, -1 where the product gives none (a null Scale).
struct TScaleLevels {
  int R = -1, S = -1, G = -1;
  TDateTime Time = 0;  // the entry's UTC date and time; 0 when it names none
  bool Any() const { return R >= 0 || S >= 0 || G >= 0; }
};

// The product read: entry "-1" (yesterday), "0" (now) and "1" to "3" (the coming days).
struct TScalesRead {
  TReason Why;  // None when read
  bool Has[5] = {false, false, false, false, false};
  TScaleLevels Day[5];  // index 0 is "-1", 1 is "0", 2..4 are "1".."3"
  bool HasNow() const { return Has[1]; }
  const TScaleLevels& Now() const { return Day[1]; }
};

// Reads the product's bytes. Reasons as for the other products; UnexpectedShape when the body is
// not an object; NoReadableValues without entry "0".
TScalesRead ReadScales(const std::string& Bytes);

}  // namespace Geomag
