// The user's place: the dialog, the line on the chart, the words in the read-out and the tray,
// and the alert's threshold.
#include <QMenu>
#include <QTest>

#include "tests/ui/window/UiFixture.h"
#include "ui/window/PlaceDialog.h"

using namespace Main;

namespace {

constexpr TColor Magenta = 0xFF00FF;

AppIni::TPlace PlaceAt(double Lat, double Lon, const std::string& Name = "") {
  return AppIni::TPlace{true, Lat, Lon, Name};
}

// The columns of a row that hold the line's colour.
std::vector<int> LineColumns(const TBitmap& b, int Row, int From, int To) {
  std::vector<int> x;
  for (int c = From; c < To; ++c)
    if (b.Pixel(c, Row) == Magenta) x.push_back(c);
  return x;
}

}  // namespace

TEST_F(UiTest, PlaceDialogChecksAndWritesTheSettings) {
  TestUtil::WriteFile(IniFile, "[MainUI]\nLeft=3\n");
  AppIni::TSettings FromFile(IniFile);
  TPlaceDialog Dialog(Form.get(), FromFile);
  Dialog.LatitudeEdit->setText("95");
  Dialog.LongitudeEdit->setText("-3.19");
  Dialog.accept();
  EXPECT_NE(Dialog.result(), QDialog::Accepted);
  EXPECT_EQ(Dialog.MessageLabel->text(),
            "Latitude must be a number from -90 to 90 (degrees, north positive).");
  EXPECT_EQ(TestUtil::ReadFile(IniFile), "[MainUI]\nLeft=3\n");
  Dialog.LatitudeEdit->setText("55,95");
  Dialog.LongitudeEdit->setText("west");
  Dialog.accept();
  EXPECT_EQ(Dialog.MessageLabel->text(),
            "Longitude must be a number from -180 to 180 (degrees, east positive).");
  // Hemisphere letters and minutes are read too, and the dialog says what it understood.
  struct {
    const char *Lat, *Lon, *Understood;
  } const Forms[] = {
      {"42.88 S", "147\u00B0 20\u2032 E", "Understood: 42.8800\u00B0 S, 147.3333\u00B0 E"},
      {"55\u00B0 57' N", "3 11 18 W", "Understood: 55.9500\u00B0 N, 3.1883\u00B0 W"},
      {"55.95", "3 N", ""},
      {"", "", ""},
  };
  for (const auto& f : Forms) {
    Dialog.LatitudeEdit->setText(QString::fromUtf8(f.Lat));
    Dialog.LongitudeEdit->setText(QString::fromUtf8(f.Lon));
    EXPECT_EQ(Dialog.UnderstoodLabel->text(), QString::fromUtf8(f.Understood)) << f.Lat;
  }
  // A valid place is written (atomically, as every settings write) and the dialog closes.
  Dialog.LatitudeEdit->setText("55,95");
  Dialog.LongitudeEdit->setText("-3.19");
  Dialog.NameEdit->setText(" Edinburgh ");
  Dialog.accept();
  EXPECT_EQ(Dialog.result(), QDialog::Accepted);
  EXPECT_EQ(TestUtil::ReadFile(IniFile),
            "[MainUI]\nLeft=3\n[Location]\nLatitude=55.9500\nLongitude=-3.1900\nName=Edinburgh\n");
  EXPECT_EQ(Dialog.Place.Name, "Edinburgh");
  // A settings file that cannot be written: the dialog says so and stays.
  std::filesystem::rename(IniFile, Dir.File("moved.ini"));
  std::filesystem::create_directory(IniFile);  // a folder where the file should be
  TPlaceDialog Again(Form.get(), FromFile);
  EXPECT_EQ(Again.LatitudeEdit->text(), "55.9500");
  Again.accept();
  EXPECT_NE(Again.result(), QDialog::Accepted);
  EXPECT_EQ(Again.MessageLabel->text(), "The settings file could not be written; it is unchanged.");
  // The chart's right-click menu and the form open it.
  auto* Menu = Form->findChild<QMenu*>("ChartMenu");
  ASSERT_NE(Menu, nullptr);
  EXPECT_EQ(Menu->actions().value(0)->text(), QString::fromUtf8("My place\u2026"));
}

