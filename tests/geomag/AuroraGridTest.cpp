// The aurora grid: SWPC's layout and its harmless variations read point by point, every kind of
// broken body refused with its reason, and the stored file's size cap.
#include <gtest/gtest.h>

#include <filesystem>

#include "geomag/sky/AuroraGrid.h"
#include "tests/common/TestUtil.h"
#include "tests/geomag/AuroraGridText.h"

using namespace Geomag;

namespace {

// A value for every point that differs from its neighbours', over the whole range 0..100.
int Pattern(int Lon, int Lat) { return (Lon * 31 + (Lat + 90) * 7) % 101; }

// Every point of Good gets the value Pattern gives it, so a point read from the wrong place shows
// up as a mismatch. Pattern(10, 10) works out as (310 + 700) % 101 = 0.
const std::string Good = AuroraGridText(Pattern);

// Text with its only occurrence of From replaced.
std::string Replaced(std::string Text, const std::string& From, const std::string& To) {
  // Replaced insists that From occurs exactly once, so an edit lands on the one spot the case
  // means. If From is missing, the test fails and the text comes back unchanged, so the case still
  // runs.
  const size_t At = Text.find(From);
  EXPECT_NE(At, std::string::npos) << From;
  EXPECT_EQ(Text.find(From, At + 1), std::string::npos) << From;
  return At == std::string::npos ? Text : Text.replace(At, From.size(), To);
}

// Text with every occurrence of From replaced.
std::string ReplacedAll(const std::string& Text, const std::string& From, const std::string& To) {
  std::string Out;
  size_t i = 0;
  // i marks where the unconsumed text starts and j the next match. The stretch between them goes
  // out followed by To, and the tail after the last match is appended at the end. For example,
  // ReplacedAll("a, b, c", ", ", ",") gives "a,b,c".
  for (size_t j; (j = Text.find(From, i)) != std::string::npos; i = j + From.size())
    Out.append(Text, i, j - i).append(To);
  return Out.append(Text, i);
}

// The triple SWPC writes for a point, as Good holds it.
std::string Triple(int Lon, int Lat) {
  // The spacing must match Good's byte for byte, or Replaced will not find it. For example,
  // Triple(10, 10) gives "[10, 10, 0]".
  return "[" + std::to_string(Lon) + ", " + std::to_string(Lat) + ", " +
         std::to_string(Pattern(Lon, Lat)) + "]";
}

// Seconds and milliseconds are zero, as the grid's times are whole minutes.
TDateTime At(int Y, int Mo, int D, int H, int Mi) {
  return DateTime::EncodeDateTime(Y, Mo, D, H, Mi, 0, 0);
}

}  // namespace

