// SWPC's watches and warnings on the chart (tests/fixtures/messages): the watch's band over
// exactly its days in both views and every theme, a watch issued on 30 December for 31 December
// to 2 January, and only the watch and warnings in force drawn.
#include <QTest>

#include "tests/ui/common/RoomFixture.h"
#include "ui/chart/ChartTheme.h"
#include "ui/chart/KpChart.h"
#include "ui/chart/WatchBand.h"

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
