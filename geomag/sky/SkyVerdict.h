// A night's verdict at a place from everything that decides whether aurora can be seen there:
// the dark hours, the Kp the forecast gives against the Kp the place needs, the clouds and the
// moon. The verdict comes with its reasons as codes, for the interface to put in words.
//
// The rules, in this order (thirds of Kp throughout; "weak" means the forecast reaches the
// horizon need but not the overhead need):
//
//   no     the night has no dark hours
//   no     the forecast is known and below the horizon need (or the place needs more than Kp 9)
//   no     the clouds are known, their mean is >= 90 % and no clear stretch lasts 1 h
//   go     the forecast reaches the horizon need, and
//          the clouds are unknown or a clear stretch lasts >= 2 h, and
//          not (a weak storm while the moon is more than 70 % lit and up more than 50 % of the
//          dark hours), and
//          not (the aurora chance is known and below 10 %)
//   unknown the forecast has no value for the dark hours and no aurora chance is known
//   maybe  everything else
//
// The reasons list every finding that applies, in the order of TSkyReason, whatever the verdict
// (a night without dark hours has that reason alone).
#pragma once

#include <vector>

#include "geomag/sky/CloudForecast.h"
#include "geomag/sky/Moon.h"

namespace Geomag {

// The Kp side of a night: the highest forecast value in its dark hours (JudgeNight's MaxThirds)
// and what the place needs, all in thirds 0..27; -1 for no forecast, or for a need beyond Kp 9.
// ChancePercent: the aurora chance at the place (0..100) when the caller has one for this night,
// else -1.
struct TSkyKp {
  int ForecastThirds = -1;
  int OverheadThirds = -1;
  int HorizonThirds = -1;
  int ChancePercent = -1;
};

// Thresholds of the rules above.
constexpr int OvercastPercent = 90;
constexpr double OvercastClearHours = 1;
constexpr double GoClearHours = 2;
constexpr double BrightMoonIllumination = 0.7;
constexpr double BrightMoonUpShare = 0.5;
constexpr int LowChancePercent = 10;

enum class TSky { Go, Maybe, No, Unknown };

enum class TSkyReason {
  NoDarkHours,
  KpUnknown,       // no forecast for the dark hours
  KpBelowHorizon,  // the forecast stays below the horizon need (or the need is beyond Kp 9)
  KpHorizon,       // it reaches the horizon need only: aurora low toward the pole
  KpOverhead,      // it reaches the overhead need
  CloudsUnknown,
  Overcast,      // mean >= 90 % without a clear hour
  ClearStretch,  // a clear stretch of 2 h or more
  ShortClear,    // clear spells, none of 2 h
  Cloudy,        // no clear spell at all, but not overcast
  BrightMoon,    // more than 70 % lit and up more than half the dark hours
  LowChance,     // the aurora chance is known and below 10 %
};

struct TSkyVerdict {
  TSky Verdict = TSky::No;
  std::vector<TSkyReason> Reasons;
};

// The verdict by the rules above. Dark: the night has dark hours (TNight::Dark.Any()). Clouds:
// CloudsOverNight for the dark hours (Known false: unknown). Moon: MoonOverNight for the night
// (Dark false counts as a moon that is no matter). Out-of-range thirds count as -1.
TSkyVerdict JudgeSky(bool Dark, const TSkyKp& Kp, const TCloudNight& Clouds,
                     const TMoonNight& Moon);

// "go", "maybe", "no", "unknown".
const char* SkyText(TSky Sky);
// A reason's code as a short name: "no-dark-hours", "kp-unknown", "kp-below-horizon",
// "kp-horizon", "kp-overhead", "clouds-unknown", "overcast", "clear-stretch", "short-clear",
// "cloudy", "bright-moon", "low-chance".
const char* SkyReasonName(TSkyReason Reason);

}  // namespace Geomag
