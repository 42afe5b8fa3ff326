// Retrieval of the three documents: the daily indices and the forecast by HTTP(S), the outlook by
// anonymous FTP with the web copy as fallback. Each document is downloaded into memory, checked
// and only then stored atomically, so a failed or wrong answer never replaces a stored document.
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <exception>
#include <functional>

#include "geomag/net/Fetch.h"
#include "geomag/net/FetchTarget.h"
#include "geomag/net/Geomag.h"
#include "geomag/space/NextHour.h"
#include "support/Debug.h"
#include "support/Settings.h"
#include "support/TextFile.h"
#include "support/Version.h"

namespace Geomag {

using Clock = std::chrono::steady_clock;

namespace {

std::string BaseOf(const std::string& Host) {
  return Host.find("://") == std::string::npos ? "http://" + Host : Host;
}

}  // namespace

std::string TRetrievalSettings::HttpBase() const { return BaseOf(HttpHost); }
std::string TRetrievalSettings::WeatherBase() const { return BaseOf(WeatherHost); }
std::string TRetrievalSettings::GfzBase() const { return BaseOf(GfzHost); }

TRetrievalSettings TRetrievalSettings::From(const AppIni::TSettings& Settings) {
  TRetrievalSettings r;
  r.HttpHost = Settings.Text(AppIni::TKey::HttpHost);
  r.FtpHost = Settings.Text(AppIni::TKey::FtpHost);
  r.FtpPassword = Settings.Text(AppIni::TKey::FtpPassword);
  r.WeatherHost = Settings.Text(AppIni::TKey::WeatherHost);
  r.Clouds = Settings.Int(AppIni::TKey::WeatherClouds) == 1;
  r.GfzHost = Settings.Text(AppIni::TKey::GfzHost);
  return r;
}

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

namespace {

// A server's modification time is taken only from 1990 to one day past the present.
bool PlausibleServerTime(time_t t) {
  constexpr time_t Year1990 = 631152000;
  return t >= Year1990 && t <= time(nullptr) + 86400;
}

// True when the stored copy is there, no larger than MaxBytes, and still reads as what it
// should be.
bool StoredCopyReads(const TCheck& Check, const std::string& FileName, size_t MaxBytes) {
  std::string Bytes;
  return TextFile::ReadFileBytes(FileName, Bytes, MaxBytes) == TextFile::TReadResult::Ok &&
         Check(Bytes).Ok();
}

// The time for a conditional request: the stored copy's modification time when it still reads
// and the time is a server's; 0 (ask for the whole file) otherwise, so a damaged file is
// replaced and a time never given by a server is not trusted. A server's time is stored in
// whole seconds; a file that kept the time it was written at has a fraction of a second, which
// marks it as such.
time_t ConditionalTime(const TCheck& Check, const std::string& FileName, size_t MaxBytes) {
  struct stat st;
  if (stat(FileName.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  if (st.st_mtim.tv_nsec != 0 || !PlausibleServerTime(st.st_mtime)) return 0;
  return StoredCopyReads(Check, FileName, MaxBytes) ? st.st_mtime : 0;
}

// True when every source of a failed attempt ended only because the retrieval's time was up.
bool OnlyTheTimeLimit(const TDocReport& Report) {
  return Report.Outcome == TDocOutcome::Failed && !Report.Why.empty() &&
         std::all_of(Report.Why.begin(), Report.Why.end(), [](const TSourceReason& w) {
           return w.Reason.Code == TReasonCode::TimeLimitReached;
         });
}

}  // namespace

TRetriever::TRetriever(TRetrievalSettings Settings, const TDocumentSet& Documents,
                       const TClock& Clock)
    : Settings_(std::move(Settings)), Documents_(Documents), Clock_(Clock) {}

TRetrievalSettings TRetriever::Settings() const {
  const std::lock_guard<std::mutex> Hold(Lock_);
  return Settings_;
}

void TRetriever::SetSettings(TRetrievalSettings Settings) {
  const std::lock_guard<std::mutex> Hold(Lock_);
  Settings_ = std::move(Settings);
}

TDocReport TRetriever::FetchDocument(const TRetrievalSettings& Net, TDocKind Kind,
                                     TDeadline Deadline, const std::atomic<bool>& Cancel,
                                     bool& StoreFailed) const {
  TFetchTarget t;
  switch (Kind) {
    case TDocKind::History:
      t.Sources.push_back({false, Net.HttpBase() + HistoryUrlPath});
      break;
    case TDocKind::Forecast:
      t.Sources.push_back({false, Net.HttpBase() + ForecastUrlPath});
      break;
    case TDocKind::Outlook:
      if (!Net.FtpHost.empty()) t.Sources.push_back({true, OutlookFtpPath});
      t.Sources.push_back({false, Net.HttpBase() + OutlookUrlPath});
      break;
  }
  t.Check = [Kind](const std::string& Bytes) { return CheckDocumentReason(Kind, Bytes); };
  t.FileName = Documents_.Path(Kind);
  t.StoredCap = MaxStoredDocumentBytes;
  t.Name = DocumentFileNames[static_cast<int>(Kind)];
  t.AsLines = true;
  return FetchFile(Net, t, Deadline, Cancel, StoreFailed);
}

// GFZ's answer for Index over its period at the clock's present; redirects to any host are
// followed (the service's old host sends requests on to the new one).
TDocReport TRetriever::FetchGfz(const TRetrievalSettings& Net, TGfzIndex Index, TDeadline Deadline,
                                const std::atomic<bool>& Cancel) const {
  const TDateTime At = Clock_.UTCNow();
  TRetrievalSettings Gfz = Net;
  Gfz.MaxDocumentBytes = GfzByteCap;
  TFetchTarget t;
  t.Sources.push_back({false, Net.GfzBase() + GfzRequest(Index, GfzPeriodAt(Index, At))});
  t.Check = [Index, At](const std::string& Bytes) { return ReadGfzAt(Index, Bytes, At).Why; };
  t.FileName = Documents_.GfzPath(Index);
  t.StoredCap = GfzByteCap;
  t.Name = GfzFileNames[static_cast<int>(Index)];
  t.AsLines = false;
  bool StoreFailed = false;
  return FetchFile(Gfz, t, Deadline, Cancel, StoreFailed);
}

// Fetches one file from its sources in turn until one gives it whole and it checks out; stores
// it. StoreFailed is set when it arrived but could not be stored.
TDocReport TRetriever::FetchFile(const TRetrievalSettings& Net, const TFetchTarget& Target,
                                 TDeadline Deadline, const std::atomic<bool>& Cancel,
                                 bool& StoreFailed) const {
  const std::string& FileName = Target.FileName;
  const TFetchContext Context{Net, Deadline, Cancel};
  TDocReport Report;
  Report.AttemptTime = Clock_.UTCNow();
  const time_t Since =
      Target.Unconditional ? 0 : ConditionalTime(Target.Check, FileName, Target.StoredCap);
  auto Fail = [&Report](bool Ftp, TReason Why) { Report.Why.push_back({Ftp, std::move(Why)}); };
  for (const auto& Src : Target.Sources) {
    if (Cancel.load()) {
      Report.Why.clear();
      Fail(false, {TReasonCode::Cancelled});
      break;
    }
    TFetch f = Src.Ftp
                   ? FtpFetch(Context, Src.Where, Since)
                   : HttpFetch(Context, Src.Where, Since,
                               Target.SameHostOnly ? TRedirects::SameHost : TRedirects::AnyHost);
    // A busy server's wish to be left alone for a while (too many requests, unavailable).
    if (Target.RetryAfter != nullptr && f.Why.Code == TReasonCode::HttpStatus &&
        (f.Why.Value == 429 || f.Why.Value == 503))
      *Target.RetryAfter = f.RetryAfterSeconds;
    if (f.Ok && !f.Unchanged) f.Why = Target.Check(f.Body);
    if (f.Ok && f.Unchanged) {
      // "Unchanged" only means something while the stored copy is there and still reads.
      if (StoredCopyReads(Target.Check, FileName, Target.StoredCap)) {
        Report.Outcome = TDocOutcome::Unchanged;
        if (Target.Expires != nullptr) *Target.Expires = f.Expires;
        return Report;
      }
      f.Ok = false;
      f.Why = {TReasonCode::UnchangedWithoutCopy};
    }
    if (f.Ok && f.Why.Ok()) {
      // FTP's ASCII transfer already gives local text; an HTTP text document is stored as
      // CR LF lines, anything else as it came.
      const std::string Bytes = Src.Ftp || !Target.AsLines ? f.Body : StoredText(f.Body);
      if (!TextFile::WriteFileAtomic(FileName, Bytes)) {
        StoreFailed = true;
        Report.Outcome = TDocOutcome::Failed;
        Report.Why = {{false, {TReasonCode::CannotStore, 0, TNotDocument::Plain, Target.Name}}};
        Report.Reason = ReasonText(Report.Why.front().Reason);
        return Report;
      }
      if (PlausibleServerTime(f.FileTime)) {
        // The server's time becomes the file's, for the next conditional request; an
        // implausible one is not taken, the file keeps the time it was written, and the next
        // request asks for the whole file.
        const timespec Times[2] = {{f.FileTime, 0}, {f.FileTime, 0}};
        utimensat(AT_FDCWD, FileName.c_str(), Times, 0);
      }
      Report.Outcome = TDocOutcome::New;
      Report.Why.clear();
      if (Target.Expires != nullptr) *Target.Expires = f.Expires;
      return Report;
    }
    Fail(Src.Ftp, f.Why);
  }
  Report.Outcome = TDocOutcome::Failed;
  // In words: "FTP: FTP login refused; then HTTP 404".
  for (const auto& w : Report.Why) {
    if (!Report.Reason.empty()) Report.Reason += "; then ";
    Report.Reason += (w.Ftp ? "FTP: " : "") + ReasonText(w.Reason);
  }
  return Report;
}

namespace {
void Log(const char* Name, const TDocReport& r) {
  Debug::DebugWriteln(std::string("FetchNow ") + Name + ": " + OutcomeText(r.Outcome) +
                      (r.Reason.empty() ? "" : ", " + r.Reason));
}
}  // namespace

TNowReport TRetriever::FetchNow(const std::atomic<bool>& Cancel) const {
  TNowReport Report;
  try {
    const TRetrievalSettings Now = Settings();
    const TDeadline Deadline = Clock::now() + std::chrono::milliseconds(Now.RetrievalTimeLimitMs);
    // The present the products are checked against: one refused as dated ahead keeps the copy.
    const TDateTime At = Clock_.UTCNow();
    for (TFeedKind Kind : FeedKinds) {
      if (Cancel.load()) break;
      const int k = static_cast<int>(Kind);
      // Each product has its own size cap; everything else is as for the documents.
      TRetrievalSettings Net = Now;
      Net.MaxDocumentBytes = FeedByteCaps[k];
      TFetchTarget t;
      t.Sources.push_back({false, Net.HttpBase() + FeedUrlPaths[k]});
      t.Check = [Kind, At](const std::string& Bytes) { return ReadFeedAt(Kind, Bytes, At).Why; };
      t.FileName = Documents_.FeedPath(Kind);
      t.StoredCap = StoredFeedCap(Kind);
      t.Name = FeedFileNames[k];
      t.AsLines = false;
      bool StoreFailed = false;
      Report.Feed[k] = FetchFile(Net, t, Deadline, Cancel, StoreFailed);
      Log(FeedFileNames[k], Report.Feed[k]);
    }
    // The aurora grid, the messages, the X-ray flux and the scales: the same path, each with its
    // own check and cap.
    struct TExtra {
      const char* UrlPath;
      std::string FileName;
      const char* Name;
      size_t Cap;
      TCheck Check;
      TDocReport& Into;
    };
    const TExtra Extras[] = {
        {AuroraGridUrlPath, Documents_.AuroraPath(), AuroraGridFileName, AuroraGridByteCap,
         // A grid dated far from the clock would be shown as the present: refused, the stored
         // copy kept.
         [this](const std::string& Bytes) {
           const TAuroraGridRead r = ReadAuroraGrid(Bytes);
           return r.Why.Ok() ? AuroraGridTimesAt(r.Grid, Clock_.UTCNow()) : r.Why;
         },
         Report.Aurora},
        {MessagesUrlPath, Documents_.MessagesPath(), MessagesFileName, MessagesByteCap,
         [](const std::string& Bytes) { return ReadMessages(Bytes).Why; }, Report.Messages},
        {PropagatedWindUrlPath, Documents_.DataDir() + PropagatedWindFileName,
         PropagatedWindFileName, PropagatedWindByteCap,
         [At](const std::string& Bytes) { return ReadPropagatedWindAt(Bytes, At).Why; },
         Report.PropagatedWind},
        {HemiPowerUrlPath, Documents_.DataDir() + HemiPowerFileName, HemiPowerFileName,
         HemiPowerByteCap,
         [At](const std::string& Bytes) { return ReadHemiPowerAt(Bytes, At).Why; },
         Report.HemiPower},
        {XrayUrlPath, Documents_.XrayPath(), XrayFileName, XrayByteCap,
         [At](const std::string& Bytes) { return ReadXrayAt(Bytes, At).Why; }, Report.Xray},
        {ScalesUrlPath, Documents_.ScalesPath(), ScalesFileName, ScalesByteCap,
         [](const std::string& Bytes) { return ReadScales(Bytes).Why; }, Report.Scales}};
    for (const TExtra& e : Extras) {
      if (Cancel.load()) break;
      TRetrievalSettings Net = Now;
      Net.MaxDocumentBytes = e.Cap;
      TFetchTarget t;
      t.Sources.push_back({false, Net.HttpBase() + e.UrlPath});
      t.Check = e.Check;
      t.FileName = e.FileName;
      t.StoredCap = e.Cap;
      t.Name = e.Name;
      t.AsLines = false;
      bool StoreFailed = false;
      e.Into = FetchFile(Net, t, Deadline, Cancel, StoreFailed);
      Log(e.Name, e.Into);
    }
    if (Report.PropagatedWind.Outcome == TDocOutcome::New) KeepWindTrend(Documents_.DataDir());
  } catch (...) {
  }
  return Report;
}

TRetrievalReport TRetriever::Fetch(const std::atomic<bool>& Cancel) const {
  TRetrievalReport Report;
  try {
    const TRetrievalSettings Now = Settings();
    const TDeadline Deadline = Clock::now() + std::chrono::milliseconds(Now.RetrievalTimeLimitMs);
    bool Done[3] = {false, false, false};
    bool StoreFailed = false;
    for (int Attempt = 0; Attempt < 3 && !Cancel.load(); ++Attempt) {
      for (int d = 0; d < 3; ++d) {
        if (Done[d]) continue;
        if (Cancel.load()) break;
        bool DocStoreFailed = false;
        TDocReport r = FetchDocument(Now, DocKinds[d], Deadline, Cancel, DocStoreFailed);
        // An attempt that met only the end of the retrieval's time says nothing new: a
        // document that failed before for a reason of its own keeps that reason.
        if (OnlyTheTimeLimit(r) && Report.Doc[d].Outcome == TDocOutcome::Failed) {
          Report.Doc[d].AttemptTime = r.AttemptTime;
        } else {
          Report.Doc[d] = std::move(r);
        }
        // A document that could not be stored is not downloaded again: the disk will not
        // have changed a moment later.
        Done[d] = Report.Doc[d].Outcome != TDocOutcome::Failed || DocStoreFailed;
        StoreFailed = StoreFailed || DocStoreFailed;
      }
      if (Done[0] && Done[1] && Done[2]) break;
    }
    int Result = 0;
    for (int d = 0; d < 3; ++d) {
      const auto& r = Report.Doc[d];
      if (r.Outcome != TDocOutcome::New && r.Outcome != TDocOutcome::Unchanged) Result = 9999;
      Debug::DebugWriteln(std::string("GetInternetData ") + DocumentFileNames[d] + ": " +
                          OutcomeText(r.Outcome) + (r.Reason.empty() ? "" : ", " + r.Reason));
    }
    if (StoreFailed) Result = 9998;
    Report.Result = Result;
    for (TGfzIndex Index : GfzIndexes) {
      if (Cancel.load() || Now.GfzHost.empty()) break;
      TDocReport& r = Report.Gfz[static_cast<int>(Index)];
      r = FetchGfz(Now, Index, Deadline, Cancel);
      Debug::DebugWriteln(std::string("GetInternetData ") + GfzFileNames[static_cast<int>(Index)] +
                          ": " + OutcomeText(r.Outcome) +
                          (r.Reason.empty() ? "" : ", " + r.Reason));
    }
  } catch (...) {
    Report.Result = 9999;
  }
  return Report;
}

}  // namespace Geomag
