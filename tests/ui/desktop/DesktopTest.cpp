// The desktop side: the tray icon's picture and tooltip, the storm alert's episodes.
#include <QDBusConnection>
#include <QElapsedTimer>
#include <QTest>
#include <filesystem>

#include "tests/common/ServerProcess.h"
#include "tests/ui/common/RoomFixture.h"
#include "ui/chart/KpChart.h"
#include "ui/desktop/EpisodeNotice.h"
#include "ui/desktop/StormAlert.h"
#include "ui/desktop/TrayController.h"

using namespace Main;

namespace {

TDateTime At(int D, int H) { return DateTime::EncodeDateTime(2023, 11, D, H, 0, 0, 0); }

// A day table of 5 Nov 2023 with values in thirds at the given hours, predicted unless told.
struct TValueAt {
  int H, Thirds;
  bool Predicted = true;
};
Geomag::TDayTable TableOf(std::initializer_list<TValueAt> Values) {
  Geomag::TGeomagUTCDateRec r;
  r.UTCDate = At(5, 0);
  for (int i = 0; i < 8; ++i) r.Segment[i] = r.Thirds[i] = Geomag::KpNone;
  for (const auto& v : Values) {
    const int Flag = v.Predicted ? Geomag::KpPredicted : 0;
    r.Segment[v.H / 3] = static_cast<int8_t>(((v.Thirds + 1) / 3) | Flag);
    r.Thirds[v.H / 3] = static_cast<int8_t>(v.Thirds | Flag);
  }
  Geomag::TDayTable t;
  t.MergeDateRec(r);
  return t;
}

// The storm's words of the notice an episode sends for a table at an instant.
std::optional<TNotification> Check(Geomag::TAlertEpisode& Episode, const Geomag::TAlertRule& Rule,
                                   const Geomag::TDayTable& Table, TDateTime Now,
                                   double LocalOffset = 0) {
  const auto Step = Episode.Check(Rule, Table, {}, Now);
  if (Step.Action == Geomag::TNoticeAction::None) return std::nullopt;
  return StormNotification(*Step.Content.Storm, Rule, QString(), LocalOffset);
}

}  // namespace

TEST(Desktop, TrayIconPictureTable) {
  struct {
    int Kp;
    QColor Background;
    QColor Ink;
  } const Cases[] = {{0, QColor(0, 255, 0), Qt::black},     {3, QColor(0, 255, 0), Qt::black},
                     {4, QColor(255, 255, 0), Qt::black},   {5, QColor(224, 16, 0), Qt::white},
                     {9, QColor(224, 16, 0), Qt::white},    {-1, QColor(128, 128, 128), Qt::white},
                     {10, QColor(128, 128, 128), Qt::white}};
  for (const auto& c : Cases) {
    const QImage i = TrayIconImage(Geomag::TKp::FromTable(c.Kp, -1), 64);
    ASSERT_EQ(i.size(), QSize(64, 64));
    EXPECT_EQ(i.pixelColor(32, 2), c.Background) << c.Kp;
    EXPECT_EQ(i.pixelColor(2, 32), c.Background) << c.Kp;
    EXPECT_EQ(i.pixelColor(0, 0).alpha(), 0) << c.Kp;  // rounded corners
    // The number (or "-") in the ink colour, in the middle.
    int Ink = 0;
    for (int y = 8; y < 56; ++y)
      for (int x = 8; x < 56; ++x) Ink += i.pixelColor(x, y) == c.Ink;
    EXPECT_GT(Ink, 30) << c.Kp;
  }
  // A different digit for each Kp.
  EXPECT_NE(TrayIconImage(Geomag::TKp::FromTable(1, -1)),
            TrayIconImage(Geomag::TKp::FromTable(2, -1)));
}

