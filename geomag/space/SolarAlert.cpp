#include "geomag/space/SolarAlert.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "geomag/space/AlertEpisode.h"
#include "support/TextFile.h"

namespace Geomag {

namespace {

constexpr size_t SolarRecordCap = 4096;

std::string Number(double v) {
  char Buf[40];
  std::snprintf(Buf, sizeof Buf, "%.17g", v);
  return Buf;
}

}  // namespace

std::string SolarRecordText(const TSolarRecord& r) {
  return "FlareUntil=" + Number(r.FlareUntil) + "\nStormTold=" + (r.StormTold ? "1" : "0") +
         "\nLastPopup=" + Number(r.LastPopup) + "\n";
}

TSolarRecord ParseSolarRecord(const std::string& Text) {
  TSolarRecord r;
  std::istringstream In(Text);
  std::string Line;
  while (std::getline(In, Line)) {
    const size_t Eq = Line.find('=');
    if (Eq == std::string::npos) continue;
    const std::string Key = Line.substr(0, Eq), Value = Line.substr(Eq + 1);
    char* End = nullptr;
    const double v = std::strtod(Value.c_str(), &End);
    if (End == Value.c_str() || !(v >= 0 && v < 1e6)) continue;
    if (Key == "FlareUntil") r.FlareUntil = v;
    if (Key == "StormTold") r.StormTold = v != 0;
    if (Key == "LastPopup") r.LastPopup = v;
  }
  return r;
}

TSolarAlert::TSolarAlert(std::string StateFile) : StateFile_(std::move(StateFile)) {
  std::string Bytes;
  if (!StateFile_.empty() &&
      TextFile::ReadFileBytes(StateFile_, Bytes, SolarRecordCap) == TextFile::TReadResult::Ok)
    Record_ = ParseSolarRecord(Bytes);
}

TSolarNews TSolarAlert::Check(const TRadioNow& Radio, const std::vector<TXraySample>& Xray,
                              bool Flares, bool Storms, TDateTime Now, bool Quiet,
                              TDateTime OtherPopup) {
  TSolarNews News;
  TSolarRecord r = Record_;
  // The flare event under way: the run of minutes at or above M1 that ends with the present
  // one, and its highest minute.
  if (Radio.Xray.Has && SampleFresh(Radio.Xray.Latest.Time, Now) &&
      Radio.Xray.Latest.Flux >= FlareEndFlux) {
    TDateTime Start = Radio.Xray.Latest.Time;
    TXraySample Peak = Radio.Xray.Latest;
    for (auto it = Xray.rbegin(); it != Xray.rend(); ++it) {
      if (it->Time > Radio.Xray.Latest.Time) continue;
      // Below M1, or minutes missing in between: the run ends there.
      if (it->Flux < FlareEndFlux || Start - it->Time > 5.5 / 1440) break;
      Start = it->Time;
      if (it->Flux > Peak.Flux) Peak = *it;
    }
    // The event told stays told while it lasts (its start at or before the last minute told).
    const bool Told = r.FlareUntil > 0 && Start <= r.FlareUntil + 1.5 / 1440;
    if (Told) {
      r.FlareUntil = Radio.Xray.Latest.Time;
    } else if (Peak.Flux >= FlareNotifyFlux && Flares) {
      News.Flare = true;
      News.Peak = Peak;
      r.FlareUntil = Radio.Xray.Latest.Time;
    }
  }
  // A radiation storm: told once while NOAA's present S level stays at 1 or more; over when it
  // reads 0 (a level SWPC does not give changes nothing).
  if (Radio.HasScales && Radio.Scales.S == 0) r.StormTold = false;
  if (Radio.HasScales && Radio.Scales.S >= 1 && !r.StormTold) {
    r.StormTold = true;
    if (Storms) {
      News.Storm = true;
      News.Level = Radio.Scales.S;
    }
  }
  if (News.Any() && !Quiet) {
    const TDateTime Last = std::max(r.LastPopup, OtherPopup);
    News.Popup = Last <= 0 || Now - Last >= PopupSpacingDays - 0.5 / 86400;
    if (News.Popup) {
      r.LastPopup = Now;
    } else {
      // Too soon after another popup: untold yet, so that a later check pops it up.
      if (News.Flare) r.FlareUntil = Record_.FlareUntil;
      if (News.Storm) r.StormTold = Record_.StormTold;
      News = TSolarNews{};
    }
  }
  if (!(r == Record_)) {
    Record_ = r;
    if (!StateFile_.empty()) TextFile::WriteFileAtomic(StateFile_, SolarRecordText(r));
  }
  return News;
}

}  // namespace Geomag
