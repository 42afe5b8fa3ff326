// SWPC's watches, warnings and alerts in the interface: the watch's band and the warnings'
// strip on the chart, the read-out, the bars' names, the tray's tooltip, the data panel, the
// list of messages and the command line's JSON. The messages are SWPC's published form
// (tests/fixtures/messages): a superseding watch, a cancellation spelled "Bellow", an extended
// and an expired warning, mixed line ends, and a watch issued on 30 December for 31 December
// to 2 January.
#include <QJsonArray>
#include <QTest>
#include <QTreeWidget>

#include "tests/ui/window/UiFixture.h"
#include "ui/chart/WatchBand.h"
#include "ui/cli/CommandLine.h"
#include "ui/window/MessagesDialog.h"

using namespace Main;

namespace {

const std::string Fx = std::string(AUROSCOPE_FIXTURES) + "/messages/";

}  // namespace

TEST_F(UiTest, TheReadoutTheBarsAndTheTrayNameTheWatch) {
  CopySet("today");
  std::filesystem::copy_file(Fx + "storm.json", Dir.File(Geomag::MessagesFileName));
  SetClock(2026, 4, 25, 6, 0, 0, 0);
  Cycle(0);
  TChartView& Chart = Form->ChartView();
  ASSERT_TRUE(Chart.Snapshot());
  ASSERT_EQ(Chart.Snapshot()->Events.size(), 6u);
  // Positions 16.. are 25 Apr; 8.. 24 Apr, whose G1 watch was superseded.
  EXPECT_TRUE(Chart.BarName(17).endsWith("; G2 watch, K4 warning"))
      << Chart.BarName(17).toStdString();
  EXPECT_TRUE(Chart.BarName(20).endsWith("12:00\u201315:00 local): no value; G2 watch"))
      << Chart.BarName(20).toStdString();
  EXPECT_TRUE(Chart.BarName(24).endsWith("; G1 watch")) << Chart.BarName(24).toStdString();
  EXPECT_FALSE(Chart.BarName(8).contains("watch")) << Chart.BarName(8).toStdString();
  const TChartGeometry g = Form->Chart().Geometry(TView::Detailed);
  EXPECT_TRUE(Chart.ReadoutText(g.PositionX(17) + 2, 100).endsWith("; G2 watch, K4 warning"));
  EXPECT_TRUE(Form->Tray().TrayToolTipText.section('\n', 0, 0).endsWith(" \u00B7 G2 watch"))
      << Form->Tray().TrayToolTipText.toStdString();
  // The data panel lists the product; a failed download says why.
  EXPECT_TRUE(Form->DataPanel().toolTip().contains(
      "Watches and alerts: 2 in force; newest issued 25 Apr 02:55 (3 h ago)"))
      << Form->DataPanel().toolTip().toStdString();
  Geomag::TNowReport Report;
  Report.Messages.Outcome = Geomag::TDocOutcome::Failed;
  Report.Messages.Why = {{false, Geomag::TReason(Geomag::TReasonCode::HttpStatus, 404)}};
  Form->Model().SetNowReport(Report);
  EXPECT_TRUE(Form->DataPanel().toolTip().contains("; last download failed: HTTP 404"))
      << Form->DataPanel().toolTip().toStdString();
  // The year-end watch, the evening it was issued: named by its first day.
  std::filesystem::copy_file(Fx + "year-end.json", Dir.File(Geomag::MessagesFileName),
                             std::filesystem::copy_options::overwrite_existing);
  SetClock(2026, 12, 30, 21, 0, 0, 0);
  Cycle(0);
  EXPECT_TRUE(
      Form->Tray().TrayToolTipText.section('\n', 0, 0).endsWith(" \u00B7 G1 watch from Thu 31 Dec"))
      << Form->Tray().TrayToolTipText.toStdString();
}

