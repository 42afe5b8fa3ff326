#include "ui/cli/SkyJson.h"

#include <cmath>

#include "geomag/sky/Moon.h"
#include "geomag/sky/SkyNight.h"
#include "ui/cli/CommandLine.h"

namespace AppMain {

namespace {

double OneDecimal(double v) { return std::round(v * 10) / 10; }
int Percent(double Share) { return static_cast<int>(std::lround(Share * 100)); }

}  // namespace

void AddSkyJson(TJson& Root, const Main::TSnapshot& Snapshot,
                const std::vector<Geomag::TNight>& Nights) {
  const AppIni::TPlace& Place = Snapshot.Place;
  if (!Place.Set) {
    Root[QStringLiteral("moon")] = TJson();
    return;
  }
  const Geomag::TMoonPosition m = Geomag::MoonAt(Place.Latitude, Place.Longitude, Snapshot.Now);
  TJson Moon = TJson::Object();
  Moon[QStringLiteral("altitude")] = OneDecimal(m.Altitude);
  Moon[QStringLiteral("azimuth")] = OneDecimal(m.Azimuth);
  Moon[QStringLiteral("illumination_percent")] = Percent(m.Illumination);
  Root[QStringLiteral("moon")] = std::move(Moon);

  TJson* Tonight = Root.Find(QStringLiteral("tonight"));
  TJson* Before = Tonight != nullptr ? Tonight->Find(QStringLiteral("nights")) : nullptr;
  if (Before == nullptr || Before->Items().empty()) return;
  const auto& Clouds = Snapshot.Clouds.Read.Samples;
  auto& Items = Before->Items();
  for (size_t k = 0; k < Items.size(); ++k) {
    TJson& j = Items[k];
    if (k < Nights.size()) {
      const Geomag::TSkyNight n =
          Geomag::JudgeSkyNight(Nights[k], Snapshot.Table(), Place.Latitude, Place.Longitude,
                                Clouds, Snapshot.AuroraGrid(), Snapshot.Now);
      const TJson Null;
      j[QStringLiteral("moon_illumination_percent")] =
          n.Moon.Dark ? TJson(Percent(n.Moon.Illumination)) : Null;
      j[QStringLiteral("moon_up_percent")] = n.Moon.Dark ? TJson(Percent(n.Moon.UpShare)) : Null;
      j[QStringLiteral("clouds_percent")] = n.Clouds.Known ? TJson(n.Clouds.MeanPercent) : Null;
      const bool Clear = n.Clouds.Known && n.Clouds.HasClear;
      j[QStringLiteral("clear_from")] = Clear ? TJson(IsoUtc(n.Clouds.ClearFrom)) : Null;
      j[QStringLiteral("clear_to")] = Clear ? TJson(IsoUtc(n.Clouds.ClearTo)) : Null;
      j[QStringLiteral("go")] = QString::fromLatin1(Geomag::SkyText(n.Sky.Verdict));
      TJson Reasons = TJson::Array();
      for (auto r : n.Sky.Reasons) Reasons.Append(QString::fromLatin1(Geomag::SkyReasonName(r)));
      j[QStringLiteral("reasons")] = std::move(Reasons);
    }
  }
  const bool Stored = Snapshot.Clouds.Stored && Snapshot.Clouds.Read.Why.Ok();
  (*Tonight)[QStringLiteral("attribution")] =
      Stored ? TJson(QString::fromLatin1(WeatherAttribution)) : TJson();
}

}  // namespace AppMain
