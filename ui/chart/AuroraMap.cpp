#include "ui/chart/AuroraMap.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>
#include <QRegion>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "geomag/sky/AuroraChance.h"
#include "geomag/sky/Sun.h"

namespace Main {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Rad = Pi / 180;

int Channel(TColor c, int Shift) { return static_cast<int>((c >> Shift) & 0xFF); }

TColor Mix(TColor From, TColor To, double t) {
  TColor r = 0;
  for (int Shift : {0, 8, 16}) {
    const double a = Channel(From, Shift), b = Channel(To, Shift);
    r |= static_cast<TColor>(std::lround(a + (b - a) * t)) << Shift;
  }
  return r;
}

// TColor (0x00BBGGRR) to a QImage pixel (0xAARRGGBB).
QRgb ToRgb(TColor c) { return qRgb(Channel(c, 0), Channel(c, 8), Channel(c, 16)); }

// A longitude in [-180, 180).
double Normalised(double Longitude) {
  const double l = std::fmod(Longitude + 180, 360.0);
  return (l < 0 ? l + 360 : l) - 180;
}

// The point Distance km from a place along an initial bearing (degrees), on the sphere.
void Destination(double Latitude, double Longitude, double Bearing, double DistanceKm,
                 double& OutLatitude, double& OutLongitude) {
  const double d = DistanceKm / Geomag::EarthRadiusKm, p1 = Latitude * Rad, b = Bearing * Rad;
  const double p2 =
      std::asin(std::sin(p1) * std::cos(d) + std::cos(p1) * std::sin(d) * std::cos(b));
  const double l2 = Longitude * Rad + std::atan2(std::sin(b) * std::sin(d) * std::cos(p1),
                                                 std::cos(d) - std::sin(p1) * std::sin(p2));
  OutLatitude = p2 / Rad;
  OutLongitude = Normalised(l2 / Rad);
}

// A colour's grey of the same lightness (Rec. 601 weights), for an old grid's aurora.
TColor Grey(TColor c) {
  const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
  const int y = (299 * r + 587 * g + 114 * b + 500) / 1000;
  return static_cast<TColor>(y | (y << 8) | (y << 16));
}

// The disc: ground by the sun, and the aurora over it.
void FillDisc(QImage& Image, const TAuroraMapScene& Scene, const TPolarProjection& P,
              const TMapTheme& Theme) {
  // At the pole the sun's altitude is its declination. The midnight meridian lies opposite the
  // sun's, so the hour angle of a pixel is its angle from straight down plus 180 degrees: the
  // sun's altitude needs no longitude.
  const double Declination = Geomag::SunAltitude(90, 0, Scene.Now) * Rad;
  const double SinDec = std::sin(Declination), CosDec = std::cos(Declination);
  const double SinDark = std::sin(Geomag::DarkAltitude * Rad);
  const double Side = P.North ? 1 : -1;
  const double R2 = P.Radius * P.Radius;
  // The latitudes at which some grid point reaches the ramp: between two others, the
  // bilinear value stays below it and the aurora is not looked up.
  std::array<bool, Geomag::AuroraLatitudes> Lit{};
  if (Scene.Grid != nullptr)
    for (int Lat = -90; Lat <= 90; ++Lat)
      for (int Lon = 0; Lon < Geomag::AuroraLongitudes && !Lit[Lat + 90]; ++Lon)
        Lit[Lat + 90] = Scene.Grid->At(Lon, Lat) >= TMapTheme::RampFrom;
  const int Top = std::max(0, static_cast<int>(std::floor(P.CenterY - P.Radius)));
  const int Bottom = std::min(Image.height(), static_cast<int>(std::ceil(P.CenterY + P.Radius)));
  const int Left = std::max(0, static_cast<int>(std::floor(P.CenterX - P.Radius)));
  const int Right = std::min(Image.width(), static_cast<int>(std::ceil(P.CenterX + P.Radius)));
  for (int y = Top; y < Bottom; ++y) {
    auto* Line = reinterpret_cast<QRgb*>(Image.scanLine(y));
    const double dy = y + 0.5 - P.CenterY;
    for (int x = Left; x < Right; ++x) {
      const double dx = x + 0.5 - P.CenterX;
      const double r2 = dx * dx + dy * dy;
      if (r2 > R2) continue;
      const double r = std::sqrt(r2);
      const double Colatitude = r / P.Radius * P.Reach() * Rad;
      const double Down = r > 0 ? dy / r : 0;  // the cosine of the angle from midnight
      const double SinAltitude =
          Side * std::cos(Colatitude) * SinDec - std::sin(Colatitude) * CosDec * Down;
      TColor c = SinAltitude > 0 ? Theme.Day : SinAltitude > SinDark ? Theme.Twilight : Theme.Night;
      const double Latitude = Side * (90 - Colatitude / Rad);
      const int Row = static_cast<int>(std::floor(Latitude)) + 90;
      if (Scene.Grid != nullptr && (Lit[Row] || (Row < 180 && Lit[Row + 1]))) {
        const double Longitude = std::atan2(Side * dx, dy) / Rad + P.MidnightLongitude;
        const double v = Geomag::AuroraOverhead(*Scene.Grid, Latitude, Longitude);
        const double Cover = TMapTheme::RampCover(v);
        if (Cover > 0) c = Mix(c, Scene.Old ? Grey(Theme.RampColor(v)) : Theme.RampColor(v), Cover);
      }
      Line[x] = ToRgb(c);
    }
  }
}

// The coast: each polyline cut where it leaves for the far side (its points would lie far
// outside the picture), the rest clipped to the disc.
void DrawCoast(QPainter& p, const Geomag::TLandOutline& Land, const TPolarProjection& P) {
  for (const Geomag::TPolyline& Line : Land.Lines) {
    QPolygonF Part;
    for (const Geomag::TLonLat& Point : Line) {
      const double Latitude = P.North ? Point.Latitude : -Point.Latitude;
      if (Latitude < 20) {
        if (Part.size() > 1) p.drawPolyline(Part);
        Part.clear();
        continue;
      }
      Part << P.Forward(Point.Latitude, Point.Longitude);
    }
    if (Part.size() > 1) p.drawPolyline(Part);
  }
}

// The place's horizon circle on the picture.
QPolygonF HorizonCircle(const TAuroraMapScene& Scene, const TPolarProjection& P) {
  QPolygonF Horizon;
  for (int Bearing = 0; Bearing < 360; Bearing += 5) {
    double Latitude = 0, Longitude = 0;
    Destination(Scene.PlaceLatitude, Scene.PlaceLongitude, Bearing, Geomag::HorizonReachKm,
                Latitude, Longitude);
    Horizon << P.Forward(Latitude, Longitude);
  }
  return Horizon;
}

// Text in a box of the background with the text's ink, so that it reads on any ground.
void BoxedText(QPainter& p, const QRect& Box, const QString& Text, const TMapTheme& Theme) {
  p.setPen(QPen(ToQColor(Theme.Text), 1));
  p.setBrush(ToQColor(Theme.Background));
  p.drawRect(Box.adjusted(0, 0, -1, -1));
  p.drawText(Box, Qt::AlignCenter, Text);
}

void DrawPlace(QPainter& p, const TAuroraMapScene& Scene, const TPolarProjection& P,
               const TMapTheme& Theme) {
  const QPolygonF Horizon = HorizonCircle(Scene, P);
  p.setPen(QPen(ToQColor(Theme.Place), 1));
  p.setBrush(Qt::NoBrush);
  p.drawPolygon(Horizon);
  const QPointF At = P.Forward(Scene.PlaceLatitude, Scene.PlaceLongitude);
  p.setPen(Qt::NoPen);
  p.setBrush(ToQColor(Theme.Place));
  p.drawEllipse(QPointF(std::floor(At.x()) + 0.5, std::floor(At.y()) + 0.5), 3.5, 3.5);
}

// The place's chance in a small box beside its horizon circle, on the side away from the pole
// where the picture has room, kept inside the picture.
void DrawPlaceChance(QPainter& p, const TAuroraMapScene& Scene, const TPolarProjection& P,
                     const TMapTheme& Theme, const QRect& Room) {
  QFont f = p.font();
  f.setPixelSize(11);
  f.setBold(true);
  p.setFont(f);
  const QRectF Circle = HorizonCircle(Scene, P).boundingRect();
  const int w = p.fontMetrics().horizontalAdvance(Scene.PlaceChance) + 8, h = 15;
  QRect Box(static_cast<int>(Circle.right()) + 3, static_cast<int>(Circle.center().y()) - h / 2, w,
            h);
  if (Box.right() > Room.right()) Box.moveRight(static_cast<int>(Circle.left()) - 3);
  Box.moveLeft(std::clamp(Box.left(), Room.left(), std::max(Room.left(), Room.right() - w)));
  Box.moveTop(std::clamp(Box.top(), Room.top(), std::max(Room.top(), Room.bottom() - h)));
  BoxedText(p, Box, Scene.PlaceChance, Theme);
}

// SWPC's view line: the text's ink, dashed, over a line of the background, so that it stands
// out on the night, the day and the aurora alike; broken where a longitude has none.
void DrawViewLine(QPainter& p, const Geomag::TViewLine& Line, const TPolarProjection& P,
                  const TMapTheme& Theme) {
  std::vector<QPolygonF> Parts(1);
  for (int Lon = 0; Lon <= Geomag::AuroraLongitudes; ++Lon) {
    const double Latitude = Line.Latitude[Lon % Geomag::AuroraLongitudes];
    if (!std::isfinite(Latitude)) {
      if (!Parts.back().isEmpty()) Parts.emplace_back();
      continue;
    }
    Parts.back() << P.Forward(Latitude, Lon);
  }
  for (const QColor& Colour : {ToQColor(Theme.Background), ToQColor(Theme.Text)}) {
    const bool Ink = Colour == ToQColor(Theme.Text);
    QPen Pen(Colour, Ink ? 1 : 3, Ink ? Qt::DashLine : Qt::SolidLine);
    p.setPen(Pen);
    p.setBrush(Qt::NoBrush);
    for (const QPolygonF& Part : Parts)
      if (Part.size() > 1) p.drawPolyline(Part);
  }
}

// The key: its title, the ramp from RampFrom (bottom) to RampFull and above (top) with its
// percents, then the view line's and the horizon circle's signs with their names.
void DrawKey(QPainter& p, const TAuroraMapScene& Scene, const TMapTheme& Theme, QSize Size) {
  const QRect Area = MapKeyArea(Size);
  if (Area.isEmpty()) return;
  p.fillRect(Area, ToQColor(Theme.Background));
  const QRect Text = MapKeyTextArea(Size);
  QFont f = p.font();
  f.setPixelSize(11);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QPen(ToQColor(Theme.Text), 1));
  const int Row = 15;
  auto Line = [&](int y, const QString& Words, int Left) {
    const QRect r(Left, y, Text.right() - Left, Row);
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(Words, Qt::ElideRight, r.width()));
  };
  // The title on up to two lines, where a language needs them.
  const QRect TitleRoom(Area.left() + 4, Area.top() + 4, Area.width() - 8, 2 * Row);
  const QRect Title =
      p.fontMetrics().boundingRect(TitleRoom, Qt::AlignLeft | Qt::TextWordWrap, Scene.KeyTitle);
  p.drawText(TitleRoom, Qt::AlignLeft | Qt::TextWordWrap, Scene.KeyTitle);
  f.setBold(false);
  p.setFont(f);
  // The ramp: 5 % at its foot, 70 % and more at its head, faded in over the ground as drawn.
  const int Top = Area.top() + 4 + std::clamp(Title.height(), Row, 2 * Row) + 6;
  const int Height = std::clamp(Area.height() - 3 * Row - 40, 30, 110);
  const int BarLeft = Area.left() + 8, BarWidth = 12;
  for (int y = 0; y < Height; ++y) {
    const double Percent =
        TMapTheme::RampFull - (TMapTheme::RampFull - TMapTheme::RampFrom) * (y + 0.5) / Height;
    const TColor c = Mix(Theme.Night, Theme.RampColor(Percent), TMapTheme::RampCover(Percent));
    p.fillRect(BarLeft, Top + y, BarWidth, 1, ToQColor(Scene.Old ? Grey(c) : c));
  }
  p.setBrush(Qt::NoBrush);
  p.drawRect(BarLeft - 1, Top - 1, BarWidth + 1, Height + 1);
  for (int i = 0; i < 4; ++i) {
    const double Percent = 70 - 20 * i;
    const int y =
        Top + static_cast<int>(std::lround((TMapTheme::RampFull - Percent) /
                                           (TMapTheme::RampFull - TMapTheme::RampFrom) * Height));
    p.drawLine(BarLeft + BarWidth, y, BarLeft + BarWidth + 3, y);
    Line(y - Row / 2, Scene.KeyPercents[i], Text.left());
  }
  int y = Top + Height + 8;
  if (!Scene.KeyViewLine.isEmpty()) {
    for (const bool Ink : {false, true}) {
      p.setPen(QPen(ToQColor(Ink ? Theme.Text : Theme.Background), Ink ? 1 : 3,
                    Ink ? Qt::DashLine : Qt::SolidLine));
      p.drawLine(Area.left() + 4, y + Row / 2, Text.left() - 4, y + Row / 2);
    }
    p.setPen(QPen(ToQColor(Theme.Text), 1));
    Line(y, Scene.KeyViewLine, Text.left());
    y += Row + 2;
  }
  if (Scene.HasPlace && !Scene.KeyHorizon.isEmpty()) {
    p.setPen(QPen(ToQColor(Theme.Place), 1));
    p.drawEllipse(QPoint(Area.left() + 14, y + Row / 2), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(ToQColor(Theme.Place));
    p.drawEllipse(QPointF(Area.left() + 14.5, y + Row / 2 + 0.5), 2.5, 2.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ToQColor(Theme.Text), 1));
    Line(y, Scene.KeyHorizon, Text.left());
  }
}

