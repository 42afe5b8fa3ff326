// The Kp chart's colours: the designed class colours and the chart's themes (light, the system's
// palette, night and red), shared by the chart, its sign, the tray icon and the panels.
#pragma once

#include <QPalette>
#include <QString>

#include "ui/chart/Bitmap.h"

namespace Main {

// The designed colours of the Kp classes (QUIET, UNSETTLED, STORM; see geomag/kp/Kp.h).
inline constexpr TColor KpClassColorTab[3] = {0x00FF00, 0x00FFFF, 0x0010E0};
// The colour-blind-safe classes (Palette=safe): Okabe and Ito's blue, yellow and vermillion.
inline constexpr TColor SafeClassColorTab[3] = {0xB27200, 0x42E4F0, 0x005ED5};
inline constexpr TColor KpColorTab[10] = {0x00FF00, 0x00FF00, 0x00FF00, 0x00FF00, 0x00FFFF,
                                          0x0010E0, 0x0010E0, 0x0010E0, 0x0010E0, 0x0010E0};

constexpr TColor FrameColorDetailed = 0x707070;
constexpr TColor FrameColorOutlook = 0x808080;
constexpr TColor HatchColor = 0x707070;
constexpr TColor NowMarkerColor = 0xF03000;
constexpr TColor Black = 0x000000;

// The colours of the chart, its sign and its patterns.
struct TChartTheme {
  TColor Background = 0xF0F0F0;
  TColor Text = Black;  // text, frame outline, scale and division lines
  TColor FrameDetailed = FrameColorDetailed;
  TColor FrameOutlook = FrameColorOutlook;  // also the patterns' background
  TColor Hatch = HatchColor;
  TColor NowMarker = NowMarkerColor;
  TColor Class[3] = {KpClassColorTab[0], KpClassColorTab[1], KpClassColorTab[2]};
  TColor Neutral = 0x808080;    // the tray icon without a value
  TColor PlaceLine = 0xFF00FF;  // the user's place: the Kp at which aurora can be overhead
  // The dark hours at the place behind the Detailed Forecast's bars: the frame's fill darkened
  // (twilight below -12 degrees, more for astronomical night below -18).
  TColor DarkShade(bool Astronomical) const;

  TColor KpColor(int Kp) const;
  // The designed colours on the given window colour.
  static TChartTheme Light(TColor Background);
  // The designed colours, with the background, text and lines of the window's palette.
  static TChartTheme System(const QPalette& Palette);
  // Dark and dim for use outdoors at night: near-black, dim grey text, darkened classes.
  static TChartTheme Night();
  // Black and reds only, for eyes kept dark-adapted: the classes told apart by brightness.
  static TChartTheme Red();
  // "system" (also anything unknown), "light", "night" or "red"; with the classes of Palette:
  // "standard" (also anything unknown) or "safe".
  static TChartTheme Named(const QString& Name, const QPalette& Palette,
                           const QString& ClassPalette = QString());
  bool IsNight = false;  // night or red: dark and dim
  bool IsRed = false;
};

}  // namespace Main