TEST_F(UiTest, ThePlacesLineOnBothViews) {
  CopySet("today");
  Cycle(0);
  EXPECT_TRUE(LineColumns(Form->Chart().Picture(), 90, 32, 671).empty());  // no place, no line
  SetPlace(PlaceAt(55.95, -3.19, "Edinburgh"));  // 20 thirds: row 250 - 8 x 20
  ASSERT_EQ(Form->Place().Thirds(), 20);
  for (int View : {0, 1}) {
    Cycle(View);
    const TBitmap& b = Form->Chart().Picture();
    const auto Cols = LineColumns(b, 90, 32, 671);
    ASSERT_FALSE(Cols.empty()) << View;
    EXPECT_EQ(Cols.front(), 32);
    // Dashes: 6 on, 4 off.
    for (int x : {32, 37, 42, 662}) EXPECT_EQ(b.Pixel(x, 90), Magenta) << View << " " << x;
    for (int x : {38, 41, 48}) EXPECT_NE(b.Pixel(x, 90), Magenta) << View << " " << x;
    EXPECT_TRUE(LineColumns(b, 89, 32, 100).empty());
    EXPECT_TRUE(LineColumns(b, 91, 32, 100).empty());
    // The name above the line, on a box framed in the line's colour.
    int Ink = 0;
    for (int y = 74; y < 90; ++y)
      for (int x = 32; x < 671; ++x) {
        const QColor c = ToQColor(b.Pixel(x, y));
        Ink += c.red() > 150 && c.blue() > 150 && c.green() < 100;
      }
    EXPECT_GT(Ink, 20) << View;
  }
  // Everything else is as without a place: the frame and a bar's own pixels.
  EXPECT_EQ(Px(31, 90), Black);
  EXPECT_EQ(Px(671, 90), Black);
  // Beyond Kp 9 (Madrid): no line.
  SetPlace(PlaceAt(40.42, -3.70));
  Cycle(0);
  for (int y = 32; y < 256; ++y)
    ASSERT_TRUE(LineColumns(Form->Chart().Picture(), y, 32, 671).empty()) << y;
}

TEST_F(UiTest, ThePlacesLineOnALargerChart) {
  CopySet("today");
  SetPlace(PlaceAt(55.95, -3.19));
  Form->show();
  Form->resize(1000, 600);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Form->Chart().Picture().Width() == 995; }, 10000))
      << Form->Chart().Picture().Width();
  Cycle(0);
  const auto g = Form->Chart().Geometry(TView::Detailed);
  const int Row = g.ThirdsY(20);  // 15 rows a third at this size
  EXPECT_EQ(Row, g.Kp0Row() - 15 * 20);
  EXPECT_EQ(Px(g.PlotLeft, Row), Magenta);
  EXPECT_EQ(Px(g.PlotRight() - 10, Row), Magenta);
  EXPECT_NE(Px(g.PlotLeft, Row - 1), Magenta);
}

TEST_F(UiTest, ThePlaceInWords) {
  CopySet("today");
  SetClock(2023, 10, 9, 19, 0, 0, 0);  // present: 9 Oct 18-21 UTC, predicted 4.67
  SetPlace(PlaceAt(55.95, -3.19, "Edinburgh"));
  Cycle(0);
  Form->ChartView().PointerAt(32 + 256 + 96, 100);  // 9 Oct 18-21 UTC, 4.67 < 6.67
  EXPECT_EQ(Status(),
            "Local: Monday, 9 October 2023  18:00\u201321:00  Kp: 4.67 (5-), STORM G1, predicted, "
            "18-21 UTC; "
            "aurora overhead possible here from Kp 6.67 (7-)");
  Form->ChartView().PointerAt(48, 100);  // 7 Oct 03-06 UTC, 1.00
  EXPECT_EQ(Status(),
            "Local: Saturday, 7 October 2023  03:00\u201306:00  Kp: 1.00 (1o), QUIET, observed, "
            "03-06 UTC; "
            "aurora overhead possible here from Kp 6.67 (7-)");
  // The tray's first line starts with the tonight line's answer; tonight's sky follows on a
  // line of its own.
  EXPECT_TRUE(Form->Tray()
                  .TrayToolTipText.section(QLatin1Char('\n'), 0, 0)
                  .startsWith(Form->Tonight().Line().Answer + " \u00B7 "))
      << Form->Tray().TrayToolTipText.toStdString();
  SetPlace(PlaceAt(40.42, -3.70));
  Cycle(0);
  Form->ChartView().PointerAt(49, 100);
  EXPECT_TRUE(Status().endsWith("; aurora overhead beyond Kp 9 here")) << Status().toStdString();
  // No place: the texts as before.
  SetPlace(AppIni::TPlace());
  Cycle(0);
  Form->ChartView().PointerAt(48, 101);
  EXPECT_EQ(Status(),
            "Local: Saturday, 7 October 2023  03:00\u201306:00  Kp: 1.00 (1o), QUIET, observed, "
            "03-06 UTC");
}

