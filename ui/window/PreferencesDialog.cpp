#include "ui/window/PreferencesDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/window/PlaceDialog.h"
#include "ui/words/Language.h"
#include "ui/words/NextHourWords.h"

namespace Main {

QString TPreferencesDialog::ChoiceWords(AppIni::TKey Key, int Index) {
  using AppIni::TKey;
  switch (Key) {
    case TKey::Theme:
      switch (static_cast<AppIni::TThemeChoice>(Index)) {
        case AppIni::TThemeChoice::System:
          return tr("System colours");
        case AppIni::TThemeChoice::Light:
          return tr("Light");
        case AppIni::TThemeChoice::Night:
          return tr("Night");
        case AppIni::TThemeChoice::Red:
          return tr("Red");
      }
      break;
    case TKey::Palette:
      switch (static_cast<AppIni::TPaletteChoice>(Index)) {
        case AppIni::TPaletteChoice::Standard:
          return tr("Standard (green, yellow, red)");
        case AppIni::TPaletteChoice::Safe:
          return tr("Colour-blind safe (blue, yellow, vermillion)");
      }
      break;
    case TKey::Language:
      if (static_cast<AppIni::TLanguageChoice>(Index) == AppIni::TLanguageChoice::System)
        return tr("System language");
      return LanguageName(QString::fromLatin1(AppIni::KeyInfo(Key).Names[Index]));
    default:
      break;
  }
  return QString::fromLatin1(AppIni::KeyInfo(Key).Names[Index]);
}

namespace {

// A field at least as wide as its text and its placeholder: a form gives a line edit room for
// about 17 characters, which cuts a host with its scheme or a placeholder in many languages.
void WideEnoughForText(QLineEdit* Edit) {
  const QFontMetrics Metrics = Edit->fontMetrics();
  const int Text = std::max(Metrics.horizontalAdvance(Edit->text()),
                            Metrics.horizontalAdvance(Edit->placeholderText()));
  QStyleOptionFrame Option;
  Option.initFrom(Edit);
  Option.lineWidth = Edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &Option, Edit);
  // The text, the field's own margin of 2 on each side and the text margins, then the frame.
  const QMargins m = Edit->textMargins();
  const QSize Contents(Text + 4 + m.left() + m.right() + 1, Metrics.height());
  Edit->setMinimumWidth(
      Edit->style()->sizeFromContents(QStyle::CT_LineEdit, &Option, Contents, Edit).width());
}

}  // namespace

QComboBox* TPreferencesDialog::ChoiceBox(AppIni::TKey Key, const QString& ObjectName) {
  auto* Box = new QComboBox(this);
  Box->setObjectName(ObjectName);
  const auto Names = AppIni::KeyInfo(Key).Names;
  for (size_t i = 0; i < Names.size(); ++i)
    Box->addItem(ChoiceWords(Key, static_cast<int>(i)), QString::fromLatin1(Names[i]));
  Box->setCurrentIndex(Settings_.ChoiceIndex(Key));
  return Box;
}

void TPreferencesDialog::Watch(AppIni::TKey Key, std::function<std::string()> Value) {
  std::string AtOpen = Value();
  Fields_.push_back({Key, std::move(Value), std::move(AtOpen)});
}

