// The document set: the three stored documents read in their fixed order into one table.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "support/Debug.h"
#include "tests/common/TestUtil.h"
#include "tests/geomag/GeomagAccess.h"

using namespace Geomag;

namespace {

const std::string Fixtures = AUROSCOPE_FIXTURES;

class Processing : public ::testing::Test {
 protected:
  void TearDown() override { Debug::SetSink(nullptr); }
  void CopySet(const std::string& Set) {
    for (const char* f : DocumentFileNames)
      std::filesystem::copy_file(Fixtures + "/" + Set + "/" + f, Dir.File(f));
  }
  std::string File(TDocKind Kind) const { return Docs.Path(Kind); }
  TestUtil::TTempDir Dir;
  TDocumentSet Docs{Dir.Dir()};
};

std::vector<int> Results(const TDocumentsRead& r) {
  return {r.Results[0], r.Results[1], r.Results[2]};
}

}  // namespace

TEST_F(Processing, PathsFollowTheDataFolder) {
  EXPECT_EQ(File(TDocKind::History), Dir.Dir() + "GMHistory.txt");
  EXPECT_EQ(File(TDocKind::Forecast), Dir.Dir() + "GMForecast.txt");
  EXPECT_EQ(File(TDocKind::Outlook), Dir.Dir() + "GMOutlook.txt");
  const TDocumentsRead r = Docs.Load();
  EXPECT_EQ(r.Table.UTCDateCount, 0);
  EXPECT_FALSE(r.AnyStored);
}

// Each fixture set, read in full, gives the table checked in beside it.
class FixtureSets : public Processing, public ::testing::WithParamInterface<const char*> {};

TEST_P(FixtureSets, TableMatchesExpectation) {
  CopySet(GetParam());
  const TDocumentsRead r = Docs.Load();
  ASSERT_EQ(r.Result, 0);
  EXPECT_EQ(DumpTable(r.Table, true),
            TestUtil::ReadFile(Fixtures + "/" + GetParam() + "/expected.txt"));
  // Every day once, consecutive and ascending.
  for (int32_t i = 1; i < r.Table.UTCDateCount; ++i)
    EXPECT_EQ(r.Table.UTCDateTab[i].UTCDate, r.Table.UTCDateTab[i - 1].UTCDate + 1);
}

INSTANTIATE_TEST_SUITE_P(Forms, FixtureSets, ::testing::Values("today", "older"));

TEST_F(Processing, AMissingDocumentDoesNotHideTheOthers) {
  CopySet("today");
  std::filesystem::remove(File(TDocKind::History));
  std::vector<std::string> Lines;
  Debug::SetSink([&Lines](const std::string& s) { Lines.push_back(s); });
  TDocumentsRead r = Docs.Load();
  EXPECT_EQ(r.Result, 9999);
  EXPECT_EQ(Results(r), (std::vector<int>{9999, 0, 0}));
  EXPECT_EQ(r.Table.UTCDateCount, 28);  // the forecast's 8 to 10 Oct and the outlook to 4 Nov
  EXPECT_TRUE(r.AnyStored);
  EXPECT_EQ(Lines, (std::vector<std::string>{"-- TDocumentSet.Load()", "== TDocumentSet.Load()"}));
  // Each document's issue time, 0 for the missing one.
  EXPECT_EQ(r.HistoryIssued(), 0);
  EXPECT_EQ(r.ForecastIssued(), DateTime::EncodeDateTime(2023, 10, 8, 12, 30, 0, 0));
  for (TDocKind k : {TDocKind::Forecast, TDocKind::Outlook}) std::filesystem::remove(File(k));
  r = Docs.Load();
  EXPECT_FALSE(r.AnyStored);
  EXPECT_EQ(r.Result, 9999);
  EXPECT_EQ(r.Table.UTCDateCount, 0);
}

TEST_F(Processing, IssueTimesOfEachDocument) {
  CopySet("today");
  std::filesystem::remove(File(TDocKind::Outlook));
  const TDocumentsRead r = Docs.Load();
  EXPECT_EQ(r.HistoryIssued(), DateTime::EncodeDateTime(2023, 10, 9, 2, 30, 0, 0));
  EXPECT_EQ(r.ForecastIssued(), DateTime::EncodeDateTime(2023, 10, 8, 12, 30, 0, 0));
  EXPECT_EQ(r.OutlookIssued(), 0);
}

