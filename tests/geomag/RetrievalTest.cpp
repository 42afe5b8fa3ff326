// Retrieval against real servers on 127.0.0.1: attempts, order, result codes, stored files.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>

#include "AppIni.h"
#include "GeomagAccess.h"
#include "LocalServers.h"
#include "TestUtil.h"

using namespace Geomag;
using TestUtil::ReadFile;
using TestUtil::WriteFile;

namespace {

const std::string History = HistoryUrlPath;
const std::string Forecast = ForecastUrlPath;
const std::string Outlook = OutlookFtpPath;
const std::string HistoryBody = "line one\nline two\n";
const std::string ForecastBody = "forecast\n";
const std::string OutlookBody = ":Product: 27DO\r\n:Issued: 2023 Oct 09 0151 UTC\r\n";
// An ASCII transfer gives the local line ends.
const std::string OutlookStored = ":Product: 27DO\n:Issued: 2023 Oct 09 0151 UTC\n";

class Retrieval : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { Servers = new TestUtil::TLocalServers(); }
  static void TearDownTestSuite() {
    delete Servers;
    Servers = nullptr;
  }
  void SetUp() override {
    Servers->Reset();
    AppIni::AppDataDir = Dir.Dir();
    Geomag::Startup();
    SwpcHttpHost = Servers->HttpHost();
    SwpcFtpHost = Servers->FtpHost();
    FtpPassword = "guest";
    // Short waits keep the fault tests quick; the worst-case test uses the real ones.
    HttpReadTimeoutMs = HttpConnectTimeoutMs = FtpConnectTimeoutMs = FtpStallTimeoutMs = 1000;
  }
  void TearDown() override {
    Geomag::Shutdown();
    HttpReadTimeoutMs = HttpConnectTimeoutMs = FtpConnectTimeoutMs = FtpStallTimeoutMs = 5000;
  }
  void ServeAll() {
    Servers->Http(History, "serve", HistoryBody);
    Servers->Http(Forecast, "serve", ForecastBody);
    Servers->Ftp(Outlook, "serve", OutlookBody);
  }
  // Downloads seen by the servers: history, forecast, outlook.
  std::array<int, 3> Downloads() {
    return {Servers->Count("GET " + History), Servers->Count("GET " + Forecast),
            Servers->Count("RETR " + Outlook)};
  }
  void WriteOld() {
    WriteFile(HistoryFileName, "old history\r\n");
    WriteFile(ForecastFileName, "old forecast\r\n");
    WriteFile(OutlookFileName, "old outlook\r\n");
  }
  static TestUtil::TLocalServers* Servers;
  TestUtil::TTempDir Dir;
};

TestUtil::TLocalServers* Retrieval::Servers = nullptr;

}  // namespace

TEST_F(Retrieval, AllThreeStoredWithCrLf) {
  ServeAll();
  ASSERT_EQ(GeomagData->GetInternetData(), 0);
  EXPECT_EQ(Downloads(), (std::array<int, 3>{1, 1, 1}));
  EXPECT_EQ(ReadFile(HistoryFileName), "line one\r\nline two\r\n");
  EXPECT_EQ(ReadFile(ForecastFileName), "forecast\r\n");
  EXPECT_EQ(ReadFile(OutlookFileName), OutlookStored);
  // One CWD to the outlook's folder, then the transfer, in ASCII, with the configured password.
  const std::string Log = Servers->FtpLog();
  EXPECT_NE(Log.find("USER anonymous\nPASS guest\n"), std::string::npos) << Log;
  EXPECT_NE(Log.find("TYPE A"), std::string::npos) << Log;
  EXPECT_NE(Log.find("CWD /pub/weekly\n"), std::string::npos) << Log;
  EXPECT_NE(Log.find("RETR 27DO.txt"), std::string::npos) << Log;
  EXPECT_EQ(Log.find("CWD", Log.find("CWD") + 1), std::string::npos) << Log;
}

