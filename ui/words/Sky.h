// A night's sky verdict in words: a sentence that says whether to go out, then its reasons as
// short phrases ("Worth going out: clear 19:00–02:00 · moon 12%, down after 21:40"). Every
// phrase is whole in the translations, so that a language may order its words as it needs.
#pragma once

#include <QString>
#include <vector>

#include "geomag/sky/SkyNight.h"
#include "support/AppIni.h"
#include "ui/words/AuroraTonight.h"
#include "ui/words/Tonight.h"

namespace Main {

// "Weather data from MET Norway": the attribution wherever the clouds are shown.
QString WeatherAttributionText();

// The reasons in words: the Kp's (too low, only low on the horizon, high enough overhead, no
// forecast, low aurora chance), the clouds' (overcast all night, a clear stretch with its local
// times, the mean cover) and the moon's (its lit share with when it is up or down, or bright and
// up most of the night). Times are local at each instant's own offset (OffsetAt). Unknown
// clouds and a moon of a night without dark hours are left out; a night without dark hours has
// "no dark hours" alone.
QStringList SkyReasonWords(const Geomag::TSkyVerdict& Verdict, const Geomag::TNight& Night,
                           const Geomag::TMoonNight& Moon, const Geomag::TCloudNight& Clouds,
                           const TOffsetAt& OffsetAt);
// The verdict as a sentence with its reasons: "Worth going out: …", "Perhaps: …", "Not
// tonight: …"; the bare sentence ("Worth going out") for empty Reasons.
QString SkySentence(Geomag::TSky Sky, const QString& Reasons);

// SkySentence with SkyReasonWords joined by " · ": "Not tonight: no dark hours" for a night
// without dark hours.
QString SkyVerdictWords(const Geomag::TSkyVerdict& Verdict, const Geomag::TNight& Night,
                        const Geomag::TMoonNight& Moon, const Geomag::TCloudNight& Clouds,
                        const TOffsetAt& OffsetAt);
QString SkyVerdictWords(const Geomag::TSkyNight& Night, const TOffsetAt& OffsetAt);

// Tonight at the place (the first of NextNights at UTC) judged with the table, the cloud
// samples and the aurora grid (null: none); Valid false without a place.
struct TTonightSky {
  bool Valid = false;
  Geomag::TSkyNight Night;
};
TTonightSky TonightSky(const AppIni::TPlace& Place, const Geomag::TDayTable& Table,
                       const std::vector<Geomag::TCloudSample>& Clouds,
                       const Geomag::TAuroraGrid* Grid, TDateTime UTC);
// SkyVerdictWords of tonight, "Worth going out: clear 19:00–02:00"; "" when Sky is not Valid.
QString TonightSkyText(const TTonightSky& Sky, const TOffsetAt& OffsetAt);

// Puts tonight's sky verdict first in the tonight line with its first reason: "Worth going
// out: clear 19:00–02:00 · Edinburgh tonight: …", its other reasons as the first detail ("moon
// 12%, down after 21:40"). The line is left as it is when Sky is not Valid or the line is
// empty.
void PutSkyFirst(TTonightLine& Line, const TTonightSky& Sky, const TOffsetAt& OffsetAt);

}  // namespace Main
