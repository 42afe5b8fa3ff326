#include "ui/chart/AuroraMapView.h"

#include <QAccessibleWidget>
#include <QFile>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "geomag/sky/AuroraChance.h"
#include "geomag/sky/Sun.h"
#include "ui/chart/PaintBox.h"
#include "ui/words/AuroraTonight.h"
#include "ui/words/DateFormat.h"
#include "ui/words/Words.h"

namespace Main {

namespace {

// The hemisphere the map shows: the place's, north without one.
bool ShowsNorth(const TSnapshot& s) { return !(s.Place.Set && s.Place.Latitude < 0); }

QString Degrees(int Value, const QString& Positive, const QString& Negative) {
  if (Value == 0) return QStringLiteral("0°");
  return QStringLiteral("%1° %2").arg(std::abs(Value)).arg(Value > 0 ? Positive : Negative);
}

// Screen readers meet the map as a picture (role Graphic) with its name and description.
QAccessibleInterface* MapAccessibleFactory(const QString& ClassName, QObject* Object) {
  if (ClassName == QLatin1String("Main::TAuroraMapView") && Object != nullptr &&
      Object->isWidgetType())
    return new QAccessibleWidget(static_cast<QWidget*>(Object), QAccessible::Graphic);
  return nullptr;
}

}  // namespace

QString MapMessage(const TSnapshot& Snapshot) {
  const auto& Read = Snapshot.Read.Aurora;
  if (Read != nullptr && Read->Ok()) return {};
  if (Read == nullptr || !Read->Stored)
    return TAuroraMapView::tr("No aurora forecast stored: press Forecast");
  return TAuroraMapView::tr("Aurora forecast unreadable: %1", "the reason")
      .arg(ReasonWords(Read->Why));
}

QString ZoneText(double OffsetDays) {
  const long Minutes = std::lround(OffsetDays * 1440);
  if (Minutes == 0) return QStringLiteral("UTC");
  QString Text =
      QStringLiteral("UTC") + (Minutes > 0 ? QStringLiteral("+") : QStringLiteral("\u2212"));
  Text += QString::number(std::labs(Minutes) / 60);
  if (std::labs(Minutes) % 60 != 0)
    Text += QStringLiteral(":%1").arg(std::labs(Minutes) % 60, 2, 10, QLatin1Char('0'));
  return Text;
}

QString MapAgeWords(const TSnapshot& Snapshot) {
  const Geomag::TAuroraGrid* Grid = Snapshot.AuroraGrid();
  if (Grid == nullptr || Snapshot.FreshAuroraGrid() != nullptr) return {};
  const long Minutes = Geomag::AuroraGridAgeMinutes(*Grid, Snapshot.Now);
  if (Minutes < 0) return ReasonWords(Geomag::TReason(Geomag::TReasonCode::GridDatedAhead));
  //: An old aurora forecast: %1 its age, as 4 days
  return TAuroraMapView::tr("%1 old", "the aurora forecast's age").arg(AgeWords(Minutes));
}

QString MapCaption(const TSnapshot& Snapshot) {
  const Geomag::TAuroraGrid* Grid = Snapshot.AuroraGrid();
  if (Grid == nullptr) return {};
  // An old grid says so first, where eliding never cuts it.
  const QString Age = MapAgeWords(Snapshot);
  const QString Before = Age.isEmpty() ? QString() : Age + QStringLiteral(" \u00B7 ");
  const double Offset = Snapshot.OffsetAt(Grid->ObservationTime);
  const TDateTime Observed = Grid->ObservationTime + Offset;
  const TDateTime Forecast = Grid->ForecastTime + Snapshot.OffsetAt(Grid->ForecastTime);
  const QString Long = DateTimePattern();
  const bool SameDay = std::floor(Observed) == std::floor(Forecast);
  return Before +
         TAuroraMapView::tr("Observed %1, forecast for %2 (%3)", "the aurora grid's times; zone")
             .arg(FormatDateTime(Long, Observed),
                  FormatDateTime(SameDay ? QStringLiteral("hh:nn") : Long, Forecast),
                  ZoneText(Offset));
}

QString MapDescription(const TSnapshot& Snapshot) {
  const bool North = ShowsNorth(Snapshot);
  QString Text = North ? TAuroraMapView::tr("Aurora map of the northern hemisphere")
                       : TAuroraMapView::tr("Aurora map of the southern hemisphere");
  const Geomag::TAuroraGrid* Grid = Snapshot.AuroraGrid();
  if (Grid == nullptr) {
    //: The map for screen readers without a forecast. %1 its title, as Aurora map of the
    //: northern hemisphere; %2 why there is none, as No aurora forecast stored: press Forecast
    return TAuroraMapView::tr("%1. %2", "the map's title, then why it is empty")
        .arg(Text, MapMessage(Snapshot));
  }
  int Best = 0, BestLongitude = 0, BestLatitude = 0;
  for (int Latitude = North ? 0 : -90; Latitude <= (North ? 90 : -1); ++Latitude)
    for (int Longitude = 0; Longitude < Geomag::AuroraLongitudes; ++Longitude)
      if (Grid->At(Longitude, Latitude) > Best) {
        Best = Grid->At(Longitude, Latitude);
        BestLongitude = Longitude > 180 ? Longitude - 360 : Longitude;
        BestLatitude = Latitude;
      }
  const QString Shows =
      Best == 0 ? TAuroraMapView::tr("no aurora in the forecast")
                //: %1 the strongest chance in percent; %2 its latitude, as 67° N; %3 its
                //: longitude, as 20° E
                : TAuroraMapView::tr("strongest %1% near %2 %3", "value; latitude longitude")
                      .arg(Best)
                      .arg(Degrees(BestLatitude, TAuroraMapView::tr("N", "north"),
                                   TAuroraMapView::tr("S", "south")),
                           Degrees(BestLongitude, TAuroraMapView::tr("E", "east"),
                                   TAuroraMapView::tr("W", "west")));
  //: The map for screen readers. %1 its title, as Aurora map of the northern hemisphere; %2 what
  //: it shows, as strongest 60% near 67° N 20° E
  Text = TAuroraMapView::tr("%1: %2.", "the map's title, then what it shows").arg(Text, Shows);
  // An old grid's chance at the place is not tonight's: its age instead.
  if (const QString Age = MapAgeWords(Snapshot); !Age.isEmpty())
    return Text + QLatin1Char(' ') + Age + QLatin1Char('.');
  // SWPC's view line: how far toward the equator aurora may be seen, and the place beside it.
  const Geomag::TViewLine Line = Geomag::ViewLineOf(*Grid, North);
  if (Line.Any) {
    double Low = 90, High = 0;
    for (double Latitude : Line.Latitude)
      if (std::isfinite(Latitude)) {
        Low = std::min(Low, std::fabs(Latitude));
        High = std::max(High, std::fabs(Latitude));
      }
    const QString Pole =
        North ? TAuroraMapView::tr("N", "north") : TAuroraMapView::tr("S", "south");
    //: For screen readers: SWPC's view line, from which aurora may be seen low on the horizon.
    //: %1 and %2 its lowest and highest latitude in whole degrees; %3 N or S
    Text += QLatin1Char(' ') +
            (std::lround(Low) == std::lround(High)
                 //: For screen readers: SWPC's view line, from which aurora may be seen low on
                 //: the horizon. %1 its latitude in whole degrees; %2 N or S
                 ? TAuroraMapView::tr("View line at %1° %2.", "latitude")
                       .arg(std::lround(Low))
                       .arg(Pole)
                 : TAuroraMapView::tr("View line from %1° to %2° %3.", "latitudes")
                       .arg(std::lround(Low))
                       .arg(std::lround(High))
                       .arg(Pole));
  }
  const Geomag::TAuroraChance c = Snapshot.AuroraChanceHere();
  if (c.Valid) {
    //: %1 the chance of aurora overhead at the user's place in percent; %2 on its horizon
    Text += QLatin1Char(' ') + TAuroraMapView::tr(
                                   "At your place: %1% overhead, %2% on the "
                                   "horizon.")
                                   .arg(c.Overhead)
                                   .arg(c.Horizon);
    if (std::isfinite(Line.At(Snapshot.Place.Longitude)))
      Text += QLatin1Char(' ') +
              (Line.Reaches(Snapshot.Place.Latitude, Snapshot.Place.Longitude)
                   ? TAuroraMapView::tr("Your place lies on the view line or poleward of it.")
                   : TAuroraMapView::tr("Your place lies equatorward of the view line."));
  }
  //: For screen readers: the map's key. %1 the lowest chance drawn, as 5%; %2 the highest
  //: colour's, as 70%
  Text += QLatin1Char(' ') + TAuroraMapView::tr("Colours from %1 to %2 and more.", "the scale")
                                 .arg(PercentWords(static_cast<int>(TMapTheme::RampFrom)),
                                      PercentWords(static_cast<int>(TMapTheme::RampFull)));
  return Text;
}

TAuroraMapView::TAuroraMapView(QWidget* Parent, const TMapTheme& Theme)
    : QWidget(Parent), Theme_(Theme) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  static const bool Installed = [] {
    QAccessible::installFactory(MapAccessibleFactory);
    return true;
  }();
  (void)Installed;
  setAccessibleName(tr("Aurora map"));
}