TPreferencesDialog::TPreferencesDialog(QWidget* Parent, AppIni::TSettings& Settings)
    : QDialog(Parent), Settings_(Settings) {
  using AppIni::TKey;
  setObjectName(QStringLiteral("PreferencesDialog"));
  setWindowTitle(tr("Preferences"));

  const TPlaceFields Fields(this, Settings.Place());
  LatitudeEdit = Fields.Latitude;
  LongitudeEdit = Fields.Longitude;
  NameEdit = Fields.Name;
  PlaceMessage = FieldMessageLabel(this, QStringLiteral("PlaceMessage"));
  auto* PlaceBox = new QGroupBox(tr("My place"), this);
  auto* PlaceForm = new QFormLayout(PlaceBox);
  PlaceForm->addRow(tr("&Latitude:"), LatitudeEdit);
  PlaceForm->addRow(tr("L&ongitude:"), LongitudeEdit);
  PlaceForm->addRow(tr("Na&me:"), NameEdit);
  PlaceForm->addRow(PlaceMessage);

  ThemeBox = ChoiceBox(TKey::Theme, QStringLiteral("ThemeBox"));
  PaletteBox = ChoiceBox(TKey::Palette, QStringLiteral("PaletteBox"));
  LanguageBox = ChoiceBox(TKey::Language, QStringLiteral("LanguageBox"));
  auto* LanguageNote = new QLabel(tr("A new language takes effect at the next start."), this);
  LanguageNote->setObjectName(QStringLiteral("LanguageNote"));
  LanguageNote->setWordWrap(true);
  LanguageNote->setVisible(false);
  connect(LanguageBox, &QComboBox::currentIndexChanged, LanguageNote,
          [LanguageNote] { LanguageNote->setVisible(true); });
  auto* DisplayBox = new QGroupBox(tr("Display"), this);
  auto* DisplayForm = new QFormLayout(DisplayBox);
  DisplayForm->addRow(tr("&Theme:"), ThemeBox);
  DisplayForm->addRow(tr("&Colours:"), PaletteBox);
  DisplayForm->addRow(tr("Lan&guage:"), LanguageBox);
  DisplayForm->addRow(LanguageNote);

  TrayCheck = new QCheckBox(tr("Show an icon in the s&ystem tray"), this);
  TrayCheck->setObjectName(QStringLiteral("TrayCheck"));
  TrayCheck->setChecked(Settings.Int(TKey::AlertTray) != 0);
  AlertBox = new QComboBox(this);
  AlertBox->setObjectName(QStringLiteral("AlertBox"));
  AlertBox->addItem(tr("When aurora can reach my place"), -1);
  AlertBox->addItem(tr("Never"), 0);
  for (int k = 1; k <= 9; ++k) {
    //: %1 a whole Kp, 1 to 9
    AlertBox->addItem(tr("From Kp %1").arg(k), k);
  }
  AlertBox->setCurrentIndex(AlertBox->findData(Settings.Int(TKey::AlertKp)));
  AheadSpin = new QSpinBox(this);
  AheadSpin->setObjectName(QStringLiteral("AheadSpin"));
  AheadSpin->setRange(0, 24 * 30);
  AheadSpin->setSuffix(QStringLiteral(" h"));
  AheadSpin->setValue(std::clamp(Settings.Int(TKey::AlertAheadHours), 0, 24 * 30));
  DarkOnlyCheck = new QCheckBox(tr("For my place, only when it is dar&k there"), this);
  DarkOnlyCheck->setObjectName(QStringLiteral("DarkOnlyCheck"));
  DarkOnlyCheck->setChecked(Settings.Int(TKey::AlertDarkOnly) != 0);
  auto KindCheck = [this, &Settings](AppIni::TKey Key, const QString& Text, const char* Name) {
    auto* Check = new QCheckBox(Text, this);
    Check->setObjectName(QLatin1String(Name));
    Check->setChecked(Settings.Int(Key) != 0);
    return Check;
  };
  //: A box under "Notify of:": the Kp forecast and the present Kp reaching the threshold
  StormCheck = KindCheck(TKey::AlertStorm, tr("Kp forecast", "notify of"), "StormCheck");
  //: A box under "Notify of:": SWPC's geomagnetic storm watches
  WatchesCheck = KindCheck(TKey::AlertWatches, tr("Watches", "notify of SWPC's"), "WatchesCheck");
  //: A box under "Notify of:": SWPC's K-index warnings
  WarningsCheck =
      KindCheck(TKey::AlertWarnings, tr("Warnings", "notify of SWPC's"), "WarningsCheck");
  //: A box under "Notify of:": SWPC's K-index alerts (the K-index reached)
  AlertsCheck = KindCheck(TKey::AlertAlerts, tr("Alerts", "notify of SWPC's"), "AlertsCheck");
  //: A box under "Notify of:": an X-ray flare of class M5 or above (NOAA's R2 radio blackout)
  FlaresCheck = KindCheck(TKey::AlertFlares, tr("X-ray flares (M5+)", "notify of"), "FlaresCheck");
  //: A box under "Notify of:": a solar radiation storm of NOAA's level S1 or above
  RadiationCheck =
      KindCheck(TKey::AlertRadiation, tr("Radiation storms (S1+)", "notify of"), "RadiationCheck");
  auto* Kinds = new QGridLayout;
  Kinds->addWidget(StormCheck, 0, 0);
  Kinds->addWidget(WatchesCheck, 0, 1);
  Kinds->addWidget(WarningsCheck, 1, 0);
  Kinds->addWidget(AlertsCheck, 1, 1);
  Kinds->addWidget(FlaresCheck, 2, 0);
  Kinds->addWidget(RadiationCheck, 2, 1);
  //: A box: notifications pop up on the screen also while the Night or Red theme is on
  NightPopupsCheck = KindCheck(TKey::AlertNightPopups, tr("Pop-ups with the night and red themes"),
                               "NightPopupsCheck");
  //: A box before a level: a notification when the solar wind about to reach Earth couples at
  //: least that strongly for a quarter of an hour in the dark hours at the user's place
  auto* LookNowCheck =
      KindCheck(TKey::AlertLookNow, tr("Look no&w when the coupling reaches"), "LookNowCheck");
  auto* LookNowBox = new QComboBox(this);
  LookNowBox->setObjectName(QStringLiteral("LookNowBox"));
  for (int i = 0; i < 3; ++i) {
    LookNowBox->addItem(CouplingLevelWords(static_cast<Geomag::TCouplingLevel>(i + 1)),
                        QString::fromLatin1(AppIni::LookNowLevelNames[i]));
  }
  LookNowBox->setCurrentIndex(Settings.ChoiceIndex(TKey::AlertLookNowLevel));
  LookNowBox->setEnabled(LookNowCheck->isChecked());
  LookNowBox->setAccessibleName(LookNowCheck->text().remove(QLatin1Char('&')));
  connect(LookNowCheck, &QCheckBox::toggled, LookNowBox, &QWidget::setEnabled);
  auto* LookNowRow = new QHBoxLayout;
  LookNowRow->addWidget(LookNowCheck);
  LookNowRow->addWidget(LookNowBox);
  LookNowRow->addStretch(1);
  auto* AlertGroup = new QGroupBox(tr("Alerts"), this);
  auto* AlertForm = new QFormLayout(AlertGroup);
  AlertForm->addRow(TrayCheck);
  AlertForm->addRow(tr("&Notify:"), AlertBox);
  AlertForm->addRow(tr("Look &ahead:"), AheadSpin);
  AlertForm->addRow(DarkOnlyCheck);
  //: The label before the kinds of news that notify (Kp forecast, watches, warnings, alerts)
  AlertForm->addRow(tr("Notify of:"), Kinds);
  AlertForm->addRow(NightPopupsCheck);
  AlertForm->addRow(LookNowRow);

  RefreshSpin = new QSpinBox(this);
  RefreshSpin->setObjectName(QStringLiteral("RefreshSpin"));
  RefreshSpin->setRange(0, 7 * 24 * 60);
  RefreshSpin->setSuffix(QStringLiteral(" ") + tr("min", "minutes"));
  RefreshSpin->setSpecialValueText(tr("never"));
  RefreshSpin->setValue(Settings.Minutes(TKey::RefreshMinutes));
  RefreshMessage = FieldMessageLabel(this, QStringLiteral("RefreshMessage"));
  NowSpin = new QSpinBox(this);
  NowSpin->setObjectName(QStringLiteral("NowSpin"));
  NowSpin->setRange(0, 24 * 60);
  NowSpin->setSuffix(QStringLiteral(" ") + tr("min", "minutes"));
  NowSpin->setSpecialValueText(tr("never"));
  NowSpin->setValue(Settings.Minutes(TKey::NowMinutes));
  NowMessage = FieldMessageLabel(this, QStringLiteral("NowMessage"));
  HttpHostEdit = new QLineEdit(QString::fromStdString(Settings.Text(TKey::HttpHost)), this);
  HttpHostEdit->setObjectName(QStringLiteral("HttpHostEdit"));
  FtpHostEdit = new QLineEdit(QString::fromStdString(Settings.Text(TKey::FtpHost)), this);
  FtpHostEdit->setObjectName(QStringLiteral("FtpHostEdit"));
  FtpHostEdit->setPlaceholderText(tr("empty: HTTP only"));
  WideEnoughForText(HttpHostEdit);
  WideEnoughForText(FtpHostEdit);
  HostMessage = FieldMessageLabel(this, QStringLiteral("HostMessage"));
  auto* NetGroup = new QGroupBox(tr("Network"), this);
  auto* NetForm = new QFormLayout(NetGroup);
  NetForm->addRow(tr("&Download every:"), RefreshSpin);
  NetForm->addRow(RefreshMessage);
  NetForm->addRow(tr("&Real-time Kp and solar wind every:"), NowSpin);
  NetForm->addRow(NowMessage);
  NetForm->addRow(tr("&HTTP host:"), HttpHostEdit);
  NetForm->addRow(tr("&FTP host:"), FtpHostEdit);
  NetForm->addRow(HostMessage);

  // The clouds are opt-in: the note under the box says plainly what leaves the computer.
  auto* CloudsCheck = new QCheckBox(tr("Cloud for&ecast from MET Norway"), this);
  CloudsCheck->setObjectName(QStringLiteral("CloudsCheck"));
  CloudsCheck->setChecked(Settings.Int(TKey::WeatherClouds) == 1);
  auto* CloudsNote = new QLabel(
      tr("Sends your place's coordinates, rounded to two decimals, to api.met.no."), this);
  CloudsNote->setObjectName(QStringLiteral("CloudsNote"));
  CloudsNote->setWordWrap(true);
  CloudsCheck->setAccessibleDescription(CloudsNote->text());
  auto* WeatherGroup = new QGroupBox(tr("Weather"), this);
  auto* WeatherLayout = new QVBoxLayout(WeatherGroup);
  WeatherLayout->addWidget(CloudsCheck);
  WeatherLayout->addWidget(CloudsNote);

  SaveMessage = FieldMessageLabel(this, QStringLiteral("SaveMessage"));
  auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(Buttons, &QDialogButtonBox::accepted, this, &TPreferencesDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &TPreferencesDialog::reject);
  auto* Columns = new QHBoxLayout;
  auto* Left = new QVBoxLayout;
  Left->addWidget(PlaceBox);
  Left->addWidget(DisplayBox);
  auto* Right = new QVBoxLayout;
  Right->addWidget(AlertGroup);
  Right->addWidget(NetGroup);
  Right->addWidget(WeatherGroup);
  Columns->addLayout(Left);
  Columns->addLayout(Right);
  auto* Layout = new QVBoxLayout(this);
  Layout->addLayout(Columns);
  Layout->addWidget(SaveMessage);
  Layout->addWidget(Buttons);

  // What the fields show now is the stored value: only what the user changes is written.
  auto Choice = [](QComboBox* Box) {
    return [Box] { return Box->currentData().toString().toStdString(); };
  };
  auto Checked = [](QCheckBox* Check) {
    return [Check] { return std::string(Check->isChecked() ? "1" : "0"); };
  };
  auto Number = [](QSpinBox* Spin) { return [Spin] { return std::to_string(Spin->value()); }; };
  auto Host = [](QLineEdit* Edit) {
    return [Edit] { return Edit->text().trimmed().toStdString(); };
  };
  Watch(TKey::Theme, Choice(ThemeBox));
  Watch(TKey::Palette, Choice(PaletteBox));
  Watch(TKey::Language, Choice(LanguageBox));
  Watch(TKey::AlertTray, Checked(TrayCheck));
  Watch(TKey::AlertKp, [this] { return std::to_string(AlertBox->currentData().toInt()); });
  Watch(TKey::AlertAheadHours, Number(AheadSpin));
  Watch(TKey::AlertDarkOnly, Checked(DarkOnlyCheck));
  Watch(TKey::AlertStorm, Checked(StormCheck));
  Watch(TKey::AlertWatches, Checked(WatchesCheck));
  Watch(TKey::AlertWarnings, Checked(WarningsCheck));
  Watch(TKey::AlertAlerts, Checked(AlertsCheck));
  Watch(TKey::AlertNightPopups, Checked(NightPopupsCheck));
  Watch(TKey::AlertLookNow, Checked(LookNowCheck));
  Watch(TKey::AlertLookNowLevel, Choice(LookNowBox));
  Watch(TKey::AlertFlares, Checked(FlaresCheck));
  Watch(TKey::AlertRadiation, Checked(RadiationCheck));
  Watch(TKey::RefreshMinutes, Number(RefreshSpin));
  Watch(TKey::NowMinutes, Number(NowSpin));
  Watch(TKey::HttpHost, Host(HttpHostEdit));
  Watch(TKey::FtpHost, Host(FtpHostEdit));
  Watch(TKey::WeatherClouds, Checked(CloudsCheck));
  PlaceAtOpen_[0] = LatitudeEdit->text();
  PlaceAtOpen_[1] = LongitudeEdit->text();
  PlaceAtOpen_[2] = NameEdit->text();
}

