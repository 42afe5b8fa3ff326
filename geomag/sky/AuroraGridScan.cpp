#include "geomag/sky/AuroraGridScan.h"

#include <string_view>

#include "geomag/kp/JsonBody.h"

namespace Geomag {

namespace {

constexpr std::uint8_t Unset = 0xFF;  // a point not yet read (values are 0..100)

bool Digit(char c) { return c >= '0' && c <= '9'; }
bool HexDigit(char c) { return Digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The length a UTF-8 lead byte announces (1 for a byte that leads nothing).
int Utf8Needed(unsigned char c) { return c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1; }

// The length of the well-formed UTF-8 sequence (RFC 3629: no overlong forms, no surrogates,
// nothing above U+10FFFF) of two to four bytes at q, 0 when there is none. The bytes are
// followed by a NUL, which ends any sequence.
int Utf8Length(const char* q) {
  const auto b = [q](int i) { return static_cast<unsigned char>(q[i]); };
  const auto Tail = [&b](int i) { return (b(i) & 0xC0) == 0x80; };
  const unsigned char c = b(0);
  if (c >= 0xC2 && c <= 0xDF) return Tail(1) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    const unsigned char Low = c == 0xE0 ? 0xA0 : 0x80, High = c == 0xED ? 0x9F : 0xBF;
    return b(1) >= Low && b(1) <= High && Tail(2) ? 3 : 0;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    const unsigned char Low = c == 0xF0 ? 0x90 : 0x80, High = c == 0xF4 ? 0x8F : 0xBF;
    return b(1) >= Low && b(1) <= High && Tail(2) && Tail(3) ? 4 : 0;
  }
  return 0;
}

// A member name against a lower-case one, without regard to letter case.
bool SameName(std::string_view Name, std::string_view Lower) {
  if (Name.size() != Lower.size()) return false;
  for (size_t i = 0; i < Name.size(); ++i) {
    const char c = Name[i] >= 'A' && Name[i] <= 'Z' ? static_cast<char>(Name[i] + 32) : Name[i];
    if (c != Lower[i]) return false;
  }
  return true;
}

// One pass over the bytes, which a NUL follows (a std::string's): JSON's grammar checked
// throughout (RFC 8259), the grid's points written straight into the table. A fault of grammar or
// an early end stops the pass; a fault of shape or value is noted and the pass goes on, so that a
// cut or broken text is reported as such wherever its shape went wrong.
class TGridScanner {
 public:
  TGridScanner(const char* Begin, const char* End, TAuroraGrid& Grid)
      : P(Begin), E(End), Grid(Grid) {}
  TReasonCode Scan();

 private:
  enum class TStop { None, Truncated, Syntax };

  bool Fail(TStop s) {
    Stop = s;
    return false;
  }
  // The NUL after the bytes stops these loops at the end without a test of their own.
  static void Space(const char*& q) {
    while (*q == ' ' || *q == '\n' || *q == '\r' || *q == '\t') ++q;
  }
  // White space skipped; false at the end of the bytes, which ends the text too early.
  bool More() {
    Space(P);
    return P < E || Fail(TStop::Truncated);
  }
  bool String(std::string_view& Out, bool& Escaped);
  bool Number();
  bool Word(std::string_view Text);
  bool Value();
  bool Scalar();
  bool Name(std::string_view* Out = nullptr, bool* Escaped = nullptr);
  bool Members();
  bool Time(TDateTime& Out, bool& Seen);
  bool Coordinates();
  static bool Int(const char*& q, int& Out);
  bool Triple();
  void Point(int Longitude, int Latitude, int Percent);

