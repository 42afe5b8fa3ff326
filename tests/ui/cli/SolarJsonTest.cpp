// The radio amateur's numbers in the command line's outputs: each day's A index and the
// outlook's flux and Ap in "days", "solar" with the X-ray flux and NOAA's scales, the --format
// fields and the waybar tooltip.
#include <QJsonArray>
#include <QJsonObject>
#include <filesystem>

#include "geomag/space/SolarRead.h"
#include "tests/ui/common/RoomFixture.h"
#include "ui/cli/CommandLine.h"
#include "ui/cli/FormatTemplate.h"
#include "ui/cli/PanelOutput.h"

namespace {

class SolarJsonTest : public TRoomTest {
 protected:
  void SetUp() override {
    TRoomTest::SetUp();
    CopySet("today");
    const std::string Fx = std::string(AUROSCOPE_FIXTURES) + "/solar/";
    std::filesystem::copy_file(Fx + "xrays-6-hour.json", Dir.File(Geomag::XrayFileName));
    std::filesystem::copy_file(Fx + "noaa-scales.json", Dir.File(Geomag::ScalesFileName));
  }
  // 9 Oct 2023 at Hour:Minute UTC.
  Main::TSnapshot At(int Hour, int Minute) const {
    return ::SnapshotOf(Docs, AppIni::TPlace(),
                        DateTime::EncodeDateTime(2023, 10, 9, Hour, Minute, 0, 0), 2.0 / 24);
  }
  QJsonObject DayOf(const QJsonObject& j, const QString& Date) const {
    for (const auto& d : j["days"].toArray())
      if (d.toObject()["date"].toString() == Date) return d.toObject();
    return {};
  }
};

}  // namespace

TEST_F(SolarJsonTest, DaysCarryTheAIndexAndTheOutlooksFluxAndAp) {
  const QJsonObject j = AppMain::StatusJson(At(18, 6));
  // A whole observed day; the day in progress (its A only so far) and an outlook day.
  const QJsonObject Observed = DayOf(j, "2023-10-07");
  EXPECT_EQ(Observed["a_index"].toInt(), 51);
  EXPECT_FALSE(Observed.contains("f107"));
  EXPECT_TRUE(DayOf(j, "2023-10-08")["a_index"].isNull());
  const QJsonObject Outlook = DayOf(j, "2023-10-12");
  EXPECT_TRUE(Outlook["a_index"].isNull());
  EXPECT_EQ(Outlook["f107"].toInt(), 147);
  EXPECT_EQ(Outlook["ap"].toInt(), 12);
}

TEST_F(SolarJsonTest, SolarGivesTheXrayFluxItsPeakAndTheScales) {
  const QJsonObject s = AppMain::StatusJson(At(18, 6))["solar"].toObject();
  const QJsonObject Xray = s["xray"].toObject(), Peak = s["xray_peak"].toObject();
  EXPECT_EQ(Xray["class"].toString(), "C9.9");
  EXPECT_EQ(Xray["time"].toString(), "2023-10-09T18:05:00Z");
  EXPECT_DOUBLE_EQ(Xray["flux"].toDouble(), 9.99e-6);
  EXPECT_EQ(Peak["class"].toString(), "X1.0");
  EXPECT_EQ(Peak["time"].toString(), "2023-10-09T18:02:00Z");
  const QJsonObject Scales = s["scales"].toObject();
  EXPECT_EQ(Scales["R"].toInt(), 1);
  EXPECT_EQ(Scales["S"].toInt(), 0);
  EXPECT_EQ(Scales["G"].toInt(), 2);
  EXPECT_EQ(s["age_minutes"].toInt(), 1);
  EXPECT_FALSE(s["stale"].toBool());
  // Two hours on the minute is old; without the products everything is null.
  EXPECT_TRUE(AppMain::StatusJson(At(20, 6))["solar"].toObject()["stale"].toBool());
  std::filesystem::remove(Dir.File(Geomag::XrayFileName));
  std::filesystem::remove(Dir.File(Geomag::ScalesFileName));
  const QJsonObject None = AppMain::StatusJson(At(18, 6))["solar"].toObject();
  for (const char* Key : {"xray", "xray_peak", "scales", "age_minutes", "stale"})
    EXPECT_TRUE(None[Key].isNull()) << Key;
}

TEST_F(SolarJsonTest, FormatFieldsAndTheWaybarTooltip) {
  QString Error;
  const auto t = AppMain::TFormatTemplate::Parse("{sfi}/{a} {xray} R{r} S{s} G{g}", Error);
  ASSERT_TRUE(Error.isEmpty()) << Error.toStdString();
  const AppMain::TPanelSettings Panel;
  EXPECT_EQ(t.Apply(At(18, 6), Panel), "150/51 C9.9 R1 S0 G2");
  // An X-ray minute older than 30 minutes is not the present's class.
  EXPECT_EQ(t.Apply(At(18, 40), Panel), "150/51  R1 S0 G2");
  const QStringList Lines = AppMain::PanelTooltipLines(At(18, 6));
  EXPECT_TRUE(
      Lines.contains("Solar flux 150 (the 27-day outlook's for today) \u00B7 A index 51 "
                     "(Sat 7 Oct) \u00B7 X-ray C9.9, 1 min ago, peak X1.0 at 20:02 in the "
                     "last six hours \u00B7 NOAA scales R1 S0 G2, 2 min ago \u00B7 R1 "
                     "radio blackout on the day side"))
      << Lines.join('\n').toStdString();
}