TEST_F(UiTest, TheAlertThresholdFollowsThePlace) {
  struct {
    const char* Name;
    double Lat, Lon;
    int Want;
    bool ForPlace;
  } const Cases[] = {{"Edinburgh, 20 thirds", 55.95, -3.19, 7, true},
                     {"Oslo, 19 thirds", 59.91, 10.75, 7, true},
                     {"Minneapolis, 22 thirds", 44.98, -93.27, 8, true},
                     {"Tromsø, 1 third", 69.65, 18.96, 1, true},
                     {"Madrid, beyond Kp 9", 40.42, -3.70, 5, false}};
  for (const auto& c : Cases) {
    SetPlace(PlaceAt(c.Lat, c.Lon, "Here"));
    EXPECT_EQ(Form->Tray().Rule.ThresholdKp, c.Want) << c.Name;
    EXPECT_EQ(Form->Tray().Rule.ForPlace, c.ForPlace) << c.Name;
  }
  // The notification names the place.
  SetPlace(PlaceAt(55.95, -3.19, "Edinburgh"));
  Geomag::TStormVerdict v;
  v.Level = 5;
  v.Peak = {Geomag::TSlot::Of(DateTime::EncodeDateTime(2023, 11, 5, 15, 0, 0, 0)),
            Geomag::TKp::FromTable(5 | 64, 14 | 64), false};
  const TNotification Note = StormNotification(v, Form->Tray().Rule, "Edinburgh", 0);
  EXPECT_EQ(Note.Summary, "Aurora possible overhead at Edinburgh");
  EXPECT_EQ(Note.Body, "Kp 4.67 (5-) predicted Sun 5 Nov 15:00\u201318:00 local");
  // An "Alert" section with its own Kp keeps it.
  TestUtil::WriteFile(IniFile, "[Alert]\nKp=6\n[Location]\nLatitude=55.95\nLongitude=-3.19\n");
  MakeForm();
  EXPECT_EQ(Form->Place().Thirds(), 20);
  EXPECT_EQ(Form->Tray().Rule.ThresholdKp, 6);
  EXPECT_FALSE(Form->Tray().Rule.ForPlace);
}

TEST_F(UiTest, ALongPlaceNameIsCutAndDrawnElided) {
  // A hand-edited settings file with a name of 10 kB: 64 characters are kept.
  TestUtil::WriteFile(IniFile, "[Location]\nLatitude=55.95\nLongitude=-3.19\nName=" +
                                   std::string(10000, 'N') + "\n");
  CopySet("today");
  MakeForm();
  EXPECT_EQ(Form->Place().Place().Name, std::string(64, 'N'));
  SetClock(2023, 12, 1, 12, 0, 0, 0);  // no bars: the label stands at the line's right end
  Cycle(0);
  // The label's box (rows just above the line at 90) takes at most a quarter of the plot.
  int Ink = 0, Beyond = 0;
  for (int y = 72; y < 90; ++y)
    for (int x = 32; x < 672; ++x) {
      const QColor c = ToQColor(Px(x, y));
      if (c.red() > 128 && c.blue() > 128 && c.green() < 100) (x < 672 - 165 ? Beyond : Ink)++;
    }
  EXPECT_GT(Ink, 20);
  EXPECT_EQ(Beyond, 0);
}
