// Retrieval against real servers on 127.0.0.1: attempts, sources, checks, reasons and the
// stored files.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "geomag/net/CurlLib.h"
#include "geomag/net/Fetch.h"
#include "support/Settings.h"
#include "tests/common/LocalServers.h"
#include "tests/common/TestUtil.h"
#include "tests/geomag/GeomagAccess.h"

using namespace Geomag;
using TestUtil::ReadFile;
using TestUtil::WriteFile;

namespace {

const std::string History = HistoryUrlPath;
const std::string Forecast = ForecastUrlPath;
const std::string Outlook = OutlookFtpPath;
const std::string OutlookWeb = OutlookUrlPath;
const std::string Fx = std::string(AUROSCOPE_FIXTURES) + "/today/";
const std::string HistoryBody = ReadFile(Fx + "GMHistory.txt");
const std::string ForecastBody = ReadFile(Fx + "GMForecast.txt");
const std::string OutlookBody = ReadFile(Fx + "GMOutlook.txt");
const std::string OldHistory = ":Product: old history\r\n";
const std::string OldForecast = ":Product: old forecast\r\n";
const std::string OldOutlook = ":Product: old outlook\r\n";

class Retrieval : public TestUtil::TSuiteServers<Retrieval, ::testing::Test> {
 protected:
  void SetUp() override {
    Servers->Reset();
    Net.HttpHost = Servers->HttpHost();
    Net.FtpHost = Servers->FtpHost();
    // Short waits keep the fault tests quick; the slow-link tests use the real ones.
    SetWaits(1000);
  }
  void SetWaits(long Ms) {
    Net.HttpReadTimeoutMs = Net.HttpConnectTimeoutMs = Net.FtpConnectTimeoutMs =
        Net.FtpStallTimeoutMs = Net.FtpReplyTimeoutMs = Ms;
  }
  // One retrieval with the test's settings into the test's folder.
  int Get() {
    Last = TRetriever(Net, Docs, Clock).Fetch(Cancel);
    return Last.Result;
  }
  TFetchContext Context() { return {Net, Soon(), Cancel}; }
  // Stores into another folder from now on.
  void UseFolder(const std::string& Folder) {
    Docs = TDocumentSet(Folder);
    HistoryFileName = Docs.Path(TDocKind::History);
    ForecastFileName = Docs.Path(TDocKind::Forecast);
    OutlookFileName = Docs.Path(TDocKind::Outlook);
  }
  void ServeAll() {
    Servers->Http(History, "serve", HistoryBody);
    Servers->Http(Forecast, "serve", ForecastBody);
    Servers->Ftp(Outlook, "serve", OutlookBody);
    Servers->Http(OutlookWeb, "serve", OutlookBody);
  }
  // Requests seen by the servers: history, forecast, outlook by FTP, outlook by HTTP.
  std::array<int, 4> Downloads() {
    return {Servers->Count("GET " + History), Servers->Count("GET " + Forecast),
            Servers->Count("RETR " + Outlook), Servers->Count("GET " + OutlookWeb)};
  }
  void WriteOld() {
    WriteFile(HistoryFileName, OldHistory);
    WriteFile(ForecastFileName, OldForecast);
    WriteFile(OutlookFileName, OldOutlook);
  }
  static long FilesIn(const std::string& Folder) {
    return std::distance(std::filesystem::directory_iterator(Folder),
                         std::filesystem::directory_iterator());
  }
  // Per document: "new", "unchanged", "not tried", or the reason of its failure.
  std::vector<std::string> Outcomes() const {
    std::vector<std::string> Out;
    for (const auto& d : Last.Doc)
      Out.push_back(d.Outcome == TDocOutcome::Failed ? d.Reason : OutcomeText(d.Outcome));
    return Out;
  }
  static TDeadline Soon() { return std::chrono::steady_clock::now() + std::chrono::seconds(60); }

  TestUtil::TTempDir Dir;
  TRetrievalSettings Net;
  TFixedClock Clock{DateTime::EncodeDateTime(2023, 10, 9, 12, 0, 0, 0)};
  TDocumentSet Docs{Dir.Dir()};
  std::string HistoryFileName = Docs.Path(TDocKind::History);
  std::string ForecastFileName = Docs.Path(TDocKind::Forecast);
  std::string OutlookFileName = Docs.Path(TDocKind::Outlook);
  std::atomic<bool> Cancel{false};
  TRetrievalReport Last;
};

using Strings = std::vector<std::string>;

}  // namespace

