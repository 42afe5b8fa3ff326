#include "support/RTime.h"

#include <time.h>

#include <cmath>

namespace RTime {

namespace {

TDateTime Encode(const tm& t, int MSec) {
  return DateTime::EncodeDateTime(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min,
                                  t.tm_sec > 59 ? 59 : t.tm_sec, MSec);
}

timespec Now() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return ts;
}

}  // namespace

TDateTime UTCNow() {
  const timespec ts = Now();
  tm u{};
  gmtime_r(&ts.tv_sec, &u);
  return Encode(u, 0);
}

double LocalUTCOffset() {
  tm u{}, l{};
  for (int Try = 0; Try < 5; ++Try) {
    const timespec a = Now();
    gmtime_r(&a.tv_sec, &u);
    const timespec b = Now();
    localtime_r(&b.tv_sec, &l);
    if (u.tm_sec == l.tm_sec) break;
  }
  return Encode(l, 0) - Encode(u, 0);
}

double LocalUTCOffsetAt(TDateTime UTC) {
  // Whole seconds since 1970 of the instant; TDateTime 25569 is 1 January 1970.
  const auto Seconds = static_cast<time_t>(std::llround((UTC - 25569.0) * 86400.0));
  tm u{}, l{};
  if (gmtime_r(&Seconds, &u) == nullptr || localtime_r(&Seconds, &l) == nullptr) return 0;
  return Encode(l, 0) - Encode(u, 0);
}

std::string ZoneAbbreviationAt(TDateTime UTC) {
  const auto Seconds = static_cast<time_t>(std::llround((UTC - 25569.0) * 86400.0));
  tm l{};
  if (localtime_r(&Seconds, &l) == nullptr || l.tm_zone == nullptr) return {};
  const std::string Name = l.tm_zone;
  // A zone without an abbreviation is named by its offset ("+04", "-0330"): no name.
  if (Name.empty() || Name[0] == '+' || Name[0] == '-') return {};
  return Name;
}

TDateTime LocalNow() {
  const timespec ts = Now();
  tm l{};
  localtime_r(&ts.tv_sec, &l);
  return Encode(l, static_cast<int>(ts.tv_nsec / 1000000));
}

}  // namespace RTime
