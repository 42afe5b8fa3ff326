// The tray in the window: the look-ahead following the table, the alert settings, the
// notification over a real session bus to a stand-in notification service, settings and restarts
// during a storm, and the night key.
#include <QDBusConnection>
#include <QElapsedTimer>
#include <QTest>
#include <filesystem>

#include "tests/common/ServerProcess.h"
#include "tests/ui/window/UiFixture.h"

using namespace Main;

TEST_F(UiTest, TheLookAheadFollowsTheTable) {
  CopySet("today");
  SetClock(2023, 10, 9, 12, 0, 0, 0);
  Cycle(0);
  // Present 12-15 UTC: predicted 4.00; the next 24 h reach 4.67 at 18-21 UTC.
  EXPECT_EQ(Form->Tray().TrayToolTipText,
            "Kp 4.00 (4o) UNSETTLED\nnext 24 h up to 4.67 (5-) \u00B7 Forecast issued 8 Oct "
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
            "Kp -\nnext 24 h: no forecast \u00B7 Forecast issued 8 Oct 12:30");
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

TEST_F(UiTest, TheNightKeyCyclesTheUsersThemeNightAndRed) {
  using K = TThemeKind;
  struct {
    const char* Stored;
    TThemeKind Cycle[4];
  } const Cases[] = {{"Theme=Red", {K::System, K::Night, K::Red, K::System}},
                     {"Theme= night ", {K::Red, K::System, K::Night, K::Red}},
                     {"Theme=light", {K::Night, K::Red, K::Light, K::Night}},
                     {"", {K::Night, K::Red, K::System, K::Night}}};
  for (const auto& c : Cases) {
    TestUtil::WriteFile(IniFile, std::string("[Display]\n") + c.Stored + "\n");
    MakeForm();
    for (int i = 0; i < 4; ++i) {
      Form->ToggleNightTheme();
      EXPECT_EQ(Form->Theme().Kind, c.Cycle[i]) << c.Stored << " press " << i + 1;
    }
  }
}
