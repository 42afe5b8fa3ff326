// The desktop side of the present Kp: the tray icon's picture and tooltip, the storm
// notification's words, and the notification itself (freedesktop notifications over the
// session D-Bus). When a storm is worth a notification is decided below the interface
// (geomag/space/StormEpisode.h).
#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "geomag/kp/Kp.h"
#include "geomag/space/StormEpisode.h"
#include "support/DateTime.h"
#include "ui/chart/KpChart.h"

namespace Main {

// The tray icon's picture: the present whole Kp drawn large on its class colour, or "-" on
// grey without a value; in the theme's colours (dimmed at night).
QImage TrayIconImage(const Geomag::TKp& Kp, int Size = 64,
                     const TChartTheme& Theme = TChartTheme());
// What the tray's tooltip tells; empty texts are left out.
struct TTrayTip {
  QString Answer;  // tonight at the place, the tonight line's answer; "" without a place
  Geomag::TKp Present, Ahead;  // the value now; the highest in the next AheadHours
  int AheadHours = 24;
  QString Watch;         // SWPC's watch, "G2 watch"
  QString ForecastText;  // "Forecast issued 4 Nov 13:30"
  QString Sky;           // tonight's sky verdict, "Worth going out: clear 19:00–02:00"
  QString Wind;      // the measured wind's arrival, "Bz −12.0 nT reaches Earth at 21:48, in 37 min"
  QString Coupling;  // its coupling, "Coupling 26.7 (very high)"
  QString LookNow;   // a "look now" told quietly (night and red themes), or ""
};
// "Kp 6+ now" in SWPC's notation; "" without a value.
QString KpNowWords(const Geomag::TKp& Present);
// The tooltip in at most three short lines, the answer first:
//   "Tromsø tonight: likely low in the north (64%) · Kp 6+ now · G2 watch"
//   "next 24 h up to 6.00 (6o) · Forecast 4 Nov 13:30"
//   "Worth going out: clear 19:00–02:00"
// A measured wind takes the forecast time's place on the second line and its coupling joins
// the third; a quiet "look now" is the third line.
// Without an answer the first line is the value with its class, "Kp 4.67 (5-) STORM G1 · G2
// watch" ("Kp -" without one); a missing look ahead reads "next 24 h: no forecast".
QString TrayToolTip(const TTrayTip& Tip);

struct TNotification {
  QString Summary;  // "Geomagnetic storm G2 expected"
  QString Body;     // "Kp 6.00 (6o) predicted Thu 5 Nov 15:00–18:00 local"
};
// A storm verdict in words: the place's name (or "your place") when the rule is the place's,
// the level, now or expected, the value, its kind and its slot in local time (LocalOffset in
// days), and the dark hours when only they counted.
TNotification StormNotification(const Geomag::TStormVerdict& Verdict,
                                const Geomag::TAlertRule& Rule, const QString& PlaceName,
                                double LocalOffset);

// Sends a notification to the freedesktop notification service on the session bus. Without a
// bus or a service nothing fails: Fallback (the tray's message, where there is a tray) is
// called instead, if set.
class TNotifier : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  // Sends Note in place of the notification ReplacesId (0: a new one); Sent hears the id the
  // service gave it (never through the fallback).
  void Send(const TNotification& Note, uint32_t ReplacesId = 0,
            std::function<void(uint32_t)> Sent = {});
  // Closes the notification of that id (also one sent before a restart).
  void Close(uint32_t Id);
  std::function<void(const TNotification&)> Fallback;
  int SentCount = 0;       // the notifications sent so far, new or in place of another
  int ReplacedCount = 0;   // of them, those sent in place of another
  QList<uint32_t> Closed;  // the ids closed so far
};

}  // namespace Main