const Geomag::TLandOutline& TAuroraMapView::Land() {
  // Read at the first drawing, not with the window: the map's tab is seldom the first one seen.
  if (!LandRead_) {
    LandRead_ = true;
    QFile File(QStringLiteral(":/map/%1").arg(QLatin1String(Geomag::LandOutlineFileName)));
    if (File.open(QIODevice::ReadOnly))
      Land_ = Geomag::ReadLandOutline(File.readAll().toStdString());
  }
  return Land_;
}

void TAuroraMapView::Show(TSnapshotPtr Snapshot) {
  if (Snapshot.get() != Snapshot_.get()) Drawn_ = nullptr;
  Snapshot_ = std::move(Snapshot);
  setAccessibleDescription(Snapshot_ != nullptr ? MapDescription(*Snapshot_) : QString());
  update();
}

void TAuroraMapView::SetTheme(const TMapTheme& Theme) {
  if (Theme == Theme_) return;
  Theme_ = Theme;
  Drawn_ = nullptr;
  update();
}

const QImage& TAuroraMapView::Picture() {
  if (Snapshot_ == nullptr) return Picture_;
  if (Drawn_ == Snapshot_.get() && Picture_.size() == size()) return Picture_;
  const TSnapshot& s = *Snapshot_;
  TAuroraMapScene Scene;
  Scene.Grid = s.AuroraGrid();
  Scene.Land = Land().Ok() ? &Land_ : nullptr;
  Scene.Now = s.Now;
  Scene.North = ShowsNorth(s);
  Scene.HasPlace = s.Place.Set;
  Scene.PlaceLatitude = s.Place.Latitude;
  Scene.PlaceLongitude = s.Place.Longitude;
  Scene.Old = Scene.Grid != nullptr && s.FreshAuroraGrid() == nullptr;
  Scene.Caption = MapCaption(s);
  Scene.Message = MapMessage(s);
  // The view line and the place's chance from a fresh grid only: an old one tells nothing of
  // now. Beside the place, its chance on the horizon (what the circle round it holds), or
  // daylight or twilight while the sky is light there.
  if (const Geomag::TAuroraGrid* Fresh = s.FreshAuroraGrid()) {
    ViewLine_ = Geomag::ViewLineOf(*Fresh, Scene.North);
    Scene.ViewLine = &ViewLine_;
    if (const Geomag::TAuroraChance c = s.AuroraChanceHere(); c.Valid && s.Place.Set)
      Scene.PlaceChance =
          ChanceWords(c.Horizon, Geomag::SunLightAt(s.Place.Latitude, s.Place.Longitude, s.Now));
  }
  Scene.KeyTitle = tr("Aurora overhead", "the map's key: the title of its colour scale");
  Scene.KeyViewLine = tr(
      "View line", "the map's key: SWPC's line from which aurora may be seen low on the horizon");
  Scene.KeyHorizon = tr("Your horizon", "the map's key: the circle round the user's place");
  for (int i = 0; i < 4; ++i) Scene.KeyPercents[i] = PercentWords(70 - 20 * i);
  //: The colour scale's top mark: 70 percent and more. %1 the percent, as 70%
  Scene.KeyPercents[0] = tr("%1 and more", "the scale's top mark").arg(Scene.KeyPercents[0]);
  Picture_ = DrawAuroraMap(Scene, size(), Theme_);
  Drawn_ = Snapshot_.get();
  ++Draws_;
  return Picture_;
}

void TAuroraMapView::paintEvent(QPaintEvent*) {
  const QImage& Image = Picture();
  if (Image.isNull()) {
    QPainter(this).fillRect(rect(), ToQColor(Theme_.Background));
    return;
  }
  PaintPicture(this, Image);
}

}  // namespace Main
