// The radio row under the present Kp's label: in view and whole at the default size in every
// theme, with or without a place, clear of the sign and the tabs, its blackout in the theme's
// warning colour, and the whole line for screen readers.
#include <QLabel>
#include <filesystem>

#include "geomag/space/SolarRead.h"
#include "tests/ui/window/UiFixture.h"

TEST_F(UiTest, TheRadioRowUnderThePresentKp) {
  const Main::TRadioRow& Row = Form->RadioRow();
  Cycle(0);
  EXPECT_FALSE(Row.isVisible());  // nothing known: absent
  CopySet("today");
  const std::string Fx = std::string(AUROSCOPE_FIXTURES) + "/solar/";
  std::filesystem::copy_file(Fx + "xrays-6-hour.json", Dir.File(Geomag::XrayFileName));
  std::filesystem::copy_file(Fx + "noaa-scales.json", Dir.File(Geomag::ScalesFileName));
  SetClock(2023, 10, 9, 18, 6, 0, 2);
  Form->show();
  const QWidget* Sign = Form->findChild<QWidget*>(QStringLiteral("KpSignPaintBox"));
  const QWidget* Tabs = Form->findChild<QWidget*>(QStringLiteral("TabFrame"));
  ASSERT_TRUE(Sign != nullptr && Tabs != nullptr);
  for (const bool WithPlace : {false, true}) {
    if (WithPlace) SetPlace(AppIni::TPlace{true, 55.95, -3.19, "Edinburgh"});
    for (const char* Theme : {"light", "night", "red"}) {
      SetTheme(Theme);
      Cycle(0);
      QCoreApplication::processEvents();
      const std::string Case = std::string(Theme) + (WithPlace ? ", place" : "");
      ASSERT_EQ(Form->size(), Main::DesignedClient) << Case;
      ASSERT_TRUE(Row.isVisible()) << Case;
      EXPECT_TRUE(Form->rect().contains(Row.geometry())) << Case;
      EXPECT_FALSE(Row.geometry().intersects(Sign->geometry())) << Case;
      EXPECT_LE(Row.geometry().bottom(), Tabs->geometry().top()) << Case;
      // The longest form that fits, whole; the blackout (the scales' R1) in the warning colour.
      EXPECT_TRUE(Row.Words().Forms.contains(Row.Shown())) << Case;
      EXPECT_LE(QFontMetrics(Row.font()).horizontalAdvance(Row.Shown()), Row.width()) << Case;
      // At the default size the short form, which still names the blackout.
      EXPECT_EQ(Row.Shown(), QStringLiteral("SFI 150 \u00B7 A 51 \u00B7 C9.9 \u00B7 R1 S0 G2 "
                                            "\u00B7 HF blackout"))
          << Case;
      EXPECT_TRUE(Row.text().contains(ToQColor(Form->Chart().Theme().Warning).name())) << Case;
      EXPECT_EQ(Row.accessibleName(), Row.Words().Whole) << Case;
      EXPECT_TRUE(
          Row.accessibleName().contains(QStringLiteral("R1 radio blackout on the day side")))
          << Case;
    }
  }
  // A wider window shows the longest form.
  Form->resize(1100, 500);
  QCoreApplication::processEvents();
  EXPECT_EQ(Row.Shown(), Row.Words().Forms.first());
}

TEST_F(UiTest, AFlareNotifiesOnceWhenAskedForAndNotOverTheNightTheme) {
  // A flare from 18:01 UTC (20:01 local) that peaks at X1.0 at 18:02. The forecast's G1 storm
  // does not notify here: its popup would hold the flare's back for ten minutes.
  Change(AppIni::TKey::AlertStorm, 0);
  CopySet("today");
  TestUtil::WriteFile(
      Dir.File(Geomag::XrayFileName),
      R"([{"time_tag":"2023-10-09T18:00:00Z","satellite":18,"flux":2e-6,"energy":"0.1-0.8nm"},)"
      R"({"time_tag":"2023-10-09T18:01:00Z","satellite":18,"flux":6e-5,"energy":"0.1-0.8nm"},)"
      R"({"time_tag":"2023-10-09T18:02:00Z","satellite":18,"flux":1e-4,"energy":"0.1-0.8nm"},)"
      R"({"time_tag":"2023-10-09T18:03:00Z","satellite":18,"flux":5.2e-5,"energy":"0.1-0.8nm"}])");
  std::vector<Main::TNotification> Sent;
  // A new window, made before the flare (its first cycle runs as it is made), then 18:03.
  auto Start = [&] {
    EndForm();
    SetClock(2023, 10, 9, 17, 55, 0, 2);
    MakeForm();
    Form->Tray().Notifier->Fallback = [&Sent](const Main::TNotification& n) {
      if (n.Summary.startsWith(QStringLiteral("X-ray"))) Sent.push_back(n);
    };
    SetClock(2023, 10, 9, 18, 3, 0, 2);
  };
  Start();
  Cycle(0);
  EXPECT_TRUE(Sent.empty());  // off by default
  std::filesystem::remove(Dir.File("SolarAlert.txt"));
  Change(AppIni::TKey::AlertFlares, 1);
  Start();
  Cycle(0);
  ASSERT_EQ(Sent.size(), 1u);
  EXPECT_EQ(Sent[0].Summary, "X-ray flare X1.0 \u00B7 R3 radio blackout on the day side");
  EXPECT_EQ(Sent[0].Body,
            "GOES X-ray flux at X1.0 at 20:02 local: HF radio fades on the sunlit "
            "side of the Earth.");
  // The same flare a minute on, and after a restart: told once.
  SetClock(2023, 10, 9, 18, 4, 0, 2);
  Cycle(0);
  Start();
  Cycle(0);
  EXPECT_EQ(Sent.size(), 1u);
  // With the night theme a new flare pops nothing up; the tray's tooltip names the blackout
  // (the present M5.2 an R2).
  std::filesystem::remove(Dir.File("SolarAlert.txt"));
  SetTheme("night");
  Start();
  Cycle(0);
  EXPECT_EQ(Sent.size(), 1u);
  EXPECT_TRUE(Form->Tray().TrayToolTipText.contains(QStringLiteral("R2 radio blackout")))
      << Form->Tray().TrayToolTipText.toStdString();
}
