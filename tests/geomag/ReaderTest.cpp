// The three document readers on small documents of today's and the older form.
#include <gtest/gtest.h>

#include "geomag/kp/Documents.h"
#include "support/TextFile.h"
#include "tests/common/TestUtil.h"
#include "tests/geomag/GeomagAccess.h"

using namespace Geomag;

namespace {

const char* const HistoryHead =
    ":Product: Daily Geomagnetic Data          daily-geomagnetic-indices.txt\n"
    ":Issued: 0230 UT 09 Oct 2023\n"
    "#  Date        A     K-indices        A     K-indices          A     K-indices\n";
const char* const Middle = "   5  1 1 2 2 1 1 1 1     3  0 1 1 2 0 0 0 0     6";

const char* const ForecastHead =
    ":Product: 3-Day Forecast\n"
    ":Issued: 2017 Jul 10 0030 UTC\n"
    "NOAA Kp index breakdown Jul 10-Jul 12 2017\n"
    "\n"
    "             Jul 10       Jul 11       Jul 12\n";

std::string Rows(const char* First, int Count = 7) {
  std::string s = std::string(First) + "\n";
  const char* Labels[] = {"03-06UT", "06-09UT", "09-12UT", "12-15UT",
                          "15-18UT", "18-21UT", "21-00UT"};
  for (int i = 0; i < Count; ++i) s += std::string(Labels[i]) + "       1.00   1.00   1.00   \n";
  return s;
}

const char* const OutlookHead =
    ":Product: 27-day Space Weather Outlook Table 27DO.txt\n"
    ":Issued: 2017 Jul 10 0151 UTC\n"
    "#  Date       10.7 cm      A Index    Kp Index\n";

struct DocCase {
  const char* Name;
  std::string Doc;
  int WantResult;
  std::string WantTable;
};

class Readers : public ::testing::Test {
 protected:
  void SetUp() override { Table.Clear(); }
  int Run(TReader Reader, const std::string& Doc) {
    TestUtil::WriteFile(Dir.File("doc.txt"), Doc);
    return Reader(Table, Dir.File("doc.txt"));
  }
  void RunTable(TReader Reader, const std::vector<DocCase>& Cases, const std::string& Before = {}) {
    for (const auto& c : Cases) {
      Table.Clear();
      if (!Before.empty()) {
        ASSERT_EQ(Run(&ReadHistory, Before), 0);
      }
      EXPECT_EQ(Run(Reader, c.Doc), c.WantResult) << c.Name;
      EXPECT_EQ(DumpTable(Table), c.WantTable) << c.Name;
    }
  }
  TestUtil::TTempDir Dir;
  TDayTable Table;
};

}  // namespace

