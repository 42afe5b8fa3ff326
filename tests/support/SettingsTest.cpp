// The data folder, and the settings model over its file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>

#include "support/AppIni.h"
#include "support/Debug.h"
#include "support/IniFile.h"
#include "support/Settings.h"
#include "support/WindowsAPI.h"
#include "tests/common/TestUtil.h"

namespace {

// Points the per-user data folder at a temporary folder for one test.
class Settings : public ::testing::Test {
 protected:
  void SetUp() override {
    OldXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    setenv("XDG_DATA_HOME", (Dir.Dir() + "xdg/share").c_str(), 1);
  }
  void TearDown() override {
    if (OldXdg.empty()) {
      unsetenv("XDG_DATA_HOME");
    } else {
      setenv("XDG_DATA_HOME", OldXdg.c_str(), 1);
    }
  }
  std::string OldXdg;
  TestUtil::TTempDir Dir;
  std::string IniFile = Dir.File("auroscope.ini");
};

using AppIni::TKey;
using AppIni::TSettings;

void ExpectPositions(const TSettings& s, int ML, int MT, int HL, int HT, const char* Name) {
  EXPECT_EQ(s.Int(TKey::MainUILeft), ML) << Name;
  EXPECT_EQ(s.Int(TKey::MainUITop), MT) << Name;
  EXPECT_EQ(s.Int(TKey::HelpUILeft), HL) << Name;
  EXPECT_EQ(s.Int(TKey::HelpUITop), HT) << Name;
}

// Runs Write with a file-size limit of 16 bytes, which stands for a full disk.
template <typename F>
int OnAFullDisk(F Write) {
  signal(SIGXFSZ, SIG_IGN);
  rlimit Old{}, Small{};
  getrlimit(RLIMIT_FSIZE, &Old);
  Small = Old;
  Small.rlim_cur = 16;
  setrlimit(RLIMIT_FSIZE, &Small);
  const int Result = Write();
  setrlimit(RLIMIT_FSIZE, &Old);
  return Result;
}

// Sets the four positions as the windows do at the program's end.
void SetPositions(TSettings& s, int ML, int MT, int HL, int HT) {
  s.Set(TKey::MainUILeft, ML);
  s.Set(TKey::MainUITop, MT);
  s.Set(TKey::HelpUILeft, HL);
  s.Set(TKey::HelpUITop, HT);
}

}  // namespace

TEST_F(Settings, StartupCreatesTheDataFolderWithParents) {
  const AppIni::TAppFolder Folder = AppIni::Startup();
  const std::string Want = Dir.Dir() + "xdg/share/Tavelyn/Auroscope/";
  EXPECT_EQ(Folder.DataDir, Want);
  EXPECT_TRUE(std::filesystem::is_directory(Want));
  EXPECT_EQ(Folder.IniFileName, Want + "support_tests.ini");
  TSettings s(Folder.IniFileName);
  ExpectPositions(s, -1, -1, -1, -1, "first run");
  // First run: the settings file is written at the end in the fresh order.
  SetPositions(s, 10, 20, -1, -1);
  EXPECT_EQ(s.Save(), 0);
  EXPECT_EQ(TestUtil::ReadFile(Want + "support_tests.ini"),
            "[MainUI]\nLeft=10\nTop=20\n[HelpUI]\nLeft=-1\nTop=-1\n");
}

