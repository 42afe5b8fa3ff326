#include "ui/window/PlaceDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLocale>
#include <cmath>
#include <QVBoxLayout>

namespace Main {

namespace {

struct TTr {
  Q_DECLARE_TR_FUNCTIONS(PlaceFields)
};

}  // namespace

TPlaceFields::TPlaceFields(QWidget* Parent, const AppIni::TPlace& Place) {
  auto Degrees = [](double v) { return QString::number(v, 'f', 4); };
  Latitude = new QLineEdit(Place.Set ? Degrees(Place.Latitude) : QString(), Parent);
  Latitude->setObjectName(QStringLiteral("LatitudeEdit"));
  Latitude->setPlaceholderText(TTr::tr("55.95 (north positive)"));
  Longitude = new QLineEdit(Place.Set ? Degrees(Place.Longitude) : QString(), Parent);
  Longitude->setObjectName(QStringLiteral("LongitudeEdit"));
  Longitude->setPlaceholderText(TTr::tr("-3.19 (east positive)"));
  Name = new QLineEdit(QString::fromStdString(Place.Name), Parent);
  Name->setObjectName(QStringLiteral("NameEdit"));
  Name->setPlaceholderText(TTr::tr("Edinburgh (optional)"));
  Name->setMaxLength(static_cast<int>(AppIni::PlaceNameLimit));
}

QString TPlaceFields::Read(const QLineEdit* Latitude, const QLineEdit* Longitude,
                           const QLineEdit* Name, AppIni::TPlace& Place) {
  const AppIni::TPlaceProblem Problem =
      AppIni::ReadPlace(Latitude->text().toStdString(), Longitude->text().toStdString(), Place);
  Place.Name = Name->text().trimmed().toStdString();
  switch (Problem) {
    case AppIni::TPlaceProblem::Latitude:
      return TTr::tr("Latitude must be a number from -90 to 90 (degrees, north positive).");
    case AppIni::TPlaceProblem::Longitude:
      return TTr::tr("Longitude must be a number from -180 to 180 (degrees, east positive).");
    case AppIni::TPlaceProblem::None:
      break;
  }
  return {};
}

QString UnderstoodText(const QString& Latitude, const QString& Longitude) {
  AppIni::TPlace p;
  if (AppIni::ReadPlace(Latitude.toStdString(), Longitude.toStdString(), p) !=
          AppIni::TPlaceProblem::None ||
      !p.Set)
    return {};
  const QLocale Locale;
  auto Degrees = [&Locale](double v) { return Locale.toString(std::fabs(v), 'f', 4); };
  //: %1 degrees of latitude, as 42.88
  const QString Lat = p.Latitude < 0
                          ? TTr::tr("%1\u00B0 S", "degrees south").arg(Degrees(p.Latitude))
                          //: %1 degrees of latitude, as 55.95
                          : TTr::tr("%1\u00B0 N", "degrees north").arg(Degrees(p.Latitude));
  const QString Lon = p.Longitude < 0
                          //: %1 degrees of longitude, as 3.19
                          ? TTr::tr("%1\u00B0 W", "degrees west").arg(Degrees(p.Longitude))
                          //: %1 degrees of longitude, as 18.9
                          : TTr::tr("%1\u00B0 E", "degrees east").arg(Degrees(p.Longitude));
  //: %1 the latitude, as 55.95° N; %2 the longitude, as 3.19° W
  return TTr::tr("Understood: %1, %2", "latitude, longitude").arg(Lat, Lon);
}

QLabel* FieldMessageLabel(QWidget* Parent, const QString& Name) {
  auto* l = new QLabel(Parent);
  l->setObjectName(Name);
  l->setWordWrap(true);
  l->setStyleSheet(QStringLiteral("color: #c00000"));
  return l;
}

TPlaceDialog::TPlaceDialog(QWidget* Parent, AppIni::TSettings& Settings)
    : QDialog(Parent), Settings_(Settings) {
  setObjectName(QStringLiteral("PlaceDialog"));
  setWindowTitle(tr("My place"));
  const TPlaceFields Fields(this, Settings.Place());
  LatitudeEdit = Fields.Latitude;
  LongitudeEdit = Fields.Longitude;
  NameEdit = Fields.Name;
  MessageLabel = FieldMessageLabel(this, QStringLiteral("MessageLabel"));
  UnderstoodLabel = new QLabel(this);
  UnderstoodLabel->setObjectName(QStringLiteral("UnderstoodLabel"));
  auto Understand = [this] {
    UnderstoodLabel->setText(UnderstoodText(LatitudeEdit->text(), LongitudeEdit->text()));
  };
  connect(LatitudeEdit, &QLineEdit::textChanged, this, Understand);
  connect(LongitudeEdit, &QLineEdit::textChanged, this, Understand);
  Understand();
  auto* Form = new QFormLayout;
  Form->addRow(tr("&Latitude:"), LatitudeEdit);
  Form->addRow(tr("L&ongitude:"), LongitudeEdit);
  Form->addRow(tr("&Name:"), NameEdit);
  auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(Buttons, &QDialogButtonBox::accepted, this, &TPlaceDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &TPlaceDialog::reject);
  auto* Layout = new QVBoxLayout(this);
  Layout->addWidget(new QLabel(
      tr("Degrees as 55.95, 42.88 S or 42\u00B0 52\u2032 48\u2033 S. Leave both empty for no place."),
      this));
  Layout->addLayout(Form);
  Layout->addWidget(UnderstoodLabel);
  Layout->addWidget(MessageLabel);
  Layout->addWidget(Buttons);
}

void TPlaceDialog::accept() {
  AppIni::TPlace Entered;
  const QString Error = TPlaceFields::Read(LatitudeEdit, LongitudeEdit, NameEdit, Entered);
  if (!Error.isEmpty()) {
    MessageLabel->setText(Error);
    return;
  }
  if (Settings_.SetPlace(Entered) != 0) {
    MessageLabel->setText(tr("The settings file could not be written; it is unchanged."));
    return;
  }
  Place = Entered;
  QDialog::accept();
}

}  // namespace Main
