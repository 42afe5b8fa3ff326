// The cloud forecast's retrieval from the weather host (MET Norway's Locationforecast 2.0):
// the request for a place, the program's name for that service, and the stamp kept beside the
// stored copy (when it expires and for which place it was asked). The download itself is
// TRetriever::FetchClouds.
#pragma once

#include <string>

#include "geomag/sky/CloudForecast.h"
#include "support/AppIni.h"
#include "support/DateTime.h"

namespace AppIni {
class TSettings;
}

namespace Geomag {

constexpr const char* CloudsUrlPath = "/weatherapi/locationforecast/2.0/compact";
constexpr const char* CloudsStampName = "NowClouds.stamp";
// The project's page, as data/io.github.tavelyn.Auroscope.metainfo.xml gives it.
constexpr const char* ProjectPage = "https://github.com/tavelyn/auroscope";
// When the service gives no readable Expires: ask again after this long (days). An Expires
// further ahead than CloudsLongestWait is cut to it, so a wrong one cannot stop the clouds.
constexpr double CloudsDefaultWait = 1.0 / 24;
constexpr double CloudsLongestWait = 1.0;

// "Auroscope/1.2.0 (+https://github.com/tavelyn/auroscope)": the program, its version and its
// page, as the service asks every client to name itself.
std::string CloudsUserAgent();
// Degrees rounded to two decimals, with a point whatever the locale, without trailing zeros
// ("69.65", "-3.2", "0"; never "-0"). "" for a value that is not finite.
std::string CoordinateText(double Degrees);
// True when the place can be asked for: both finite, the latitude within ±90 and the longitude
// within ±180.
bool CloudsPlaceValid(double Latitude, double Longitude);
// "?lat=69.65&lon=18.96" for the place (as CoordinateText gives them); "" for an invalid place.
std::string CloudsQuery(double Latitude, double Longitude);

// The longest the service's Retry-After is honoured (days): a wrong one cannot stop the clouds.
constexpr double CloudsLongestRetryAfter = 1.0;

// The stamp beside the stored copy.
struct TCloudsStamp {
  bool Read = false;                // a stamp was there and read whole
  TDateTime Expires = 0;            // UTC: no request for the same place before this
  std::string Latitude, Longitude;  // the place asked for, as CoordinateText gave it; "" for none
  // UTC: no request at all before this, for any place (the service's Retry-After on 429 or
  // 503); 0 for none.
  TDateTime NotBefore = 0;
};
// The stamp at Path; Read false when it is missing or any line is not as written. A stamp with
// only NotBefore (a refused first request) reads, for no place.
TCloudsStamp ReadCloudsStamp(const std::string& Path);
// Writes the stamp atomically; false (the previous one intact) when it cannot.
bool WriteCloudsStamp(const std::string& Path, const TCloudsStamp& Stamp);
// True when the stamp was read and names the place (rounded as in the request).
bool SameCloudsPlace(const TCloudsStamp& Stamp, double Latitude, double Longitude);
// When to ask again after an answer with Expires (seconds since 1970, -1 for none) received at
// Now (UTC): Expires, not before Now and at most CloudsLongestWait ahead; Now +
// CloudsDefaultWait without one.
TDateTime CloudsExpiry(time_t Expires, TDateTime Now);

// The stamp's NotBefore after a 429 or 503 at Now (UTC) with a Retry-After of Seconds (-1 for
// none): Now + Seconds, at most CloudsLongestRetryAfter ahead; Now without one.
TDateTime CloudsNotBefore(long long Seconds, TDateTime Now);

// True when a cloud download is due: [Weather] Clouds is 1, the place is set and valid, Now (UTC)
// is not before the stamp's NotBefore, and the stamp is not for this place or has expired at
// Now. The caller asks this before FetchClouds, which refuses on the same grounds.
bool CloudsDue(const AppIni::TSettings& Settings, const AppIni::TPlace& Place, TDateTime Now,
               const TCloudsStamp& Stamp);

// The stored forecast of the data folder DataDir (ending in '/') for the place: as LoadClouds,
// but Stored false when the stamp is missing or for another place (the copy answers another
// question).
TStoredClouds LoadCloudsFor(const std::string& DataDir, double Latitude, double Longitude);

}  // namespace Geomag