TEST_F(Readers, HistoryTable) {
  const std::string H = HistoryHead;
  const std::string Day1 = std::string("2017 07 01") + Middle + "  2 2 2 3 2 2 2 1\n";
  const std::vector<DocCase> Cases = {
      {"headers and comments only", H + "  # indented comment\n\t:Issued: again\n\n   \n", 0, ""},
      {"empty file", "", 0, ""},
      {"older integer line", H + Day1, 0, "2017-07-01  2 2 2 3 2 2 2 1  3\n"},
      {"missing last K", H + "2017 07 01" + Middle + "  2 2 2 3 2 2 2-1\n", 0,
       "2017-07-01  2 2 2 3 2 2 2 -1  -1\n"},
      {"today's decimals round to the nearest Kp",
       H + "2017 07 01" + Middle + "   2.33  2.67  4.67  0.33  9.00  0.00 -1.00 -1.00\n", 0,
       "2017-07-01  2 3 5 0 9 0 -1 -1  -1\n"},
      {"29 integers stop the reader, earlier days stay",
       H + Day1 + "2017 07 02" + Middle + "  2 2 2 3 2 2 2\n" + "2017 07 03" + Middle +
           "  1 1 1 1 1 1 1 1\n",
       9999, "2017-07-01  2 2 2 3 2 2 2 1  3\n"},
      {"a letter first skips the line", H + "Fredericksburg 1 2 3\n" + Day1, 0,
       "2017-07-01  2 2 2 3 2 2 2 1  3\n"},
      {"minus first is a data line", H + "-1 07 01" + Middle + "  1 1 1 1 1 1 1 1\n", 9999, ""},
      {"month 13", H + "2017 13 01" + Middle + "  1 1 1 1 1 1 1 1\n" + Day1, 9999, ""},
      {"second line of a date fills only missing slots",
       H + "2017 07 01" + Middle + "  2 2 2 3-1-1-1-1\n" + "2017 07 01" + Middle +
           "  5 5 5 5 4 4 4 4\n",
       0, "2017-07-01  2 2 2 3 4 4 4 4  4\n"},  // the maximum of the day's own slots
      {"stray decimal among integer columns fails the line",
       H + "2017 07 01    5  1 1 2 2.5 1 1 1     3  0 1 1 2 0 0 0 0     6  1 1 1 1 1 1 1 1\n", 9999,
       ""},
      {"Kp above 9 is refused", H + Day1 + "2017 07 02" + Middle + "  1 1 10 1 1 1 1 1\n", 9999,
       "2017-07-01  2 2 2 3 2 2 2 1  3\n"},
      {"decimal Kp above 9 is refused", H + "2017 07 02" + Middle + "  1 1 9.67 1 1 1 1 1\n", 9999,
       ""},
      {"annotation text in a K column fails", H + "2017 07 02" + Middle + "  1 1 x 1 1 1 1 1\n",
       9999, ""},
      {"CR line ends", "#c\r2017 07 01" + std::string(Middle) + "  2 2 2 3 2 2 2 1\r", 0,
       "2017-07-01  2 2 2 3 2 2 2 1  3\n"},
      {"byte-order mark before a later day", H + "\xEF\xBB\xBF" + Day1, 0,
       "2017-07-01  2 2 2 3 2 2 2 1  3\n"},
      {"two byte-order marks first", "\xEF\xBB\xBF\xEF\xBB\xBF" + Day1, 0,
       "2017-07-01  2 2 2 3 2 2 2 1  3\n"},
      {"a value cut at its point is no number",
       H + Day1 + "2017 07 02" + Middle + "   2.33  2.67  4.67  0.33  1.00  0.00  1.00  3.\n", 9999,
       "2017-07-01  2 2 2 3 2 2 2 1  3\n"},
  };
  RunTable(&ReadHistory, Cases);
  EXPECT_EQ(ReadHistory(Table, Dir.File("missing.txt")), 9999);
}

TEST_F(Readers, ForecastTable) {
  const std::string F = ForecastHead;
  const char* const Tail = "       1.00   1.00   1.00   \n";
  const std::string Plain = Rows("00-03UT       2.00   3.00   5.00 (G1)");
  const std::string Three =
      "2017-07-10  66 65 65 65 65 65 65 65  66\n"
      "2017-07-11  67 65 65 65 65 65 65 65  67\n"
      "2017-07-12  69 65 65 65 65 65 65 65  69\n";
  auto Issue = [](const char* Line) {
    return std::string(":Product: 3-Day Forecast\n") + Line + "\n\n";
  };
  const std::vector<DocCase> Cases = {
      {"today's form with annotations", F + Plain, 0, Three},
      {"older integer form", F + Rows("00-03UT        2            3            5 (G1)"), 0, Three},
      {"thirds round", F + Rows("00-03UT       2.33   2.67   4.67 (G1)"), 0,
       "2017-07-10  66 65 65 65 65 65 65 65  66\n"
       "2017-07-11  67 65 65 65 65 65 65 65  67\n"
       "2017-07-12  69 65 65 65 65 65 65 65  69\n"},
      {"upper-case month", Issue(":Issued: 2017 JUL 10 0030 UTC") + Plain, 0, Three},
      {"lower-case month", Issue(":Issued: 2017 jul 10 0030 UTC") + Plain, 0, Three},
      {"month in full", Issue(":Issued: 2017 July 10 0030 UTC") + Plain, 9999, ""},
      {"bad issue token", Issue(":Issue: 2017 Jul 10 0030 UTC") + Plain, 9999, ""},
      {"invalid issue date", Issue(":Issued: 2017 Feb 30 0030 UTC") + Plain, 9999, ""},
      {"one line only", ":Product: 3-Day Forecast\n", 9999, ""},
      {"table row preceded by a space", F + " " + Plain, 9999, ""},
      {"seven rows only", F + Rows("00-03UT       2.00   3.00   5.00", 6), 9999, ""},
      {"the last value cut at its point",
       F + Rows("00-03UT       2.00   3.00   5.00", 6) + "21-00UT       1.00   1.00   4.\n", 9999,
       ""},
      {"a byte-order mark before the issue line",
       ":Product: 3-Day Forecast\n\xEF\xBB\xBF" + F.substr(F.find(":Issued:")) + Plain, 0, Three},
      {"third value missing in the last row",
       F + Rows("00-03UT       2.00   3.00   5.00", 6) + "21-00UT       1.00   1.00\n", 9999, ""},
      {"Kp above 9 refuses the document", F + Rows("00-03UT       2.00   10.00   5.00"), 9999, ""},
      {"missing value is no value", F + Rows("00-03UT      -1.00   3.00   5.00"), 0,
       "2017-07-10  -1 65 65 65 65 65 65 65  -1\n"
       "2017-07-11  67 65 65 65 65 65 65 65  67\n"
       "2017-07-12  69 65 65 65 65 65 65 65  69\n"},
      {"labels other than the usual are read by position",
       F + "00-03UT       2.00   3.00   5.00\n" + "xx" + Tail + "yy" + Tail + "zz" + Tail + "a" +
           Tail + "b" + Tail + "c" + Tail + "d" + Tail,
       0, Three},
  };
  RunTable(&ReadForecast, Cases);
}

