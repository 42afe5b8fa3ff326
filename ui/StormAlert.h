// The desktop side of the present Kp: the tray icon's picture and tooltip, the storm alert
// that decides when to notify, and the notification itself (freedesktop notifications over the
// session D-Bus).
#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "geomag/DayTable.h"
#include "support/DateTime.h"
#include "ui/KpChart.h"

namespace Main {

// The tray icon's picture: the present whole Kp drawn large on its class colour, or "-" on
// grey when Kp is outside 0..9; in the theme's colours (dimmed at night).
QImage TrayIconImage(int Kp, int Size = 64, const TChartTheme& Theme = TChartTheme());
// "Kp 4.67 (5-) STORM G1 · next 24 h up to 6.00 (6o) · Forecast 4 Nov 13:30"; a missing value
// reads "Kp -", a missing look ahead "next 24 h: no forecast", and an empty ForecastText is
// left out.
QString TrayToolTip(int Kp, int Thirds, int AheadThirds, int AheadHours,
                    const QString& ForecastText);

// One three-hour slot of the look ahead: its UTC start and its value as the table holds it.
struct TAlertSlot {
  TDateTime Start;
  int Kp;                // the Kp byte: whole Kp, flagged predicted
  int Thirds;            // the thirds byte
  bool Present = false;  // the slot that contains the present moment
};
// The slot that contains Now and every slot that starts within AheadHours after it, with a
// value; from the day table.
std::vector<TAlertSlot> AlertSlots(const Geomag::TDayTable& Table, TDateTime Now, int AheadHours);
// The highest value in thirds among the slots (-1 when none has one).
int MaxThirds(const std::vector<TAlertSlot>& Slots);

struct TNotification {
  QString Summary;  // "Geomagnetic storm G2 expected"
  QString Body;     // "Kp 6.00 (6o) predicted Thu 5 Nov 15:00–18:00 local"
};

// Decides when a storm is worth a notification: once per episode. An episode starts when a slot
// of the look ahead (the present one included) reaches the threshold, and ends when none does;
// within an episode only a higher level notifies again.
class TStormAlert {
 public:
  int ThresholdKp = 5;  // whole Kp; 0 means never
  // When the threshold comes from the user's place, the summary names the place instead.
  bool ForPlace = false;
  QString PlaceName;
  // The notification due for these slots, if any; LocalOffset (days) gives the local times.
  std::optional<TNotification> Check(const std::vector<TAlertSlot>& Slots, double LocalOffset);
  int NotifiedLevel() const { return NotifiedLevel_; }

 private:
  int NotifiedLevel_ = -1;  // the whole Kp notified in the present episode, -1 outside one
};

// Sends a notification to the freedesktop notification service on the session bus. Without a
// bus or a service nothing fails: Fallback (the tray's message, where there is a tray) is
// called instead, if set.
class TNotifier : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  void Send(const TNotification& Note);
  std::function<void(const TNotification&)> Fallback;
};

}  // namespace Main
