// The data folder, the settings file and its positions.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "AppIni.h"
#include "IniFile.h"
#include "TestUtil.h"
#include "WindowsAPI.h"

namespace {

// Points the per-user data folder at a temporary folder for one test.
class Settings : public ::testing::Test {
 protected:
  // Points XDG_DATA_HOME at a folder inside this test's temporary folder, so the data folder is
  // created there; the old value is kept for TearDown.
  void SetUp() override {
    OldXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    setenv("XDG_DATA_HOME", (Dir.Dir() + "xdg/share").c_str(), 1);
    // The four positions are shared globals; resetting them to -1 keeps one test's values out of
    // the next.
    AppIni::MainUILeft = AppIni::MainUITop = AppIni::HelpUILeft = AppIni::HelpUITop = -1;
  }
  void TearDown() override {
    // An empty saved value and an unset variable are both restored as unset.
    if (OldXdg.empty()) {
      unsetenv("XDG_DATA_HOME");
    } else {
      setenv("XDG_DATA_HOME", OldXdg.c_str(), 1);
    }
  }
  std::string OldXdg;
  // The fixture's members are built before SetUp runs, so Dir's path is ready there.
  TestUtil::TTempDir Dir;
};

// Checks all four shared positions at once, labelling any failure with Name.
void ExpectPositions(int ML, int MT, int HL, int HT, const char* Name) {
  EXPECT_EQ(AppIni::MainUILeft, ML) << Name;
  EXPECT_EQ(AppIni::MainUITop, MT) << Name;
  EXPECT_EQ(AppIni::HelpUILeft, HL) << Name;
  EXPECT_EQ(AppIni::HelpUITop, HT) << Name;
}

}  // namespace

TEST_F(Settings, StartupCreatesTheDataFolderWithParents) {
  // Startup builds the data folder path under XDG_DATA_HOME and creates the missing parent
  // folders. The positions stay at -1 because no settings file exists yet.
  AppIni::Startup();
  const std::string Want = Dir.Dir() + "xdg/share/Tavelyn/Auroscope/";
  EXPECT_EQ(AppIni::AppDataDir, Want);
  EXPECT_TRUE(std::filesystem::is_directory(Want));
  EXPECT_EQ(AppIni::IniFileName, Want + "support_tests.ini");
  ExpectPositions(-1, -1, -1, -1, "first run");
  // First run: the settings file is written at shutdown in the fresh order.
  AppIni::MainUILeft = 10;
  AppIni::MainUITop = 20;
  // Shutdown writes the file with MainUI before HelpUI and Left before Top, using -1 for positions
  // never set, and then clears both paths.
  AppIni::Shutdown();
  EXPECT_EQ(TestUtil::ReadFile(Want + "support_tests.ini"),
            "[MainUI]\nLeft=10\nTop=20\n[HelpUI]\nLeft=-1\nTop=-1\n");
  EXPECT_EQ(AppIni::AppDataDir, "");
  EXPECT_EQ(AppIni::IniFileName, "");
}