TEST(Desktop, TrayToolTipTable) {
  // At most three short lines, the answer first; without one, the value and its class.
  using Geomag::TKp;
  const TKp Storm = TKp::FromTable(5, 14), Ahead = TKp::FromThirds(18, Geomag::TKpKind::Predicted);
  const QString Answer = "Troms\u00F8 tonight: likely low in the north (64%)";
  struct {
    const char* Name;
    TTrayTip Tip;
    QString Want;
  } const Cases[] = {
      {"with a place",
       {Answer, Storm, Ahead, 24, "G2 watch", "Forecast 4 Nov 13:30", "Worth going out: clear", "", "", ""},
       Answer + " \u00B7 Kp 5- now \u00B7 G2 watch\nnext 24 h up to 6.00 (6o) \u00B7 Forecast 4 "
                "Nov 13:30\nWorth going out: clear"},
      {"without a place",
       {"", TKp::FromTable(2, 6 | 64), TKp::FromThirds(7, Geomag::TKpKind::Predicted), 24, "",
        "Forecast 4 Nov 13:30", "", "", "", ""},
       "Kp 2.00 (2o) QUIET\nnext 24 h up to 2.33 (2+) \u00B7 Forecast 4 Nov 13:30"},
      {"no look ahead",
       {"", TKp::FromTable(4, -1), TKp(), 24, "", "", "", "", "", ""},
       "Kp 4.00 (4o) UNSETTLED\nnext 24 h: no forecast"},
      {"no value, a watch",
       {"", TKp(), TKp::FromThirds(13, Geomag::TKpKind::Predicted), 12, "G1 watch", "", "", "", "",
        ""},
       "Kp - \u00B7 G1 watch\nnext 12 h up to 4.33 (4+)"},
      {"a place, no value",
       {Answer, TKp(), TKp(), 24, "", "", "", "", "", ""},
       Answer + "\nnext 24 h: no forecast"},
      {"a measured wind on its way",
       {Answer, Storm, Ahead, 24, "", "Forecast 4 Nov 13:30", "Worth going out: clear",
        "Bz -12.0 nT reaches Earth at 21:48, in 37 min", "Coupling 26.7 (very high)", ""},
       Answer + " \u00B7 Kp 5- now\nnext 24 h up to 6.00 (6o) \u00B7 Bz -12.0 nT reaches Earth "
                "at 21:48, in 37 min\nWorth going out: clear \u00B7 Coupling 26.7 (very high)"},
      {"a look now told quietly",
       {Answer, Storm, Ahead, 24, "", "Forecast 4 Nov 13:30", "Worth going out: clear",
        "Bz -12.0 nT reaches Earth at 21:48, in 37 min", "Coupling 26.7 (very high)",
        "Look now: strong coupling arrives 21:48"},
       Answer + " \u00B7 Kp 5- now\nnext 24 h up to 6.00 (6o) \u00B7 Bz -12.0 nT reaches Earth "
                "at 21:48, in 37 min\nLook now: strong coupling arrives 21:48"},
  };
  for (const auto& c : Cases) {
    EXPECT_EQ(TrayToolTip(c.Tip), c.Want) << c.Name;
    EXPECT_LE(TrayToolTip(c.Tip).count('\n'), 2) << c.Name;
  }
}

TEST(Desktop, OneNotificationPerEpisode) {
  Geomag::TAlertEpisode Episode;
  const Geomag::TAlertRule G1;  // threshold 5 (G1)
  struct {
    const char* Name;
    Geomag::TDayTable Table;
    int NowHour;
    QString Summary;  // empty: no notification
    QString Body;
  } const Steps[] = {
      {"quiet", TableOf({{12, 9}, {15, 12}}), 12, "", ""},
      {"G2 ahead", TableOf({{12, 9}, {15, 18}, {18, 16}}), 12, "Geomagnetic storm G2 expected",
       "Kp 6.00 (6o) predicted Sun 5 Nov 15:00\u201318:00 local"},
      {"the same again, next minute", TableOf({{12, 9}, {15, 18}}), 12, "", ""},
      {"lower within the episode", TableOf({{12, 9}, {15, 14}}), 12, "", ""},
      {"rises to G3", TableOf({{15, 14}, {18, 21}}), 15, "Geomagnetic storm G3 expected",
       "Kp 7.00 (7o) predicted Sun 5 Nov 18:00\u201321:00 local"},
      {"falls below", TableOf({{15, 12}, {18, 12}}), 15, "", ""},
      // 21:00: the slots known to reach G1 have passed, and the episode with them.
      {"a new episode at G1, observed now", TableOf({{21, 16, false}}), 21,
       "Geomagnetic storm G1 now", "Kp 5.33 (5+) observed Sun 5 Nov 21:00\u201300:00 local"},
  };
  for (const auto& s : Steps) {
    const auto Note = Check(Episode, G1, s.Table, At(5, s.NowHour));
    EXPECT_EQ(Note.has_value(), !s.Summary.isEmpty()) << s.Name;
    if (Note) {
      EXPECT_EQ(Note->Summary, s.Summary) << s.Name;
      EXPECT_EQ(Note->Body, s.Body) << s.Name;
    }
  }
  // A lower threshold names the Kp; 0 is off.
  Geomag::TAlertEpisode Four;
  Geomag::TAlertRule Rule;
  Rule.ThresholdKp = 4;
  const auto Note = Check(Four, Rule, TableOf({{12, 11}}), At(5, 12), 2 / 24.0);
  ASSERT_TRUE(Note.has_value());
  EXPECT_EQ(Note->Summary, "Kp 4 expected");
  EXPECT_EQ(Note->Body, "Kp 3.67 (4-) predicted Sun 5 Nov 14:00\u201317:00 local");
  Geomag::TAlertEpisode Off;
  Rule.ThresholdKp = 0;
  EXPECT_FALSE(Check(Off, Rule, TableOf({{12, 27}}), At(5, 12)).has_value());
}

TEST(Desktop, TheTrayIconFollowsTheNightTheme) {
  const TChartTheme t = TChartTheme::Night();
  EXPECT_EQ(TrayIconImage(Geomag::TKp::FromThirds(15, Geomag::TKpKind::Observed), 64, t)
                .pixelColor(32, 2),
            ToQColor(t.Class[2]));
}