TEST_F(Settings, ReadTable) {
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
      {"hexadecimal", "[MainUI]\nLeft=0x20\nTop=$20\n[HelpUI]\nLeft=0X1f\nTop=$10\n", 32, 32, 31,
       16},
      // What older versions wrote for "no value", in either spelling.
      {"smallest integer is missing", "[MainUI]\nLeft=-2147483648\nTop=$80000000\n", -1, -1, -1,
       -1},
      {"one above the smallest", "[MainUI]\nLeft=-2147483647\n", INT32_MIN + 1, -1, -1, -1},
      {"out of range", "[MainUI]\nLeft=2147483648\nTop=99999999999\n", -1, -1, -1, -1},
      {"negative positions", "[MainUI]\nLeft=-8\nTop=-30\n", -8, -30, -1, -1},
      {"other letter cases and blanks", "[mainui]\n  LEFT = 12 \ntop=13\r\n[HELPUI]\nleft=14\n", 12,
       13, 14, -1},
      {"garbage lines", "\x01\xff garbage\n=5\n[MainUI\nLeft=9\n[MainUI]\nTop\n", -1, -1, -1, -1},
      {"empty value", "[MainUI]\nLeft=\nTop= \n", -1, -1, -1, -1},
      {"byte-order mark", "\xEF\xBB\xBF[MainUI]\nLeft=4\n", 4, -1, -1, -1},
      // Files joined together carry more of them: each is dropped as the first is.
      {"two byte-order marks", "\xEF\xBB\xBF\xEF\xBB\xBF[MainUI]\nLeft=5\n", 5, -1, -1, -1},
      {"a mark before a later section and a key",
       "\xEF\xBB\xBF[MainUI]\nLeft=6\n\xEF\xBB\xBF[HelpUI]\n\xEF\xBB\xBFTop=7\n", 6, -1, -1, 7},
  };
  for (const auto& c : Cases) {
    std::filesystem::remove(IniFile);
    if (c.Text != nullptr) TestUtil::WriteFile(IniFile, c.Text);
    const TSettings s(IniFile);
    EXPECT_FALSE(s.Unreadable()) << c.Name;
    ExpectPositions(s, c.ML, c.MT, c.HL, c.HT, c.Name);
  }
}

TEST_F(Settings, WriteKeepsEveryOtherLine) {
  TestUtil::WriteFile(IniFile,
                      "; my notes\n[Network]\nHttpHost=127.0.0.1:8080\n\n[mainui]\nleft=1\n"
                      "Extra=yes\n\n# trailing comment\n");
  TSettings s(IniFile);
  EXPECT_EQ(s.Text(TKey::HttpHost), "127.0.0.1:8080");
  EXPECT_EQ(s.Text(TKey::FtpHost), "ftp.swpc.noaa.gov");  // the default
  EXPECT_EQ(s.Int(TKey::RefreshMinutes), 60);
  // A line written by someone else while the program runs is kept too.
  TestUtil::WriteFile(IniFile, TestUtil::ReadFile(IniFile) + "[Display]\nTheme=night\n");
  SetPositions(s, -8, 40, 5, 6);
  EXPECT_EQ(s.Save(), 0);
  EXPECT_EQ(TestUtil::ReadFile(IniFile),
            "; my notes\n[Network]\nHttpHost=127.0.0.1:8080\n\n[mainui]\nleft=-8\nExtra=yes\n"
            "Top=40\n\n# trailing comment\n[Display]\nTheme=night\n[HelpUI]\nLeft=5\nTop=6\n");
  ExpectPositions(TSettings(IniFile), -8, 40, 5, 6, "round trip");
}

TEST_F(Settings, ValuesOutOfRangeFallBackToTheirDefaultsAndSaySo) {
  TestUtil::WriteFile(IniFile,
                      "[Network]\nRefreshMinutes=-5\n[Alert]\nKp=100\nTray=0\n"
                      "[Location]\nLatitude=95\nLongitude=10\n");
  std::vector<std::string> Lines;
  Debug::SetSink([&Lines](const std::string& Line) { Lines.push_back(Line); });
  const TSettings s(IniFile);
  EXPECT_EQ(s.Int(TKey::RefreshMinutes), 60);
  EXPECT_EQ(s.Int(TKey::AlertKp), -1);
  EXPECT_EQ(s.Int(TKey::AlertTray), 0);
  EXPECT_FALSE(s.Place().Set);  // a latitude beyond the pole: no place
  Debug::SetSink({});
  ASSERT_EQ(Lines.size(), 2u);
  EXPECT_EQ(Lines[0], "Settings: Network/RefreshMinutes=-5 is out of range; using 60");
  EXPECT_EQ(Lines[1], "Settings: Alert/Kp=100 is out of range; using -1");
}

