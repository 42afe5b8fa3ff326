#include "geomag/kp/DayTable.h"

#include <algorithm>
#include <iterator>

#include "support/DateTime.h"

namespace Geomag {

int TDayTable::Clear() {
  UTCDateCount = 0;
  for (auto& r : UTCDateTab) {
    r.UTCDate = 0;
    std::fill(std::begin(r.Segment), std::end(r.Segment), KpNone);
    r.MaxKp = KpNone;
    std::fill(std::begin(r.Thirds), std::end(r.Thirds), KpNone);
    r.MaxThirds = KpNone;
    r.AIndex = r.Flux = r.Ap = -1;
  }
  return 0;
}

int TDayTable::MergeDateRec(const TGeomagUTCDateRec& DateRec) {
  int32_t i = 0;
  while (i < UTCDateCount && UTCDateTab[i].UTCDate < DateRec.UTCDate) ++i;
  if (i < UTCDateCount && UTCDateTab[i].UTCDate == DateRec.UTCDate) {
    TGeomagUTCDateRec& r = UTCDateTab[i];
    bool Filled = false;
    for (int s = 0; s < 8; ++s) {
      if (r.Segment[s] == KpNone) {
        r.Segment[s] = DateRec.Segment[s];
        r.Thirds[s] = DateRec.Thirds[s];
        Filled = Filled || r.Segment[s] != KpNone;
      }
    }
    if (r.MaxKp == KpNone) {
      r.MaxKp = DateRec.MaxKp;
      r.MaxThirds = DateRec.MaxThirds;
    }
    if (r.AIndex < 0) r.AIndex = DateRec.AIndex;
    if (r.Flux < 0) r.Flux = DateRec.Flux;
    if (r.Ap < 0) r.Ap = DateRec.Ap;
    // A day completed by this merge takes its maximum from its eight slots, so an observed
    // value is never above the day's maximum (the forecast's own maximum may be lower).
    if (Filled &&
        std::none_of(std::begin(r.Segment), std::end(r.Segment), [](int8_t v) { return v < 0; }))
      AssignMaxKp(r);
    return 0;
  }
  if (UTCDateCount >= UTCDateTabSize || DateRec.UTCDate == 0) return 9999;
  // A new day, appended after the last record or inserted at its place in date order.
  std::copy_backward(UTCDateTab + i, UTCDateTab + UTCDateCount, UTCDateTab + UTCDateCount + 1);
  UTCDateTab[i] = DateRec;
  ++UTCDateCount;
  return 0;
}

int32_t TDayTable::GetDateIndex(TDateTime DT) const {
  for (int32_t i = 0; i < UTCDateCount; ++i) {
    if (UTCDateTab[i].UTCDate == DT) return i;
  }
  return -1;
}

int32_t TDayTable::GetKp(int32_t DateNdx, int32_t TimeNdx) const {
  if (DateNdx < 0 || DateNdx >= UTCDateCount || TimeNdx < 0 || TimeNdx > 7) return -1;
  return UTCDateTab[DateNdx].Segment[TimeNdx];
}

int32_t TDayTable::GetKp(TDateTime DT) const {
  const TDateTime Day = DateTime::Trunc(DT);
  const auto TimeNdx = static_cast<int32_t>(DateTime::Trunc(DateTime::Frac(DT) * 8));
  return GetKp(GetDateIndex(Day), TimeNdx);
}

int32_t TDayTable::GetMaxKp(int32_t DateNdx) const {
  if (DateNdx < 0 || DateNdx >= UTCDateCount) return -1;
  return UTCDateTab[DateNdx].MaxKp;
}

int32_t TDayTable::GetMaxKp(TDateTime DT) const {
  return GetMaxKp(GetDateIndex(DateTime::Trunc(DT)));
}

namespace {

// How a slot's kind ranks among slots of an equal value: observed over estimated over predicted.
int KindRank(int8_t v) {
  if ((v & KpPredicted) != 0) return 0;
  return (v & KpEstimated) != 0 ? 1 : 2;
}

// The index of Day's record, an empty one added when there is none; -1 when it cannot be.
int32_t DayIndexAdding(TDayTable& Table, TDateTime Day) {
  const int32_t Ndx = Table.GetDateIndex(Day);
  if (Ndx >= 0) return Ndx;
  TGeomagUTCDateRec Empty;
  Empty.UTCDate = Day;
  std::fill(std::begin(Empty.Segment), std::end(Empty.Segment), KpNone);
  std::fill(std::begin(Empty.Thirds), std::end(Empty.Thirds), KpNone);
  Empty.MaxKp = Empty.MaxThirds = KpNone;
  return Table.MergeDateRec(Empty) != 0 ? -1 : Table.GetDateIndex(Day);
}

}  // namespace

int TDayTable::SetEstimate(TDateTime SlotStart, int Kp, int Thirds) {
  const TDateTime Day = DateTime::Trunc(SlotStart);
  const int Slot = static_cast<int>(DateTime::Trunc((SlotStart - Day) * 8 + 1e-6));
  if (Slot < 0 || Slot > 7 || Kp < 0 || Kp > 9 || Thirds < 0 || Thirds > 27) return 9999;
  const int32_t Ndx = DayIndexAdding(*this, Day);
  if (Ndx < 0) return 9999;
  TGeomagUTCDateRec& r = UTCDateTab[Ndx];
  const int8_t Old = r.Segment[Slot];
  if (Old >= 0 && (Old & (KpPredicted | KpEstimated)) == 0) return 0;  // observed stays
  r.Source[Slot] = TKpSource::Swpc;
  r.Segment[Slot] = static_cast<int8_t>(Kp | KpEstimated);
  r.Thirds[Slot] = static_cast<int8_t>(Thirds | KpEstimated);
  // As with a merge, the maximum comes from the slots only once all eight have a value; until
  // then a day keeps the maximum it had (the outlook's, for a day no slot document covers).
  if (std::none_of(std::begin(r.Segment), std::end(r.Segment), [](int8_t v) { return v < 0; }))
    AssignMaxKp(r);
  return 0;
}

int TDayTable::SetGfz(TDateTime SlotStart, int Thirds, bool Definitive, TDateTime Now) {
  const TDateTime Day = DateTime::Trunc(SlotStart);
  const int Slot = static_cast<int>(DateTime::Trunc((SlotStart - Day) * 8 + 1e-6));
  if (Slot < 0 || Slot > 7 || Thirds < 0 || Thirds > 27) return 9999;
  const TDateTime End = Day + (Slot + 1) / 8.0;
  const double Second = 1.0 / 86400;
  if (End > Now + Second || (!Definitive && End + 1.0 / 24 > Now + Second)) return 1;
  int32_t Ndx = GetDateIndex(Day);
  if (Ndx >= 0) {
    const TGeomagUTCDateRec& r = UTCDateTab[Ndx];
    const int8_t Old = r.Segment[Slot];
    // A nowcast takes only an empty slot, a prediction or an older nowcast: SWPC's observed or
    // estimated value and GFZ's definitive one stay.
    if (!Definitive && Old >= 0 && (Old & KpPredicted) == 0 &&
        r.Source[Slot] != TKpSource::GfzNowcast)
      return 1;
  }
  if (Ndx < 0) Ndx = DayIndexAdding(*this, Day);
  if (Ndx < 0) return 9999;
  TGeomagUTCDateRec& r = UTCDateTab[Ndx];
  const int8_t Flag = Definitive ? 0 : KpEstimated;
  // The whole Kp is the rounded value, as SWPC's documents give it (4.67 is 5).
  r.Segment[Slot] = static_cast<int8_t>((Thirds + 1) / 3 | Flag);
  r.Thirds[Slot] = static_cast<int8_t>(Thirds | Flag);
  r.Source[Slot] = Definitive ? TKpSource::GfzDefinitive : TKpSource::GfzNowcast;
  if (std::none_of(std::begin(r.Segment), std::end(r.Segment), [](int8_t v) { return v < 0; }))
    AssignMaxKp(r);
  return 0;
}

void TDayTable::AssignMaxKp(TGeomagUTCDateRec& DateRec) {
  const auto Missing = [](int8_t v) { return v < 0; };
  DateRec.MaxSource = TKpSource::Swpc;
  if (std::any_of(std::begin(DateRec.Segment), std::end(DateRec.Segment), Missing)) {
    DateRec.MaxKp = DateRec.MaxThirds = KpNone;
    return;
  }
  // One slot gives both bytes, so the whole Kp, the thirds and their kind always agree; thirds
  // decide where the day has them all (4.67 above 4.33, though both are Kp 4 or 5).
  const bool ByThirds = std::none_of(std::begin(DateRec.Thirds), std::end(DateRec.Thirds), Missing);
  const int8_t(&Values)[8] = ByThirds ? DateRec.Thirds : DateRec.Segment;
  int Best = 0;
  for (int s = 1; s < 8; ++s) {
    const int v = Values[s] & KpValueMask, b = Values[Best] & KpValueMask;
    if (v > b || (v == b && KindRank(DateRec.Segment[s]) > KindRank(DateRec.Segment[Best])))
      Best = s;
  }
  DateRec.MaxKp = DateRec.Segment[Best];
  DateRec.MaxThirds = ByThirds ? DateRec.Thirds[Best] : KpNone;
  DateRec.MaxSource = DateRec.Source[Best];
}

int32_t TDayTable::GetKpThirds(int32_t DateNdx, int32_t TimeNdx) const {
  if (DateNdx < 0 || DateNdx >= UTCDateCount || TimeNdx < 0 || TimeNdx > 7) return -1;
  return UTCDateTab[DateNdx].Thirds[TimeNdx];
}

int32_t TDayTable::GetKpThirds(TDateTime DT) const {
  const TDateTime Day = DateTime::Trunc(DT);
  const auto TimeNdx = static_cast<int32_t>(DateTime::Trunc(DateTime::Frac(DT) * 8));
  return GetKpThirds(GetDateIndex(Day), TimeNdx);
}

int32_t TDayTable::GetMaxKpThirds(int32_t DateNdx) const {
  if (DateNdx < 0 || DateNdx >= UTCDateCount) return -1;
  return UTCDateTab[DateNdx].MaxThirds;
}

int32_t TDayTable::GetMaxKpThirds(TDateTime DT) const {
  return GetMaxKpThirds(GetDateIndex(DateTime::Trunc(DT)));
}

TKpValue TDayTable::ValueAt(TView View, TDateTime DT) const {
  const TDateTime Day = DateTime::Trunc(DT);
  return ValueAt(View, GetDateIndex(Day),
                 static_cast<int32_t>(DateTime::Trunc(DateTime::Frac(DT) * 8)));
}

TKpValue TDayTable::ValueAt(TView View, int32_t DateNdx, int32_t TimeNdx) const {
  const bool Day = DateNdx >= 0 && DateNdx < UTCDateCount;
  if (View == TView::Detailed) {
    const bool Slot = Day && TimeNdx >= 0 && TimeNdx <= 7;
    return {GetKp(DateNdx, TimeNdx), GetKpThirds(DateNdx, TimeNdx),
            Slot ? UTCDateTab[DateNdx].Source[TimeNdx] : TKpSource::Swpc};
  }
  return {GetMaxKp(DateNdx), GetMaxKpThirds(DateNdx),
          Day ? UTCDateTab[DateNdx].MaxSource : TKpSource::Swpc};
}

}  // namespace Geomag
