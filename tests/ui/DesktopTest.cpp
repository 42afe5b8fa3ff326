// The desktop side: the tray icon's picture and tooltip, the storm alert's episodes, and the
// notification over a real session bus to a stand-in notification service.
#include <QDBusConnection>
#include <QElapsedTimer>
#include <QTest>
#include <filesystem>

#include "tests/common/ServerProcess.h"
#include "tests/ui/UiFixture.h"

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
  EXPECT_NE(TrayIconImage(Geomag::TKp::FromTable(1, -1)), TrayIconImage(Geomag::TKp::FromTable(2, -1)));
}

TEST(Desktop, TrayToolTipTable) {
  struct {
    int Kp, Thirds, Ahead;
    QString Forecast, Want;
  } const Cases[] = {
      {5, 14, 18, "Forecast 4 Nov 13:30",
       "Kp 4.67 (5-) STORM G1 \u00B7 next 24 h up to 6.00 (6o) \u00B7 Forecast 4 Nov 13:30"},
      {2, 6 | 64, 7, "Forecast 4 Nov 13:30",
       "Kp 2.00 (2o) QUIET \u00B7 next 24 h up to 2.33 (2+) \u00B7 Forecast 4 Nov 13:30"},
      {4, -1, -1, "", "Kp 4.00 (4o) UNSETTLED \u00B7 next 24 h: no forecast"},
      {-1, -1, 13, "Forecast 4 Nov 13:30",
       "Kp - \u00B7 next 24 h up to 4.33 (4+) \u00B7 Forecast 4 Nov 13:30"},
  };
  for (const auto& c : Cases)
    EXPECT_EQ(TrayToolTip(Geomag::TKp::FromTable(c.Kp, c.Thirds),
                          Geomag::TKp::FromThirds(c.Ahead, Geomag::TKpKind::Predicted), 24,
                          c.Forecast),
              c.Want)
        << c.Kp;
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

TEST_F(UiTest, TheLookAheadFollowsTheTable) {
  CopySet("today");
  SetClock(2023, 10, 9, 12, 0, 0, 0);
  Cycle(0);
  // Present 12-15 UTC: predicted 4.00; the next 24 h reach 4.67 at 18-21 UTC.
  EXPECT_EQ(Form->Tray().TrayToolTipText,
            "Kp 4.00 (4o) UNSETTLED \u00B7 next 24 h up to 4.67 (5-) \u00B7 Forecast issued 8 Oct "
            "12:30");
  const auto Slots = Geomag::AlertSlots(Docs.Load().Table, Clock.UTCNow(), 24);
  ASSERT_EQ(Slots.size(), 8u);  // the present slot and the seven after it
  EXPECT_TRUE(Slots.front().Present);
  EXPECT_EQ(Slots.front().Slot.Start(), DateTime::EncodeDateTime(2023, 10, 9, 12, 0, 0, 0));
  EXPECT_EQ(Slots.back().Slot.Start(), DateTime::EncodeDateTime(2023, 10, 10, 9, 0, 0, 0));
  // The default threshold (G1) is reached by the 4.67 of 18-21 UTC: one notification so far.
  EXPECT_EQ(Form->Tray().Episode.Record().Told.Storm, 5);
  // Far from the documents: no present value.
  SetClock(2023, 12, 1, 0, 0, 0, 0);
  Cycle(0);
  EXPECT_EQ(Form->Tray().TrayToolTipText,
            "Kp - \u00B7 next 24 h: no forecast \u00B7 Forecast issued 8 Oct 12:30");
  EXPECT_EQ(Form->Tray().Episode.Record().Told.Storm, -1);
}

TEST_F(UiTest, AlertSettings) {
  TestUtil::WriteFile(IniFile, "[Alert]\nTray=0\nKp=6\nAheadHours=12\n");
  MakeForm();
  EXPECT_FALSE(Form->Tray().AlertTray);
  EXPECT_EQ(Form->Tray().TrayIcon, nullptr);
  EXPECT_EQ(Form->Tray().Rule.ThresholdKp, 6);
  EXPECT_EQ(Form->Tray().Rule.AheadHours, 12);
  TestUtil::WriteFile(IniFile, "");
  MakeForm();
  EXPECT_TRUE(Form->Tray().AlertTray);
  EXPECT_EQ(Form->Tray().Rule.ThresholdKp, 5);
  EXPECT_EQ(Form->Tray().Rule.AheadHours, 24);
}

// Run by its own CTest entry inside dbus-run-session (AUROSCOPE_DBUS_TEST set); skipped
// elsewhere, so it never talks to a real desktop's notification service.
TEST_F(UiTest, StormNotificationOverTheSessionBus) {
  if (std::getenv("AUROSCOPE_DBUS_TEST") == nullptr) GTEST_SKIP() << "needs its own session bus";
  ASSERT_TRUE(QDBusConnection::sessionBus().isConnected());
  TestUtil::TServerProcess StandIn(
      {"/usr/bin/python3", std::string(AUROSCOPE_SOURCE_DIR) + "/scripts/notification-standin.py"});
  ASSERT_EQ(StandIn.FirstLine(10000), "ready");
  // The next line the service prints, while the window's events run ("" when none comes).
  const auto Read = [&StandIn](int Ms) {
    std::string Line;
    QElapsedTimer t;
    t.start();
    while (Line.empty() && t.elapsed() < Ms) {
      QCoreApplication::processEvents();
      Line = StandIn.FirstLine(50);
    }
    return Line;
  };
  // The service's answer (the notice's id) reaches the episode.
  const auto Settle = [] {
    for (int i = 0; i < 10; ++i) {
      QCoreApplication::processEvents();
      QTest::qWait(20);
    }
  };
  CopySet("today");  // 9 Oct 18-21 UTC: predicted 4.67, Kp 5 (G1)
  SetClock(2023, 10, 9, 12, 0, 0, 0);
  for (int i = 0; i < 4; ++i) {
    Cycle(i % 2);
    QTest::qWait(100);
  }
  // Exactly one, with the level in its text; none more after further cycles.
  EXPECT_EQ(Read(5000),
            "NOTIFY 1 0 Auroscope|Geomagnetic storm G1 expected \u00B7 Kp 4o now|Kp 4.67 (5-) "
            "predicted Mon 9 Oct 18:00\u201321:00 local");
  Cycle(0);
  SetClock(2023, 10, 9, 12, 1, 0, 0);
  Cycle(0);
  EXPECT_EQ(Read(1000), "");

  // SWPC's messages of another storm: the watch, then the extended warning in the same notice.
  EndForm();
  std::filesystem::copy_file(std::string(AUROSCOPE_FIXTURES) + "/messages/storm.json",
                             Dir.File(Geomag::MessagesFileName));
  MakeForm();
  SetClock(2026, 4, 25, 6, 0, 0, 0);
  Cycle(0);
  EXPECT_EQ(Read(5000),
            "NOTIFY 2 0 Auroscope|G2 watch|G2 watch: Sat 25 Apr G2, Sun 26 Apr G1, Mon 27 Apr none "
            "(UTC days)");
  Settle();
  SetClock(2026, 4, 26, 3, 0, 0, 0);
  Cycle(0);
  EXPECT_EQ(Read(5000),
            "NOTIFY 2 2 Auroscope|G2 watch, K5 warning|G2 watch: Sat 25 Apr G2, Sun 26 Apr G1, "
            "Mon 27 Apr none (UTC days)\\nK-index 5 expected Sat 25 Apr 18:30 \u2013 Sun 26 Apr "
            "15:00 local");
  Settle();
  // After a restart the watch's cancellation, which leaves nothing, closes the notice.
  EndForm();
  MakeForm();
  SetClock(2026, 4, 26, 17, 0, 0, 0);
  Cycle(0);
  EXPECT_EQ(Read(5000), "CLOSE 2");
  Cycle(0);
  EXPECT_EQ(Read(1000), "");
}

TEST_F(UiTest, SettingsAndRestartsDuringAStormSendNothingMore) {
  CopySet("today");
  SetClock(2023, 10, 9, 12, 0, 0, 0);  // G1 ahead at 18-21 UTC
  Cycle(0);
  EXPECT_EQ(Form->Tray().Notifier->SentCount, 1);
  // Any setting changed, and Preferences closed with OK, while the storm stands.
  Change(AppIni::TKey::AlertAheadHours, 12);
  Change(AppIni::TKey::Theme, std::string("night"));
  QTimer::singleShot(0, [] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    d->accept();
  });
  Form->PreferencesDialog();
  Cycle(0);
  EXPECT_EQ(Form->Tray().Notifier->SentCount, 1);
  // A restart within the episode sends nothing; a higher level later still does.
  EndForm();
  MakeForm();
  Cycle(0);
  EXPECT_EQ(Form->Tray().Notifier->SentCount, 0);
  EXPECT_EQ(Form->Tray().Episode.Record().Told.Storm, 5);
}

TEST_F(UiTest, TheNightKeyGoesBackToTheThemeTheUserHad) {
  struct {
    const char* Stored;
    TThemeKind First, Second;
  } const Cases[] = {{"Theme=Red", TThemeKind::System, TThemeKind::Red},
                     {"Theme= night ", TThemeKind::System, TThemeKind::Night},
                     {"Theme=light", TThemeKind::Night, TThemeKind::Light},
                     {"", TThemeKind::Night, TThemeKind::System}};
  for (const auto& c : Cases) {
    TestUtil::WriteFile(IniFile, std::string("[Display]\n") + c.Stored + "\n");
    MakeForm();
    Form->ToggleNightTheme();
    EXPECT_EQ(Form->Theme().Kind, c.First) << c.Stored;
    Form->ToggleNightTheme();
    EXPECT_EQ(Form->Theme().Kind, c.Second) << c.Stored;
  }
}
