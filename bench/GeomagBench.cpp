// The stored documents of today's size, in the page cache: reading them as the program does
// (TDocumentSet::Load, and LoadBase with and without the estimates, as the model does) beside the
// floor, reading the same files' bytes. The ratio of each load to BM_ReadFloor is the figure
// to watch (the goal: 3 or less).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchData.h"
#include "geomag/space/DocumentSet.h"
#include "support/DateTime.h"
#include "support/TextFile.h"

namespace {

// The data folder, made once for all the benchmarks and removed at the end of the program.
struct TBenchFolder {
  const std::string Dir = MakeBenchDataFolder();
  ~TBenchFolder() { std::filesystem::remove_all(Dir); }
};

const std::string& Dir() {
  static const TBenchFolder Folder;
  return Folder.Dir;
}

// Every file a load opens that exists in the folder.
std::vector<std::string> StoredFiles(const Geomag::TDocumentSet& Docs) {
  std::vector<std::string> Files;
  for (Geomag::TDocKind Kind : Geomag::DocKinds) Files.push_back(Docs.Path(Kind));
  for (Geomag::TFeedKind Kind : Geomag::FeedKinds) Files.push_back(Docs.FeedPath(Kind));
  Files.push_back(Docs.AuroraPath());
  Files.push_back(Docs.MessagesPath());
  std::vector<std::string> Stored;
  for (const auto& f : Files) {
    if (std::filesystem::exists(f)) Stored.push_back(f);
  }
  return Stored;
}

const TDateTime Now = DateTime::EncodeDateTime(2026, 11, 4, 12, 0, 0, 0);

// The bytes of Files, read whole.
size_t ReadFloor(const std::vector<std::string>& Files) {
  size_t Bytes = 0;
  for (const auto& f : Files) {
    std::string b;
    TextFile::ReadFileBytes(f, b, Geomag::MaxStoredDocumentBytes);
    Bytes += b.size();
    benchmark::DoNotOptimize(b.data());
  }
  return Bytes;
}

// The CPU time this thread has used, in seconds (the kernel's share included, where reading a
// cached file spends most of its time); other programs on a busy machine do not count.
double ThreadSeconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Each iteration reads the floor and then loads, each timed on its own (thread CPU time); the
// iteration's time is the load's, and the counter x_read is the load's time over the floor's,
// side by side in the same iterations so that a busy machine tilts neither.
template <typename TLoad>
void LoadBesideFloor(benchmark::State& State, TLoad Load) {
  const Geomag::TDocumentSet Docs(Dir());
  const auto Files = StoredFiles(Docs);
  double FloorSeconds = 0, LoadSeconds = 0;
  size_t Bytes = 0;
  for (auto _ : State) {
    const double t0 = ThreadSeconds();
    Bytes += ReadFloor(Files);
    const double t1 = ThreadSeconds();
    benchmark::DoNotOptimize(Load(Docs).Result);
    const double t2 = ThreadSeconds();
    FloorSeconds += t1 - t0;
    LoadSeconds += t2 - t1;
    State.SetIterationTime(t2 - t1);
  }
  State.counters["floor_us"] =
      benchmark::Counter(FloorSeconds * 1e6, benchmark::Counter::kAvgIterations);
  State.counters["x_read"] = FloorSeconds > 0 ? LoadSeconds / FloorSeconds : 0;
  State.SetBytesProcessed(static_cast<int64_t>(Bytes));
}

}  // namespace

// The floor alone: the bytes of the files that the loads read.
static void BM_ReadFloor(benchmark::State& State) {
  const auto Files = StoredFiles(Geomag::TDocumentSet(Dir()));
  size_t Bytes = 0;
  for (auto _ : State) Bytes += ReadFloor(Files);
  State.SetBytesProcessed(static_cast<int64_t>(Bytes));
}
BENCHMARK(BM_ReadFloor);

static void BM_LoadDocuments(benchmark::State& State) {
  LoadBesideFloor(State, [](const Geomag::TDocumentSet& d) { return d.Load(); });
}
BENCHMARK(BM_LoadDocuments)->UseManualTime();

static void BM_LoadBase(benchmark::State& State) {
  LoadBesideFloor(State, [](const Geomag::TDocumentSet& d) { return d.LoadBase(Now); });
}
BENCHMARK(BM_LoadBase)->UseManualTime();

static void BM_LoadWithFeeds(benchmark::State& State) {
  LoadBesideFloor(State, [](const Geomag::TDocumentSet& d) { return Geomag::WithEstimates(d.LoadBase(Now), Now); });
}
BENCHMARK(BM_LoadWithFeeds)->UseManualTime();
