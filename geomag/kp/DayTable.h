// The day table: UTC days with the Kp of their eight three-hour slots and their maximum, in
// whole Kp and in thirds of a Kp, and the value a chart view shows at an instant.
#pragma once

#include <cstdint>

#include "support/DateTime.h"

namespace Geomag {

constexpr int8_t KpNone = -1;       // no value
constexpr int8_t KpValueMask = 31;  // the Kp 0..9 (or thirds 0..27) of a value
constexpr int8_t KpEstimated = 32;  // set on values estimated from SWPC's real-time products
constexpr int8_t KpPredicted = 64;  // set on predicted values
constexpr int32_t UTCDateTabSize = 64;

// Where a slot's value comes from: SWPC's documents and products, or GFZ Potsdam's official Kp,
// definitive or its nowcast.
enum class TKpSource : int8_t { Swpc = 0, GfzDefinitive = 1, GfzNowcast = 2 };

struct TGeomagUTCDateRec {
  TDateTime UTCDate;  // whole UTC day
  int8_t Segment[8];  // Kp of the slots 00-03 .. 21-24
  int8_t MaxKp;       // the day's maximum
  // The same values in thirds of a Kp as SWPC publishes them (4.67 is 14): value and 63 is
  // 0..27, KpPredicted marks a prediction, KpEstimated a real-time estimate, KpNone no value.
  int8_t Thirds[8];
  int8_t MaxThirds;
  // The day's planetary A index as the daily indices estimate it, and the 27-day outlook's
  // 10.7 cm radio flux (solar flux units) and planetary A forecast for the day; -1 for none.
  int16_t AIndex = -1;
  int16_t Flux = -1;
  int16_t Ap = -1;
  // The source of each slot's value and of the day's maximum.
  TKpSource Source[8] = {};
  TKpSource MaxSource = TKpSource::Swpc;
};

// The chart's two views: three-hour slots over five days, and daily maxima over forty days.
enum class TView { Detailed = 0, Outlook = 1 };

// One value as the table holds it: the Kp byte and the thirds byte (-1 for none).
struct TKpValue {
  int Kp = -1;
  int Thirds = -1;
  TKpSource Source = TKpSource::Swpc;
  bool Has() const { return Kp >= 0; }
  int Whole() const { return Kp < 0 ? -1 : (Kp & KpValueMask); }
  bool Predicted() const { return Kp >= 0 && (Kp & KpPredicted) != 0; }
  bool Estimated() const { return Kp >= 0 && !Predicted() && (Kp & KpEstimated) != 0; }
};

class TDayTable {
 public:
  // Records 0 .. UTCDateCount-1 in strictly ascending date order.
  TGeomagUTCDateRec UTCDateTab[UTCDateTabSize];
  int32_t UTCDateCount = 0;

  TDayTable() { Clear(); }
  // Empties the table; always 0.
  int Clear();
  // Adds or merges one day: 0, or 9999 when the table is full or the date is 0. A day before
  // the last record is inserted at its place in date order; a slot once filled keeps its value.
  int MergeDateRec(const TGeomagUTCDateRec& DateRec);

  // Index of the record of exactly that date, or -1.
  int32_t GetDateIndex(TDateTime DT) const;
  // Slot TimeNdx of record DateNdx, or -1 for indexes out of range.
  int32_t GetKp(int32_t DateNdx, int32_t TimeNdx) const;
  // Kp of the slot containing the instant DT, or -1.
  int32_t GetKp(TDateTime DT) const;
  int32_t GetMaxKp(int32_t DateNdx) const;
  int32_t GetMaxKp(TDateTime DT) const;
  // The twins of GetKp and GetMaxKp in thirds of a Kp (0..27, flagged predicted), or -1.
  int32_t GetKpThirds(int32_t DateNdx, int32_t TimeNdx) const;
  int32_t GetKpThirds(TDateTime DT) const;
  int32_t GetMaxKpThirds(int32_t DateNdx) const;
  int32_t GetMaxKpThirds(TDateTime DT) const;

  // What a view shows at an instant: the slot's value (Detailed) or the day's maximum
  // (Outlook).
  TKpValue ValueAt(TView View, TDateTime DT) const;
  // The same for record DateNdx and slot TimeNdx (ignored by the Outlook).
  TKpValue ValueAt(TView View, int32_t DateNdx, int32_t TimeNdx) const;

  // Gives the slot that starts at SlotStart an estimated value (whole Kp and thirds) where it
  // has none or only a prediction; an observed value stays. A missing day is added. 0, or 9999
  // when the day cannot be added.
  int SetEstimate(TDateTime SlotStart, int Kp, int Thirds);

  // Puts GFZ's official Kp (Thirds 0..27) into the slot that starts at SlotStart, as at the UTC
  // instant Now, adding a missing day. A definitive value (observed) replaces whatever the slot
  // holds, once the slot has ended. A nowcast value (estimated) only fills a slot that has
  // ended more than an hour before Now and holds no observed or estimated value of SWPC's: a
  // slot SWPC has not told for an hour after its end means SWPC's documents and products are
  // failing. 0, 1 when the value is not taken, 9999 when the day cannot be added.
  int SetGfz(TDateTime SlotStart, int Thirds, bool Definitive, TDateTime Now);

  // MaxKp and MaxThirds := -1 when a slot is missing, else the largest value with the kind of
  // the slot that holds it (observed, estimated or predicted). Values are compared in thirds
  // when every slot has them, else in whole Kp (MaxThirds then -1); of slots with an equal
  // largest value, an observed one wins over an estimated one, an estimated over a predicted.
  // Both bytes come from that one slot.
  static void AssignMaxKp(TGeomagUTCDateRec& DateRec);
};

}  // namespace Geomag
