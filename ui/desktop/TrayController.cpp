#include "ui/desktop/TrayController.h"

#include <algorithm>

#include "ui/desktop/EpisodeNotice.h"
#include "ui/desktop/SolarNotice.h"
#include "ui/words/AuroraTonight.h"
#include "ui/words/KpText.h"
#include "ui/words/MessageWords.h"
#include "ui/words/NextHourWords.h"
#include "ui/words/Radio.h"
#include "ui/words/Sky.h"
#include "ui/words/Tonight.h"
#include "ui/words/UserPlace.h"

namespace Main {

TTrayController::TTrayController(QObject* Parent, AppIni::TSettings& Settings,
                                 const std::string& DataDir, TCommands Commands)
    : QObject(Parent),
      Episode(DataDir.empty() ? std::string() : DataDir + "AlertEpisode.txt"),
      LookNow(DataDir.empty() ? std::string() : DataDir + "LookNow.txt"),
      Solar(DataDir.empty() ? std::string() : DataDir + "SolarAlert.txt"),
      Settings_(Settings),
      Commands_(std::move(Commands)) {
  Notifier = new TNotifier(this);
  Place_.Set(Settings.Place());
  TakeSettings();
  Listener_ = Settings_.OnChange([this](AppIni::TKey Key) {
    using AppIni::TKey;
    if (AppIni::KeyInfo(Key).Section == std::string_view("Alert")) TakeSettings();
  });
}

TTrayController::~TTrayController() {
  Settings_.RemoveListener(Listener_);
  // The menu has no parent widget to take it along.
  delete TrayMenu_;
}

void TTrayController::TakeSettings() {
  using AppIni::TKey;
  AlertTray = Settings_.Int(TKey::AlertTray) != 0;
  Rule = Geomag::TAlertRule::FromSettings(Settings_, Place_.Place());
  NightPopups = Settings_.Int(TKey::AlertNightPopups) != 0;
  LookNowOn = Settings_.Int(TKey::AlertLookNow) != 0;
  LookNowLevel = static_cast<Geomag::TCouplingLevel>(
      1 + static_cast<int>(Settings_.Choice<AppIni::TLookNowLevelChoice>()));
  Flares = Settings_.Int(TKey::AlertFlares) != 0;
  RadiationStorms = Settings_.Int(TKey::AlertRadiation) != 0;
  // The icon comes and goes with its setting; the episode stays, so nothing is sent again.
  if (AlertTray && TrayIcon == nullptr && QSystemTrayIcon::isSystemTrayAvailable()) {
    CreateTrayIcon();
  } else if (!AlertTray && TrayIcon != nullptr) {
    delete TrayIcon;
    TrayIcon = nullptr;
    delete TrayMenu_;
    TrayMenu_ = nullptr;
    Notifier->Fallback = nullptr;
  }
}

void TTrayController::CreateTrayIcon() {
  const TCommands& c = Commands_;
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
  TrayIcon->setIcon(QIcon(QPixmap::fromImage(TrayIconImage(Geomag::TKp()))));
  TrayIcon->show();
  // Where there is a tray, its message is the fallback of a notification without a service.
  Notifier->Fallback = [this](const TNotification& n) {
    if (TrayIcon != nullptr) TrayIcon->showMessage(n.Summary, n.Body, QSystemTrayIcon::Warning);
  };
}

void TTrayController::Update(const TSnapshot& s, const QString& ForecastText,
                             const TChartTheme& Theme) {
  if (!(s.Place == Place_.Place())) {
    Place_.Set(s.Place);
    TakeSettings();
  }
  const Geomag::TKp Present = s.Present();
  const auto Peak = Geomag::ComingPeak(s.Table(), s.Now, Rule.AheadHours);
  TTrayTip Tip;
  // Tonight at the place in the tonight line's words, so that the tray never names another level.
  const QString Answer = TonightLine(s.Place, s.Table(), s.Read.Aurora.get(), Present, s.Now,
                                     TZoneWords{s.Zone, s.LocalOffset})
                             .Answer;
  Tip.Answer = Answer;
  Tip.Present = Present;
  Tip.Ahead = Peak ? Peak->Kp : Geomag::TKp();
  Tip.AheadHours = Rule.AheadHours;
  // SWPC's storm watch, for today or its first coming day.
  Tip.Watch = WatchAheadText(s.Events, s.Now);
  Tip.ForecastText = ForecastText;
  // Tonight's sky verdict; in a storm's notification only when it is worth going out.
  const TTonightSky Sky =
      TonightSky(s.Place, s.Table(), s.Clouds.Read.Samples, s.AuroraGrid(), s.Now);
  const TOffsetAt OffsetAt = [&s](TDateTime UTC) { return s.OffsetAt(UTC); };
  if (Sky.Valid) Tip.Sky = TonightSkyText(Sky, OffsetAt);
  // The wind on its way: when it arrives and how strongly it couples.
  if (s.NextHour.HasWind) {
    Tip.Wind = ArrivalLine(s.NextHour, s.Now, s.LocalOffset);
    Tip.Coupling = CouplingLine(s.NextHour);
  }
  TrayToolTipText = TrayToolTip(Tip);
  if (TrayIcon != nullptr) {
    TrayIcon->setIcon(QIcon(QPixmap::fromImage(TrayIconImage(Present, 64, Theme))));
    TrayIcon->setToolTip(TrayToolTipText);
  }
  const bool Quiet = (Theme.IsNight || Theme.IsRed) && !NightPopups;
  // A flare of M5 or more and a radiation storm, each once; the tray names them while they last.
  const Geomag::TRadioNow Radio = s.Radio();
  const Geomag::TSolarNews News = Solar.Check(Radio, s.Read.Solar.Xray, Flares, RadiationStorms,
                                              s.Now, Quiet, Episode.Record().LastPopup);
  if (Radio.Blackout >= 2 || (Radio.HasScales && Radio.Scales.S >= 1))
    TrayToolTipText += QLatin1Char('\n') + RadioWords(Radio, s.Now, s.LocalOffset).Whole;
  if (News.Popup) Notifier->Send(SolarNotification(News, Radio, s.LocalOffset));
  if (TrayIcon != nullptr) TrayIcon->setToolTip(TrayToolTipText);
  // One notification for the storm and SWPC's messages of the episode, replaced as it grows.
  const Geomag::TNoticeStep Step = Episode.Check(Rule, s.Table(), s.Events, s.Now, Quiet);
  Tip.LookNow = CheckLookNow(s, Quiet);
  if (!Tip.LookNow.isEmpty()) {
    TrayToolTipText = TrayToolTip(Tip);
    if (TrayIcon != nullptr) TrayIcon->setToolTip(TrayToolTipText);
  }
  if (Step.Action == Geomag::TNoticeAction::Close) Notifier->Close(Step.NoticeId);
  if (Step.Content.Empty()) return;
  TNotification Note = EpisodeNotification(Step.Content, s, Rule, Answer, Place_.NameInText());
  if (Quiet) {
    // No popup: the episode's headline (the answer, the Kp now and every message that counts)
    // takes the first line's place.
    Tip.Answer = Note.Summary;
    Tip.Present = Geomag::TKp();
    Tip.Watch.clear();
    TrayToolTipText = TrayToolTip(Tip);
    if (TrayIcon != nullptr) TrayIcon->setToolTip(TrayToolTipText);
  }
  if (Step.Action == Geomag::TNoticeAction::Popup ||
      Step.Action == Geomag::TNoticeAction::Replace) {
    // "go" for tonight's sky only when it is.
    if (Sky.Valid && Sky.Night.Sky.Verdict == Geomag::TSky::Go)
      Note.Body += QLatin1Char('\n') + TonightSkyText(Sky, OffsetAt);
    Notifier->Send(Note, Step.NoticeId, [this](uint32_t Id) { Episode.NoticeSent(Id); });
  }
}

QString TTrayController::CheckLookNow(const TSnapshot& s, bool Quiet) {
  if (!LookNowOn || !s.Place.Set || !s.Read.NextHour) return {};
  Geomag::TLookNowStretch Stretch;
  // Checked also while quiet, so that the episode counts as told and never pops up late.
  if (!LookNow.Check(s.Read.NextHour->Wind.Rows, LookNowLevel, s.Place.Latitude, s.Place.Longitude,
                     s.Now, Quiet, Episode.Record().LastPopup, Stretch)) {
    if (Quiet && Stretch.Found && LookNow.Record().Until >= Stretch.To)
      return LookNowSummary(Stretch, s.Now, s.LocalOffset);
    return {};
  }
  Notifier->Send(
      {LookNowSummary(Stretch, s.Now, s.LocalOffset), LookNowBody(Stretch, s.Now, s.LocalOffset)});
  return {};
}

}  // namespace Main
