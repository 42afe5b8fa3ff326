// The program's colours by role, one table per theme (light, the system's palette, night and
// red) and class palette (standard, safe), decided in TChartTheme::For alone: the chart's, the
// watch band's, the sky's, the map's, the signs', the tray icon's, the status line's and the
// dark themes' window palette. Painters ask for a role ("label box", "warning", a class) and
// never which theme it is.
#pragma once

#include <QPalette>
#include <QString>

#include "support/Settings.h"
#include "ui/chart/Bitmap.h"
#include "ui/words/ClassColours.h"

namespace Main {

// The theme as the settings choose it: System, Light, Night or Red.
using TThemeKind = AppIni::TThemeChoice;

// The designed colours of the light themes' plot.
constexpr TColor FrameColorDetailed = 0x707070;
constexpr TColor FrameColorOutlook = 0x808080;
constexpr TColor HatchColor = 0x707070;
constexpr TColor NowMarkerColor = 0xF03000;
constexpr TColor Black = 0x000000;

// WCAG 2's contrast ratio of two colours, 1..21.
double ContrastRatio(TColor A, TColor B);

struct TChartTheme {
  // The light theme on the designed window colour.
  TChartTheme();

  // What the table was decided from; IsNight (night or red: dark and dim) and IsRed are for
  // what is not a colour (the tray's quiet nights, the menu's check mark).
  TThemeKind Kind = TThemeKind::Light;
  TClassPalette Palette = TClassPalette::Standard;
  bool IsNight = false;
  bool IsRed = false;

  // The chart.
  TColor Background = 0;  // also the label box's fill and the map outside its disc
  TColor Text = 0;        // text, frame outline, scale and division lines
  TColor FrameDetailed = 0;
  TColor FrameOutlook = 0;  // also the patterns' background
  TColor Hatch = 0;
  TColor NowMarker = 0;
  TColor Class[Geomag::KpClassCount] = {};
  TColor Neutral = 0;    // the tray icon without a value
  TColor PlaceLine = 0;  // the user's place: the Kp at which aurora can be overhead, its box
  TColor Flux = 0;       // the Long Outlook's 10.7 cm flux line (on the plot's fill)
  // The dark hours at the place behind the Detailed Forecast's bars: the frame's fill darkened
  // (twilight below -12 degrees, more for astronomical night below -18).
  TColor TwilightShade = 0, NightShade = 0;
  TColor MoonInk = 0;   // mixed into the dark hours' shade where the moon is up
  TColor CloudInk = 0;  // mixed into the shade by the cloud cover
  // The watch's band and its label's ink, the warning's strip.
  TColor WatchBand = 0, WatchInk = 0, WarningStrip = 0;

  // The present Kp's sign with a value: a frame in SignFrame round SignGround, text in
  // SignInk (without a value: the theme's text on the background).
  TColor SignFrame[Geomag::KpClassCount] = {};
  TColor SignGround[Geomag::KpClassCount] = {};
  TColor SignInk[Geomag::KpClassCount] = {};
  // The tray icon's number on its class colour, and its "-" on Neutral.
  TColor TrayInk[Geomag::KpClassCount] = {};
  TColor TrayInkNone = 0;

  // The window's parts: a value that asks for attention in the status line (the solar wind's
  // southward Bz), the forecast's age when old and when stale, the help button's picture.
  TColor Warning = 0;
  TColor OldGround = 0, OldInk = 0, StaleGround = 0, StaleInk = 0;
  TColor HelpDisc = 0, HelpMark = 0;

  // The aurora map: the disc by the sun (below -12 degrees, to 0, above), the coast, the
  // latitude circles, the aurora ramp's four stops (see TMapTheme).
  TColor MapNight = 0, MapTwilight = 0, MapDay = 0, MapCoast = 0, MapGraticule = 0;
  TColor MapRamp[4] = {};

  // The whole program's palette: the system's unless OwnPalette (the dark themes).
  bool OwnPalette = false;
  TColor PaletteWindow = 0, PaletteBase = 0, PaletteButton = 0, PaletteText = 0,
         PaletteDisabled = 0, PaletteHighlight = 0, PaletteHighlightedText = 0;

  TColor DarkShade(bool Astronomical) const { return Astronomical ? NightShade : TwilightShade; }
  // The class colour of a whole Kp 0..9; Neutral for any other.
  TColor KpColor(int Kp) const;

  // The one table: every role for a theme and class palette. Window and WindowText are the
  // system's, which the light theme takes for its background and the system theme for its
  // background and text.
  static TChartTheme For(TThemeKind Kind, TClassPalette Palette, TColor Window, TColor WindowText);
  static TChartTheme For(TThemeKind Kind, TClassPalette Palette, const QPalette& System);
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

 private:
  struct TBlank {};
  explicit TChartTheme(TBlank) {}
};

}  // namespace Main
