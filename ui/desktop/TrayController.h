// The tray and alert controller: the tray icon with the present Kp and its menu, and the one
// notification of each storm episode, from the snapshot of each cycle. It follows section
// "Alert" of the settings itself; the episode it notifies for is remembered in the data folder.
#pragma once

#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>
#include <functional>
#include <string>

#include "geomag/space/AlertEpisode.h"
#include "geomag/space/LookNow.h"
#include "geomag/space/SolarAlert.h"
#include "support/Settings.h"
#include "ui/chart/KpChart.h"
#include "ui/desktop/StormAlert.h"
#include "ui/model/Snapshot.h"
#include "ui/words/UserPlace.h"

namespace Main {

class TTrayController : public QObject {
  Q_OBJECT
 public:
  // The commands of the tray's menu.
  struct TCommands {
    std::function<void()> Show, Forecast, LoadData, MyPlace, Quit;
  };
  // Section "Alert" of the settings: the tray icon (Tray, 1), the notification's threshold in
  // whole Kp (Kp; 0 off; missing: from the place, else 5), its look ahead (AheadHours, 24),
  // DarkOnly, the kinds that notify (Storm, Watches, Warnings, Alerts, Flares, RadiationStorms)
  // and NightPopups. The icon appears only where the desktop has a tray. The episode is kept in
  // "AlertEpisode.txt", the solar events told in "SolarAlert.txt", in DataDir ("" keeps them in
  // memory only).
  TTrayController(QObject* Parent, AppIni::TSettings& Settings, const std::string& DataDir,
                  TCommands Commands);
  ~TTrayController() override;

  // The icon, its tooltip and the notification, from the snapshot; ForecastText names the
  // stored forecast (empty without one). With a night theme (night or red) nothing pops up
  // unless NightPopups is set: the tooltip then carries the notification's headline.
  void Update(const TSnapshot& Snapshot, const QString& ForecastText, const TChartTheme& Theme);

  bool AlertTray = true;
  bool NightPopups = false;
  // "Look now" (LookNow, 1) from the coupling's level LookNowLevel ("high").
  bool LookNowOn = true;
  Geomag::TCouplingLevel LookNowLevel = Geomag::TCouplingLevel::High;
  // The rule as the settings and the last snapshot's place make it.
  Geomag::TAlertRule Rule;
  // The storm, watches, warnings and alerts told, one notification per episode.
  Geomag::TAlertEpisode Episode;
  // The "look now" episode told, kept beside it.
  Geomag::TLookNow LookNow;
  // The X-ray flares and radiation storms told (Flares and RadiationStorms of section "Alert",
  // both off by default), under the same popup rules.
  Geomag::TSolarAlert Solar;
  bool Flares = false, RadiationStorms = false;
  TNotifier* Notifier = nullptr;
  QSystemTrayIcon* TrayIcon = nullptr;  // none where the desktop has no tray
  QString TrayToolTipText;              // what the tray icon's tooltip says (also with no tray)

 private:
  void CreateTrayIcon();
  // Section "Alert" and the place as they now are.
  void TakeSettings();
  // The "look now" notice when one is due at the snapshot (Quiet: the night themes).
  // "Look now": a notification when one is due; while quiet, the line the tooltip shows instead
  // (or "").
  QString CheckLookNow(const TSnapshot& Snapshot, bool Quiet);

  AppIni::TSettings& Settings_;
  TCommands Commands_;
  int Listener_ = -1;
  TUserPlace Place_;
  QMenu* TrayMenu_ = nullptr;
};

}  // namespace Main