TEST(AuroraGrid, ReadsEveryPointAndBothTimes) {
  // SWPC's own layout, and what a server or a later version may change without harm.
  const struct {
    const char* Name;
    std::string Text;
  } Cases[] = {
      {"as published", Good},
      {"byte-order mark and line ends", "\xEF\xBB\xBF\r\n" + Good + "\r\n"},
      {"no spaces", ReplacedAll(ReplacedAll(Good, ", ", ","), ": ", ":")},
      {"a line a point", ReplacedAll(Good, "], [", "],\n  [")},
      {"members reordered, names in other case, extra members",
       Replaced(Replaced(Good, "\"Observation Time\"", "\"observation time\""),
                "\"type\": \"MultiPoint\"",
                "\"type\": \"MultiPoint\", \"extra\": [{\"a\": [true, null, -1.5e3, {}]}], "
                "\"note\": \"Troms\u00f8 \\u00f8 \xC3\xB8 \xF0\x9F\x8C\x8C\"")},
      {"points in another order", Replaced(Good, Triple(0, -90) + ", " + Triple(0, -89),
                                           Triple(0, -89) + ", " + Triple(0, -90))},
  };
  // Each layout must give the same two times and all 360 x 181 = 65160 values.
  for (const auto& c : Cases) {
    const TAuroraGridRead r = ReadAuroraGrid(c.Text);
    // ASSERT ends the whole test at the first layout that fails. Going on would only count every
    // point of an empty grid as wrong.
    ASSERT_TRUE(r.Ok()) << c.Name << ": " << r.Reason;
    // CheckAuroraGrid must pass exactly what ReadAuroraGrid accepts, with "" for no fault.
    EXPECT_EQ(CheckAuroraGrid(c.Text), "") << c.Name;
    EXPECT_EQ(r.Grid.ObservationTime, At(2026, 12, 17, 10, 5)) << c.Name;
    EXPECT_EQ(r.Grid.ForecastTime, At(2026, 12, 17, 10, 45)) << c.Name;
    int Wrong = 0;
    for (int Lon = 0; Lon < 360; ++Lon) {
      // Adding the comparison's bool counts the wrong points, so a bad layout reports one number
      // rather than thousands of failures.
      for (int Lat = -90; Lat <= 90; ++Lat) Wrong += r.Grid.At(Lon, Lat) != Pattern(Lon, Lat);
    }
    EXPECT_EQ(Wrong, 0) << c.Name;
  }
  // At takes western longitudes as negative ones and keeps latitudes on the grid.
  const TAuroraGrid& g = ReadAuroraGrid(Good).Grid;
  // Longitudes wrap modulo 360: -1 and -361 both land on 359, and 725 lands on 5. Latitudes beyond
  // a pole clamp to that pole's row.
  EXPECT_EQ(g.At(-1, 10), Pattern(359, 10));
  EXPECT_EQ(g.At(-361, 10), Pattern(359, 10));
  EXPECT_EQ(g.At(725, 10), Pattern(5, 10));
  EXPECT_EQ(g.At(5, 95), Pattern(5, 90));
  EXPECT_EQ(g.At(5, -95), Pattern(5, -90));
}

