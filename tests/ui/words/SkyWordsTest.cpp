// A night's sky verdict in words: the sentence with its reasons at local times.
#include "geomag/sky/CloudForecast.h"
#include "geomag/sky/SkyVerdict.h"
#include "geomag/sky/Sun.h"
#include "tests/ui/common/RoomFixture.h"
#include "ui/words/Sky.h"

using namespace Main;

TEST(SkyWords, TheVerdictIsASentenceWithItsReasonsAtLocalTimes) {
  using namespace Geomag;
  const TDateTime Day = DateTime::EncodeDateTime(2026, 3, 28, 0, 0, 0, 0), H = 1.0 / 24;
  TNight Night;
  Night.Dark = {Day + 18 * H, Day + 30 * H, false};
  TCloudNight Clear;
  Clear.Known = true;
  Clear.MeanPercent = 10;
  Clear.HasClear = true;
  Clear.ClearFrom = Day + 18 * H;
  Clear.ClearTo = Day + 25 * H;
  TCloudNight Cloudy;
  Cloudy.Known = true;
  Cloudy.MeanPercent = 60;
  TCloudNight Overcast = Cloudy;
  Overcast.MeanPercent = 95;
  TMoonNight Setting;
  Setting.Dark = true;
  Setting.Illumination = 0.12;
  Setting.UpShare = 0.3;
  Setting.UpAtStart = true;
  Setting.Set = Day + 21 * H + 40.0 / 1440;
  TMoonNight Bright;
  Bright.Dark = true;
  Bright.Illumination = 0.9;
  Bright.UpShare = 0.8;
  // One hour ahead of UTC until 1:00 UTC on the 29th, two after (a clock change in the night).
  const TOffsetAt OffsetAt = [Day, H](TDateTime t) { return t < Day + 25 * H ? H : 2 * H; };
  const struct {
    const char* Name;
    TSkyVerdict Verdict;
    TCloudNight Clouds;
    TMoonNight Moon;
    const char* Text;
  } Cases[] = {
      {"go",
       {TSky::Go, {TSkyReason::KpOverhead, TSkyReason::ClearStretch}},
       Clear,
       Setting,
       "Worth going out: Kp high enough for aurora overhead \u00B7 clear 19:00\u201303:00 \u00B7 "
       "moon 12%, down after 22:40"},
      {"overcast",
       {TSky::No, {TSkyReason::KpOverhead, TSkyReason::Overcast}},
       Overcast,
       {},
       "Not tonight: overcast all night"},
      {"bright moon",
       {TSky::Maybe, {TSkyReason::KpHorizon, TSkyReason::Cloudy, TSkyReason::BrightMoon}},
       Cloudy,
       Bright,
       "Perhaps: aurora low on the horizon at most \u00B7 clouds 60% \u00B7 bright moon up "
       "most of the night"},
      {"clouds unknown",
       {TSky::Unknown, {TSkyReason::KpUnknown, TSkyReason::CloudsUnknown}},
       {},
       {},
       "Unknown: no Kp forecast"},
  };
  for (const auto& c : Cases)
    EXPECT_EQ(SkyVerdictWords(c.Verdict, Night, c.Moon, c.Clouds, OffsetAt), c.Text) << c.Name;
  EXPECT_EQ(SkyVerdictWords({TSky::No, {TSkyReason::NoDarkHours}}, TNight(), {}, {}, OffsetAt),
            "Not tonight: no dark hours");
}