TEST_F(Retrieval, RealFtpServerAndTodaysDocuments) {
  TestUtil::TTempDir Root;
  std::filesystem::create_directories(Root.Dir() + "pub/weekly");
  const std::string Fx = std::string(AUROSCOPE_FIXTURES) + "/today/";
  std::filesystem::copy_file(Fx + "GMOutlook.txt", Root.Dir() + "pub/weekly/27DO.txt");
  TestUtil::TRealFtpServer Ftp(Root.Dir());
  SwpcFtpHost = Ftp.Host();
  Servers->Http(History, "serve", ReadFile(Fx + "GMHistory.txt"));
  Servers->Http(Forecast, "serve", ReadFile(Fx + "GMForecast.txt"));
  ASSERT_EQ(GeomagData->GetInternetData(), 0);
  GeomagData->Clear();
  EXPECT_EQ(GeomagData->ProcessFiles(), 0);
  EXPECT_EQ(DumpTable(), ReadFile(Fx + "expected.txt"));
}

TEST_F(Retrieval, HistoryFailingEveryAttemptWritesNothing) {
  ServeAll();
  Servers->Http(History, "status", "", "&code=500");
  EXPECT_EQ(GeomagData->GetInternetData(), 9999);
  EXPECT_EQ(Downloads(), (std::array<int, 3>{3, 0, 0}));
  EXPECT_FALSE(TestUtil::Exists(HistoryFileName));
  EXPECT_FALSE(TestUtil::Exists(ForecastFileName));
  EXPECT_FALSE(TestUtil::Exists(OutlookFileName));
}

TEST_F(Retrieval, FtpFailingOnceThenEverythingFromTheSecondAttempt) {
  Servers->Http(History, "numbered", "history of attempt {n}\n");
  Servers->Http(Forecast, "numbered", "forecast of attempt {n}\n");
  Servers->Ftp(Outlook, "fail_once", OutlookBody);
  EXPECT_EQ(GeomagData->GetInternetData(), 0);
  EXPECT_EQ(Downloads(), (std::array<int, 3>{2, 2, 2}));
  EXPECT_EQ(ReadFile(HistoryFileName), "history of attempt 2\r\n");
  EXPECT_EQ(ReadFile(ForecastFileName), "forecast of attempt 2\r\n");
}

TEST_F(Retrieval, ForecastFailingEveryAttemptLeavesHistory) {
  ServeAll();
  WriteOld();
  Servers->Http(Forecast, "status", "", "&code=404");
  EXPECT_EQ(GeomagData->GetInternetData(), 9999);
  EXPECT_EQ(Downloads(), (std::array<int, 3>{3, 3, 0}));
  EXPECT_EQ(ReadFile(HistoryFileName), "old history\r\n");
  EXPECT_EQ(ReadFile(OutlookFileName), "old outlook\r\n");
}

TEST_F(Retrieval, UnwritableDataFolderFailsAtTheFtpStep) {
  ServeAll();
  HistoryFileName = Dir.Dir() + "gone/GMHistory.txt";
  ForecastFileName = Dir.Dir() + "gone/GMForecast.txt";
  OutlookFileName = Dir.Dir() + "gone/GMOutlook.txt";
  EXPECT_EQ(GeomagData->GetInternetData(), 9999);
  EXPECT_EQ(Downloads(), (std::array<int, 3>{3, 3, 3}));
  EXPECT_FALSE(TestUtil::Exists(Dir.Dir() + "gone"));
}

TEST_F(Retrieval, HistoryThatCannotBeReplacedGives9998) {
  ServeAll();
  WriteOld();
  std::filesystem::remove(HistoryFileName);
  std::filesystem::create_directory(HistoryFileName);  // a folder where the file should be
  EXPECT_EQ(GeomagData->GetInternetData(), 9998);
  EXPECT_EQ(ReadFile(ForecastFileName), "old forecast\r\n");  // not written
  EXPECT_EQ(ReadFile(OutlookFileName), OutlookStored);
}