TEST(AuroraGrid, BrokenBodiesAreRefusedWithTheirReason) {
  // Last is the final triple, and the coordinates array closes right after it. Cutting at its
  // position + 3 leaves "[35", which stops inside the number 359.
  const std::string Last = Triple(359, 90);
  const struct {
    const char* Name;
    std::string Text;
    const char* Reason;
  } Cases[] = {
      {"nothing", "", "empty"},
      {"white space", " \r\n\t", "empty"},
      {"an error page", "<!DOCTYPE html><html><body>503</body></html>", "an HTML page, not JSON"},
      {"cut in the coordinates", Good.substr(0, Good.size() / 2), "truncated JSON"},
      {"cut in a time", Good.substr(0, 30), "truncated JSON"},
      {"last brace missing", Good.substr(0, Good.size() - 1), "truncated JSON"},
      {"cut in a number", Good.substr(0, Good.find(Last) + 3), "truncated JSON"},
      {"cut where the shape is wrong too",
       Replaced(Good, Triple(10, 10), "[10, 10, \"x\"]").substr(0, Good.size() / 2),
       "truncated JSON"},
      {"plain text", "Service Unavailable", "not JSON"},
      {"text after the JSON", Good + " x", "not JSON"},
      {"two documents", Good + Good, "not JSON"},
      {"a semicolon between points", Replaced(Good, Triple(5, 5) + ", ", Triple(5, 5) + "; "),
       "not JSON"},
      {"a leading zero", Replaced(Good, "[7, 3, ", "[07, 3, "), "not JSON"},
      {"a comma after the last point", Replaced(Good, Last + "]", Last + ", ]"), "not JSON"},
      {"a bare word", Replaced(Good, "\"MultiPoint\"", "MultiPoint"), "not JSON"},
      {"a bad escape", Replaced(Good, "\"MultiPoint\"", "\"Multi\\Point\""), "not JSON"},
      {"a NUL byte", Replaced(Good, "MultiPoint", std::string("Multi\0Point", 11)), "not JSON"},
      {"an array", "[[0, -90, 4]]", "unexpected shape"},
      {"one point missing", Replaced(Good, ", " + Triple(200, 0), ""), "unexpected shape"},
      {"a point twice", Replaced(Good, Triple(200, 0), Triple(200, 1)), "unexpected shape"},
      {"a point off the grid", Replaced(Good, Last, Last + ", [360, 0, 5]"), "unexpected shape"},
      {"a latitude beyond the pole", Replaced(Good, Triple(0, 90), "[0, 91, 0]"),
       "unexpected shape"},
      {"a value as text", Replaced(Good, Triple(10, 10), "[10, 10, \"12\"]"), "unexpected shape"},
      {"a fraction", Replaced(Good, Triple(10, 10), "[10, 10, 4.5]"), "unexpected shape"},
      {"four numbers", Replaced(Good, Triple(10, 10), "[10, 10, 1, 2]"), "unexpected shape"},
      {"no forecast time", Replaced(Good, "\"Forecast Time\": \"2026-12-17T10:45:00Z\", ", ""),
       "unexpected shape"},
      {"no observation time",
       Replaced(Good, "\"Observation Time\": \"2026-12-17T10:05:00Z\", ", ""), "unexpected shape"},
      {"a time that is none", Replaced(Good, "2026-12-17T10:45:00Z", "soon"), "unexpected shape"},
      {"a time as a number", Replaced(Good, "\"2026-12-17T10:45:00Z\"", "0"), "unexpected shape"},
      {"no coordinates", R"({"Observation Time": "2026-12-17T10:05:00Z",
                             "Forecast Time": "2026-12-17T10:45:00Z"})",
       "unexpected shape"},
      {"deeply nested", std::string(100000, '[') + std::string(100000, ']'), "unexpected shape"},
      {"deeply nested and cut", std::string(100000, '['), "truncated JSON"},
      {"a byte that is no UTF-8", Replaced(Good, "MultiPoint", "Multi\xFFPoint"), "not JSON"},
      {"a surrogate in UTF-8", Replaced(Good, "MultiPoint", "Multi\xED\xA0\x80Point"), "not JSON"},
      {"cut in a character", Good.substr(0, 10) + "\xE2\x82", "truncated JSON"},
      {"a value above 100", Replaced(Good, Triple(10, 10), "[10, 10, 101]"), "no readable values"},
      {"a negative value", Replaced(Good, Triple(10, 10), "[10, 10, -1]"), "no readable values"},
  };
  for (const auto& c : Cases) {
    const TAuroraGridRead r = ReadAuroraGrid(c.Text);
    // The reader and the checker must name the same reason for each broken body.
    EXPECT_EQ(r.Reason, c.Reason) << c.Name;
    EXPECT_EQ(CheckAuroraGrid(c.Text), c.Reason) << c.Name;
    EXPECT_FALSE(r.Ok()) << c.Name;
    EXPECT_EQ(r.Grid.At(10, 10), 0) << c.Name;  // nothing half-read is handed on
  }
}