TEST_F(Settings, EachKindReadsItsValue) {
  struct {
    const char* Name;
    TKey Key;
    const char* Stored;  // nullptr: missing
    const char* Want;    // Choice or Text; for integer keys the value, for minutes the period
  } const Cases[] = {
      {"theme in capitals", TKey::Theme, "Night", "night"},
      {"theme with blanks", TKey::Theme, "  RED ", "red"},
      {"unknown theme", TKey::Theme, "purple", "system"},
      {"missing theme", TKey::Theme, nullptr, "system"},
      {"palette", TKey::Palette, "SAFE", "safe"},
      {"unknown palette", TKey::Palette, "safer", "standard"},
      {"language code", TKey::Language, " De ", "de"},
      {"empty language", TKey::Language, "", "system"},
      {"system language", TKey::Language, "System", "system"},
      {"Norwegian", TKey::Language, "no", "nb"},
      {"Nynorsk locale", TKey::Language, "nn_NO.UTF-8", "nb"},
      {"locale name", TKey::Language, "fr-CA", "fr"},
      {"unknown language", TKey::Language, "klingon", "system"},
      {"refresh never", TKey::RefreshMinutes, "0", "0"},
      {"refresh below the floor", TKey::RefreshMinutes, "1", "15"},
      {"refresh just below", TKey::RefreshMinutes, "14", "15"},
      {"refresh at the floor", TKey::RefreshMinutes, "15", "15"},
      {"refresh in hexadecimal", TKey::RefreshMinutes, "$20", "32"},
      {"refresh missing", TKey::RefreshMinutes, nullptr, "60"},
      {"refresh negative", TKey::RefreshMinutes, "-5", "60"},
      {"now below the floor", TKey::NowMinutes, "4", "5"},
      {"now never", TKey::NowMinutes, "0", "0"},
      {"host", TKey::HttpHost, " http://127.0.0.1:8080 ", "http://127.0.0.1:8080"},
      {"host with a blank", TKey::HttpHost, "http://a b", "https://services.swpc.noaa.gov"},
      {"no FTP host", TKey::FtpHost, "", ""},
      {"text keeps its blanks inside", TKey::FtpPassword, " a b ", "a b"},
      {"clouds on", TKey::WeatherClouds, "1", "1"},
      {"clouds off unless asked for", TKey::WeatherClouds, nullptr, "0"},
      {"clouds beyond on", TKey::WeatherClouds, "2", "0"},
      {"weather host", TKey::WeatherHost, " http://127.0.0.1:8081 ", "http://127.0.0.1:8081"},
      {"weather host missing", TKey::WeatherHost, nullptr, "https://api.met.no"},
      {"every kind notifies unless left out", TKey::AlertWarnings, nullptr, "1"},
      {"a kind left out", TKey::AlertWatches, "0", "0"},
      {"no popups over the night themes unless asked for", TKey::AlertNightPopups, nullptr, "0"},
      {"popups beyond on", TKey::AlertNightPopups, "7", "0"},
      {"look now unless switched off", TKey::AlertLookNow, nullptr, "1"},
      {"look now from a high coupling", TKey::AlertLookNowLevel, nullptr, "high"},
      {"look now level in any case", TKey::AlertLookNowLevel, " Very-High ", "very-high"},
      {"look now level unknown", TKey::AlertLookNowLevel, "extreme", "high"},
      {"no flare notices unless asked for", TKey::AlertFlares, nullptr, "0"},
      {"flare notices on", TKey::AlertFlares, "1", "1"},
      {"no radiation storm notices unless asked for", TKey::AlertRadiation, nullptr, "0"},
  };
  for (const auto& c : Cases) {
    const AppIni::TKeyInfo& k = AppIni::KeyInfo(c.Key);
    TestUtil::WriteFile(IniFile, c.Stored == nullptr ? std::string()
                                                     : std::string("[") + k.Section + "]\n" +
                                                           k.Name + "=" + c.Stored + "\n");
    Debug::SetSink([](const std::string&) {});
    const TSettings s(IniFile);
    switch (k.Kind) {
      case AppIni::TKind::Choice:
        EXPECT_EQ(AppIni::ChoiceNames(c.Key)[s.ChoiceIndex(c.Key)], c.Want) << c.Name;
        EXPECT_EQ(s.Int(c.Key), 0) << c.Name;
        break;
      case AppIni::TKind::Integer:
        EXPECT_EQ(std::to_string(s.Int(c.Key)), c.Want) << c.Name;
        break;
      case AppIni::TKind::Minutes:
        EXPECT_EQ(std::to_string(s.Minutes(c.Key)), c.Want) << c.Name;
        EXPECT_EQ(s.ChoiceIndex(c.Key), -1) << c.Name;
        break;
      default:
        EXPECT_EQ(s.Text(c.Key), c.Want) << c.Name;
        EXPECT_EQ(s.Minutes(c.Key), 0) << c.Name;
    }
    Debug::SetSink({});
  }
  // The lists a dialog shows; every name reads as itself.
  EXPECT_EQ(AppIni::ChoiceNames(TKey::Theme),
            (std::vector<std::string>{"system", "light", "night", "red"}));
  EXPECT_EQ(AppIni::ChoiceNames(TKey::Palette), (std::vector<std::string>{"standard", "safe"}));
  EXPECT_EQ(AppIni::ChoiceNames(TKey::Language),
            (std::vector<std::string>{"system", "en", "de", "fr", "nb", "sv", "fi"}));
  EXPECT_TRUE(AppIni::ChoiceNames(TKey::HttpHost).empty());
  for (TKey Key : {TKey::Theme, TKey::Palette, TKey::Language}) {
    const std::vector<std::string> Names = AppIni::ChoiceNames(Key);
    for (size_t i = 0; i < Names.size(); ++i)
      EXPECT_EQ(AppIni::MatchChoice(Key, Names[i]), static_cast<int>(i));
  }
  // The choices as values: read, named and written by the same names.
  TestUtil::WriteFile(IniFile, "[Display]\nTheme= RED\nPalette=safe\nLanguage=nn_NO.UTF-8\n");
  TSettings Typed(IniFile);
  EXPECT_EQ(Typed.Choice<AppIni::TThemeChoice>(), AppIni::TThemeChoice::Red);
  EXPECT_EQ(Typed.Choice<AppIni::TPaletteChoice>(), AppIni::TPaletteChoice::Safe);
  EXPECT_EQ(Typed.Choice<AppIni::TLanguageChoice>(), AppIni::TLanguageChoice::NorwegianBokmal);
  EXPECT_EQ(AppIni::ChoiceNamed<AppIni::TLanguageChoice>("de_AT.UTF-8"),
            AppIni::TLanguageChoice::German);
  EXPECT_EQ(AppIni::ChoiceNamed<AppIni::TLanguageChoice>("C"), std::nullopt);
  Typed.Set(AppIni::TThemeChoice::Light);
  Typed.Set(AppIni::TLanguageChoice::System);
  ASSERT_EQ(Typed.Save(), 0);
  EXPECT_EQ(TestUtil::ReadFile(IniFile), "[Display]\nTheme=light\nPalette=safe\nLanguage=system\n");
  // The rule for periods without a settings file, as the controllers use it.
  EXPECT_EQ(AppIni::EffectiveMinutes(TKey::RefreshMinutes, -3), 0);
  EXPECT_EQ(AppIni::EffectiveMinutes(TKey::NowMinutes, 2), 5);
  EXPECT_EQ(AppIni::EffectiveMinutes(TKey::NowMinutes, 6), 6);
}

