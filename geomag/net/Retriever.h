// The retriever: downloads the three documents and stores each one that arrives whole and
// reads as its document, and reports what happened to each.
#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include "geomag/kp/Reason.h"
#include "geomag/space/DocumentSet.h"
#include "geomag/space/NowFeed.h"
#include "geomag/space/Reports.h"
#include "support/Clock.h"

namespace AppIni {
class TSettings;
}

namespace Geomag {

constexpr const char* HistoryUrlPath = "/text/daily-geomagnetic-indices.txt";
constexpr const char* ForecastUrlPath = "/text/3-day-forecast.txt";
constexpr const char* OutlookFtpPath = "/pub/weekly/27DO.txt";
constexpr const char* OutlookUrlPath = "/text/27-day-outlook.txt";  // the same table by HTTP

// Where the documents come from and how long each step may take.
struct TRetrievalSettings {
  std::string HttpHost = "https://services.swpc.noaa.gov";  // no scheme means http://
  std::string FtpHost = "ftp.swpc.noaa.gov";                // may carry ":port"; empty: no FTP
  std::string FtpPassword = "guest";
  // Waits of each download, in milliseconds.
  long HttpConnectTimeoutMs = 5000;  // name lookup, connect and TLS handshake
  long HttpReadTimeoutMs = 5000;     // no data for this long, once the request is sent
  long FtpConnectTimeoutMs = 5000;
  long FtpReplyTimeoutMs = 5000;       // each reply of the FTP control dialogue
  long FtpStallTimeoutMs = 5000;       // no data for this long, once RETR is sent
  long TransferTimeLimitMs = 30000;    // a document not whole by then fails
  long RetrievalTimeLimitMs = 120000;  // all attempts of one Fetch together
  size_t MaxDocumentBytes = 1u << 20;  // after decoding; a larger body fails
  std::string UserAgent;               // empty: "Auroscope/" and the version
  // The weather service's host, and whether its cloud forecast may be asked for at all.
  std::string WeatherHost = "https://api.met.no";
  bool Clouds = false;
  // GFZ Potsdam's web service (the official Kp and Hp30); no scheme means http://; empty: GFZ
  // is not asked (the settings' default names the service).
  std::string GfzHost;

  // Hosts and password of section "Network", the weather host and Clouds of section "Weather",
  // the host of section "GFZ";
  // the waits as above.
  static TRetrievalSettings From(const AppIni::TSettings& Settings);
  // The scheme and host part of the HTTP URLs: HttpHost, with "http://" put before a host that
  // names no scheme.
  std::string HttpBase() const;
  // The same for WeatherHost and GfzHost.
  std::string WeatherBase() const;
  std::string GfzBase() const;
};

struct TFetchTarget;

class TRetriever {
 public:
  // Stores into Documents' folder; Clock stamps the attempts. Both must outlive the retriever.
  TRetriever(TRetrievalSettings Settings, const TDocumentSet& Documents, const TClock& Clock);

  // The settings in force; new ones apply from the next Fetch on.
  TRetrievalSettings Settings() const;
  void SetSettings(TRetrievalSettings Settings);

  // Downloads the three documents (up to three attempts, each fetching the documents still
  // missing) and stores each one that arrived whole and reads as its document, atomically.
  // A failed document reports its last attempt, except that an attempt whose every source met
  // only the end of RetrievalTimeLimitMs keeps the reason of an earlier attempt: "time limit
  // reached" stands only for a document that never failed for a reason of its own.
  // Then, unless GfzHost is empty, GFZ's Kp and Hp30 over their periods at the clock's present
  // (GfzPeriodAt), once each, stored whole and readable as their files; their failures are in
  // Gfz and change no Result.
  // Cancel, checked every few milliseconds, abandons the transfer under way and stores nothing
  // more. Safe to call from a worker thread: it touches no state but the files.
  TRetrievalReport Fetch(const std::atomic<bool>& Cancel) const;
  // Downloads the four real-time products, the aurora grid and the messages from the HTTP
  // host, each once and on its own, and stores each one that arrived whole and reads as its
  // product, atomically. Same bounds, conditional requests and cancelling as Fetch; each
  // product has its own size cap.
  TNowReport FetchNow(const std::atomic<bool>& Cancel) const;
  // Downloads the cloud forecast for the place (degrees, north and east positive) from the
  // weather host and stores it whole and readable as CloudsFileName, with its stamp (expiry and
  // place) beside it (geomag/sky/CloudRetrieval.h). Sends nothing and reports NotTried when Clouds
  // is off, when the place is no place (not finite, or beyond ±90 / ±180), or when the stored stamp
  // is for the same place and has not expired at the clock's present. A stored copy for the same
  // place is asked for conditionally; 304 keeps it (Unchanged). A failure (including a body that
  // does not read as the forecast) changes no file and costs nothing but the clouds; a stamp that
  // cannot be written is Failed with CannotStore. Same bounds and cancelling as FetchNow.
  TDocReport FetchClouds(double Latitude, double Longitude, const std::atomic<bool>& Cancel) const;

 private:
  TDocReport FetchDocument(const TRetrievalSettings& Settings, TDocKind Kind,
                           std::chrono::steady_clock::time_point Deadline,
                           const std::atomic<bool>& Cancel, bool& StoreFailed) const;
  TDocReport FetchGfz(const TRetrievalSettings& Settings, TGfzIndex Index,
                      std::chrono::steady_clock::time_point Deadline,
                      const std::atomic<bool>& Cancel) const;
  TDocReport FetchFile(const TRetrievalSettings& Settings, const TFetchTarget& Target,
                       std::chrono::steady_clock::time_point Deadline,
                       const std::atomic<bool>& Cancel, bool& StoreFailed) const;

  mutable std::mutex Lock_;  // guards Settings_, which the window may change during a Fetch
  TRetrievalSettings Settings_;
  const TDocumentSet& Documents_;
  const TClock& Clock_;
};

}  // namespace Geomag
