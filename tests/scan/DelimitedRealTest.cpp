// Delimited and quoted strings, and decimal reals.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "scan/Item.h"

using Item::TItemString;

struct StrCase {
  const char* Name;
  std::u16string Text;
  std::u16string Delims;
  std::u16string Want;
  int32_t WantNdx;
};

// Each row's WantNdx counts the code units before the scan position, so 5 means the first five
// units were consumed; Assign with start 1 puts that count at 0.
TEST(ItemDelimited, GetStrNextTable) {
  // Decimal and hex escapes are taken modulo 65536: "\65536" gives unit 0, and in "\xG1" the G
  // counts as -1, so -1*16+1 = -15, which wraps to 0xFFF1.
  const StrCase Cases[] = {
      {"trailing spaces given back", u"  abc  , x", u",", u"abc", 5},
      {"no delimiter", u"abc", u",", u"abc", 3},
      {"empty text", u"", u",", u"", 0},
      {"blanks only", u"   ", u",", u"", 0},
      {"quoted delimiter", u"'a,b'x", u",", u"a,b", 5},
      {"doubled quote", u"'it''s'", u",", u"it's", 7},
      {"escaped quote", u"'it\\'s'", u",", u"it's", 7},
      {"double quote inside apostrophes", u"'a\"b'", u",", u"a\"b", 5},
      {"double-quoted", u"\"x,y\"", u",", u"x,y", 5},
      {"tab escape", u"'a\\tb'", u",", u"a\tb", 6},
      {"upper N escape", u"'\\N'", u",", u"\n", 4},
      {"backslash escape", u"'\\\\'", u",", u"\\", 4},
      {"decimal and hex escapes", u"'\\65\\x41'", u",", u"AA", 9},
      {"digits run to the end", u"'\\65", u",", u"A", 4},
      {"decimal escape modulo 65536", u"'\\65536'", u",", std::u16string(1, u'\0'), 8},
      {"unclosed quote", u"'abc", u",", u"abc", 4},
      {"unquoted backslash is ordinary", u"a\\tb", u",", u"a\\tb", 4},
      {"quote that is a delimiter opens nothing", u"'abc'", u"',", u"", 0},
      {"unknown escape drops the next unit", u"'a\\qb'", u",", u"a\\b", 6},
      {"bad hex counts as -1", u"'\\xG1'", u",", std::u16string(1, char16_t(0xFFF1)), 6},
      {"backslash last", u"'a\\", u",", u"a\\", 3},
      {"tabs not trimmed", u"ab\t,", u",", u"ab\t", 3},
  };
  for (const auto& c : Cases) {
    TItemString s;
    s.Assign(c.Text, 1);
    EXPECT_EQ(s.GetStrNext(c.Delims), c.Want) << c.Name;
    EXPECT_EQ(s.ScanNdx(), c.WantNdx) << c.Name;
    // PeekNdx must match ScanNdx after every read, so GetStrNext leaves no pending peek behind.
    EXPECT_EQ(s.PeekNdx(), c.WantNdx) << c.Name;
  }
}

TEST(ItemDelimited, SecondItemMeetsDelimiterAtOnce) {
  TItemString s;
  s.Assign(u"  abc  , x", 1);
  EXPECT_EQ(s.GetStrNext(u","), u"abc");
  // The first read gave back the blanks after "abc", so this read skips them and meets the comma
  // at once. It returns empty without consuming the comma, which leaves ScanNdx on it at 7.
  EXPECT_EQ(s.GetStrNext(u","), u"");
  EXPECT_EQ(s.ScanNdx(), 7);
}

// In the failing rows WantNdx is 0, because a failed read leaves the position where it was.
struct RealCase {
  const char* Name;
  std::u16string Text;
  bool WantOk;
  double Want;
  int32_t WantNdx;
};

TEST(ItemReal, GetRealNextTable) {
  // A number stops at the first unit that can't continue it: "2-1" reads 2 and "1e5" reads 1,
  // while 400 nines overflow to infinity yet still consume all 400 units.
  const RealCase Cases[] = {
      {"negative with blanks", u"  -1.00 x", true, -1.0, 7},
      {"stops at a minus", u"2-1", true, 2.0, 1},
      {"annotation follows", u"4.67(G1)", true, 4.67, 4},
      {"thirds", u"2.33", true, 2.33, 4},
      {"two thirds", u"5.67", true, 5.67, 4},
      {"integer", u"5", true, 5.0, 1},
      // A number that ends in its point was cut before its fraction: no number at all.
      {"trailing point", u"5.", false, 0.0, 0},
      {"point before a blank", u"4.  ", false, 0.0, 0},
      {"negative with trailing point", u"-1.", false, 0.0, 0},
      {"point before an annotation", u"4.(G1)", false, 0.0, 0},
      {"leading point", u".5", true, 0.5, 2},
      {"double minus", u"--3.5", true, 3.5, 5},
      {"lone point", u".", false, 0.0, 0},
      {"blank after sign", u"- 5", false, 0.0, 0},
      {"letter", u"x", false, 0.0, 0},
      {"empty", u"", false, 0.0, 0},
      {"no exponent", u"1e5", true, 1.0, 1},
      {"no prefix", u"$5", false, 0.0, 0},
      {"huge", std::u16string(400, u'9'), true, INFINITY, 400},
  };
  for (const auto& c : Cases) {
    TItemString s;
    s.Assign(c.Text, 1);
    // Both are preset to values the read must overwrite; the failing rows then expect v reset to 0
    // and ok set to false.
    double v = 123;
    bool ok = !c.WantOk;
    s.GetRealNext(v, ok);
    EXPECT_EQ(ok, c.WantOk) << c.Name;
    // EXPECT_NEAR can't compare infinities, since inf - inf is NaN, so the huge row only checks
    // that v is infinite.
    if (std::isinf(c.Want)) {
      EXPECT_TRUE(std::isinf(v)) << c.Name;
    } else {
      EXPECT_NEAR(v, c.Want, 1e-9) << c.Name;
    }
    EXPECT_EQ(s.ScanNdx(), c.WantNdx) << c.Name;
    EXPECT_EQ(s.PeekNdx(), c.WantNdx) << c.Name;
  }
}

TEST(ItemReal, DailyIndicesLineReadsAllColumns) {
  TItemString s;
  s.Assign(
      u"2023 10 08    -1 -1-1-1-1-1-1-1-1    -1  1 2 3 3 1 1-1-1     6   2.00  2.00  2.33  1.67"
      u"  0.67  1.00 -1.00 -1.00",
      1);
  bool ok = true;
  int32_t v;
  // Runs such as "-1-1-1" split into separate -1 values because a minus ends a number, so the 22nd
  // integer is the 6. A failed read would leave the scanner on the same text, so every later read
  // would fail too and ok would end false.
  for (int i = 0; i < 22; ++i) s.GetIntNext(v, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(v, 6);
  const double Want[] = {2.0, 2.0, 2.33, 1.67, 0.67, 1.0, -1.0, -1.0};
  for (double w : Want) {
    double r;
    bool rok;
    s.GetRealNext(r, rok);
    EXPECT_TRUE(rok);
    EXPECT_NEAR(r, w, 1e-9);
  }
  // The last real ends the line, so no units are left.
  EXPECT_TRUE(s.GetDone());
}