TEST_F(UiTest, TheListOfMessagesShowsEachOnesTextAsPlainText) {
  CopySet("today");
  std::filesystem::copy_file(Fx + "storm.json", Dir.File(Geomag::MessagesFileName));
  SetClock(2026, 4, 25, 6, 0, 0, 0);
  Cycle(0);
  Form->show();
  QApplication::setActiveWindow(Form.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  QTest::keyClick(Form.get(), Qt::Key_W, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return Form->Messages() != nullptr && Form->Messages()->isVisible(); }, 10000));
  TMessagesDialog& d = *Form->Messages();
  EXPECT_FALSE(d.List->accessibleName().isEmpty());
  EXPECT_FALSE(d.TextView->accessibleName().isEmpty());
  // In force first, then ended; newest first in each; those not yet issued left out.
  QStringList Rows;
  for (int i = 0; i < d.List->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* Item = d.List->topLevelItem(i);
    Rows << Item->text(5) + " " + Item->text(0) + " " + Item->text(1) + " " + Item->text(2);
  }
  EXPECT_EQ(Rows, QStringList({"WARK04/4100 in force Warning K4", "WATA30/290 in force Watch G2",
                               "WATA20/1150 superseded by WATA30/290 Watch G1"}));
  EXPECT_EQ(d.List->topLevelItem(1)->text(4), "Sat 25 Apr 00:00 \u2013 Mon 27 Apr 00:00");
  d.List->setCurrentItem(d.List->topLevelItem(1));
  const QString Text = d.TextView->toPlainText();
  EXPECT_TRUE(Text.startsWith("Space Weather Message Code: WATA30\nSerial Number: 290\n"))
      << Text.toStdString();
  EXPECT_TRUE(Text.contains("Apr 25:  G2 (Moderate)"));
  EXPECT_FALSE(Text.contains('\r'));
  // Without a place nothing is said of one; with a place, what the message means there: the G2
  // watch reaches Tromsø on its two storm days (UTC), not Paris.
  EXPECT_TRUE(d.MeaningLabel->isHidden());
  SetPlace({true, 69.65, 18.96, "Troms\u00F8"});
  Cycle(0);
  EXPECT_EQ(d.MeaningLabel->text(),
            "At Troms\u00F8: G2 means Kp 6, aurora possible low in the north on your nights Sat, "
            "Sun");
  EXPECT_EQ(d.List->currentItem()->toolTip(0), d.MeaningLabel->text());
  SetPlace({true, 48.86, 2.35, "Paris"});
  Cycle(0);
  EXPECT_EQ(d.MeaningLabel->text(),
            "At Paris: G2 means Kp 6, below the Kp 7o needed low in the north");
  SetPlace({});
  Cycle(0);
  // A later cycle keeps the selection; the cancellation ("Bellow G1") moves the watch down.
  SetClock(2026, 4, 26, 17, 0, 0, 0);
  Cycle(0);
  EXPECT_EQ(d.List->currentItem()->text(5), "WATA30/290");
  EXPECT_EQ(d.List->currentItem()->text(0), "cancelled by WATA30/291");
  // A message's text is characters, never markup.
  TestUtil::WriteFile(
      Dir.File(Geomag::MessagesFileName),
      R"([{"product_id":"K04W","issue_datetime":"2026-04-26 16:00:00.000","message":)"
      R"("Space Weather Message Code: WARK04\r\nSerial Number: 7\r\nIssue Time: 2026 Apr 26 1600 UTC\r\n\r\n)"
      R"(WARNING: Geomagnetic K-index of 4 expected <b>bold</b> <img src=x>\nValid From: 2026 Apr 26 1600 UTC\n)"
      R"(Valid To: 2026 Apr 26 2300 UTC\n"}])");
  Cycle(0);
  ASSERT_EQ(d.List->topLevelItemCount(), 1);
  d.List->setCurrentItem(d.List->topLevelItem(0));
  EXPECT_TRUE(d.TextView->toPlainText().contains("expected <b>bold</b> <img src=x>"));
  EXPECT_EQ(d.TextView->document()->toPlainText(), d.TextView->toPlainText());
  // Once it has ended, the list says plainly that nothing is in force.
  SetClock(2026, 4, 27, 6, 0, 0, 0);
  Cycle(0);
  EXPECT_EQ(d.SummaryLabel->text(), "No watches, warnings or alerts in force.");
  d.close();
}

