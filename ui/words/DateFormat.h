// Date and time texts in the run-time library's pattern language, with the day and month
// names, the long date format and the time separator of the user's locale:
//   yyyy  four-digit year        mm    two-digit month      mmm    short month name
//   d     day without zero       dd    two-digit day        ddd    short day name
//   dddd  full day name          dddddd  the locale's long date format
//   hh    two-digit hour (24 h)  nn    two-digit minute     :      the locale's time separator
//   "..." copied unchanged; any other character is copied as it is.
#pragma once

#include <QLocale>
#include <QString>

#include "support/DateTime.h"

QString FormatDateTime(const QString& Pattern, TDateTime DT, const QLocale& Locale = QLocale());
// The time separator of a locale: the character after the hours in its short time format.
QString TimeSeparator(const QLocale& Locale);

// The short date patterns in the program's language (each language has its own order and
// punctuation: "Mon 5 Jan", "Mo., 5. Jan.", "ma 5.1."), in the pattern language above.
// A day with its weekday: the chart's day labels, a watch's days.
QString WeekdayDatePattern();
// A weekday, its date and a time: notifications, the messages' list.
QString WeekdayDateTimePattern();
// A date and a time: issue times and samples in the data panel.
QString DateTimePattern();

// How long before Now the instant Then was, in whole minutes: rounded first, so that 25 hours
// in days and fractions is not 24.99; 0 for a Then after Now.
long AgeMinutes(TDateTime Then, TDateTime Now);
// The unit an age in whole minutes is said in: minutes below an hour, hours below two days, else
// days, with the whole count of that unit (a negative age counts as 0). Every age in words
// follows it.
struct TAgeUnits {
  enum TUnit { Minutes, Hours, Days };
  TUnit Unit = Minutes;
  int Count = 0;
};
TAgeUnits AgeUnitsOf(long Minutes);
// An age in whole minutes as the program's language says it, with its plural: "40 min", "31 h",
// "4 days" (AgeUnitsOf). It agrees with no noun, so it stands in "… ago" and "… old" alike.
QString AgeWords(long Minutes);
// The same as how long ago: "40 min ago", "31 h ago", "4 days ago"; each language puts its
// "ago" where it goes ("vor 40 Min.").
QString AgoWords(long Minutes);
