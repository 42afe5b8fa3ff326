// The class colours told apart by everyone: the smallest CIE76 difference between two class
// colours with normal vision and simulated deuteranopia, protanopia and tritanopia (Machado,
// Oliveira and Fernandes 2009, severity 1, applied in linear sRGB).
#include <QPalette>
#include <array>
#include <cmath>

#include "tests/ui/common/RoomFixture.h"
#include "ui/chart/ChartTheme.h"
#include "ui/chart/KpChart.h"

using namespace Main;

namespace {

using TMatrix = std::array<std::array<double, 3>, 3>;
const TMatrix Normal = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
const TMatrix Deuteranopia = {{{0.367322, 0.860646, -0.227968},
                               {0.280085, 0.672501, 0.047413},
                               {-0.011820, 0.042940, 0.968881}}};
const TMatrix Protanopia = {{{0.152286, 1.052583, -0.204868},
                             {0.114503, 0.786281, 0.099216},
                             {-0.003882, -0.048116, 1.051998}}};
const TMatrix Tritanopia = {{{1.255528, -0.076749, -0.178779},
                             {-0.078411, 0.930809, 0.147602},
                             {0.004733, 0.691367, 0.303900}}};

double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// CIE L*a*b* (D65) of a colour seen through the matrix.
std::array<double, 3> Lab(TColor c, const TMatrix& m) {
  const double rgb[3] = {Linear((c & 0xFF) / 255.0), Linear(((c >> 8) & 0xFF) / 255.0),
                         Linear(((c >> 16) & 0xFF) / 255.0)};
  double s[3];
  for (int i = 0; i < 3; ++i)
    s[i] = std::clamp(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2], 0.0, 1.0);
  const double X = (0.4124 * s[0] + 0.3576 * s[1] + 0.1805 * s[2]) / 0.95047;
  const double Y = 0.2126 * s[0] + 0.7152 * s[1] + 0.0722 * s[2];
  const double Z = (0.0193 * s[0] + 0.1192 * s[1] + 0.9505 * s[2]) / 1.08883;
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * f(Y) - 16, 500 * (f(X) - f(Y)), 200 * (f(Y) - f(Z))};
}

double SmallestDifference(const TColor (&Class)[3], const TMatrix& m) {
  double Smallest = 1e9;
  for (int a = 0; a < 3; ++a)
    for (int b = a + 1; b < 3; ++b) {
      const auto p = Lab(Class[a], m), q = Lab(Class[b], m);
      Smallest = std::min(Smallest, std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]));
    }
  return Smallest;
}

}  // namespace

TEST(Palette, TheSafeClassesAreToldApartUnderEveryDeficiency) {
  const TChartTheme Standard = TChartTheme::Named("light", QPalette());
  const TChartTheme Safe = TChartTheme::Named("light", QPalette(), "safe");
  struct {
    const char* Name;
    const TMatrix& Matrix;
    double Designed;  // the designed colours' smallest difference, as measured
  } const Visions[] = {{"normal", Normal, 0},
                       {"deuteranopia", Deuteranopia, 20},
                       {"protanopia", Protanopia, 8},
                       {"tritanopia", Tritanopia, 59}};
  for (const auto& v : Visions) {
    EXPECT_GE(SmallestDifference(Safe.Class, v.Matrix), 30) << v.Name;
    if (v.Designed > 0) {
      EXPECT_NEAR(SmallestDifference(Standard.Class, v.Matrix), v.Designed, 2) << v.Name;
    }
  }
  // Every theme takes the palette; the night dims it as it dims the standard classes.
  const TChartTheme Night = TChartTheme::Named("night", QPalette(), "safe");
  EXPECT_NE(Night.Class[0], Safe.Class[0]);
  EXPECT_EQ(TChartTheme::Named("system", QPalette(), "safe").Class[2], SafeClassColorTab[2]);
  EXPECT_EQ(TChartTheme::Named("light", QPalette(), "anything").Class[2], KpClassColorTab[2]);
}
