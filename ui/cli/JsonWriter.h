// A JSON value for the command line's outputs, written straight to bytes: the same bytes that
// QJsonDocument gives for the same value (object keys sorted by UTF-16 code unit, integers and
// doubles as QByteArray::number writes them, a number that is not finite as null, Qt's escapes,
// four spaces a level when indented), without building Qt's containers and their CBOR form.
#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace AppMain {

class TJson {
 public:
  enum class TType : uint8_t { Null, Bool, Integer, Double, String, Array, Object };

  TJson() = default;  // null
  TJson(bool Value) : Type_(TType::Bool), Bool_(Value) {}
  TJson(int Value) : Type_(TType::Integer), Integer_(Value) {}
  TJson(qint64 Value) : Type_(TType::Integer), Integer_(Value) {}
  TJson(double Value) : Type_(TType::Double), Double_(Value) {}
  TJson(QString Value) : Type_(TType::String), String_(std::move(Value)) {}
  TJson(const char*) = delete;  // say QString::fromLatin1 or QStringLiteral
  static TJson Object() { return TJson(TType::Object); }
  static TJson Array() { return TJson(TType::Array); }
  // A value that stands for Value, sharing it instead of copying: read and written as Value.
  // Many of a document's values are the same few (the slots' Kp objects); each is built once.
  // Changing a shared value makes it a copy of its own first.
  static TJson Shared(std::shared_ptr<const TJson> Value);

  TType Type() const { return Shared_ ? Shared_->Type() : Type_; }
  bool IsNull() const { return Type() == TType::Null; }
  bool IsObject() const { return Type() == TType::Object; }
  bool IsArray() const { return Type() == TType::Array; }

  // An object's member Key, added as null when missing (a null value becomes an empty object
  // first), as QJsonObject's operator[].
  TJson& operator[](const QString& Key);
  // An object's member Key; nullptr when missing or when this is not an object.
  TJson* Find(const QString& Key);
  const TJson* Find(const QString& Key) const;
  // Adds an item at an array's end (a null value becomes an empty array first).
  void Append(TJson Item);
  // An array's items (empty for anything else).
  std::vector<TJson>& Items() {
    Unshare();
    return Items_;
  }
  const std::vector<TJson>& Items() const { return Shared_ ? Shared_->Items() : Items_; }

  // The same value as Qt's.
  QJsonValue ToQt() const;
  // The bytes of QJsonDocument(ToQt().toObject()).toJson(): indented (ending in a new line) or
  // compact. For an object; anything else writes as an empty object, as a document would.
  QByteArray ToJson(bool Indented) const;

 private:
  explicit TJson(TType Type) : Type_(Type) {}
  void Unshare();
  void Write(std::string& Out, int Indent, bool Compact) const;
  void WriteMembers(std::string& Out, int Indent, bool Compact) const;
  void WriteItems(std::string& Out, int Indent, bool Compact) const;

  TType Type_ = TType::Null;
  bool Bool_ = false;
  qint64 Integer_ = 0;
  double Double_ = 0;
  QString String_;
  std::shared_ptr<const TJson> Shared_;  // set: this value is that one
  std::vector<TJson> Items_;
  std::vector<std::pair<QString, TJson>> Members_;  // sorted by key, as QJsonObject keeps them
};

}  // namespace AppMain
