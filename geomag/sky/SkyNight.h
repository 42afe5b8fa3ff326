// Everything said of one night at a place, in one value: its dark hours, the Kp forecast in
// them against the place's overhead and horizon needs, the moon, the clouds, and the verdict
// that JudgeSky gives of them. The interface and the command line word it; they compute nothing.
#pragma once

#include <vector>

#include "geomag/kp/DayTable.h"
#include "geomag/sky/AuroraGrid.h"
#include "geomag/sky/CloudForecast.h"
#include "geomag/sky/Moon.h"
#include "geomag/sky/SkyVerdict.h"
#include "geomag/sky/Sun.h"

namespace Geomag {

struct TSkyNight {
  TNightOutlook Outlook;  // the night, its dark hours and its highest forecast Kp
  TSkyKp Kp;
  TMoonNight Moon;
  TCloudNight Clouds;  // Known false without a forecast for the dark hours
  TSkyVerdict Sky;
};

// The night at a place (degrees, north and east positive) with the day table and the cloud
// samples (empty: clouds unknown). The needs are the place's OverheadKpThirds and
// HorizonKpThirds. The aurora chance is the grid's
// horizon chance at the place at UTC where Grid is not null and speaks for the night
// (GridCoversNight), so that a night whose grid gives under 10 % is never "go"; else none. A
// night without dark hours has Moon and Clouds as for none and the verdict no.
TSkyNight JudgeSkyNight(const TNight& Night, const TDayTable& Table, double Latitude,
                        double Longitude, const std::vector<TCloudSample>& Clouds,
                        const TAuroraGrid* Grid = nullptr, TDateTime UTC = 0);

// The cloud cover the forecast gives at a UTC instant: the last sample at or before it, while it
// stands (up to the next sample, at most CloudStepLimit); -1 when none covers the instant.
double CloudPercentAt(const std::vector<TCloudSample>& Samples, TDateTime UTC);

}  // namespace Geomag
