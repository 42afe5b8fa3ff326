#include "support/Debug.h"

#include <mutex>

namespace Debug {

namespace {
// Lines may come from the download thread as well as from the window's.
std::mutex& SinkLock() {
  static std::mutex m;
  return m;
}
TDebugSink& Sink() {
  static TDebugSink s;
  return s;
}
}  // namespace

void Startup() {}

void Shutdown() { SetSink(nullptr); }

void DebugWriteln(const std::string& s) {
  try {
    std::lock_guard<std::mutex> Lock(SinkLock());
    if (Sink()) Sink()(s);
  } catch (...) {
  }
}

void SetSink(TDebugSink NewSink) {
  std::lock_guard<std::mutex> Lock(SinkLock());
  Sink() = std::move(NewSink);
}

}  // namespace Debug
