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
  }
}

int TDayTable::Merge(const TGeomagUTCDateRec& DateRec) {
  int32_t i = 0;
  while (i < Count && Tab[i].UTCDate < DateRec.UTCDate) ++i;
  if (i < Count && Tab[i].UTCDate == DateRec.UTCDate) {
    TGeomagUTCDateRec& r = Tab[i];
    for (int s = 0; s < 8; ++s) {
      if (r.Segment[s] == KpNone) r.Segment[s] = DateRec.Segment[s];
    }
    if (r.MaxKp == KpNone) r.MaxKp = DateRec.MaxKp;
    return 0;
  }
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

int32_t TGeomag::GetKp(TDateTime DT) const {
  const TDateTime Day = DateTime::Trunc(DT);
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

void TGeomag::AssignMaxKp(TGeomagUTCDateRec& DateRec) {
  int Max = 0;
  bool Predicted = false;
  for (int8_t v : DateRec.Segment) {
    if (v < 0) {
      DateRec.MaxKp = KpNone;
      return;
    }
    Max = std::max(Max, v & KpValueMask);
    Predicted = Predicted || (v & KpPredicted) != 0;
  }
  DateRec.MaxKp = static_cast<int8_t>(Predicted ? (Max | KpPredicted) : Max);
}

int TGeomag::MergeDateRec(const TGeomagUTCDateRec& DateRec) { return ModuleTable.Merge(DateRec); }

}  // namespace Geomag
