// One download into memory by HTTP(S) or anonymous FTP, through a curl multi handle polled
// often enough to notice a stall or a cancel at once, with the reason of a failure in words.
#include "geomag/net/Fetch.h"

#include <strings.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "geomag/net/CurlEasy.h"
#include "geomag/net/CurlLib.h"
#include "geomag/net/Geomag.h"
#include "support/Version.h"

namespace Geomag {
namespace {

using Clock = std::chrono::steady_clock;

// The state of one transfer: its body, and the clock that detects a stall.
// HTTP: the clock runs once the request is out; name lookup, connect and TLS are bounded by
// curl's connect timeout. FTP: curl counts its connect timeout from the start of the whole
// transfer (the data connection included), which cuts off a slow but living server, so the
// clock runs from the start instead: each step of the dialogue (connecting, every reply, the
// data connection) may take DialogueMs, and once RETR is sent the data may pause StallMs.
struct TTransfer {
  TTransfer(const TCurlLib& Lib, const std::atomic<bool>& CancelFlag)
      : Curl(Lib), Cancel(CancelFlag) {}
  const TCurlLib& Curl;
  const std::atomic<bool>& Cancel;
  size_t MaxBytes = 1u << 20;
  bool Ftp = false;
  long StallMs = 5000;
  long DialogueMs = 5000;
  long TimeLimitMs = 30000;
  bool CutByDeadline = false;  // TimeLimitMs is what was left of the whole retrieval
  std::string Body;
  bool TooLarge = false;
  bool Armed = false;
  bool RetrSent = false;
  Clock::time_point Last = Clock::now();
  bool Stalled = false;
  bool WasCancelled = false;
  bool HeaderSeen = false;  // an answer's header line has arrived
  // HTTP redirects: the URL asked for first, the policy, and whether one was refused.
  std::string FirstUrl;
  TRedirects Redirects = TRedirects::AnyHost;
  bool RedirectRefused = false;
  std::string CurrentUrl;  // the URL of the answer whose headers arrive
  long Status = 0;         // that answer's status

