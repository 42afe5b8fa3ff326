// Kp as the program speaks of it: one value (thirds of a Kp, 0..27, with its kind: observed,
// estimated or predicted) with its whole Kp, activity class, storm level and notation; and one
// three-hour UTC slot (a UTC day and its index 0..7) with its start, end and the slot of an
// instant. These replace the day table's flag bits and the slot arithmetic everywhere above it.
#pragma once

#include <string>

#include "geomag/kp/DayTable.h"
#include "support/DateTime.h"

namespace Geomag {

enum class TKpKind { Observed, Estimated, Predicted };
// SWPC's activity classes: QUIET (Kp 0-3), UNSETTLED (Kp 4), STORM (Kp 5-9).
enum class TKpClass { Quiet = 0, Unsettled = 1, Storm = 2 };
inline constexpr int KpClassCount = 3;
// The classes' names as SWPC writes them, indexed by TKpClass.
inline constexpr const char* KpClassNames[KpClassCount] = {"QUIET", "UNSETTLED", "STORM"};

// The class of a whole Kp 0..9; Quiet for anything outside (callers check Has first).
TKpClass KpClassOf(int WholeKp);

class TKp {
 public:
  // No value.
  TKp() = default;
  // A value in thirds (0..27) with its kind; the whole Kp is the rounded value (4.67 is 5).
  // Thirds outside 0..27 give no value.
  static TKp FromThirds(int Thirds, TKpKind Kind);
  // A value as the day table holds it: the Kp byte (whole Kp with its flags, -1 none) and the
  // thirds byte (-1 when the document gave whole Kp only: then 3 x the whole Kp). A whole Kp
  // outside 0..9 gives no value, so nothing out of range reaches a colour or name table.
  static TKp FromTable(int KpByte, int ThirdsByte);
  static TKp FromTable(const TKpValue& V) { return FromTable(V.Kp, V.Thirds).From(V.Source); }
  // The same value from Source.
  TKp From(TKpSource Source) const {
    TKp k = *this;
    k.Source_ = Source;
    return k;
  }

  bool Has() const { return Thirds_ >= 0; }
  int Thirds() const { return Thirds_; }  // 0..27; -1 without a value
  int Whole() const { return Whole_; }    // 0..9; -1 without a value
  TKpKind Kind() const { return Kind_; }
  bool Observed() const { return Has() && Kind_ == TKpKind::Observed; }
  bool Estimated() const { return Has() && Kind_ == TKpKind::Estimated; }
  bool Predicted() const { return Has() && Kind_ == TKpKind::Predicted; }
  TKpClass Class() const { return KpClassOf(Whole_); }
  // SWPC's storm level G1..G5 for whole Kp 5..9; 0 below (and without a value).
  int StormLevel() const { return Whole_ >= 5 ? Whole_ - 4 : 0; }
  // The value rounded to hundredths: 4.67 for 14 thirds; -1 without a value.
  double Value() const;
  // SWPC's notation in thirds: "5-", "4+", "2o", "0+"; "-" without a value.
  std::string Notation() const;
  // "QUIET", "UNSETTLED", "STORM G1" .. "STORM G5"; "-" without a value.
  std::string ClassText() const;
  // "observed", "estimated", "predicted" (the JSON's words); "" without a value.
  const char* KindName() const;
  TKpSource Source() const { return Source_; }
  // "SWPC" or "GFZ" (the JSON's words); "" without a value.
  const char* SourceName() const;
  // GFZ's status of a GFZ value, "def" or "pre"; "" for SWPC's values and without a value.
  const char* StatusName() const;

  friend bool operator==(const TKp&, const TKp&) = default;

 private:
  int Thirds_ = -1, Whole_ = -1;
  TKpKind Kind_ = TKpKind::Observed;
  TKpSource Source_ = TKpSource::Swpc;
};

// One three-hour UTC slot: the slots 00-03 .. 21-24 of a UTC day are 0 .. 7.
struct TSlot {
  TDateTime Day = 0;  // the whole UTC day
  int Index = 0;      // 0..7

  // The slot that contains the UTC instant.
  static TSlot Of(TDateTime UTC);
  TDateTime Start() const { return Day + Index / 8.0; }
  TDateTime End() const { return Start() + 0.125; }
  // The slot's middle: a table look-up there is free of any doubt at the slot's edges.
  TDateTime Middle() const { return Start() + 1.0 / 16; }
  // The slot N steps later (earlier for a negative N).
  TSlot Next(int N = 1) const;
  // The UTC hours it starts and ends at: 0 and 3 .. 21 and 0 (the next day's midnight is 0).
  int StartHour() const { return 3 * Index; }
  int EndHour() const { return (3 * Index + 3) % 24; }
  // "00-03".."21-00": the slot's UTC hours as SWPC labels them.
  std::string HoursText() const;

  friend bool operator==(const TSlot&, const TSlot&) = default;
};

}  // namespace Geomag

namespace Geomag {

// What a view shows at an instant, as a value: the slot's (Detailed) or the day's maximum
// (Outlook); no value where the table has none.
inline TKp KpAt(const TDayTable& Table, TView View, TDateTime UTC) {
  return TKp::FromTable(Table.ValueAt(View, UTC));
}
// The same for record DateNdx and slot TimeNdx (ignored by the Outlook).
inline TKp KpAt(const TDayTable& Table, TView View, int32_t DateNdx, int32_t TimeNdx) {
  return TKp::FromTable(Table.ValueAt(View, DateNdx, TimeNdx));
}
// The outlook's daily value for record DateNdx when none of the day's eight slots has a value
// (a forecast too old to cover the day): what the Detailed view can still hint at. No value for
// a day with any slot value, or without a record (DateNdx below 0).
TKp OutlookHintAt(const TDayTable& Table, int32_t DateNdx);

}  // namespace Geomag