TEST_F(Settings, ReadTable) {
  // Section and key names match in any letter case, and blanks and a CR around them are ignored. A
  // value counts only if it reads as a whole integer in range; -2147483648, overflow, letters or
  // an empty value all leave the position at -1.
  struct {
    const char* Name;
    const char* Text;
    int ML, MT, HL, HT;
  } const Cases[] = {
      {"missing file", nullptr, -1, -1, -1, -1},
      {"all four", "[MainUI]\nLeft=1\nTop=2\n[HelpUI]\nLeft=3\nTop=4\n", 1, 2, 3, 4},
      {"one key of a pair", "[MainUI]\nLeft=300\n", 300, -1, -1, -1},
      {"minus one", "[MainUI]\nLeft=-1\nTop=5\n", -1, 5, -1, -1},
      {"letters count as missing", "[MainUI]\nLeft=abc\nTop=7\n", -1, 7, -1, -1},
      {"hexadecimal", "[MainUI]\nLeft=0x20\nTop=$10\n[HelpUI]\nLeft=0X1f\n", 32, 16, 31, -1},
      {"smallest integer counts as missing", "[MainUI]\nLeft=-2147483648\nTop=1\n", -1, 1, -1, -1},
      {"out of range", "[MainUI]\nLeft=2147483648\nTop=99999999999\n", -1, -1, -1, -1},
      {"negative positions", "[MainUI]\nLeft=-8\nTop=-30\n", -8, -30, -1, -1},
      {"other letter cases and blanks", "[mainui]\n  LEFT = 12 \ntop=13\r\n[HELPUI]\nleft=14\n", 12,
       13, 14, -1},
      {"garbage lines", "\x01\xff garbage\n=5\n[MainUI\nLeft=9\n[MainUI]\nTop\n", -1, -1, -1, -1},
      {"empty value", "[MainUI]\nLeft=\nTop= \n", -1, -1, -1, -1},
  };
  AppIni::Startup();
  for (const auto& c : Cases) {
    // Each case starts from -1 and from its own file or none, so no value carries over. ReadAppIni
    // returns 0 even when the file is missing.
    AppIni::MainUILeft = AppIni::MainUITop = AppIni::HelpUILeft = AppIni::HelpUITop = -1;
    std::filesystem::remove(AppIni::IniFileName);
    if (c.Text != nullptr) TestUtil::WriteFile(AppIni::IniFileName, c.Text);
    EXPECT_EQ(AppIni::ReadAppIni(), 0) << c.Name;
    ExpectPositions(c.ML, c.MT, c.HL, c.HT, c.Name);
  }
}

TEST_F(Settings, WriteKeepsEveryOtherLine) {
  AppIni::Startup();
  // The file holds comments, blank lines, another section and a lower-case [mainui] with an extra
  // key, and all of them must survive the write.
  TestUtil::WriteFile(AppIni::IniFileName,
                      "; my notes\n[Network]\nHttpHost=127.0.0.1:8080\n\n[mainui]\nleft=1\n"
                      "Extra=yes\n\n# trailing comment\n");
  AppIni::MainUILeft = -8;
  AppIni::MainUITop = 40;
  AppIni::HelpUILeft = 5;
  AppIni::HelpUITop = 6;
  // The existing "left" line is rewritten in place with its spelling kept. The missing Top is
  // added after the section's last key and before the blank line, and the whole [HelpUI] section
  // is appended at the end.
  EXPECT_EQ(AppIni::WriteAppIni(), 0);
  EXPECT_EQ(TestUtil::ReadFile(AppIni::IniFileName),
            "; my notes\n[Network]\nHttpHost=127.0.0.1:8080\n\n[mainui]\nleft=-8\nExtra=yes\n"
            "Top=40\n\n# trailing comment\n[HelpUI]\nLeft=5\nTop=6\n");
  // ReadIniString matches section and key in any letter case and returns the default when the key
  // is missing.
  EXPECT_EQ(AppIni::ReadIniString("network", "httphost", "x"), "127.0.0.1:8080");
  EXPECT_EQ(AppIni::ReadIniString("Network", "FtpHost", "default"), "default");
  EXPECT_EQ(AppIni::ReadIniInteger("mainui", "Top", 7), 40);
  EXPECT_EQ(AppIni::ReadIniInteger("MainUI", "Extra", 7), 7);  // no integer
  EXPECT_EQ(AppIni::ReadIniInteger("Network", "RefreshMinutes", 60), 60);
  // The round trip must read back what was written, including the negative Left.
  AppIni::MainUILeft = AppIni::MainUITop = -1;
  EXPECT_EQ(AppIni::ReadAppIni(), 0);
  ExpectPositions(-8, 40, 5, 6, "round trip");
}

