#include "ui/model/ForecastModel.h"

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
  Next.Clouds = Builder_.Clouds();
  Publish(std::move(Next));
}

void TForecastModel::Reload() {
  // One reading of the clock for the whole cycle.
  const TDateTime Now = Clock_.UTCNow();
  Builder_.Read(Documents_, Now);
  ReadClouds();
  At(Now);
}

void TForecastModel::Tick() { At(Clock_.UTCNow()); }

void TForecastModel::At(TDateTime Now) {
  Publish(Builder_.At(*Snapshot_, Now, Clock_.LocalUTCOffset(), &Clock_, Settings_.Place()));
}

void TForecastModel::ReadClouds() {
  Builder_.ReadClouds(Documents_.DataDir(), Settings_.Place(),
                      Settings_.Int(AppIni::TKey::WeatherClouds) == 1);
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
