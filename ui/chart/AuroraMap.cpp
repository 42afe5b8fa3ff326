#include "ui/chart/AuroraMap.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>
#include <QRegion>
#include <algorithm>
#include <array>
#include <cmath>

#include "geomag/sky/AuroraChance.h"
#include "geomag/sky/Sun.h"

namespace Main {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Rad = Pi / 180;
constexpr double Reach = 90 - TPolarProjection::EdgeLatitude;  // degrees from pole to rim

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
      const double Colatitude = r / P.Radius * Reach * Rad;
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

void DrawPlace(QPainter& p, const TAuroraMapScene& Scene, const TPolarProjection& P,
               const TMapTheme& Theme) {
  QPolygonF Horizon;
  for (int Bearing = 0; Bearing < 360; Bearing += 5) {
    double Latitude = 0, Longitude = 0;
    Destination(Scene.PlaceLatitude, Scene.PlaceLongitude, Bearing, Geomag::HorizonReachKm,
                Latitude, Longitude);
    Horizon << P.Forward(Latitude, Longitude);
  }
  p.setPen(QPen(ToQColor(Theme.Place), 1));
  p.setBrush(Qt::NoBrush);
  p.drawPolygon(Horizon);
  const QPointF At = P.Forward(Scene.PlaceLatitude, Scene.PlaceLongitude);
  p.setPen(Qt::NoPen);
  p.setBrush(ToQColor(Theme.Place));
  p.drawEllipse(QPointF(std::floor(At.x()) + 0.5, std::floor(At.y()) + 0.5), 3.5, 3.5);
}

void DrawMessage(QPainter& p, const QString& Message, const TPolarProjection& P,
                 const TMapTheme& Theme) {
  QFont f = p.font();
  f.setPixelSize(14);
  f.setBold(true);
  p.setFont(f);
  const int Width = std::max(80, static_cast<int>(P.Radius * 1.5));
  QRect Box = p.fontMetrics().boundingRect(QRect(0, 0, Width, 1000),
                                           Qt::AlignCenter | Qt::TextWordWrap, Message);
  Box.adjust(-10, -8, 10, 8);
  Box.moveCenter(QPoint(static_cast<int>(P.CenterX), static_cast<int>(P.CenterY)));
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

QPointF TPolarProjection::Forward(double Latitude, double Longitude) const {
  const double Side = North ? 1 : -1;
  const double r = (90 - Side * Latitude) / Reach * Radius;
  const double Angle = (Longitude - MidnightLongitude) * Rad;
  return {CenterX + Side * r * std::sin(Angle), CenterY + r * std::cos(Angle)};
}

bool TPolarProjection::Inverse(QPointF Point, double& Latitude, double& Longitude) const {
  const double dx = Point.x() - CenterX, dy = Point.y() - CenterY;
  const double r = std::hypot(dx, dy);
  if (!(r <= Radius)) return false;
  const double Side = North ? 1 : -1;
  Latitude = Side * (90 - r / Radius * Reach);
  Longitude = r == 0 ? 0 : Normalised(std::atan2(Side * dx, dy) / Rad + MidnightLongitude);
  return true;
}

QImage DrawAuroraMap(const TAuroraMapScene& Scene, QSize Size, const TMapTheme& Theme) {
  if (Size.width() <= 0 || Size.height() <= 0) return {};
  QImage Image(Size, QImage::Format_RGB32);
  Image.fill(ToQColor(Theme.Background));
  const TPolarProjection P = TPolarProjection::For(Scene.North, Scene.Now, Size, MapCaptionHeight);
  FillDisc(Image, Scene, P, Theme);

  QPainter p(&Image);
  p.setRenderHint(QPainter::Antialiasing, false);
  const QRectF Disc(P.CenterX - P.Radius, P.CenterY - P.Radius, 2 * P.Radius, 2 * P.Radius);
  p.setClipRegion(QRegion(Disc.toAlignedRect(), QRegion::Ellipse));
  p.setPen(QPen(ToQColor(Theme.Graticule), 1, Qt::DotLine));
  p.setBrush(Qt::NoBrush);
  for (int Latitude = 50; Latitude <= 80; Latitude += 10) {
    const double r = (90 - Latitude) / Reach * P.Radius;
    p.drawEllipse(QPointF(P.CenterX, P.CenterY), r, r);
  }
  if (Scene.Land != nullptr) {
    p.setPen(QPen(ToQColor(Theme.Coast), 1));
    DrawCoast(p, *Scene.Land, P);
  }
  if (Scene.HasPlace) DrawPlace(p, Scene, P, Theme);
  p.setClipping(false);
  p.setPen(QPen(ToQColor(Theme.Text), 1));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(P.CenterX, P.CenterY), P.Radius, P.Radius);

  p.setRenderHint(QPainter::TextAntialiasing, true);
  if (!Scene.Caption.isEmpty()) {
    QFont f = p.font();
    f.setPixelSize(12);
    p.setFont(f);
    const QRect Row(4, Size.height() - MapCaptionHeight, Size.width() - 8, MapCaptionHeight);
    p.drawText(Row, Qt::AlignCenter,
               p.fontMetrics().elidedText(Scene.Caption, Qt::ElideRight, Row.width()));
  }
  if (!Scene.Message.isEmpty()) DrawMessage(p, Scene.Message, P, Theme);
  return Image;
}

}  // namespace Main