TEST_F(Retrieval, AllThreeStoredAndReadable) {
  ServeAll();
  ASSERT_EQ(Get(), 0);
  EXPECT_EQ(Downloads(), (std::array<int, 4>{1, 1, 1, 0}));
  EXPECT_EQ(Outcomes(), (Strings{"new", "new", "new"}));
  EXPECT_EQ(ReadFile(HistoryFileName), StoredText(HistoryBody));
  EXPECT_EQ(ReadFile(ForecastFileName), StoredText(ForecastBody));
  EXPECT_EQ(ReadFile(OutlookFileName), OutlookBody);
  EXPECT_EQ(Docs.Load().Result, 0);
  EXPECT_EQ(DumpTable(Docs.Load().Table, true), ReadFile(Fx + "expected.txt"));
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
  std::filesystem::copy_file(Fx + "GMOutlook.txt", Root.Dir() + "pub/weekly/27DO.txt");
  TestUtil::TRealFtpServer Ftp(Root.Dir());
  Net.FtpHost = Ftp.Host();
  Servers->Http(History, "serve", HistoryBody);
  Servers->Http(Forecast, "serve", ForecastBody);
  ASSERT_EQ(Get(), 0);
  EXPECT_EQ(Docs.Load().Result, 0);
  EXPECT_EQ(DumpTable(Docs.Load().Table, true), ReadFile(Fx + "expected.txt"));
  // The real server's MDTM makes the second run transfer nothing.
  ASSERT_EQ(Get(), 0);
  EXPECT_EQ(Outcomes(), (Strings{"unchanged", "unchanged", "unchanged"}));
}

TEST_F(Retrieval, AnUnchangedServerCostsNoTransfer) {
  ServeAll();
  ASSERT_EQ(Get(), 0);
  // The stored files carry the servers' modification time...
  EXPECT_EQ(std::filesystem::last_write_time(HistoryFileName).time_since_epoch(),
            std::filesystem::last_write_time(OutlookFileName).time_since_epoch());
  ASSERT_EQ(Get(), 0);
  // ...so the second run asks conditionally and gets no body at all.
  EXPECT_EQ(Outcomes(), (Strings{"unchanged", "unchanged", "unchanged"}));
  EXPECT_EQ(Servers->Count("200 GET " + History), 1);
  EXPECT_EQ(Servers->Count("304 GET " + History), 1);
  EXPECT_EQ(Servers->Count("200 GET " + Forecast), 1);
  EXPECT_EQ(Servers->Count("304 GET " + Forecast), 1);
  EXPECT_EQ(Servers->Count("RETR " + Outlook), 1);
  // A stored document that no longer reads as one is fetched whole again.
  WriteFile(ForecastFileName, "damaged");
  ASSERT_EQ(Get(), 0);
  EXPECT_EQ(Outcomes(), (Strings{"unchanged", "new", "unchanged"}));
  EXPECT_EQ(ReadFile(ForecastFileName), StoredText(ForecastBody));
}

TEST_F(Retrieval, EachDocumentStandsAlone) {
  ServeAll();
  WriteOld();
  Servers->Http(History, "status", "", "&code=500");
  EXPECT_EQ(Get(), 9999);
  // Only the missing document is asked for again; the others are stored at once.
  EXPECT_EQ(Downloads(), (std::array<int, 4>{3, 1, 1, 0}));
  EXPECT_EQ(Outcomes(), (Strings{"HTTP 500", "new", "new"}));
  EXPECT_EQ(ReadFile(HistoryFileName), OldHistory);
  EXPECT_EQ(ReadFile(ForecastFileName), StoredText(ForecastBody));
  EXPECT_EQ(ReadFile(OutlookFileName), OutlookBody);
}