  const char* P;
  const char* const E;
  TAuroraGrid& Grid;
  TStop Stop = TStop::None;
  bool BadShape = false, BadValue = false;
  bool HasObservation = false, HasForecast = false, HasCoordinates = false;
  int Count = 0;
};

// P at the opening quote; Out is the text between the quotes, undecoded.
bool TGridScanner::String(std::string_view& Out, bool& Escaped) {
  const char* Start = ++P;
  Escaped = false;
  for (;; ++P) {
    if (P == E) return Fail(TStop::Truncated);
    const unsigned char c = static_cast<unsigned char>(*P);
    if (c == '"') break;
    if (c < 0x20) return Fail(TStop::Syntax);
    if (c >= 0x80) {
      const int n = Utf8Length(P);
      if (n == 0) return E - P < Utf8Needed(c) ? Fail(TStop::Truncated) : Fail(TStop::Syntax);
      P += n - 1;
      continue;
    }
    if (c != '\\') continue;
    Escaped = true;
    if (++P == E) return Fail(TStop::Truncated);
    if (*P == 'u') {
      for (int i = 0; i < 4; ++i) {
        if (++P == E) return Fail(TStop::Truncated);
        if (!HexDigit(*P)) return Fail(TStop::Syntax);
      }
    } else if (std::string_view("\"\\/bfnrt").find(*P) == std::string_view::npos) {
      return Fail(TStop::Syntax);
    }
  }
  Out = std::string_view(Start, static_cast<size_t>(P - Start));
  ++P;
  return true;
}

bool TGridScanner::Number() {
  auto Digits = [this] {
    if (P == E) return Fail(TStop::Truncated);
    if (!Digit(*P)) return Fail(TStop::Syntax);
    while (P < E && Digit(*P)) ++P;
    return true;
  };
  if (*P == '-') ++P;
  if (P < E && *P == '0') {
    ++P;
  } else if (!Digits()) {
    return false;
  }
  if (P < E && *P == '.' && (++P, !Digits())) return false;
  if (P < E && (*P == 'e' || *P == 'E')) {
    ++P;
    if (P < E && (*P == '+' || *P == '-')) ++P;
    if (!Digits()) return false;
  }
  return true;
}

bool TGridScanner::Word(std::string_view Text) {
  for (char c : Text) {
    if (P == E) return Fail(TStop::Truncated);
    if (*P++ != c) return Fail(TStop::Syntax);
  }
  return true;
}

// Any value, checked and passed over; nested to any depth without recursion.
bool TGridScanner::Value() {
  std::string Open;  // the arrays ('[') and objects ('{') entered
  for (;;) {
    if (!More()) return false;
    const char c = *P;
    if (c == '[' || c == '{') {
      ++P;
      if (!More()) return false;
      if (*P != (c == '[' ? ']' : '}')) {
        Open.push_back(c);
        if (c == '{' && !Name()) return false;
        continue;  // to the first element
      }
      ++P;
    } else if (!Scalar()) {
      return false;
    }
    // A value is complete: close what ends here, or go on to the next element.
    for (;;) {
      if (Open.empty()) return true;
      if (!More()) return false;
      if (*P == (Open.back() == '[' ? ']' : '}')) {
        ++P;
        Open.pop_back();
        continue;
      }
      if (*P++ != ',') return Fail(TStop::Syntax);
      if (Open.back() == '{' && !Name()) return false;
      break;
    }
  }
}

bool TGridScanner::Scalar() {
  const char c = *P;
  if (c == '"') {
    std::string_view s;
    bool Escaped = false;
    return String(s, Escaped);
  }
  if (c == 't') return Word("true");
  if (c == 'f') return Word("false");
  if (c == 'n') return Word("null");
  if (c == '-' || Digit(c)) return Number();
  return Fail(TStop::Syntax);
}

// A member's name and its colon, P before the name.
bool TGridScanner::Name(std::string_view* Out, bool* Escaped) {
  std::string_view Text;
  bool Esc = false;
  if (!More()) return false;
  if (*P != '"') return Fail(TStop::Syntax);
  if (!String(Text, Esc) || !More()) return false;
  if (*P++ != ':') return Fail(TStop::Syntax);
  if (Out != nullptr) *Out = Text;
  if (Escaped != nullptr) *Escaped = Esc;
  return true;
}

// The document's object, P at its '{': the times and the coordinates taken, the rest passed.
bool TGridScanner::Members() {
  ++P;
  if (!More()) return false;
  if (*P == '}') {
    ++P;
    return true;
  }
  for (;;) {
    std::string_view Member;
    bool Escaped = false;
    if (!Name(&Member, &Escaped) || !More()) return false;
    bool Ok = false;
    if (!Escaped && SameName(Member, "coordinates"))
      Ok = Coordinates();
    else if (!Escaped && SameName(Member, "observation time"))
      Ok = Time(Grid.ObservationTime, HasObservation);
    else if (!Escaped && SameName(Member, "forecast time"))
      Ok = Time(Grid.ForecastTime, HasForecast);
    else
      Ok = Value();
    if (!Ok || !More()) return false;
    if (*P == '}') {
      ++P;
      return true;
    }
    if (*P++ != ',') return Fail(TStop::Syntax);
  }
}

bool TGridScanner::Time(TDateTime& Out, bool& Seen) {
  BadShape |= Seen;  // named twice
  Seen = true;
  if (*P != '"') {
    BadShape = true;
    return Value();
  }
  std::string_view Text;
  bool Escaped = false;
  if (!String(Text, Escaped)) return false;
  if (Escaped || !ParseTimeTag(std::string(Text), Out)) BadShape = true;
  return true;
}

bool TGridScanner::Coordinates() {
  BadShape |= HasCoordinates;
  HasCoordinates = true;
  if (*P != '[') {
    BadShape = true;
    return Value();
  }
  ++P;
  if (!More()) return false;
  if (*P == ']') {
    ++P;
    return true;
  }
  for (;;) {
    if (!More()) return false;
    // Anything but a plain triple of integers is read again as JSON, to tell a wrong shape
    // from a broken text.
    const char* Start = P;
    if (!Triple()) {
      P = Start;
      BadShape = true;
      if (!Value()) return false;
    }
    if (!More()) return false;
    if (*P == ']') {
      ++P;
      return true;
    }
    if (*P++ != ',') return Fail(TStop::Syntax);
  }
}

// An integer in JSON's form of at most nine digits, with no fraction or exponent after it.
bool TGridScanner::Int(const char*& q, int& Out) {
  const bool Negative = *q == '-';
  if (Negative) ++q;
  const char* Start = q;
  int v = 0;
  while (Digit(*q) && q - Start < 9) v = v * 10 + (*q++ - '0');
  if (q == Start || (q - Start > 1 && *Start == '0')) return false;
  if (Digit(*q) || *q == '.' || *q == 'e' || *q == 'E') return false;
  Out = Negative ? -v : v;
  return true;
}

// The fast path: "[lon, lat, value]" with any white space; P is left alone when it fails.
bool TGridScanner::Triple() {
  const char* q = P;
  if (*q++ != '[') return false;
  int v[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    Space(q);
    if (!Int(q, v[i])) return false;
    Space(q);
    if (*q++ != (i < 2 ? ',' : ']')) return false;
  }
  P = q;
  Point(v[0], v[1], v[2]);
  return true;
}

void TGridScanner::Point(int Longitude, int Latitude, int Percent) {
  if (Longitude < 0 || Longitude >= AuroraLongitudes || Latitude < -90 || Latitude > 90) {
    BadShape = true;
    return;
  }
  std::uint8_t& Cell =
      Grid.Values[static_cast<size_t>(Longitude * AuroraLatitudes + Latitude + 90)];
  if (Cell != Unset) {
    BadShape = true;  // the same point twice
    return;
  }
  const bool InRange = Percent >= 0 && Percent <= 100;
  BadValue |= !InRange;
  Cell = static_cast<std::uint8_t>(InRange ? Percent : 0);
  ++Count;
}

TReasonCode TGridScanner::Scan() {
  Grid.Values.fill(Unset);
  const bool IsObject = *P == '{';
  if (IsObject ? Members() : Value()) {
    Space(P);
    if (P != E) Fail(TStop::Syntax);  // text after the JSON
  }
  switch (Stop) {
    case TStop::Truncated:
      return TReasonCode::TruncatedJson;
    case TStop::Syntax:
      return TReasonCode::NotJson;
    case TStop::None:
      break;
  }
  if (!IsObject || BadShape || !HasObservation || !HasForecast || Count != AuroraPoints)
    return TReasonCode::UnexpectedShape;
  return BadValue ? TReasonCode::NoReadableValues : TReasonCode::None;
}

}  // namespace

TReasonCode ScanAuroraGrid(const std::string& Bytes, TAuroraGrid& Grid) {
  const char* p = Bytes.data();
  const char* e = p + Bytes.size();
  if (Bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) p += 3;
  while (p < e && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')) ++p;
  if (p == e) return TReasonCode::Empty;
  if (*p == '<') return TReasonCode::HtmlPage;
  return TGridScanner(p, e, Grid).Scan();
}

}  // namespace Geomag
