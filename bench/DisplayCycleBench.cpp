// One whole display cycle (Clear, ProcessFiles on today's-size documents, a view and the sign)
// on the offscreen platform.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <filesystem>

#include "bench/BenchData.h"
#include "geomag/net/Geomag.h"
#include "support/Clock.h"
#include "support/Settings.h"
#include "ui/window/Main.h"

// Tab is cast straight to Main::TView; the captures below pass 0 and 1.
static void DisplayCycle(benchmark::State& State, int Tab) {
  const std::string Dir = MakeBenchDataFolder();
  {
    AppIni::TSettings Settings(Dir + "bench.ini");
    // A fixed clock gives every iteration the same current time.
    const TFixedClock Clock(DateTime::EncodeDateTime(2023, 10, 9, 12, 0, 0, 0), 2);
    const Geomag::TDocumentSet Docs(Dir);
    Geomag::TRetriever Retriever(Geomag::TRetrievalSettings(), Docs, Clock);
    Main::TMainForm Form(Settings, Clock, Docs, Retriever);
    Form.Timers().Hold();
    // The view is set once before timing, so each iteration measures only DisplayData.
    Form.SetViewQuiet(static_cast<Main::TView>(Tab));
    for (auto _ : State) {
      Form.DisplayData();
      benchmark::DoNotOptimize(Form.ShowsData());
    }
  }
  // The inner braces end first, so the form, retriever and settings are destroyed before their
  // folder is removed.
  std::filesystem::remove_all(Dir);
}
BENCHMARK_CAPTURE(DisplayCycle, DetailedForecast, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DisplayCycle, LongOutlook, 1)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  // This must come before the QApplication is constructed.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication App(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
