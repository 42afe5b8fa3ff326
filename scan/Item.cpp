#include "scan/Item.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <span>

namespace Item {

namespace {

// A run of code units First..Last of a class (one unit when First == Last).
struct TUnitRange {
  char16_t First, Last;
};

// The default classes as runs, in the order of their strings in ItemSymbolTab: one list from
// which both the class strings and the class table are made.
constexpr TUnitRange Class0[] = {{u'0', u'9'}};
constexpr TUnitRange Class1[] = {{u'0', u'9'}, {u'A', u'F'}, {u'a', u'f'}};
constexpr TUnitRange Class2[] = {{u'A', u'Z'}, {u'a', u'z'}};
constexpr TUnitRange Class3[] = {{0x41, 0x5A},   {0x61, 0x7A},   {0xAA, 0xAA},
                                 {0xBA, 0xBA},   {0xC0, 0xFE},   {0x152, 0x153},
                                 {0x160, 0x161}, {0x178, 0x178}, {0x17D, 0x17E}};
constexpr TUnitRange Class4[] = {{0x21, 0x2F}, {0x3A, 0x40}, {0x5B, 0x60}, {0x7B, 0x7F}};
constexpr TUnitRange Class5[] = {
    {0x7F, 0x7F},     {0x81, 0x81},     {0x8D, 0x8D},     {0x8F, 0x90},     {0x9D, 0x9D},
    {0xA0, 0xA9},     {0xAB, 0xB9},     {0xBB, 0xBF},     {0x178, 0x178},   {0x17E, 0x17E},
    {0x192, 0x192},   {0x2C6, 0x2C6},   {0x2DC, 0x2DC},   {0x2013, 0x2014}, {0x2018, 0x201A},
    {0x201C, 0x201E}, {0x2020, 0x2022}, {0x2026, 0x2026}, {0x2030, 0x2030}, {0x2039, 0x203A},
    {0x20AC, 0x20AC}, {0x2122, 0x2122}};
constexpr TUnitRange Class7[] = {{u' ', u' '}, {u'\t', u'\t'}};
constexpr std::span<const TUnitRange> DefaultClasses[8] = {Class0, Class1, Class2, Class3,
                                                           Class4, Class5, {},     Class7};

ItemSymbolTabType MakeDefaultTab() {
  ItemSymbolTabType t;
  for (int i = 0; i < 8; ++i) {
    for (const TUnitRange& r : DefaultClasses[i]) {
      for (char32_t c = r.First; c <= r.Last; ++c) t[i].push_back(static_cast<char16_t>(c));
    }
  }
  return t;
}

// The default classes' table, made by the compiler: read-only data shared by every scanner.
constexpr ItemSymbolMaskTabType MakeDefaultMaskTab() {
  ItemSymbolMaskTabType t{};
  for (int i = 0; i < 8; ++i) {
    for (const TUnitRange& r : DefaultClasses[i]) {
      for (char32_t c = r.First; c <= r.Last; ++c) t[c] |= static_cast<uint8_t>(1u << i);
    }
  }
  return t;
}

constexpr ItemSymbolMaskTabType DefaultMaskTab = MakeDefaultMaskTab();

// Code unit at i, or NUL at and past the end (the scanner reads the NUL behind the text).
inline char16_t At(const char16_t* Text, int32_t Len, int64_t i) {
  return (i >= 0 && i < Len) ? Text[i] : char16_t(0);
}

inline char16_t Upper(char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; }
inline bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
inline int HexValue(char16_t c) {
  c = Upper(c);
  if (IsDigit(c)) return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// End of the run of code units that share a bit with SkipMask, from Start (ScanInt step 2).
int32_t SkipBlanks(const char16_t* Text, int32_t Len, const ItemSymbolMaskTabType& MaskTab,
                   uint8_t SkipMask, int32_t Start) {
  int32_t TokStart, TokLen;
  ScanItem(Text, Len, MaskTab, SkipMask, Start, std::numeric_limits<int32_t>::max(), SkipMask,
           TokStart, TokLen);
  return TokStart + TokLen;
}

// Signs from p (ScanInt step 3): returns the position of the first non-sign, or of the last
// sign when the text ends in signs; Negative tells whether an odd number of '-' was seen.
int32_t SkipSigns(const char16_t* Text, int32_t Len, int32_t p, bool& Negative) {
  Negative = false;
  char16_t c;
  do {
    c = At(Text, Len, p);
    if (c == u'-') Negative = !Negative;
    ++p;
  } while ((c == u'-' || c == u'+') && p < Len);
  return p - 1;
}

}  // namespace

const ItemSymbolTabType ItemSymbolTab = MakeDefaultTab();

void BuildSymbolMaskTab(const ItemSymbolTabType& SymbolTab, ItemSymbolMaskTabType& MaskTab) {
  MaskTab.fill(0);
  for (int i = 0; i < 8; ++i) {
    const uint8_t Bit = static_cast<uint8_t>(1u << i);
    for (char16_t c : SymbolTab[i]) MaskTab[c] |= Bit;
  }
}

void ScanItem(const char16_t* Text, int32_t Len, const ItemSymbolMaskTabType& MaskTab,
              uint8_t SkipMask, int32_t Start, int32_t GetLng, uint8_t GetMask, int32_t& TokStart,
              int32_t& TokLen) {
  TokStart = Start;
  TokLen = 0;
  if (Start >= Len) return;
  int32_t p = std::max<int32_t>(Start, 0);
  if ((GetMask & SkipMask) == 0) {
    while (p < Len) {
      const uint8_t m = MaskTab[Text[p]];
      if (m == 0 || (m & SkipMask) == 0 || (m & ~SkipMask) != 0) break;
      ++p;
    }
  }
  const int32_t Limit = std::min<int32_t>(GetLng, Len - p);
  int32_t n = 0;
  while (n < Limit && (MaskTab[Text[p + n]] & GetMask) != 0) ++n;
  if (n > 0) {
    TokStart = p;
    TokLen = n;
  }
}

void ScanInt(const char16_t* Text, int32_t Len, const ItemSymbolMaskTabType& MaskTab,
             uint8_t SkipMask, int32_t Start, int32_t& OutInt, int32_t& NewPos, bool& ok) {
  OutInt = 0;
  NewPos = Start;
  int32_t p = SkipBlanks(Text, Len, MaskTab, SkipMask, Start);
  bool Negative;
  p = SkipSigns(Text, Len, p, Negative);

  int Base;
  const char16_t c = At(Text, Len, p);
  const char16_t Next = Upper(At(Text, Len, int64_t(p) + 1));
  if (c == u'$' || c == u'#') {
    Base = 16;
    p += 1;
  } else if (c == u'&') {
    if (Next == u'H') {
      Base = 16;
    } else if (Next == u'B') {
      Base = 2;
    } else {
      ok = false;
      return;
    }
    p += 2;
  } else if (c == u'0' && Next == u'X') {
    Base = 16;
    p += 2;
  } else if (!IsDigit(c)) {
    ok = false;
    return;
  } else {
    int64_t e = p;
    while (HexValue(At(Text, Len, e)) >= 0) ++e;
    if (Upper(At(Text, Len, e)) == u'H') {
      Base = 16;
      NewPos = static_cast<int32_t>(e + 1);
    } else {
      Base = 10;
    }
  }

  // Unsigned arithmetic gives the low 32 bits of the exact value without overflow.
  uint32_t Value = 0;
  int32_t q = p;
  if (Base == 2) {
    while (q < Len && (Text[q] == u'0' || Text[q] == u'1')) Value = Value * 2u + (Text[q++] - u'0');
  } else if (Base == 10) {
    while (q < Len && IsDigit(Text[q])) Value = Value * 10u + (Text[q++] - u'0');
  } else {
    do {
      const int v = HexValue(At(Text, Len, q));
      if (v < 0) break;
      Value = Value * 16u + static_cast<uint32_t>(v);
      ++q;
    } while (q < Len);
  }
  if (Negative) Value = 0u - Value;
  OutInt = static_cast<int32_t>(Value);

  if (q > p) ok = true;
  if (NewPos <= p) NewPos = q;
  if (!ok) NewPos = Start;
}

void ScanReal(const char16_t* Text, int32_t Len, const ItemSymbolMaskTabType& MaskTab,
              uint8_t SkipMask, int32_t Start, double& OutReal, int32_t& NewPos, bool& ok) {
  OutReal = 0;
  NewPos = Start;
  ok = false;
  int32_t p = SkipBlanks(Text, Len, MaskTab, SkipMask, Start);
  bool Negative;
  p = SkipSigns(Text, Len, p, Negative);
  if (p < 0 || p >= Len) return;

  // The number's characters in ASCII for from_chars; long digit runs go to the heap.
  char Small[64];
  std::string Large;
  size_t Count = 0;
  auto Put = [&](char c) {
    if (Count < sizeof Small) {
      Small[Count] = c;
    } else {
      if (Large.empty()) Large.assign(Small, sizeof Small);
      Large.push_back(c);
    }
    ++Count;
  };
  bool NonZeroWhole = false;
  size_t Digits = 0;
  int32_t q = p;
  while (q < Len && IsDigit(Text[q])) {
    NonZeroWhole = NonZeroWhole || Text[q] != u'0';
    Put(static_cast<char>(Text[q++]));
    ++Digits;
  }
  if (q < Len && Text[q] == u'.') {
    Put('.');
    ++q;
    if (q >= Len || !IsDigit(Text[q])) return;  // "5.": cut before its fraction
    while (q < Len && IsDigit(Text[q])) {
      Put(static_cast<char>(Text[q++]));
      ++Digits;
    }
  }
  if (Digits == 0) return;

  const char* First = Large.empty() ? Small : Large.data();
  double Value = 0;
  const auto r = std::from_chars(First, First + Count, Value, std::chars_format::fixed);
  if (r.ec == std::errc::result_out_of_range) {
    Value = NonZeroWhole ? std::numeric_limits<double>::infinity() : 0.0;
  }
  OutReal = Negative ? -Value : Value;
  NewPos = q;
  ok = true;
}

void ScanDelimited(const char16_t* Text, int32_t Len, const ItemSymbolMaskTabType& MaskTab,
                   uint8_t SkipMask, int32_t Start, const std::u16string& DelimStr,
                   std::u16string& Result, int32_t& NewPos) {
  NewPos = Start;
  Result.clear();
  int32_t p = SkipBlanks(Text, Len, MaskTab, SkipMask, Start);
  if (p >= Len) return;

  auto IsDelim = [&DelimStr](char16_t c) { return DelimStr.find(c) != std::u16string::npos; };
  char16_t Quote = 0;
  const char16_t c0 = Text[p];
  if ((c0 == u'\'' || c0 == u'"') && !IsDelim(c0)) {
    Quote = c0;
    ++p;
  }
  Result.reserve(static_cast<size_t>(Len));
  static constexpr char16_t EscLetters[] = u"ABFNRT\\'\"";
  static constexpr char16_t EscCodes[] = {7, 8, 12, 10, 13, 9, u'\\', u'\'', u'"'};

  int32_t q = p;
  bool Ended = false;
  while (q < Len && !Ended) {
    const char16_t c = Text[q];
    if (Quote != 0 && c == Quote) {
      if (q + 1 < Len && Text[q + 1] == Quote) {
        Result.push_back(Quote);
        q += 2;
      } else {
        q += 1;
        Ended = true;
      }
    } else if (Quote != 0 && c == u'\\') {
      if (q + 1 == Len) {
        Result.push_back(c);
        q += 1;
        continue;
      }
      const char16_t e = Upper(Text[q + 1]);
      int Esc = -1;
      for (int i = 0; i < 9; ++i) {
        if (EscLetters[i] == e) {
          Esc = i;
          break;
        }
      }
      if (Esc >= 0) {
        Result.push_back(EscCodes[Esc]);
        q += 2;
      } else if (IsDigit(Text[q + 1])) {
        uint32_t Value = 0;
        int32_t r = q + 1;
        while (r < Len && IsDigit(Text[r])) Value = Value * 10u + (Text[r++] - u'0');
        Result.push_back(static_cast<char16_t>(Value & 0xFFFFu));
        q = r;
      } else if (e == u'X' && q + 3 < Len) {
        const int Value = 16 * HexValue(Text[q + 2]) + HexValue(Text[q + 3]);
        Result.push_back(static_cast<char16_t>(static_cast<uint32_t>(Value) & 0xFFFFu));
        q += 4;
      } else {
        // Unknown escape: keep the backslash, drop the code unit after it.
        Result.push_back(c);
        q += 2;
      }
    } else if (Quote != 0) {
      Result.push_back(c);
      q += 1;
    } else if (IsDelim(c)) {
      Ended = true;
    } else {
      Result.push_back(c);
      q += 1;
    }
  }
  if (Quote == 0) {
    while (!Result.empty() && Result.back() == u' ') {
      Result.pop_back();
      --q;
    }
  }
  NewPos = q;
}

const ItemSymbolMaskTabType& DefaultSymbolMaskTab() { return DefaultMaskTab; }

TItemString::TItemString() : SymbolMaskTab_(&DefaultSymbolMaskTab()) {}

void TItemString::Init(const ItemSymbolTabType& SymbolTab, uint8_t SkipMaskPrm) {
  if (SymbolTab == ItemSymbolTab) {
    SymbolMaskTab_ = &DefaultSymbolMaskTab();
    OwnMaskTab_.reset();
  } else {
    if (!OwnMaskTab_) OwnMaskTab_ = std::make_unique<ItemSymbolMaskTabType>();
    BuildSymbolMaskTab(SymbolTab, *OwnMaskTab_);
    SymbolMaskTab_ = OwnMaskTab_.get();
  }
  SkipMask_ = SkipMaskPrm;
}

void TItemString::Assign(const std::u16string& ScanStrPrm, int32_t StartNdx) {
  OwnText_ = ScanStrPrm;
  Text_ = OwnText_;
  ScanNdx_ = PeekNdx_ = std::max<int32_t>(StartNdx, 1) - 1;
}

void TItemString::AssignView(std::u16string_view Text, int32_t StartNdx) {
  Text_ = Text;
  ScanNdx_ = PeekNdx_ = std::max<int32_t>(StartNdx, 1) - 1;
}

std::u16string TItemString::Token(int32_t Start, int32_t GetLng, uint8_t GetMask,
                                  int32_t& End) const {
  int32_t TokStart, TokLen;
  ScanItem(Text_.data(), Len(), *SymbolMaskTab_, SkipMask_, Start, GetLng, GetMask, TokStart,
           TokLen);
  End = TokStart + TokLen;
  return TokLen > 0 ? std::u16string(
                          Text_.substr(static_cast<size_t>(TokStart), static_cast<size_t>(TokLen)))
                    : std::u16string();
}

std::u16string TItemString::GetNext(int32_t GetLng, uint8_t GetMask) {
  int32_t End;
  std::u16string s = Token(ScanNdx_, GetLng, GetMask, End);
  ScanNdx_ = PeekNdx_ = End;
  return s;
}

std::u16string TItemString::PeekCurr(int32_t GetLng, uint8_t GetMask) {
  return Token(ScanNdx_, GetLng, GetMask, PeekNdx_);
}

std::u16string TItemString::PeekNext(int32_t GetLng, uint8_t GetMask) {
  if (ScanNdx_ > PeekNdx_) PeekNdx_ = ScanNdx_;
  return Token(PeekNdx_, GetLng, GetMask, PeekNdx_);
}

void TItemString::PeekUpdate() {
  if (ScanNdx_ < PeekNdx_) {
    ScanNdx_ = PeekNdx_;
  } else {
    PeekNdx_ = ScanNdx_;
  }
}

bool TItemString::GetDone() const {
  int32_t TokStart, TokLen;
  ScanItem(Text_.data(), Len(), *SymbolMaskTab_, SkipMask_, ScanNdx_, 65535, SkipMask_, TokStart,
           TokLen);
  return TokStart + TokLen >= Len();
}

void TItemString::GetIntNext(int32_t& OutInt, bool& ok) {
  ScanInt(Text_.data(), Len(), *SymbolMaskTab_, SkipMask_, ScanNdx_, OutInt, ScanNdx_, ok);
  PeekNdx_ = ScanNdx_;
}

std::u16string TItemString::GetStrNext(const std::u16string& DelimStr) {
  std::u16string s;
  ScanDelimited(Text_.data(), Len(), *SymbolMaskTab_, SkipMask_, ScanNdx_, DelimStr, s, ScanNdx_);
  PeekNdx_ = ScanNdx_;
  return s;
}

void TItemString::GetRealNext(double& OutReal, bool& ok) {
  ScanReal(Text_.data(), Len(), *SymbolMaskTab_, SkipMask_, ScanNdx_, OutReal, ScanNdx_, ok);
  PeekNdx_ = ScanNdx_;
}

}  // namespace Item
