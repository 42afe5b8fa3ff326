// SWPC's watches, warnings and alerts in the command line's JSON (tests/fixtures/messages):
// every event with its state, and today's watch.
#include <QJsonArray>
#include <QJsonObject>

#include "tests/ui/common/RoomFixture.h"
#include "ui/cli/CommandLine.h"

using namespace Main;

namespace {

const std::string Fx = std::string(AUROSCOPE_FIXTURES) + "/messages/";

TDateTime At(int Y, int Mo, int D, int H = 0, int Mi = 0) {
  return DateTime::EncodeDateTime(Y, Mo, D, H, Mi, 0, 0);
}

std::shared_ptr<const Geomag::TMessagesRead> Load(const std::string& File) {
  return std::make_shared<const Geomag::TMessagesRead>(Geomag::LoadMessages(Fx + File));
}

// A table of one UTC day with every slot predicted at Kp 3.
Geomag::TDayTable DayOf(TDateTime Day) {
  Geomag::TGeomagUTCDateRec r;
  r.UTCDate = Day;
  for (int i = 0; i < 8; ++i) r.Segment[i] = r.Thirds[i] = 9 | Geomag::KpPredicted;
  Geomag::TDayTable t;
  t.MergeDateRec(r);
  return t;
}

// The snapshot of a table and the messages of File at Now.
TSnapshot SnapshotWith(const std::string& File, TDateTime Now, const Geomag::TDayTable& Table) {
  TSnapshot s;
  s.Now = Now;
  s.Read.Table = Table;
  s.Read.Messages = Load(File);
  s.Events = EventsAt(s.Read, Now);
  return s;
}

}  // namespace

TEST(Messages, TheJsonListsEveryEventAndTodaysWatch) {
  TSnapshot s = SnapshotWith("storm.json", At(2026, 4, 26, 17), DayOf(At(2026, 4, 26)));
  QJsonObject j = AppMain::StatusJson(s);
  const QJsonArray m = j["messages"].toArray();
  ASSERT_EQ(m.size(), 6);  // the cancellation and the electron alert are no events
  QStringList Order;
  for (const auto& e : m)
    Order << QStringLiteral("%1/%2 %3")
                 .arg(e.toObject()["code"].toString())
                 .arg(e.toObject()["serial"].toInt())
                 .arg(e.toObject()["state"].toString());
  EXPECT_EQ(Order,
            QStringList({"ALTK05/1500 expired", "WARK05/2211 expired", "WARK05/2210 extended",
                         "WARK04/4100 expired", "WATA30/290 cancelled", "WATA20/1150 superseded"}));
  const QJsonObject Watch = m[4].toObject();
  EXPECT_EQ(Watch.keys(),
            QStringList({"by", "code", "days", "impact_latitude", "in_force", "issued", "kind",
                         "level", "serial", "state", "valid_from", "valid_to"}));
  EXPECT_EQ(Watch["kind"].toString(), "watch");
  EXPECT_EQ(Watch["level"].toString(), "G2");
  EXPECT_EQ(Watch["issued"].toString(), "2026-04-24T23:50:00Z");
  EXPECT_EQ(Watch["valid_from"].toString(), "2026-04-25T00:00:00Z");
  EXPECT_EQ(Watch["valid_to"].toString(), "2026-04-27T00:00:00Z");
  EXPECT_EQ(Watch["impact_latitude"].toInt(), 55);
  EXPECT_FALSE(Watch["in_force"].toBool());
  EXPECT_EQ(Watch["by"].toString(), "WATA30/291");
  const QJsonArray Days = Watch["days"].toArray();
  ASSERT_EQ(Days.size(), 3);
  EXPECT_EQ(Days[0].toObject()["date"].toString(), "2026-04-25");
  EXPECT_EQ(Days[1].toObject()["level"].toString(), "G1");
  EXPECT_TRUE(Days[2].toObject()["level"].isNull());
  EXPECT_FALSE(m[5].toObject()["in_force"].toBool());  // superseded
  const QJsonObject Extension = m[1].toObject();
  EXPECT_EQ(Extension["kind"].toString(), "extended_warning");
  EXPECT_EQ(Extension["level"].toString(), "K5");
  EXPECT_EQ(Extension["valid_to"].toString(), "2026-04-26T15:00:00Z");
  EXPECT_TRUE(Extension["days"].toArray().isEmpty());
  EXPECT_EQ(m[0].toObject()["kind"].toString(), "alert");
  EXPECT_TRUE(m[3].toObject()["by"].isNull());
  EXPECT_TRUE(j["present"].toObject()["watch"].isNull());
  // While the watch stands, the present names it; with no messages stored, none.
  s = SnapshotWith("storm.json", At(2026, 4, 25, 6), DayOf(At(2026, 4, 25)));
  j = AppMain::StatusJson(s);
  EXPECT_EQ(j["present"].toObject()["watch"].toString(), "G2");
  EXPECT_TRUE(j["messages"].toArray()[4].toObject()["in_force"].toBool());  // WATA30/290
  s = SnapshotWith("year-end.json", At(2027, 1, 1, 12), DayOf(At(2027, 1, 1)));
  j = AppMain::StatusJson(s);
  EXPECT_EQ(j["present"].toObject()["watch"].toString(), "G2");
  EXPECT_EQ(
      j["messages"].toArray()[0].toObject()["days"].toArray()[2].toObject()["date"].toString(),
      "2027-01-02");
  s.Read.Messages.reset();
  s.Events = EventsAt(s.Read, s.Now);
  j = AppMain::StatusJson(s);
  EXPECT_TRUE(j["messages"].toArray().isEmpty());
  EXPECT_TRUE(j["present"].toObject()["watch"].isNull());
}