TEST_F(Retrieval, FailingOnceThenFromTheSecondAttempt) {
  ServeAll();
  Servers->Ftp(Outlook, "fail_once", OutlookBody);
  Servers->Http(OutlookWeb, "status", "", "&code=404");
  EXPECT_EQ(Get(), 0);
  EXPECT_EQ(Downloads(), (std::array<int, 4>{1, 1, 2, 1}));
  EXPECT_EQ(ReadFile(OutlookFileName), OutlookBody);
}

TEST_F(Retrieval, ALostFtpServiceIsReplacedByTheWebCopy) {
  ServeAll();
  for (const std::string& Ftp :
       {"127.0.0.1:" + std::to_string(TestUtil::FreePort()), std::string()}) {
    Servers->Reset();
    ServeAll();
    std::filesystem::remove(OutlookFileName);
    Net.FtpHost = Ftp;
    EXPECT_EQ(Get(), 0) << Ftp;
    EXPECT_EQ(Downloads(), (std::array<int, 4>{1, 1, 0, 1})) << Ftp;
    EXPECT_EQ(ReadFile(OutlookFileName), StoredText(OutlookBody)) << Ftp;
  }
  EXPECT_EQ(Servers->FtpLog(), "");  // an empty FtpHost: no FTP at all
  // Both sources failing names both reasons.
  Net.FtpHost = Servers->FtpHost();
  Servers->Reset();
  Servers->Http(History, "serve", HistoryBody);
  Servers->Http(Forecast, "serve", ForecastBody);
  Servers->FtpMode("refuse_login");
  EXPECT_EQ(Get(), 9999);
  EXPECT_EQ(Last.Doc[2].Reason, "FTP: FTP login refused; then HTTP 404");
}

TEST_F(Retrieval, OnlyADocumentReplacesADocument) {
  ServeAll();
  WriteOld();
  Servers->Http(History, "serve", std::string(1 << 20, '\0'));
  Servers->Http(Forecast, "serve", "<html><body>Down for maintenance</body></html>\n");
  Servers->Ftp(Outlook, "serve", ":Product: 27DO\n:Issued: 2023 Oct 09 0151 UTC\n");
  Servers->Http(OutlookWeb, "serve", ForecastBody);  // a document, but not the outlook
  EXPECT_EQ(Get(), 9999);
  EXPECT_EQ(Outcomes(), (Strings{"not a daily geomagnetic indices document: NUL bytes",
                                 "not a 3-day forecast: markup",
                                 "FTP: not a 27-day outlook; then not a 27-day outlook"}));
  EXPECT_EQ(ReadFile(HistoryFileName), OldHistory);
  EXPECT_EQ(ReadFile(ForecastFileName), OldForecast);
  EXPECT_EQ(ReadFile(OutlookFileName), OldOutlook);
  EXPECT_EQ(FilesIn(Dir.Dir()), 3);
}

TEST_F(Retrieval, SlowButLivingLinksComplete) {
  SetWaits(5000);
  ServeAll();
  Servers->FtpMode("slow");                     // every FTP reply 0.75 s late
  Servers->Http(History, "slow", HistoryBody);  // headers after 1 s, lines every 0.5 s
  Servers->Http(Forecast, "slow", ForecastBody);
  EXPECT_EQ(Get(), 0);
  EXPECT_EQ(Outcomes(), (Strings{"new", "new", "new"}));
  EXPECT_EQ(Downloads(), (std::array<int, 4>{1, 1, 1, 0}));
  // A pause of more than the stall limit inside the body still fails, for that reason.
  Servers->FtpMode("normal");
  Servers->Http("/stall", "stall", std::string(2000, 's'));
  const TFetch f = HttpFetch(Context(), "http://" + Servers->HttpHost() + "/stall", 0);
  EXPECT_FALSE(f.Ok);
  EXPECT_EQ(f.Reason, "no data for 5 s");
}

TEST_F(Retrieval, UnwritableDataFolderStoresNothing) {
  ServeAll();
  UseFolder(Dir.Dir() + "gone/");
  EXPECT_EQ(Get(), 9998);
  // Downloaded once each: a folder that refused the file will not take it a moment later.
  EXPECT_EQ(Downloads(), (std::array<int, 4>{1, 1, 1, 0}));
  EXPECT_EQ(Outcomes(), (Strings{"cannot store GMHistory.txt", "cannot store GMForecast.txt",
                                 "cannot store GMOutlook.txt"}));
  EXPECT_FALSE(TestUtil::Exists(Dir.Dir() + "gone"));
}

