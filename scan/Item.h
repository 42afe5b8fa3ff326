// Item: a line scanner that cuts UTF-16 text into tokens by eight symbol classes and reads
// integers, reals and delimited strings. Positions handed to Assign are 1-based; ScanNdx and
// PeekNdx are 0-based counts of consumed code units.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Item {

// Eight class strings; string i lists the members of class i (bit value 1 << i).
using ItemSymbolTabType = std::array<std::u16string, 8>;
// Class bits of every UTF-16 code unit.
using ItemSymbolMaskTabType = std::array<uint8_t, 65536>;

// The default classes: 0 decimal digits, 1 hex digits, 2 ASCII letters, 3 Windows-1252 letters,
// 4 ASCII punctuation, 5 other Windows-1252 punctuation and symbols, 6 none, 7 blanks.
extern const ItemSymbolTabType ItemSymbolTab;

// Clears MaskTab and ORs bit i into the entry of every code unit listed in class string i.
void BuildSymbolMaskTab(const ItemSymbolTabType& SymbolTab, ItemSymbolMaskTabType& MaskTab);
// The class bits of ItemSymbolTab, made at compile time (read-only data): every scanner with the
// default classes shares it, so that making a scanner costs no 64 KiB table.
const ItemSymbolMaskTabType& DefaultSymbolMaskTab();

// Finds the next token from Start: blanks (units wholly inside SkipMask) are passed over only
// when GetMask and SkipMask share no bit; then up to GetLng units matching GetMask are taken.
// An empty token is reported at Start (nothing consumed). Start at or past Len: empty at Start.
void ScanItem(const char16_t* Text, int32_t Len, const ItemSymbolMaskTabType& MaskTab,
              uint8_t SkipMask, int32_t Start, int32_t GetLng, uint8_t GetMask, int32_t& TokStart,
              int32_t& TokLen);

// Reads a signed integer (decimal, '$'/'#'/'&H'/'0x'/'...H' hex, '&B' binary) with 32-bit
// wrap-around. ok becomes true when a digit was read, false when no number starts there (OutInt 0,
// NewPos = Start), and keeps its value when a prefix has no digit behind it.
void ScanInt(const char16_t* Text, int32_t Len, const ItemSymbolMaskTabType& MaskTab,
             uint8_t SkipMask, int32_t Start, int32_t& OutInt, int32_t& NewPos, bool& ok);

// Reads one string item: quoted ('...' or "..." with escapes and doubled quotes) or running up
// to a delimiter of DelimStr (trailing spaces given back). Never consumes the delimiter.
void ScanDelimited(const char16_t* Text, int32_t Len, const ItemSymbolMaskTabType& MaskTab,
                   uint8_t SkipMask, int32_t Start, const std::u16string& DelimStr,
                   std::u16string& Result, int32_t& NewPos);

// Reads a signed decimal real: blanks and signs as ScanInt, then digits with an optional
// fraction ("5", ".5", "2.67"). A number that ends in its decimal point ("5.") is incomplete, a
// text cut inside its number, and fails. On failure ok is false, OutReal 0 and NewPos = Start.
void ScanReal(const char16_t* Text, int32_t Len, const ItemSymbolMaskTabType& MaskTab,
              uint8_t SkipMask, int32_t Start, double& OutReal, int32_t& NewPos, bool& ok);

class TItemString {
 public:
  // create: the default class table (shared), SkipMask 128 (blanks), empty text, positions 0.
  TItemString();
  TItemString(const TItemString&) = delete;
  TItemString& operator=(const TItemString&) = delete;

  // Takes the class table of SymbolTab (the shared one for ItemSymbolTab, else a table of its
  // own) and sets SkipMask; text and positions stay.
  void Init(const ItemSymbolTabType& SymbolTab, uint8_t SkipMaskPrm);
  // New text; both positions := StartNdx - 1 (a StartNdx below 1 counts as 1).
  void Assign(const std::u16string& ScanStrPrm, int32_t StartNdx);
  // The same without a copy: Text is scanned in place and must outlive its scanning (until the
  // next Assign or AssignView).
  void AssignView(std::u16string_view Text, int32_t StartNdx);

  // Next token of up to GetLng units matching GetMask; consumes it (empty: nothing consumed).
  std::u16string GetNext(int32_t GetLng, uint8_t GetMask);
  // Token from ScanNdx without consuming it; PeekNdx moves behind it.
  std::u16string PeekCurr(int32_t GetLng, uint8_t GetMask);
  // Token after the last peeked one (from the larger of PeekNdx and ScanNdx).
  std::u16string PeekNext(int32_t GetLng, uint8_t GetMask);
  // Commits the look-ahead: both positions become the larger of the two.
  void PeekUpdate();
  // True when nothing but blanks (at most 65535) is left behind ScanNdx.
  bool GetDone() const;
  // Integer read under the rules of ScanInt; PeekNdx := ScanNdx afterwards.
  void GetIntNext(int32_t& OutInt, bool& ok);
  // One delimited or quoted string item; PeekNdx := ScanNdx afterwards.
  std::u16string GetStrNext(const std::u16string& DelimStr);
  // Real read under the rules of ScanReal; PeekNdx := ScanNdx afterwards.
  void GetRealNext(double& OutReal, bool& ok);

  int32_t ScanNdx() const { return ScanNdx_; }
  int32_t PeekNdx() const { return PeekNdx_; }
  uint8_t SkipMask() const { return SkipMask_; }
  std::u16string_view ScanStr() const { return Text_; }

 private:
  std::u16string Token(int32_t Start, int32_t GetLng, uint8_t GetMask, int32_t& End) const;
  int32_t Len() const { return static_cast<int32_t>(Text_.size()); }

  const ItemSymbolMaskTabType* SymbolMaskTab_;
  std::unique_ptr<ItemSymbolMaskTabType> OwnMaskTab_;  // only for classes other than the default
  uint8_t SkipMask_ = 128;
  std::u16string OwnText_;    // the text of Assign; AssignView's text lives with its caller
  std::u16string_view Text_;  // the text scanned
  int32_t ScanNdx_ = 0;
  int32_t PeekNdx_ = 0;
};

}  // namespace Item
