// A night's sky verdict in words: go, maybe or no first, then its reasons as short phrases
// ("go · clear 19:00–02:00 · moon 12%, down after 21:40"). Every phrase is whole in the
// translations, so that a language may order its words as it needs.
#pragma once

#include <QString>
#include <vector>

#include "geomag/SkyNight.h"
#include "support/AppIni.h"
#include "ui/words/AuroraTonight.h"
#include "ui/words/Tonight.h"

namespace Main {

// "Weather data from MET Norway": the attribution wherever the clouds are shown.
QString WeatherAttributionText();

// "go", "maybe", "no" in the user's language.
QString SkyWords(Geomag::TSky Sky);

// The verdict and its reasons: the Kp's (too low, only low on the horizon, no forecast, low
// aurora chance), the clouds' (overcast all night, a clear stretch with its local times, the
// mean cover) and the moon's (its lit share with when it is up or down, or bright and up most
// of the night), joined by " · ". Times are local at each instant's own offset (OffsetAt).
// Unknown clouds and a moon of a night without dark hours are left out; a night without dark
// hours reads "no · no dark hours".
QString SkyVerdictWords(const Geomag::TSkyVerdict& Verdict, const Geomag::TNight& Night,
                        const Geomag::TMoonNight& Moon, const Geomag::TCloudNight& Clouds,
                        const TOffsetAt& OffsetAt);
QString SkyVerdictWords(const Geomag::TSkyNight& Night, const TOffsetAt& OffsetAt);

// Tonight at the place (the first of NextNights at UTC) judged with the table and the cloud
// samples; Valid false without a place.
struct TTonightSky {
  bool Valid = false;
  Geomag::TSkyNight Night;
};
TTonightSky TonightSky(const AppIni::TPlace& Place, const Geomag::TDayTable& Table,
                       const std::vector<Geomag::TCloudSample>& Clouds, TDateTime UTC);
// "Tonight's sky: go · …"; "" when Sky is not Valid.
QString TonightSkyText(const TTonightSky& Sky, const TOffsetAt& OffsetAt);

// Puts tonight's sky verdict first in the tonight line: "go · Edinburgh tonight: …", with its
// reasons as the first detail ("clear 19:00–02:00 · moon 12%, down after 21:40"). The line is
// left as it is when Sky is not Valid or the line is empty.
void PutSkyFirst(TTonightLine& Line, const TTonightSky& Sky, const TOffsetAt& OffsetAt);

}  // namespace Main