TEST_F(Readers, ForecastFillsTheUnobservedPartOfADay) {
  const std::string History =
      std::string(HistoryHead) + "2017 07 10" + Middle + "  1 2 3 2-1-1-1-1\n";
  const std::vector<DocCase> Cases = {
      {"issue day completed by predictions: the maximum of its slots, the observed 3",
       std::string(ForecastHead) + Rows("00-03UT       2.00   3.00   5.00") + "", 0,
       "2017-07-10  1 2 3 2 65 65 65 65  3\n"
       "2017-07-11  67 65 65 65 65 65 65 65  67\n"
       "2017-07-12  69 65 65 65 65 65 65 65  69\n"}};
  RunTable(&ReadForecast, Cases, History);
}

TEST_F(Readers, OutlookTable) {
  const std::string O = OutlookHead;
  const std::string Line = "2017 Jul 10      75           5          2\n";
  const std::string Next = "2017 Jul 11      75           5          3\n";
  const std::string Both =
      "2017-07-10  -1 -1 -1 -1 -1 -1 -1 -1  66\n"
      "2017-07-11  -1 -1 -1 -1 -1 -1 -1 -1  67\n";
  const std::vector<DocCase> Cases = {
      {"two days", O + Line + Next, 0, Both},
      {"empty line skipped", O + Line + "\n" + Next, 0, Both},
      {"blank line fails", O + Line + " \n" + Next, 9999,
       "2017-07-10  -1 -1 -1 -1 -1 -1 -1 -1  66\n"},
      {"indented comment fails", O + " # note\n" + Line, 9999, ""},
      {"Kp 10 fails after earlier days", O + Line + "2017 Jul 11      75   5   10\n", 9999,
       "2017-07-10  -1 -1 -1 -1 -1 -1 -1 -1  66\n"},
      {"negative Kp fails", O + "2017 Jul 11      75   5   -1\n", 9999, ""},
      {"month in full fails", O + "2017 July 10      75   5   2\n", 9999, ""},
      {"missing Kp fails", O + "2017 Jul 10      75   5\n", 9999, ""},
      {"invalid date fails", O + "2017 Feb 29      75   5   2\n", 9999, ""},
      {"bad issue token", ":Product: x\n:Issues: 2017 Jul 10 0151 UTC\n" + Line, 9999, ""},
      {"one line only", ":Product: x\n", 9999, ""},
  };
  RunTable(&ReadOutlook, Cases);
}

