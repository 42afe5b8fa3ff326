// The JSON body's first steps and SWPC's time tags, shared by every JSON product's reader.
#include "geomag/kp/JsonBody.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "support/DateTime.h"

namespace Geomag {

namespace {

int Digits(const std::string& s, size_t At, size_t Count, bool& Ok) {
  int v = 0;
  for (size_t i = At; i < At + Count; ++i) {
    if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) {
      Ok = false;
      return 0;
    }
    v = v * 10 + (s[i] - '0');
  }
  return v;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

const nlohmann::json* JsonMember(const nlohmann::json& Object, const char* Name) {
  if (!Object.is_object()) return nullptr;
  const std::string Want = Lower(Name);
  for (auto it = Object.begin(); it != Object.end(); ++it) {
    if (Lower(it.key()) == Want) return it->is_null() ? nullptr : &*it;
  }
  return nullptr;
}

std::optional<double> JsonNumber(const nlohmann::json* v) {
  if (v == nullptr) return std::nullopt;
  if (v->is_number()) return v->get<double>();
  if (!v->is_string()) return std::nullopt;
  const std::string& s = v->get_ref<const std::string&>();
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  if (b < e && s[b] == '+') ++b;
  double d = 0;
  const auto r = std::from_chars(s.data() + b, s.data() + e, d);
  if (r.ec != std::errc() || r.ptr != s.data() + e || !std::isfinite(d)) return std::nullopt;
  return d;
}

// Counted on the bytes, since parsing, copying and destroying a parsed value all recurse
// once per level: a body nested a hundred thousand deep would overflow the stack.
bool NestedDeeperThan(const std::string& Bytes, int Max) {
  int Depth = 0;
  bool InString = false, Escaped = false;
  for (const char c : Bytes) {
    if (InString) {
      if (Escaped) {
        Escaped = false;
      } else if (c == '\\') {
        Escaped = true;
      } else if (c == '"') {
        InString = false;
      }
    } else if (c == '"') {
      InString = true;
    } else if (c == '[' || c == '{') {
      if (++Depth > Max) return true;
    } else if ((c == ']' || c == '}') && Depth > 0) {
      --Depth;
    }
  }
  return false;
}

bool ParseTimeTag(const std::string& Text, TDateTime& Out) {
  // yyyy-mm-dd[T ]hh:mm[:ss[.fff]][Z|+hh:mm|-hh:mm|+hhmm]
  const std::string& s = Text;
  bool Ok = s.size() >= 16 && s[4] == '-' && s[7] == '-' && (s[10] == 'T' || s[10] == ' ') &&
            s[13] == ':';
  if (!Ok) return false;
  const int Year = Digits(s, 0, 4, Ok), Month = Digits(s, 5, 2, Ok), Day = Digits(s, 8, 2, Ok);
  const int Hour = Digits(s, 11, 2, Ok), Min = Digits(s, 14, 2, Ok);
  int Sec = 0;
  size_t i = 16;
  if (i < s.size() && s[i] == ':') {
    Sec = Digits(s, i + 1, 2, Ok);
    i += 3;
    if (i < s.size() && s[i] == '.') {
      ++i;
      while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    }
  }
  int OffsetMinutes = 0;
  if (i < s.size() && (s[i] == 'Z' || s[i] == 'z')) {
    ++i;
  } else if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    const int Sign = s[i] == '-' ? -1 : 1;
    const int h = Digits(s, i + 1, 2, Ok);
    size_t j = i + 3;
    if (j < s.size() && s[j] == ':') ++j;
    const int m = Digits(s, j, 2, Ok);
    // Zones on Earth lie within 14 hours of UTC.
    if (m > 59 || h * 60 + m > 14 * 60) return false;
    OffsetMinutes = Sign * (h * 60 + m);
    i = j + 2;
  }
  if (!Ok || i != s.size() || Hour > 23 || Min > 59 || Sec > 60) return false;
  TDateTime Date = 0;
  if (!DateTime::TryEncodeDate(Year, Month, Day, Date)) return false;
  Out = Date + (Hour * 3600 + Min * 60 + std::min(Sec, 59) - OffsetMinutes * 60) / 86400.0;
  return true;
}

std::string TimeTagText(TDateTime t) {
  const auto f = DateTime::DecodeDateTime(t + 0.5 / 86400);
  char Text[32];
  std::snprintf(Text, sizeof Text, "%04d-%02d-%02dT%02d:%02d:%02dZ", f.Year, f.Month, f.Day, f.Hour,
                f.Min, f.Sec);
  return Text;
}

}  // namespace Geomag
