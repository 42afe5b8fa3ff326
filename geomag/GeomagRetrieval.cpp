// Retrieval of the three documents: two by HTTP, the outlook by anonymous FTP.
#include <chrono>
#include <exception>

#include "CurlEasy.h"
#include "Geomag.h"
#include "TextFile.h"
#include "Version.h"

namespace Geomag {

long HttpConnectTimeoutMs = 5000;
long HttpReadTimeoutMs = 5000;
long FtpConnectTimeoutMs = 5000;
long FtpStallTimeoutMs = 5000;
long TransferTimeLimitMs = 60000;

namespace {

using Clock = std::chrono::steady_clock;
constexpr size_t MaxBodyBytes = 16u << 20;  // no SWPC text comes near this

// Aborts a transfer when no byte has arrived for StallMs (curl's low-speed limit averages
// over a window and can take far longer to notice a stall).
struct TStallGuard {
  long StallMs;
  Clock::time_point Last = Clock::now();
  curl_off_t LastBytes = 0;
};

int StallCallback(void* p, curl_off_t, curl_off_t DlNow, curl_off_t, curl_off_t) {
  auto* g = static_cast<TStallGuard*>(p);
  const auto Now = Clock::now();
  if (DlNow != g->LastBytes) {
    g->LastBytes = DlNow;
    g->Last = Now;
    return 0;
  }
  return Now - g->Last > std::chrono::milliseconds(g->StallMs) ? 1 : 0;
}

size_t AppendBody(char* Data, size_t Size, size_t Count, void* p) {
  auto* Body = static_cast<std::string*>(p);
  const size_t n = Size * Count;
  if (Body->size() + n > MaxBodyBytes) return 0;
  Body->append(Data, n);
  return n;
}

size_t WriteOutlook(char* Data, size_t Size, size_t Count, void* p) {
  auto* w = static_cast<TextFile::TAtomicFileWriter*>(p);
  const size_t n = Size * Count;
  return w->Write(Data, n) ? n : 0;
}

void SetCommon(CURL* h, TStallGuard& Guard, long ConnectMs) {
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, ConnectMs);
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, TransferTimeLimitMs);
  curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, StallCallback);
  curl_easy_setopt(h, CURLOPT_XFERINFODATA, &Guard);
}

}  // namespace

std::string StoredText(const std::string& Body) {
  std::u16string Text;
  for (const auto& Line : TextFile::SplitLines(TextFile::DecodeText(Body))) {
    Text += Line;
    Text += u"\r\n";
  }
  return TextFile::Utf16ToUtf8(Text);
}

int SplitPath(const std::string& Path, std::string& Drive, std::string& Dir,
              std::string& FileName) {
  // Positions as 1-based indexes into Path, as the separators are searched from the end.
  const auto n = static_cast<long>(Path.size());
  auto At = [&Path](long i) { return Path[static_cast<size_t>(i - 1)]; };
  long i = n > 0 ? n - 1 : 0;
  while (i >= 1 && At(i) != '\\' && At(i) != '/') --i;
  FileName = Path.substr(static_cast<size_t>(i));
  const long s = i;
  long j = i;
  while (j >= 1 && At(j) != ':') --j;
  Dir = Path.substr(static_cast<size_t>(j), static_cast<size_t>(s - j));
  Drive = Path.substr(0, static_cast<size_t>(j));
  return 0;
}

int TGeomag::HttpGetText(const std::string& URL, std::string& Text) {
  try {
    TCurlEasy Curl;
    if (!Curl) return 9999;
    CURL* h = Curl.get();
    TStallGuard Guard{HttpReadTimeoutMs};
    std::string Body;
    const std::string Agent = "Auroscope/" + Version::VersionText(".");
    SetCommon(h, Guard, HttpConnectTimeoutMs);
    curl_easy_setopt(h, CURLOPT_URL, URL.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 15L);
    curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(h, CURLOPT_USERAGENT, Agent.c_str());
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &Body);
    if (curl_easy_perform(h) != CURLE_OK) return 9999;
    Text = std::move(Body);
    return 0;
  } catch (...) {
    return 9999;
  }
}

int TGeomag::FtpGetFile(const std::string& Host, const std::string& RemotePath,
                        const std::string& LocalFileName) {
  try {
    std::string Drive, Dir, FileName;
    SplitPath(RemotePath, Drive, Dir, FileName);
    TCurlEasy Curl;
    if (!Curl) return 9999;
    CURL* h = Curl.get();
    // The outlook goes to a temporary file that replaces the stored one only when complete.
    TextFile::TAtomicFileWriter Out(LocalFileName);
    TStallGuard Guard{FtpStallTimeoutMs};
    // A leading "/" of the URL path is the separator, so "//pub/weekly/" asks for the absolute
    // directory; with the single-CWD method curl sends one CWD to it, then RETR of the name.
    const std::string URL = "ftp://" + Host + "/" + Dir + FileName;
    SetCommon(h, Guard, FtpConnectTimeoutMs);
    curl_easy_setopt(h, CURLOPT_URL, URL.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(h, CURLOPT_USERNAME, "anonymous");
    curl_easy_setopt(h, CURLOPT_PASSWORD, FtpPassword.c_str());
    curl_easy_setopt(h, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
    curl_easy_setopt(h, CURLOPT_TRANSFERTEXT, 1L);
    curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, (FtpStallTimeoutMs + 999) / 1000);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, WriteOutlook);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &Out);
    if (curl_easy_perform(h) != CURLE_OK) return 9999;
    return Out.Commit() ? 0 : 9999;
  } catch (...) {
    return 9999;
  }
}

int TGeomag::GetInternetData() {
  try {
    std::string HistoryText, ForecastText;
    const std::string Base = "http://" + SwpcHttpHost;
    int Result = 0;
    int Attempts = 0;
    do {
      Result = HttpGetText(Base + HistoryUrlPath, HistoryText);
      if (Result == 0) Result = HttpGetText(Base + ForecastUrlPath, ForecastText);
      if (Result == 0) Result = FtpGetFile(SwpcFtpHost, OutlookFtpPath, OutlookFileName);
      ++Attempts;
    } while (Result != 0 && Attempts < 3);

    if (Result == 0) {
      // Each text replaces its file atomically: a failure leaves that file and the ones not yet
      // written as they were.
      if (!TextFile::WriteFileAtomic(HistoryFileName, StoredText(HistoryText)) ||
          !TextFile::WriteFileAtomic(ForecastFileName, StoredText(ForecastText)))
        Result = 9998;
    }
    return Result;
  } catch (...) {
    return 9999;
  }
}

}  // namespace Geomag