TEST_F(Settings, ValuesLeftAloneKeepTheirText) {
  const std::string Text =
      "[Display]\nTheme=Night\nPalette= SAFE \nLanguage=de_DE\n[Network]\nRefreshMinutes=0x3C\n"
      "[Location]\nLatitude=55,95\nLongitude=-3.19\nName=Edinburgh\n";
  TestUtil::WriteFile(IniFile, Text);
  TSettings s(IniFile);
  EXPECT_EQ(s.Choice<AppIni::TThemeChoice>(), AppIni::TThemeChoice::Night);
  EXPECT_EQ(s.Minutes(TKey::RefreshMinutes), 60);
  ASSERT_EQ(s.Save(), 0);
  EXPECT_EQ(TestUtil::ReadFile(IniFile), Text);
  // The same place again: its keys keep their spelling.
  ASSERT_EQ(s.SetPlace(s.Place()), 0);
  EXPECT_EQ(TestUtil::ReadFile(IniFile), Text);
  // A new name alone rewrites the name alone.
  ASSERT_EQ(s.SetPlace(AppIni::TPlace{true, 55.95, -3.19, "Leith"}), 0);
  EXPECT_EQ(
      TestUtil::ReadFile(IniFile),
      "[Display]\nTheme=Night\nPalette= SAFE \nLanguage=de_DE\n[Network]\nRefreshMinutes=0x3C\n"
      "[Location]\nLatitude=55,95\nLongitude=-3.19\nName=Leith\n");
}

