// TDateTime: days since 30 December 1899 as a double, the fraction being the time of day.
#pragma once

#include <cstdint>

using TDateTime = double;

namespace DateTime {

constexpr double MSecsPerDay = 86400000.0;

// Whole days from 30 December 1899 to the given date; false for an invalid date
// (year outside 1..9999, month outside 1..12, day outside the month).
bool TryEncodeDate(int Year, int Month, int Day, TDateTime& Out);
bool IsLeapYear(int Year);
int DaysInMonth(int Year, int Month);
// Time of day as a fraction of a day; false for fields out of range.
bool TryEncodeTime(int Hour, int Min, int Sec, int MSec, TDateTime& Out);
// Date plus time as the design encodes it (days + rounded fraction).
TDateTime EncodeDateTime(int Year, int Month, int Day, int Hour, int Min, int Sec, int MSec);

// Truncation toward zero and the rest.
inline double Trunc(double v) { return static_cast<double>(static_cast<int64_t>(v)); }
inline double Frac(double v) { return v - Trunc(v); }
inline TDateTime IncDay(TDateTime dt, int Days) { return dt + Days; }

// 1 Monday .. 7 Sunday.
int DayOfTheWeek(TDateTime dt);

struct TDateTimeFields {
  int Year, Month, Day, Hour, Min, Sec, MSec;
  int DayOfWeek;  // 1 Monday .. 7 Sunday
};
// Calendar fields of dt, rounded to the millisecond.
TDateTimeFields DecodeDateTime(TDateTime dt);

}  // namespace DateTime
