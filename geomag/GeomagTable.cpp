/*
 * Keeps the module's table of UTC days, sorted by date, each with eight three-hour Kp slots, their
 * values in thirds and the day's maxima. UTCDateTab and UTCDateCount are references into
 * ModuleTable, so the getters, MergeDateRec and the document readers all work on one table. Merge
 * only fills slots still KpNone, so for a day already held, the values merged first are kept.
 */
#include <algorithm>

#include "Geomag.h"
#include "GeomagDocuments.h"

namespace Geomag {

TDayTable ModuleTable;
TGeomagUTCDateRec (&UTCDateTab)[UTCDateTabSize] = ModuleTable.Tab;
int32_t& UTCDateCount = ModuleTable.Count;

void TDayTable::Clear() {
  Count = 0;
  for (auto& r : Tab) {
    r.UTCDate = 0;
    std::fill(std::begin(r.Segment), std::end(r.Segment), KpNone);
    r.MaxKp = KpNone;
    std::fill(std::begin(r.Thirds), std::end(r.Thirds), KpNone);
    r.MaxThirds = KpNone;
  }
}

// A linear scan finds the first record not earlier than DateRec. The table stays in date order
// because new days are inserted at that index.
int TDayTable::Merge(const TGeomagUTCDateRec& DateRec) {
  int32_t i = 0;
  while (i < Count && Tab[i].UTCDate < DateRec.UTCDate) ++i;
  // For a day already held, only its empty slots take the incoming value and its thirds. For
  // example, with slots 0-5 already set, a later merge fills only slots 6 and 7.
  if (i < Count && Tab[i].UTCDate == DateRec.UTCDate) {
    TGeomagUTCDateRec& r = Tab[i];
    bool Filled = false;
    for (int s = 0; s < 8; ++s) {
      if (r.Segment[s] == KpNone) {
        r.Segment[s] = DateRec.Segment[s];
        r.Thirds[s] = DateRec.Thirds[s];
        Filled = Filled || r.Segment[s] != KpNone;
      }
    }
    // The day's maximum and its thirds are copied only when the day has none yet; a complete day
    // gets its maximum recomputed just below.
    if (r.MaxKp == KpNone) {
      r.MaxKp = DateRec.MaxKp;
      r.MaxThirds = DateRec.MaxThirds;
    }
    // A day completed by this merge takes its maximum from its eight slots, so an observed
    // value is never above the day's maximum (the forecast's own maximum may be lower).
    if (Filled &&
        std::none_of(std::begin(r.Segment), std::end(r.Segment), [](int8_t v) { return v < 0; }))
      TGeomag::AssignMaxKp(r);
    return 0;
  }
  // This check comes after the same-day case, so a full table can still fill in a day it already
  // holds.
  if (Count >= UTCDateTabSize || DateRec.UTCDate == 0) return 9999;
  // A new day, appended after the last record or inserted at its place in date order.
  std::copy_backward(Tab + i, Tab + Count, Tab + Count + 1);
  Tab[i] = DateRec;
  ++Count;
  return 0;
}

int TGeomag::Clear() {
  ModuleTable.Clear();
  return 0;
}

int32_t TGeomag::GetDateIndex(TDateTime DT) const {
  for (int32_t i = 0; i < UTCDateCount; ++i) {
    if (UTCDateTab[i].UTCDate == DT) return i;
  }
  return -1;
}

int32_t TGeomag::GetKp(int32_t DateNdx, int32_t TimeNdx) const {
  if (DateNdx < 0 || DateNdx >= UTCDateCount || TimeNdx < 0 || TimeNdx > 7) return -1;
  return UTCDateTab[DateNdx].Segment[TimeNdx];
}

// GetDateIndex gives -1 for a day the table lacks, and the index overload then returns -1.
int32_t TGeomag::GetKp(TDateTime DT) const {
  const TDateTime Day = DateTime::Trunc(DT);
  // Frac(DT) times 8 picks the three-hour slot. For example, 13:30 UTC is 0.5625 of the day, times
  // 8 gives 4.5, so slot 4 (12:00-15:00).
  const auto TimeNdx = static_cast<int32_t>(DateTime::Trunc(DateTime::Frac(DT) * 8));
  return GetKp(GetDateIndex(Day), TimeNdx);
}

int32_t TGeomag::GetMaxKp(int32_t DateNdx) const {
  if (DateNdx < 0 || DateNdx >= UTCDateCount) return -1;
  return UTCDateTab[DateNdx].MaxKp;
}

int32_t TGeomag::GetMaxKp(TDateTime DT) const {
  return GetMaxKp(GetDateIndex(DateTime::Trunc(DT)));
}

namespace {

// The largest of eight values, flagged predicted when any of them is; -1 when one is missing.
int8_t MaxOfSlots(const int8_t (&Slots)[8]) {
  int Max = 0;
  bool Predicted = false;
  for (int8_t v : Slots) {
    // A single missing slot makes the whole maximum missing, not the largest of the rest.
    if (v < 0) return KpNone;
    // Masking strips the predicted flag before comparing, so a predicted 5 and an observed 5 count
    // as equal.
    Max = std::max(Max, v & KpValueMask);
    Predicted = Predicted || (v & KpPredicted) != 0;
  }
  return static_cast<int8_t>(Predicted ? (Max | KpPredicted) : Max);
}

}  // namespace

void TGeomag::AssignMaxKp(TGeomagUTCDateRec& DateRec) {
  DateRec.MaxKp = MaxOfSlots(DateRec.Segment);
  // Thirds get a maximum only when the whole-Kp maximum exists, so the two stay missing together.
  DateRec.MaxThirds = DateRec.MaxKp < 0 ? KpNone : MaxOfSlots(DateRec.Thirds);
}

int32_t TGeomag::GetKpThirds(int32_t DateNdx, int32_t TimeNdx) const {
  if (DateNdx < 0 || DateNdx >= UTCDateCount || TimeNdx < 0 || TimeNdx > 7) return -1;
  return UTCDateTab[DateNdx].Thirds[TimeNdx];
}

int32_t TGeomag::GetKpThirds(TDateTime DT) const {
  const TDateTime Day = DateTime::Trunc(DT);
  const auto TimeNdx = static_cast<int32_t>(DateTime::Trunc(DateTime::Frac(DT) * 8));
  return GetKpThirds(GetDateIndex(Day), TimeNdx);
}

int32_t TGeomag::GetMaxKpThirds(int32_t DateNdx) const {
  if (DateNdx < 0 || DateNdx >= UTCDateCount) return -1;
  return UTCDateTab[DateNdx].MaxThirds;
}

int32_t TGeomag::GetMaxKpThirds(TDateTime DT) const {
  return GetMaxKpThirds(GetDateIndex(DateTime::Trunc(DT)));
}

// This always merges into ModuleTable, never into a scratch table.
int TGeomag::MergeDateRec(const TGeomagUTCDateRec& DateRec) { return ModuleTable.Merge(DateRec); }

}  // namespace Geomag
