/*
 * Builds the Preferences dialog in two columns, place and display on the left and alerts and
 * network on the right, each field pre-filled from the settings. Accepting checks every field at
 * once, shows each problem under its own group and saves nothing while any remains. With all valid
 * it sets every key and then writes the place; if that write fails, the snapshot taken beforehand
 * is restored and the dialog stays open. A language change is only noted as taking effect at the
 * next start.
 */
#include "ui/PreferencesDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/Language.h"
#include "ui/PlaceDialog.h"

namespace Main {

namespace {

// Indexed by ThemeBox's position: entry i is the name saved for item i.
const char* const Themes[] = {"system", "light", "night", "red"};

}  // namespace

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
  PlaceForm->addRow(tr("Lo&ngitude:"), LongitudeEdit);
  PlaceForm->addRow(tr("Na&me:"), NameEdit);
  PlaceForm->addRow(PlaceMessage);

  ThemeBox = new QComboBox(this);
  ThemeBox->setObjectName(QStringLiteral("ThemeBox"));
  ThemeBox->addItems({tr("System colours"), tr("Light"), tr("Night")});
  const std::string Theme = Settings.Text(TKey::Theme);
  // A saved theme that matches none of the box's items leaves it at its first, System colours.
  for (int i = 0; i < 3; ++i) {
    if (Theme == Themes[i]) ThemeBox->setCurrentIndex(i);
  }
  PaletteBox = new QComboBox(this);
  PaletteBox->setObjectName(QStringLiteral("PaletteBox"));
  PaletteBox->addItems(
      {tr("Standard (green, yellow, red)"), tr("Colour-blind safe (blue, yellow, vermillion)")});
  // Any palette value other than "safe" shows Standard.
  PaletteBox->setCurrentIndex(Settings.Text(TKey::Palette) == "safe" ? 1 : 0);
  LanguageBox = new QComboBox(this);
  LanguageBox->setObjectName(QStringLiteral("LanguageBox"));
  // The first item carries an empty code; a saved code not in the list makes findData return -1,
  // which std::max turns into 0, System language.
  LanguageBox->addItem(tr("System language"), QString());
  for (const QString& Code : QStringList{QStringLiteral("en")} + TranslatedLanguages())
    LanguageBox->addItem(LanguageName(Code), Code);
  const QString Language = QString::fromStdString(Settings.Text(TKey::Language)).trimmed();
  const int LanguageIndex = LanguageBox->findData(Language);
  LanguageBox->setCurrentIndex(std::max(0, LanguageIndex));
  auto* LanguageNote = new QLabel(tr("A new language takes effect at the next start."), this);
  LanguageNote->setObjectName(QStringLiteral("LanguageNote"));
  LanguageNote->setWordWrap(true);
  LanguageNote->setVisible(false);
  // Connected after the saved language is selected, so the note appears only when the user changes
  // the choice.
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
  // Each item's data is the value saved: -1 follows the place, 0 never notifies, 1 to 9 a fixed
  // Kp.
  AlertBox->addItem(tr("When aurora can reach my place"), -1);
  AlertBox->addItem(tr("Never"), 0);
  for (int k = 1; k <= 9; ++k) AlertBox->addItem(tr("From Kp %1").arg(k), k);
  AlertBox->setCurrentIndex(AlertBox->findData(Settings.Int(TKey::AlertKp)));
  AheadSpin = new QSpinBox(this);
  AheadSpin->setObjectName(QStringLiteral("AheadSpin"));
  AheadSpin->setRange(0, 24 * 30);
  AheadSpin->setSuffix(QStringLiteral(" h"));
  // Up to 30 days of look-ahead in hours; a saved value outside 0..720 is clamped into it.
  AheadSpin->setValue(std::clamp(Settings.Int(TKey::AlertAheadHours), 0, 24 * 30));
  DarkOnlyCheck = new QCheckBox(tr("For my place, only when it is dar&k there"), this);
  DarkOnlyCheck->setObjectName(QStringLiteral("DarkOnlyCheck"));
  DarkOnlyCheck->setChecked(Settings.Int(TKey::AlertDarkOnly) != 0);
  auto* AlertGroup = new QGroupBox(tr("Alerts"), this);
  auto* AlertForm = new QFormLayout(AlertGroup);
  AlertForm->addRow(TrayCheck);
  AlertForm->addRow(tr("&Notify:"), AlertBox);
  AlertForm->addRow(tr("Look &ahead:"), AheadSpin);
  AlertForm->addRow(DarkOnlyCheck);

