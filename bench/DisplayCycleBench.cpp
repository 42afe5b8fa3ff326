// One whole display cycle (Clear, ProcessFiles on today's-size documents, a view and the sign)
// on the offscreen platform.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <filesystem>

#include "AppIni.h"
#include "BenchData.h"
#include "Geomag.h"
#include "Main.h"

static void DisplayCycle(benchmark::State& State, int Tab) {
  const std::string Dir = MakeBenchDataFolder();
  AppIni::AppDataDir = Dir;
  Geomag::Startup();
  {
    Main::TMainForm Form;
    Main::MainForm = &Form;
    Form.Timer1->stop();
    const TDateTime Now = DateTime::EncodeDateTime(2023, 10, 9, 12, 0, 0, 0);
    Form.UTCNowFn = [Now] { return Now; };
    Form.LocalUTCOffsetFn = [] { return 2.0 / 24; };
    Form.LocalNowFn = [Now] { return Now; };
    Form.SetTabIndexQuiet(Tab);
    for (auto _ : State) {
      Form.DisplayData(nullptr);
      benchmark::DoNotOptimize(Form.DataReady);
    }
    Main::MainForm = nullptr;
  }
  Geomag::Shutdown();
  std::filesystem::remove_all(Dir);
}
BENCHMARK_CAPTURE(DisplayCycle, DetailedForecast, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DisplayCycle, LongOutlook, 1)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication App(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