TEST_F(Processing, AFifoInADocumentsPlaceIsUnreadableNotAHang) {
  CopySet("today");
  std::filesystem::remove(File(TDocKind::History));
  ASSERT_EQ(mkfifo(File(TDocKind::History).c_str(), 0644), 0);
  EXPECT_EQ(Docs.Load().Result, 9999);
}

TEST_F(Processing, BadForecastKeepsHistoryAndOutlook) {
  CopySet("today");
  TestUtil::WriteFile(File(TDocKind::Forecast), ":Product: 3-Day Forecast\n:Issued: garbage\n");
  const TDocumentsRead r = Docs.Load();
  EXPECT_EQ(r.Result, 9999);
  EXPECT_EQ(Results(r), (std::vector<int>{0, 9999, 0}));
  EXPECT_EQ(r.Table.UTCDateCount, 30 + 27);  // history to 8 Oct, the outlook from 9 Oct
}

TEST_F(Processing, BadOutlookLineKeepsWhatCameBefore) {
  CopySet("today");
  std::string Outlook = TestUtil::ReadFile(File(TDocKind::Outlook));
  Outlook.insert(Outlook.find("2023 Oct 20"), "2023 Oct 20  1  2  11\n");
  TestUtil::WriteFile(File(TDocKind::Outlook), Outlook);
  const TDocumentsRead r = Docs.Load();
  EXPECT_EQ(r.Result, 9999);
  // History to Oct 8, forecast to Oct 10, outlook Oct 11 to Oct 19.
  EXPECT_EQ(r.Table.UTCDateCount, 30 + 2 + 9);
  EXPECT_EQ(Results(r), (std::vector<int>{0, 0, 9999}));
}

TEST_F(Processing, AStoredFileFarAboveTheDownloadCapsIsNotRead) {
  // 512 MiB of NUL bytes in the history's place (a sparse file: nothing is written), and each
  // real-time product one byte above four times its cap; the forecast and outlook stay good.
  CopySet("today");
  auto Grow = [](const std::string& Path, off_t Size) {
    const int Fd = open(Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(Fd, 0);
    ASSERT_EQ(ftruncate(Fd, Size), 0);
    close(Fd);
  };
  Grow(File(TDocKind::History), off_t{512} << 20);
  for (TFeedKind Kind : FeedKinds)
    Grow(Docs.FeedPath(Kind), static_cast<off_t>(StoredFeedCap(Kind)) + 1);
  const TDateTime Now = DateTime::EncodeDateTime(2023, 10, 9, 12, 0, 0, 0);
  const TDocumentsRead r = WithEstimates(Docs.LoadBase(Now), Now);
  EXPECT_EQ(Results(r), (std::vector<int>{9999, 0, 0}));
  EXPECT_EQ(r.Why[0].Code, TReasonCode::StoredFileTooLarge);
  EXPECT_EQ(ReasonText(r.Why[0]), "stored file too large");
  EXPECT_TRUE(r.Why[1].Ok());
  for (TFeedKind Kind : FeedKinds) {
    const int k = static_cast<int>(Kind);
    EXPECT_TRUE(r.Feeds.Stored[k]) << FeedNames[k];
    EXPECT_EQ(r.Feeds.Why[k].Code, TReasonCode::StoredFileTooLarge) << FeedNames[k];
    EXPECT_EQ(r.Feeds.Reason[k], "stored file too large") << FeedNames[k];
  }
  // Four MiB of a document is still read, as is a product at four times its cap.
  Grow(File(TDocKind::History), off_t{MaxStoredDocumentBytes});
  Grow(Docs.FeedPath(TFeedKind::KpSlots), static_cast<off_t>(StoredFeedCap(TFeedKind::KpSlots)));
  const TDocumentsRead Within = WithEstimates(Docs.LoadBase(0), 0);
  EXPECT_NE(Within.Why[0].Code, TReasonCode::StoredFileTooLarge);
  EXPECT_NE(Within.Feeds.Why[1].Code, TReasonCode::StoredFileTooLarge);
  // A missing document and one its reader refuses say so.
  std::filesystem::remove(File(TDocKind::History));
  TestUtil::WriteFile(File(TDocKind::Forecast), ":Product: 3-Day Forecast\n:Issued: garbage\n");
  const TDocumentsRead Bad = Docs.Load();
  EXPECT_EQ(Bad.Why[0].Code, TReasonCode::FileNotFound);
  EXPECT_EQ(ReasonText(Bad.Why[1]), "not a 3-day forecast");
}