void DrawMessage(QPainter& p, const QString& Message, const TPolarProjection& P, QPoint Centre,
                 const TMapTheme& Theme) {
  QFont f = p.font();
  f.setPixelSize(14);
  f.setBold(true);
  p.setFont(f);
  const int Width = std::max(80, static_cast<int>(P.Radius * 1.5));
  QRect Box = p.fontMetrics().boundingRect(QRect(0, 0, Width, 1000),
                                           Qt::AlignCenter | Qt::TextWordWrap, Message);
  Box.adjust(-10, -8, 10, 8);
  Box.moveCenter(Centre);
  p.setPen(QPen(ToQColor(Theme.Text), 1));
  p.setBrush(ToQColor(Theme.Background));
  p.drawRect(Box);
  p.drawText(Box, Qt::AlignCenter | Qt::TextWordWrap, Message);
}

}  // namespace

TColor TMapTheme::RampColor(double Percent) const {
  const double t = std::clamp((Percent - RampFrom) / (RampFull - RampFrom), 0.0, 1.0) * 3;
  const int Stop = std::min(2, static_cast<int>(t));
  return Mix(Ramp[Stop], Ramp[Stop + 1], t - Stop);
}

double TMapTheme::RampCover(double Percent) {
  if (!(Percent >= RampFrom)) return 0;
  return std::min(1.0, (Percent - RampFrom) / (RampOpaque - RampFrom));
}

