// The aurora map: its projection, its pixels in every theme, and its words.
#include <QAccessible>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>

#include "geomag/sky/Aurora.h"
#include "geomag/sky/AuroraChance.h"
#include "geomag/sky/Sun.h"
#include "tests/geomag/AuroraGridText.h"
#include "tests/ui/common/RoomFixture.h"
#include "ui/chart/AuroraMapView.h"

using namespace Main;

namespace {

const TDateTime Noon = DateTime::EncodeDateTime(2026, 12, 17, 12, 0, 0, 0);
const AppIni::TPlace Tromso{true, 69.65, 18.96, "Tromsø"};

// A grid read from a value for each point (longitude 0..359, latitude -90..90).
std::shared_ptr<const Geomag::TAuroraGridRead> GridOf(
    const std::function<int(int Longitude, int Latitude)>& Value) {
  auto Read = std::make_shared<Geomag::TAuroraGridRead>();
  Read->Grid.ObservationTime = DateTime::EncodeDateTime(2026, 12, 17, 11, 40, 0, 0);
  Read->Grid.ForecastTime = DateTime::EncodeDateTime(2026, 12, 17, 12, 20, 0, 0);
  for (int Lon = 0; Lon < Geomag::AuroraLongitudes; ++Lon)
    for (int Lat = -90; Lat <= 90; ++Lat)
      Read->Grid.Values[Lon * Geomag::AuroraLatitudes + Lat + 90] =
          static_cast<uint8_t>(Value(Lon, Lat));
  return Read;
}

// 62 % at 65 N 100 W and 61 % on the points around it, 3 % (too little to draw) around
// 72 N 20 E, and 40 % at 65 S 140 E with 39 % around it; nothing elsewhere.
int Spots(int Lon, int Lat) {
  auto Near = [&](int L, int B) { return std::abs(Lon - L) <= 1 && std::abs(Lat - B) <= 1; };
  const bool Peak = (Lon == 260 && Lat == 65) || (Lon == 140 && Lat == -65);
  return Near(260, 65) ? 61 + Peak : Near(20, 72) ? 3 : Near(140, -65) ? 39 + Peak : 0;
}

TSnapshot MapSnapshot(std::shared_ptr<const Geomag::TAuroraGridRead> Grid,
                      const AppIni::TPlace& Place = Tromso) {
  TSnapshot s;
  s.Now = Noon;
  s.LocalOffset = 1.0 / 24;
  s.Place = Place;
  s.Read.Aurora = std::move(Grid);
  return s;
}

TAuroraMapScene SceneOf(const Geomag::TAuroraGrid* Grid, bool HasPlace = true) {
  TAuroraMapScene Scene;
  Scene.Grid = Grid;
  Scene.Now = Noon;
  Scene.HasPlace = HasPlace;
  Scene.PlaceLatitude = Tromso.Latitude;
  Scene.PlaceLongitude = Tromso.Longitude;
  return Scene;
}

const QSize MapSize(400, 422);

TColor PixelAt(const QImage& Image, QPointF At) {
  return FromQColor(
      Image.pixelColor(static_cast<int>(std::floor(At.x())), static_cast<int>(std::floor(At.y()))));
}

// The grid's value at the centre of the pixel where a place is drawn; it lies within Low..High.
double ValueAtPixel(const TPolarProjection& p, const Geomag::TAuroraGrid& Grid, double Latitude,
                    double Longitude, double Low, double High) {
  const QPointF At = p.Forward(Latitude, Longitude);
  double Lat = 0, Lon = 0;
  EXPECT_TRUE(p.Inverse(QPointF(std::floor(At.x()) + 0.5, std::floor(At.y()) + 0.5), Lat, Lon));
  const double v = Geomag::AuroraOverhead(Grid, Lat, Lon);
  EXPECT_TRUE(v >= Low && v <= High) << v;
  return v;
}

}  // namespace

