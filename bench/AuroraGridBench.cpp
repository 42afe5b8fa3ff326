// Reading the stored aurora grid: a generated file of today's size and layout (about 0.9 MB,
// an oval of values around each geomagnetic pole, zero elsewhere) in the page cache; and the
// chance at a place from it.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "geomag/sky/Aurora.h"
#include "geomag/sky/AuroraChance.h"
#include "geomag/sky/AuroraGrid.h"
#include "tests/geomag/AuroraGridText.h"

namespace {

int OvalValue(int Longitude, int Latitude) {
  const double m = std::fabs(Geomag::GeomagneticLatitude(Latitude, Longitude));
  return static_cast<int>(std::lround(60 * std::exp(-std::pow((m - 66) / 4, 2))));
}

// A temporary folder holding the grid file; removed when the object goes.
class TGridFile {
 public:
  TGridFile() {
    char Template[] = "/tmp/auroscope-bench-XXXXXX";
    Dir = mkdtemp(Template);
    Path = Dir + "/" + Geomag::AuroraGridFileName;
    std::ofstream(Path, std::ios::binary) << AuroraGridText(OvalValue);
  }
  ~TGridFile() { std::filesystem::remove_all(Dir); }
  TGridFile(const TGridFile&) = delete;
  TGridFile& operator=(const TGridFile&) = delete;
  std::string Dir, Path;
};

}  // namespace

static void BM_LoadAuroraGrid(benchmark::State& State) {
  const TGridFile File;
  State.counters["bytes"] = static_cast<double>(std::filesystem::file_size(File.Path));
  for (auto _ : State) {
    const Geomag::TAuroraGridRead r = Geomag::LoadAuroraGrid(File.Path);
    if (!r.Ok()) State.SkipWithError(r.Reason.c_str());
    benchmark::DoNotOptimize(r.Grid.Values.data());
  }
}
BENCHMARK(BM_LoadAuroraGrid)->Unit(benchmark::kMillisecond);

// The scan alone, the bytes in memory.
static void BM_ReadAuroraGrid(benchmark::State& State) {
  const std::string Bytes = AuroraGridText(OvalValue);
  for (auto _ : State) {
    const Geomag::TAuroraGridRead r = Geomag::ReadAuroraGrid(Bytes);
    if (!r.Ok()) State.SkipWithError(r.Reason.c_str());
    benchmark::DoNotOptimize(r.Grid.Values.data());
  }
}
BENCHMARK(BM_ReadAuroraGrid)->Unit(benchmark::kMillisecond);

static void BM_AuroraChanceAt(benchmark::State& State) {
  const TGridFile File;
  const Geomag::TAuroraGridRead r = Geomag::LoadAuroraGrid(File.Path);
  for (auto _ : State)
    benchmark::DoNotOptimize(Geomag::AuroraChanceAt(r.Grid, 64.8378, -147.7164, 46000.5));
}
BENCHMARK(BM_AuroraChanceAt)->Unit(benchmark::kMicrosecond);
