/*
 * Turns Kp values from the day table into the tray's picture and tooltip, a list of three-hour
 * slots, and a storm notification. AlertSlots reads the look-ahead slots, which MaxThirds and
 * TStormAlert::Check then use. Check keeps NotifiedLevel_ between calls, so each episode notifies
 * only when its level rises. TNotifier sends the result over the session D-Bus, falling back to
 * Fallback when the bus or the call fails.
 */
#include "ui/StormAlert.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QPainter>
#include <algorithm>

#include "ui/DateFormat.h"
#include "ui/KpChart.h"
#include "ui/KpText.h"

namespace Main {

namespace {

// Gives the free functions here a tr() with the translation context StormAlert, since they are not
// QObjects.
struct TTr {
  Q_DECLARE_TR_FUNCTIONS(StormAlert)
};

}  // namespace

QImage TrayIconImage(int Kp, int Size, const TChartTheme& Theme) {
  QImage Image(Size, Size, QImage::Format_ARGB32);
  Image.fill(Qt::transparent);
  const bool Valid = Kp >= 0 && Kp <= 9;
  QPainter p(&Image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  // An out-of-range Kp takes KpColor(-1); the Valid test also keeps KpClassTab from being indexed
  // with a bad Kp below.
  p.setBrush(ToQColor(Theme.KpColor(Valid ? Kp : -1)));
  p.drawRoundedRect(QRectF(0, 0, Size, Size), Size / 8.0, Size / 8.0);
  QFont f = QApplication::font();
  f.setBold(true);
  f.setPixelSize(Size * 7 / 8);
  p.setFont(f);
  // Black reads well on green and yellow; white on the storm red and on grey.
  if (Theme.IsRed) {
    // Reds only: black on the bright classes, the theme's red on the dark ones.
    p.setPen(Valid && KpClassTab[Kp] > 0 ? QColor(Qt::black) : ToQColor(Theme.Text));
  } else {
    // An invalid Kp gets white text.
    p.setPen(Valid && KpClassTab[Kp] < 2 ? Qt::black : Qt::white);
  }
  p.drawText(QRect(0, 0, Size, Size), Qt::AlignCenter,
             Valid ? QString::number(Kp) : QStringLiteral("-"));
  return Image;
}

QString TrayToolTip(int Kp, int Thirds, int AheadThirds, int AheadHours,
                    const QString& ForecastText) {
  const QString Dot = QStringLiteral(" \u00B7 ");
  QString Tip = Kp >= 0 && Kp <= 9
                    ? TTr::tr("Kp %1 %2", "value, class")
                          .arg(KpThirdsText(ThirdsOrWhole(Kp, Thirds)), KpClassText(Kp))
                    : TTr::tr("Kp -");
  Tip += Dot + (AheadThirds >= 0
                    ? TTr::tr("next %1 h up to %2").arg(AheadHours).arg(KpThirdsText(AheadThirds))
                    : TTr::tr("next %1 h: no forecast").arg(AheadHours));
  if (!ForecastText.isEmpty()) Tip += Dot + ForecastText;
  return Tip;
}

std::vector<TAlertSlot> AlertSlots(const Geomag::TDayTable& Table, TDateTime Now, int AheadHours) {
  std::vector<TAlertSlot> Slots;
  // From the start of the present slot, in three-hour steps, while a slot starts before the
  // end of the look ahead.
  const TDateTime Day = DateTime::Trunc(Now);
  // Index of the present slot within the day: at 13:30 the day fraction 0.5625 times 8 is 4.5, so
  // First is 4 and the slot starts at 12:00.
  const int First = static_cast<int>(DateTime::Trunc((Now - Day) * 8));
  for (int i = 0;; ++i) {
    const int n = First + i;
    // n/8 carries whole days and n%8 the slot within the day: n = 9 is the next day at 03:00.
    const TDateTime Start = Day + n / 8 + (n % 8) / 8.0;
    // The present slot is always tried; with AheadHours 24 at 13:30, the last slot tried starts at
    // 12:00 the next day, nine in all.
    if (i > 0 && Start >= Now + AheadHours / 24.0) break;
    // The slot's middle avoids any doubt at its exact boundary.
    const TDateTime Middle = Start + 1.0 / 16;
    const int Kp = Table.GetKp(Middle);
    // Slots without a value are skipped, so Present may end up on no slot.
    if (Kp >= 0) Slots.push_back({Start, Kp, Table.GetKpThirds(Middle), i == 0});
    if (i > 8 * 64) break;  // the table holds at most 64 days
  }
  return Slots;
}

int MaxThirds(const std::vector<TAlertSlot>& Slots) {
  int Max = -1;
  for (const auto& s : Slots)
    Max = std::max(Max, ThirdsOrWhole(s.Kp, s.Thirds) & Geomag::KpValueMask);
  return Max;
}

std::optional<TNotification> TStormAlert::Check(const std::vector<TAlertSlot>& Slots,
                                                double LocalOffset) {
  // A zero threshold returns before NotifiedLevel_ is touched, leaving it as it was.
  if (ThresholdKp <= 0) return std::nullopt;
  // The highest whole Kp that reaches the threshold, and its first slot.
  const TAlertSlot* Peak = nullptr;
  for (const auto& s : Slots) {
    const int Kp = s.Kp & Geomag::KpValueMask;
    // Strictly greater, so among slots at the highest level the first in list order is kept.
    if (Kp >= ThresholdKp && (Peak == nullptr || Kp > (Peak->Kp & Geomag::KpValueMask))) Peak = &s;
  }
  if (Peak == nullptr) {
    NotifiedLevel_ = -1;  // below the threshold: the episode is over
    return std::nullopt;
  }
  const int Level = Peak->Kp & Geomag::KpValueMask;
  // With threshold 5, peaks of 5, 6, 5 notify twice (at 5, then at 6); only a check with no slot
  // at 5 or more resets, after which 5 notifies again.
  if (Level <= NotifiedLevel_) return std::nullopt;
  NotifiedLevel_ = Level;
  const bool Predicted = (Peak->Kp & Geomag::KpPredicted) != 0;
  TNotification n;
  // "now" only for the present slot with a non-predicted value.
  const QString When =
      Peak->Present && !Predicted ? TTr::tr("now", "a storm") : TTr::tr("expected", "a storm");
  if (ForPlace) {
    n.Summary = TTr::tr("Aurora possible overhead at %1")
                    .arg(PlaceName.isEmpty() ? TTr::tr("your place") : PlaceName);
  } else {
    // Level 5 reads G1, Kp 7 reads G3.
    n.Summary =
        Level >= 5
            ? TTr::tr("Geomagnetic storm G%1 %2", "level, now or expected").arg(Level - 4).arg(When)
            : TTr::tr("Kp %1 %2", "level, now or expected").arg(Level).arg(When);
  }
  const bool Estimated = !Predicted && (Peak->Kp & Geomag::KpEstimated) != 0;
  if (Estimated && Peak->Present) {
    // SWPC's running estimate of the slot under way.
    n.Body = TTr::tr("Kp %1 estimated now: %2", "value, class")
                 .arg(KpThirdsText(ThirdsOrWhole(Peak->Kp, Peak->Thirds)), KpClassText(Level));
    return n;
  }
  n.Body = TTr::tr("Kp %1 %2 %3\u2013%4 local", "value, kind, from, to")
               .arg(KpThirdsText(ThirdsOrWhole(Peak->Kp, Peak->Thirds)),
                    Predicted   ? TTr::tr("predicted")
                    : Estimated ? TTr::tr("estimated")
                                : TTr::tr("observed"),
                    FormatDateTime(QStringLiteral("ddd d mmm hh:nn"), Peak->Start + LocalOffset),
                    FormatDateTime(QStringLiteral("hh:nn"), Peak->Start + 0.125 + LocalOffset));
  return n;
}

void TNotifier::Send(const TNotification& Note) {
  QDBusConnection Bus = QDBusConnection::sessionBus();
  if (!Bus.isConnected()) {
    if (Fallback) Fallback(Note);
    return;
  }
  QDBusMessage Call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.Notifications"),
      QStringLiteral("/org/freedesktop/Notifications"),
      QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
  // Notify takes the app name, replaces id 0 for a new notification, icon, summary, body, no
  // actions, no hints, and expire timeout -1 for the server's default.
  Call << QStringLiteral("Auroscope") << 0u << QStringLiteral("auroscope") << Note.Summary
       << Note.Body << QStringList() << QVariantMap() << -1;
  // Asynchronous, so that a slow or missing service never holds the window.
  auto* Watcher = new QDBusPendingCallWatcher(Bus.asyncCall(Call), this);
  connect(Watcher, &QDBusPendingCallWatcher::finished, this,
          [this, Note](QDBusPendingCallWatcher* w) {
            // Note is captured by value, so the fallback still has it after Send returns; an error
            // reply, such as a missing service, calls it.
            if (w->isError() && Fallback) Fallback(Note);
            w->deleteLater();
          });
}

}  // namespace Main
