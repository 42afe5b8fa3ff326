#include "geomag/space/NextHour.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "geomag/kp/JsonBody.h"
#include "geomag/space/FeedCells.h"
#include "support/TextFile.h"

namespace Geomag {

using nlohmann::json;

namespace {

// SWPC's products have two levels of nesting.
constexpr int MaxDepth = 8;
// The clock difference a product's times may show ahead of this computer's.
constexpr double AheadDays = 5.0 / 1440;

int Filled(const TArrivalRow& r) {
  return (r.Speed ? 1 : 0) + (r.Density ? 1 : 0) + (r.By ? 1 : 0) + (r.Bz ? 1 : 0) + (r.Bt ? 1 : 0);
}

json Cell(const std::optional<double>& v) { return v ? json(*v) : json(nullptr); }

// A time in the hemispheric power's text: 2026-12-17_16:40 (or with 'T' or a space).
std::optional<TDateTime> PowerTime(std::string Text) {
  for (char& c : Text) {
    if (c == '_') c = 'T';
  }
  TDateTime t = 0;
  if (!ParseTimeTag(Text, t)) return std::nullopt;
  return t;
}

std::optional<double> Gigawatts(const std::string& Text) {
  const json Cell = Text;
  const auto v = Number(&Cell);
  if (!v || *v < 0) return std::nullopt;
  return v;
}

}  // namespace

TPropagatedRead ReadPropagatedWind(const std::string& Bytes) {
  TPropagatedRead r;
  try {
    json Doc;
    r.Why = ParseJsonBody(Bytes, MaxDepth, Doc);
    if (!r.Why.Ok()) return r;
    std::vector<json> Recs;
    if (!Records(Doc, Recs)) {
      r.Why = {TReasonCode::UnexpectedShape};
      return r;
    }
    std::map<TDateTime, TArrivalRow> ByMinute;
    for (const json& o : Recs) {
      const auto Measured = Time(Member(o, "time_tag"));
      const auto Arrives = Time(Member(o, "propagated_time_tag"));
      if (!Measured || !Arrives) continue;
      TArrivalRow Row;
      Row.Measured = *Measured;
      Row.Arrives = *Arrives;
      Row.Speed = Number(Member(o, "speed"));
      Row.Density = Number(Member(o, "density"));
      Row.By = Number(Member(o, "by"));
      Row.Bz = Number(Member(o, "bz"));
      Row.Bt = Number(Member(o, "bt"));
      if (Row.Speed && *Row.Speed <= 0) Row.Speed.reset();
      if (Filled(Row) == 0) continue;
      // The wind cannot reach Earth before it passed the spacecraft: such a row is wrong.
      if (Row.Arrives < Row.Measured) {
        ++r.Refused;
        continue;
      }
      auto [It, New] = ByMinute.emplace(Row.Measured, Row);
      if (!New && Filled(Row) >= Filled(It->second)) It->second = Row;
    }
    for (auto& [Minute, Row] : ByMinute) r.Rows.push_back(Row);
    if (r.Rows.empty()) r.Why = {TReasonCode::NoReadableValues};
  } catch (const std::exception&) {
    r = {};
    r.Why = {TReasonCode::NotJson};
  }
  return r;
}

TPropagatedRead ReadPropagatedWindAt(const std::string& Bytes, TDateTime Now) {
  TPropagatedRead r = ReadPropagatedWind(Bytes);
  if (r.Why.Ok() && r.Rows.front().Measured > Now + AheadDays) {
    r.Rows.clear();
    r.Why = {TReasonCode::DatedAhead};
  }
  return r;
}

THemiPowerRead ReadHemiPower(const std::string& Bytes) {
  THemiPowerRead r;
  const size_t First = Bytes.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
  if (First == std::string::npos) {
    r.Why = {TReasonCode::Empty};
    return r;
  }
  if (Bytes[First] == '<') {
    r.Why = {TReasonCode::HtmlPage};
    return r;
  }
  std::istringstream In(Bytes);
  std::string Line;
  std::map<TDateTime, THemiPower> ByTime;
  while (std::getline(In, Line)) {
    if (Line.find('#') != std::string::npos) Line.erase(Line.find('#'));
    std::istringstream Words(Line);
    std::string Obs, Fc, N, S, Extra;
    if (!(Words >> Obs >> Fc >> N >> S) || (Words >> Extra)) continue;
    const auto o = PowerTime(Obs), f = PowerTime(Fc);
    const auto North = Gigawatts(N), South = Gigawatts(S);
    // "n/a" and anything else that is no power leave the line out.
    if (!o || !f || !North || !South) continue;
    ByTime[*o] = {*o, *f, *North, *South};
  }
  for (auto& [t, p] : ByTime) r.Rows.push_back(p);
  if (r.Rows.empty()) r.Why = {TReasonCode::NoReadableValues};
  return r;
}

THemiPowerRead ReadHemiPowerAt(const std::string& Bytes, TDateTime Now) {
  THemiPowerRead r = ReadHemiPower(Bytes);
  if (r.Why.Ok() && r.Rows.front().Observed > Now + AheadDays) {
    r.Rows.clear();
    r.Why = {TReasonCode::DatedAhead};
  }
  return r;
}

double NewellCoupling(double Speed, double By, double Bz) {
  if (!(Speed > 0)) return 0;
  const double Bt = std::hypot(By, Bz);
  const double Theta = std::atan2(By, Bz);
  const double s = std::abs(std::sin(Theta / 2));
  return std::pow(Speed, 4.0 / 3) * std::pow(Bt, 2.0 / 3) * std::pow(s, 8.0 / 3) / 1000;
}

double CouplingShown(double Coupling) { return std::round(Coupling * 10) / 10; }

TCouplingLevel CouplingLevelOf(double Coupling) {
  const double c = CouplingShown(Coupling);
  if (c >= CouplingVeryHigh) return TCouplingLevel::VeryHigh;
  if (c >= CouplingHigh) return TCouplingLevel::High;
  if (c >= CouplingModerate) return TCouplingLevel::Moderate;
  return TCouplingLevel::Low;
}

const char* CouplingLevelName(TCouplingLevel Level) {
  switch (Level) {
    case TCouplingLevel::Moderate:
      return "moderate";
    case TCouplingLevel::High:
      return "high";
    case TCouplingLevel::VeryHigh:
      return "very high";
    case TCouplingLevel::Low:
      break;
  }
  return "low";
}

long TNextHour::MinutesToArrival(TDateTime Now) const {
  return std::lround(std::floor((Row.Arrives - Now) * 1440 + 0.5 / 60));
}

TNextHour NextHourAt(const TPropagatedRead& Wind, const THemiPowerRead& Power, TDateTime Now) {
  TNextHour h;
  const TDateTime Last = Now + AheadDays;
  for (auto it = Wind.Rows.rbegin(); it != Wind.Rows.rend(); ++it) {
    if (it->Measured <= Last && it->Complete()) {
      h.HasWind = true;
      h.Row = *it;
      h.Coupling = NewellCoupling(*it->Speed, *it->By, *it->Bz);
      h.Level = CouplingLevelOf(h.Coupling);
      break;
    }
  }
  for (auto it = Power.Rows.rbegin(); it != Power.Rows.rend(); ++it) {
    if (it->Observed <= Last) {
      h.HasPower = true;
      h.Power = *it;
      break;
    }
  }
  return h;
}

namespace {

// Kept's rows and Wind's by the minute of measurement, Wind's where both have one.
std::map<TDateTime, TArrivalRow> Merged(const TPropagatedRead& Kept, const TPropagatedRead& Wind) {
  std::map<TDateTime, TArrivalRow> m;
  for (const auto& r : Kept.Rows) m[r.Measured] = r;
  for (const auto& r : Wind.Rows) m[r.Measured] = r;
  return m;
}

}  // namespace

std::vector<TTrendPoint> TrendAt(const TPropagatedRead& Kept, const TPropagatedRead& Wind,
                                 TDateTime Now) {
  std::vector<TTrendPoint> Out;
  const TDateTime From = Now - TrendHours / 24;
  for (const auto& [Minute, r] : Merged(Kept, Wind)) {
    if (!r.Complete() || r.Arrives < From || r.Measured > Now + AheadDays) continue;
    Out.push_back({r.Arrives, *r.Bz, *r.Speed, NewellCoupling(*r.Speed, *r.By, *r.Bz)});
  }
  std::stable_sort(Out.begin(), Out.end(), [](const TTrendPoint& a, const TTrendPoint& b) {
    return a.Arrives < b.Arrives;
  });
  return Out;
}

std::string KeptTrendText(const TPropagatedRead& Kept, const TPropagatedRead& Wind) {
  const auto m = Merged(Kept, Wind);
  TDateTime LastArrival = 0;
  for (const auto& r : Wind.Rows) LastArrival = std::max(LastArrival, r.Arrives);
  json Doc = json::array();
  Doc.push_back({"time_tag", "speed", "density", "by", "bz", "bt", "propagated_time_tag"});
  for (const auto& [Minute, r] : m) {
    if (r.Arrives < LastArrival - TrendHours / 24) continue;
    Doc.push_back({TimeTagText(r.Measured), Cell(r.Speed), Cell(r.Density), Cell(r.By), Cell(r.Bz),
                   Cell(r.Bt), TimeTagText(r.Arrives)});
  }
  return Doc.dump() + "\n";
}

bool KeepWindTrend(const std::string& DataDir) {
  std::string Bytes;
  if (TextFile::ReadFileBytes(DataDir + PropagatedWindFileName, Bytes, 4 * PropagatedWindByteCap) !=
      TextFile::TReadResult::Ok)
    return false;
  const TPropagatedRead Wind = ReadPropagatedWind(Bytes);
  if (!Wind.Why.Ok()) return false;
  TPropagatedRead Kept;
  if (TextFile::ReadFileBytes(DataDir + WindTrendFileName, Bytes, 4 * WindTrendByteCap) ==
      TextFile::TReadResult::Ok)
    Kept = ReadPropagatedWind(Bytes);
  return TextFile::WriteFileAtomic(DataDir + WindTrendFileName, KeptTrendText(Kept, Wind));
}

TNextHourRead LoadNextHour(const std::string& DataDir) {
  TNextHourRead r;
  auto Load = [&DataDir](const char* Name, size_t Cap, std::string& Bytes, TReason& Why) {
    switch (TextFile::ReadFileBytes(DataDir + Name, Bytes, 4 * Cap)) {
      case TextFile::TReadResult::Ok:
        return true;
      case TextFile::TReadResult::TooLarge:
        Why = {TReasonCode::StoredFileTooLarge};
        return true;
      default:
        return false;
    }
  };
  std::string Bytes;
  TReason Why;
  if ((r.WindStored = Load(PropagatedWindFileName, PropagatedWindByteCap, Bytes, Why)))
    r.Wind = Why.Ok() ? ReadPropagatedWind(Bytes) : TPropagatedRead{Why, {}, 0};
  Why = {};
  if ((r.PowerStored = Load(HemiPowerFileName, HemiPowerByteCap, Bytes, Why)))
    r.Power = Why.Ok() ? ReadHemiPower(Bytes) : THemiPowerRead{Why, {}};
  Why = {};
  if (Load(WindTrendFileName, WindTrendByteCap, Bytes, Why) && Why.Ok())
    r.Kept = ReadPropagatedWind(Bytes);
  return r;
}

}  // namespace Geomag
