// Token scanning, peeking and integer reading of TItemString.
#include <gtest/gtest.h>

#include <memory>

#include "scan/Item.h"

using Item::TItemString;

namespace {

// Builds a scanner over a copy of Text that starts at its first code unit.
std::unique_ptr<TItemString> Scanner(const std::u16string& Text) {
  auto s = std::make_unique<TItemString>();
  s->Assign(Text, 1);
  return s;
}

}  // namespace

TEST(ItemClasses, DefaultTableGivesDocumentedClassBits) {
  Item::ItemSymbolMaskTabType Tab;
  // Each code unit gets one mask from the class lists; entry 6 of the lists sets bit 64, as the
  // vowel test below shows. So 'A' with 14 carries bits 2, 4 and 8 together, while CR, LF and NUL
  // carry none.
  Item::BuildSymbolMaskTab(Item::ItemSymbolTab, Tab);
  struct {
    char16_t c;
    int bits;
  } const Cases[] = {{u'5', 3},    {u'A', 14},   {u'f', 14},  {u'g', 12},   {u'Z', 12},
                     {0x00E9, 8},  {u'-', 16},   {u'~', 16},  {0x20AC, 32}, {0x017E, 40},
                     {0x0178, 40}, {0x007F, 48}, {u' ', 128}, {u'\t', 128}, {u'\r', 0},
                     {u'\n', 0},   {0, 0},       {0x00D7, 8}, {0x0081, 32}, {0x2122, 32}};
  for (const auto& c : Cases) EXPECT_EQ(Tab[c.c], c.bits) << "code unit " << int(c.c);
  // The lists' lengths in code units are fixed as well, so adding a unit to lists 3 to 5, or
  // dropping one, shows up here.
  EXPECT_EQ(Item::ItemSymbolTab[3].size(), 124u);
  EXPECT_EQ(Item::ItemSymbolTab[4].size(), 33u);
  EXPECT_EQ(Item::ItemSymbolTab[5].size(), 58u);
}

