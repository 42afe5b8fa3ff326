// The module's state, start-up and shutdown, and the processing order of the stored documents.
#include "AppIni.h"
#include "Debug.h"
#include "Geomag.h"

namespace Geomag {

TGeomag* GeomagData = nullptr;
std::string HistoryFileName, ForecastFileName, OutlookFileName;

TDateTime HistoryIssued = 0, ForecastIssued = 0, OutlookIssued = 0;

std::string SwpcHttpHost = "https://services.swpc.noaa.gov";
std::string SwpcFtpHost = "ftp.swpc.noaa.gov";
std::string FtpPassword = "guest";

void Startup() {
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
}

int TGeomag::ProcessFiles() {
  Debug::DebugWriteln("-- TGeomag.ProcessFiles()");
  int Result = ReadHistoryFile(HistoryFileName);
  if (Result == 0) Result = ReadForecastFile(ForecastFileName);
  if (Result == 0) Result = ReadOutlookFile(OutlookFileName);
  Debug::DebugWriteln("== TGeomag.ProcessFiles()");
  return Result;
}

}  // namespace Geomag