// The settings file writes and reads numbers with a point also where the C library's locale
// writes a decimal comma (as after Qt's setlocale(LC_ALL, "")).
TEST_F(Settings, NumbersIgnoreTheLocale) {
  const std::string Old = setlocale(LC_ALL, nullptr);
  if (setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
    GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed (Debian's locales-all)";
  }
  char Probe[16];
  std::snprintf(Probe, sizeof Probe, "%.1f", 0.5);
  const std::string Comma = Probe;
  TSettings s(IniFile);
  const int Result = s.SetPlace(AppIni::TPlace{true, 90, -3.19, ""});
  const AppIni::TPlace Back = TSettings(IniFile).Place();
  setlocale(LC_ALL, Old.c_str());
  EXPECT_EQ(Comma, "0,5");  // the locale does write a comma
  ASSERT_EQ(Result, 0);
  EXPECT_EQ(TestUtil::ReadFile(IniFile),
            "[Location]\nLatitude=90.0000\nLongitude=-3.1900\nName=\n");
  EXPECT_TRUE(Back.Set);
  EXPECT_DOUBLE_EQ(Back.Latitude, 90);
  EXPECT_DOUBLE_EQ(Back.Longitude, -3.19);
}

TEST_F(Settings, ListenersHearOfSavedChangesOnly) {
  TestUtil::WriteFile(IniFile, "[Display]\nPalette=safe\n");
  TSettings s(IniFile);
  std::vector<TKey> Heard;
  s.OnChange([&Heard](TKey k) { Heard.push_back(k); });
  s.Set(TKey::Theme, std::string("night"));
  s.Set(TKey::Theme, std::string("night"));
  s.Set(TKey::MainUILeft, -1);  // a new key, though its value is the default
  s.Set(TKey::Palette, std::string("standard"));
  s.Set(TKey::Palette, std::string("safe"));  // and back before the save: no change
  EXPECT_EQ(s.Text(TKey::Theme), "night");
  EXPECT_TRUE(Heard.empty());
  // Once written, each changed key once, in the table's order.
  ASSERT_EQ(s.Save(), 0);
  EXPECT_EQ(Heard, (std::vector<TKey>{TKey::MainUILeft, TKey::Theme}));
  Heard.clear();
  s.Set(TKey::Theme, std::string("night"));
  ASSERT_EQ(s.Save(), 0);
  EXPECT_TRUE(Heard.empty());
  // A listener that ends another one's owner: the one removed is not called again.
  int Second = -1, SecondHeard = 0;
  s.OnChange([&s, &Second](TKey) { s.RemoveListener(Second); });
  Second = s.OnChange([&SecondHeard](TKey) { ++SecondHeard; });
  s.Set(TKey::Latitude, std::string("1"));
  s.Set(TKey::Longitude, std::string("2"));
  ASSERT_EQ(s.Save(), 0);
  EXPECT_EQ(SecondHeard, 0);
  EXPECT_EQ(Heard, (std::vector<TKey>{TKey::Latitude, TKey::Longitude}));
}

// Every kind of key, and a group of keys, under a settings file that cannot be written (a full
// disk, or a folder in the file's place): the save fails, nobody hears of the new values, the
// values in force are the old ones and the file is as it was; a later save does not write
// what failed.
TEST_F(Settings, AFailedSaveTellsNobodyAndKeepsTheValuesInForce) {
  const std::string Old =
      "[Network]\nRefreshMinutes=30\nHttpHost=http://127.0.0.1:1\n[Display]\nTheme=Night\n"
      "[Alert]\nKp=4\n[Location]\nLatitude=55.95\nLongitude=-3.19\nName=Edinburgh\n"
      "; notes, so that the file is bigger than the full disk\n";
  const struct {
    const char* Name;
    std::function<int(TSettings&)> Change;
  } Cases[] = {
      {"integer",
       [](TSettings& s) {
         s.Set(TKey::AlertKp, 7);
         return s.Save();
       }},
      {"minutes",
       [](TSettings& s) {
         s.Set(TKey::RefreshMinutes, 90);
         return s.Save();
       }},
      {"choice",
       [](TSettings& s) {
         s.Set(AppIni::TThemeChoice::Red);
         return s.Save();
       }},
      {"host",
       [](TSettings& s) {
         s.Set(TKey::HttpHost, std::string("http://127.0.0.1:2"));
         return s.Save();
       }},
      {"text",
       [](TSettings& s) {
         s.Set(TKey::FtpPassword, std::string("secret"));
         return s.Save();
       }},
      {"a key new to the file",
       [](TSettings& s) {
         s.Set(TKey::WeatherClouds, 1);
         return s.Save();
       }},
      {"the place",
       [](TSettings& s) {
         return s.SetPlace({true, 60.39, 5.32, "Bergen"});
       }},
      {"a group",
       [](TSettings& s) {
         s.Set(AppIni::TPaletteChoice::Safe);
         s.Set(TKey::NowMinutes, 0);
         s.Set(TKey::AlertTray, 0);
         return s.SetPlace(AppIni::TPlace());
       }},
  };
  for (const bool FullDisk : {true, false}) {
    for (const auto& c : Cases) {
      const std::string Name =
          std::string(c.Name) + (FullDisk ? " on a full disk" : " over a folder");
      std::filesystem::remove_all(IniFile);
      TestUtil::WriteFile(IniFile, Old);
      TSettings s(IniFile);
      std::vector<TKey> Heard;
      s.OnChange([&Heard](TKey k) { Heard.push_back(k); });
      int Result = 0;
      if (FullDisk) {
        Result = OnAFullDisk([&] { return c.Change(s); });
        EXPECT_EQ(TestUtil::ReadFile(IniFile), Old) << Name;
      } else {
        std::filesystem::remove(IniFile);
        std::filesystem::create_directory(IniFile);
        Result = c.Change(s);
        EXPECT_TRUE(std::filesystem::is_empty(IniFile)) << Name;
        std::filesystem::remove(IniFile);
        TestUtil::WriteFile(IniFile, Old);
      }
      EXPECT_EQ(Result, 9999) << Name;
      EXPECT_TRUE(Heard.empty()) << Name;
      const TSettings InFile(IniFile);
      for (const auto& k : AppIni::KeyTab) {
        EXPECT_EQ(s.Text(k.Key), InFile.Text(k.Key)) << Name << ": " << k.Name;
        EXPECT_EQ(s.Int(k.Key), InFile.Int(k.Key)) << Name << ": " << k.Name;
        EXPECT_EQ(s.ChoiceIndex(k.Key), InFile.ChoiceIndex(k.Key)) << Name << ": " << k.Name;
        EXPECT_EQ(s.Has(k.Key), InFile.Has(k.Key)) << Name << ": " << k.Name;
      }
      EXPECT_EQ(s.Place(), InFile.Place()) << Name;
      // Written again: what failed is not in it, and nobody hears of anything.
      EXPECT_EQ(s.Save(), 0) << Name;
      EXPECT_EQ(TestUtil::ReadFile(IniFile), Old) << Name;
      EXPECT_TRUE(Heard.empty()) << Name;
    }
  }
}

TEST_F(Settings, FailedWriteLeavesThePreviousFile) {
  const std::string Old = "[MainUI]\nLeft=1\nTop=2\n; a long comment that makes the file bigger\n";
  TestUtil::WriteFile(IniFile, Old);
  TSettings s(IniFile);
  s.Set(TKey::MainUILeft, 100);
  const int Result = OnAFullDisk([&s] { return s.Save(); });
  EXPECT_EQ(Result, 9999);
  EXPECT_EQ(TestUtil::ReadFile(IniFile), Old);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir.Dir()),
                          std::filesystem::directory_iterator()),
            1);
  // An unwritable place (no folder there): 9999 as well.
  TSettings Nowhere(Dir.Dir() + "nowhere/x.ini");
  Nowhere.Set(TKey::MainUILeft, 1);
  EXPECT_EQ(Nowhere.Save(), 9999);
  // A FIFO in the settings file's place is unreadable at once, and never replaced.
  const std::string Fifo = Dir.Dir() + "fifo.ini";
  ASSERT_EQ(mkfifo(Fifo.c_str(), 0644), 0);
  TSettings FromFifo(Fifo);
  EXPECT_TRUE(FromFifo.Unreadable());
  EXPECT_EQ(FromFifo.Text(TKey::HttpHost), "https://services.swpc.noaa.gov");
  FromFifo.Set(TKey::MainUILeft, 1);
  EXPECT_EQ(FromFifo.Save(), 9999);
}