TEST_F(UiTest, OneNoticePerEpisodeAndNoneOverTheNightThemes) {
  // Messages alone: the window's first cycle, at the fixture's clock, has no storm to tell.
  std::filesystem::copy_file(Fx + "storm.json", Dir.File(Geomag::MessagesFileName));
  const std::string Record = Dir.File("AlertEpisode.txt");
  std::vector<TNotification> Sent;
  // A new window over the settings as they are, told nothing yet unless Keep.
  auto Start = [&](bool Keep = false) {
    EndForm();
    if (!Keep) std::filesystem::remove(Record);
    MakeForm();
    Form->Tray().Notifier->Fallback = [&Sent](const TNotification& n) { Sent.push_back(n); };
  };
  // Without a place the threshold is G1: the G2 watch notifies, the K4 warning does not.
  Start();
  SetClock(2026, 4, 25, 6, 0, 0, 0);
  Cycle(0);
  Cycle(1);
  EXPECT_EQ(Form->Tray().Notifier->SentCount, 1);
  ASSERT_EQ(Sent.size(), 1u);
  EXPECT_EQ(Sent[0].Summary, "G2 watch");
  EXPECT_EQ(Sent[0].Body, "G2 watch: Sat 25 Apr G2, Sun 26 Apr G1, Mon 27 Apr none (UTC days)");
  // A restart tells nothing again; the extended warning grows the episode's notice.
  Start(true);
  SetClock(2026, 4, 26, 3, 0, 0, 0);
  Cycle(0);
  EXPECT_EQ(Form->Tray().Notifier->SentCount, 1);
  ASSERT_EQ(Sent.size(), 2u);
  EXPECT_EQ(Sent[1].Summary, "G2 watch, K5 warning");
  EXPECT_TRUE(
      Sent[1].Body.endsWith("\nK-index 5 expected Sat 25 Apr 18:30 \u2013 Sun 26 Apr 15:00 local"))
      << Sent[1].Body.toStdString();
  EXPECT_NE(TestUtil::ReadFile(Record).find("Told=WATA30/290 "), std::string::npos);
  // The cancellation leaves nothing: the episode ends (its notice closed where it has an id).
  SetClock(2026, 4, 26, 17, 0, 0, 0);
  Cycle(0);
  EXPECT_EQ(Form->Tray().Episode.Record().Until, 0);
  EXPECT_EQ(Form->Tray().Notifier->SentCount, 1);
  // The night and red themes pop nothing up: the tray's tooltip carries the headline. The
  // user may ask for popups; and may leave a kind out.
  const struct {
    const char* Name;
    const char* Theme;
    int NightPopups, Watches, Sent;
  } Cases[] = {{"night", "night", 0, 1, 0},
               {"red", "red", 0, 1, 0},
               {"night, popups asked for", "night", 1, 1, 1},
               {"light", "light", 0, 1, 1},
               {"watches left out", "light", 0, 0, 0}};
  for (const auto& c : Cases) {
    Change(AppIni::TKey::AlertNightPopups, c.NightPopups);
    Change(AppIni::TKey::AlertWatches, c.Watches);
    SetTheme(c.Theme);
    Start();
    SetClock(2026, 4, 25, 6, 0, 0, 0);
    Cycle(0);
    EXPECT_EQ(Form->Tray().Notifier->SentCount, c.Sent) << c.Name;
    // Without a popup the episode's headline is the tooltip's first line.
    EXPECT_EQ(Form->Tray().TrayToolTipText.startsWith("G2 watch\n"), c.Sent == 0 && c.Watches == 1)
        << c.Name << ": " << Form->Tray().TrayToolTipText.toStdString();
  }
  // With the alert off, nothing.
  Change(AppIni::TKey::AlertKp, 0);
  Start();
  Cycle(0);
  EXPECT_EQ(Form->Tray().Notifier->SentCount, 0);
}
