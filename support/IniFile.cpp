#include "support/IniFile.h"

#include <sys/stat.h>

#include <string_view>

#include "support/TextFile.h"

namespace {

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lo = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : c; };
    if (lo(a[i]) != lo(b[i])) return false;
  }
  return true;
}

// Section name of a header line, if the line is one.
std::optional<std::string> SectionOf(const std::string& Line) {
  const std::string t = Trim(Line);
  if (t.size() < 2 || t.front() != '[') return std::nullopt;
  const auto e = t.find(']');
  if (e == std::string::npos) return std::nullopt;
  return Trim(t.substr(1, e - 1));
}

// Key of a key line, if the line is one (comments start with ';' or '#').
std::optional<std::string> KeyOf(const std::string& Line) {
  const std::string t = Trim(Line);
  if (t.empty() || t[0] == ';' || t[0] == '#' || t[0] == '[') return std::nullopt;
  const auto eq = t.find('=');
  if (eq == std::string::npos) return std::nullopt;
  return Trim(t.substr(0, eq));
}

}  // namespace

std::optional<int32_t> ParseIniInteger(const std::string& Text) {
  const std::string t = Trim(Text);
  size_t i = 0;
  bool Negative = false;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) Negative = t[i++] == '-';
  int Base = 10;
  if (i < t.size() && t[i] == '$') {
    Base = 16;
    ++i;
  } else if (i + 1 < t.size() && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X')) {
    Base = 16;
    i += 2;
  }
  if (i >= t.size()) return std::nullopt;
  uint64_t Value = 0;
  size_t Digits = 0;
  for (; i < t.size(); ++i, ++Digits) {
    const char c = t[i];
    int d;
    if (c >= '0' && c <= '9') {
      d = c - '0';
    } else if (Base == 16 && c >= 'a' && c <= 'f') {
      d = c - 'a' + 10;
    } else if (Base == 16 && c >= 'A' && c <= 'F') {
      d = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    Value = Value * static_cast<uint64_t>(Base) + static_cast<uint64_t>(d);
    if (Value > 0xFFFFFFFFull) return std::nullopt;
  }
  if (Base == 16) {
    // Eight hex digits cover the whole 32-bit pattern ($FFFFFFFF is -1).
    uint32_t u = static_cast<uint32_t>(Value);
    if (Negative) u = 0u - u;
    return static_cast<int32_t>(u);
  }
  if (!Negative && Value > 2147483647ull) return std::nullopt;
  if (Negative && Value > 2147483648ull) return std::nullopt;
  return Negative ? static_cast<int32_t>(-static_cast<int64_t>(Value))
                  : static_cast<int32_t>(Value);
}

bool TIniFile::Load(const std::string& Path) {
  Lines_.clear();
  struct stat st;
  if (stat(Path.c_str(), &st) != 0) return true;  // missing: empty
  std::string Bytes;
  // Anything but a regular file (a folder, a FIFO, a device) is unreadable, never waited on.
  if (!S_ISREG(st.st_mode) || !TextFile::ReadFileBytes(Path, Bytes)) return false;
  SetText(Bytes);
  return true;
}

void TIniFile::SetText(const std::string& Input) {
  Lines_.clear();
  // A UTF-8 byte-order mark would hide the header or key it stands before: an editor writes one
  // at the start, and files joined together carry more (twice at the start, before a later
  // section). Every one is dropped; it is no part of any name or value.
  std::string Stripped;
  Stripped.reserve(Input.size());
  constexpr std::string_view Bom = "\xEF\xBB\xBF";
  for (size_t From = 0;;) {
    const size_t At = Input.find(Bom, From);
    Stripped.append(Input, From, At == std::string::npos ? std::string::npos : At - From);
    if (At == std::string::npos) break;
    From = At + Bom.size();
  }
  const std::string_view Text = Stripped;
  LineEnd_ = Text.find("\r\n") != std::string::npos ? "\r\n" : "\n";
  size_t Start = 0, i = 0;
  while (i < Text.size()) {
    if (Text[i] == '\r' || Text[i] == '\n') {
      Lines_.emplace_back(Text.substr(Start, i - Start));
      if (Text[i] == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n') ++i;
      Start = ++i;
    } else {
      ++i;
    }
  }
  if (Start < Text.size()) Lines_.emplace_back(Text.substr(Start));
}

std::optional<std::string> TIniFile::ReadValue(const std::string& Section,
                                               const std::string& Key) const {
  bool In = false;
  for (const auto& Line : Lines_) {
    if (auto s = SectionOf(Line)) {
      In = SameName(*s, Section);
    } else if (In) {
      if (auto k = KeyOf(Line); k && SameName(*k, Key)) {
        return Trim(Line.substr(Line.find('=') + 1));
      }
    }
  }
  return std::nullopt;
}

std::string TIniFile::ReadString(const std::string& Section, const std::string& Key,
                                 const std::string& Default) const {
  auto v = ReadValue(Section, Key);
  return v ? *v : Default;
}

int32_t TIniFile::ReadInteger(const std::string& Section, const std::string& Key,
                              int32_t Default) const {
  auto v = ReadValue(Section, Key);
  if (!v) return Default;
  auto i = ParseIniInteger(*v);
  return i ? *i : Default;
}

void TIniFile::WriteInteger(const std::string& Section, const std::string& Key, int32_t Value) {
  WriteString(Section, Key, std::to_string(Value));
}

void TIniFile::WriteString(const std::string& Section, const std::string& Key,
                           const std::string& Value) {
  bool In = false;
  size_t InsertAt = std::string::npos;  // behind the section's last key line (or its header)
  for (size_t i = 0; i < Lines_.size(); ++i) {
    const std::string& Line = Lines_[i];
    if (auto s = SectionOf(Line)) {
      if (In) break;
      In = SameName(*s, Section);
      if (In) InsertAt = i + 1;
    } else if (In) {
      if (auto k = KeyOf(Line); k && SameName(*k, Key)) {
        Lines_[i] = *k + "=" + Value;
        return;
      }
      if (KeyOf(Line)) InsertAt = i + 1;
    }
  }
  if (InsertAt != std::string::npos) {
    Lines_.insert(Lines_.begin() + static_cast<ptrdiff_t>(InsertAt), Key + "=" + Value);
    return;
  }
  Lines_.push_back("[" + Section + "]");
  Lines_.push_back(Key + "=" + Value);
}

std::string TIniFile::Text() const {
  std::string s;
  for (const auto& Line : Lines_) s += Line + LineEnd_;
  return s;
}

bool TIniFile::Save(const std::string& Path) const {
  return TextFile::WriteFileAtomic(Path, Text());
}
