#include "ui/words/Tonight.h"

#include <QCoreApplication>

#include "ui/words/DateFormat.h"
#include "ui/words/KpText.h"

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

QString VerdictWords(Geomag::TVerdict Verdict) {
  switch (Verdict) {
    case Geomag::TVerdict::Possible:
      return TTr::tr("possible", "aurora tonight");
    case Geomag::TVerdict::NotExpected:
      return TTr::tr("not expected", "aurora tonight");
    case Geomag::TVerdict::NoDarkness:
      break;
  }
  return TTr::tr("no darkness", "aurora tonight");
}

QString TonightText(const TUserPlace& Place, const Geomag::TDayTable& Table, TDateTime UTC,
                    const TOffsetAt& OffsetAt) {
  if (!Place.IsSet()) return {};
  const AppIni::TPlace& p = Place.Place();
  const QString Name = p.Name.empty() ? TTr::tr("your place") : Place.NameInText();
  const auto Nights = Geomag::NextNights(p.Latitude, p.Longitude, UTC, 1);
  if (Nights.empty()) return {};
  const Geomag::TNightOutlook o = Geomag::JudgeNight(Nights.front(), Table, Place.Thirds());
  const QString Dot = QStringLiteral(" \u00B7 ");
  QString Text = TTr::tr("Tonight at %1: ").arg(Name);
  if (o.Verdict == Geomag::TVerdict::NoDarkness)
    return Text + TTr::tr("no darkness tonight (light summer night)");
  Text += TTr::tr("dark %1").arg(DarkHoursText(o.Night.Dark, OffsetAt));
  if (o.MaxThirds >= 0) {
    const QString Pattern = QStringLiteral("hh:nn");
    Text +=
        Dot + TTr::tr("highest forecast Kp %1 at %2%3%4", "value, from, dash, to")
                  .arg(KpThirdsText(o.MaxThirds),
                       FormatDateTime(Pattern, o.MaxSlot + OffsetAt(o.MaxSlot)))
                  .arg(QChar(0x2013))
                  .arg(FormatDateTime(Pattern, o.MaxSlot + 0.125 + OffsetAt(o.MaxSlot + 0.125)));
  } else {
    Text += Dot + TTr::tr("no forecast for the dark hours");
  }
  Text += Dot + (Place.Thirds() >= 0 ? TTr::tr("overhead needs %1", "aurora overhead needs a Kp")
                                           .arg(KpThirdsText(Place.Thirds()))
                                     : TTr::tr("overhead needs more than Kp 9"));
  return Text + TTr::tr(": %1", "before the verdict").arg(VerdictWords(o.Verdict));
}

}  // namespace Main