  RefreshSpin = new QSpinBox(this);
  RefreshSpin->setObjectName(QStringLiteral("RefreshSpin"));
  // Up to one week in minutes; 0 displays "never" through the special value text.
  RefreshSpin->setRange(0, 7 * 24 * 60);
  RefreshSpin->setSuffix(QStringLiteral(" ") + tr("min", "minutes"));
  RefreshSpin->setSpecialValueText(tr("never"));
  RefreshSpin->setValue(Settings.Int(TKey::RefreshMinutes));
  RefreshMessage = FieldMessageLabel(this, QStringLiteral("RefreshMessage"));
  NowSpin = new QSpinBox(this);
  NowSpin->setObjectName(QStringLiteral("NowSpin"));
  NowSpin->setRange(0, 24 * 60);
  NowSpin->setSuffix(QStringLiteral(" ") + tr("min", "minutes"));
  NowSpin->setSpecialValueText(tr("never"));
  NowSpin->setValue(Settings.Int(TKey::NowMinutes));
  NowMessage = FieldMessageLabel(this, QStringLiteral("NowMessage"));
  HttpHostEdit = new QLineEdit(QString::fromStdString(Settings.Text(TKey::HttpHost)), this);
  HttpHostEdit->setObjectName(QStringLiteral("HttpHostEdit"));
  FtpHostEdit = new QLineEdit(QString::fromStdString(Settings.Text(TKey::FtpHost)), this);
  FtpHostEdit->setObjectName(QStringLiteral("FtpHostEdit"));
  FtpHostEdit->setPlaceholderText(tr("empty: HTTP only"));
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

// Returns an empty text when the host is acceptable. An empty FTP host is allowed (HTTP only); an
// empty HTTP host is not. A scheme is allowed only for the HTTP host and only http or https, and a
// bare scheme with nothing after "://" is refused.
QString TPreferencesDialog::HostProblem(const QString& Host, bool Http) {
  const QString h = Host.trimmed();
  if (h.isEmpty())
    return Http ? tr("The HTTP host is needed: the documents come from it.") : QString();
  for (QChar c : h) {
    // Control characters below code 32 count as spaces here.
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
  const int Minutes = RefreshSpin->value();
  // 1 to 14 minutes is refused; 0 means never.
  RefreshMessage->setText(Minutes > 0 && Minutes < 15
                              ? tr("At least 15 minutes, or 0 for never: SWPC's "
                                   "servers are not asked more often.")
                              : QString());
  const int NowMinutes = NowSpin->value();
  NowMessage->setText(NowMinutes > 0 && NowMinutes < 5 ? tr("At least 5 minutes, or 0 for never.")
                                                       : QString());
  QString HostError = HostProblem(HttpHostEdit->text(), true);
  // The FTP host is checked only when the HTTP host passes, so one host message shows at a time.
  if (HostError.isEmpty()) HostError = HostProblem(FtpHostEdit->text(), false);
  HostMessage->setText(HostError);
  if (!PlaceError.isEmpty() || !RefreshMessage->text().isEmpty() || !NowMessage->text().isEmpty() ||
      !HostError.isEmpty()) {
    // Cleared so that an earlier write failure does not linger next to the new field messages.
    SaveMessage->clear();
    return;
  }
  // Taken before any Set so that a failed write can undo all of them together.
  const AppIni::TSettings::TSnapshot Before = Settings_.Snapshot();
  // std::max guards against an index of -1 from an empty selection.
  Settings_.Set(TKey::Theme, std::string(Themes[std::max(0, ThemeBox->currentIndex())]));
  Settings_.Set(TKey::Palette, std::string(PaletteBox->currentIndex() == 1 ? "safe" : "standard"));
  Settings_.Set(TKey::AlertTray, TrayCheck->isChecked() ? 1 : 0);
  Settings_.Set(TKey::AlertKp, AlertBox->currentData().toInt());
  Settings_.Set(TKey::AlertAheadHours, AheadSpin->value());
  Settings_.Set(TKey::AlertDarkOnly, DarkOnlyCheck->isChecked() ? 1 : 0);
  // The language key is written only once one is chosen, so older files keep their text.
  const QString Language = LanguageBox->currentData().toString();
  if (!Language.isEmpty() || Settings_.Has(TKey::Language))
    Settings_.Set(TKey::Language, Language.toStdString());
  Settings_.Set(TKey::RefreshMinutes, Minutes);
  Settings_.Set(TKey::NowMinutes, NowMinutes);
  Settings_.Set(TKey::HttpHost, HttpHostEdit->text().trimmed().toStdString());
  Settings_.Set(TKey::FtpHost, FtpHostEdit->text().trimmed().toStdString());
  // The place's keys go with the others, in one atomic write.
  if (Settings_.SetPlace(Place) != 0) {
    // Puts the in-memory settings back to the snapshot, so they agree with the file the message
    // says is unchanged.
    Settings_.Restore(Before);
    SaveMessage->setText(tr("The settings file could not be written; it is unchanged."));
    return;
  }
  QDialog::accept();
}

}  // namespace Main