TEST(AuroraMap, TheProjectionCentresThePoleAndTurnsMidnightDown) {
  // The sub-solar point from the program's sun: the sun is overhead there.
  const double Sun = SubSolarLongitude(Noon);
  const double Declination = Geomag::SunAltitude(90, 0, Noon);
  EXPECT_NEAR(Geomag::SunAltitude(Declination, Sun, Noon), 90, 0.3);
  EXPECT_NEAR(Sun, -1, 2);  // the equation of time in December: the sun is early at 12 UTC
  for (bool North : {true, false}) {
    const TPolarProjection p = TPolarProjection::For(North, Noon, MapSize, MapCaptionHeight);
    const double Side = North ? 1 : -1;
    EXPECT_EQ(QPointF(p.CenterX, p.CenterY), QPointF(200, 200));
    EXPECT_EQ(p.Radius, 194);
    EXPECT_NEAR(p.MidnightLongitude, Sun + 180 - (Sun + 180 >= 180 ? 360 : 0), 1e-9);
    struct {
      double Latitude, Longitude;
      QPointF Want;
    } const Points[] = {
        {90, 123, {200, 200}},                                    // the pole
        {40, p.MidnightLongitude, {200, 394}},                    // midnight's rim, straight down
        {40, p.MidnightLongitude + 180, {200, 6}},                // noon's, straight up
        {40, p.MidnightLongitude + 90, {200 + Side * 194, 200}},  // dawn: right seen from
                                                                  // above the north pole
        {65, p.MidnightLongitude, {200, 200 + 194 * 0.5}},        // equidistant: halfway
    };
    for (const auto& t : Points) {
      const QPointF At = p.Forward(Side * t.Latitude, t.Longitude);
      EXPECT_NEAR(At.x(), t.Want.x(), 1e-9) << North << " " << t.Latitude;
      EXPECT_NEAR(At.y(), t.Want.y(), 1e-9) << North << " " << t.Latitude;
    }
    for (double Latitude : {41.0, 62.5, 89.0})
      for (double Longitude : {-170.0, -30.0, 0.0, 75.0, 179.0}) {
        double Lat = 0, Lon = 0;
        ASSERT_TRUE(p.Inverse(p.Forward(Side * Latitude, Longitude), Lat, Lon));
        EXPECT_NEAR(Lat, Side * Latitude, 1e-9);
        EXPECT_NEAR(Lon, Longitude, 1e-9);
      }
    double Lat = 7, Lon = 7;
    EXPECT_FALSE(p.Inverse(QPointF(10, 10), Lat, Lon));  // a corner, outside the disc
    EXPECT_EQ(Lat, 7);
  }
}