TMapTheme TMapTheme::Of(const TChartTheme& Colours) {
  TMapTheme t;
  t.Background = Colours.Background;
  t.Text = Colours.Text;
  t.Night = Colours.MapNight;
  t.Twilight = Colours.MapTwilight;
  t.Day = Colours.MapDay;
  t.Coast = Colours.MapCoast;
  t.Graticule = Colours.MapGraticule;
  t.Place = Colours.PlaceLine;
  std::copy(std::begin(Colours.MapRamp), std::end(Colours.MapRamp), t.Ramp);
  return t;
}

TMapTheme TMapTheme::For(const TChartTheme& Chart, bool Safe) {
  // The same theme decided again with the other palette: Chart's background and text are the
  // system's colours it was decided from.
  return Of(TChartTheme::For(Chart.Kind, Safe ? TClassPalette::Safe : TClassPalette::Standard,
                             Chart.Background, Chart.Text));
}

double SubSolarLongitude(TDateTime UTC) {
  // The sun is on the meridian of longitude L at SolarNoon(L); at Greenwich that is the
  // day's noon shifted by the equation of time, and the meridian moves 15 degrees an hour.
  const TDateTime Noon = Geomag::SolarNoon(0, std::floor(UTC));
  return Normalised((Noon - UTC) * 24 * 15);
}

