// A temporary data folder holding today's fixture documents, for the benchmarks.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

inline std::string MakeBenchDataFolder() {
  char Template[] = "/tmp/auroscope-bench-XXXXXX";
  const std::string Dir = std::string(mkdtemp(Template)) + "/";
  for (const char* f : {"GMHistory.txt", "GMForecast.txt", "GMOutlook.txt"})
    std::filesystem::copy_file(std::string(AUROSCOPE_FIXTURES) + "/today/" + f, Dir + f);
  return Dir;
}
