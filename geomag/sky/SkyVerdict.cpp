// A night's go, maybe or no, by the rule table in SkyVerdict.h.
#include "geomag/sky/SkyVerdict.h"

namespace Geomag {

namespace {

int Thirds(int t) { return t >= 0 && t <= 27 ? t : -1; }

}  // namespace

TSkyVerdict JudgeSky(bool Dark, const TSkyKp& In, const TCloudNight& Clouds,
                     const TMoonNight& Moon) {
  TSkyVerdict v;
  if (!Dark) {
    v.Verdict = TSky::No;
    v.Reasons = {TSkyReason::NoDarkHours};
    return v;
  }
  const int Forecast = Thirds(In.ForecastThirds), Overhead = Thirds(In.OverheadThirds),
            Horizon = Thirds(In.HorizonThirds);
  const bool KpKnown = Forecast >= 0;
  const bool ReachesHorizon = KpKnown && Horizon >= 0 && Forecast >= Horizon;
  const bool ReachesOverhead = KpKnown && Overhead >= 0 && Forecast >= Overhead;
  const bool Weak = ReachesHorizon && !ReachesOverhead;
  if (!KpKnown) {
    v.Reasons.push_back(TSkyReason::KpUnknown);
  } else if (!ReachesHorizon) {
    v.Reasons.push_back(TSkyReason::KpBelowHorizon);
  } else {
    v.Reasons.push_back(Weak ? TSkyReason::KpHorizon : TSkyReason::KpOverhead);
  }

  const double Clear = Clouds.Known ? Clouds.ClearHours() : 0;
  const bool Overcast =
      Clouds.Known && Clouds.MeanPercent >= OvercastPercent && Clear < OvercastClearHours;
  if (!Clouds.Known) {
    v.Reasons.push_back(TSkyReason::CloudsUnknown);
  } else if (Overcast) {
    v.Reasons.push_back(TSkyReason::Overcast);
  } else if (Clear >= GoClearHours) {
    v.Reasons.push_back(TSkyReason::ClearStretch);
  } else {
    v.Reasons.push_back(Clouds.HasClear ? TSkyReason::ShortClear : TSkyReason::Cloudy);
  }

  const bool BrightMoon =
      Moon.Dark && Moon.Illumination > BrightMoonIllumination && Moon.UpShare > BrightMoonUpShare;
  if (BrightMoon) v.Reasons.push_back(TSkyReason::BrightMoon);
  const bool LowChance = In.ChancePercent >= 0 && In.ChancePercent < LowChancePercent;
  if (LowChance) v.Reasons.push_back(TSkyReason::LowChance);

  if ((KpKnown && !ReachesHorizon) || Overcast) {
    v.Verdict = TSky::No;
  } else if (ReachesHorizon && (!Clouds.Known || Clear >= GoClearHours) && !(Weak && BrightMoon) &&
             !LowChance) {
    v.Verdict = TSky::Go;
  } else if (!KpKnown && In.ChancePercent < 0) {
    // Nothing tells of the aurora that night: neither "maybe" nor "no" would be honest.
    v.Verdict = TSky::Unknown;
  } else {
    v.Verdict = TSky::Maybe;
  }
  return v;
}

const char* SkyText(TSky Sky) {
  switch (Sky) {
    case TSky::Go:
      return "go";
    case TSky::Maybe:
      return "maybe";
    case TSky::Unknown:
      return "unknown";
    case TSky::No:
      break;
  }
  return "no";
}

const char* SkyReasonName(TSkyReason Reason) {
  switch (Reason) {
    case TSkyReason::NoDarkHours:
      return "no-dark-hours";
    case TSkyReason::KpUnknown:
      return "kp-unknown";
    case TSkyReason::KpBelowHorizon:
      return "kp-below-horizon";
    case TSkyReason::KpHorizon:
      return "kp-horizon";
    case TSkyReason::KpOverhead:
      return "kp-overhead";
    case TSkyReason::CloudsUnknown:
      return "clouds-unknown";
    case TSkyReason::Overcast:
      return "overcast";
    case TSkyReason::ClearStretch:
      return "clear-stretch";
    case TSkyReason::ShortClear:
      return "short-clear";
    case TSkyReason::Cloudy:
      return "cloudy";
    case TSkyReason::BrightMoon:
      return "bright-moon";
    case TSkyReason::LowChance:
      break;
  }
  return "low-chance";
}

}  // namespace Geomag
