#include "ui/cli/JsonWriter.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace AppMain {

namespace {

using TMember = std::pair<QString, TJson>;

char HexDigit(unsigned v) { return static_cast<char>(v < 10 ? '0' + v : 'a' + v - 10); }

// Text in quotes as Qt writes it: '"', '\\' and the control characters escaped (the short
// escapes where JSON has them, else \u00xx), everything else as UTF-8; a lone surrogate, which
// has no UTF-8, as \uxxxx. Written into room made at once: at most six bytes a code unit.
void WriteString(std::string& Out, const QString& Text) {
  const size_t Start = Out.size();
  Out.resize(Start + 6 * static_cast<size_t>(Text.size()) + 2);
  char* o = Out.data() + Start;
  *o++ = '"';
  const char16_t* p = reinterpret_cast<const char16_t*>(Text.constData());
  const char16_t* const End = p + Text.size();
  auto Escape = [&o](unsigned u) {
    *o++ = '\\';
    *o++ = 'u';
    for (int Shift = 12; Shift >= 0; Shift -= 4) *o++ = HexDigit((u >> Shift) & 0xF);
  };
  for (; p != End; ++p) {
    const char16_t u = *p;
    if (u < 0x80) {
      if (u >= 0x20 && u != u'"' && u != u'\\') {
        *o++ = static_cast<char>(u);
        continue;
      }
      const char Short = u == u'"'    ? '"'
                         : u == u'\\' ? '\\'
                         : u == 0x08  ? 'b'
                         : u == 0x0C  ? 'f'
                         : u == 0x0A  ? 'n'
                         : u == 0x0D  ? 'r'
                         : u == 0x09  ? 't'
                                      : 0;
      if (Short != 0) {
        *o++ = '\\';
        *o++ = Short;
      } else {
        Escape(u);
      }
    } else if (u < 0x800) {
      *o++ = static_cast<char>(0xC0 | (u >> 6));
      *o++ = static_cast<char>(0x80 | (u & 0x3F));
    } else if (u >= 0xD800 && u <= 0xDBFF && p + 1 != End && p[1] >= 0xDC00 && p[1] <= 0xDFFF) {
      const char32_t c = 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(p[1]) - 0xDC00);
      ++p;
      *o++ = static_cast<char>(0xF0 | (c >> 18));
      *o++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      *o++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      *o++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      Escape(u);
    } else {
      *o++ = static_cast<char>(0xE0 | (u >> 12));
      *o++ = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      *o++ = static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  *o++ = '"';
  Out.resize(static_cast<size_t>(o - Out.data()));
}

void WriteIndent(std::string& Out, int Indent) { Out.append(4 * static_cast<size_t>(Indent), ' '); }

}  // namespace

TJson TJson::Shared(std::shared_ptr<const TJson> Value) {
  TJson j;
  // A value that is itself shared stands for what it stands for.
  j.Shared_ = Value && Value->Shared_ ? Value->Shared_ : std::move(Value);
  if (!j.Shared_) j.Type_ = TType::Null;
  return j;
}

void TJson::Unshare() {
  if (!Shared_) return;
  const std::shared_ptr<const TJson> Value = std::move(Shared_);
  *this = *Value;
}

TJson& TJson::operator[](const QString& Key) {
  Unshare();
  if (Type_ == TType::Null) Type_ = TType::Object;
  const auto At = std::lower_bound(Members_.begin(), Members_.end(), Key,
                                   [](const TMember& m, const QString& k) { return m.first < k; });
  if (At != Members_.end() && At->first == Key) return At->second;
  return Members_.insert(At, TMember(Key, TJson()))->second;
}

TJson* TJson::Find(const QString& Key) {
  Unshare();
  return const_cast<TJson*>(static_cast<const TJson*>(this)->Find(Key));
}

const TJson* TJson::Find(const QString& Key) const {
  if (Shared_) return Shared_->Find(Key);
  const auto At = std::lower_bound(Members_.begin(), Members_.end(), Key,
                                   [](const TMember& m, const QString& k) { return m.first < k; });
  return At != Members_.end() && At->first == Key ? &At->second : nullptr;
}

void TJson::Append(TJson Item) {
  Unshare();
  if (Type_ == TType::Null) Type_ = TType::Array;
  Items_.push_back(std::move(Item));
}

QJsonValue TJson::ToQt() const {
  if (Shared_) return Shared_->ToQt();
  switch (Type_) {
    case TType::Null:
      return QJsonValue(QJsonValue::Null);
    case TType::Bool:
      return Bool_;
    case TType::Integer:
      return Integer_;
    case TType::Double:
      return Double_;
    case TType::String:
      return String_;
    case TType::Array: {
      QJsonArray a;
      for (const TJson& i : Items_) a.append(i.ToQt());
      return a;
    }
    case TType::Object: {
      QJsonObject o;
      for (const auto& [Key, Value] : Members_) o.insert(Key, Value.ToQt());
      return o;
    }
  }
  return {};
}

void TJson::WriteMembers(std::string& Out, int Indent, bool Compact) const {
  for (size_t i = 0; i < Members_.size(); ++i) {
    WriteIndent(Out, Indent);
    WriteString(Out, Members_[i].first);
    Out += Compact ? ":" : ": ";
    Members_[i].second.Write(Out, Indent, Compact);
    if (i + 1 < Members_.size()) {
      Out += Compact ? "," : ",\n";
    } else if (!Compact) {
      Out += '\n';
    }
  }
}

void TJson::WriteItems(std::string& Out, int Indent, bool Compact) const {
  for (size_t i = 0; i < Items_.size(); ++i) {
    WriteIndent(Out, Indent);
    Items_[i].Write(Out, Indent, Compact);
    if (i + 1 < Items_.size()) {
      Out += Compact ? "," : ",\n";
    } else if (!Compact) {
      Out += '\n';
    }
  }
}

void TJson::Write(std::string& Out, int Indent, bool Compact) const {
  if (Shared_) return Shared_->Write(Out, Indent, Compact);
  const int Inner = Indent + (Compact ? 0 : 1);
  switch (Type_) {
    case TType::Null:
      Out += "null";
      break;
    case TType::Bool:
      Out += Bool_ ? "true" : "false";
      break;
    case TType::Integer: {
      char Digits[24];
      const auto r = std::to_chars(Digits, Digits + sizeof Digits, Integer_);
      Out.append(Digits, r.ptr);
      break;
    }
    case TType::Double:
      // JSON has no infinity and no NaN: Qt writes null for them.
      if (std::isfinite(Double_)) {
        const QByteArray Text = QByteArray::number(Double_, 'g', QLocale::FloatingPointShortest);
        Out.append(Text.constData(), static_cast<size_t>(Text.size()));
      } else {
        Out += "null";
      }
      break;
    case TType::String:
      WriteString(Out, String_);
      break;
    case TType::Array:
    case TType::Object: {
      const bool IsArray = Type_ == TType::Array;
      Out += IsArray ? '[' : '{';
      if (!Compact) Out += '\n';
      if (IsArray) {
        WriteItems(Out, Inner, Compact);
      } else {
        WriteMembers(Out, Inner, Compact);
      }
      WriteIndent(Out, Indent);
      Out += IsArray ? ']' : '}';
      break;
    }
  }
}

QByteArray TJson::ToJson(bool Indented) const {
  const bool Compact = !Indented;
  std::string Out;
  Out.reserve(32 * 1024);
  Out += Compact ? "{" : "{\n";
  const TJson& Value = Shared_ ? *Shared_ : *this;
  if (Value.Type_ == TType::Object) Value.WriteMembers(Out, Compact ? 0 : 1, Compact);
  Out += Compact ? "}" : "}\n";
  return QByteArray(Out.data(), static_cast<qsizetype>(Out.size()));
}

}  // namespace AppMain