TPolarProjection TPolarProjection::For(bool North, TDateTime UTC, QSize Size, int CaptionHeight) {
  TPolarProjection p;
  p.North = North;
  p.MidnightLongitude = Normalised(SubSolarLongitude(UTC) + 180);
  const int Height = Size.height() - CaptionHeight;
  p.CenterX = Size.width() / 2.0;
  p.CenterY = Height / 2.0;
  p.Radius = std::max(1.0, std::min(Size.width(), Height) / 2.0 - 6);
  return p;
}

QRect MapKeyArea(QSize Size) {
  const int Height = Size.height() - MapCaptionHeight;
  if (Size.width() < Height + MapKeyWidth || Height < 80) return {};
  return {Size.width() - MapKeyWidth, 0, MapKeyWidth, Height};
}

QRect MapKeyTextArea(QSize Size) {
  const QRect Area = MapKeyArea(Size);
  if (Area.isEmpty()) return {};
  return {Area.left() + 26, Area.top(), Area.width() - 30, Area.height()};
}

TPolarProjection MapProjection(const TAuroraMapScene& Scene, QSize Size) {
  const QSize Room(Size.width() - MapKeyArea(Size).width(), Size.height());
  TPolarProjection P = TPolarProjection::For(Scene.North, Scene.Now, Room, MapCaptionHeight);
  if (!Scene.HasPlace || !std::isfinite(Scene.PlaceLatitude) ||
      !std::isfinite(Scene.PlaceLongitude))
    return P;
  // The rim 8 degrees beyond a place nearer the equator than 48 degrees, so that its horizon
  // circle (5 degrees) lies inside the disc; the disc larger, and moved as little as it must
  // for the place's circle to stay in the picture.
  const double Side = Scene.North ? 1 : -1;
  P.EdgeLatitude = std::clamp(Side * Scene.PlaceLatitude - 8, 0.0, P.EdgeLatitude);
  P.Radius *= MapPlaceZoom;
  const QRectF Circle = HorizonCircle(Scene, P).boundingRect();
  const double Margin = 4, Right = Room.width(), Bottom = Room.height() - MapCaptionHeight;
  auto Shift = [Margin](double Low, double High, double Limit) {
    if (High - Low + 2 * Margin > Limit) return (Limit - Low - High) / 2;  // too large: centred
    if (Low < Margin) return Margin - Low;
    if (High > Limit - Margin) return Limit - Margin - High;
    return 0.0;
  };
  P.CenterX += Shift(Circle.left(), Circle.right(), Right);
  P.CenterY += Shift(Circle.top(), Circle.bottom(), Bottom);
  return P;
}