TEST(AuroraMap, TheRampTheSunAndThePlaceAtTheirProjectedPoints) {
  const auto Read = GridOf(Spots);
  const TMapTheme Theme = TMapTheme::For(TChartTheme::Light(0xF0F0F0), false);
  const QImage Map = DrawAuroraMap(SceneOf(&Read->Grid), MapSize, Theme);
  ASSERT_EQ(Map.size(), MapSize);
  const TPolarProjection p = MapProjection(SceneOf(&Read->Grid), MapSize);
  // The grid's 62 % in the ramp's colour at its point (bilinear between the points, so within
  // the pixel a little less); 3 % is not drawn; the place's dot at its point; outside the disc
  // the background.
  for (const auto& [Lat, Lon] : {std::pair{65.0, -100.0}, {65.4, -99.6}})
    EXPECT_EQ(PixelAt(Map, p.Forward(Lat, Lon)),
              Theme.RampColor(ValueAtPixel(p, Read->Grid, Lat, Lon, 61, 62)));
  EXPECT_EQ(PixelAt(Map, p.Forward(Tromso.Latitude, Tromso.Longitude)), Theme.Place);
  EXPECT_EQ(FromQColor(Map.pixelColor(3, 3)), Theme.Background);
  // The ground by the program's sun: polar night at the pole in December, day and twilight
  // on the noon meridian (the whole disc, as drawn without a place).
  const QImage Whole = DrawAuroraMap(SceneOf(&Read->Grid, false), MapSize, Theme);
  const TPolarProjection w = TPolarProjection::For(true, Noon, MapSize, MapCaptionHeight);
  const double NoonMeridian = w.MidnightLongitude + 180;
  struct {
    double Latitude, Longitude;
  } const Ground[] = {
      {89.5, 0}, {45, NoonMeridian},        {58, NoonMeridian},     {75, NoonMeridian},
      {72, 20},  {55, w.MidnightLongitude}, {45, NoonMeridian - 60}};
  int Kinds[3] = {};
  for (const auto& g : Ground) {
    const double Altitude = Geomag::SunAltitude(g.Latitude, g.Longitude, Noon);
    const int Kind = Altitude > 0 ? 0 : Altitude > Geomag::DarkAltitude ? 1 : 2;
    ++Kinds[Kind];
    const TColor Want[3] = {Theme.Day, Theme.Twilight, Theme.Night};
    EXPECT_EQ(PixelAt(Whole, w.Forward(g.Latitude, g.Longitude)), Want[Kind])
        << g.Latitude << " " << g.Longitude << ": sun at " << Altitude;
  }
  EXPECT_TRUE(Kinds[0] >= 2 && Kinds[1] >= 1 && Kinds[2] >= 2);  // every kind is checked
  // The coast, where drawn, is in its colour; there is coast on the map.
  TAuroraMapScene WithLand = SceneOf(&Read->Grid, false);
  const Geomag::TLandOutline Land =
      Geomag::LoadLandOutline(AUROSCOPE_SOURCE_DIR "/data/land-110m.txt");
  WithLand.Land = &Land;
  const QImage Coast = DrawAuroraMap(WithLand, MapSize, Theme);
  int CoastPixels = 0;
  for (int y = 0; y < Coast.height(); ++y)
    for (int x = 0; x < Coast.width(); ++x)
      CoastPixels += FromQColor(Coast.pixelColor(x, y)) == Theme.Coast;
  EXPECT_GT(CoastPixels, 1000);
  // The southern hemisphere of a place there: its own oval at its own point.
  TAuroraMapScene South = SceneOf(&Read->Grid, false);
  South.North = false;
  const QImage SouthMap = DrawAuroraMap(South, MapSize, Theme);
  const TPolarProjection s = TPolarProjection::For(false, Noon, MapSize, MapCaptionHeight);
  EXPECT_EQ(PixelAt(SouthMap, s.Forward(-65, 140)),
            Theme.RampColor(ValueAtPixel(s, Read->Grid, -65, 140, 39, 40)));
  EXPECT_TRUE(DrawAuroraMap(South, QSize(0, 10), Theme).isNull());
}

TEST(AuroraMap, AnOldGridIsGreyAndSaysItsAge) {
  const auto Read = GridOf(Spots);
  const TMapTheme Theme = TMapTheme::For(TChartTheme::Light(0xF0F0F0), false);
  const TPolarProjection p = MapProjection(SceneOf(&Read->Grid), MapSize);
  TAuroraMapScene Old = SceneOf(&Read->Grid);
  Old.Old = true;
  // The 62 % spot in grey (all three channels alike), not in the ramp's colour.
  const TColor Grey = PixelAt(DrawAuroraMap(Old, MapSize, Theme), p.Forward(65, -100));
  EXPECT_EQ(Grey & 0xFF, (Grey >> 8) & 0xFF);
  EXPECT_EQ(Grey & 0xFF, (Grey >> 16) & 0xFF);
  EXPECT_NE(Grey,
            PixelAt(DrawAuroraMap(SceneOf(&Read->Grid), MapSize, Theme), p.Forward(65, -100)));
  // The words follow the snapshot's instant: fresh up to 90 minutes after the observation.
  TSnapshot s = MapSnapshot(Read);
  const TDateTime Observed = Read->Grid.ObservationTime, Minute = 1.0 / 1440;
  const struct {
    TDateTime Now;
    QString Age;
  } Cases[] = {{Observed + 90 * Minute, ""},
               {Observed + 91 * Minute, "1 h old"},
               {Observed + 4 + 3.0 / 24, "4 days old"},
               {Observed - 10 * Minute, "dated ahead of this computer's clock"}};
  for (const auto& c : Cases) {
    s.Now = c.Now;
    EXPECT_EQ(MapAgeWords(s), c.Age);
    if (c.Age.isEmpty()) {
      EXPECT_TRUE(MapCaption(s).startsWith("Observed 17 Dec 12:40")) << MapCaption(s).toStdString();
      EXPECT_TRUE(MapDescription(s).contains("At your place")) << MapDescription(s).toStdString();
    } else {
      EXPECT_TRUE(MapCaption(s).startsWith(c.Age + " \u00B7 Observed 17 Dec 12:40"))
          << MapCaption(s).toStdString();
      // The place's chance is not told from an old grid; its age is.
      EXPECT_TRUE(MapDescription(s).endsWith(" " + c.Age + ".")) << MapDescription(s).toStdString();
    }
  }
}