TEST_F(Readers, OutlookKeepsAnObservedMaximum) {
  const std::string History =
      std::string(HistoryHead) + "2017 07 10" + Middle + "  1 2 3 2 1 1 1 1\n";
  const std::vector<DocCase> Cases = {
      {"observed day unchanged",
       std::string(OutlookHead) + "2017 Jul 10      75           5          6\n", 0,
       "2017-07-10  1 2 3 2 1 1 1 1  3\n"}};
  RunTable(&ReadOutlook, Cases, History);
}

TEST(MonthNames, MonthNameToNumberTable) {
  struct {
    std::u16string Text;
    int Want;
  } const Cases[] = {{u"Jan", 1},  {u"jul", 7},  {u"JUL", 7}, {u"dec", 12}, {u"Dec.", 0},
                     {u"July", 0}, {u"Sept", 0}, {u"", 0},    {u"Ma", 0},   {u"nov", 11}};
  for (const auto& c : Cases) EXPECT_EQ(MonthNameToNumber(c.Text), c.Want);
}

TEST_F(Readers, TheWebCopyOfTheOutlookReadsLikeTheFtpOne) {
  // The outlook as served at /text/27-day-outlook.txt, stored with CR LF line ends.
  const std::string Web =
      TestUtil::ReadFile(std::string(AUROSCOPE_FIXTURES) + "/today/27-day-outlook.txt");
  EXPECT_EQ(CheckDocument(TDocKind::Outlook, Web), "");
  EXPECT_EQ(Run(&ReadOutlook, StoredText(Web)), 0);
  EXPECT_EQ(DumpTable(Table),
            "2026-11-30  -1 -1 -1 -1 -1 -1 -1 -1  67\n"
            "2026-12-01  -1 -1 -1 -1 -1 -1 -1 -1  67\n"
            "2026-12-02  -1 -1 -1 -1 -1 -1 -1 -1  66\n");
}

TEST(IssueTimes, BothFormsAndFaults) {
  struct {
    const char* Line;
    int Y, M, D, H, Min;  // Y 0: no time
  } const Cases[] = {{":Issued: 2026 Nov 04 1230 UTC", 2026, 11, 4, 12, 30},
                     {":Issued: 0230 UT 09 Oct 2023", 2023, 10, 9, 2, 30},
                     {":Issued:  2017 jul 10  0151 UTC", 2017, 7, 10, 1, 51},
                     {":Issued: 2026 Nov 31 1230 UTC", 0, 0, 0, 0, 0},
                     {":Issued: 2026 Nov 04 2460 UTC", 0, 0, 0, 0, 0},
                     {":Issued: 2026 November 04 1230 UTC", 0, 0, 0, 0, 0},
                     {":Issued: garbage", 0, 0, 0, 0, 0},
                     {":Product: 3-Day Forecast", 0, 0, 0, 0, 0}};
  for (const auto& c : Cases) {
    const std::vector<std::u16string> Lines = {u":Product: x", TextFile::DecodeText(c.Line)};
    const TDateTime Want = c.Y == 0 ? 0 : DateTime::EncodeDateTime(c.Y, c.M, c.D, c.H, c.Min, 0, 0);
    EXPECT_EQ(IssuedTime(Lines), Want) << c.Line;
  }
}

