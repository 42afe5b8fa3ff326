// SWPC's watches, warnings and alerts in the interface: the watch's band and the warnings'
// strip on the chart, the read-out, the bars' names, the tray's tooltip, the data panel, the
// list of messages and the command line's JSON. The messages are SWPC's published form
// (tests/fixtures/messages): a superseding watch, a cancellation spelled "Bellow", an extended
// and an expired warning, mixed line ends, and a watch issued on 30 December for 31 December
// to 2 January.
#include <QJsonArray>
#include <QTest>
#include <QTreeWidget>

#include "tests/ui/UiFixture.h"
#include "ui/chart/WatchBand.h"
#include "ui/cli/CommandLine.h"
#include "ui/window/MessagesDialog.h"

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

// WCAG's contrast ratio of two colours.
double Contrast(TColor a, TColor b) {
  auto L = [](TColor c) {
    auto Part = [c](int Shift) {
      const double v = ((c >> Shift) & 0xFF) / 255.0;
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * Part(0) + 0.7152 * Part(8) + 0.0722 * Part(16);
  };
  const double x = L(a), y = L(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// The columns of Row from X0 to X1 (excluded) that are not Color.
std::vector<int> OtherColumns(const TBitmap& b, int Row, int X0, int X1, TColor Color) {
  std::vector<int> Out;
  for (int x = X0; x < X1; ++x) {
    if (b.Pixel(x, Row) != Color) Out.push_back(x);
  }
  return Out;
}

}  // namespace

TEST(Messages, TheYearEndWatchBandsExactlyItsDaysInBothViewsAndEveryTheme) {
  const TSnapshot s = SnapshotWith("year-end.json", At(2026, 12, 31, 12), DayOf(At(2027, 1, 10)));
  const QPalette Light = QApplication::palette();
  for (const char* Theme : {"light", "night", "red"}) {
    SCOPED_TRACE(Theme);
    TKpChart Chart(684, 281, TChartTheme::Named(QString::fromLatin1(Theme), Light));
    Chart.SetEvents(s.Events);
    const TWatchColors Colors = TWatchColors::Of(Chart.Theme());
    // Detailed Forecast from 29 Dec: 31 Dec G1, 1 Jan G2, 2 Jan G1, columns 288 to the frame.
    Chart.Draw(TView::Detailed, s.Table(), s.Now, 0);
    const TChartGeometry g = Chart.Geometry(TView::Detailed);
    const TWatchRows Rows = TWatchRows::Of(g);
    const TBitmap& b = Chart.Picture();
    // Across the band's last row only the local midnights' lines and the now marker differ.
    EXPECT_EQ(OtherColumns(b, Rows.BandBottom - 1, 288, 671, Colors.Band),
              (std::vector<int>{352, 353, 415, 543}));
    EXPECT_NE(b.Pixel(286, Rows.BandTop), Colors.Band);  // 30 Dec, the day of issue
    EXPECT_NE(b.Pixel(671, Rows.BandTop), Colors.Band);  // the frame
    EXPECT_NE(b.Pixel(300, Rows.BandBottom), Colors.Band);
    // Each day's label in ink that reads on the band.
    for (int Left : {288, 416, 544}) {
      double Best = 0;
      for (int y = Rows.BandTop; y < Rows.BandBottom; ++y)
        for (int x = Left; x < Left + 60; ++x)
          Best = std::max(Best, Contrast(b.Pixel(x, y), Colors.Band));
      EXPECT_GE(Best, 4.5) << Left;
    }
    EXPECT_GE(Contrast(Colors.Ink, Colors.Band), 4.5);
    // The Long Outlook up to 10 Jan: one band over positions 29..31 (31 Dec .. 2 Jan).
    Chart.Draw(TView::Outlook, s.Table(), s.Now, 0);
    const TChartGeometry o = Chart.Geometry(TView::Outlook);
    EXPECT_EQ(OtherColumns(b, Rows.BandBottom - 1, o.PositionX(29), o.PositionX(32), Colors.Band),
              (std::vector<int>{504, 505}));  // the now marker
    EXPECT_NE(b.Pixel(o.PositionX(29) - 1, Rows.BandTop), Colors.Band);
    EXPECT_NE(b.Pixel(o.PositionX(32), Rows.BandTop), Colors.Band);
  }
}

TEST(Messages, OnlyTheWatchAndWarningsInForceAreDrawn) {
  const Geomag::TDayTable Table = DayOf(At(2026, 4, 27));
  TKpChart Plain(684, 281, TChartTheme::Light(0xF0F0F0));
  TKpChart Marked(684, 281, TChartTheme::Light(0xF0F0F0));
  const TWatchColors Colors = TWatchColors::Of(Marked.Theme());
  const TWatchRows Rows = TWatchRows::Of(Marked.Geometry(TView::Detailed));
  // 25 Apr 06:00: the G2 watch 290 superseded the G1 watch of 24 Apr; the K4 warning runs
  // 02:55-12:00. The view starts on 23 Apr.
  TSnapshot s = SnapshotWith("storm.json", At(2026, 4, 25, 6), Table);
  Marked.SetEvents(s.Events);
  Marked.Draw(TView::Detailed, Table, s.Now, 0);
  const TBitmap& b = Marked.Picture();
  EXPECT_NE(b.Pixel(200, Rows.BandBottom - 1), Colors.Band);  // 24 Apr: superseded
  EXPECT_EQ(b.Pixel(400, Rows.BandBottom - 1), Colors.Band);  // 25 Apr: G2
  EXPECT_EQ(b.Pixel(500, Rows.BandBottom - 1), Colors.Band);  // 26 Apr: G1
  EXPECT_NE(b.Pixel(560, Rows.BandBottom - 1), Colors.Band);  // 27 Apr: none
  // The strip from 02:55 (column 288 + 15) to 12:00 (column 352).
  EXPECT_EQ(OtherColumns(b, Rows.StripTop, 300, 360, Colors.Strip),
            (std::vector<int>{300, 301, 302, 320, 321, 352, 353, 354, 355, 356, 357, 358, 359}));
  // Later the watch is cancelled ("Bellow G1") and every warning has ended: the chart is the
  // one drawn without messages, pixel for pixel.
  for (TDateTime Now : {At(2026, 4, 26, 17), At(2026, 4, 28)}) {
    s = SnapshotWith("storm.json", Now, Table);
    Marked.SetEvents(s.Events);
    for (TView View : {TView::Detailed, TView::Outlook}) {
      Marked.Draw(View, Table, Now, 0);
      Plain.Draw(View, Table, Now, 0);
      EXPECT_TRUE(Marked.Picture().Image() == Plain.Picture().Image());
    }
  }
}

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
  EXPECT_TRUE(Form->Tray().TrayToolTipText.endsWith(" \u00B7 G2 watch"))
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
  EXPECT_TRUE(Form->Tray().TrayToolTipText.endsWith(" \u00B7 G1 watch from Thu 31 Dec"))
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
    EXPECT_EQ(Form->Tray().TrayToolTipText.endsWith("\nG2 watch"), c.Sent == 0 && c.Watches == 1)
        << c.Name << ": " << Form->Tray().TrayToolTipText.toStdString();
  }
  // With the alert off, nothing.
  Change(AppIni::TKey::AlertKp, 0);
  Start();
  Cycle(0);
  EXPECT_EQ(Form->Tray().Notifier->SentCount, 0);
}
