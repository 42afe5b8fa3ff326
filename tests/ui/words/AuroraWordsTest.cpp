// Where to look tonight: the tonight line at places in both hemispheres, at western longitudes
// and across the grid's 0/359 seam, in daylight and in a light summer night, from a stored or a
// served grid; the answer in view at the least window size; the grid in the data panel; the
// aurora in the JSON and in --print.
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <atomic>
#include <cmath>
#include <cstdio>

#include "geomag/sky/Aurora.h"
#include "geomag/sky/AuroraNight.h"
#include "tests/geomag/AuroraGridText.h"
#include "tests/geomag/GeomagAccess.h"
#include "tests/ui/common/RoomFixture.h"
#include "ui/words/AuroraTonight.h"
#include "ui/words/DateFormat.h"
#include "ui/words/Sky.h"

using namespace Main;

namespace {

// "2026-12-17T21:30:00Z" of an instant, as SWPC writes the grid's times.
std::string Tag(TDateTime UTC) {
  const auto f = DateTime::DecodeDateTime(UTC);
  char b[32];
  std::snprintf(b, sizeof b, "%04d-%02d-%02dT%02d:%02d:%02dZ", f.Year, f.Month, f.Day, f.Hour,
                f.Min, f.Sec);
  return b;
}

// A grid with Value at the longitudes From..To (degrees east, 0..359, either way round the
// seam) and the latitudes Low..High, zero elsewhere.
struct TBand {
  int From, To, Low, High, Value;
  bool Holds(int Lon, int Lat) const {
    const bool InLon = From <= To ? Lon >= From && Lon <= To : Lon >= From || Lon <= To;
    return InLon && Lat >= Low && Lat <= High;
  }
};

// A grid observed half an hour before its forecast time, or at Observed when given.
std::string GridText(std::vector<TBand> Bands, TDateTime Forecast, TDateTime Observed = 0) {
  return AuroraGridText(
      [&Bands](int Lon, int Lat) {
        int v = 0;
        for (const auto& b : Bands)
          if (b.Holds(Lon, Lat)) v = b.Value;
        return v;
      },
      Tag(Observed != 0 ? Observed : Forecast - 0.5 / 24), Tag(Forecast));
}

// A forecast of Thirds in every slot from 16 to 19 December 2026.
Geomag::TDayTable FlatForecast(int Thirds) {
  Geomag::TDayTable Table;
  for (int Day = 16; Day <= 19; ++Day) {
    const int k = Thirds / 3 | Geomag::KpPredicted;
    auto r = Geomag::Rec(2026, 12, Day, {k, k, k, k, k, k, k, k}, k);
    for (auto& t : r.Thirds) t = static_cast<int8_t>(Thirds | Geomag::KpPredicted);
    r.MaxThirds = static_cast<int8_t>(Thirds | Geomag::KpPredicted);
    Table.MergeDateRec(r);
  }
  return Table;
}

}  // namespace

TEST(AuroraWords, TwilightAndDaylightAtTheSunsAltitudes) {
  // Edinburgh on an evening of December: the instants at which the sun's centre passes the
  // sunrise altitude and the dark hours' limit, found by halving, and a minute either side.
  const double Lat = 55.9533, Lon = -3.1883;
  auto Crossing = [&](double Altitude) {
    TDateTime a = DateTime::EncodeDateTime(2026, 12, 17, 12, 0, 0, 0), b = a + 0.5;
    while (b - a > 0.1 / 86400) {
      const TDateTime m = (a + b) / 2;
      (Geomag::SunAltitude(Lat, Lon, m) > Altitude ? a : b) = m;
    }
    return a;
  };
  const TDateTime Minute = 1.0 / 1440, Sunset = Crossing(Geomag::SunriseAltitude),
                  Dark = Crossing(Geomag::DarkAltitude);
  const struct {
    const char* Name;
    TDateTime UTC;
    const char* Chance;  // ChanceWords, as --format's {horizon} has it
    const char* Detail;  // in the tonight line; "" for the percentage itself
  } Cases[] = {
      {"sun up", Sunset - Minute, "daylight", "daylight now"},
      {"sun just down", Sunset + Minute, "twilight", "twilight now"},
      {"9\u00B0 down", Crossing(-9), "twilight", "twilight now"},
      {"just before dark", Dark - Minute, "twilight", "twilight now"},
      {"dark", Dark + Minute, "40%", ""},
  };
  const AppIni::TPlace Edinburgh{true, Lat, Lon, "Edinburgh"};
  for (const auto& c : Cases) {
    EXPECT_EQ(ChanceWords(40, Geomag::SunLightAt(Lat, Lon, c.UTC)), c.Chance) << c.Name;
    // A grid of 40% for the night: a percentage only in the dark, and never a word where the
    // percentage goes.
    const std::string Text = GridText({{0, 359, 45, 70, 40}}, c.UTC + 0.5 / 24);
    const Geomag::TAuroraGridRead Grid = Geomag::ReadAuroraGrid(Text);
    ASSERT_TRUE(Grid.Ok()) << c.Name;
    const TTonightLine Line =
        TonightLine(Edinburgh, Geomag::TDayTable(), &Grid, Geomag::TKp(), c.UTC, TZoneWords{});
    const QString All = Line.Text();
    EXPECT_FALSE(All.contains(QRegularExpression("(north|overhead) (daylight|twilight)")))
        << c.Name << ": " << All.toStdString();
    if (*c.Detail) {
      EXPECT_TRUE(Line.Details.contains(c.Detail)) << c.Name << ": " << All.toStdString();
      EXPECT_FALSE(All.contains('%')) << c.Name << ": " << All.toStdString();
    } else {
      EXPECT_TRUE(Line.Answer.endsWith("(40%)")) << c.Name << ": " << All.toStdString();
    }
  }
}

