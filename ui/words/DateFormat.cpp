#include "ui/words/DateFormat.h"

#include <QCoreApplication>
#include <QDate>
#include <algorithm>
#include <cmath>

QString TimeSeparator(const QLocale& Locale) {
  const QString f = Locale.timeFormat(QLocale::ShortFormat);
  const qsizetype h = f.indexOf(QLatin1Char('h'), 0, Qt::CaseInsensitive);
  if (h >= 0) {
    qsizetype i = h;
    while (i < f.size() && f[i].toLower() == QLatin1Char('h')) ++i;
    if (i < f.size() && !f[i].isLetter()) return QString(f[i]);
  }
  return QStringLiteral(":");
}

QString FormatDateTime(const QString& Pattern, TDateTime DT, const QLocale& Locale) {
  const DateTime::TDateTimeFields f = DateTime::DecodeDateTime(DT);
  const QDate Date(f.Year, f.Month, f.Day);
  auto Two = [](int v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); };
  QString Out;
  qsizetype i = 0;
  while (i < Pattern.size()) {
    const QChar c = Pattern[i];
    if (c == QLatin1Char('"')) {
      const qsizetype End = Pattern.indexOf(QLatin1Char('"'), i + 1);
      const qsizetype Stop = End < 0 ? Pattern.size() : End;
      Out += Pattern.mid(i + 1, Stop - i - 1);
      i = Stop + 1;
      continue;
    }
    if (c == QLatin1Char(':')) {
      Out += TimeSeparator(Locale);
      ++i;
      continue;
    }
    const QChar l = c.toLower();
    if (l != QLatin1Char('y') && l != QLatin1Char('m') && l != QLatin1Char('d') &&
        l != QLatin1Char('h') && l != QLatin1Char('n')) {
      Out += c;
      ++i;
      continue;
    }
    qsizetype n = 0;
    while (i + n < Pattern.size() && Pattern[i + n].toLower() == l) ++n;
    i += n;
    if (l == QLatin1Char('y')) {
      Out +=
          n <= 2 ? Two(f.Year % 100) : QString::number(f.Year).rightJustified(4, QLatin1Char('0'));
    } else if (l == QLatin1Char('m')) {
      if (n >= 4) {
        Out += Locale.monthName(f.Month, QLocale::LongFormat);
      } else if (n == 3) {
        Out += Locale.monthName(f.Month, QLocale::ShortFormat);
      } else {
        Out += n == 2 ? Two(f.Month) : QString::number(f.Month);
      }
    } else if (l == QLatin1Char('d')) {
      if (n >= 6) {
        Out += Locale.toString(Date, QLocale::LongFormat);
      } else if (n == 5) {
        Out += Locale.toString(Date, QLocale::ShortFormat);
      } else if (n == 4) {
        Out += Locale.dayName(f.DayOfWeek, QLocale::LongFormat);
      } else if (n == 3) {
        Out += Locale.dayName(f.DayOfWeek, QLocale::ShortFormat);
      } else {
        Out += n == 2 ? Two(f.Day) : QString::number(f.Day);
      }
    } else if (l == QLatin1Char('h')) {
      Out += n >= 2 ? Two(f.Hour) : QString::number(f.Hour);
    } else {
      Out += n >= 2 ? Two(f.Min) : QString::number(f.Min);
    }
  }
  return Out;
}

namespace {

struct TTr {
  Q_DECLARE_TR_FUNCTIONS(DateFormat)
};

}  // namespace

QString WeekdayDatePattern() {
  //: A date with its weekday, as "Mon 5 Jan" (chart labels). Pattern letters: d day, dd two-digit
  //: day, ddd short weekday, m month number, mm two-digit month, mmm short month name; text in
  //: "double quotes" is copied; other characters stay as they are.
  return TTr::tr("ddd d mmm", "date pattern");
}

QString WeekdayDateTimePattern() {
  //: A date with its weekday and a time, as "Mon 5 Jan 14:30". Pattern letters: d day, ddd short
  //: weekday, m month number, mmm short month name, hh hour (24 h), nn minute, ":" the
  //: language's time separator; text in "double quotes" is copied.
  return TTr::tr("ddd d mmm hh:nn", "date and time pattern");
}

QString DateTimePattern() {
  //: A date and a time, as "5 Jan 14:30". Pattern letters: d day, m month number, mmm short
  //: month name, hh hour (24 h), nn minute, ":" the language's time separator; text in
  //: "double quotes" is copied.
  return TTr::tr("d mmm hh:nn", "date and time pattern");
}

long AgeMinutes(TDateTime Then, TDateTime Now) {
  return std::max(0L, std::lround((Now - Then) * 1440));
}

TAgeUnits AgeUnitsOf(long Minutes) {
  Minutes = std::max(0L, Minutes);
  if (Minutes < 60) return {TAgeUnits::Minutes, static_cast<int>(Minutes)};
  if (Minutes < 48 * 60) return {TAgeUnits::Hours, static_cast<int>(Minutes / 60)};
  return {TAgeUnits::Days, static_cast<int>(Minutes / (24 * 60))};
}

namespace {

// An age's words in each unit (in TAgeUnits' order) and the context of their translations.
struct TAgeTexts {
  const char* Context;
  struct {
    const char* Source;
    const char* Comment;
  } Unit[3];
};
// The ages' words were first the panels' ("Panel"), the words of how long ago the data panel's;
// each keeps its translations there.
constexpr TAgeTexts AgeTexts = {
    "Panel",
    {
        //: An age in minutes, as 20 min, in Forecast issued 20 min ago and in --format's {age}
        QT_TRANSLATE_N_NOOP3("Panel", "%n min", "age"),
        //: An age in hours, as 23 h
        QT_TRANSLATE_N_NOOP3("Panel", "%n h", "age"),
        //: An age in days, as 4 days
        QT_TRANSLATE_N_NOOP3("Panel", "%n days", "age"),
    }};
// "ago" rather than "old": the age then agrees with no noun (a forecast, an observation, a
// message, the solar wind) in any language.
constexpr TAgeTexts AgoTexts = {
    "Main::TDataPanel",
    {
        //: How long ago something was issued or measured: %n minutes, as 20 min ago; said of a
        //: forecast, an observation, a message or the solar wind alike
        QT_TRANSLATE_N_NOOP3("Main::TDataPanel", "%n min ago", "age"),
        //: How long ago something was issued or measured: %n hours, as 23 h ago
        QT_TRANSLATE_N_NOOP3("Main::TDataPanel", "%n h ago", "age"),
        //: How long ago something was issued or measured: %n days, as 4 days ago
        QT_TRANSLATE_N_NOOP3("Main::TDataPanel", "%n days ago", "age"),
    }};

QString AgeIn(const TAgeTexts& Texts, long Minutes) {
  const TAgeUnits Age = AgeUnitsOf(Minutes);
  const auto& Unit = Texts.Unit[Age.Unit];
  return QCoreApplication::translate(Texts.Context, Unit.Source, Unit.Comment, Age.Count);
}

}  // namespace

QString AgeWords(long Minutes) { return AgeIn(AgeTexts, Minutes); }

QString AgoWords(long Minutes) { return AgeIn(AgoTexts, Minutes); }