TEST_F(Retrieval, HistoryThatCannotBeReplacedGives9998) {
  ServeAll();
  WriteOld();
  std::filesystem::remove(HistoryFileName);
  std::filesystem::create_directory(HistoryFileName);  // a folder where the file should be
  EXPECT_EQ(Get(), 9998);
  EXPECT_TRUE(std::filesystem::is_directory(HistoryFileName));
  EXPECT_EQ(ReadFile(ForecastFileName), StoredText(ForecastBody));
  EXPECT_EQ(ReadFile(OutlookFileName), OutlookBody);
}

TEST_F(Retrieval, FullDiskLeavesThePreviousFilesByteForByte) {
  ServeAll();
  WriteOld();
  signal(SIGXFSZ, SIG_IGN);
  rlimit Old{}, Small{};
  getrlimit(RLIMIT_FSIZE, &Old);
  Small = Old;
  Small.rlim_cur = 1000;  // no document fits
  setrlimit(RLIMIT_FSIZE, &Small);
  const int Result = Get();
  setrlimit(RLIMIT_FSIZE, &Old);
  EXPECT_EQ(Result, 9998);
  EXPECT_EQ(ReadFile(HistoryFileName), OldHistory);
  EXPECT_EQ(ReadFile(ForecastFileName), OldForecast);
  EXPECT_EQ(ReadFile(OutlookFileName), OldOutlook);
  EXPECT_EQ(FilesIn(Dir.Dir()), 3);  // no temporary file left behind
}

TEST_F(Retrieval, FtpFaultsAndTheirReasons) {
  struct {
    const char* FileMode;
    const char* ServerMode;
    std::string Path;
    const char* Reason;
  } const Cases[] = {{"cut", "normal", Outlook, "transfer cut off"},
                     {"endless", "normal", Outlook, "larger than 1024 KiB"},
                     {"serve", "refuse_login", Outlook, "FTP login refused"},
                     {"serve", "normal", "/pub/other/27DO.txt", "folder not found"},
                     {"missing", "normal", Outlook, "file not found"},
                     {"serve", "silent", Outlook, "no answer from the server"}};
  for (const auto& c : Cases) {
    Servers->Reset();
    Servers->Ftp(c.Path, c.FileMode, std::string(4000, 'o'));
    Servers->FtpMode(c.ServerMode);
    WriteFile(OutlookFileName, "previous outlook\r\n");
    const TFetch f = FtpFetch(Context(), Outlook, 0);
    EXPECT_FALSE(f.Ok) << c.Reason;
    EXPECT_EQ(f.Reason, c.Reason);
    EXPECT_EQ(ReadFile(OutlookFileName), "previous outlook\r\n") << c.Reason;
    EXPECT_EQ(FilesIn(Dir.Dir()), 1) << c.Reason;
  }
  Servers->FtpMode("normal");
  // The password goes to the login and nowhere else: not into a reason.
  Net.FtpPassword = "s3cret";
  Servers->Reset();
  Servers->FtpMode("refuse_login");
  Servers->Ftp(Outlook, "serve", OutlookBody);
  EXPECT_EQ(Get(), 9999);
  EXPECT_NE(Servers->FtpLog().find("PASS s3cret"), std::string::npos);
  for (const auto& d : Last.Doc) EXPECT_EQ(d.Reason.find("s3cret"), std::string::npos);
}

