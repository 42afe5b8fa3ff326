// Debug: the diagnostic channel. Lines are discarded unless a sink is set (tests set one).
#pragma once

#include <functional>
#include <string>

namespace Debug {

using TDebugSink = std::function<void(const std::string&)>;

void Startup();
// Removes the sink; the last module to stop.
void Shutdown();
// One diagnostic line without a line end; never fails.
void DebugWriteln(const std::string& s);
// Sends every later line to Sink (an empty function discards them again).
void SetSink(TDebugSink Sink);

}  // namespace Debug
