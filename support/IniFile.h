// A small ini file: "[Section]" headers and "Key=Value" lines. Section and key names are
// compared without regard to ASCII case; every other line is kept as it is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TIniFile {
 public:
  // Reads Path; a missing file is an empty ini (true). False when it exists but cannot be read.
  bool Load(const std::string& Path);
  void SetText(const std::string& Text);

  // The trimmed value text of Section/Key, if present.
  std::optional<std::string> ReadValue(const std::string& Section, const std::string& Key) const;
  std::string ReadString(const std::string& Section, const std::string& Key,
                         const std::string& Default) const;
  // Decimal, or hexadecimal after "0x", "0X" or "$"; Default when missing or not such an integer.
  int32_t ReadInteger(const std::string& Section, const std::string& Key, int32_t Default) const;
  // Replaces the value of an existing key, or adds the key (and the section) at its end.
  void WriteInteger(const std::string& Section, const std::string& Key, int32_t Value);
  void WriteString(const std::string& Section, const std::string& Key, const std::string& Value);

  std::string Text() const;
  // Atomic replacement of Path; false (previous file intact) on any failure.
  bool Save(const std::string& Path) const;

 private:
  std::vector<std::string> Lines_;
  std::string LineEnd_ = "\n";
};

// Reads an ini integer value text under the rules of TIniFile::ReadInteger.
std::optional<int32_t> ParseIniInteger(const std::string& Text);