TEST(CheckDocuments, OnlyTheRightDocumentPasses) {
  const std::string Fx = std::string(AUROSCOPE_FIXTURES) + "/";
  const std::string History = TestUtil::ReadFile(Fx + "today/GMHistory.txt");
  const std::string Forecast = TestUtil::ReadFile(Fx + "today/GMForecast.txt");
  const std::string Outlook = TestUtil::ReadFile(Fx + "older/GMOutlook.txt");
  const std::string OlderHistory = TestUtil::ReadFile(Fx + "older/GMHistory.txt");
  std::string NoProduct = Forecast.substr(Forecast.find('\n') + 1);
  // The history up to its very last value (its last line's final "-1.00" left out).
  const std::string HistoryTo = History.substr(0, History.rfind("-1.00"));
  struct {
    const char* Name;
    TDocKind Kind;
    std::string Bytes;
    std::string Want;
  } const Cases[] = {
      {"history", TDocKind::History, History, ""},
      {"forecast", TDocKind::Forecast, Forecast, ""},
      {"older outlook", TDocKind::Outlook, Outlook, ""},
      {"HTML page", TDocKind::Forecast, "<html><body>Maintenance</body></html>",
       "not a 3-day forecast: markup"},
      {"NUL bytes", TDocKind::History, std::string(4096, '\0'),
       "not a daily geomagnetic indices document: NUL bytes"},
      {"whole history, then NUL bytes", TDocKind::History, History + std::string(100 << 10, '\0'),
       "not a daily geomagnetic indices document: NUL bytes"},
      {"whole forecast, then a web page", TDocKind::Forecast,
       Forecast + "<!DOCTYPE html>\n<HTML><body>" + std::string(500 << 10, 'x'),
       "not a 3-day forecast: markup"},
      {"cut inside the last value", TDocKind::Forecast,
       Forecast.substr(0, Forecast.find("3.00", Forecast.find("21-00UT"))) + "3",
       "not a 3-day forecast: Kp table incomplete"},
      {"cut inside the table", TDocKind::Forecast, Forecast.substr(0, Forecast.find("21-00UT")),
       "not a 3-day forecast"},
      {"a row short of a value", TDocKind::Forecast,
       Forecast.substr(0, Forecast.find("3.00", Forecast.find("21-00UT"))), "not a 3-day forecast"},
      {"empty", TDocKind::Outlook, "", "not a 27-day outlook"},
      {"forecast as history", TDocKind::History, Forecast,
       "not a daily geomagnetic indices document"},
      {"no product line", TDocKind::Forecast, NoProduct, "not a 3-day forecast"},
      {"no day at all", TDocKind::History, History.substr(0, History.find("2023 09 09")),
       "not a daily geomagnetic indices document"},
      // Cut inside the last number, with no length to tell: 4.67 is not to read 4.00, nor
      // 3.67 3.00.
      {"forecast cut at the last value's point", TDocKind::Forecast,
       Forecast.substr(0, Forecast.find("3.00", Forecast.find("21-00UT"))) + "4.",
       "not a 3-day forecast"},
      {"history whole up to its last value", TDocKind::History, HistoryTo + "3.67\r\n", ""},
      {"history cut to the last value's whole part", TDocKind::History, HistoryTo + "3",
       "not a daily geomagnetic indices document: Kp table incomplete"},
      {"history cut at the last value's point", TDocKind::History, HistoryTo + "3.",
       "not a daily geomagnetic indices document"},
      {"history cut mid-row", TDocKind::History, History.substr(0, History.rfind("3.33")),
       "not a daily geomagnetic indices document"},
      {"history cut after the date", TDocKind::History, History.substr(0, History.rfind("   -1 ")),
       "not a daily geomagnetic indices document"},
      {"older history cut mid-row", TDocKind::History,
       OlderHistory.substr(0, OlderHistory.size() - 8), "not a daily geomagnetic indices document"},
      {"two byte-order marks first", TDocKind::Forecast, "\xEF\xBB\xBF\xEF\xBB\xBF" + Forecast, ""},
  };
  for (const auto& c : Cases) EXPECT_EQ(CheckDocument(c.Kind, c.Bytes), c.Want) << c.Name;
  // Every real document of the tests' data passes, with the sections after its table.
  for (const char* Set : {"today", "older"}) {
    for (TDocKind Kind : DocKinds) {
      const std::string Name = Fx + Set + "/" + DocumentFileNames[static_cast<int>(Kind)];
      EXPECT_EQ(CheckDocument(Kind, TestUtil::ReadFile(Name)), "") << Name;
    }
  }
  EXPECT_EQ(CheckDocument(TDocKind::Outlook, TestUtil::ReadFile(Fx + "today/27-day-outlook.txt")),
            "");
}

