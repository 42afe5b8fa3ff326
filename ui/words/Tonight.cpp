#include "ui/words/Tonight.h"

#include <QCoreApplication>

#include "ui/words/DateFormat.h"

namespace Main {

namespace {

struct TTr {
  Q_DECLARE_TR_FUNCTIONS(Tonight)
};

}  // namespace

QString DarkHoursText(const Geomag::TDarkness& Dark, double LocalOffset) {
  return DarkHoursText(Dark, [LocalOffset](TDateTime) { return LocalOffset; });
}

QString DarkHoursText(const Geomag::TDarkness& Dark, const TOffsetAt& OffsetAt) {
  if (Dark.Whole) return TTr::tr("all night");
  const QString Pattern = QStringLiteral("hh:nn");
  return FormatDateTime(Pattern, Dark.From + OffsetAt(Dark.From)) + QChar(0x2013) +
         FormatDateTime(Pattern, Dark.To + OffsetAt(Dark.To));
}

}  // namespace Main
