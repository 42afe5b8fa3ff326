// Processing of the three stored documents in their fixed order, on complete fixture sets.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <vector>

#include "AppIni.h"
#include "Debug.h"
#include "GeomagAccess.h"
#include "TestUtil.h"

using namespace Geomag;

namespace {

const std::string Fixtures = AUROSCOPE_FIXTURES;

class Processing : public ::testing::Test {
 protected:
  void SetUp() override {
    AppIni::AppDataDir = Dir.Dir();
    Geomag::Startup();
  }
  void TearDown() override {
    Geomag::Shutdown();
    Debug::SetSink(nullptr);
  }
  void CopySet(const std::string& Set) {
    for (const char* f : {"GMHistory.txt", "GMForecast.txt", "GMOutlook.txt"})
      std::filesystem::copy_file(Fixtures + "/" + Set + "/" + f, Dir.File(f));
  }
  TestUtil::TTempDir Dir;
};

}  // namespace

TEST_F(Processing, PathsFollowTheDataFolder) {
  EXPECT_EQ(HistoryFileName, Dir.Dir() + "GMHistory.txt");
  EXPECT_EQ(ForecastFileName, Dir.Dir() + "GMForecast.txt");
  EXPECT_EQ(OutlookFileName, Dir.Dir() + "GMOutlook.txt");
  ASSERT_NE(GeomagData, nullptr);
  EXPECT_EQ(UTCDateCount, 0);
}

// Each fixture set, read in full, gives the table checked in beside it.
class FixtureSets : public Processing, public ::testing::WithParamInterface<const char*> {};

TEST_P(FixtureSets, TableMatchesExpectation) {
  CopySet(GetParam());
  GeomagData->Clear();
  ASSERT_EQ(GeomagData->ProcessFiles(), 0);
  EXPECT_EQ(DumpTable(true), TestUtil::ReadFile(Fixtures + "/" + GetParam() + "/expected.txt"));
  // Every day once, consecutive and ascending.
  for (int32_t i = 1; i < UTCDateCount; ++i)
    EXPECT_EQ(UTCDateTab[i].UTCDate, UTCDateTab[i - 1].UTCDate + 1);
}

INSTANTIATE_TEST_SUITE_P(Forms, FixtureSets, ::testing::Values("today", "older"));

TEST_F(Processing, AMissingDocumentDoesNotHideTheOthers) {
  CopySet("today");
  std::filesystem::remove(HistoryFileName);
  std::vector<std::string> Lines;
  Debug::SetSink([&Lines](const std::string& s) { Lines.push_back(s); });
  GeomagData->Clear();
  EXPECT_EQ(GeomagData->ProcessFiles(), 9999);
  EXPECT_EQ(std::vector<int>(DocumentResults, DocumentResults + 3), (std::vector<int>{9999, 0, 0}));
  EXPECT_EQ(UTCDateCount, 28);  // the forecast's 8 to 10 Oct and the outlook to 4 Nov
  EXPECT_TRUE(AnyDocumentStored());
  EXPECT_EQ(Lines,
            (std::vector<std::string>{"-- TGeomag.ProcessFiles()", "== TGeomag.ProcessFiles()"}));
  for (const auto& f : {ForecastFileName, OutlookFileName}) std::filesystem::remove(f);
  EXPECT_FALSE(AnyDocumentStored());
  GeomagData->Clear();
  EXPECT_EQ(GeomagData->ProcessFiles(), 9999);
  EXPECT_EQ(UTCDateCount, 0);
}

TEST_F(Processing, AFifoInADocumentsPlaceIsUnreadableNotAHang) {
  CopySet("today");
  std::filesystem::remove(HistoryFileName);
  ASSERT_EQ(mkfifo(HistoryFileName.c_str(), 0644), 0);
  GeomagData->Clear();
  EXPECT_EQ(GeomagData->ProcessFiles(), 9999);
}

TEST_F(Processing, BadForecastKeepsHistoryAndOutlook) {
  CopySet("today");
  TestUtil::WriteFile(ForecastFileName, ":Product: 3-Day Forecast\n:Issued: garbage\n");
  GeomagData->Clear();
  EXPECT_EQ(GeomagData->ProcessFiles(), 9999);
  EXPECT_EQ(std::vector<int>(DocumentResults, DocumentResults + 3), (std::vector<int>{0, 9999, 0}));
  EXPECT_EQ(UTCDateCount, 30 + 27);  // history to 8 Oct, the outlook from 9 Oct; no forecast day
}

TEST_F(Processing, BadOutlookLineKeepsWhatCameBefore) {
  CopySet("today");
  std::string Outlook = TestUtil::ReadFile(OutlookFileName);
  Outlook.insert(Outlook.find("2023 Oct 20"), "2023 Oct 20  1  2  11\n");
  TestUtil::WriteFile(OutlookFileName, Outlook);
  GeomagData->Clear();
  EXPECT_EQ(GeomagData->ProcessFiles(), 9999);
  // History to Oct 8, forecast to Oct 10, outlook Oct 11 to Oct 19.
  EXPECT_EQ(UTCDateCount, 30 + 2 + 9);
  EXPECT_EQ(std::vector<int>(DocumentResults, DocumentResults + 3), (std::vector<int>{0, 0, 9999}));
}
