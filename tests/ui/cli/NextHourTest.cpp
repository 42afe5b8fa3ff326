// The next hour in the command line's outputs: --json's "next_hour", --format's {arrival},
// {coupling} and {power}, and waybar's tooltip, from the stored products and without them.
#include <QJsonArray>
#include <QJsonObject>
#include <filesystem>

#include "geomag/space/NextHour.h"
#include "tests/ui/common/RoomFixture.h"
#include "ui/cli/CommandLine.h"
#include "ui/cli/FormatTemplate.h"
#include "ui/cli/PanelOutput.h"

namespace {

class NextHourCli : public TRoomTest {
 protected:
  void StoreProducts() {
    const std::string From = std::string(AUROSCOPE_FIXTURES) + "/nexthour/";
    std::filesystem::copy_file(From + "propagated-solar-wind-1-hour.json",
                               Dir.File(Geomag::PropagatedWindFileName));
    std::filesystem::copy_file(From + "aurora-nowcast-hemi-power.txt",
                               Dir.File(Geomag::HemiPowerFileName));
  }
  // 8 October 2023, 20:00 UTC, an hour ahead locally.
  Main::TSnapshot At(const AppIni::TPlace& Place) {
    return ::SnapshotOf(Docs, Place, DateTime::EncodeDateTime(2023, 10, 8, 20, 0, 0, 0), 1.0 / 24);
  }
  const AppIni::TPlace Tromso{true, 69.65, 18.96, "Tromsø"};
  const AppIni::TPlace Hobart{true, -42.88, 147.33, "Hobart"};
};

}  // namespace

TEST_F(NextHourCli, TheJsonTellsTheArrivalTheCouplingAndThePower) {
  CopySet("today");
  StoreProducts();
  const QJsonObject n = AppMain::StatusJson(At(Tromso))[QStringLiteral("next_hour")].toObject();
  // The newest row lacks Bz: 19:58's is the newest complete one.
  EXPECT_EQ(n[QStringLiteral("measured")].toString(), QStringLiteral("2023-10-08T19:58:00Z"));
  EXPECT_EQ(n[QStringLiteral("arrives")].toString(), QStringLiteral("2023-10-08T20:38:00Z"));
  EXPECT_EQ(n[QStringLiteral("minutes_to_arrival")].toInt(), 38);
  EXPECT_EQ(n[QStringLiteral("age_minutes")].toInt(), 2);
  EXPECT_EQ(n[QStringLiteral("bz")].toDouble(), -12);
  EXPECT_EQ(n[QStringLiteral("by")].toDouble(), 8);
  EXPECT_EQ(n[QStringLiteral("speed")].toDouble(), 600);
  EXPECT_EQ(n[QStringLiteral("density")].toDouble(), 4.21);
  EXPECT_EQ(n[QStringLiteral("coupling")].toDouble(), 26.7);
  EXPECT_EQ(n[QStringLiteral("coupling_level")].toString(), QStringLiteral("very high"));
  const QJsonObject p = n[QStringLiteral("hemispheric_power")].toObject();
  EXPECT_EQ(p[QStringLiteral("north")].toDouble(), 52);
  EXPECT_EQ(p[QStringLiteral("south")].toDouble(), 40);
  EXPECT_EQ(p[QStringLiteral("observed")].toString(), QStringLiteral("2023-10-08T19:50:00Z"));

  // Without the products every value is null, and the rest of the JSON stands.
  std::filesystem::remove(Dir.File(Geomag::PropagatedWindFileName));
  std::filesystem::remove(Dir.File(Geomag::HemiPowerFileName));
  const QJsonObject j = AppMain::StatusJson(At(Tromso));
  const QJsonObject None = j[QStringLiteral("next_hour")].toObject();
  for (const char* Key : {"arrives", "minutes_to_arrival", "bz", "coupling", "coupling_level",
                          "hemispheric_power", "age_minutes"})
    EXPECT_TRUE(None[QLatin1String(Key)].isNull()) << Key;
  EXPECT_FALSE(j[QStringLiteral("days")].toArray().isEmpty());
}

TEST_F(NextHourCli, PanelsNameTheArrivalAndTheirHemispheresPower) {
  CopySet("today");
  StoreProducts();
  QString Error;
  const auto t =
      AppMain::TFormatTemplate::Parse(QStringLiteral("{arrival}|{coupling}|{power}"), Error);
  ASSERT_TRUE(Error.isEmpty()) << Error.toStdString();
  const AppMain::TPanelSettings Panel;
  // Local time (UTC+1), and each place its own hemisphere's power.
  EXPECT_EQ(t.Apply(At(Tromso), Panel), QStringLiteral("21:38|26.7|52 GW"));
  EXPECT_EQ(t.Apply(At(Hobart), Panel), QStringLiteral("21:38|26.7|40 GW"));
  EXPECT_TRUE(AppMain::PanelTooltipLines(At(Tromso))
                  .contains(QStringLiteral("Bz \u221212.0 nT reaches Earth at 21:38, in 38 min "
                                           "\u00B7 Coupling 26.7 (very high)")));
  std::filesystem::remove(Dir.File(Geomag::PropagatedWindFileName));
  std::filesystem::remove(Dir.File(Geomag::HemiPowerFileName));
  EXPECT_EQ(t.Apply(At(Tromso), Panel), QStringLiteral("||"));
}
