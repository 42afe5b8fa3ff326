#include "ui/download/CloudsController.h"

#include "geomag/sky/CloudRetrieval.h"

namespace Main {

TCloudsController::TCloudsController(QObject* Parent, Geomag::TRetriever& Retriever,
                                     AppIni::TSettings& Settings, const TClock& Clock,
                                     std::string DataDir)
    : QObject(Parent),
      Retriever_(Retriever),
      Settings_(Settings),
      Clock_(Clock),
      DataDir_(std::move(DataDir)) {
  Timer = new QTimer(this);
  Timer->setObjectName(QStringLiteral("CloudsTimer"));
  Timer->setSingleShot(true);
  connect(Timer, &QTimer::timeout, this, [this] {
    Start();
    Schedule();
  });
  Listener_ = Settings_.OnChange([this](AppIni::TKey Key) {
    using AppIni::TKey;
    if (Key == TKey::WeatherClouds || Key == TKey::WeatherHost) {
      // Only the weather keys: the documents' hosts follow their own controller.
      const Geomag::TRetrievalSettings Read = Geomag::TRetrievalSettings::From(Settings_);
      Geomag::TRetrievalSettings Next = Retriever_.Settings();
      Next.WeatherHost = Read.WeatherHost;
      Next.Clouds = Read.Clouds;
      Retriever_.SetSettings(Next);
    }
    if (Key == TKey::NowMinutes) Schedule();
    if (Key != TKey::WeatherClouds && Key != TKey::WeatherHost && Key != TKey::Latitude &&
        Key != TKey::Longitude)
      return;
    // A place is keys set one after the other: one look once all are set.
    QMetaObject::invokeMethod(
        this, [this] { Start(); }, Qt::QueuedConnection);
  });
  Schedule();
}

TCloudsController::~TCloudsController() {
  Settings_.RemoveListener(Listener_);
  Worker_.Stop();
}

bool TCloudsController::Due() const {
  return Geomag::CloudsDue(Settings_, Settings_.Place(), Clock_.UTCNow(),
                           Geomag::ReadCloudsStamp(DataDir_ + Geomag::CloudsStampName));
}

bool TCloudsController::Start() {
  if (Downloading() || !Due()) return false;
  const AppIni::TPlace p = Settings_.Place();
  Worker_.Start(
      this,
      [this, p](const std::atomic<bool>& Cancel) {
        return Retriever_.FetchClouds(p.Latitude, p.Longitude, Cancel);
      },
      [this](const Geomag::TDocReport& Report) { emit Finished(Report); });
  return true;
}

void TCloudsController::Schedule() {
  const int Minutes =
      AppIni::EffectiveMinutes(AppIni::TKey::NowMinutes, Settings_.Int(AppIni::TKey::NowMinutes));
  Timer->start((Minutes > 0 ? Minutes : 10) * 60 * 1000);
}

}  // namespace Main