TEST_F(Retrieval, HttpBehaviours) {
  Net.TransferTimeLimitMs = 3000;
  Servers->Http("/doc", "serve", "the document");
  Servers->Http("/err", "status", "", "&code=503");
  Servers->Http("/moved", "redirect", "",
                "&location=" + TestUtil::UrlEncode("http://" + Servers->Http2Host() + "/doc"));
  Servers->Http("/loop", "redirect", "",
                "&location=" + TestUtil::UrlEncode("http://" + Servers->HttpHost() + "/loop"));
  Servers->Http("/stall", "stall", std::string(2000, 's'));
  Servers->Http("/silent", "silent");
  Servers->Http("/gzip", "gzip", "compressed document\n");
  Servers->Http("/big", "serve", std::string((1 << 20) + 1, 'b'));
  Servers->Http("/trickle", "trickle", "", "&interval=0.3");
  Servers->Http("/bighead", "bigheaders", "the document");
  const std::string Web = "http://" + Servers->HttpHost();
  struct {
    const char* Name;
    std::string Url;
    std::string Want;  // the body, or the reason of a failure
    bool Ok;
  } const Cases[] = {
      {"served", Web + "/doc", "the document", true},
      {"redirect to a second server", Web + "/moved", "the document", true},
      {"compressed answer, decoded", Web + "/gzip", "compressed document\n", true},
      {"error status", Web + "/err", "HTTP 503", false},
      {"not found", Web + "/none", "HTTP 404", false},
      {"redirect loop", Web + "/loop", "too many redirects", false},
      {"stalled body", Web + "/stall", "no data for 1 s", false},
      {"no answer", Web + "/silent", "no data for 1 s", false},
      {"body over 1 MiB", Web + "/big", "larger than 1024 KiB", false},
      {"trickle", Web + "/trickle", "not complete within 3 s", false},
      {"a header line of 300 KiB", Web + "/bighead", "answer headers too large", false},
      {"connection refused", "http://127.0.0.1:" + std::to_string(TestUtil::FreePort()) + "/x",
       "connection refused", false},
      {"self-signed certificate", Servers->HttpsHost() + "/doc", "certificate not trusted", false},
      {"not http", "file:///etc/passwd", "unsupported address", false},
  };
  for (const auto& c : Cases) {
    const TFetch f = HttpFetch(Context(), c.Url, 0);
    EXPECT_EQ(f.Ok, c.Ok) << c.Name;
    EXPECT_EQ(c.Ok ? f.Body : f.Reason, c.Want) << c.Name;
  }
  EXPECT_EQ(Servers->Count("GET /loop"), 16);  // the first request and 15 redirects
}

TEST_F(Retrieval, HostsWithAndWithoutScheme) {
  struct {
    std::string Host, Base;
  } const Cases[] = {{"services.swpc.noaa.gov", "http://services.swpc.noaa.gov"},
                     {"127.0.0.1:8080", "http://127.0.0.1:8080"},
                     {"https://services.swpc.noaa.gov", "https://services.swpc.noaa.gov"},
                     {"http://127.0.0.1:8080", "http://127.0.0.1:8080"}};
  for (const auto& c : Cases) {
    Net.HttpHost = c.Host;
    EXPECT_EQ(Net.HttpBase(), c.Base) << c.Host;
  }
  // The settings file names the hosts and the password; the built-in default is the secure one.
  TestUtil::WriteFile(Dir.File("a.ini"), "[Network]\nFtpHost=\nFtpPassword=pw\n");
  const TRetrievalSettings FromFile =
      TRetrievalSettings::From(AppIni::TSettings(Dir.File("a.ini")));
  EXPECT_EQ(FromFile.HttpHost, "https://services.swpc.noaa.gov");
  EXPECT_EQ(FromFile.FtpHost, "");
  EXPECT_EQ(FromFile.FtpPassword, "pw");
  std::filesystem::remove(Dir.File("a.ini"));
  // An untrusted certificate is a failure with its reason.
  Net.HttpHost = Servers->HttpsHost();
  Net.FtpHost.clear();
  ServeAll();
  EXPECT_EQ(Get(), 9999);
  EXPECT_EQ(Outcomes()[0], "certificate not trusted");
}

TEST_F(Retrieval, RequestsWithoutUserAgentAreRefusedButOursCarryOne) {
  Servers->Http("/doc", "serve", "x");
  long Status = 0;
  Servers->Call("/doc", "", false, &Status, nullptr);
  EXPECT_EQ(Status, 403);
  EXPECT_TRUE(HttpFetch(Context(), "http://" + Servers->HttpHost() + "/doc", 0).Ok);
}

TEST_F(Retrieval, ACancelEndsTheRetrievalAtOnce) {
  SetWaits(5000);
  Servers->Http(History, "silent");
  std::thread Canceller([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Cancel.store(true);
  });
  WriteOld();
  EXPECT_EQ(Get(), 9999);
  Canceller.join();
  EXPECT_EQ(Outcomes(), (Strings{"cancelled", "not tried", "not tried"}));
  EXPECT_EQ(ReadFile(HistoryFileName), OldHistory);
  EXPECT_EQ(FilesIn(Dir.Dir()), 3);
}