TEST_F(Settings, IniFileNameFromTheExecutable) {
  struct {
    const char* Exe;
    const char* Want;
  } const Cases[] = {{"/usr/bin/auroscope", "auroscope.ini"},
                     {"/opt/x/Auroscope.exe", "Auroscope.ini"},
                     {"/a.b/prog.v2.bin", "prog.v2.ini"},
                     {"prog", "prog.ini"}};
  for (const auto& c : Cases) EXPECT_EQ(AppIni::IniNameForExecutable(c.Exe), c.Want);
}

TEST_F(Settings, LocalDataFolderLookup) {
  const std::string OldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  setenv("XDG_DATA_HOME", "/srv/data/", 1);
  EXPECT_EQ(WindowsAPI::GetSpecialFolderPath(WindowsAPI::CSIDL_LOCAL_APPDATA), "/srv/data");
  setenv("XDG_DATA_HOME", "relative/path", 1);
  setenv("HOME", "/home/someone", 1);
  EXPECT_EQ(WindowsAPI::GetSpecialFolderPath(28), "/home/someone/.local/share");
  unsetenv("XDG_DATA_HOME");
  unsetenv("HOME");
  const std::string FromPasswd = WindowsAPI::GetSpecialFolderPath(28);
  EXPECT_TRUE(FromPasswd.ends_with("/.local/share")) << FromPasswd;
  EXPECT_EQ(WindowsAPI::GetSpecialFolderPath(26), "");
  if (!OldHome.empty()) setenv("HOME", OldHome.c_str(), 1);
}

