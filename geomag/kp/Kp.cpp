#include "geomag/kp/Kp.h"

#include <cmath>
#include <cstdio>

namespace Geomag {

TKpClass KpClassOf(int WholeKp) {
  if (WholeKp >= 5 && WholeKp <= 9) return TKpClass::Storm;
  return WholeKp == 4 ? TKpClass::Unsettled : TKpClass::Quiet;
}

TKp TKp::FromThirds(int Thirds, TKpKind Kind) {
  TKp k;
  if (Thirds < 0 || Thirds > 27) return k;
  k.Thirds_ = Thirds;
  k.Whole_ = (Thirds + 1) / 3;
  k.Kind_ = Kind;
  return k;
}

TKp TKp::FromTable(int KpByte, int ThirdsByte) {
  TKp k;
  if (KpByte < 0) return k;
  const int Whole = KpByte & KpValueMask;
  if (Whole > 9) return k;
  const int Thirds = ThirdsByte >= 0 ? (ThirdsByte & KpValueMask) : 3 * Whole;
  if (Thirds > 27) return k;
  k.Thirds_ = Thirds;
  k.Whole_ = Whole;
  k.Kind_ = (KpByte & KpPredicted) != 0   ? TKpKind::Predicted
            : (KpByte & KpEstimated) != 0 ? TKpKind::Estimated
                                          : TKpKind::Observed;
  return k;
}

double TKp::Value() const {
  if (!Has()) return -1;
  return std::round(Thirds_ / 3.0 * 100) / 100;
}

std::string TKp::Notation() const {
  if (!Has()) return "-";
  // A third above a whole Kp is its "+", a third below the next one that one's "-".
  const int Whole = Thirds_ / 3, Rest = Thirds_ % 3;
  if (Rest == 0) return std::to_string(Whole) + "o";
  if (Rest == 1) return std::to_string(Whole) + "+";
  return std::to_string(Whole + 1) + "-";
}

std::string TKp::ClassText() const {
  if (!Has()) return "-";
  std::string Name = KpClassNames[static_cast<int>(Class())];
  if (StormLevel() > 0) Name += " G" + std::to_string(StormLevel());
  return Name;
}

const char* TKp::SourceName() const {
  if (!Has()) return "";
  return Source_ == TKpSource::Swpc ? "SWPC" : "GFZ";
}

const char* TKp::StatusName() const {
  if (!Has()) return "";
  switch (Source_) {
    case TKpSource::GfzDefinitive:
      return "def";
    case TKpSource::GfzNowcast:
      return "pre";
    case TKpSource::Swpc:
      break;
  }
  return "";
}

const char* TKp::KindName() const {
  if (!Has()) return "";
  switch (Kind_) {
    case TKpKind::Predicted:
      return "predicted";
    case TKpKind::Estimated:
      return "estimated";
    case TKpKind::Observed:
      break;
  }
  return "observed";
}

TSlot TSlot::Of(TDateTime UTC) {
  TSlot s;
  s.Day = DateTime::Trunc(UTC);
  const int i = static_cast<int>(DateTime::Trunc(DateTime::Frac(UTC) * 8));
  s.Index = i < 0 ? 0 : (i > 7 ? 7 : i);
  return s;
}

TSlot TSlot::Next(int N) const {
  const int n = Index + N;
  // Floor division, so that a step back across midnight lands on the day before.
  const int Days = n >= 0 ? n / 8 : -((-n + 7) / 8);
  TSlot s;
  s.Day = Day + Days;
  s.Index = n - 8 * Days;
  return s;
}

std::string TSlot::HoursText() const {
  char Text[32];
  std::snprintf(Text, sizeof Text, "%02d-%02d", StartHour(), EndHour());
  return Text;
}

TKp OutlookHintAt(const TDayTable& Table, int32_t DateNdx) {
  if (DateNdx < 0 || DateNdx >= Table.UTCDateCount) return {};
  for (int s = 0; s < 8; ++s)
    if (KpAt(Table, TView::Detailed, DateNdx, s).Has()) return {};
  return KpAt(Table, TView::Outlook, DateNdx, 0);
}

}  // namespace Geomag
