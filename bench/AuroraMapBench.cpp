// Drawing the aurora map: an oval grid of today's shape, the committed coast and a place, at
// the window's least size and at a large one. The map is drawn once per snapshot, size and
// theme; a paint only copies the picture.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cmath>

#include "geomag/sky/Aurora.h"
#include "geomag/sky/LandOutline.h"
#include "support/DateTime.h"
#include "ui/chart/AuroraMap.h"

namespace {

Geomag::TAuroraGrid OvalGrid() {
  Geomag::TAuroraGrid g;
  for (int Lon = 0; Lon < Geomag::AuroraLongitudes; ++Lon)
    for (int Lat = -90; Lat <= 90; ++Lat) {
      const double m = std::fabs(Geomag::GeomagneticLatitude(Lat, Lon));
      g.Values[Lon * Geomag::AuroraLatitudes + Lat + 90] =
          static_cast<uint8_t>(std::lround(60 * std::exp(-std::pow((m - 66) / 4, 2))));
    }
  return g;
}

void BM_DrawAuroraMap(benchmark::State& State) {
  static const Geomag::TAuroraGrid Grid = OvalGrid();
  static const Geomag::TLandOutline Land =
      Geomag::LoadLandOutline(AUROSCOPE_SOURCE_DIR "/data/land-110m.txt");
  Main::TAuroraMapScene Scene;
  Scene.Grid = &Grid;
  Scene.Land = &Land;
  Scene.Now = DateTime::EncodeDateTime(2026, 12, 17, 21, 0, 0, 0);
  Scene.HasPlace = true;
  Scene.PlaceLatitude = 69.65;
  Scene.PlaceLongitude = 18.96;
  Scene.Caption = QStringLiteral("Observed 17 Dec 21:40, forecast for 22:20 (UTC+1)");
  const Main::TMapTheme Theme = Main::TMapTheme::For(Main::TChartTheme::Night(), false);
  const QSize Size(static_cast<int>(State.range(0)), static_cast<int>(State.range(1)));
  for (auto _ : State) benchmark::DoNotOptimize(Main::DrawAuroraMap(Scene, Size, Theme));
}
BENCHMARK(BM_DrawAuroraMap)->Args({684, 281})->Args({1400, 900})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Text needs a GUI application; the offscreen platform needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication App(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