TEST_F(Settings, FailedWriteLeavesThePreviousFile) {
  AppIni::Startup();
  const std::string Old = "[MainUI]\nLeft=1\nTop=2\n; a long comment that makes the file bigger\n";
  TestUtil::WriteFile(AppIni::IniFileName, Old);
  AppIni::MainUILeft = 100;
  // A file-size limit below the new file's size stands for a full disk.
  signal(SIGXFSZ, SIG_IGN);
  rlimit Old_{}, Small{};
  getrlimit(RLIMIT_FSIZE, &Old_);
  Small = Old_;
  Small.rlim_cur = 16;
  setrlimit(RLIMIT_FSIZE, &Small);
  const int Result = AppIni::WriteAppIni();
  // The limit is restored before any check, so a failing expectation can't leave it in place.
  setrlimit(RLIMIT_FSIZE, &Old_);
  EXPECT_EQ(Result, 9999);
  EXPECT_EQ(TestUtil::ReadFile(AppIni::IniFileName), Old);
  // A single entry in the data folder means the failed write left no extra file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(AppIni::AppDataDir),
                          std::filesystem::directory_iterator()),
            1);
  // An unwritable place (no folder there): 9999 as well.
  AppIni::IniFileName = Dir.Dir() + "nowhere/x.ini";
  EXPECT_EQ(AppIni::WriteAppIni(), 9999);
  // A FIFO in the settings file's place is unreadable at once, and never replaced.
  AppIni::IniFileName = Dir.Dir() + "fifo.ini";
  // A named pipe sits at the settings path. Reading or writing there must return 9999 at once
  // rather than block.
  ASSERT_EQ(mkfifo(AppIni::IniFileName.c_str(), 0644), 0);
  EXPECT_EQ(AppIni::ReadAppIni(), 9999);
  EXPECT_EQ(AppIni::WriteAppIni(), 9999);
  // The unreadable file makes ReadIniString fall back to its default.
  EXPECT_EQ(AppIni::ReadIniString("Network", "HttpHost", "default"), "default");
}

TEST_F(Settings, IniFileNameFromTheExecutable) {
  struct {
    const char* Exe;
    const char* Want;
  } const Cases[] = {{"/usr/bin/auroscope", "auroscope.ini"},
                     {"/opt/x/Auroscope.exe", "Auroscope.ini"},
                     {"/a.b/prog.v2.bin", "prog.v2.ini"},
                     {"prog", "prog.ini"}};
  // The settings name is the executable's base name with its last extension replaced by .ini, in
  // the same letter case. A dot in a folder name, as in /a.b/, is ignored, and a name with no
  // extension just gains one.
  for (const auto& c : Cases) EXPECT_EQ(AppIni::IniNameForExecutable(c.Exe), c.Want);
}

TEST_F(Settings, LocalDataFolderLookup) {
  const std::string OldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  // A trailing slash on XDG_DATA_HOME is dropped.
  setenv("XDG_DATA_HOME", "/srv/data/", 1);
  EXPECT_EQ(WindowsAPI::GetSpecialFolderPath(WindowsAPI::CSIDL_LOCAL_APPDATA), "/srv/data");
  // A relative XDG_DATA_HOME is ignored, and the folder falls back to .local/share under HOME.
  setenv("XDG_DATA_HOME", "relative/path", 1);
  setenv("HOME", "/home/someone", 1);
  EXPECT_EQ(WindowsAPI::GetSpecialFolderPath(28), "/home/someone/.local/share");
  unsetenv("XDG_DATA_HOME");
  unsetenv("HOME");
  // With neither variable set, the home folder still comes from somewhere, so only the ending is
  // checked.
  const std::string FromPasswd = WindowsAPI::GetSpecialFolderPath(28);
  EXPECT_TRUE(FromPasswd.ends_with("/.local/share")) << FromPasswd;
  EXPECT_EQ(WindowsAPI::GetSpecialFolderPath(26), "");
  // HOME is restored here only if it was set; TearDown restores XDG_DATA_HOME.
  if (!OldHome.empty()) setenv("HOME", OldHome.c_str(), 1);
}