TEST(ItemScan, IssueLineWalkthrough) {
  auto s = Scanner(u"  :Issued: 2017 Jul 08");
  // Mask 20 is bits 4 and 16, which covers the letters and ':' here. The two leading blanks are
  // skipped, so ScanNdx ends at 10: the two blanks plus eight units.
  EXPECT_EQ(s->GetNext(20, 20), u":Issued:");
  EXPECT_EQ(s->ScanNdx(), 10);
  int32_t v = 0;
  bool ok = false;
  s->GetIntNext(v, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(v, 2017);
  EXPECT_EQ(s->ScanNdx(), 15);
  // This takes at most ten units with bit 4. The blank before "Jul" is skipped and the read stops
  // at the next blank, at 19.
  EXPECT_EQ(s->GetNext(10, 4), u"Jul");
  EXPECT_EQ(s->ScanNdx(), 19);
  s->GetIntNext(v, ok);
  EXPECT_EQ(v, 8);
  // "08" reads as decimal 8; the leading zero doesn't switch to another base.
  EXPECT_EQ(s->ScanNdx(), 22);
  EXPECT_TRUE(s->GetDone());
}

struct GetNextCase {
  const char* Name;
  std::u16string Text;
  // The largest number of units to take; zero or a negative value takes none.
  int32_t Lng;
  // A unit is taken only if its class bits share at least one bit with this mask.
  uint8_t Mask;
  std::u16string Want;
  int32_t WantNdx;
};

TEST(ItemScan, GetNextTable) {
  // Leading blanks are consumed only when a unit is then taken, so in "  abc" with mask 1 ScanNdx
  // stays 0. U+00A0, whose bits are more than the blank bit alone, isn't skipped at all.
  const GetNextCase Cases[] = {
      {"letters after blanks not consumed when nothing matches", u"  abc", 10, 1, u"", 0},
      {"length limit", u"12345", 2, 1, u"12", 2},
      {"zero length", u"12345", 0, 1, u"", 0},
      {"negative length", u"12345", -3, 1, u"", 0},
      {"mask sharing the blank bit takes blanks", u"  12", 5, 129, u"  12", 4},
      {"CR is not a blank", u"\r5", 5, 1, u"", 0},
      {"stops at a unit outside the mask", u" ab1", 10, 4, u"ab", 3},
      {"empty text", u"", 5, 255, u"", 0},
      {"blank with extra class bits is not skipped", u"\u00A05", 5, 1, u"", 0},
  };
  for (const auto& c : Cases) {
    auto s = Scanner(c.Text);
    EXPECT_EQ(s->GetNext(c.Lng, c.Mask), c.Want) << c.Name;
    EXPECT_EQ(s->ScanNdx(), c.WantNdx) << c.Name;
    EXPECT_EQ(s->PeekNdx(), c.WantNdx) << c.Name;
  }
}

TEST(ItemScan, PeekWalksAheadAndUpdateCommits) {
  auto s = Scanner(u" # x");
  // PeekCurr reads from ScanNdx but moves only PeekNdx: after the blank and the '#', PeekNdx is 2
  // while ScanNdx stays 0.
  EXPECT_EQ(s->PeekCurr(1, 17), u"#");
  EXPECT_EQ(s->ScanNdx(), 0);
  EXPECT_EQ(s->PeekNdx(), 2);
  // PeekUpdate commits the peek by moving ScanNdx to PeekNdx.
  s->PeekUpdate();
  EXPECT_EQ(s->ScanNdx(), 2);

  auto t = Scanner(u"(a) 5");
  EXPECT_EQ(t->PeekCurr(1, 16), u"(");
  EXPECT_EQ(t->PeekNdx(), 1);
  // PeekNext continues from PeekNdx rather than ScanNdx, so a chain of peeks walks ahead without
  // committing anything.
  EXPECT_EQ(t->PeekNext(5, 4), u"a");
  EXPECT_EQ(t->PeekNdx(), 2);
  EXPECT_EQ(t->PeekNext(1, 16), u")");
  EXPECT_EQ(t->PeekNdx(), 3);
  EXPECT_EQ(t->ScanNdx(), 0);
  // A read that is not a peek starts again from ScanNdx.
  auto u = Scanner(u"(a) 5");
  u->PeekCurr(1, 16);
  // GetNext after a peek still starts from ScanNdx 0, so it reads the '(' again.
  EXPECT_EQ(u->GetNext(1, 16), u"(");
  t->PeekUpdate();
  EXPECT_EQ(t->ScanNdx(), 3);
  int32_t v = 0;
  bool ok = false;
  t->GetIntNext(v, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(v, 5);
}

TEST(ItemScan, AssignStartAndGetDone) {
  TItemString s;
  s.Assign(u"ab  ", 0);  // below 1 counts as 1
  EXPECT_EQ(s.ScanNdx(), 0);
  EXPECT_FALSE(s.GetDone());
  // Start 3 gives ScanNdx 2. Only blanks remain from there, and with the default skip mask 128
  // they count as done.
  s.Assign(u"ab  ", 3);
  EXPECT_EQ(s.ScanNdx(), 2);
  EXPECT_TRUE(s.GetDone());
  s.Assign(u"ab", 10);
  EXPECT_TRUE(s.GetDone());
  // With SkipMask 0 only the end of the text is done.
  s.Init(Item::ItemSymbolTab, 0);
  s.Assign(u"ab  ", 3);
  EXPECT_FALSE(s.GetDone());
  s.Assign(u"ab  ", 5);
  EXPECT_TRUE(s.GetDone());
}

// A scanner given classes of its own reads by them, while every other scanner keeps the shared
// default table; going back to the default classes leaves its own table behind.
TEST(ItemScan, OwnClassesLeaveTheSharedTableAlone) {
  // This copies the default lists and replaces list 6 with the vowels, so in Own 'a' and 'e' carry
  // bit 64 and 'b' does not.
  Item::ItemSymbolTabType Vowels = Item::ItemSymbolTab;
  Vowels[6] = u"aeiou";
  TItemString Own, Other;
  Own.Init(Vowels, 128);
  Own.Assign(u"aebc", 1);
  EXPECT_EQ(Own.GetNext(10, 64), u"ae");
  Other.Assign(u"aebc", 1);
  EXPECT_EQ(Other.GetNext(10, 64), u"");
  // Own's Init leaves the shared default table untouched; it still equals a fresh build from the
  // default lists.
  EXPECT_EQ(Item::DefaultSymbolMaskTab()[u'a'] & 64, 0);
  Item::ItemSymbolMaskTabType Built;
  Item::BuildSymbolMaskTab(Item::ItemSymbolTab, Built);
  EXPECT_EQ(Built, Item::DefaultSymbolMaskTab());
  // Calling Init with the default lists again drops the vowel class from Own.
  Own.Init(Item::ItemSymbolTab, 128);
  Own.Assign(u"aebc", 1);
  EXPECT_EQ(Own.GetNext(10, 64), u"");
}

struct IntCase {
  const char* Name;
  std::u16string Text;
  bool OkBefore;
  int32_t Want;
  bool WantOk;
  int32_t WantNdx;
};

TEST(ItemScan, GetIntNextTable) {
  // Signs combine, so "--5" is 5 and "+-5" is -5. A hex number needs a prefix ($, #, &H, 0x) or an
  // H suffix but must begin with a digit, so "FFH" fails. Results wrap modulo 2^32: 4294967295
  // gives -1, and 10^20 - 1 gives 1661992959.
  const IntCase Cases[] = {
      {"negative after blanks", u"  -17 x", false, -17, true, 5},
      {"double minus", u"--5", false, 5, true, 3},
      {"plus minus", u"+-5", false, -5, true, 3},
      {"blank between sign and digits", u"- 5", true, 0, false, 0},
      {"dollar hex", u"$1F", false, 31, true, 3},
      {"hash hex", u"#ff", false, 255, true, 3},
      {"ampersand H", u"&H1f", false, 31, true, 4},
      {"ampersand b", u"&b101", false, 5, true, 5},
      {"0x", u"0x1A", false, 26, true, 4},
      {"negative 0X", u"-0X1a", false, -26, true, 5},
      {"H suffix", u"1FH", false, 31, true, 3},
      {"h suffix with leading zero", u"0ffh", false, 255, true, 4},
      {"letter first", u"FFH", true, 0, false, 0},
      {"decimal stops before letters", u"12AB", false, 12, true, 2},
      {"ampersand digit", u"&12", true, 0, false, 0},
      {"ampersand G", u"&G", true, 0, false, 0},
      {"prefix without digit keeps ok true", u"$ 5", true, 0, true, 1},
      {"prefix without digit keeps ok false", u"$ 5", false, 0, false, 0},
      {"wraps to -1", u"4294967295", false, -1, true, 10},
      {"wraps to min", u"2147483648", false, INT32_MIN, true, 10},
      {"long number wraps without UB", u"99999999999999999999", false, 1661992959, true, 20},
      {"empty text", u"", true, 0, false, 0},
      {"sign at end", u"-", true, 0, false, 0},
      {"binary stops at 2", u"&B1012", false, 5, true, 5},
      {"tab is a blank", u"\t7", false, 7, true, 2},
  };
  for (const auto& c : Cases) {
    auto s = Scanner(c.Text);
    // v is preset to 12345, so the failing rows show that a failed read sets it to 0.
    int32_t v = 12345;
    bool ok = c.OkBefore;
    s->GetIntNext(v, ok);
    EXPECT_EQ(v, c.Want) << c.Name;
    EXPECT_EQ(ok, c.WantOk) << c.Name;
    EXPECT_EQ(s->ScanNdx(), c.WantNdx) << c.Name;
    EXPECT_EQ(s->PeekNdx(), c.WantNdx) << c.Name;
  }
}

TEST(ItemScan, FailedReadStaysPutSoSeriesFails) {
  auto s = Scanner(u"7 x 9");
  bool ok = true;
  int32_t v;
  s->GetIntNext(v, ok);
  EXPECT_EQ(v, 7);
  s->GetIntNext(v, ok);
  EXPECT_FALSE(ok);
  // The failed read at 'x' moves nothing, not even the blank before it. The next read meets 'x'
  // again and fails too, so a series of reads can be checked once at its end.
  EXPECT_EQ(s->ScanNdx(), 1);
  s->GetIntNext(v, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(s->ScanNdx(), 1);

  auto t = Scanner(u"5 -");
  ok = false;
  t->GetIntNext(v, ok);
  ASSERT_TRUE(ok);
  t->GetIntNext(v, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(t->ScanNdx(), 1);
  // At or past the end a read fails without moving.
  t->Assign(u"12", 5);
  ok = true;
  t->GetIntNext(v, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(t->ScanNdx(), 4);
}

// A line scanned in place reads as its copy does, and the scanner reads the caller's text itself.
TEST(ItemScan, AssignViewScansInPlace) {
  const std::u16string Text = u"xx 2023 Oct 09  -1.00 4.67";
  const std::u16string_view Line = std::u16string_view(Text).substr(3);
  TItemString Copy, InPlace;
  Copy.Assign(std::u16string(Line), 1);
  InPlace.AssignView(Line, 1);
  // AssignView keeps no copy: ScanStr points into Text itself, so Text has to outlive the scanning
  // and stay unchanged during it.
  EXPECT_EQ(InPlace.ScanStr().data(), Text.data() + 3);
  // Both scanners run the same reads and must give the same fields.
  for (TItemString* s : {&Copy, &InPlace}) {
    int32_t Year = 0, Day = 0;
    bool YearOk = false, DayOk = false, r1 = false, r2 = false;
    double v1 = 0, v2 = 0;
    s->GetIntNext(Year, YearOk);
    const std::u16string Month = s->GetNext(10, 4);
    s->GetIntNext(Day, DayOk);
    s->GetRealNext(v1, r1);
    s->GetRealNext(v2, r2);
    EXPECT_TRUE(YearOk && DayOk && r1 && r2);
    EXPECT_EQ(Year, 2023);
    EXPECT_EQ(Month, u"Oct");
    EXPECT_EQ(Day, 9);
    EXPECT_EQ(v1, -1.0);
    EXPECT_EQ(v2, 4.67);
    EXPECT_TRUE(s->GetDone());
  }
}