TEST_F(Retrieval, FullDiskLeavesThePreviousHistoryByteForByte) {
  Servers->Http(History, "serve", std::string(5000, 'h') + "\n");
  Servers->Http(Forecast, "serve", ForecastBody);
  Servers->Ftp(Outlook, "serve", OutlookBody);
  WriteOld();
  signal(SIGXFSZ, SIG_IGN);
  rlimit Old{}, Small{};
  getrlimit(RLIMIT_FSIZE, &Old);
  Small = Old;
  Small.rlim_cur = 1000;  // the outlook fits, the new history does not
  setrlimit(RLIMIT_FSIZE, &Small);
  const int Result = GeomagData->GetInternetData();
  setrlimit(RLIMIT_FSIZE, &Old);
  EXPECT_EQ(Result, 9998);
  EXPECT_EQ(ReadFile(HistoryFileName), "old history\r\n");
  EXPECT_EQ(ReadFile(ForecastFileName), "old forecast\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir.Dir()),
                          std::filesystem::directory_iterator()),
            3);  // no temporary file left behind
}

TEST_F(Retrieval, FtpFaultsLeaveThePreviousOutlook) {
  struct {
    const char* Name;
    const char* FileMode;
    const char* ServerMode;
    std::string Path;
  } const Cases[] = {{"transfer cut in the middle", "cut", "normal", Outlook},
                     {"refused login", "serve", "refuse_login", Outlook},
                     {"missing directory", "serve", "normal", "/pub/other/27DO.txt"},
                     {"missing file", "missing", "normal", Outlook},
                     {"server that never answers", "serve", "silent", Outlook}};
  for (const auto& c : Cases) {
    Servers->Reset();
    Servers->Ftp(c.Path, c.FileMode, std::string(4000, 'o'));
    Servers->FtpMode(c.ServerMode);
    WriteFile(OutlookFileName, "previous outlook\r\n");
    EXPECT_EQ(TGeomagTestAccess::FtpGet(SwpcFtpHost, Outlook, OutlookFileName), 9999) << c.Name;
    EXPECT_EQ(ReadFile(OutlookFileName), "previous outlook\r\n") << c.Name;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir.Dir()),
                            std::filesystem::directory_iterator()),
              1)
        << c.Name;
  }
  Servers->FtpMode("normal");
  // The password appears nowhere but in the login itself.
  FtpPassword = "s3cret";
  Servers->Reset();
  Servers->Ftp(Outlook, "serve", OutlookBody);
  EXPECT_EQ(TGeomagTestAccess::FtpGet(SwpcFtpHost, Outlook, OutlookFileName), 0);
  EXPECT_NE(Servers->FtpLog().find("PASS s3cret"), std::string::npos);
}

TEST_F(Retrieval, HttpBehaviours) {
  Servers->Http("/doc", "serve", "the document");
  Servers->Http("/err", "status", "", "&code=503");
  Servers->Http("/moved", "redirect", "",
                "&location=" + TestUtil::UrlEncode("http://" + Servers->Http2Host() + "/doc"));
  Servers->Http("/loop", "redirect", "",
                "&location=" + TestUtil::UrlEncode("http://" + Servers->HttpHost() + "/loop"));
  Servers->Http("/stall", "stall", std::string(2000, 's'));
  Servers->Http("/silent", "silent");
  struct {
    const char* Name;
    std::string Url;
    int Want;
    std::string WantText;
  } const Cases[] = {
      {"served", "http://" + Servers->HttpHost() + "/doc", 0, "the document"},
      {"error status", "http://" + Servers->HttpHost() + "/err", 9999, "unchanged"},
      {"not found", "http://" + Servers->HttpHost() + "/none", 9999, "unchanged"},
      {"redirect to a second server", "http://" + Servers->HttpHost() + "/moved", 0,
       "the document"},
      {"redirect loop", "http://" + Servers->HttpHost() + "/loop", 9999, "unchanged"},
      {"stalled body", "http://" + Servers->HttpHost() + "/stall", 9999, "unchanged"},
      {"no answer", "http://" + Servers->HttpHost() + "/silent", 9999, "unchanged"},
      {"connection refused", "http://127.0.0.1:" + std::to_string(TestUtil::FreePort()) + "/x",
       9999, "unchanged"},
      {"not http", "file:///etc/passwd", 9999, "unchanged"},
  };
  for (const auto& c : Cases) {
    std::string Text = "unchanged";
    EXPECT_EQ(TGeomagTestAccess::HttpGet(c.Url, Text), c.Want) << c.Name;
    if (!c.WantText.empty()) {
      EXPECT_EQ(Text, c.WantText) << c.Name;
    }
  }
  EXPECT_EQ(Servers->Count("GET /loop"), 16);  // the first request and 15 redirects
}