TEST_F(Settings, PlaceTextsAreChecked) {
  struct {
    std::string Lat, Lon;
    // The exact message ParsePlace returns for the pair.
    std::string Error;  // "" when valid
    bool Set;
    double WantLat, WantLon;
  } const Cases[] = {
      {"55.95", "-3.19", "", true, 55.95, -3.19},
      {" +55,95 ", "-3,19", "", true, 55.95, -3.19},  // blanks, a plus sign, a decimal comma
      {"-90", "180", "", true, -90, 180},
      {"", "", "", false, 0, 0},  // no place
      {"90.01", "0", "Latitude must be a number from -90 to 90 (degrees, north positive).", false,
       0, 0},
      {"north", "0", "Latitude must be a number from -90 to 90 (degrees, north positive).", false,
       0, 0},
      {"55.95", "", "Longitude must be a number from -180 to 180 (degrees, east positive).", false,
       0, 0},
      {"55.95", "-180.5", "Longitude must be a number from -180 to 180 (degrees, east positive).",
       false, 0, 0},
      {"55.95", "3 W", "Longitude must be a number from -180 to 180 (degrees, east positive).",
       false, 0, 0},
      {"nan", "0", "Latitude must be a number from -90 to 90 (degrees, north positive).", false, 0,
       0},
  };
  for (const auto& c : Cases) {
    AppIni::TPlace p;
    // ParsePlace trims blanks and takes a plus sign and a decimal comma. The limits -90, 90, -180
    // and 180 are accepted themselves, NaN is rejected, two empty texts mean no place without an
    // error, and any error leaves Set false.
    EXPECT_EQ(AppIni::ParsePlace(c.Lat, c.Lon, p), c.Error) << c.Lat << " " << c.Lon;
    EXPECT_EQ(p.Set, c.Set) << c.Lat << " " << c.Lon;
    if (c.Set) {
      EXPECT_DOUBLE_EQ(p.Latitude, c.WantLat);
      EXPECT_DOUBLE_EQ(p.Longitude, c.WantLon);
    }
  }
}

TEST_F(Settings, PlaceIsWrittenAtomicallyAndReadBack) {
  AppIni::Startup();
  TestUtil::WriteFile(AppIni::IniFileName, "[MainUI]\nLeft=1\n; notes\n");
  EXPECT_FALSE(AppIni::ReadPlace().Set);
  AppIni::TPlace Edinburgh{true, 55.95, -3.19, "Edin\nburgh=[x]"};
  // WritePlace adds a [Location] section after the existing lines, with four decimals per
  // coordinate. The line break in the name becomes a blank, while '=' and the brackets stay.
  ASSERT_EQ(AppIni::WritePlace(Edinburgh), 0);
  EXPECT_EQ(TestUtil::ReadFile(AppIni::IniFileName),
            "[MainUI]\nLeft=1\n; notes\n[Location]\nLatitude=55.9500\nLongitude=-3.1900\n"
            "Name=Edin burgh=[x]\n");
  const AppIni::TPlace Back = AppIni::ReadPlace();
  EXPECT_TRUE(Back.Set);
  EXPECT_DOUBLE_EQ(Back.Latitude, 55.95);
  EXPECT_DOUBLE_EQ(Back.Longitude, -3.19);
  EXPECT_EQ(Back.Name, "Edin burgh=[x]");
  // A failed write (a full disk) leaves the previous file byte for byte.
  const std::string Before = TestUtil::ReadFile(AppIni::IniFileName);
  signal(SIGXFSZ, SIG_IGN);
  rlimit Old{}, Small{};
  getrlimit(RLIMIT_FSIZE, &Old);
  Small = Old;
  Small.rlim_cur = 16;
  setrlimit(RLIMIT_FSIZE, &Small);
  // The same 16-byte limit makes this write fail with 9999 and leave the file as it was.
  const int Result = AppIni::WritePlace(AppIni::TPlace{true, 1, 2, "Somewhere else"});
  setrlimit(RLIMIT_FSIZE, &Old);
  EXPECT_EQ(Result, 9999);
  EXPECT_EQ(TestUtil::ReadFile(AppIni::IniFileName), Before);
  // No place: empty values, read as none.
  ASSERT_EQ(AppIni::WritePlace(AppIni::TPlace()), 0);
  EXPECT_FALSE(AppIni::ReadPlace().Set);
  // Values out of range in a hand-edited file: no place.
  TestUtil::WriteFile(AppIni::IniFileName, "[Location]\nLatitude=95\nLongitude=10\n");
  // 95 is outside -90 to 90, so the whole place is dropped even though the longitude is valid.
  EXPECT_FALSE(AppIni::ReadPlace().Set);
}
