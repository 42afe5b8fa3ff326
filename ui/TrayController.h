// The tray and alert controller: the tray icon with the present Kp and its menu, and the storm
// notification, from the table of the last display cycle.
#pragma once

#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>
#include <functional>

#include "geomag/DayTable.h"
#include "support/Clock.h"
#include "support/Settings.h"
#include "ui/KpChart.h"
#include "ui/StormAlert.h"
#include "ui/UserPlace.h"

namespace Main {

class TTrayController : public QObject {
  Q_OBJECT
 public:
  // The commands of the tray's menu.
  struct TCommands {
    std::function<void()> Show, Forecast, LoadData, MyPlace, Quit;
  };
  // Section "Alert" of the settings: the tray icon (Tray, 1), the notification's threshold in
  // whole Kp (Kp; 0 off; missing: from the place, else 5) and its look ahead (AheadHours, 24).
  // The icon appears only where the desktop has a tray.
  TTrayController(QObject* Parent, const AppIni::TSettings& Settings, const TUserPlace& Place,
                  TCommands Commands);
  ~TTrayController() override;

  // The place changed: the alert's threshold follows it unless "Alert" has its own Kp.
  void PlaceChanged();
  // The icon, its tooltip and the notification, from the table; ForecastText names the stored
  // forecast (empty without one).
  void Update(const Geomag::TDayTable& Table, const TClock& Clock, const QString& ForecastText,
              const TChartTheme& Theme);

  bool AlertTray = true;
  int AlertAheadHours = 24;
  // "DarkOnly" of section "Alert": an alert for the place counts only the slots in its dark
  // hours, and names them.
  bool AlertDarkOnly = true;
  TStormAlert StormAlert;
  TNotifier* Notifier = nullptr;
  QSystemTrayIcon* TrayIcon = nullptr;  // none where the desktop has no tray
  QString TrayToolTipText;              // what the tray icon's tooltip says (also with no tray)

 private:
  void CreateTrayIcon(const TCommands& Commands);

  const TUserPlace& Place_;
  int AlertKpSetting_ = -1;  // "Kp" of section "Alert", -1 when the key is missing
  QMenu* TrayMenu_ = nullptr;
};

}  // namespace Main
