#include "ui/PreferencesDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/PlaceDialog.h"

namespace Main {

namespace {

const char* const Themes[] = {"system", "light", "night", "red"};

}  // namespace

TPreferencesDialog::TPreferencesDialog(QWidget* Parent, AppIni::TSettings& Settings)
    : QDialog(Parent), Settings_(Settings) {
  using AppIni::TKey;
  setObjectName(QStringLiteral("PreferencesDialog"));
  setWindowTitle(QStringLiteral("Preferences"));

  const TPlaceFields Fields(this, Settings.Place());
  LatitudeEdit = Fields.Latitude;
  LongitudeEdit = Fields.Longitude;
  NameEdit = Fields.Name;
  PlaceMessage = FieldMessageLabel(this, QStringLiteral("PlaceMessage"));
  auto* PlaceBox = new QGroupBox(QStringLiteral("My place"), this);
  auto* PlaceForm = new QFormLayout(PlaceBox);
  PlaceForm->addRow(QStringLiteral("&Latitude:"), LatitudeEdit);
  PlaceForm->addRow(QStringLiteral("Lo&ngitude:"), LongitudeEdit);
  PlaceForm->addRow(QStringLiteral("Na&me:"), NameEdit);
  PlaceForm->addRow(PlaceMessage);

  ThemeBox = new QComboBox(this);
  ThemeBox->setObjectName(QStringLiteral("ThemeBox"));
  ThemeBox->addItems(
      {QStringLiteral("System colours"), QStringLiteral("Light"), QStringLiteral("Night")});
  const std::string Theme = Settings.Text(TKey::Theme);
  for (int i = 0; i < 3; ++i) {
    if (Theme == Themes[i]) ThemeBox->setCurrentIndex(i);
  }
  PaletteBox = new QComboBox(this);
  PaletteBox->setObjectName(QStringLiteral("PaletteBox"));
  PaletteBox->addItems({QStringLiteral("Standard (green, yellow, red)"),
                        QStringLiteral("Colour-blind safe (blue, yellow, vermillion)")});
  PaletteBox->setCurrentIndex(Settings.Text(TKey::Palette) == "safe" ? 1 : 0);
  auto* DisplayBox = new QGroupBox(QStringLiteral("Display"), this);
  auto* DisplayForm = new QFormLayout(DisplayBox);
  DisplayForm->addRow(QStringLiteral("&Theme:"), ThemeBox);
  DisplayForm->addRow(QStringLiteral("&Colours:"), PaletteBox);

  TrayCheck = new QCheckBox(QStringLiteral("Show an icon in the s&ystem tray"), this);
  TrayCheck->setObjectName(QStringLiteral("TrayCheck"));
  TrayCheck->setChecked(Settings.Int(TKey::AlertTray) != 0);
  AlertBox = new QComboBox(this);
  AlertBox->setObjectName(QStringLiteral("AlertBox"));
  AlertBox->addItem(QStringLiteral("When aurora can reach my place"), -1);
  AlertBox->addItem(QStringLiteral("Never"), 0);
  for (int k = 1; k <= 9; ++k) AlertBox->addItem(QStringLiteral("From Kp %1").arg(k), k);
  AlertBox->setCurrentIndex(AlertBox->findData(Settings.Int(TKey::AlertKp)));
  AheadSpin = new QSpinBox(this);
  AheadSpin->setObjectName(QStringLiteral("AheadSpin"));
  AheadSpin->setRange(0, 24 * 30);
  AheadSpin->setSuffix(QStringLiteral(" h"));
  AheadSpin->setValue(std::clamp(Settings.Int(TKey::AlertAheadHours), 0, 24 * 30));
  DarkOnlyCheck = new QCheckBox(QStringLiteral("For my place, only when it is dar&k there"), this);
  DarkOnlyCheck->setObjectName(QStringLiteral("DarkOnlyCheck"));
  DarkOnlyCheck->setChecked(Settings.Int(TKey::AlertDarkOnly) != 0);
  auto* AlertGroup = new QGroupBox(QStringLiteral("Alerts"), this);
  auto* AlertForm = new QFormLayout(AlertGroup);
  AlertForm->addRow(TrayCheck);
  AlertForm->addRow(QStringLiteral("&Notify:"), AlertBox);
  AlertForm->addRow(QStringLiteral("Look &ahead:"), AheadSpin);
  AlertForm->addRow(DarkOnlyCheck);

  RefreshSpin = new QSpinBox(this);
  RefreshSpin->setObjectName(QStringLiteral("RefreshSpin"));
  RefreshSpin->setRange(0, 7 * 24 * 60);
  RefreshSpin->setSuffix(QStringLiteral(" min"));
  RefreshSpin->setSpecialValueText(QStringLiteral("never"));
  RefreshSpin->setValue(Settings.Int(TKey::RefreshMinutes));
  RefreshMessage = FieldMessageLabel(this, QStringLiteral("RefreshMessage"));
  NowSpin = new QSpinBox(this);
  NowSpin->setObjectName(QStringLiteral("NowSpin"));
  NowSpin->setRange(0, 24 * 60);
  NowSpin->setSuffix(QStringLiteral(" min"));
  NowSpin->setSpecialValueText(QStringLiteral("never"));
  NowSpin->setValue(Settings.Int(TKey::NowMinutes));
  NowMessage = FieldMessageLabel(this, QStringLiteral("NowMessage"));
  HttpHostEdit = new QLineEdit(QString::fromStdString(Settings.Text(TKey::HttpHost)), this);
  HttpHostEdit->setObjectName(QStringLiteral("HttpHostEdit"));
  FtpHostEdit = new QLineEdit(QString::fromStdString(Settings.Text(TKey::FtpHost)), this);
  FtpHostEdit->setObjectName(QStringLiteral("FtpHostEdit"));
  FtpHostEdit->setPlaceholderText(QStringLiteral("empty: HTTP only"));
  HostMessage = FieldMessageLabel(this, QStringLiteral("HostMessage"));
  auto* NetGroup = new QGroupBox(QStringLiteral("Network"), this);
  auto* NetForm = new QFormLayout(NetGroup);
  NetForm->addRow(QStringLiteral("&Download every:"), RefreshSpin);
  NetForm->addRow(RefreshMessage);
  NetForm->addRow(QStringLiteral("&Real-time Kp and solar wind every:"), NowSpin);
  NetForm->addRow(NowMessage);
  NetForm->addRow(QStringLiteral("&HTTP host:"), HttpHostEdit);
  NetForm->addRow(QStringLiteral("&FTP host:"), FtpHostEdit);
  NetForm->addRow(HostMessage);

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
  Columns->addLayout(Left);
  Columns->addLayout(Right);
  auto* Layout = new QVBoxLayout(this);
  Layout->addLayout(Columns);
  Layout->addWidget(SaveMessage);
  Layout->addWidget(Buttons);
}

QString TPreferencesDialog::HostProblem(const QString& Host, bool Http) {
  const QString h = Host.trimmed();
  if (h.isEmpty())
    return Http ? QStringLiteral("The HTTP host is needed: the documents come from it.")
                : QString();
  for (QChar c : h) {
    if (c.isSpace() || c.unicode() < 32) return QStringLiteral("A host has no spaces.");
  }
  const qsizetype Scheme = h.indexOf(QStringLiteral("://"));
  if (Scheme >= 0) {
    const QString Name = h.left(Scheme).toLower();
    if (!Http || (Name != QStringLiteral("http") && Name != QStringLiteral("https")))
      return Http ? QStringLiteral(
                        "The HTTP host begins with http:// or https://, or with its "
                        "name.")
                  : QStringLiteral("The FTP host is a name (and a port), without a scheme.");
    if (h.size() == Scheme + 3) return QStringLiteral("The HTTP host needs a name.");
  }
  return {};
}

void TPreferencesDialog::accept() {
  using AppIni::TKey;
  AppIni::TPlace Place;
  const QString PlaceError = TPlaceFields::Read(LatitudeEdit, LongitudeEdit, NameEdit, Place);
  PlaceMessage->setText(PlaceError);
  const int Minutes = RefreshSpin->value();
  RefreshMessage->setText(Minutes > 0 && Minutes < 15
                              ? QStringLiteral("At least 15 minutes, or 0 for never: SWPC's "
                                               "servers are not asked more often.")
                              : QString());
  const int NowMinutes = NowSpin->value();
  NowMessage->setText(NowMinutes > 0 && NowMinutes < 5
                          ? QStringLiteral("At least 5 minutes, or 0 for never.")
                          : QString());
  QString HostError = HostProblem(HttpHostEdit->text(), true);
  if (HostError.isEmpty()) HostError = HostProblem(FtpHostEdit->text(), false);
  HostMessage->setText(HostError);
  if (!PlaceError.isEmpty() || !RefreshMessage->text().isEmpty() || !NowMessage->text().isEmpty() ||
      !HostError.isEmpty()) {
    SaveMessage->clear();
    return;
  }
  const AppIni::TSettings::TSnapshot Before = Settings_.Snapshot();
  Settings_.Set(TKey::Theme, std::string(Themes[std::max(0, ThemeBox->currentIndex())]));
  Settings_.Set(TKey::Palette, std::string(PaletteBox->currentIndex() == 1 ? "safe" : "standard"));
  Settings_.Set(TKey::AlertTray, TrayCheck->isChecked() ? 1 : 0);
  Settings_.Set(TKey::AlertKp, AlertBox->currentData().toInt());
  Settings_.Set(TKey::AlertAheadHours, AheadSpin->value());
  Settings_.Set(TKey::AlertDarkOnly, DarkOnlyCheck->isChecked() ? 1 : 0);
  Settings_.Set(TKey::RefreshMinutes, Minutes);
  Settings_.Set(TKey::NowMinutes, NowMinutes);
  Settings_.Set(TKey::HttpHost, HttpHostEdit->text().trimmed().toStdString());
  Settings_.Set(TKey::FtpHost, FtpHostEdit->text().trimmed().toStdString());
  // The place's keys go with the others, in one atomic write.
  if (Settings_.SetPlace(Place) != 0) {
    Settings_.Restore(Before);
    SaveMessage->setText(
        QStringLiteral("The settings file could not be written; it is unchanged."));
    return;
  }
  QDialog::accept();
}

}  // namespace Main
