// Preferences…: the place, the display, the alerts and the network, complete by keyboard.
// Accepted values are written to the settings file at once (atomically, every other line
// kept), and only those the user changed: a value left alone keeps its text in the file.
// Cancel changes nothing.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <functional>
#include <string>
#include <vector>

#include "support/Settings.h"

namespace Main {

class TPreferencesDialog : public QDialog {
  Q_OBJECT
 public:
  TPreferencesDialog(QWidget* Parent, AppIni::TSettings& Settings);

  QLineEdit* LatitudeEdit = nullptr;
  QLineEdit* LongitudeEdit = nullptr;
  QLineEdit* NameEdit = nullptr;
  // The theme, palette and language lists hold their choices' canonical names as item data, in
  // the settings table's order.
  QComboBox* ThemeBox = nullptr;
  QComboBox* PaletteBox = nullptr;  // "Standard", "Colour-blind safe"
  QCheckBox* TrayCheck = nullptr;
  QComboBox* AlertBox = nullptr;  // "From my place", "Never", "Kp 1" .. "Kp 9"
  QSpinBox* AheadSpin = nullptr;
  QCheckBox* DarkOnlyCheck = nullptr;
  // The kinds that notify: the Kp forecast, SWPC's watches, warnings and alerts.
  QCheckBox* StormCheck = nullptr;
  QCheckBox* WatchesCheck = nullptr;
  QCheckBox* WarningsCheck = nullptr;
  QCheckBox* AlertsCheck = nullptr;
  QCheckBox* NightPopupsCheck = nullptr;
  QCheckBox* FlaresCheck = nullptr;
  QCheckBox* RadiationCheck = nullptr;
  QSpinBox* RefreshSpin = nullptr;
  QComboBox* LanguageBox = nullptr;
  QSpinBox* NowSpin = nullptr;
  QLineEdit* HttpHostEdit = nullptr;
  QLineEdit* FtpHostEdit = nullptr;
  // The messages beside the fields; empty while a field is good.
  QLabel* PlaceMessage = nullptr;
  QLabel* RefreshMessage = nullptr;
  QLabel* NowMessage = nullptr;
  QLabel* HostMessage = nullptr;
  QLabel* SaveMessage = nullptr;

  // OK: every field checked; a bad one gets its message and the dialog stays with the user's
  // text; good values are written, and the dialog closes only when that succeeded.
  void accept() override;

  // The check of a host field: "" when good. An empty HTTP host is refused; an empty FTP host
  // means no FTP.
  static QString HostProblem(const QString& Host, bool Http);

 private:
  // A field and the key it stands for: its value as the key stores it, now and at the opening.
  struct TField {
    AppIni::TKey Key;
    std::function<std::string()> Value;
    std::string AtOpen;
  };
  // Watches a field, as it is now, for changes by the user.
  void Watch(AppIni::TKey Key, std::function<std::string()> Value);
  // A list of Key's choices under their words, with the stored value's entry selected.
  QComboBox* ChoiceBox(AppIni::TKey Key, const QString& ObjectName);
  // The words a list shows for the choice of Key at Index among its names.
  static QString ChoiceWords(AppIni::TKey Key, int Index);

  AppIni::TSettings& Settings_;
  std::vector<TField> Fields_;
  QString PlaceAtOpen_[3];
};

}  // namespace Main
