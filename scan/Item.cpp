#include "scan/Item.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Item {

namespace {

std::u16string Range(char16_t First, char16_t Last) {
  std::u16string s;
  for (char32_t c = First; c <= Last; ++c) s.push_back(static_cast<char16_t>(c));
  return s;
}

ItemSymbolTabType MakeDefaultTab() {
  ItemSymbolTabType t;
  t[0] = u"0123456789";
  t[1] = u"0123456789ABCDEFabcdef";
  t[2] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  t[3] = Range(0x41, 0x5A) + Range(0x61, 0x7A) + u"\u00AA\u00BA" + Range(0xC0, 0xFE) +
         u"\u0152\u0153\u0160\u0161\u0178\u017D\u017E";
  t[4] = Range(0x21, 0x2F) + Range(0x3A, 0x40) + Range(0x5B, 0x60) + Range(0x7B, 0x7F);
  t[5] = std::u16string(u"\u007F\u0081\u008D\u008F\u0090\u009D") + Range(0xA0, 0xA9) +
         Range(0xAB, 0xB9) + Range(0xBB, 0xBF) +
         u"\u0178\u017E\u0192\u02C6\u02DC\u2013\u2014\u2018\u2019\u201A\u201C\u201D\u201E"
         u"\u2020\u2021\u2022\u2026\u2030\u2039\u203A\u20AC\u2122";
  t[6] = u"";
  t[7] = u" \t";
  return t;
}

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

const ItemSymbolMaskTabType& DefaultSymbolMaskTab() {
  static const ItemSymbolMaskTabType Tab = [] {
    ItemSymbolMaskTabType t;
    BuildSymbolMaskTab(MakeDefaultTab(), t);
    return t;
  }();
  return Tab;
}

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
  ScanStr_ = ScanStrPrm;
  ScanNdx_ = PeekNdx_ = std::max<int32_t>(StartNdx, 1) - 1;
}

std::u16string TItemString::Token(int32_t Start, int32_t GetLng, uint8_t GetMask,
                                  int32_t& End) const {
  int32_t TokStart, TokLen;
  ScanItem(ScanStr_.data(), Len(), *SymbolMaskTab_, SkipMask_, Start, GetLng, GetMask, TokStart,
           TokLen);
  End = TokStart + TokLen;
  return TokLen > 0 ? ScanStr_.substr(static_cast<size_t>(TokStart), static_cast<size_t>(TokLen))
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
  ScanItem(ScanStr_.data(), Len(), *SymbolMaskTab_, SkipMask_, ScanNdx_, 65535, SkipMask_, TokStart,
           TokLen);
  return TokStart + TokLen >= Len();
}

void TItemString::GetIntNext(int32_t& OutInt, bool& ok) {
  ScanInt(ScanStr_.data(), Len(), *SymbolMaskTab_, SkipMask_, ScanNdx_, OutInt, ScanNdx_, ok);
  PeekNdx_ = ScanNdx_;
}

std::u16string TItemString::GetStrNext(const std::u16string& DelimStr) {
  std::u16string s;
  ScanDelimited(ScanStr_.data(), Len(), *SymbolMaskTab_, SkipMask_, ScanNdx_, DelimStr, s, ScanNdx_);
  PeekNdx_ = ScanNdx_;
  return s;
}

void TItemString::GetRealNext(double& OutReal, bool& ok) {
  ScanReal(ScanStr_.data(), Len(), *SymbolMaskTab_, SkipMask_, ScanNdx_, OutReal, ScanNdx_, ok);
  PeekNdx_ = ScanNdx_;
}

}  // namespace Item
