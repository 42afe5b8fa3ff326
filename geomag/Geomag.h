// Geomag: the table of UTC days with their Kp values, the readers of the three stored SWPC
// documents, their processing order, and their retrieval from the network.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "DateTime.h"

namespace Geomag {

constexpr int8_t KpNone = -1;       // no value
constexpr int8_t KpValueMask = 63;  // the Kp 0..9 of a value
constexpr int8_t KpPredicted = 64;  // set on predicted values
constexpr int32_t UTCDateTabSize = 64;

struct TGeomagUTCDateRec {
  TDateTime UTCDate;  // whole UTC day
  int8_t Segment[8];  // Kp of the slots 00-03 .. 21-24
  int8_t MaxKp;       // the day's maximum
  // The same values in thirds of a Kp as SWPC publishes them (4.67 is 14): value and 63 is
  // 0..27, KpPredicted marks a prediction, KpNone no value.
  int8_t Thirds[8];
  int8_t MaxThirds;
};

// The day table: records 0 .. UTCDateCount-1 in strictly ascending date order.
extern TGeomagUTCDateRec (&UTCDateTab)[UTCDateTabSize];
extern int32_t& UTCDateCount;

// Paths of the three stored documents in the data folder, set by Startup.
extern std::string HistoryFileName, ForecastFileName, OutlookFileName;
// Issue times (UTC) of the stored documents as the last ProcessFiles read them; 0 when a
// document was missing or had no readable ":Issued:" line.
extern TDateTime HistoryIssued, ForecastIssued, OutlookIssued;

// The result of each reader (history, forecast, outlook) in the last ProcessFiles, and the
// documents' file names in that order.
extern int DocumentResults[3];
extern const char* const DocumentFileNames[3];
// True when at least one of the three documents exists in the data folder.
bool AnyDocumentStored();

// Retrieval settings: read from the settings file's "Network" section by Startup.
extern std::string SwpcHttpHost;  // "https://services.swpc.noaa.gov"; no scheme means http://
extern std::string SwpcFtpHost;   // "ftp.swpc.noaa.gov"; may carry ":port"; empty: no FTP
extern std::string FtpPassword;   // "guest"
// Waits of each download, in milliseconds.
extern long HttpConnectTimeoutMs;  // 5000: name lookup, connect and TLS handshake
extern long HttpReadTimeoutMs;     // 5000: no data for this long, once the request is sent
extern long FtpConnectTimeoutMs;   // 5000
extern long FtpReplyTimeoutMs;     // 5000: each reply of the FTP control dialogue
extern long FtpStallTimeoutMs;     // 5000: no data for this long, once RETR is sent
extern long TransferTimeLimitMs;   // 30000: a document not whole by then fails
extern long RetrievalTimeLimitMs;  // 120000: all attempts of one GetInternetData together
extern size_t MaxDocumentBytes;    // 1 MiB after decoding; a larger body fails

constexpr const char* HistoryUrlPath = "/text/daily-geomagnetic-indices.txt";
constexpr const char* ForecastUrlPath = "/text/3-day-forecast.txt";
constexpr const char* OutlookFtpPath = "/pub/weekly/27DO.txt";
constexpr const char* OutlookUrlPath = "/text/27-day-outlook.txt";  // the same table by HTTP

// What the last GetInternetData did with each document.
enum class TDocOutcome { NotTried, New, Unchanged, Failed };
struct TDocReport {
  TDocOutcome Outcome = TDocOutcome::NotTried;
  std::string Reason;         // "" for New and Unchanged, else short: "HTTP 403", "file not found"
  TDateTime AttemptTime = 0;  // UTC instant of the last attempt
};
struct TRetrievalReport {
  TDocReport Doc[3];  // history, forecast, outlook
};
// "new", "unchanged", "failed" or "not tried".
const char* OutcomeText(TDocOutcome Outcome);
// Written by GetInternetData before it returns; read it after the call.
extern TRetrievalReport LastRetrieval;

// Asks a running GetInternetData to give up at once (checked every few milliseconds); the
// transfer under way is abandoned and nothing more is stored. Cleared by passing false.
void SetRetrievalCancelled(bool Cancelled);
bool RetrievalCancelled();

class TGeomag {
 public:
  // Empties the table; always 0.
  int Clear();
  // Index of the record of exactly that date, or -1.
  int32_t GetDateIndex(TDateTime DT) const;
  // Slot TimeNdx of record DateNdx, or -1 for indexes out of range.
  int32_t GetKp(int32_t DateNdx, int32_t TimeNdx) const;
  // Kp of the slot containing the instant DT, or -1.
  int32_t GetKp(TDateTime DT) const;
  int32_t GetMaxKp(int32_t DateNdx) const;
  int32_t GetMaxKp(TDateTime DT) const;
  // The twins of GetKp and GetMaxKp in thirds of a Kp (0..27, flagged predicted), or -1.
  int32_t GetKpThirds(int32_t DateNdx, int32_t TimeNdx) const;
  int32_t GetKpThirds(TDateTime DT) const;
  int32_t GetMaxKpThirds(int32_t DateNdx) const;
  int32_t GetMaxKpThirds(TDateTime DT) const;
  // MaxKp and MaxThirds := -1 when a slot is missing, else the largest value, flagged predicted
  // when any slot is.
  static void AssignMaxKp(TGeomagUTCDateRec& DateRec);

  // Reads history, forecast and outlook in that order, each even when one before it failed;
  // 0, or the first failing reader's 9999. Each reader's result goes to DocumentResults.
  int ProcessFiles();

  // Downloads the three documents (up to three attempts, each fetching the documents still
  // missing) and stores each one that arrived whole and reads as its document, atomically:
  // 0 when all three are new or unchanged, 9999 when one is still missing after the third
  // attempt, 9998 when storing one failed. The details go to LastRetrieval.
  int GetInternetData();

 private:
  friend class TGeomagTestAccess;

  // Adds or merges one day: 0, or 9999 when the table is full or the date is 0. A day before
  // the last record is inserted at its place in date order.
  int MergeDateRec(const TGeomagUTCDateRec& DateRec);
  int ReadHistoryFile(const std::string& FileName);
  int ReadForecastFile(const std::string& FileName);
  int ReadOutlookFile(const std::string& FileName);
  // GET of URL with redirects; 0 and the (decoded) body in Text, or 9999 with Text unchanged.
  int HttpGetText(const std::string& URL, std::string& Text);
  // Anonymous FTP download into LocalFileName, replaced only by a complete transfer.
  int FtpGetFile(const std::string& Host, const std::string& RemotePath,
                 const std::string& LocalFileName);
};

extern TGeomag* GeomagData;

// 1..12 for the English month abbreviations in any letter case, else 0.
int MonthNameToNumber(const std::u16string& Text);
// Splits a path at its last separator ('\' or '/') and a drive colon before it; always 0.
int SplitPath(const std::string& Path, std::string& Drive, std::string& Dir, std::string& FileName);
// The text stored for a downloaded body: its lines joined with CR LF and a final CR LF, UTF-8.
std::string StoredText(const std::string& Body);

// The scheme and host part of the HTTP URLs: SwpcHttpHost, with "http://" put before a host
// that names no scheme.
std::string HttpBase();

// Creates GeomagData, empties the table, forms the three paths from AppIni::AppDataDir and
// reads the network settings.
void Startup();
void Shutdown();

}  // namespace Geomag
