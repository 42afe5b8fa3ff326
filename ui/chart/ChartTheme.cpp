#include "ui/chart/ChartTheme.h"

#include "geomag/kp/Kp.h"

namespace Main {

namespace {

bool IsKp(int Kp) { return Kp >= 0 && Kp <= 9; }

// A colour scaled toward black.
TColor Dim(TColor c, double f) {
  auto Part = [&](int Shift) {
    return static_cast<TColor>(static_cast<int>(((c >> Shift) & 0xFF) * f + 0.5)) << Shift;
  };
  return Part(0) | Part(8) | Part(16);
}

}  // namespace

TColor TChartTheme::KpColor(int Kp) const {
  return IsKp(Kp) ? Class[static_cast<int>(Geomag::KpClassOf(Kp))] : Neutral;
}

TChartTheme TChartTheme::Light(TColor Background) {
  TChartTheme t;
  t.Background = Background;
  return t;
}

TChartTheme TChartTheme::System(const QPalette& Palette) {
  TChartTheme t = Light(FromQColor(Palette.color(QPalette::Window)));
  t.Text = FromQColor(Palette.color(QPalette::WindowText));
  // Under a dark palette the plot's grey stays, but the class colours keep their brightness.
  return t;
}

TChartTheme TChartTheme::Night() {
  TChartTheme t;
  t.IsNight = true;
  t.Background = 0x0C0C0C;
  t.Text = 0x868686;  // 5.3 : 1 on the background, so that antialiased 8-point text keeps 4.5 : 1
  t.FrameDetailed = 0x1E1E1E;
  t.FrameOutlook = 0x262626;
  t.Hatch = 0x1E1E1E;
  t.NowMarker = 0x8C2400;
  for (int c = 0; c < 3; ++c) t.Class[c] = Dim(t.Class[c], 0.5);
  t.Neutral = 0x404040;
  t.PlaceLine = 0xC860C8;
  return t;
}

TChartTheme TChartTheme::Red() {
  TChartTheme t;
  t.IsNight = true;
  t.IsRed = true;
  t.Background = 0x000000;
  t.Text = 0x3030FF;           // (255, 48, 48)
  t.FrameDetailed = 0x000024;  // (36, 0, 0)
  t.FrameOutlook = 0x00002C;
  t.Hatch = 0x000000;
  t.NowMarker = 0x4040FF;
  t.Class[0] = 0x000050;  // QUIET (80, 0, 0)
  t.Class[1] = 0x0000A0;  // UNSETTLED (160, 0, 0)
  t.Class[2] = 0x0000FF;  // STORM (255, 0, 0)
  t.Neutral = 0x000030;
  t.PlaceLine = 0x4040FF;
  return t;
}

TChartTheme TChartTheme::Named(const QString& Name, const QPalette& Palette,
                               const QString& ClassPalette) {
  const QString n = Name.trimmed().toLower();
  TChartTheme t = n == QStringLiteral("night") ? Night()
                  : n == QStringLiteral("red") ? Red()
                  : n == QStringLiteral("light")
                      ? Light(FromQColor(Palette.color(QPalette::Window)))
                      : System(Palette);
  // The red theme has its own classes, told apart by brightness alone.
  if (!t.IsRed && ClassPalette.trimmed().toLower() == QStringLiteral("safe")) {
    // Told apart by hue and brightness under every common colour-vision deficiency.
    for (int c = 0; c < 3; ++c)
      t.Class[c] = t.IsNight ? Dim(SafeClassColorTab[c], 0.5) : SafeClassColorTab[c];
  }
  return t;
}

TColor TChartTheme::DarkShade(bool Astronomical) const {
  const double f = Astronomical ? 0.62 : 0.8;
  auto Part = [this, f](int Shift) {
    return static_cast<TColor>(static_cast<int>(((FrameDetailed >> Shift) & 0xFF) * f + 0.5))
           << Shift;
  };
  return Part(0) | Part(8) | Part(16);
}

}  // namespace Main
