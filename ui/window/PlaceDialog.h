// The dialog "My place…": latitude, longitude and an optional name, checked before they are
// saved to the settings file.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include "support/Settings.h"

namespace Main {

// The three fields of a place, shared by "My place…" and Preferences.
struct TPlaceFields {
  QLineEdit* Latitude = nullptr;
  QLineEdit* Longitude = nullptr;
  QLineEdit* Name = nullptr;
  // Fields showing Place, children of Parent.
  TPlaceFields(QWidget* Parent, const AppIni::TPlace& Place);
  // The place entered: "" and Place, or the message to show beside the fields.
  static QString Read(const QLineEdit* Latitude, const QLineEdit* Longitude, const QLineEdit* Name,
                      AppIni::TPlace& Place);
};
// A red message label for a dialog's field.
QLabel* FieldMessageLabel(QWidget* Parent, const QString& Name);
// What the fields' coordinates were read as: "Understood: 42.8800° S, 147.3333° E"; "" while
// they are empty or do not read.
QString UnderstoodText(const QString& Latitude, const QString& Longitude);

class TPlaceDialog : public QDialog {
  Q_OBJECT
 public:
  // Shows the place of Settings, and saves the new one there.
  TPlaceDialog(QWidget* Parent, AppIni::TSettings& Settings);
  QLineEdit* LatitudeEdit = nullptr;
  QLineEdit* LongitudeEdit = nullptr;
  QLineEdit* NameEdit = nullptr;
  QLabel* MessageLabel = nullptr;
  QLabel* UnderstoodLabel = nullptr;  // what the coordinates were read as, while typing
  // The place as entered, once accepted.
  AppIni::TPlace Place;

  // OK: a place with a coordinate that is no number or out of range stays open with a clear
  // message; a valid one (or two empty coordinates: no place) is written to the settings file
  // atomically, and the dialog closes only when that succeeded.
  void accept() override;

 private:
  AppIni::TSettings& Settings_;
};

}  // namespace Main
