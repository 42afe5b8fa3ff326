// One Clear plus ProcessFiles over today's-size documents in the page cache.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "AppIni.h"
#include "Geomag.h"

static void BM_ClearAndProcessFiles(benchmark::State& State) {
  char Template[] = "/tmp/auroscope-bench-XXXXXX";
  const std::string Dir = std::string(mkdtemp(Template)) + "/";
  for (const char* f : {"GMHistory.txt", "GMForecast.txt", "GMOutlook.txt"})
    std::filesystem::copy_file(std::string(AUROSCOPE_FIXTURES) + "/today/" + f, Dir + f);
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
