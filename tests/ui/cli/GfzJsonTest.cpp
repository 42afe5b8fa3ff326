// GFZ Potsdam's values and the credits in the JSON.
#include <QJsonArray>
#include <QJsonDocument>

#include "geomag/kp/Gfz.h"
#include "tests/ui/common/RoomFixture.h"
#include "ui/cli/CommandLine.h"

using UiTest = TRoomTest;

TEST_F(UiTest, GfzSlotsNameTheirSourceAndTheCreditsTheirLicence) {
  CopySet("today");
  const TDateTime Now = DateTime::EncodeDateTime(2023, 10, 9, 12, 0, 0, 0);
  const auto Credits = [&] {
    QStringList Out;
    for (const QJsonValue& c :
         AppMain::StatusJson(::SnapshotOf(Docs, AppIni::TPlace(), Now))["credits"].toArray())
      Out << c["source"].toString() + ": " + c["licence"].toString();
    return Out;
  };
  EXPECT_EQ(Credits(), QStringList({"NOAA Space Weather Prediction Center: public domain (U.S. "
                                    "Government work)"}));
  std::filesystem::copy_file(std::string(AUROSCOPE_FIXTURES) + "/gfz/kp.json",
                             Docs.GfzPath(Geomag::TGfzIndex::Kp));
  const QJsonObject j = AppMain::StatusJson(::SnapshotOf(Docs, AppIni::TPlace(), Now));
  EXPECT_EQ(Credits().last(), "GFZ Potsdam: CC BY 4.0");
  QJsonArray Oct8, Oct9;
  for (const QJsonValue& d : j["days"].toArray()) {
    if (d["date"] == "2023-10-08") Oct8 = d["slots"].toArray();
    if (d["date"] == "2023-10-09") Oct9 = d["slots"].toArray();
  }
  const auto Text = [](const QJsonValue& v) {
    return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
  };
  // A definitive value replaces SWPC's observed one; SWPC's own keep their shape; the nowcast
  // fills finished slots SWPC has not told, not the one that ended less than an hour ago.
  EXPECT_EQ(Text(Oct8[0]),
            R"({"kind":"observed","kp":2,"source":"GFZ","status":"def","thirds":7})");
  EXPECT_EQ(Text(Oct8[4]), R"({"kind":"observed","kp":4,"thirds":11})");
  EXPECT_EQ(Text(Oct9[0]),
            R"({"kind":"estimated","kp":3,"source":"GFZ","status":"pre","thirds":8})");
  EXPECT_EQ(Text(Oct9[3]), R"({"kind":"predicted","kp":3,"thirds":10})");
}
