// The aurora and the nights in the JSON and in --print: each night's levels with their verdicts,
// the tonight line, the grid's chance where it speaks for the night.
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <atomic>
#include <cmath>

#include "geomag/sky/Aurora.h"
#include "geomag/sky/AuroraNight.h"
#include "tests/common/LocalServers.h"
#include "tests/geomag/AuroraGridText.h"
#include "tests/geomag/GeomagAccess.h"
#include "tests/ui/common/RoomFixture.h"
#include "ui/cli/CommandLine.h"
#include "ui/cli/FormatTemplate.h"
#include "ui/cli/PanelOutput.h"
#include "ui/words/AuroraTonight.h"
#include "ui/words/DateFormat.h"
#include "ui/words/Sky.h"

using namespace Main;
using UiTest = TRoomTest;

namespace {

// "2026-12-17T21:30:00Z" of an instant, as SWPC writes the grid's times.
std::string Tag(TDateTime UTC) { return AppMain::IsoUtc(UTC).toStdString(); }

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

const AppIni::TPlace Edinburgh{true, 55.9533, -3.1883, "Edinburgh"};

}  // namespace

TEST_F(UiTest, TheAuroraInTheJsonAndThePrintedLine) {
  CopySet("today");
  const AppIni::TPlace Hobart{true, -42.8821, 147.3272, "Hobart"};
  const TDateTime Now = DateTime::EncodeDateTime(2023, 10, 9, 12, 0, 0, 0);  // 23:00 in Hobart
  TestUtil::WriteFile(Docs.AuroraPath(), GridText({{140, 155, -52, -40, 35}}, Now + 0.5 / 24));
  TFixedClock Zone(Now, 11);
  Zone.SetAbbreviations("AEDT");
  auto Snap = [&](const AppIni::TPlace& Place) {
    return ::SnapshotOf(Docs, Place, Now, 11.0 / 24, &Zone);
  };
  QJsonObject j = AppMain::StatusJson(Snap(AppIni::TPlace()));
  EXPECT_TRUE(j.contains("aurora") && j["aurora"].isNull());
  EXPECT_FALSE(AppMain::StatusText(Snap(AppIni::TPlace())).contains("tonight"));
  j = AppMain::StatusJson(Snap(Hobart));
  const QJsonObject a = j["aurora"].toObject();
  EXPECT_EQ(a.keys(),
            QStringList({"age_minutes", "bearing", "dark", "forecast_time", "horizon_percent",
                         "look", "observation_time", "overhead_percent", "stale"}));
  EXPECT_EQ(a["age_minutes"].toInt(), 0);
  EXPECT_EQ(a["stale"], QJsonValue(false));
  EXPECT_EQ(a["observation_time"].toString(), "2023-10-09T12:00:00Z");
  EXPECT_EQ(a["forecast_time"].toString(), "2023-10-09T12:30:00Z");
  EXPECT_EQ(a["overhead_percent"].toInt(), 35);
  EXPECT_TRUE(a["overhead_percent"].isDouble() && a["horizon_percent"].toInt() == 35);
  EXPECT_EQ(a["look"].toString(), "south");
  // Toward the south geomagnetic pole (80.79 S, 107.24 E): 189.1 by an independent computation.
  EXPECT_NEAR(a["bearing"].toInt(), 189, 1);
  EXPECT_TRUE(a["dark"].toBool());
  // Each night's two levels: tonight from the grid and the 9 Oct forecast (4.67 at most), the
  // third night beyond the forecast from the 27-day outlook's daily maximum.
  const QJsonArray Nights = j["tonight"].toObject()["nights"].toArray();
  ASSERT_EQ(Nights.size(), 3);
  EXPECT_EQ(Nights[0]["overhead"].toString(), "possible");
  EXPECT_EQ(Nights[0]["horizon"].toString(), "possible");
  EXPECT_TRUE(Nights[2]["max_from_outlook"].toBool());
  EXPECT_EQ(Nights[2]["overhead"].toString(), "unlikely");
  EXPECT_EQ(Nights[2]["horizon"].toString(), "unlikely");
  // Each night names the Kp each level needs at Hobart: 8+ overhead, 7+ low in the south.
  for (const auto& n : Nights) {
    EXPECT_EQ(n.toObject()["overhead_needed_thirds"].toInt(), 25);
    EXPECT_EQ(n.toObject()["horizon_needed_thirds"].toInt(), 22);
  }
  // The same grid observed 91 minutes before: stale, and the verdicts from the Kp alone.
  TestUtil::WriteFile(Docs.AuroraPath(), GridText({{140, 155, -52, -40, 35}}, Now - 61.0 / 1440));
  const QJsonObject Old = AppMain::StatusJson(Snap(Hobart));
  EXPECT_EQ(Old["aurora"]["age_minutes"].toInt(), 91);
  EXPECT_EQ(Old["aurora"]["stale"], QJsonValue(true));
  EXPECT_EQ(Old["tonight"]["nights"][0]["overhead"].toString(), "unlikely");
  EXPECT_EQ(Old["tonight"]["nights"][0]["horizon"].toString(), "unlikely");
  TestUtil::WriteFile(Docs.AuroraPath(), GridText({{140, 155, -52, -40, 35}}, Now + 0.5 / 24));
  // --print ends with the tonight line; Hobart needs about Kp 8 overhead.
  const int Needed =
      Geomag::AuroraKpThirds(Geomag::GeomagneticLatitude(Hobart.Latitude, Hobart.Longitude));
  ASSERT_GT(Needed, 14);
  const QString Need = QString::fromStdString(
      Geomag::TKp::FromThirds(Needed, Geomag::TKpKind::Predicted).Notation());
  const QString Text = AppMain::StatusText(Snap(Hobart));
  EXPECT_TRUE(Text.endsWith(
      "\nHobart tonight: aurora australis possible overhead (35%) "
      "\u00B7 low in the south possible (35%) \u00B7 Kp 4o now, Kp " +
      Need + " needed overhead \u00B7 dark " +
      DarkHoursInZone(Geomag::NextNights(Hobart.Latitude, Hobart.Longitude, Now, 1)[0].Dark,
                      TZoneWords{&Zone, 0}) +
      "\n"))
      << Text.toStdString();
  // An unreadable grid: null, and the verdicts from the Kp alone.
  TestUtil::WriteFile(Docs.AuroraPath(), "{\"Forecast Time\": ");
  j = AppMain::StatusJson(Snap(Hobart));
  EXPECT_TRUE(j["aurora"].isNull());
  EXPECT_EQ(j["tonight"].toObject()["nights"].toArray()[0].toObject()["overhead"].toString(),
            "unlikely");
}

