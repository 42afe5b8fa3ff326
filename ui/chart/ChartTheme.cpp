#include "ui/chart/ChartTheme.h"

#include <algorithm>
#include <cmath>

namespace Main {

namespace {

// A colour scaled toward black.
TColor Dim(TColor c, double f) {
  auto Part = [&](int Shift) {
    return static_cast<TColor>(static_cast<int>(((c >> Shift) & 0xFF) * f + 0.5)) << Shift;
  };
  return Part(0) | Part(8) | Part(16);
}

int Channel(TColor c, int Shift) { return static_cast<int>((c >> Shift) & 0xFF); }

// WCAG 2's relative luminance.
double RelativeLuminance(TColor c) {
  double Sum = 0;
  const double Weights[3] = {0.2126, 0.7152, 0.0722};  // red, green, blue
  for (int i = 0; i < 3; ++i) {
    const double v = Channel(c, 8 * i) / 255.0;
    Sum += Weights[i] * (v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
  }
  return Sum;
}

// A quick weighting of the channels (3 : 6 : 1) that tells the brighter of two colours.
int Brightness(TColor c) { return Channel(c, 0) * 3 + Channel(c, 8) * 6 + Channel(c, 16); }

// Lighter than mid-grey: HSL lightness above a half as Qt rounds it, which is where the
// greatest and least channels add up to 255 or more.
bool IsLight(TColor c) {
  const int a = Channel(c, 0), b = Channel(c, 8), d = Channel(c, 16);
  return std::max({a, b, d}) + std::min({a, b, d}) >= 255;
}

// Black or white, whichever stands out more on Ground.
TColor InkOn(TColor Ground) {
  return ContrastRatio(Black, Ground) >= ContrastRatio(0xFFFFFF, Ground) ? Black : 0xFFFFFF;
}

template <size_t N>
void Set(TColor (&To)[N], const TColor (&From)[N]) {
  std::copy(std::begin(From), std::end(From), To);
}

}  // namespace

double ContrastRatio(TColor A, TColor B) {
  const double a = RelativeLuminance(A), b = RelativeLuminance(B);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TChartTheme::TChartTheme() : TChartTheme(Light(0xF0F0F0)) {}

TColor TChartTheme::KpColor(int Kp) const {
  return Kp >= 0 && Kp <= 9 ? Class[static_cast<int>(Geomag::KpClassOf(Kp))] : Neutral;
}

TChartTheme TChartTheme::For(TThemeKind Kind, TClassPalette Palette, TColor Window,
                             TColor WindowText) {
  TChartTheme t{TBlank{}};
  t.Kind = Kind;
  t.Palette = Palette;
  t.IsRed = Kind == TThemeKind::Red;
  t.IsNight = t.IsRed || Kind == TThemeKind::Night;
  const bool Safe = Palette == TClassPalette::Safe;
  for (int c = 0; c < Geomag::KpClassCount; ++c)
    t.Class[c] = ClassColour(Palette, static_cast<Geomag::TKpClass>(c));
  switch (Kind) {
    case TThemeKind::System:
    case TThemeKind::Light:
      // The designed colours; under a dark system palette the plot's grey stays, and the class
      // colours keep their brightness.
      t.Background = Window;
      t.Text = Kind == TThemeKind::System ? WindowText : Black;
      t.FrameDetailed = FrameColorDetailed;
      t.FrameOutlook = FrameColorOutlook;
      t.Hatch = HatchColor;
      t.NowMarker = NowMarkerColor;
      t.Neutral = NoKpColor;
      t.PlaceLine = 0xFF00FF;
      t.Flux = 0xFFFFFF;
      // Amber with black, purple for the strip.
      t.WatchBand = 0x00A5FF, t.WatchInk = Black, t.WarningStrip = 0xAA00AA;
      // Black reads well on green and yellow; white on the storm red and on grey.
      Set(t.TrayInk, {Black, Black, 0xFFFFFF});
      t.TrayInkNone = 0xFFFFFF;
      // Deep red on light backgrounds, a light red on dark ones: 4.5 : 1 either way.
      t.Warning = IsLight(Window) ? 0x0000BE : 0x6E78FF;
      t.OldGround = 0x00BFFF, t.OldInk = Black;  // amber
      t.StaleGround = 0x0010E0, t.StaleInk = 0xFFFFFF;
      t.HelpDisc = 0xC85A1E, t.HelpMark = 0xFFFFFF;
      t.MapNight = 0x645046, t.MapTwilight = 0xA08C82, t.MapDay = 0xEBE6E1;
      t.MapCoast = 0x969696, t.MapGraticule = 0x968278;
      // The safe ramp is viridis from teal: lighter with more aurora, whatever colours the eye
      // tells apart.
      if (Safe)
        Set(t.MapRamp, {0x8E8226, 0x79B735, 0x43D790, 0x25E7FD});
      else
        Set(t.MapRamp, {0x00C800, 0x00E6A0, 0x00E6FF, 0x0000E6});
      break;
    case TThemeKind::Night:
      t.Background = 0x0C0C0C;
      // The text 5.3 : 1 on the background, so that antialiased 8-point text keeps 4.5 : 1.
      t.Text = 0x868686;
      t.FrameDetailed = 0x1E1E1E;
      t.FrameOutlook = 0x262626;
      t.Hatch = 0x1E1E1E;
      t.NowMarker = 0x8C2400;
      for (TColor& c : t.Class) c = Dim(c, 0.5);
      t.Neutral = 0x404040;
      t.PlaceLine = 0xC860C8;
      t.Flux = 0xB4B4B4;
      // The light themes' signals (the watch, the forecast's age), dimmed.
      t.WatchBand = 0x002D46, t.WatchInk = 0xA0A0A0, t.WarningStrip = 0x6E006E;
      Set(t.TrayInk, {Black, Black, 0xFFFFFF});
      t.TrayInkNone = 0xFFFFFF;
      t.Warning = 0x465ADC;
      t.OldGround = 0x004860, t.OldInk = 0xC8C8C8;
      t.StaleGround = 0x000A78, t.StaleInk = 0xC8C8C8;
      t.HelpDisc = 0xC85A1E, t.HelpMark = 0xFFFFFF;
      t.MapNight = 0x0E0806, t.MapTwilight = 0x1E1614, t.MapDay = 0x282626;
      t.MapCoast = 0x646464, t.MapGraticule = 0x3C3232;
      // Dimmed, brighter with more aurora; the safe one is viridis, dimmed.
      if (Safe)
        Set(t.MapRamp, {0x825028, 0x6E7319, 0x4B9646, 0x1EA5B4});
      else
        Set(t.MapRamp, {0x287800, 0x008C5A, 0x0096A0, 0x1E28AA});
      t.OwnPalette = true;
      t.PaletteWindow = 0x101010, t.PaletteBase = 0x0A0A0A, t.PaletteButton = 0x202020;
      t.PaletteText = 0xA0A0A0, t.PaletteDisabled = 0x808080;
      t.PaletteHighlight = 0x483838, t.PaletteHighlightedText = 0xC8C8C8;
      break;
    case TThemeKind::Red:
      // Black and reds only; the classes have their own, told apart by brightness alone, and
      // the map ignores the safe palette too.
      t.Background = 0x000000;
      t.Text = 0x3030FF;           // (255, 48, 48)
      t.FrameDetailed = 0x000024;  // (36, 0, 0)
      t.FrameOutlook = 0x00002C;
      t.Hatch = 0x000000;
      t.NowMarker = 0x4040FF;
      Set(t.Class, {0x000050, 0x0000A0, 0x0000FF});  // (80, 0, 0), (160, 0, 0), (255, 0, 0)
      t.Neutral = 0x000030;
      t.PlaceLine = 0x4040FF;
      t.Flux = 0x8C8CFF;  // (255, 140, 140)
      t.WatchBand = 0x000046, t.WatchInk = 0x3030FF, t.WarningStrip = 0x0000C8;
      // Black on the bright classes, the theme's red on the dark ones.
      Set(t.TrayInk, {t.Text, Black, Black});
      t.TrayInkNone = t.Text;
      t.Warning = t.Text;  // marked by weight alone
      // The forecast's age in reds, told apart by brightness.
      t.OldGround = 0x00003C, t.OldInk = 0x3030FF;
      t.StaleGround = 0x2828FF, t.StaleInk = Black;
      t.HelpDisc = 0x000090, t.HelpMark = 0x3030FF;
      t.MapNight = 0x000000, t.MapTwilight = 0x000016, t.MapDay = 0x00002A;
      t.MapCoast = 0x2828A0, t.MapGraticule = 0x000038;
      Set(t.MapRamp, {0x00005A, 0x00008C, 0x0A14C8, 0x323CFF});
      t.OwnPalette = true;
      t.PaletteWindow = 0x000000, t.PaletteBase = 0x000000, t.PaletteButton = 0x000024;
      t.PaletteText = 0x3030FF, t.PaletteDisabled = 0x2828E6;
      t.PaletteHighlight = 0x000040, t.PaletteHighlightedText = 0x4040FF;
      break;
  }
  // The same rules in every theme.
  t.TwilightShade = Dim(t.FrameDetailed, 0.8);
  t.NightShade = Dim(t.FrameDetailed, 0.62);
  t.MoonInk = Brightness(t.Background) >= Brightness(t.Text) ? t.Background : t.Text;
  t.CloudInk = t.Text;
  for (int c = 0; c < Geomag::KpClassCount; ++c) {
    // On the class colour, black or white as reads best. At night the sign keeps its class:
    // the dimmed class colour frames it and, darker still, fills it, under the first of the
    // theme's greys that reads on it. The red theme's sign stands on black in its class's red
    // where that red reads, else in the theme's text red.
    t.SignFrame[c] = t.Class[c];
    if (t.IsRed) {
      t.SignGround[c] = t.Background;
      t.SignInk[c] = ContrastRatio(t.Class[c], t.Background) >= 4.5 ? t.Class[c] : t.Text;
    } else if (t.IsNight) {
      t.SignGround[c] = Dim(t.Class[c], 0.6);
      t.SignInk[c] = 0xC8C8C8;
      for (TColor Ink : {t.Text, t.PaletteText})
        if (ContrastRatio(Ink, t.SignGround[c]) >= 4.5) {
          t.SignInk[c] = Ink;
          break;
        }
    } else {
      t.SignGround[c] = t.Class[c];
      t.SignInk[c] = InkOn(t.Class[c]);
    }
  }
  return t;
}

TChartTheme TChartTheme::For(TThemeKind Kind, TClassPalette Palette, const QPalette& System) {
  return For(Kind, Palette, FromQColor(System.color(QPalette::Window)),
             FromQColor(System.color(QPalette::WindowText)));
}

TChartTheme TChartTheme::Light(TColor Background) {
  return For(TThemeKind::Light, TClassPalette::Standard, Background, Black);
}

TChartTheme TChartTheme::System(const QPalette& Palette) {
  return For(TThemeKind::System, TClassPalette::Standard, Palette);
}

TChartTheme TChartTheme::Night() { return For(TThemeKind::Night, TClassPalette::Standard, 0, 0); }

TChartTheme TChartTheme::Red() { return For(TThemeKind::Red, TClassPalette::Standard, 0, 0); }

TChartTheme TChartTheme::Named(const QString& Name, const QPalette& Palette,
                               const QString& ClassPalette) {
  // Read as the settings read them: an unknown name is the default.
  return For(AppIni::ChoiceNamed<TThemeKind>(Name.toStdString()).value_or(TThemeKind::System),
             AppIni::ChoiceNamed<TClassPalette>(ClassPalette.toStdString())
                 .value_or(TClassPalette::Standard),
             Palette);
}

}  // namespace Main
