#include "support/DateTime.h"

#include <cmath>

namespace DateTime {

namespace {

// Days from 1970-01-01 to a proleptic Gregorian date (Howard Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& Year, int& Month, int& Day) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  Day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  Month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  Year = static_cast<int>(y + (Month <= 2));
}

constexpr int64_t Epoch1899 = -25569;  // 1899-12-30 counted from 1970-01-01

}  // namespace

bool IsLeapYear(int Year) { return (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0; }

int DaysInMonth(int Year, int Month) {
  static const int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (Month < 1 || Month > 12) return 0;
  return Days[Month - 1] + (Month == 2 && IsLeapYear(Year) ? 1 : 0);
}

bool TryEncodeDate(int Year, int Month, int Day, TDateTime& Out) {
  if (Year < 1 || Year > 9999 || Month < 1 || Month > 12 || Day < 1 ||
      Day > DaysInMonth(Year, Month))
    return false;
  Out = static_cast<double>(
      DaysFromCivil(Year, static_cast<unsigned>(Month), static_cast<unsigned>(Day)) - Epoch1899);
  return true;
}

bool TryEncodeTime(int Hour, int Min, int Sec, int MSec, TDateTime& Out) {
  if (Hour < 0 || Hour > 23 || Min < 0 || Min > 59 || Sec < 0 || Sec > 59 || MSec < 0 || MSec > 999)
    return false;
  Out = (Hour * 3600000.0 + Min * 60000.0 + Sec * 1000.0 + MSec) / MSecsPerDay;
  return true;
}

TDateTime EncodeDateTime(int Year, int Month, int Day, int Hour, int Min, int Sec, int MSec) {
  TDateTime d = 0, t = 0;
  TryEncodeDate(Year, Month, Day, d);
  TryEncodeTime(Hour, Min, Sec, MSec, t);
  return d + t;
}

int DayOfTheWeek(TDateTime dt) {
  const int64_t d = static_cast<int64_t>(std::floor(dt));
  // 30 December 1899 was a Saturday (6).
  return static_cast<int>(((d + 5) % 7 + 7) % 7) + 1;
}

TDateTimeFields DecodeDateTime(TDateTime dt) {
  TDateTimeFields f{};
  // Rounded to the millisecond over the whole value, so 23:59:59.9996 becomes the next day.
  const int64_t ms = std::llround(dt * MSecsPerDay);
  int64_t days = ms / 86400000;
  int64_t rest = ms % 86400000;
  if (rest < 0) rest = -rest;  // negative dates carry a positive time part
  CivilFromDays(days + Epoch1899, f.Year, f.Month, f.Day);
  f.Hour = static_cast<int>(rest / 3600000);
  f.Min = static_cast<int>(rest / 60000 % 60);
  f.Sec = static_cast<int>(rest / 1000 % 60);
  f.MSec = static_cast<int>(rest % 1000);
  f.DayOfWeek = static_cast<int>(((days + 5) % 7 + 7) % 7) + 1;
  return f;
}

}  // namespace DateTime
