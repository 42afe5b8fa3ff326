// The night work every printing command does at a place: its next three nights (the sun's dark
// and astronomical hours) and the moon through each night's dark hours.
#include <benchmark/benchmark.h>

#include "geomag/sky/Moon.h"
#include "geomag/sky/Sun.h"

namespace {
// Edinburgh in mid-December (long nights) and Hobart in May.
constexpr struct {
  double Latitude, Longitude;
  TDateTime When;  // days since 30 December 1899
} Places[] = {{55.95, -3.19, 46372.6}, {-42.88, 147.33, 46158.5}};
}  // namespace

static void BM_NextThreeNights(benchmark::State& State) {
  const auto& p = Places[State.range(0)];
  for (auto _ : State)
    benchmark::DoNotOptimize(Geomag::NextNights(p.Latitude, p.Longitude, p.When, 3));
}
BENCHMARK(BM_NextThreeNights)->Arg(0)->Arg(1);

static void BM_MoonOverThreeNights(benchmark::State& State) {
  const auto& p = Places[State.range(0)];
  const auto Nights = Geomag::NextNights(p.Latitude, p.Longitude, p.When, 3);
  for (auto _ : State)
    for (const auto& n : Nights)
      benchmark::DoNotOptimize(Geomag::MoonOverNight(p.Latitude, p.Longitude, n));
}
BENCHMARK(BM_MoonOverThreeNights)->Arg(0)->Arg(1);
