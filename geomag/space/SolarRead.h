// The stored X-ray and NOAA scales products read together, for the radio amateur's numbers.
#pragma once

#include <string>
#include <vector>

#include "geomag/kp/Reason.h"
#include "geomag/space/NoaaScales.h"
#include "geomag/space/NowFeed.h"
#include "geomag/space/Xray.h"

namespace Geomag {

struct TSolarRead {
  bool XrayStored = false, ScalesStored = false;  // the file exists
  TReason XrayWhy, ScalesWhy;                     // why a stored file is unreadable
  std::vector<TXraySample> Xray;                  // the long band's minutes, in time order
  TScalesRead Scales;                             // read when Scales.Why is None and stored
  bool HasScales() const { return ScalesStored && ScalesWhy.Ok() && Scales.HasNow(); }
};

// Loads NowXray.json and NowScales.json from the data folder DataDir (ending in '/'); a stored
// file above four times its download cap is unreadable with StoredFileTooLarge, unread.
TSolarRead LoadSolar(const std::string& DataDir);

}  // namespace Geomag

namespace Geomag {

class TDayTable;

// The radio amateur's numbers at an instant, each with what its age is measured from.
struct TRadioNow {
  int Sfi = -1;        // the 10.7 cm flux the outlook gives for the UTC day of Now; -1 none
  int A = -1;          // the planetary A of the newest whole day up to today; -1 none
  TDateTime ADay = 0;  // that day (UTC)
  TXrayNow Xray;       // the present X-ray minute and the six hours' peak
  bool HasScales = false;
  TScaleLevels Scales;  // NOAA's levels now
  // The day side's radio blackout now: the present flux's R, or the scales' R where higher;
  // 0 for none.
  int Blackout = 0;
};
TRadioNow RadioAt(const TDayTable& Table, const TSolarRead& Solar, TDateTime Now);

}  // namespace Geomag
