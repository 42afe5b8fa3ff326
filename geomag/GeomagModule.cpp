// The module's state, start-up and shutdown, and the processing order of the stored documents.
#include <curl/curl.h>
#include <sys/stat.h>

#include "AppIni.h"
#include "Debug.h"
#include "Geomag.h"

namespace Geomag {

TGeomag* GeomagData = nullptr;
std::string HistoryFileName, ForecastFileName, OutlookFileName;

TDateTime HistoryIssued = 0, ForecastIssued = 0, OutlookIssued = 0;
int DocumentResults[3] = {0, 0, 0};
const char* const DocumentFileNames[3] = {"GMHistory.txt", "GMForecast.txt", "GMOutlook.txt"};

std::string SwpcHttpHost = "https://services.swpc.noaa.gov";
std::string SwpcFtpHost = "ftp.swpc.noaa.gov";
std::string FtpPassword = "guest";

void Startup() {
  // libcurl's global set-up is not thread-safe: done here, before any download thread runs.
  curl_global_init(CURL_GLOBAL_DEFAULT);
  GeomagData = new TGeomag();
  GeomagData->Clear();
  HistoryFileName = AppIni::AppDataDir + "GMHistory.txt";
  ForecastFileName = AppIni::AppDataDir + "GMForecast.txt";
  OutlookFileName = AppIni::AppDataDir + "GMOutlook.txt";
  SwpcHttpHost = AppIni::ReadIniString("Network", "HttpHost", "https://services.swpc.noaa.gov");
  SwpcFtpHost = AppIni::ReadIniString("Network", "FtpHost", "ftp.swpc.noaa.gov");
  FtpPassword = AppIni::ReadIniString("Network", "FtpPassword", "guest");
}

void Shutdown() {
  TGeomag* g = GeomagData;
  GeomagData = nullptr;
  delete g;
  HistoryFileName.clear();
  ForecastFileName.clear();
  OutlookFileName.clear();
  curl_global_cleanup();
}

int TGeomag::ProcessFiles() {
  Debug::DebugWriteln("-- TGeomag.ProcessFiles()");
  // Every document is read even when one before it failed, so that a missing outlook does not
  // hide a good history and forecast; the order still decides which values a slot keeps.
  DocumentResults[0] = ReadHistoryFile(HistoryFileName);
  DocumentResults[1] = ReadForecastFile(ForecastFileName);
  DocumentResults[2] = ReadOutlookFile(OutlookFileName);
  int Result = 0;
  for (int r : DocumentResults) {
    if (Result == 0) Result = r;
  }
  Debug::DebugWriteln("== TGeomag.ProcessFiles()");
  return Result;
}

bool AnyDocumentStored() {
  for (const std::string* f : {&HistoryFileName, &ForecastFileName, &OutlookFileName}) {
    struct stat st;
    if (stat(f->c_str(), &st) == 0) return true;
  }
  return false;
}

}  // namespace Geomag
