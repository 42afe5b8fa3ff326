// One reading of the three stored documents of today's size, in the page cache.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "bench/BenchData.h"
#include "geomag/net/Geomag.h"

static void BM_LoadDocuments(benchmark::State& State) {
  const std::string Dir = MakeBenchDataFolder();
  const Geomag::TDocumentSet Docs(Dir);
  for (auto _ : State) benchmark::DoNotOptimize(Docs.Load().Result);
  std::filesystem::remove_all(Dir);
}
BENCHMARK(BM_LoadDocuments);
