#include "ui/model/ForecastModel.h"

#include "geomag/sky/CloudRetrieval.h"
#include "support/Settings.h"

namespace Main {

TForecastModel::TForecastModel(QObject* Parent, AppIni::TSettings& Settings, const TClock& Clock,
                               const Geomag::TDocumentSet& Documents)
    : QObject(Parent), Settings_(Settings), Clock_(Clock), Documents_(Documents) {
  auto First = std::make_shared<TSnapshot>();
  First->Now = Clock_.UTCNow();
  First->LocalOffset = Clock_.LocalUTCOffset();
  First->Place = Settings_.Place();
  Snapshot_ = std::move(First);
  Listener_ = Settings_.OnChange([this](AppIni::TKey Key) {
    using AppIni::TKey;
    // The clouds switched on or off: shown or hidden with the next cycle.
    if (Key == TKey::WeatherClouds)
      QMetaObject::invokeMethod(
          this, [this] { Reload(); }, Qt::QueuedConnection);
    if (Key != TKey::Latitude && Key != TKey::Longitude && Key != TKey::PlaceName) return;
    // A place is three keys set one after the other: one new snapshot once all are set.
    QMetaObject::invokeMethod(
        this, [this] { TakePlace(); }, Qt::QueuedConnection);
  });
}

TForecastModel::~TForecastModel() { Settings_.RemoveListener(Listener_); }

void TForecastModel::Publish(TSnapshot Next) {
  Next.Cycle = Snapshot_->Cycle + 1;
  Snapshot_ = std::make_shared<const TSnapshot>(std::move(Next));
  emit Changed();
}

void TForecastModel::TakePlace() {
  AppIni::TPlace p = Settings_.Place();
  if (p == Snapshot_->Place) return;
  TSnapshot Next = *Snapshot_;
  Next.Place = std::move(p);
  ReadClouds();
  Next.Clouds = Clouds_;
  Publish(std::move(Next));
}

void TForecastModel::Reload() {
  // One reading of the clock for the whole cycle.
  const TDateTime Now = Clock_.UTCNow();
  Base_ = Documents_.LoadBase(Now);
  ReadClouds();
  At(Now);
}

void TForecastModel::Tick() { At(Clock_.UTCNow()); }

void TForecastModel::At(TDateTime Now) {
  TSnapshot Next = *Snapshot_;
  Next.Now = Now;
  Next.LocalOffset = Clock_.LocalUTCOffset();
  Next.Zone = &Clock_;
  Next.Read = Geomag::WithEstimates(Base_, Next.Now);
  Next.Events = EventsAt(Next.Read, Next.Now);
  Next.Place = Settings_.Place();
  Next.Clouds = Clouds_;
  Publish(std::move(Next));
}

void TForecastModel::ReadClouds() {
  const AppIni::TPlace p = Settings_.Place();
  Clouds_ = {};
  if (p.Set && Settings_.Int(AppIni::TKey::WeatherClouds) == 1)
    Clouds_ = Geomag::LoadCloudsFor(Documents_.DataDir(), p.Latitude, p.Longitude);
}

void TForecastModel::SetCloudsReport(const Geomag::TDocReport& Report) {
  TSnapshot Next = *Snapshot_;
  Next.HaveCloudsReport = true;
  Next.CloudsReport = Report;
  Snapshot_ = std::make_shared<const TSnapshot>(std::move(Next));
  if (Report.Outcome == Geomag::TDocOutcome::New) {
    Reload();
  } else {
    emit ReportsChanged();
  }
}

void TForecastModel::SetReport(const Geomag::TRetrievalReport& Report, bool Reload) {
  TSnapshot Next = *Snapshot_;
  Next.HaveReport = true;
  Next.Report = Report;
  Snapshot_ = std::make_shared<const TSnapshot>(std::move(Next));
  bool New = false;
  for (const auto& d : Report.Doc) New = New || d.Outcome == Geomag::TDocOutcome::New;
  if (New || Reload) {
    this->Reload();
  } else {
    emit ReportsChanged();
  }
}

void TForecastModel::SetNowReport(const Geomag::TNowReport& Report) {
  TSnapshot Next = *Snapshot_;
  Next.HaveNowReport = true;
  Next.NowReport = Report;
  Snapshot_ = std::make_shared<const TSnapshot>(std::move(Next));
  if (Report.AnyNew()) {
    Reload();
  } else {
    emit ReportsChanged();
  }
}

}  // namespace Main