QString TPreferencesDialog::HostProblem(const QString& Host, bool Http) {
  const QString h = Host.trimmed();
  if (h.isEmpty())
    return Http ? tr("The HTTP host is needed: the documents come from it.") : QString();
  for (QChar c : h) {
    if (c.isSpace() || c.unicode() < 32) return tr("A host has no spaces.");
  }
  const qsizetype Scheme = h.indexOf(QStringLiteral("://"));
  if (Scheme >= 0) {
    const QString Name = h.left(Scheme).toLower();
    if (!Http || (Name != QStringLiteral("http") && Name != QStringLiteral("https")))
      return Http ? tr("The HTTP host begins with http:// or https://, or with its name.")
                  : tr("The FTP host is a name (and a port), without a scheme.");
    if (h.size() == Scheme + 3) return tr("The HTTP host needs a name.");
  }
  return {};
}

void TPreferencesDialog::accept() {
  using AppIni::TKey;
  AppIni::TPlace Place;
  const QString PlaceError = TPlaceFields::Read(LatitudeEdit, LongitudeEdit, NameEdit, Place);
  PlaceMessage->setText(PlaceError);
  // A period below its key's least (other than never) is refused here rather than raised.
  const int Minutes = RefreshSpin->value();
  RefreshMessage->setText(AppIni::EffectiveMinutes(TKey::RefreshMinutes, Minutes) != Minutes
                              ? tr("At least 15 minutes, or 0 for never: SWPC's "
                                   "servers are not asked more often.")
                              : QString());
  const int NowMinutes = NowSpin->value();
  NowMessage->setText(AppIni::EffectiveMinutes(TKey::NowMinutes, NowMinutes) != NowMinutes
                          ? tr("At least 5 minutes, or 0 for never.")
                          : QString());
  QString HostError = HostProblem(HttpHostEdit->text(), true);
  if (HostError.isEmpty()) HostError = HostProblem(FtpHostEdit->text(), false);
  HostMessage->setText(HostError);
  if (!PlaceError.isEmpty() || !RefreshMessage->text().isEmpty() || !NowMessage->text().isEmpty() ||
      !HostError.isEmpty()) {
    SaveMessage->clear();
    return;
  }
  bool Changed = false;
  for (const TField& f : Fields_) {
    std::string Value = f.Value();
    if (Value == f.AtOpen) continue;
    Settings_.Set(f.Key, Value);
    Changed = true;
  }
  const bool PlaceChanged = LatitudeEdit->text() != PlaceAtOpen_[0] ||
                            LongitudeEdit->text() != PlaceAtOpen_[1] ||
                            NameEdit->text() != PlaceAtOpen_[2];
  // The place's keys go with the others, in one atomic write; the parts that follow them hear
  // of the new values only once written. A failed write takes every value back: the fields
  // keep what the user entered, to try again or cancel.
  const int Result = PlaceChanged ? Settings_.SetPlace(Place) : Changed ? Settings_.Save() : 0;
  if (Result != 0) {
    SaveMessage->setText(tr("The settings file could not be written; it is unchanged."));
    return;
  }
  QDialog::accept();
}

}  // namespace Main