// Stored tells whether a file was there at all. Reason tells why it could not be used.
TEST(AuroraGrid, LoadsTheStoredFileWithinItsCap) {
  const TestUtil::TTempDir Temp;
  const std::string Dir = Temp.Dir();
  const std::string Path = Temp.File(AuroraGridFileName);
  TAuroraGridRead r = LoadAuroraGrid(Path);
  EXPECT_FALSE(r.Stored);
  EXPECT_EQ(r.Reason, "file not found");
  // A folder at the path counts as not stored.
  EXPECT_FALSE(LoadAuroraGrid(Dir).Stored);  // a folder
  // Shared readings, as a load of all documents takes them: every missing grid is one reading.
  const auto Missing = LoadSharedAuroraGrid(Path);
  EXPECT_FALSE(Missing->Stored);
  EXPECT_EQ(Missing->Reason, "file not found");
  // Shared readings are compared as pointers, so two missing paths must hand back the very same
  // object.
  EXPECT_EQ(LoadSharedAuroraGrid(Dir), Missing);

  TestUtil::WriteFile(Path, Good);
  r = LoadAuroraGrid(Path);
  EXPECT_TRUE(r.Ok()) << r.Reason;
  EXPECT_EQ(r.Grid.At(123, 45), Pattern(123, 45));
  const auto Shared = LoadSharedAuroraGrid(Path);
  EXPECT_TRUE(Shared->Ok()) << Shared->Reason;
  // A good file loads the same grid whether it is read on its own or shared.
  EXPECT_EQ(Shared->Grid.Values, r.Grid.Values);
  EXPECT_EQ(Missing->Grid.At(123, 45), 0);  // the shared missing reading is untouched
  // A file far beyond the cap (sparse, so the test writes little) is refused unread; one just
  // above it too.
  std::filesystem::resize_file(Path, 1ull << 32);
  r = LoadAuroraGrid(Path);
  EXPECT_TRUE(r.Stored);
  EXPECT_EQ(r.Reason, "larger than 4096 KiB");
  // One byte over the cap is refused like the huge file, so the limit is exact.
  std::filesystem::resize_file(Path, AuroraGridByteCap + 1);
  EXPECT_EQ(LoadAuroraGrid(Path).Reason, "larger than 4096 KiB");
  EXPECT_EQ(LoadSharedAuroraGrid(Path)->Reason, "larger than 4096 KiB");
}

TEST(AuroraGrid, ItsAgeFreshnessAndTimesAgainstTheClock) {
  const TDateTime Now = DateTime::EncodeDateTime(2026, 12, 17, 21, 0, 0, 0);
  const double Minute = 1.0 / 1440;
  // Observed puts the observation Minutes before Now and the forecast, by default, 40 minutes
  // after the observation.
  auto Observed = [&](double Minutes, double ForecastMinutes = 40) {
    TAuroraGrid g;
    g.ObservationTime = Now - Minutes * Minute;
    g.ForecastTime = g.ObservationTime + ForecastMinutes * Minute;
    return g;
  };
  const struct {
    // Negative Minutes put the observation after Now.
    double Minutes;  // before Now
    long Age;
    bool Fresh;
    TReasonCode Download;
  } Cases[] = {
      {0, 0, true, TReasonCode::None},
      {90, 90, true, TReasonCode::None},
      {90.5, 90, true, TReasonCode::None},
      {91, 91, false, TReasonCode::None},
      {4 * 1440, 4 * 1440, false, TReasonCode::GridTooOld},
      {1440 + 1, 1441, false, TReasonCode::GridTooOld},
      {-5, -5, true, TReasonCode::None},
      {-6, -6, false, TReasonCode::GridDatedAhead},
      {-50 * 365.0 * 1440, -50 * 365L * 1440, false, TReasonCode::GridDatedAhead},
  };
  for (const auto& c : Cases) {
    const TAuroraGrid g = Observed(c.Minutes);
    EXPECT_EQ(AuroraGridAgeMinutes(g, Now), c.Age) << c.Minutes;
    EXPECT_EQ(AuroraGridFresh(g, Now), c.Fresh) << c.Minutes;
    EXPECT_EQ(AuroraGridTimesAt(g, Now).Code, c.Download) << c.Minutes;
  }
  // A forecast time far from the observation is refused either way, too.
  EXPECT_EQ(AuroraGridTimesAt(Observed(10, 2 * 1440), Now).Code, TReasonCode::GridDatedAhead);
  EXPECT_EQ(AuroraGridTimesAt(Observed(10, -2 * 1440), Now).Code, TReasonCode::GridTooOld);
  // The code GridTooOld is shown to the user as this text.
  EXPECT_EQ(ReasonText({TReasonCode::GridTooOld}), "more than a day old");
}