  long SilenceLimitMs() const { return Ftp && !RetrSent ? DialogueMs : StallMs; }
};

size_t AppendBody(char* Data, size_t Size, size_t Count, void* p) {
  auto* t = static_cast<TTransfer*>(p);
  const size_t n = Size * Count;
  if (t->Body.size() + n > t->MaxBytes) {
    t->TooLarge = true;
    return 0;
  }
  t->Body.append(Data, n);
  return n;
}

// The scheme, host and port of an absolute URL, each lower case; false when it is none.
struct TOrigin {
  std::string Scheme, Host, Port;
};
bool OriginOf(const TCurlLib& Curl, const std::string& Url, TOrigin& Out) {
  CURLU* u = Curl.Url();
  if (u == nullptr) return false;
  bool Ok = Curl.UrlSet(u, CURLUPART_URL, Url.c_str(), 0) == CURLUE_OK;
  const auto Part = [&Curl, u, &Ok](CURLUPart What, std::string& Into, unsigned Flags) {
    char* Text = nullptr;
    if (Ok && Curl.UrlGet(u, What, &Text, Flags) == CURLUE_OK && Text != nullptr) {
      Into = Text;
      for (char& c : Into) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else {
      Ok = false;
    }
    Curl.Free(Text);
  };
  Part(CURLUPART_SCHEME, Out.Scheme, 0);
  Part(CURLUPART_HOST, Out.Host, 0);
  Part(CURLUPART_PORT, Out.Port, CURLU_DEFAULT_PORT);
  Curl.UrlCleanup(u);
  return Ok;
}

// Location resolved against Base, as curl will follow it; "" when it cannot be.
std::string Resolved(const TCurlLib& Curl, const std::string& Base, const std::string& Location) {
  CURLU* u = Curl.Url();
  if (u == nullptr) return {};
  std::string Out;
  char* Text = nullptr;
  if (Curl.UrlSet(u, CURLUPART_URL, Base.c_str(), 0) == CURLUE_OK &&
      Curl.UrlSet(u, CURLUPART_URL, Location.c_str(), 0) == CURLUE_OK &&
      Curl.UrlGet(u, CURLUPART_URL, &Text, 0) == CURLUE_OK && Text != nullptr)
    Out = Text;
  Curl.Free(Text);
  Curl.UrlCleanup(u);
  return Out;
}

bool RedirectAllowed(const TCurlLib& Curl, const std::string& From, const std::string& To,
                     TRedirects Policy);

// Sees each header line as it arrives: a redirect whose target the policy does not allow ends
// the transfer before curl follows it, so nothing of the request reaches that host.
size_t HeaderLine(char* Data, size_t Size, size_t Count, void* p) {
  auto* t = static_cast<TTransfer*>(p);
  const size_t n = Size * Count;
  const std::string_view Line(Data, n);
  if (Line.starts_with("HTTP/")) {
    const size_t Space = Line.find(' ');
    t->Status = Space == std::string_view::npos
                    ? 0
                    : std::atol(std::string(Line.substr(Space + 1, 3)).c_str());
  } else if (t->Status >= 300 && t->Status < 400 && Line.size() > 9 &&
             strncasecmp(Data, "Location:", 9) == 0) {
    std::string Target(Line.substr(9));
    while (!Target.empty() && std::isspace(static_cast<unsigned char>(Target.front())))
      Target.erase(0, 1);
    while (!Target.empty() && std::isspace(static_cast<unsigned char>(Target.back())))
      Target.pop_back();
    const std::string Next = Resolved(t->Curl, t->CurrentUrl, Target);
    if (!RedirectAllowed(t->Curl, t->FirstUrl, Next, t->Redirects)) {
      t->RedirectRefused = true;
      return 0;
    }
    t->CurrentUrl = Next;
  }
  return n;
}

// Sees every header and command that goes out and every byte that comes in.
int Watch(CURL*, curl_infotype Type, char* Data, size_t Size, void* p) {
  auto* t = static_cast<TTransfer*>(p);
  const auto Now = Clock::now();
  if (t->Ftp) {
    // Every step of the dialogue restarts the clock.
    t->Last = Now;
    if (Type == CURLINFO_HEADER_OUT && std::string_view(Data, Size).substr(0, 4) == "RETR")
      t->RetrSent = true;
  } else if (Type == CURLINFO_HEADER_OUT) {
    t->Armed = true;
    t->Last = Now;
  } else if (Type == CURLINFO_HEADER_IN || Type == CURLINFO_DATA_IN) {
    t->Last = Now;
    t->HeaderSeen = t->HeaderSeen || Type == CURLINFO_HEADER_IN;
  }
  return 0;
}

// Runs the transfer through a multi handle so that a stall or a cancel is noticed within a poll
// interval, however slowly curl itself would call back.
CURLcode Perform(CURL* h, TTransfer& t) {
  const TCurlLib& Curl = t.Curl;
  CURLM* m = Curl.MultiInit();
  if (m == nullptr) return CURLE_OUT_OF_MEMORY;
  CURLcode Result = CURLE_OK;
  Curl.MultiAddHandle(m, h);
  for (;;) {
    int Running = 0;
    if (Curl.MultiPerform(m, &Running) != CURLM_OK) {
      Result = CURLE_FAILED_INIT;
      break;
    }
    if (Running == 0) {
      int Left = 0;
      Result = CURLE_GOT_NOTHING;
      while (CURLMsg* Msg = Curl.MultiInfoRead(m, &Left)) {
        if (Msg->msg == CURLMSG_DONE) Result = Msg->data.result;
      }
      break;
    }
    if (t.Cancel.load()) {
      t.WasCancelled = true;
      Result = CURLE_ABORTED_BY_CALLBACK;
      break;
    }
    if (t.Armed && Clock::now() - t.Last > std::chrono::milliseconds(t.SilenceLimitMs())) {
      t.Stalled = true;
      Result = CURLE_ABORTED_BY_CALLBACK;
      break;
    }
    Curl.MultiPoll(m, nullptr, 0, 50, nullptr);
  }
  Curl.MultiRemoveHandle(m, h);
  Curl.MultiCleanup(m);
  return Result;
}

TReason ReasonFor(CURLcode Code, CURL* h, const TTransfer& t) {
  const TCurlLib& Curl = t.Curl;
  if (t.WasCancelled) return {TReasonCode::Cancelled};
  if (t.RedirectRefused) return {TReasonCode::RedirectRefused};
  if (t.Stalled && t.Ftp && !t.RetrSent) {
    curl_off_t Connect = 0;
    Curl.EasyGetinfo(h, CURLINFO_CONNECT_TIME_T, &Connect);
    return {Connect == 0 ? TReasonCode::ConnectionTimedOut : TReasonCode::NoAnswer};
  }
  if (t.Stalled) return {TReasonCode::NoDataFor, t.StallMs};
  if (t.TooLarge) return {TReasonCode::LargerThan, static_cast<long>(t.MaxBytes / 1024)};
  switch (Code) {
    case CURLE_HTTP_RETURNED_ERROR: {
      long Status = 0;
      Curl.EasyGetinfo(h, CURLINFO_RESPONSE_CODE, &Status);
      return {TReasonCode::HttpStatus, Status};
    }
    case CURLE_COULDNT_CONNECT: {
      long Errno = 0;
      Curl.EasyGetinfo(h, CURLINFO_OS_ERRNO, &Errno);
      return {Errno == ECONNREFUSED ? TReasonCode::ConnectionRefused : TReasonCode::CannotConnect};
    }
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return {TReasonCode::HostNotFound};
    case CURLE_OPERATION_TIMEDOUT: {
      curl_off_t Total = 0, Connect = 0;
      Curl.EasyGetinfo(h, CURLINFO_TOTAL_TIME_T, &Total);
      Curl.EasyGetinfo(h, CURLINFO_CONNECT_TIME_T, &Connect);
      // Ended by the retrieval's own limit rather than the document's.
      if (Total / 1000 >= t.TimeLimitMs - 100)
        return t.CutByDeadline ? TReason{TReasonCode::TimeLimitReached}
                               : TReason{TReasonCode::NotCompleteWithin, t.TimeLimitMs};
      if (Connect == 0) return {TReasonCode::ConnectionTimedOut};
      return {TReasonCode::NoAnswer};
    }
    case CURLE_PEER_FAILED_VERIFICATION:
      return {TReasonCode::CertificateNotTrusted};
    case CURLE_SSL_CONNECT_ERROR:
      return {TReasonCode::SecureConnectionFailed};
    case CURLE_LOGIN_DENIED:
      return {TReasonCode::FtpLoginRefused};
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_FTP_COULDNT_RETR_FILE:
      return {TReasonCode::FileNotFound};
    case CURLE_REMOTE_ACCESS_DENIED:
      return {TReasonCode::FolderNotFound};
    case CURLE_TOO_MANY_REDIRECTS:
      return {TReasonCode::TooManyRedirects};
    case CURLE_UNSUPPORTED_PROTOCOL:
      return {TReasonCode::UnsupportedAddress};
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
      return {TReasonCode::TransferCutOff};
    case CURLE_BAD_CONTENT_ENCODING:
      return {TReasonCode::BadCompressedData};
    case CURLE_OUT_OF_MEMORY:
      // curl refuses a header line beyond its limit this way, once the answer has begun.
      return {t.HeaderSeen && t.Body.empty() ? TReasonCode::HeadersTooLarge
                                             : TReasonCode::OutOfMemory};
    default:
      return {TReasonCode::Other, 0, TNotDocument::Plain, Curl.EasyStrerror(Code)};
  }
}

// The time one transfer may take: its own cap, cut to what is left of the whole retrieval.
long TimeLimitMs(const TFetchContext& c) {
  const auto Left =
      std::chrono::duration_cast<std::chrono::milliseconds>(c.Deadline - Clock::now()).count();
  return std::min<long>(c.Settings.TransferTimeLimitMs,
                        static_cast<long>(std::max<long long>(Left, 0)));
}

void SetCommon(CURL* h, TTransfer& t, long ConnectMs, time_t IfModifiedSince) {
  const auto Set = t.Curl.EasySetopt;
  Set(h, CURLOPT_NOSIGNAL, 1L);
  Set(h, CURLOPT_CONNECTTIMEOUT_MS, std::min(ConnectMs, t.TimeLimitMs));
  Set(h, CURLOPT_TIMEOUT_MS, t.TimeLimitMs);
  Set(h, CURLOPT_WRITEFUNCTION, AppendBody);
  Set(h, CURLOPT_WRITEDATA, &t);
  Set(h, CURLOPT_VERBOSE, 1L);  // feeds Watch; nothing is printed
  Set(h, CURLOPT_DEBUGFUNCTION, Watch);
  Set(h, CURLOPT_DEBUGDATA, &t);
  Set(h, CURLOPT_FILETIME, 1L);
  if (IfModifiedSince > 0 && t.Ftp) {
    Set(h, CURLOPT_TIMECONDITION, static_cast<long>(CURL_TIMECOND_IFMODSINCE));
    Set(h, CURLOPT_TIMEVALUE_LARGE, static_cast<curl_off_t>(IfModifiedSince));
  }
}

// "If-Modified-Since: Sun, 08 Oct 2023 12:30:00 GMT". HTTP asks by this header rather than
// curl's time condition, which would drop a whole 200 answer whose date is not newer.
std::string IfModifiedSinceHeader(time_t Since) {
  tm u{};
  gmtime_r(&Since, &u);
  char Buf[64];
  std::strftime(Buf, sizeof Buf, "If-Modified-Since: %a, %d %b %Y %H:%M:%S GMT", &u);
  return Buf;
}

// Owns a curl header list.
struct THeaderList {
  explicit THeaderList(const TCurlLib& Lib) : Curl(Lib) {}
  ~THeaderList() { Curl.SlistFreeAll(List); }
  THeaderList(const THeaderList&) = delete;
  THeaderList& operator=(const THeaderList&) = delete;
  const TCurlLib& Curl;
  curl_slist* List = nullptr;
};

TFetch Failed(TReason Why) {
  TFetch f;
  f.Why = std::move(Why);
  f.Reason = ReasonText(f.Why);
  return f;
}

TFetch Finish(CURL* h, CURLcode Code, TTransfer& t) {
  const TCurlLib& Curl = t.Curl;
  TFetch f;
  if (Code != CURLE_OK) {
    f.Why = ReasonFor(Code, h, t);
    f.Reason = ReasonText(f.Why);
    curl_off_t RetryAfter = 0;
    // curl gives 0 when the answer had none; a date is made seconds from now.
    if (f.Why.Code == TReasonCode::HttpStatus &&
        Curl.EasyGetinfo(h, CURLINFO_RETRY_AFTER, &RetryAfter) == CURLE_OK && RetryAfter > 0)
      f.RetryAfterSeconds = RetryAfter;
    return f;
  }
  long Unmet = 0, Status = 0;
  Curl.EasyGetinfo(h, CURLINFO_CONDITION_UNMET, &Unmet);
  if (!t.Ftp) Curl.EasyGetinfo(h, CURLINFO_RESPONSE_CODE, &Status);
  curl_off_t FileTime = -1;
  Curl.EasyGetinfo(h, CURLINFO_FILETIME_T, &FileTime);
  f.Ok = true;
  f.Unchanged = Unmet != 0 || Status == 304;
  f.FileTime = static_cast<time_t>(FileTime);
  curl_header* Expires = nullptr;
  if (!t.Ftp && Curl.EasyHeader(h, "Expires", 0, CURLH_HEADER, -1, &Expires) == CURLHE_OK &&
      Expires != nullptr)
    f.Expires = Curl.Getdate(Expires->value, nullptr);
  if (!f.Unchanged) f.Body = std::move(t.Body);
  return f;
}

// libcurl for a transfer, or the reason why there is none.
const TCurlLib* CurlOrWhy(TReason& Why) {
  const TCurlLib* Lib = CurlLib();
  if (Lib == nullptr)
    Why = {TReasonCode::NoDownloadLibrary, 0, TNotDocument::Plain, CurlLibraryFile};
  return Lib;
}

bool RedirectAllowed(const TCurlLib& Curl, const std::string& From, const std::string& To,
                     TRedirects Policy) {
  TOrigin a, b;
  if (!OriginOf(Curl, From, a) || !OriginOf(Curl, To, b)) return false;
  if (a.Scheme == "https" && b.Scheme != "https") return false;
  if (Policy == TRedirects::AnyHost) return true;
  // The same host; its port too unless the redirect goes from http to https.
  return a.Host == b.Host && (a.Scheme == b.Scheme ? a.Port == b.Port : b.Scheme == "https");
}

}  // namespace

bool RedirectAllowed(const std::string& From, const std::string& To, TRedirects Policy) {
  const TCurlLib* Curl = CurlLib();
  return Curl != nullptr && RedirectAllowed(*Curl, From, To, Policy);
}

TFetch HttpFetch(const TFetchContext& c, const std::string& Url, time_t IfModifiedSince,
                 TRedirects Policy) {
  try {
    TReason NoCurl;
    const TCurlLib* Curl = CurlOrWhy(NoCurl);
    if (Curl == nullptr) return Failed(NoCurl);
    const auto Set = Curl->EasySetopt;
    TTransfer t(*Curl, c.Cancel);
    t.MaxBytes = c.Settings.MaxDocumentBytes;
    t.StallMs = c.Settings.HttpReadTimeoutMs;
    t.TimeLimitMs = TimeLimitMs(c);
    t.CutByDeadline = t.TimeLimitMs < c.Settings.TransferTimeLimitMs;
    if (t.TimeLimitMs <= 0) return Failed(TReasonCode::TimeLimitReached);
    TCurlEasy Easy(*Curl);
    if (!Easy) return Failed(TReasonCode::OutOfMemory);
    CURL* h = Easy.get();
    const std::string Agent = c.Settings.UserAgent.empty()
                                  ? "Auroscope/" + Version::VersionText(".")
                                  : c.Settings.UserAgent;
    SetCommon(h, t, c.Settings.HttpConnectTimeoutMs, IfModifiedSince);
    THeaderList Headers(*Curl);
    if (IfModifiedSince > 0) {
      Headers.List = Curl->SlistAppend(nullptr, IfModifiedSinceHeader(IfModifiedSince).c_str());
      Set(h, CURLOPT_HTTPHEADER, Headers.List);
    }
    Set(h, CURLOPT_URL, Url.c_str());
    Set(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // A secure request is never followed to plain http, whatever a header says.
    TOrigin First;
    const bool Secure = OriginOf(*Curl, Url, First) && First.Scheme == "https";
    Set(h, CURLOPT_REDIR_PROTOCOLS_STR, Secure ? "https" : "http,https");
    t.FirstUrl = t.CurrentUrl = Url;
    t.Redirects = Policy;
    Set(h, CURLOPT_HEADERFUNCTION, HeaderLine);
    Set(h, CURLOPT_HEADERDATA, &t);
    Set(h, CURLOPT_FOLLOWLOCATION, 1L);
    Set(h, CURLOPT_MAXREDIRS, 15L);
    Set(h, CURLOPT_FAILONERROR, 1L);
    Set(h, CURLOPT_USERAGENT, Agent.c_str());
    Set(h, CURLOPT_ACCEPT_ENCODING, "");  // every encoding curl can decode
    // Certificates are checked against the system's CA store (curl's default, kept explicit).
    Set(h, CURLOPT_SSL_VERIFYPEER, 1L);
    Set(h, CURLOPT_SSL_VERIFYHOST, 2L);
    return Finish(h, Perform(h, t), t);
  } catch (...) {
    return Failed(TReasonCode::OutOfMemory);
  }
}

TFetch FtpFetch(const TFetchContext& c, const std::string& RemotePath, time_t IfModifiedSince) {
  try {
    const TRetrievalSettings& s = c.Settings;
    TReason NoCurl;
    const TCurlLib* Curl = CurlOrWhy(NoCurl);
    if (Curl == nullptr) return Failed(NoCurl);
    const auto Set = Curl->EasySetopt;
    TTransfer t(*Curl, c.Cancel);
    t.MaxBytes = s.MaxDocumentBytes;
    t.Ftp = true;
    t.Armed = true;
    t.StallMs = s.FtpStallTimeoutMs;
    t.DialogueMs = std::max(s.FtpConnectTimeoutMs, s.FtpReplyTimeoutMs);
    t.TimeLimitMs = TimeLimitMs(c);
    t.CutByDeadline = t.TimeLimitMs < c.Settings.TransferTimeLimitMs;
    if (t.TimeLimitMs <= 0) return Failed(TReasonCode::TimeLimitReached);
    std::string Drive, Dir, FileName;
    SplitPath(RemotePath, Drive, Dir, FileName);
    TCurlEasy Easy(*Curl);
    if (!Easy) return Failed(TReasonCode::OutOfMemory);
    CURL* h = Easy.get();
    // A leading "/" of the URL path is the separator, so "//pub/weekly/" asks for the absolute
    // directory; with the single-CWD method curl sends one CWD to it, then RETR of the name.
    const std::string URL = "ftp://" + s.FtpHost + "/" + Dir + FileName;
    SetCommon(h, t, t.TimeLimitMs, IfModifiedSince);  // the dialogue clock bounds connecting
    Set(h, CURLOPT_URL, URL.c_str());
    Set(h, CURLOPT_PROTOCOLS_STR, "ftp");
    Set(h, CURLOPT_USERNAME, "anonymous");
    Set(h, CURLOPT_PASSWORD, s.FtpPassword.c_str());
    Set(h, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
    Set(h, CURLOPT_TRANSFERTEXT, 1L);
    Set(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, (s.FtpReplyTimeoutMs + 999) / 1000);
    return Finish(h, Perform(h, t), t);
  } catch (...) {
    return Failed(TReasonCode::OutOfMemory);
  }
}

}  // namespace Geomag
