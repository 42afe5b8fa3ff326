/*
 * Asks for the user's place as decimal latitude and longitude with an optional name, pre-filled
 * from the settings. Accepting parses the two coordinates, writes the place to the settings and
 * only then closes, so a caller that sees Accepted finds Place already saved. Either failure keeps
 * the dialog open with its reason in red under the fields.
 */
#include "ui/PlaceDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace Main {

TPlaceDialog::TPlaceDialog(QWidget* Parent, AppIni::TSettings& Settings)
    : QDialog(Parent), Settings_(Settings) {
  const AppIni::TPlace Current = Settings.Place();
  setObjectName(QStringLiteral("PlaceDialog"));
  setWindowTitle(QStringLiteral("My place"));
  auto Degrees = [](double v) { return QString::number(v, 'f', 4); };
  // With no place set both coordinate fields start empty; a set place shows four decimals, e.g.
  // 55.9500.
  LatitudeEdit = new QLineEdit(Current.Set ? Degrees(Current.Latitude) : QString(), this);
  LatitudeEdit->setObjectName(QStringLiteral("LatitudeEdit"));
  LatitudeEdit->setPlaceholderText(QStringLiteral("55.95 (north positive)"));
  LongitudeEdit = new QLineEdit(Current.Set ? Degrees(Current.Longitude) : QString(), this);
  LongitudeEdit->setObjectName(QStringLiteral("LongitudeEdit"));
  LongitudeEdit->setPlaceholderText(QStringLiteral("-3.19 (east positive)"));
  NameEdit = new QLineEdit(QString::fromStdString(Current.Name), this);
  NameEdit->setObjectName(QStringLiteral("NameEdit"));
  NameEdit->setPlaceholderText(QStringLiteral("Edinburgh (optional)"));
  NameEdit->setMaxLength(40);
  MessageLabel = new QLabel(this);
  MessageLabel->setObjectName(QStringLiteral("MessageLabel"));
  MessageLabel->setWordWrap(true);
  MessageLabel->setStyleSheet(QStringLiteral("color: #c00000"));
  auto* Form = new QFormLayout;
  Form->addRow(QStringLiteral("&Latitude:"), LatitudeEdit);
  Form->addRow(QStringLiteral("L&ongitude:"), LongitudeEdit);
  Form->addRow(QStringLiteral("&Name:"), NameEdit);
  auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(Buttons, &QDialogButtonBox::accepted, this, &TPlaceDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &TPlaceDialog::reject);
  auto* Layout = new QVBoxLayout(this);
  Layout->addWidget(
      new QLabel(QStringLiteral("Decimal degrees. Leave both empty for no place."), this));
  Layout->addLayout(Form);
  Layout->addWidget(MessageLabel);
  Layout->addWidget(Buttons);
}

// Stays open on a parse error (a non-empty Error) or a failed write; Place is assigned only after
// the write succeeds.
void TPlaceDialog::accept() {
  AppIni::TPlace Entered;
  const std::string Error = AppIni::ParsePlace(LatitudeEdit->text().toStdString(),
                                               LongitudeEdit->text().toStdString(), Entered);
  if (!Error.empty()) {
    MessageLabel->setText(QString::fromStdString(Error));
    return;
  }
  // The name is trimmed before it is stored.
  Entered.Name = NameEdit->text().trimmed().toStdString();
  if (Settings_.SetPlace(Entered) != 0) {
    MessageLabel->setText(
        QStringLiteral("The settings file could not be written; it is unchanged."));
    return;
  }
  Place = Entered;
  QDialog::accept();
}

}  // namespace Main