TEST(AuroraWords, TheKpNeededNamesItsLevel) {
  // The Kp of the next level not reached: the horizon's below it, overhead's from it on; in the
  // south "low in the south"; a level beyond Kp 9 says so.
  using Geomag::TKp;
  const TDateTime Now = DateTime::EncodeDateTime(2026, 12, 17, 22, 0, 0, 0);
  const AppIni::TPlace Edinburgh{true, 55.9533, -3.1883, "Edinburgh"};
  const AppIni::TPlace Hobart{true, -42.8821, 147.3272, "Hobart"};
  const AppIni::TPlace Caracas{true, 10.48, -66.90, "Caracas"};
  auto Notation = [](int Thirds) {
    return QString::fromStdString(TKp::FromThirds(Thirds, Geomag::TKpKind::Predicted).Notation());
  };
  auto Horizon = [](const AppIni::TPlace& p) {
    return Geomag::HorizonKpThirds(p.Latitude, p.Longitude);
  };
  auto Overhead = [](const AppIni::TPlace& p) {
    return Geomag::AuroraKpThirds(Geomag::GeomagneticLatitude(p.Latitude, p.Longitude));
  };
  ASSERT_GT(Horizon(Edinburgh), 0);
  ASSERT_GT(Horizon(Hobart), 0);
  ASSERT_LT(Horizon(Caracas), 0);
  const struct {
    const char* Name;
    AppIni::TPlace Place;
    int Thirds;  // the forecast all night
    QString Want;
  } Cases[] = {
      {"below the horizon's", Edinburgh, Horizon(Edinburgh) - 1,
       "Kp " + Notation(Horizon(Edinburgh)) + " needed low in the north"},
      {"the horizon reached", Edinburgh, Horizon(Edinburgh),
       "Kp " + Notation(Overhead(Edinburgh)) + " needed overhead"},
      {"the south", Hobart, Horizon(Hobart) - 1,
       "Kp " + Notation(Horizon(Hobart)) + " needed low in the south"},
      {"beyond Kp 9", Caracas, 27, "low in the north beyond Kp 9"},
  };
  for (const auto& c : Cases) {
    const TTonightLine Line =
        TonightLine(c.Place, FlatForecast(c.Thirds), nullptr,
                    TKp::FromThirds(7, Geomag::TKpKind::Observed), Now, TZoneWords{});
    EXPECT_TRUE(Line.Details.contains("Kp 2+ now, " + c.Want))
        << c.Name << ": " << Line.Text().toStdString();
  }
}

TEST(AuroraWords, NeverWorthGoingOutWhereTheGridSaysUnder10Percent) {
  // The Kp reaches Edinburgh's horizon need and the clouds are unknown: worth going out, unless
  // the grid for the night gives less than 10 %.
  const AppIni::TPlace Edinburgh{true, 55.9533, -3.1883, "Edinburgh"};
  const TDateTime Now = DateTime::EncodeDateTime(2026, 12, 17, 22, 0, 0, 0);
  const Geomag::TDayTable Table =
      FlatForecast(Geomag::HorizonKpThirds(Edinburgh.Latitude, Edinburgh.Longitude));
  const TOffsetAt Utc = [](TDateTime) { return 0.0; };
  const struct {
    const char* Name;
    int Percent;  // -1: no grid
    const char* Sentence;
  } Cases[] = {
      {"no grid", -1, "Worth going out: "},
      {"a grid of 60%", 60, "Worth going out: "},
      {"a grid of 2%", 2, "Perhaps: "},
  };
  for (const auto& c : Cases) {
    const Geomag::TAuroraGridRead Grid =
        Geomag::ReadAuroraGrid(GridText({{0, 359, 45, 70, std::max(c.Percent, 0)}}, Now));
    const Geomag::TAuroraGrid* g = c.Percent < 0 ? nullptr : &Grid.Grid;
    const TTonightSky Sky = TonightSky(Edinburgh, Table, {}, g, Now);
    const QString Text = TonightSkyText(Sky, Utc);
    EXPECT_TRUE(Text.startsWith(c.Sentence)) << c.Name << ": " << Text.toStdString();
    EXPECT_EQ(Text.contains("low aurora chance"), c.Percent == 2) << c.Name;
  }
}