TEST_F(UiTest, TheNightsInTheJson) {
  CopySet("today");
  const TDateTime Now = DateTime::EncodeDateTime(2023, 10, 9, 12, 0, 0, 0);
  QJsonObject j = AppMain::StatusJson(::SnapshotOf(Docs, AppIni::TPlace(), Now, 1.0 / 24));
  EXPECT_TRUE(j["tonight"].isNull());
  j = AppMain::StatusJson(::SnapshotOf(Docs, Edinburgh, Now, 1.0 / 24));
  const QJsonArray Nights = j["tonight"].toObject()["nights"].toArray();
  ASSERT_EQ(Nights.size(), 3);
  EXPECT_EQ(Nights[0].toObject().keys(), QStringList({"astronomical_from",
                                                      "astronomical_to",
                                                      "clear_from",
                                                      "clear_to",
                                                      "clouds_percent",
                                                      "dark_from",
                                                      "dark_to",
                                                      "date",
                                                      "go",
                                                      "horizon",
                                                      "horizon_needed_thirds",
                                                      "max_from_outlook",
                                                      "max_thirds",
                                                      "moon_illumination_percent",
                                                      "moon_up_percent",
                                                      "needed_thirds",
                                                      "overhead",
                                                      "overhead_needed_thirds",
                                                      "reasons",
                                                      "verdict"}));
  EXPECT_EQ(Nights[0]["date"].toString(), "2023-10-09");
  EXPECT_EQ(Nights[1]["date"].toString(), "2023-10-10");
  EXPECT_TRUE(Nights[0]["dark_from"].toString().startsWith("2023-10-09T18:"));
  EXPECT_TRUE(Nights[0]["astronomical_to"].toString().startsWith("2023-10-10T0"));
  EXPECT_EQ(Nights[0]["max_thirds"].toInt(), 14);
  // 4.67 reaches neither Edinburgh's 7- overhead nor its 5+ low in the north.
  EXPECT_EQ(Nights[0]["needed_thirds"].toInt(), 20);
  EXPECT_EQ(Nights[0]["overhead_needed_thirds"].toInt(), 20);
  EXPECT_EQ(Nights[0]["horizon_needed_thirds"].toInt(), 16);
  EXPECT_EQ(Nights[0]["verdict"].toString(), "unlikely");
  EXPECT_EQ(Nights[0]["overhead"].toString(), "unlikely");
  EXPECT_EQ(Nights[0]["horizon"].toString(), "unlikely");
  EXPECT_FALSE(Nights[0]["max_from_outlook"].toBool());
  // The third night (11 to 12 Oct) lies beyond the forecast: the outlook's larger daily
  // maximum of the two days, Kp 3, is below both needs.
  EXPECT_TRUE(Nights[2]["max_from_outlook"].toBool());
  EXPECT_EQ(Nights[2]["max_thirds"].toInt(), 9);
  EXPECT_EQ(Nights[2]["verdict"].toString(), "unlikely");
  EXPECT_EQ(Nights[2]["overhead"].toString(), "unlikely");
  EXPECT_EQ(Nights[2]["horizon"].toString(), "unlikely");
  // A light summer night has no dark hours.
  j = AppMain::StatusJson(::SnapshotOf(Docs, AppIni::TPlace{true, 69.6492, 18.9553, "T"},
                                       DateTime::EncodeDateTime(2023, 6, 21, 12, 0, 0, 0),
                                       2.0 / 24));
  const QJsonObject Summer = j["tonight"].toObject()["nights"].toArray()[0].toObject();
  EXPECT_TRUE(Summer["dark_from"].isNull());
  EXPECT_EQ(Summer["verdict"].toString(), "unlikely");
  EXPECT_EQ(Summer["overhead"].toString(), "unlikely");
  EXPECT_EQ(Summer["horizon"].toString(), "unlikely");
}
