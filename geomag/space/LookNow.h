// "Look now": a coupling that stays at or above the chosen level for a quarter of an hour of
// arrivals, reaching Earth in the place's dark hours, is told once per episode, under the same
// rules as the storm's notice: at most one new popup per PopupSpacingDays, none while quiet
// (the night themes), where what was due counts as told. The episode is kept in a small file,
// so that a restart tells nothing again.
#pragma once

#include <string>

#include "geomag/space/NextHour.h"

namespace Geomag {

// How long the coupling must stay at or above the level, in arrival time (days).
inline constexpr double LookNowStretchDays = 15.0 / 1440;
// A gap between rows longer than this ends a stretch (days).
inline constexpr double LookNowGapDays = 5.0 / 1440;
// A stretch that begins within this time after the last one told ended is the same episode.
inline constexpr double LookNowEpisodeGapDays = 30.0 / 1440;

// The first stretch of Rows (in measurement order) whose complete rows, by arrival, stay at or
// above Level for at least LookNowStretchDays and still reach Earth, or did so within the last
// LookNowStretchDays (the magnetosphere answers with that much delay): its first and last
// arrival, and its row of strongest coupling.
struct TLookNowStretch {
  bool Found = false;
  TDateTime From = 0, To = 0;
  TArrivalRow Peak;
  double Coupling = 0;
};
TLookNowStretch SustainedCoupling(const std::vector<TArrivalRow>& Rows, TCouplingLevel Level,
                                  TDateTime Now);

struct TLookNowRecord {
  TDateTime Until = 0;      // the last arrival of the stretch told; 0 when none
  TDateTime LastPopup = 0;  // when a "look now" notice last popped up
};

class TLookNow {
 public:
  // StateFile keeps the record between runs (replaced atomically); "" keeps it in memory only.
  explicit TLookNow(std::string StateFile = {});
  // True when a notice is due at Now: a sustained stretch at Level that reaches Earth while it
  // is dark at the place (Latitude, Longitude), not of an episode told already, and neither
  // this notice nor another (OtherPopup, the storm episode's) popped up within
  // PopupSpacingDays. Quiet records the episode as told and returns false. Stretch is what
  // was found.
  bool Check(const std::vector<TArrivalRow>& Rows, TCouplingLevel Level, double Latitude,
             double Longitude, TDateTime Now, bool Quiet, TDateTime OtherPopup,
             TLookNowStretch& Stretch);
  const TLookNowRecord& Record() const { return Record_; }

 private:
  void Keep(const TLookNowRecord& Record);

  std::string StateFile_;
  TLookNowRecord Record_;
};

}  // namespace Geomag
