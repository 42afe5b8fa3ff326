// The aurora grid's text as SWPC writes it (longitude-major, Python's separators), from a value
// for each point, for the tests and the benchmark.
#pragma once

#include <functional>
#include <string>

inline std::string AuroraGridText(const std::function<int(int Longitude, int Latitude)>& Value,
                                  const std::string& Observation = "2026-12-17T10:05:00Z",
                                  const std::string& Forecast = "2026-12-17T10:45:00Z") {
  std::string s = "{\"Observation Time\": \"" + Observation + "\", \"Forecast Time\": \"" +
                  Forecast +
                  "\", \"Data Format\": \"[Longitude, Latitude, Aurora]\", \"coordinates\": [";
  s.reserve(1 << 20);
  for (int Lon = 0; Lon < 360; ++Lon) {
    for (int Lat = -90; Lat <= 90; ++Lat) {
      if (Lon > 0 || Lat > -90) s += ", ";
      s += "[" + std::to_string(Lon) + ", " + std::to_string(Lat) + ", " +
           std::to_string(Value(Lon, Lat)) + "]";
    }
  }
  return s + "], \"type\": \"MultiPoint\"}";
}
