// The words' own rules: the language chosen from the setting, then the environment; a download's
// report in words, each source and each reason once; a place's name inside a sentence.
#include <cstdlib>

#include "geomag/space/NowFeed.h"
#include "support/TextFile.h"
#include "tests/ui/common/RoomFixture.h"
#include "ui/words/Language.h"
#include "ui/words/UserPlace.h"
#include "ui/words/Words.h"

using namespace Main;

// The setting as the program and Preferences read it: a language it names, else the system's,
// also for a value the program does not know.
TEST(Language, ChosenFromTheSettingThenTheEnvironment) {
  const struct {
    const char *Setting, *Language, *LcAll, *LcMessages, *Lang, *Want;
  } Cases[] = {
      {"", "", "", "", "de_DE.UTF-8", "de"},
      {"", "", "", "fi_FI.UTF-8", "de_DE.UTF-8", "fi"},
      {"", "", "sv_SE.UTF-8", "fi_FI.UTF-8", "de_DE.UTF-8", "sv"},
      {"", "nb:de", "C", "", "", "nb"},
      {"", "", "no_NO.UTF-8", "", "", "nb"},       // Norwegian without a written standard
      {"", "", "fr_CA.UTF-8", "", "", "fr"},       // another country, the same language
      {"", "", "ja_JP.UTF-8", "", "de_DE", "en"},  // no translation: English
      {"", "", "C", "", "", "en"},
      {"system", "", "", "", "sv_FI.UTF-8", "sv"},
      {"fi", "", "de_DE.UTF-8", "", "", "fi"},  // the setting holds over the system
      {"klingon", "", "de_DE.UTF-8", "", "", "de"},
      {"de_AT.UTF-8", "", "fi_FI.UTF-8", "", "", "de"},
  };
  TestUtil::TTempDir Dir;
  for (const auto& c : Cases) {
    qputenv("LANGUAGE", c.Language);
    qputenv("LC_ALL", c.LcAll);
    qputenv("LC_MESSAGES", c.LcMessages);
    qputenv("LANG", c.Lang);
    TestUtil::WriteFile(Dir.File("a.ini"), std::string("[Display]\nLanguage=") + c.Setting + "\n");
    const AppIni::TSettings Settings(Dir.File("a.ini"));
    EXPECT_EQ(ChooseLanguage(Settings.Choice<AppIni::TLanguageChoice>()),
              QString::fromLatin1(c.Want))
        << c.Setting << " " << c.LcAll << " " << c.Lang;
  }
  qputenv("LANGUAGE", "");
  qputenv("LC_ALL", "C");
}

TEST(Words, AReportNamesEachSourceAndEachReasonOnce) {
  using Geomag::TReasonCode;
  const Geomag::TSourceReason FtpHost{true, {TReasonCode::HostNotFound}},
      HttpHost{false, {TReasonCode::HostNotFound}}, Http404{false, {TReasonCode::HttpStatus, 404}};
  struct {
    std::vector<Geomag::TSourceReason> Why;
    QString Want;
  } const Cases[] = {
      {{}, ""},
      {{Http404}, "HTTP 404"},
      {{FtpHost, HttpHost}, "FTP: host not found; HTTP: host not found"},
      {{FtpHost, Http404}, "FTP: host not found; HTTP: HTTP 404"},
      {{HttpHost, HttpHost}, "HTTP: host not found"},
  };
  for (const auto& c : Cases) {
    Geomag::TDocReport r;
    r.Outcome = Geomag::TDocOutcome::Failed;
    r.Why = c.Why;
    EXPECT_EQ(Main::ReportWords(r), c.Want);
  }
}

TEST(Words, APlacesNameIsSetApartOnlyWhereItsDirectionAsksForIt) {
  // Left-to-right names stand as they are (some fonts draw the isolation marks as boxes); a
  // right-to-left name, or one holding a direction control, is isolated from the sentence.
  const struct {
    const char* Name;
    bool Isolated;
  } Cases[] = {{"Edinburgh", false},
               {"Troms\u00F8", false},
               {"Loch & <Glen>", false},
               {"\u05D9\u05E8\u05D5\u05E9\u05DC\u05D9\u05DD", true},
               {"\u0627\u0644\u0642\u0627\u0647\u0631\u0629 2", true},
               {"Oslo\u202E", true}};
  for (const auto& c : Cases) {
    const QString Name = QString::fromUtf8(c.Name);
    EXPECT_EQ(Main::IsolatedName(Name), c.Isolated ? QChar(0x2068) + Name + QChar(0x2069) : Name)
        << c.Name;
  }
}
