// The pointer read-out and the present-Kp label and sign.
#include "UiFixture.h"

using namespace Main;

// Each case points at one position on a tab, 0 for the detailed view and 1 for the outlook. The
// plot spans columns 32..671 and rows 32..255, and any position outside it returns 9999. In the
// detailed view a three-hour slot is 16 columns and a day is 128; in the outlook a day is 16
// columns from 26 Sep.
TEST_F(UiTest, CoordToKpDataTable) {
  CopySet("today");
  SetClock(2023, 10, 9, 12, 0, 0, 2);  // two hours east
  // Worked example: column 47 is 15 columns into the first slot. That is 15/128 of a day, or 2 h
  // 48 min past 00:00 UTC, so 04:48 at two hours east.
  struct {
    const char* Name;
    int Tab, X, Y, Result;
    int Day, Hour, Min;  // local time of the position (October 2023)
    QString Num, ClassName;
  } const Cases[] = {
      {"left of the plot", 0, 31, 100, 9999, 0, 0, 0, "", ""},
      {"above the plot", 0, 100, 31, 9999, 0, 0, 0, "", ""},
      {"right of the plot", 0, 672, 100, 9999, 0, 0, 0, "", ""},
      {"below the plot", 0, 100, 256, 9999, 0, 0, 0, "", ""},
      {"first slot, 7 Oct 00:00 UTC", 0, 32, 32, 0, 7, 2, 0, "4", "UNSETTLED"},
      {"first slot, last column", 0, 47, 100, 0, 7, 4, 48, "4", "UNSETTLED"},  // 15/128 day
      {"second slot", 0, 48, 100, 0, 7, 5, 0, "1", "QUIET"},
      {"second day", 0, 160, 100, 0, 8, 2, 0, "4", "UNSETTLED"},
      {"predicted 9 Oct 18-21 UTC", 0, 32 + 256 + 96, 100, 0, 9, 20, 0, "5", "STORM"},
      {"no value on 11 Oct", 0, 32 + 512, 100, 0, 11, 2, 0, "-", "-"},
      {"last pixel, local time on the next day", 0, 671, 255, 0, 12, 1, 48, "-", "-"},
      {"outlook first day", 1, 32, 100, 0, 26, 2, 0, "6", "STORM"},
      {"outlook second day", 1, 48, 100, 0, 27, 2, 0, "6", "STORM"},
      {"outlook, a predicted maximum", 1, 32 + 16 * 16, 100, 0, 12, 2, 0, "2", "QUIET"},
  };
  for (const auto& c : Cases) {
    Cycle(c.Tab);
    ASSERT_TRUE(Form->DataReady) << c.Name;
    // These sentinels match no real result, so a miss can be shown to leave every output
    // untouched.
    TDateTime DT = -7;
    int Kp = -7;
    QString Num = "x", Name = "x";
    EXPECT_EQ(Form->CoordToKpData(c.X, c.Y, DT, Kp, Num, Name), c.Result) << c.Name;
    if (c.Result != 0) {
      EXPECT_EQ(DT, -7) << c.Name;
      EXPECT_EQ(Num, "x") << c.Name;
      continue;
    }
    const auto f = DateTime::DecodeDateTime(DT);
    // Outlook days above 20 fall in September, because the outlook starts on 26 Sep; column 32 +
    // 16 * 16 is sixteen days later, 12 Oct.
    EXPECT_EQ(f.Month, c.Tab == 1 && c.Day > 20 ? 9 : 10) << c.Name;  // the outlook from 26 Sep
    EXPECT_EQ(f.Day, c.Day) << c.Name;
    EXPECT_EQ(f.Hour, c.Hour) << c.Name;
    EXPECT_EQ(f.Min, c.Min) << c.Name;
    EXPECT_EQ(Num, c.Num) << c.Name;
    EXPECT_EQ(Name, c.ClassName) << c.Name;
    // A missing value reads "-" in the text and comes back as Kp -1.
    EXPECT_EQ(Kp, c.Num == "-" ? -1 : c.Num.toInt()) << c.Name;
  }
}

