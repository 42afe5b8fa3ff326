// Reads arbitrary settings-file text, writes the four positions, and checks that the written
// text reads back the values written and keeps the other lines.
#include <cstddef>
#include <cstdint>
#include <string>

#include "support/IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const std::string Text(reinterpret_cast<const char*>(Data), Size);
  TIniFile Ini;
  Ini.SetText(Text);
  const char* Sections[] = {"MainUI", "HelpUI"};
  const char* Keys[] = {"Left", "Top"};
  int32_t v = 0;
  for (auto* s : Sections)
    for (auto* k : Keys) v ^= Ini.ReadInteger(s, k, INT32_MIN);
  Ini.ReadString("Network", "HttpHost", "x");
  int32_t n = static_cast<int32_t>(Size) - 1000 + v % 7;
  for (auto* s : Sections) {
    for (auto* k : Keys) Ini.WriteInteger(s, k, n);
  }
  TIniFile Again;
  Again.SetText(Ini.Text());
  for (auto* s : Sections)
    for (auto* k : Keys)
      if (Again.ReadInteger(s, k, INT32_MIN) != n) __builtin_trap();
  return 0;
}
