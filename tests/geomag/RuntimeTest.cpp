// The run-time layer the readers stand on: dates, text files as lines, prefixes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>

#include "support/DateTime.h"
#include "support/Handy.h"
#include "support/TextFile.h"
#include "tests/common/TestUtil.h"

TEST(DateTimeLayer, EncodeDecodeAndWeekdays) {
  struct {
    int Y, M, D;
    bool Valid;
    double Want;
    int DoW;
  } const Cases[] = {{1899, 12, 30, true, 0, 6},    {1900, 1, 1, true, 2, 1},
                     {2017, 7, 8, true, 42924, 6},  {2017, 8, 2, true, 42949, 3},
                     {2000, 2, 29, true, 36585, 2}, {1900, 2, 29, false, 0, 0},
                     {2023, 13, 1, false, 0, 0},    {2023, 4, 31, false, 0, 0},
                     {0, 1, 1, false, 0, 0},        {2023, 1, 0, false, 0, 0}};
  for (const auto& c : Cases) {
    TDateTime d = -99;
    EXPECT_EQ(DateTime::TryEncodeDate(c.Y, c.M, c.D, d), c.Valid) << c.Y << "-" << c.M;
    if (!c.Valid) continue;
    EXPECT_EQ(d, c.Want);
    EXPECT_EQ(DateTime::DayOfTheWeek(d), c.DoW);
    const auto f = DateTime::DecodeDateTime(d + 0.75);
    EXPECT_EQ(f.Year, c.Y);
    EXPECT_EQ(f.Month, c.M);
    EXPECT_EQ(f.Day, c.D);
    EXPECT_EQ(f.Hour, 18);
    EXPECT_EQ(f.DayOfWeek, c.DoW);
  }
  // Rounding to the millisecond carries into the next day.
  const auto f = DateTime::DecodeDateTime(42924.0 + 0.99999999999);
  EXPECT_EQ(f.Day, 9);
  EXPECT_EQ(f.Hour, 0);
  EXPECT_EQ(DateTime::Trunc(-0.5), 0);
  EXPECT_DOUBLE_EQ(DateTime::Frac(42924.25), 0.25);
}

TEST(TextFileLayer, LinesFromEveryKindOfFile) {
  struct {
    const char* Name;
    std::string Bytes;
    std::vector<std::u16string> Want;
  } const Cases[] = {
      {"empty", "", {}},
      {"CR LF", "a\r\nb\r\n", {u"a", u"b"}},
      {"LF without final end", "a\nb", {u"a", u"b"}},
      {"CR", "a\rb\r", {u"a", u"b"}},
      {"empty lines kept", "a\n\n\nb\n", {u"a", u"", u"", u"b"}},
      {"BOM skipped", "\xEF\xBB\xBFx\n", {u"x"}},
      {"two BOMs skipped", "\xEF\xBB\xBF\xEF\xBB\xBFx\n", {u"x"}},
      {"BOM before a later line", "a\n\xEF\xBB\xBF:Issued: b\n", {u"a", u":Issued: b"}},
      {"a line of marks only is empty", "a\r\n\xEF\xBB\xBF\r\nb", {u"a", u"", u"b"}},
      {"a mark inside a line stays", "a\357\273\277b", {u"a\uFEFFb"}},
      {"UTF-8", "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC\n", {u"\u00E9t\u00E9 \u20AC"}},
      {"invalid bytes as Windows-1252", "\xE9t\xE9 \x80 \x81\n", {u"\u00E9t\u00E9 \u20AC \u0081"}},
      {"truncated sequence", "a\xE2\x82", {u"a\u00E2\u201A"}},
      {"overlong form", "\xC0\xAF", {u"\u00C0\u00AF"}},
      {"four-byte sequence", "\xF0\x9F\x98\x80", {u"\U0001F600"}},
  };
  TestUtil::TTempDir Dir;
  for (const auto& c : Cases) {
    TestUtil::WriteFile(Dir.File("t.txt"), c.Bytes);
    std::vector<std::u16string> Lines{u"old"};
    ASSERT_TRUE(TextFile::LoadLines(Dir.File("t.txt"), Lines)) << c.Name;
    EXPECT_EQ(Lines, c.Want) << c.Name;
  }
  std::vector<std::u16string> Lines;
  EXPECT_FALSE(TextFile::LoadLines(Dir.File("missing.txt"), Lines));
  EXPECT_FALSE(TextFile::LoadLines(Dir.Dir(), Lines));
  // A FIFO with no writer would block an ordinary open for ever: it is unreadable at once.
  ASSERT_EQ(mkfifo(Dir.File("fifo").c_str(), 0644), 0);
  EXPECT_FALSE(TextFile::LoadLines(Dir.File("fifo"), Lines));
  EXPECT_FALSE(TextFile::LoadLines("/dev/zero", Lines));
}