TEST(AuroraMap, EachThemeHasItsOwnRamp) {
  const auto Read = GridOf(Spots);
  const TPolarProjection p = MapProjection(SceneOf(&Read->Grid), MapSize);
  const TMapTheme Themes[] = {
      TMapTheme::For(TChartTheme::Light(0xF0F0F0), false),
      TMapTheme::For(TChartTheme::Light(0xF0F0F0), true),
      TMapTheme::For(TChartTheme::Night(), false),
      TMapTheme::For(TChartTheme::Night(), true),
      TMapTheme::For(TChartTheme::Red(), false),
  };
  for (size_t i = 0; i < std::size(Themes); ++i) {
    const QImage Map = DrawAuroraMap(SceneOf(&Read->Grid), MapSize, Themes[i]);
    EXPECT_EQ(PixelAt(Map, p.Forward(65, -100)),
              Themes[i].RampColor(ValueAtPixel(p, Read->Grid, 65, -100, 61, 62)))
        << i;
    for (size_t j = 0; j < i; ++j)
      EXPECT_NE(Themes[i].RampColor(62), Themes[j].RampColor(62)) << i << " " << j;
    // Every step of the ramp stands apart from every ground it may lie on.
    for (int v : {5, 25, 50, 90})
      for (TColor Ground : {Themes[i].Night, Themes[i].Twilight, Themes[i].Day}) {
        const QColor c = ToQColor(Themes[i].RampColor(v)), g = ToQColor(Ground);
        EXPECT_GT(std::hypot(c.red() - g.red(), c.green() - g.green(), c.blue() - g.blue()), 40)
            << i << " at " << v;
      }
  }
  // The red theme keeps to black and reds, grid and coast included.
  TAuroraMapScene Scene = SceneOf(&Read->Grid);
  const auto Full = GridOf([](int, int Lat) { return std::clamp((Lat - 40) * 2, 0, 100); });
  Scene.Grid = &Full->Grid;
  Scene.Caption = "Observed 17 Dec 12:40";
  Scene.Message = "No aurora forecast stored: press Forecast";
  const QImage Red = DrawAuroraMap(Scene, MapSize, Themes[4]);
  int Over = 0;
  for (int y = 0; y < Red.height(); ++y)
    for (int x = 0; x < Red.width(); ++x) {
      const QColor c = Red.pixelColor(x, y);
      Over += c.green() > 64 || c.blue() > 64;
    }
  EXPECT_EQ(Over, 0);
}

