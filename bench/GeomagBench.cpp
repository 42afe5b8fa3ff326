// One Clear plus ProcessFiles over today's-size documents in the page cache.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "AppIni.h"
#include "BenchData.h"
#include "Geomag.h"

static void BM_ClearAndProcessFiles(benchmark::State& State) {
  const std::string Dir = MakeBenchDataFolder();
  AppIni::AppDataDir = Dir;
  Geomag::Startup();
  for (auto _ : State) {
    Geomag::GeomagData->Clear();
    benchmark::DoNotOptimize(Geomag::GeomagData->ProcessFiles());
  }
  Geomag::Shutdown();
  std::filesystem::remove_all(Dir);
}
BENCHMARK(BM_ClearAndProcessFiles);
