// The aurora map's picture: one hemisphere in a polar azimuthal equidistant projection centred
// on the pole out to latitude 40 degrees (further where a place lies nearer the equator), local
// midnight at the bottom; the night, twilight and day sides from the program's sun, the aurora
// grid as a colour ramp, SWPC's view line, the coast, the place with its horizon circle and its
// chance, a key with the ramp's scale, and a caption. With a place the disc is drawn larger and
// moved so that the place and its circle stay in the picture. Drawn without a window, so that
// tests read its pixels.
//
// Pixel rules: the disc's fills are computed per pixel at the pixel's centre (x + 0.5,
// y + 0.5); coast, circles and the place are drawn without antialiasing; text is antialiased.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

#include "geomag/sky/AuroraGrid.h"
#include "geomag/sky/AuroraNight.h"
#include "geomag/sky/LandOutline.h"
#include "support/DateTime.h"
#include "ui/chart/KpChart.h"

namespace Main {

// The map's colours for one theme: its roles of the theme's colours (TChartTheme::For).
struct TMapTheme {
  TColor Background = 0;  // outside the disc
  TColor Text = 0;        // caption, message, the disc's rim
  TColor Night = 0;       // the disc where the sun is below -12 degrees
  TColor Twilight = 0;    // the sun between -12 and 0 degrees
  TColor Day = 0;         // the sun above the horizon
  TColor Coast = 0;
  TColor Graticule = 0;  // latitude circles 50..80 degrees
  TColor Place = 0;      // the place's dot and horizon circle
  // The aurora ramp: Ramp[0] at RampFrom percent to Ramp[3] at RampFull and above. Values
  // below RampFrom are not drawn; up to RampOpaque they fade in over the ground.
  TColor Ramp[4] = {};
  static constexpr double RampFrom = 5, RampOpaque = 12, RampFull = 70;

  // The ramp's colour at a value in percent (below RampFrom: Ramp[0]; above RampFull:
  // Ramp[3]); opaque, before any fading.
  TColor RampColor(double Percent) const;
  // How much of the ramp covers the ground, 0..1: 0 below RampFrom, 1 from RampOpaque.
  static double RampCover(double Percent);
  // The map's roles of a theme's colours (chart/ChartTheme.h).
  static TMapTheme Of(const TChartTheme& Colours);
  // The map's colours for Chart's theme with the ramp of a class palette: Safe takes a ramp
  // that colour-blind eyes read in order (by lightness; the red theme has reds only, so it
  // ignores Safe).
  static TMapTheme For(const TChartTheme& Chart, bool Safe);
  friend bool operator==(const TMapTheme&, const TMapTheme&) = default;
};

// The longitude (degrees east, -180..180) where the sun stands on the meridian at a UTC
// instant, from the program's own solar noon (geomag/sky/Sun.h).
double SubSolarLongitude(TDateTime UTC);

// One hemisphere's projection on a picture: forward and inverse.
struct TPolarProjection {
  static constexpr double DefaultEdgeLatitude = 40;
  double EdgeLatitude = DefaultEdgeLatitude;  // the disc's rim
  bool North = true;
  double MidnightLongitude = 180;               // the meridian drawn straight down from the pole
  double CenterX = 0, CenterY = 0, Radius = 1;  // pixels

  // The projection of a hemisphere at a UTC instant (midnight opposite the sub-solar
  // longitude) on a picture of Size with CaptionHeight rows kept free at its bottom; the disc
  // is centred in the rest with a margin of 6 pixels. A picture too small gives Radius 1.
  static TPolarProjection For(bool North, TDateTime UTC, QSize Size, int CaptionHeight);
  // Degrees from the pole to the rim.
  double Reach() const { return 90 - EdgeLatitude; }
  // The picture point of a place (degrees; any longitude). Points beyond the rim, and those
  // of the other hemisphere, are projected on out along their meridian.
  QPointF Forward(double Latitude, double Longitude) const;
  // The place at a picture point; false (outputs untouched) outside the disc. The longitude
  // comes out in -180..180; the pole itself gives longitude 0.
  bool Inverse(QPointF Point, double& Latitude, double& Longitude) const;
};

// What a map shows; the pointers may be null (no grid, no coast).
struct TAuroraMapScene {
  const Geomag::TAuroraGrid* Grid = nullptr;  // drawn only when not null
  const Geomag::TLandOutline* Land = nullptr;
  TDateTime Now = 0;  // UTC: the sun and the rotation
  bool North = true;
  bool HasPlace = false;
  double PlaceLatitude = 0, PlaceLongitude = 0;
  bool Old = false;  // the grid is old: its aurora is drawn in grey, never in the ramp's colours
  QString Caption;   // one line under the disc
  QString Message;   // centred over the disc in a box when not empty
  // SWPC's view line (drawn where not null and the grid is not old), the place's chance beside
  // its dot ("64%"; not drawn when empty), and the key's words: its title, its scale's marks at
  // 70, 50, 30 and 10 percent ("70%+", "50%", …), the view line's and the horizon circle's names.
  const Geomag::TViewLine* ViewLine = nullptr;
  QString PlaceChance;
  QString KeyTitle, KeyViewLine, KeyHorizon;
  QString KeyPercents[4] = {QStringLiteral("70%+"), QStringLiteral("50%"), QStringLiteral("30%"),
                            QStringLiteral("10%")};
};

// The height kept free for the caption at the bottom of the picture.
constexpr int MapCaptionHeight = 22;
// The key's width at the picture's right end; a picture narrower than its disc's height and the
// key together has no key.
constexpr int MapKeyWidth = 150;
// How much larger the disc is drawn with a place than without.
constexpr double MapPlaceZoom = 1.35;

// The key's place in a picture of Size (empty when there is none), and the column its words
// stand in.
QRect MapKeyArea(QSize Size);
QRect MapKeyTextArea(QSize Size);
// The projection DrawAuroraMap uses for Scene on a picture of Size: For's in the room the key
// leaves, its rim moved equatorward to 8 degrees beyond a place nearer the equator than 48
// degrees; with a place the disc is MapPlaceZoom times larger and moved (no further than it
// must) so that the place and its horizon circle lie in that room with a margin of 4 pixels.
TPolarProjection MapProjection(const TAuroraMapScene& Scene, QSize Size);

// The whole picture (Format_RGB32) of Size; an empty or negative size gives a null image.
QImage DrawAuroraMap(const TAuroraMapScene& Scene, QSize Size, const TMapTheme& Theme);

}  // namespace Main