TEST(AuroraMap, WordsForTheGridThePlaceAndNoGrid) {
  const auto Read = GridOf(Spots);
  const TSnapshot s = MapSnapshot(Read);
  const Geomag::TAuroraChance c =
      Geomag::AuroraChanceAt(Read->Grid, Tromso.Latitude, Tromso.Longitude, Noon);
  EXPECT_EQ(
      MapDescription(s),
      QStringLiteral("Aurora map of the northern hemisphere: strongest 62% near 65° N 100° W. "
                     "View line at 59° N. At your place: %1% overhead, %2% on the horizon. "
                     "Colours from 5% to 70% and more.")
          .arg(c.Overhead)
          .arg(c.Horizon));
  EXPECT_EQ(MapCaption(s), "Observed 17 Dec 12:40, forecast for 13:20 (UTC+1)");
  EXPECT_EQ(MapMessage(s), "");
  // A place in the south shows the south; no place, the north, without the place's words.
  EXPECT_EQ(MapDescription(MapSnapshot(Read, {true, -43.5, 172.6, "Christchurch"}))
                .section(QLatin1Char('.'), 0, 0),
            "Aurora map of the southern hemisphere: strongest 40% near 65° S 140° E");
  EXPECT_EQ(MapDescription(MapSnapshot(GridOf([](int, int) { return 0; }), AppIni::TPlace())),
            "Aurora map of the northern hemisphere: no aurora in the forecast. Colours from 5% to "
            "70% and more.");
  // Without a readable grid: why, in the words and on the map.
  Geomag::TAuroraGridRead Missing;
  Missing.Stored = false;
  Missing.Reason = "file not found";
  const Geomag::TAuroraGridRead Broken = Geomag::ReadAuroraGrid("{\"Observation Time\": ");
  struct {
    std::shared_ptr<const Geomag::TAuroraGridRead> Read;
    QString Message;
  } const Cases[] = {
      {nullptr, "No aurora forecast stored: press Forecast"},
      {std::make_shared<const Geomag::TAuroraGridRead>(Missing),
       "No aurora forecast stored: press Forecast"},
      {std::make_shared<const Geomag::TAuroraGridRead>(Broken),
       "Aurora forecast unreadable: truncated JSON"},
  };
  for (const auto& k : Cases) {
    const TSnapshot n = MapSnapshot(k.Read);
    EXPECT_EQ(MapMessage(n), k.Message);
    EXPECT_EQ(MapDescription(n), "Aurora map of the northern hemisphere. " + k.Message);
    EXPECT_EQ(MapCaption(n), "");
    EXPECT_EQ(n.AuroraGrid(), nullptr);
  }
  EXPECT_EQ(ZoneText(0), "UTC");
  EXPECT_EQ(ZoneText(5.5 / 24), "UTC+5:30");
  EXPECT_EQ(ZoneText(-3.0 / 24), "UTC\u22123");
}

TEST(AuroraMap, WithoutAGridTheGroundThePlaceAndTheReason) {
  const TMapTheme Theme = TMapTheme::For(TChartTheme::Light(0xF0F0F0), false);
  TAuroraMapScene Scene = SceneOf(nullptr);
  Scene.Message = "No aurora forecast stored: press Forecast";
  const QImage Map = DrawAuroraMap(Scene, MapSize, Theme);
  const TPolarProjection p = MapProjection(Scene, MapSize);
  EXPECT_EQ(PixelAt(Map, p.Forward(60, p.MidnightLongitude + 180)), Theme.Day);
  EXPECT_EQ(PixelAt(Map, p.Forward(Tromso.Latitude, Tromso.Longitude)), Theme.Place);
  // The reason in a box over the centre: the box's ground is the background, with text on it.
  int Text = 0, Box = 0;
  for (int y = 180; y < 220; ++y)
    for (int x = 120; x < 280; ++x) {
      const TColor c = FromQColor(Map.pixelColor(x, y));
      Box += c == Theme.Background;
      Text += c == Theme.Text;
    }
  EXPECT_GT(Box, 2000);
  EXPECT_GT(Text, 50);
}

