// Scanner construction and one daily-indices data line of today's form.
#include <benchmark/benchmark.h>

#include <memory>

#include "scan/Item.h"

// The unique_ptr frees the scanner in every iteration, so both construction and destruction are
// timed.
static void BM_CreateItemString(benchmark::State& State) {
  for (auto _ : State) {
    auto s = std::make_unique<Item::TItemString>();
    benchmark::DoNotOptimize(s.get());
  }
}
BENCHMARK(BM_CreateItemString);

static void BM_ScanDailyIndicesLine(benchmark::State& State) {
  const std::u16string Line =
      u"2023 09 12    17  2 1 1 3 5 4 2 4    38  1 1 0 3 6 7 5 3    25   1.67  1.00  1.33  "
      u"3.00  5.33  5.67  3.33  4.00";
  // The scanner is built once, outside the loop, so only Assign and the reads are timed.
  Item::TItemString s;
  for (auto _ : State) {
    s.Assign(Line, 1);
    bool ok = true;
    int32_t v = 0;
    // 22 integers: the date (3), 17, eight K values, 38, eight more, and 25 (3+1+8+1+8+1).
    for (int i = 0; i < 22; ++i) s.GetIntNext(v, ok);
    double r = 0, Sum = 0;
    for (int i = 0; i < 8; ++i) {
      bool rok;
      s.GetRealNext(r, rok);
      Sum += r;
    }
    benchmark::DoNotOptimize(Sum);
    benchmark::DoNotOptimize(ok);
  }
  // One item is one line.
  State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_ScanDailyIndicesLine);
