// The real-time product reader over arbitrary bytes (the first byte picks the product): the
// samples must be valid Kp in thirds at real instants, and putting them into a day table must
// keep it ascending with only valid values.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "geomag/space/NowFeed.h"

namespace {

void Check(bool Condition) {
  if (!Condition) __builtin_trap();
}

bool ValidKp(int8_t v) {
  const int Value = v & Geomag::KpValueMask;
  return v == -1 ||
         (v >= 0 && (v & ~(Geomag::KpValueMask | Geomag::KpEstimated | Geomag::KpPredicted)) == 0 &&
          Value <= 27);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  if (Size == 0) return 0;
  const auto Kind = static_cast<Geomag::TFeedKind>(Data[0] % Geomag::FeedCount);
  const std::string Bytes(reinterpret_cast<const char*>(Data + 1), Size - 1);
  const Geomag::TFeedRead r = Geomag::ReadFeed(Kind, Bytes);
  if (!r.Reason.empty()) Check(r.Kp.empty());
  for (const auto& s : r.Kp) {
    Check(s.Thirds >= 0 && s.Thirds <= 27 && s.Kp >= 0 && s.Kp <= 9 && std::isfinite(s.Time));
  }
  for (size_t i = 0; i < r.Wind.size(); ++i) {
    const auto& w = r.Wind[i];
    Check(std::isfinite(w.Bz) && std::isfinite(w.Bt) && std::isfinite(w.Speed) &&
          std::isfinite(w.Time));
    if (i > 0) Check(r.Wind[i - 1].Time < w.Time);  // in time order, one row per time
  }
  Geomag::TNowRead Now;
  Now.Minutes = r.Kp;
  Now.Slots = r.Kp;
  Geomag::TDayTable Table;
  const TDateTime At = r.Kp.empty() ? 45000 : r.Kp.back().Time;
  Now.ApplyTo(Table, At);
  for (int32_t i = 0; i < Table.UTCDateCount; ++i) {
    const auto& d = Table.UTCDateTab[i];
    if (i > 0) Check(Table.UTCDateTab[i - 1].UTCDate < d.UTCDate);
    for (int s = 0; s < 8; ++s) Check(ValidKp(d.Thirds[s]) && ValidKp(d.Segment[s]));
  }
  return 0;
}