TEST_F(Settings, PlaceTextsAreChecked) {
  struct {
    std::string Lat, Lon;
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
      {"55.95", "3 W", "", true, 55.95, -3},  // a hemisphere's letter
      {"55.95", "3 N", "Longitude must be a number from -180 to 180 (degrees, east positive).",
       false, 0, 0},
      {"nan", "0", "Latitude must be a number from -90 to 90 (degrees, north positive).", false, 0,
       0},
  };
  for (const auto& c : Cases) {
    AppIni::TPlace p;
    EXPECT_EQ(AppIni::ParsePlace(c.Lat, c.Lon, p), c.Error) << c.Lat << " " << c.Lon;
    EXPECT_EQ(p.Set, c.Set) << c.Lat << " " << c.Lon;
    if (c.Set) {
      EXPECT_DOUBLE_EQ(p.Latitude, c.WantLat);
      EXPECT_DOUBLE_EQ(p.Longitude, c.WantLon);
    }
  }
}

TEST_F(Settings, PlaceIsWrittenAtomicallyAndReadBack) {
  TestUtil::WriteFile(IniFile, "[MainUI]\nLeft=1\n; notes\n");
  TSettings s(IniFile);
  EXPECT_FALSE(s.Place().Set);
  AppIni::TPlace Edinburgh{true, 55.95, -3.19, "Edin\nburgh=[x]"};
  ASSERT_EQ(s.SetPlace(Edinburgh), 0);
  EXPECT_EQ(TestUtil::ReadFile(IniFile),
            "[MainUI]\nLeft=1\n; notes\n[Location]\nLatitude=55.9500\nLongitude=-3.1900\n"
            "Name=Edin burgh=[x]\n");
  const AppIni::TPlace Back = TSettings(IniFile).Place();
  EXPECT_TRUE(Back.Set);
  EXPECT_DOUBLE_EQ(Back.Latitude, 55.95);
  EXPECT_DOUBLE_EQ(Back.Longitude, -3.19);
  EXPECT_EQ(Back.Name, "Edin burgh=[x]");
  // A failed write (a full disk) leaves the previous file byte for byte.
  const std::string Before = TestUtil::ReadFile(IniFile);
  const int Result = OnAFullDisk([&s] {
    return s.SetPlace(AppIni::TPlace{true, 1, 2, "Somewhere else"});
  });
  EXPECT_EQ(Result, 9999);
  EXPECT_EQ(TestUtil::ReadFile(IniFile), Before);
  EXPECT_EQ(s.Place().Name, "Edin burgh=[x]");  // the model keeps the place it could save
  // A name is at most 64 characters, UTF-8 sequences kept whole.
  ASSERT_EQ(s.SetPlace(AppIni::TPlace{true, 1, 2, std::string(100, 'x')}), 0);
  EXPECT_EQ(TSettings(IniFile).Place().Name, std::string(64, 'x'));
  std::string Accents;
  for (int i = 0; i < 100; ++i) Accents += "\xC3\xA9";
  TestUtil::WriteFile(IniFile, "[Location]\nLatitude=1\nLongitude=2\nName=" + Accents + "\n");
  EXPECT_EQ(TSettings(IniFile).Place().Name, Accents.substr(0, 128));
  // No place: empty values, read as none.
  ASSERT_EQ(s.SetPlace(AppIni::TPlace()), 0);
  EXPECT_FALSE(TSettings(IniFile).Place().Set);
}