TEST(TextFileLayer, ReadsWithASizeLimit) {
  TestUtil::TTempDir Dir;
  using R = TextFile::TReadResult;
  TestUtil::WriteFile(Dir.File("ten"), "0123456789");
  const struct {
    const char* Name;
    std::string Path;
    size_t Max;
    R Want;
    std::string WantBytes;
  } Cases[] = {{"at the limit", Dir.File("ten"), 10, R::Ok, "0123456789"},
               {"one byte over", Dir.File("ten"), 9, R::TooLarge, ""},
               {"missing", Dir.File("none"), 10, R::Unreadable, ""},
               {"a folder", Dir.Dir(), 10, R::Unreadable, ""},
               {"a device", "/dev/zero", 10, R::Unreadable, ""}};
  for (const auto& c : Cases) {
    std::string Bytes = "old";
    EXPECT_EQ(TextFile::ReadFileBytes(c.Path, Bytes, c.Max), c.Want) << c.Name;
    if (c.Want != R::Unreadable) {
      EXPECT_EQ(Bytes, c.WantBytes) << c.Name;
    }
  }
}

TEST(TextFileLayer, TemporaryFilesOfAnEarlierRunAreRemoved) {
  TestUtil::TTempDir Dir;
  const std::string Mine = std::to_string(getpid());
  // Left long ago: removed unless a running writer's name is on them.
  for (const char* f : {"GMHistory.txt", "GMHistory.txt.tmp-Ab12Cd", "auroscope.ini.tmp-000000",
                        "GMForecast.txt.tmp-9999999-Zz09aa", "notes.tmp-short",
                        "GMOutlook.txt.tmp-Ab12Cd.bak", ".tmp-Ab12Cd"})
    TestUtil::WriteFile(Dir.File(f), "x");
  TestUtil::WriteFile(Dir.File("GMOutlook.txt.tmp-" + Mine + "-Qq11Rr"), "x");
  std::filesystem::create_directory(Dir.File("folder.tmp-Ab12Cd"));
  const auto Old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(10);
  for (const auto& e : std::filesystem::directory_iterator(Dir.Dir()))
    std::filesystem::last_write_time(e.path(), Old);
  // Just written: stays, whoever wrote it.
  TestUtil::WriteFile(Dir.File("GMForecast.txt.tmp-Fresh1"), "x");
  EXPECT_EQ(TextFile::RemoveTempFiles(Dir.Dir()), 3);
  std::set<std::string> Left;
  for (const auto& e : std::filesystem::directory_iterator(Dir.Dir()))
    Left.insert(e.path().filename().string());
  EXPECT_EQ(Left, (std::set<std::string>{
                      "GMHistory.txt", "notes.tmp-short", "GMOutlook.txt.tmp-Ab12Cd.bak",
                      ".tmp-Ab12Cd", "folder.tmp-Ab12Cd", "GMOutlook.txt.tmp-" + Mine + "-Qq11Rr",
                      "GMForecast.txt.tmp-Fresh1"}));
  EXPECT_EQ(TextFile::TempFileWriter("GMForecast.txt.tmp-9999999-Zz09aa"), 9999999);
  EXPECT_EQ(TextFile::TempFileWriter("GMHistory.txt.tmp-Ab12Cd"), 0);
}

TEST(TextFileLayer, AnotherInstancesStartLeavesARenameAboutToHappen) {
  // One instance has written its document and is about to rename it; a second one starts and
  // clears the data folder of what interrupted runs left.
  TestUtil::TTempDir Dir;
  const std::string Path = Dir.File("GMForecast.txt");
  TestUtil::WriteFile(Path, "old");
  TextFile::TAtomicFileWriter Writer(Path);
  ASSERT_TRUE(Writer.Write("new", 3));
  EXPECT_EQ(TextFile::RemoveTempFiles(Dir.Dir()), 0);
  // Even once it is older than a download can take, its writer is still running.
  for (const auto& e : std::filesystem::directory_iterator(Dir.Dir()))
    std::filesystem::last_write_time(
        e.path(), std::filesystem::file_time_type::clock::now() - std::chrono::minutes(10));
  EXPECT_EQ(TextFile::RemoveTempFiles(Dir.Dir()), 0);
  ASSERT_TRUE(Writer.Commit());
  EXPECT_EQ(TestUtil::ReadFile(Path), "new");
}

TEST(TextFileLayer, AtomicReplaceKeepsOldFileOnFailure) {
  TestUtil::TTempDir Dir;
  const std::string Path = Dir.File("f.txt");
  TestUtil::WriteFile(Path, "old");
  {
    TextFile::TAtomicFileWriter w(Path);
    ASSERT_TRUE(w.Write("new and partial", 15));
    // destroyed without Commit
  }
  EXPECT_EQ(TestUtil::ReadFile(Path), "old");
  EXPECT_TRUE(TextFile::WriteFileAtomic(Path, "new"));
  EXPECT_EQ(TestUtil::ReadFile(Path), "new");
  EXPECT_FALSE(TextFile::WriteFileAtomic(Dir.File("no/such/folder.txt"), "x"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir.Dir()),
                          std::filesystem::directory_iterator()),
            1);  // no temporary file left behind
}

TEST(HandyLayer, StartsWithTable) {
  struct {
    std::u16string Prefix, Text;
    bool Want;
  } const Cases[] = {{u"00-03UT", u"00-03UT  1 2 3", true},
                     {u"", u"abc", false},
                     {u"abc", u"ab", false},
                     {u"#", u"#c", true},
                     {u"#", u" #c", false},
                     {u"a", u"A", false}};
  for (const auto& c : Cases) EXPECT_EQ(Handy::StartsWith(c.Prefix, c.Text), c.Want);
}