QPointF TPolarProjection::Forward(double Latitude, double Longitude) const {
  const double Side = North ? 1 : -1;
  const double r = (90 - Side * Latitude) / Reach() * Radius;
  const double Angle = (Longitude - MidnightLongitude) * Rad;
  return {CenterX + Side * r * std::sin(Angle), CenterY + r * std::cos(Angle)};
}

bool TPolarProjection::Inverse(QPointF Point, double& Latitude, double& Longitude) const {
  const double dx = Point.x() - CenterX, dy = Point.y() - CenterY;
  const double r = std::hypot(dx, dy);
  if (!(r <= Radius)) return false;
  const double Side = North ? 1 : -1;
  Latitude = Side * (90 - r / Radius * Reach());
  Longitude = r == 0 ? 0 : Normalised(std::atan2(Side * dx, dy) / Rad + MidnightLongitude);
  return true;
}

QImage DrawAuroraMap(const TAuroraMapScene& Scene, QSize Size, const TMapTheme& Theme) {
  if (Size.width() <= 0 || Size.height() <= 0) return {};
  QImage Image(Size, QImage::Format_RGB32);
  Image.fill(ToQColor(Theme.Background));
  const TPolarProjection P = MapProjection(Scene, Size);
  const QRect Room(0, 0, Size.width() - MapKeyArea(Size).width(), Size.height() - MapCaptionHeight);
  FillDisc(Image, Scene, P, Theme);

  QPainter p(&Image);
  p.setRenderHint(QPainter::Antialiasing, false);
  const QRectF Disc(P.CenterX - P.Radius, P.CenterY - P.Radius, 2 * P.Radius, 2 * P.Radius);
  p.setClipRegion(QRegion(Disc.toAlignedRect(), QRegion::Ellipse).intersected(Room));
  p.setPen(QPen(ToQColor(Theme.Graticule), 1, Qt::DotLine));
  p.setBrush(Qt::NoBrush);
  for (int Latitude = 50; Latitude <= 80; Latitude += 10) {
    const double r = (90 - Latitude) / P.Reach() * P.Radius;
    p.drawEllipse(QPointF(P.CenterX, P.CenterY), r, r);
  }
  if (Scene.Land != nullptr) {
    p.setPen(QPen(ToQColor(Theme.Coast), 1));
    DrawCoast(p, *Scene.Land, P);
  }
  // An old grid's view line is not today's: it is not drawn.
  if (Scene.ViewLine != nullptr && Scene.ViewLine->Any && !Scene.Old)
    DrawViewLine(p, *Scene.ViewLine, P, Theme);
  if (Scene.HasPlace) DrawPlace(p, Scene, P, Theme);
  p.setClipRegion(QRegion(Room));
  p.setPen(QPen(ToQColor(Theme.Text), 1));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(P.CenterX, P.CenterY), P.Radius, P.Radius);
  p.setClipping(false);

  p.setRenderHint(QPainter::TextAntialiasing, true);
  // A disc drawn larger than the room runs under the caption's row: the row keeps its ground.
  p.fillRect(0, Room.bottom() + 1, Size.width(), MapCaptionHeight, ToQColor(Theme.Background));
  if (Scene.HasPlace && !Scene.PlaceChance.isEmpty()) DrawPlaceChance(p, Scene, P, Theme, Room);
  DrawKey(p, Scene, Theme, Size);
  if (!Scene.Caption.isEmpty()) {
    QFont f = p.font();
    f.setPixelSize(12);
    f.setBold(false);
    p.setFont(f);
    p.setPen(QPen(ToQColor(Theme.Text), 1));
    const QRect Row(4, Size.height() - MapCaptionHeight, Size.width() - 8, MapCaptionHeight);
    p.drawText(Row, Qt::AlignCenter,
               p.fontMetrics().elidedText(Scene.Caption, Qt::ElideRight, Row.width()));
  }
  if (!Scene.Message.isEmpty()) DrawMessage(p, Scene.Message, P, Room.center(), Theme);
  return Image;
}

}  // namespace Main