TEST_F(UiTest, MouseReadoutWritesTheStatusLine) {
  CopySet("today");
  SetClock(2023, 10, 9, 12, 0, 0, 0);
  // Before any successful cycle the read-out is silent.
  Form->StatusBarWriteln("title");
  Form->SolarPaintBoxMouseMove(100, 100);
  EXPECT_EQ(Status(), "title");
  Cycle(0);
  Form->SolarPaintBoxMouseMove(48, 100);
  EXPECT_EQ(Status(), "Local: Saturday  Saturday, 7 October 2023  03:00  Kp: 1, QUIET");
  // The same position again writes nothing, even after the status changed.
  Form->StatusBarWriteln("other");
  Form->SolarPaintBoxMouseMove(48, 100);
  EXPECT_EQ(Status(), "other");
  // Outside the plot area the last text stays.
  Form->SolarPaintBoxMouseMove(5, 5);
  EXPECT_EQ(Status(), "other");
  // Leaving the plot clears the status whatever it holds, an error message included.
  Form->SolarPaintBoxMouseLeave();
  EXPECT_EQ(Status(), "");
  Form->StatusBarWriteln("Error processing data");
  Form->SolarPaintBoxMouseLeave();
  EXPECT_EQ(Status(), "");
}

TEST_F(UiTest, PresentKpLabelAndSign) {
  auto* Label = Form->findChild<QLabel*>(QStringLiteral("KpLabel"));
  // Before any ShowPresentKp the label has dashes for both the time and the value.
  EXPECT_EQ(Label->text(), "Local: - Kp: -");
  const TDateTime Local = DateTime::EncodeDateTime(2017, 7, 8, 16, 5, 0, 0);
  // Kp 12, outside 0..9, is handled like -1: a dash in the text and the chart background in the
  // sign.
  struct {
    int Kp;
    TColor Colour;
    QString Text;
  } const Cases[] = {{4, 0x00FFFF, "    Local: 2017-07-08  16:05,  Kp: 4"},
                     {0, 0x00FF00, "    Local: 2017-07-08  16:05,  Kp: 0"},
                     {9, 0x0010E0, "    Local: 2017-07-08  16:05,  Kp: 9"},
                     {-1, Form->ChartBackground(), "    Local: 2017-07-08  16:05,  Kp: -"},
                     {12, Form->ChartBackground(), "    Local: 2017-07-08  16:05,  Kp: -"}};
  for (const auto& c : Cases) {
    Form->ShowPresentKp(Local, c.Kp);
    EXPECT_EQ(Label->text(), c.Text);
    const TBitmap& s = Form->KpSignBitmap();
    // Both opposite corners carry the case's colour, so the ground fills the whole 125 by 25
    // picture.
    EXPECT_EQ(s.Pixel(0, 0), c.Colour) << c.Kp;
    EXPECT_EQ(s.Pixel(124, 24), c.Colour) << c.Kp;
    // Black glyphs centred: ink in the middle column band, none at the edges.
    bool Ink = false;
    // Columns 50..74 are the sign's centre; column 1 at the left edge must stay free of ink.
    for (int y = 0; y < 25; ++y)
      for (int x = 50; x < 75; ++x) Ink = Ink || s.Pixel(x, y) == Black;
    EXPECT_TRUE(Ink) << c.Kp;
    for (int y = 0; y < 25; ++y) EXPECT_NE(s.Pixel(1, y), Black) << c.Kp;
  }
}

TEST_F(UiTest, CycleShowsThePresentKpOfItsView) {
  CopySet("today");
  // With offset 0, local time equals UTC, so the label shows the clock unchanged.
  SetClock(2023, 10, 9, 19, 30, 0, 0);  // 9 Oct 18-21 UTC: predicted 5
  Cycle(0);
  auto* Label = Form->findChild<QLabel*>(QStringLiteral("KpLabel"));
  EXPECT_EQ(Label->text(), "    Local: 2023-10-09  19:30,  Kp: 5");
  // This is the same colour the sign test expects for Kp 9.
  EXPECT_EQ(Form->KpSignBitmap().Pixel(0, 0), 0x0010E0u);
  Cycle(1);  // the day's maximum, also 5
  EXPECT_EQ(Label->text(), "    Local: 2023-10-09  19:30,  Kp: 5");
  // No slot covers this clock, so the value is "-" and the sign falls back to the chart
  // background.
  SetClock(2023, 12, 1, 0, 0, 0, 0);  // far after the documents: no present value
  Cycle(0);
  EXPECT_EQ(Label->text(), "    Local: 2023-12-01  00:00,  Kp: -");
  EXPECT_EQ(Form->KpSignBitmap().Pixel(0, 0), Form->ChartBackground());
}