TEST_F(Retrieval, WorstCaseIsBoundedByTheRetrievalLimit) {
  // Every source trickles: no stall is ever seen, so only the time limits end it. Scaled down
  // from 30 s a document and 120 s in all.
  Net.TransferTimeLimitMs = 1500;
  Net.RetrievalTimeLimitMs = 4000;
  Net.FtpConnectTimeoutMs = Net.FtpReplyTimeoutMs = 500;
  for (const auto& p : {History, Forecast, OutlookWeb})
    Servers->Http(p, "trickle", "", "&interval=0.3");
  Servers->FtpMode("silent");
  const auto Start = std::chrono::steady_clock::now();
  EXPECT_EQ(Get(), 9999);
  const double Seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
  // The later attempts meet only the end of the time: each document keeps the reason it got,
  // and the limit shows only where the time ran out (the outlook's web copy, cut short).
  EXPECT_EQ(Outcomes(), (Strings{"not complete within 1500 ms", "not complete within 1500 ms",
                                 "FTP: no answer from the server; then time limit reached"}));
  RecordProperty("GetInternetDataSeconds", std::to_string(Seconds));
  std::printf("GetInternetData with every source trickling took %.1f s\n", Seconds);
}

TEST_F(Retrieval, TheTimeLimitIsReportedOnlyForADocumentWithoutAReasonOfItsOwn) {
  // The history fails at once; the forecast trickles until the retrieval's time is up, so
  // neither it nor the outlook ever fails for a reason of its own. The history's later
  // attempts meet only the end of the time and leave its reason alone.
  Net.TransferTimeLimitMs = 1500;
  Net.RetrievalTimeLimitMs = 1000;
  Servers->Http(History, "status", "", "&code=500");
  Servers->Http(Forecast, "trickle", "", "&interval=0.3");
  Servers->Ftp(Outlook, "serve", OutlookBody);
  Servers->Http(OutlookWeb, "serve", OutlookBody);
  EXPECT_EQ(Get(), 9999);
  EXPECT_EQ(Outcomes(), (Strings{"HTTP 500", "time limit reached",
                                 "FTP: time limit reached; then time limit reached"}));
  EXPECT_EQ(Downloads(), (std::array<int, 4>{1, 1, 0, 0}));
}