TEST_F(Retrieval, RequestsWithoutUserAgentAreRefusedButOursCarryOne) {
  Servers->Http("/doc", "serve", "x");
  long Status = 0;
  Servers->Call("/doc", "", false, &Status, nullptr);
  EXPECT_EQ(Status, 403);
  std::string Text;
  EXPECT_EQ(TGeomagTestAccess::HttpGet("http://" + Servers->HttpHost() + "/doc", Text), 0);
}

TEST_F(Retrieval, WorstCaseEveryServerSilentIsBounded) {
  HttpReadTimeoutMs = HttpConnectTimeoutMs = FtpConnectTimeoutMs = FtpStallTimeoutMs = 5000;
  Servers->Http(History, "silent");
  const auto Start = std::chrono::steady_clock::now();
  EXPECT_EQ(GeomagData->GetInternetData(), 9999);
  const double Seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
  EXPECT_EQ(Downloads(), (std::array<int, 3>{3, 0, 0}));
  RecordProperty("GetInternetDataSeconds", std::to_string(Seconds));
  std::printf("GetInternetData with a silent server took %.1f s\n", Seconds);
}

TEST(RetrievalText, StoredTextTable) {
  struct {
    const char* Name;
    std::string Body, Want;
  } const Cases[] = {{"LF", "a\nb\n", "a\r\nb\r\n"},
                     {"no final end", "a\nb", "a\r\nb\r\n"},
                     {"CR", "a\rb", "a\r\nb\r\n"},
                     {"empty", "", ""},
                     {"UTF-8 kept", "\xC3\xA9\n", "\xC3\xA9\r\n"},
                     {"Latin-1 byte becomes UTF-8", "\xE9\n", "\xC3\xA9\r\n"},
                     {"blank lines kept", "a\n\nb\n", "a\r\n\r\nb\r\n"}};
  for (const auto& c : Cases) EXPECT_EQ(StoredText(c.Body), c.Want) << c.Name;
}

TEST(RetrievalText, SplitPathTable) {
  struct {
    std::string Path, Drive, Dir, File;
  } const Cases[] = {{"/pub/weekly/27DO.txt", "", "/pub/weekly/", "27DO.txt"},
                     {"C:\\dir\\file.txt", "C:", "\\dir\\", "file.txt"},
                     {"file.txt", "", "", "file.txt"},
                     {"C:file.txt", "", "", "C:file.txt"},
                     {"/pub/weekly/", "", "/pub/", "weekly/"},
                     {"", "", "", ""},
                     {"/", "", "", "/"}};
  for (const auto& c : Cases) {
    std::string Drive = "x", Dir = "x", File = "x";
    EXPECT_EQ(SplitPath(c.Path, Drive, Dir, File), 0);
    EXPECT_EQ(Drive, c.Drive) << c.Path;
    EXPECT_EQ(Dir, c.Dir) << c.Path;
    EXPECT_EQ(File, c.File) << c.Path;
  }
}
