#include "Debug.h"

namespace Debug {

namespace {
TDebugSink& Sink() {
  static TDebugSink s;
  return s;
}
}  // namespace

void Startup() {}

void Shutdown() { Sink() = nullptr; }

void DebugWriteln(const std::string& s) {
  try {
    if (Sink()) Sink()(s);
  } catch (...) {
  }
}

void SetSink(TDebugSink NewSink) { Sink() = std::move(NewSink); }

}  // namespace Debug