// The same with the real limits; run by hand for the figure (about two minutes).
TEST_F(Retrieval, DISABLED_WorstCaseWithTheRealLimits) {
  SetWaits(5000);
  for (const auto& p : {History, Forecast, OutlookWeb})
    Servers->Http(p, "trickle", "", "&interval=4");
  Servers->FtpMode("silent");
  const auto Start = std::chrono::steady_clock::now();
  EXPECT_EQ(Get(), 9999);
  std::printf("GetInternetData with every source trickling took %.1f s\n",
              std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count());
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

TEST_F(Retrieval, UnchangedOnlyWithAStoredCopyAndAPlausibleTime) {
  ServeAll();
  ASSERT_EQ(Get(), 0);
  // A 304 for a document that is not stored (deleted, or never there) is a failure with its
  // reason, not "unchanged"; the attempts after it ask unconditionally.
  std::filesystem::remove(HistoryFileName);
  Servers->Http(History, "unchanged");
  EXPECT_EQ(Get(), 9999);
  EXPECT_EQ(Outcomes()[0], "server said unchanged, but no stored copy");
  EXPECT_FALSE(TestUtil::Exists(HistoryFileName));
  // A stored file whose time lies in the future is asked for whole.
  Servers->Http(History, "serve", HistoryBody);
  ASSERT_EQ(Get(), 0);
  const auto Future = std::filesystem::file_time_type::clock::now() + std::chrono::hours(24 * 400);
  std::filesystem::last_write_time(ForecastFileName, Future);
  const int Before = Servers->Count("200 GET " + Forecast);
  ASSERT_EQ(Get(), 0);
  EXPECT_EQ(Servers->Count("200 GET " + Forecast), Before + 1);
  EXPECT_EQ(Outcomes()[1], "new");
  EXPECT_LT(std::filesystem::last_write_time(ForecastFileName), Future);
}

TEST_F(Retrieval, ALyingServerClockCannotStopUpdates) {
  auto Reissued = [](std::string Body, const std::string& From, const std::string& To) {
    return Body.replace(Body.find(From), From.size(), To);
  };
  const std::string NewForecast = Reissued(ForecastBody, "2023 Oct 08 1230", "2023 Oct 09 0030");
  const std::string NewOutlook = Reissued(OutlookBody, "2023 Oct 09 0151", "2023 Oct 16 0151");
  const auto Soon = std::to_string(std::time(nullptr) + 2);  // plausible: a newer document
  struct {
    const char* Name;
    std::string Modified;   // the forecast's Last-Modified, as the server writes it
    std::string OutlookAt;  // the outlook's MDTM, epoch seconds ("" the usual one)
  } const Cases[] = {{"far future", "Fri, 01 Jan 2100 00:00:00 GMT", ""},
                     {"unparseable", "yesterday-ish", ""},
                     {"1970", "Thu, 01 Jan 1970 00:00:00 GMT", ""},
                     {"far-future MDTM", "", "4102444800"}};
  int n = 0;
  for (const auto& c : Cases) {
    Servers->Reset();
    UseFolder(Dir.Dir() + std::to_string(n++) + "/");
    std::filesystem::create_directory(Docs.DataDir());
    Servers->Http(History, "serve", HistoryBody);
    Servers->Http(Forecast, "serve", ForecastBody,
                  c.Modified.empty() ? "" : "&modified=" + TestUtil::UrlEncode(c.Modified));
    Servers->Ftp(Outlook, "serve", OutlookBody,
                 c.OutlookAt.empty() ? "" : "&modified=" + c.OutlookAt);
    ASSERT_EQ(Get(), 0) << c.Name;
    // The lie does not become the stored file's time.
    for (const auto& f : {ForecastFileName, OutlookFileName}) {
      struct stat st {};
      ASSERT_EQ(stat(f.c_str(), &st), 0);
      EXPECT_LT(st.st_mtime, std::time(nullptr) + 86400) << c.Name;
      EXPECT_GT(st.st_mtime, 631152000) << c.Name;  // 1990
    }
    // A newer document is taken, whatever the server said before.
    Servers->Http(Forecast, "serve", NewForecast, "&modified=" + Soon);
    Servers->Ftp(Outlook, "serve", NewOutlook, "&modified=" + Soon);
    ASSERT_EQ(Get(), 0) << c.Name;
    EXPECT_EQ(Outcomes(), (Strings{"unchanged", "new", "new"})) << c.Name;
    EXPECT_EQ(ReadFile(ForecastFileName), StoredText(NewForecast)) << c.Name;
    EXPECT_EQ(ReadFile(OutlookFileName), NewOutlook) << c.Name;
  }
}

// libcurl is opened at the first transfer; a file that is missing, or is no libcurl, is refused
// with the loader's words, and the reason a failed download then gives names the file.
TEST(CurlLibrary, OpenedOnlyWhenItIsLibcurl) {
  const Geomag::TCurlOpen Curl = Geomag::OpenCurlLibrary(Geomag::CurlLibraryFile);
  EXPECT_TRUE(Curl.Ok) << Curl.Error;
  EXPECT_NE(Curl.Lib.EasySetopt, nullptr);
  const Geomag::TCurlOpen Missing = Geomag::OpenCurlLibrary("libcurl-missing.so.4");
  EXPECT_FALSE(Missing.Ok);
  EXPECT_NE(Missing.Error.find("libcurl-missing.so.4"), std::string::npos) << Missing.Error;
  const Geomag::TCurlOpen NotCurl = Geomag::OpenCurlLibrary("libm.so.6");
  EXPECT_FALSE(NotCurl.Ok);
  EXPECT_EQ(NotCurl.Error, "libm.so.6: no curl_global_init");
  EXPECT_EQ(Geomag::ReasonText({Geomag::TReasonCode::NoDownloadLibrary, 0,
                                Geomag::TNotDocument::Plain, Geomag::CurlLibraryFile}),
            "download library libcurl.so.4 not available");
}
