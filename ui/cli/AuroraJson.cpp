#include "ui/cli/AuroraJson.h"

#include "geomag/sky/AuroraNight.h"
#include "ui/cli/CommandLine.h"
#include "ui/words/AuroraTonight.h"
#include "ui/words/Sky.h"

namespace AppMain {

void AddAuroraJson(TJson& Root, const Main::TSnapshot& s,
                   const std::vector<Geomag::TNight>& Judged) {
  const AppIni::TPlace& Place = s.Place;
  const Geomag::TAuroraGrid* Grid = s.AuroraGrid();
  Root[QStringLiteral("aurora")] = TJson();
  if (!Place.Set) return;
  if (const Geomag::TAuroraChance c = s.AuroraChanceHere(); c.Valid) {
    TJson a = TJson::Object();
    a[QStringLiteral("observation_time")] = IsoUtc(Grid->ObservationTime);
    a[QStringLiteral("forecast_time")] = IsoUtc(Grid->ForecastTime);
    a[QStringLiteral("overhead_percent")] = c.Overhead;
    a[QStringLiteral("horizon_percent")] = c.Horizon;
    a[QStringLiteral("look")] = c.LookNorth ? QStringLiteral("north") : QStringLiteral("south");
    a[QStringLiteral("bearing")] = c.Bearing;
    a[QStringLiteral("dark")] = !c.Daylight;
    // Minutes since the observation; an old grid decides no verdict below.
    a[QStringLiteral("age_minutes")] =
        static_cast<qint64>(Geomag::AuroraGridAgeMinutes(*Grid, s.Now));
    a[QStringLiteral("stale")] = s.FreshAuroraGrid() == nullptr;
    Root[QStringLiteral("aurora")] = std::move(a);
  }
  // The same nights as StatusJson's, in the same order.
  TJson* Tonight = Root.Find(QStringLiteral("tonight"));
  TJson* Nights = Tonight != nullptr ? Tonight->Find(QStringLiteral("nights")) : nullptr;
  if (Nights == nullptr) return;
  auto& Items = Nights->Items();
  for (size_t i = 0; i < Items.size() && i < Judged.size(); ++i) {
    const Geomag::TNightAurora a = Geomag::JudgeNightAurora(Judged[i], s.Table(), Place.Latitude,
                                                            Place.Longitude, Grid, s.Now);
    TJson& n = Items[i];
    n[QStringLiteral("overhead")] = QString::fromLatin1(Geomag::AuroraVerdictText(a.Overhead));
    n[QStringLiteral("horizon")] = QString::fromLatin1(Geomag::AuroraVerdictText(a.Horizon));
    // The night's answer in the same words, so that it never disagrees with its levels.
    n[QStringLiteral("verdict")] =
        QString::fromLatin1(Geomag::AuroraVerdictText(Main::AnswerVerdict(a)));
    auto Thirds = [](int t) { return t < 0 ? TJson() : TJson(t); };
    n[QStringLiteral("overhead_needed_thirds")] = Thirds(a.OverheadNeeded);
    n[QStringLiteral("horizon_needed_thirds")] = Thirds(a.HorizonNeeded);
  }
}

QString TonightPrintLine(const Main::TSnapshot& s) {
  Main::TTonightLine Line = Main::TonightLine(s.Place, s.Table(), s.Read.Aurora.get(), s.Present(),
                                              s.Now, Main::TZoneWords{s.Zone, s.LocalOffset});
  if (s.Clouds.Stored)
    Main::PutSkyFirst(
        Line, Main::TonightSky(s.Place, s.Table(), s.Clouds.Read.Samples, s.AuroraGrid(), s.Now),
        [&s](TDateTime UTC) { return s.OffsetAt(UTC); });
  return Line.Answer.isEmpty() ? QString() : Line.Text() + QLatin1Char('\n');
}

}  // namespace AppMain
