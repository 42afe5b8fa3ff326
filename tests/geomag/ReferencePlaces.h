// The places and the time notation of the ephemeris reference tables (the sun's and the moon's
// tests share them, so each place has one set of coordinates).
#pragma once

#include <cstdio>

#include "support/DateTime.h"

namespace Geomag {

// "2026/12/21 14:37:42" in UTC (seconds, or the whole time, may be left out).
inline TDateTime At(const char* Text) {
  int Y = 0, Mo = 0, D = 0, H = 0, Mi = 0, S = 0;
  std::sscanf(Text, "%d/%d/%d %d:%d:%d", &Y, &Mo, &D, &H, &Mi, &S);
  return DateTime::EncodeDateTime(Y, Mo, D, H, Mi, S, 0);
}

struct TPlaceAt {
  const char* Name;
  double Latitude, Longitude;
};
inline constexpr TPlaceAt Tromso{"Tromso", 69.6492, 18.9553},
    Edinburgh{"Edinburgh", 55.9533, -3.1883}, Hobart{"Hobart", -42.8821, 147.3272},
    Fairbanks{"Fairbanks", 64.8378, -147.7164}, Longyearbyen{"Longyearbyen", 78.2232, 15.6267},
    Quito{"Quito", -0.1807, -78.4678}, Alert{"Alert", 82.5018, -62.3481},
    SouthPole{"South Pole", -89.9, 0}, Nome{"Nome", 64.5011, -165.4064};

}  // namespace Geomag
