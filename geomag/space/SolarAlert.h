// The radio amateur's notifications: an X-ray flare of class M5 or above (NOAA's R2) and a solar
// radiation storm of S1 or above, each told once per event. A flare event is a run of X-ray
// minutes at or above M1 (none missing for more than five minutes) that reaches M5; a radiation
// storm lasts while NOAA's present S level is 1 or more. What has been told is kept in a small
// file, so a restart tells nothing again.
#pragma once

#include <string>

#include "geomag/space/SolarRead.h"

namespace Geomag {

// The X-ray flux from which a flare notifies (M5, R2), and below which a flare event is over
// (M1, R1).
constexpr double FlareNotifyFlux = 5e-5;
constexpr double FlareEndFlux = 1e-5;

struct TSolarRecord {
  TDateTime FlareUntil = 0;  // the last minute at or above M1 of the flare told; 0 none
  bool StormTold = false;    // a radiation storm (S1 or more) under way has been told
  TDateTime LastPopup = 0;   // when a solar notice last popped up (0: never)
  friend bool operator==(const TSolarRecord&, const TSolarRecord&) = default;
};
// "FlareUntil=…", "StormTold=…", "LastPopup=…" lines, and back (lines that do not read are
// skipped).
std::string SolarRecordText(const TSolarRecord& Record);
TSolarRecord ParseSolarRecord(const std::string& Text);

// What is to be told now.
struct TSolarNews {
  bool Flare = false;  // a new flare event reached M5: Peak is its highest minute so far
  TXraySample Peak;
  bool Storm = false;  // a radiation storm began: Level is its S level
  int Level = 0;
  bool Popup = false;  // pop up now (false: quiet, or within the popup spacing; the tray tells)
  bool Any() const { return Flare || Storm; }
};

class TSolarAlert {
 public:
  // StateFile keeps the record between runs (replaced atomically); "" keeps it in memory only.
  explicit TSolarAlert(std::string StateFile = {});
  // What Radio (RadioAt at Now) has to tell under the kinds switched on. An X-ray minute older
  // than NowFreshMinutes tells nothing. New news pops up unless Quiet (the night themes without
  // popups) or a popup came within PopupSpacingDays of Now, this alert's or OtherPopup (the storm
  // episode's last); news not popped up counts as told, for the tray to show. The record is
  // written when it changed.
  TSolarNews Check(const TRadioNow& Radio, const std::vector<TXraySample>& Xray, bool Flares,
                   bool Storms, TDateTime Now, bool Quiet, TDateTime OtherPopup = 0);
  const TSolarRecord& Record() const { return Record_; }

 private:
  std::string StateFile_;
  TSolarRecord Record_;
};

}  // namespace Geomag