TEST(AuroraMap, ThePlaceAndItsHorizonStayInThePictureAtTheDefaultSize) {
  // The map's room in the window at its least size with a place, through a day and a year.
  const QSize Size(684, 263);
  ASSERT_FALSE(MapKeyArea(Size).isEmpty());
  const QRectF Room(0, 0, Size.width() - MapKeyWidth, Size.height() - MapCaptionHeight);
  const AppIni::TPlace Places[] = {{true, -42.88, 147.33, "Hobart"},
                                   {true, 69.65, 18.96, "Tromso"},
                                   {true, 55.95, -3.19, "Edinburgh"},
                                   {true, -45.87, 170.5, "Dunedin"}};
  constexpr double Rad = 3.14159265358979323846 / 180;
  for (const AppIni::TPlace& Place : Places)
    for (int Hour = 0; Hour < 24 * 365; Hour += 24 * 30 + 5) {
      TAuroraMapScene Scene;
      Scene.Now = Noon + Hour / 24.0;
      Scene.North = Place.Latitude > 0;
      Scene.HasPlace = true;
      Scene.PlaceLatitude = Place.Latitude;
      Scene.PlaceLongitude = Place.Longitude;
      const TPolarProjection p = MapProjection(Scene, Size);
      // The horizon circle's points, 5 degrees of arc from the place.
      const double d = Geomag::AuroraViewReach * Rad, p1 = Place.Latitude * Rad;
      for (int Bearing = 0; Bearing < 360; Bearing += 15) {
        const double b = Bearing * Rad;
        const double p2 =
            std::asin(std::sin(p1) * std::cos(d) + std::cos(p1) * std::sin(d) * std::cos(b));
        const double l2 =
            Place.Longitude * Rad + std::atan2(std::sin(b) * std::sin(d) * std::cos(p1),
                                               std::cos(d) - std::sin(p1) * std::sin(p2));
        const QPointF At = p.Forward(p2 / Rad, l2 / Rad);
        EXPECT_TRUE(Room.contains(At)) << Place.Name << " at +" << Hour << " h, bearing " << Bearing
                                       << ": " << At.x() << "," << At.y();
        EXPECT_LE(std::hypot(At.x() - p.CenterX, At.y() - p.CenterY), p.Radius)
            << Place.Name << " at +" << Hour << " h, bearing " << Bearing;
      }
      // Drawn larger than without a place.
      EXPECT_GT(p.Radius, TPolarProjection::For(Scene.North, Scene.Now,
                                                Room.size().toSize() + QSize(0, MapCaptionHeight),
                                                MapCaptionHeight)
                              .Radius);
    }
}

TEST(AuroraMap, TheViewLineAndTheKey) {
  // 30 % from 60 N poleward: the view line at 55 N, dashed in the text's ink.
  const auto Read = GridOf([](int, int Lat) { return Lat >= 60 ? 30 : 0; });
  const Geomag::TViewLine Line = Geomag::ViewLineOf(Read->Grid, true);
  const TMapTheme Theme = TMapTheme::For(TChartTheme::Light(0xF0F0F0), false);
  const QSize Size(684, 263);
  TAuroraMapScene Scene = SceneOf(&Read->Grid, false);
  Scene.ViewLine = &Line;
  Scene.KeyTitle = "Aurora overhead";
  Scene.KeyViewLine = "View line";
  const QImage Map = DrawAuroraMap(Scene, Size, Theme);
  const TPolarProjection p = MapProjection(Scene, Size);
  auto InkNear = [&](const QImage& Image, double Latitude) {
    int Ink = 0;
    for (int Lon = -180; Lon < 180; Lon += 3) {
      const QPointF At = p.Forward(Latitude, Lon);
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const QPoint q(static_cast<int>(At.x()) + dx, static_cast<int>(At.y()) + dy);
          if (Image.rect().contains(q)) Ink += FromQColor(Image.pixelColor(q)) == Theme.Text;
        }
    }
    return Ink;
  };
  EXPECT_GT(InkNear(Map, 55), 60);
  // Not from an old grid, and not without a line.
  Scene.Old = true;
  EXPECT_LT(InkNear(DrawAuroraMap(Scene, Size, Theme), 55), 10);
  // The key: on the background, its scale from the ramp's head (top) to its foot.
  const QRect Key = MapKeyArea(Size);
  EXPECT_EQ(FromQColor(Map.pixelColor(Key.right() - 2, Key.bottom() - 2)), Theme.Background);
  std::vector<TColor> Bar;
  for (int y = Key.top() + 25; y < Key.bottom(); ++y) {  // below the title
    const TColor c = FromQColor(Map.pixelColor(Key.left() + 14, y));
    if (c != Theme.Background && c != Theme.Text) Bar.push_back(c);
  }
  ASSERT_GT(Bar.size(), 20u);
  auto Near = [](TColor a, TColor b) {
    const QColor x = ToQColor(a), y = ToQColor(b);
    return std::hypot(x.red() - y.red(), x.green() - y.green(), x.blue() - y.blue()) < 8;
  };
  EXPECT_TRUE(Near(Bar.front(), Theme.RampColor(TMapTheme::RampFull))) << Bar.front();
  EXPECT_TRUE(Near(Bar[Bar.size() / 2], Theme.RampColor(37.5))) << Bar[Bar.size() / 2];
  // A picture without room at its side has no key.
  EXPECT_TRUE(MapKeyArea(MapSize).isEmpty());
}
