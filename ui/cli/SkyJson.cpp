#include "ui/cli/SkyJson.h"

#include <QJsonArray>
#include <cmath>

#include "geomag/sky/Moon.h"
#include "geomag/sky/SkyNight.h"
#include "ui/cli/CommandLine.h"

namespace AppMain {

namespace {

double OneDecimal(double v) { return std::round(v * 10) / 10; }
int Percent(double Share) { return static_cast<int>(std::lround(Share * 100)); }

}  // namespace

void AddSkyJson(QJsonObject& Root, const Main::TSnapshot& Snapshot,
                const std::vector<Geomag::TNight>& Nights) {
  const AppIni::TPlace& Place = Snapshot.Place;
  if (!Place.Set) {
    Root[QStringLiteral("moon")] = QJsonValue::Null;
    return;
  }
  const Geomag::TMoonPosition m = Geomag::MoonAt(Place.Latitude, Place.Longitude, Snapshot.Now);
  QJsonObject Moon;
  Moon[QStringLiteral("altitude")] = OneDecimal(m.Altitude);
  Moon[QStringLiteral("azimuth")] = OneDecimal(m.Azimuth);
  Moon[QStringLiteral("illumination_percent")] = Percent(m.Illumination);
  Root[QStringLiteral("moon")] = Moon;

  QJsonObject Tonight = Root[QStringLiteral("tonight")].toObject();
  const QJsonArray Before = Tonight[QStringLiteral("nights")].toArray();
  if (Before.isEmpty()) return;
  const auto& Clouds = Snapshot.Clouds.Read.Samples;
  QJsonArray After;
  for (qsizetype k = 0; k < Before.size(); ++k) {
    QJsonObject j = Before[k].toObject();
    if (k < static_cast<qsizetype>(Nights.size())) {
      const Geomag::TSkyNight n =
          Geomag::JudgeSkyNight(Nights[static_cast<size_t>(k)], Snapshot.Table(), Place.Latitude,
                                Place.Longitude, Clouds, Snapshot.AuroraGrid(), Snapshot.Now);
      const QJsonValue Null(QJsonValue::Null);
      j[QStringLiteral("moon_illumination_percent")] =
          n.Moon.Dark ? QJsonValue(Percent(n.Moon.Illumination)) : Null;
      j[QStringLiteral("moon_up_percent")] =
          n.Moon.Dark ? QJsonValue(Percent(n.Moon.UpShare)) : Null;
      j[QStringLiteral("clouds_percent")] =
          n.Clouds.Known ? QJsonValue(n.Clouds.MeanPercent) : Null;
      const bool Clear = n.Clouds.Known && n.Clouds.HasClear;
      j[QStringLiteral("clear_from")] = Clear ? QJsonValue(IsoUtc(n.Clouds.ClearFrom)) : Null;
      j[QStringLiteral("clear_to")] = Clear ? QJsonValue(IsoUtc(n.Clouds.ClearTo)) : Null;
      j[QStringLiteral("go")] = QString::fromLatin1(Geomag::SkyText(n.Sky.Verdict));
      QJsonArray Reasons;
      for (auto r : n.Sky.Reasons) Reasons.append(QString::fromLatin1(Geomag::SkyReasonName(r)));
      j[QStringLiteral("reasons")] = Reasons;
    }
    After.append(j);
  }
  Tonight[QStringLiteral("nights")] = After;
  const bool Stored = Snapshot.Clouds.Stored && Snapshot.Clouds.Read.Why.Ok();
  Tonight[QStringLiteral("attribution")] =
      Stored ? QJsonValue(QString::fromLatin1(WeatherAttribution)) : QJsonValue(QJsonValue::Null);
  Root[QStringLiteral("tonight")] = Tonight;
}

}  // namespace AppMain
