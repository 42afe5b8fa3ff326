#include "ui/TrayController.h"

#include <algorithm>

#include "geomag/Sun.h"
#include "ui/KpText.h"
#include "ui/Tonight.h"

namespace Main {

TTrayController::TTrayController(QObject* Parent, const AppIni::TSettings& Settings,
                                 const TUserPlace& Place, TCommands Commands)
    : QObject(Parent), Place_(Place) {
  using AppIni::TKey;
  AlertTray = Settings.Int(TKey::AlertTray) != 0;
  AlertKpSetting_ = Settings.Int(TKey::AlertKp);
  AlertAheadHours = std::clamp(Settings.Int(TKey::AlertAheadHours), 0, 24 * 30);
  AlertDarkOnly = Settings.Int(TKey::AlertDarkOnly) != 0;
  Notifier = new TNotifier(this);
  if (AlertTray && QSystemTrayIcon::isSystemTrayAvailable()) CreateTrayIcon(Commands);
  PlaceChanged();
}

TTrayController::~TTrayController() {
  // The menu has no parent widget to take it along.
  delete TrayMenu_;
}

void TTrayController::CreateTrayIcon(const TCommands& c) {
  TrayIcon = new QSystemTrayIcon(this);
  TrayIcon->setObjectName(QStringLiteral("TrayIcon"));
  TrayMenu_ = new QMenu();
  TrayMenu_->setObjectName(QStringLiteral("TrayMenu"));
  TrayMenu_->addAction(tr("Show", "tray menu"), this, c.Show);
  TrayMenu_->addAction(tr("Forecast", "tray menu"), this, c.Forecast);
  TrayMenu_->addAction(tr("Load Data", "tray menu"), this, c.LoadData);
  TrayMenu_->addAction(tr("My place\u2026", "tray menu"), this, c.MyPlace);
  TrayMenu_->addSeparator();
  // Quit ends the program as Alt+X does: the windows' places are saved on the way out.
  TrayMenu_->addAction(tr("Quit", "tray menu"), this, c.Quit);
  TrayIcon->setContextMenu(TrayMenu_);
  connect(TrayIcon, &QSystemTrayIcon::activated, this,
          [Show = c.Show](QSystemTrayIcon::ActivationReason r) {
            if (r == QSystemTrayIcon::Trigger || r == QSystemTrayIcon::DoubleClick) Show();
          });
  TrayIcon->setIcon(QIcon(QPixmap::fromImage(TrayIconImage(-1))));
  TrayIcon->show();
  // Where there is a tray, its message is the fallback of a notification without a service.
  Notifier->Fallback = [this](const TNotification& n) {
    TrayIcon->showMessage(n.Summary, n.Body, QSystemTrayIcon::Warning);
  };
}

void TTrayController::PlaceChanged() {
  // Without a threshold of its own the alert watches for aurora over the place: the whole Kp
  // that reaches its edge (at least 1, so that a polar place is not told of every Kp 0).
  StormAlert.ForPlace = AlertKpSetting_ < 0 && Place_.Thirds() >= 0;
  StormAlert.PlaceName = QString::fromStdString(Place_.Place().Name);
  StormAlert.ThresholdKp = AlertKpSetting_ >= 0  ? AlertKpSetting_
                           : StormAlert.ForPlace ? std::max(1, (Place_.Thirds() + 2) / 3)
                                                 : 5;
}

void TTrayController::Update(const Geomag::TDayTable& Table, const TClock& Clock,
                             const QString& ForecastText, const TChartTheme& Theme) {
  const TDateTime Now = Clock.UTCNow();
  const Geomag::TKpValue V = Table.ValueAt(Geomag::TView::Detailed, Now);
  const int Kp = V.Whole();
  const auto Slots = AlertSlots(Table, Now, AlertAheadHours);
  // The look ahead after the present slot.
  std::vector<TAlertSlot> Ahead;
  for (const auto& s : Slots) {
    if (!s.Present) Ahead.push_back(s);
  }
  const int Thirds = ThirdsOrWhole(V.Kp, V.Thirds);
  TrayToolTipText = TrayToolTip(Kp, Thirds, MaxThirds(Ahead), AlertAheadHours, ForecastText);
  if (Place_.IsSet()) TrayToolTipText += QStringLiteral(" \u00B7 ") + Place_.Text(Thirds);
  if (TrayIcon != nullptr) {
    TrayIcon->setIcon(QIcon(QPixmap::fromImage(TrayIconImage(Kp, 64, Theme))));
    TrayIcon->setToolTip(TrayToolTipText);
  }
  if (!StormAlert.ForPlace || !AlertDarkOnly) {
    if (const auto Note = StormAlert.Check(Slots, Clock.LocalUTCOffset())) Notifier->Send(*Note);
    return;
  }
  // Aurora over the place wants darkness: only the slots in its dark hours count.
  const AppIni::TPlace& p = Place_.Place();
  const double Offset = Clock.LocalUTCOffset();
  const auto Nights =
      Geomag::NextNights(p.Latitude, p.Longitude, Now, AlertAheadHours / 24 + 2);
  auto NightOf = [&Nights](const TAlertSlot& s) -> const Geomag::TNight* {
    for (const auto& n : Nights) {
      if (n.Dark.Any() && s.Start < n.Dark.To && s.Start + 1.0 / 8 > n.Dark.From) return &n;
    }
    return nullptr;
  };
  std::vector<TAlertSlot> InDark;
  for (const auto& s : Slots) {
    if (NightOf(s) != nullptr) InDark.push_back(s);
  }
  if (auto Note = StormAlert.Check(InDark, Offset)) {
    for (const auto& s : InDark) {
      if ((s.Kp & Geomag::KpValueMask) >= StormAlert.ThresholdKp) {
        Note->Body += tr("; dark %1 local").arg(DarkHoursText(NightOf(s)->Dark, Offset));
        break;
      }
    }
    Notifier->Send(*Note);
  }
}

}  // namespace Main
