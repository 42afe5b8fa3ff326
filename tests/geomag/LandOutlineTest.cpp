// The land outline: a tiny fixture read line by line, broken lines refused with their number,
// and the committed outline that the map draws.
#include <gtest/gtest.h>

#include <algorithm>

#include "geomag/sky/LandOutline.h"

using namespace Geomag;

TEST(LandOutline, ReadsPolylinesAndRefusesBrokenLines) {
  const TLandOutline Tiny = LoadLandOutline(AUROSCOPE_FIXTURES "/land/tiny.txt");
  ASSERT_TRUE(Tiny.Ok()) << Tiny.BadLine;
  ASSERT_EQ(Tiny.Lines.size(), 2u);
  ASSERT_EQ(Tiny.Lines[0].size(), 4u);
  EXPECT_EQ(Tiny.Lines[0][1].Longitude, -179.5);
  EXPECT_EQ(Tiny.Lines[0][1].Latitude, 71.25);
  EXPECT_EQ(Tiny.Lines[1].back().Longitude, 180);
  EXPECT_EQ(Tiny.Lines[1].back().Latitude, -90);

  const struct {
    const char* Text;
    int BadLine;
  } Cases[] = {
      {"# only a comment\n", 0},   {"1,2 3,4\r\n\r\n5,6 7,8", 0},
      {"# x\n1,2\n", 2},            // one point is no line
      {"1,2 3,4\n1,2 181,4\n", 2},  // off the globe
      {"1,2 3,-90.5\n", 1},        {"1,2 3;4\n", 1},
      {"1,2 3,4x\n", 1},           {"1,2 +3,4\n", 1},
      {"1,2 nan,4\n", 1},          {"1,2 3,\n", 1},
  };
  for (const auto& c : Cases) {
    const TLandOutline o = ReadLandOutline(c.Text);
    EXPECT_EQ(o.BadLine, c.BadLine) << c.Text;
    if (c.BadLine != 0) {
      EXPECT_TRUE(o.Lines.empty()) << c.Text;
    }
  }
  EXPECT_EQ(LoadLandOutline(AUROSCOPE_FIXTURES "/land/missing.txt").BadLine, -1);
}

TEST(LandOutline, TheCommittedOutlineReads) {
  const TLandOutline Land =
      LoadLandOutline(std::string(AUROSCOPE_SOURCE_DIR "/data/") + LandOutlineFileName);
  ASSERT_TRUE(Land.Ok()) << Land.BadLine;
  size_t Points = 0;
  double South = 90, North = -90;
  for (const auto& l : Land.Lines) {
    Points += l.size();
    for (const auto& p : l) {
      South = std::min(South, p.Latitude);
      North = std::max(North, p.Latitude);
    }
  }
  EXPECT_GT(Land.Lines.size(), 100u);  // Natural Earth's land at 1:110m: some 5,000 points
  EXPECT_GT(Points, 4000u);
  EXPECT_LT(South, -80);  // Antarctica
  EXPECT_GT(North, 80);   // Greenland
}
