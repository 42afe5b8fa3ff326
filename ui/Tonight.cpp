/*
 * Builds the one-line tonight summary for the user's place. The next night from NextNights is
 * judged against the table and the place's thirds, then the summary gives the dark hours, the
 * highest forecast slot, the Kp needed overhead and the verdict, all in local times.
 */
#include "ui/Tonight.h"

#include "ui/DateFormat.h"
#include "ui/KpText.h"

namespace Main {

QString DarkHoursText(const Geomag::TDarkness& Dark, double LocalOffset) {
  // A Whole night reads "all night" instead of a From–To span.
  if (Dark.Whole) return QStringLiteral("all night");
  const QString Pattern = QStringLiteral("hh:nn");
  return FormatDateTime(Pattern, Dark.From + LocalOffset) + QChar(0x2013) +
         FormatDateTime(Pattern, Dark.To + LocalOffset);
}

QString TonightText(const TUserPlace& Place, const Geomag::TDayTable& Table, TDateTime UTC,
                    double LocalOffset) {
  if (!Place.IsSet()) return {};
  const AppIni::TPlace& p = Place.Place();
  const QString Name =
      p.Name.empty() ? QStringLiteral("your place") : QString::fromStdString(p.Name);
  const auto Nights = Geomag::NextNights(p.Latitude, p.Longitude, UTC, LocalOffset, 1);
  // Empty when the place is unset or no night comes back.
  if (Nights.empty()) return {};
  const Geomag::TNightOutlook o = Geomag::JudgeNight(Nights.front(), Table, Place.Thirds());
  const QString Dot = QStringLiteral(" \u00B7 ");
  QString Text = QStringLiteral("Tonight at %1: ").arg(Name);
  // NoDarkness ends the text early, with no Kp or verdict.
  if (o.Verdict == Geomag::TVerdict::NoDarkness)
    return Text + QStringLiteral("no darkness tonight (light summer night)");
  Text += QStringLiteral("dark ") + DarkHoursText(o.Night.Dark, LocalOffset);
  // Below 0 means no forecast value in the dark hours; the slot shows as start to start plus 0.125
  // day, its three hours.
  if (o.MaxThirds >= 0) {
    const QString Pattern = QStringLiteral("hh:nn");
    Text +=
        Dot + QStringLiteral("highest forecast Kp %1 at %2%3%4")
                  .arg(KpThirdsText(o.MaxThirds), FormatDateTime(Pattern, o.MaxSlot + LocalOffset))
                  .arg(QChar(0x2013))
                  .arg(FormatDateTime(Pattern, o.MaxSlot + 0.125 + LocalOffset));
  } else {
    Text += Dot + QStringLiteral("no forecast for the dark hours");
  }
  // A negative place thirds reads as needing more than Kp 9.
  Text += Dot + (Place.Thirds() >= 0
                     ? QStringLiteral("overhead needs %1").arg(KpThirdsText(Place.Thirds()))
                     : QStringLiteral("overhead needs more than Kp 9"));
  return Text + QStringLiteral(": ") + QString::fromLatin1(Geomag::VerdictText(o.Verdict));
}

}  // namespace Main