TEST_F(Readers, ThirdsAsPublished) {
  struct {
    const char* Name;
    TReader Reader;
    std::string Doc;
    std::string Want;  // DumpTable(Table, true)
  } const Cases[] = {
      {"today's history", &ReadHistory,
       std::string(HistoryHead) + "2017 07 01" + Middle +
           "   0.33  4.67  4.33  4.00  9.00  0.00  2.67 -1.00\n",
       "2017-07-01  0 5 4 4 9 0 3 -1  -1  | 1 14 13 12 27 0 8 -1  -1\n"},
      {"older integer history", &ReadHistory,
       std::string(HistoryHead) + "2017 07 01" + Middle + "  0 5 4 4 9 0 3 1\n",
       "2017-07-01  0 5 4 4 9 0 3 1  9  | 0 15 12 12 27 0 9 3  27\n"},
      {"today's forecast", &ReadForecast,
       std::string(ForecastHead) + Rows("00-03UT       0.33   4.67 (G1)   -1.00"),
       "2017-07-10  64 65 65 65 65 65 65 65  65  | 65 67 67 67 67 67 67 67  67\n"
       "2017-07-11  69 65 65 65 65 65 65 65  69  | 78 67 67 67 67 67 67 67  78\n"
       "2017-07-12  -1 65 65 65 65 65 65 65  -1  | -1 67 67 67 67 67 67 67  -1\n"},
      {"older integer forecast", &ReadForecast,
       std::string(ForecastHead) + Rows("00-03UT        2            3            5 (G1)"),
       "2017-07-10  66 65 65 65 65 65 65 65  66  | 70 67 67 67 67 67 67 67  70\n"
       "2017-07-11  67 65 65 65 65 65 65 65  67  | 73 67 67 67 67 67 67 67  73\n"
       "2017-07-12  69 65 65 65 65 65 65 65  69  | 79 67 67 67 67 67 67 67  79\n"},
      {"outlook maximum", &ReadOutlook,
       std::string(OutlookHead) + "2017 Jul 10      75           5          5\n",
       "2017-07-10  -1 -1 -1 -1 -1 -1 -1 -1  69  | -1 -1 -1 -1 -1 -1 -1 -1  79\n"},
  };
  for (const auto& c : Cases) {
    Table.Clear();
    EXPECT_EQ(Run(c.Reader, c.Doc), 0) << c.Name;
    EXPECT_EQ(DumpTable(Table, true), c.Want) << c.Name;
  }
}

TEST_F(Readers, TheDailyAAndTheOutlooksFluxAndApStandBesideTheKp) {
  // Today's documents merged as a load merges them: the history's planetary A for each whole
  // day (the day in progress writes a partial A, which is not kept), the outlook's 10.7 cm flux
  // and Ap for its days, each in its own field, so the observed A and the forecast Ap of the
  // same day stay apart.
  const std::string Fx = std::string(AUROSCOPE_FIXTURES) + "/today/";
  ASSERT_EQ(Run(&ReadHistory, TestUtil::ReadFile(Fx + "GMHistory.txt")), 0);
  ASSERT_EQ(Run(&ReadOutlook, TestUtil::ReadFile(Fx + "GMOutlook.txt")), 0);
  struct {
    int M, D;
    int A, Flux, Ap;
  } const Cases[] = {{9, 9, 60, -1, -1},   {10, 7, 51, -1, -1},   {10, 8, -1, -1, -1},
                     {10, 9, -1, 150, 25}, {10, 10, -1, 149, 25}, {10, 12, -1, 147, 12}};
  for (const auto& c : Cases) {
    TDateTime Day = 0;
    ASSERT_TRUE(DateTime::TryEncodeDate(2023, c.M, c.D, Day));
    const int32_t i = Table.GetDateIndex(Day);
    ASSERT_GE(i, 0) << c.M << "-" << c.D;
    const auto& r = Table.UTCDateTab[i];
    EXPECT_EQ(r.AIndex, c.A) << c.M << "-" << c.D;
    EXPECT_EQ(r.Flux, c.Flux) << c.M << "-" << c.D;
    EXPECT_EQ(r.Ap, c.Ap) << c.M << "-" << c.D;
  }
  // A value out of any plausible range is no value, and the day's Kp still reads.
  Table.Clear();
  ASSERT_EQ(Run(&ReadOutlook, std::string(OutlookHead) + "2017 Jul 10   -5   999   2\n"), 0);
  EXPECT_EQ(Table.UTCDateTab[0].Flux, -1);
  EXPECT_EQ(Table.UTCDateTab[0].Ap, -1);
  EXPECT_EQ(Table.UTCDateTab[0].MaxKp, 2 | KpPredicted);
}
