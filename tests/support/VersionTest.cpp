// Version rules and the title text. This test program is stamped with the file version 1.2.0.5.
#include <gtest/gtest.h>

#include <cstdio>

#include "support/AppIni.h"
#include "support/Version.h"
#include "tests/common/TestUtil.h"

AUROSCOPE_STAMP_FILE_VERSION(1, 2, 0, 5);

namespace {
void ResetVersion() { Version::ResetProgramVersion(); }
}  // namespace

TEST(VersionRules, OnlyAHigherFileVersionRaisesTheNumbers) {
  struct {
    const char* Name;
    uint32_t MS, LS;
    const char* Want;
  } const Cases[] = {{"equal", 0x00010000, 0x00000000, "1.0.0"},
                     {"lower", 0x00000009, 0x00090009, "1.0.0"},
                     {"stamped release", 0x00010002, 0x00000000, "1.2.0"},
                     {"build shown when not 0", 0x00010002, 0x00000005, "1.2.0.5"},
                     {"low 8 bits of each number", 0x01010002, 0x00000000, "1.2.0"}};
  for (const auto& c : Cases) {
    ResetVersion();
    Version::ApplyFileVersion(c.MS, c.LS);
    EXPECT_EQ(Version::VersionText("."), c.Want) << c.Name;
  }
  ResetVersion();
}

TEST(VersionRules, ReadsTheStampOfAnExecutable) {
  uint32_t MS = 0, LS = 0;
  ASSERT_TRUE(Version::ReadFileVersionWords(AppIni::ExecutablePath(), MS, LS));
  EXPECT_EQ(MS, 0x00010002u);
  EXPECT_EQ(LS, 0x00000005u);
  ResetVersion();
  Version::Startup();
  EXPECT_EQ(Version::VersionText(""), "1.2.0.5");
  ResetVersion();
  // No stamp: the built-in numbers stay.
  TestUtil::TTempDir Dir;
  TestUtil::WriteFile(Dir.File("plain"), "not an executable");
  EXPECT_FALSE(Version::ReadFileVersionWords(Dir.File("plain"), MS, LS));
  EXPECT_FALSE(Version::ReadFileVersionWords("/bin/true", MS, LS));
  EXPECT_FALSE(Version::ReadFileVersionWords(Dir.File("missing"), MS, LS));
}

TEST(VersionRules, TextsAndSeparators) {
  ResetVersion();
  // The build's date: a real day of this century, not a fixed one no user can place.
  const Version::TBuildDate& d = Version::BuildDate;
  EXPECT_GE(d.Year, 2026);
  EXPECT_TRUE(d.Month >= 1 && d.Month <= 12 && d.Day >= 1 && d.Day <= 31);
  char Date[16];
  std::snprintf(Date, sizeof Date, "%04d-%02d-%02d", d.Year, d.Month, d.Day);
  EXPECT_EQ(Version::TitleText(), std::string("Auroscope 1.0.0, ") + Date);
  Version::ApplyFileVersion(0x00010002, 0);
  EXPECT_EQ(Version::VersionText("-"), "1-2-0");
  EXPECT_EQ(Version::VersionText(""), "1.2.0");
  EXPECT_EQ(Version::TitleText(), std::string("Auroscope 1.2.0, ") + Date);
  ResetVersion();
}
