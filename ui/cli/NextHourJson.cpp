#include "ui/cli/NextHourJson.h"

#include "ui/cli/CommandLine.h"

namespace AppMain {

TJson NextHourJson(const Main::TSnapshot& Snapshot) {
  const Geomag::TNextHour& h = Snapshot.NextHour;
  const bool w = h.HasWind;
  auto Cell = [w](const std::optional<double>& v) { return w && v ? TJson(*v) : TJson(); };
  TJson o = TJson::Object();
  o[QStringLiteral("measured")] = w ? TJson(IsoUtc(h.Row.Measured)) : TJson();
  o[QStringLiteral("arrives")] = w ? TJson(IsoUtc(h.Row.Arrives)) : TJson();
  o[QStringLiteral("minutes_to_arrival")] =
      w ? TJson(static_cast<qint64>(h.MinutesToArrival(Snapshot.Now))) : TJson();
  o[QStringLiteral("age_minutes")] =
      w ? TJson(static_cast<qint64>(Geomag::SampleAgeMinutes(h.Row.Measured, Snapshot.Now)))
        : TJson();
  o[QStringLiteral("bz")] = Cell(h.Row.Bz);
  o[QStringLiteral("by")] = Cell(h.Row.By);
  o[QStringLiteral("bt")] = Cell(h.Row.Bt);
  o[QStringLiteral("speed")] = Cell(h.Row.Speed);
  o[QStringLiteral("density")] = Cell(h.Row.Density);
  o[QStringLiteral("coupling")] = w ? TJson(Geomag::CouplingShown(h.Coupling)) : TJson();
  o[QStringLiteral("coupling_level")] =
      w ? TJson(QString::fromLatin1(Geomag::CouplingLevelName(h.Level))) : TJson();
  if (h.HasPower) {
    TJson p = TJson::Object();
    p[QStringLiteral("north")] = h.Power.North;
    p[QStringLiteral("south")] = h.Power.South;
    p[QStringLiteral("observed")] = IsoUtc(h.Power.Observed);
    o[QStringLiteral("hemispheric_power")] = std::move(p);
  } else {
    o[QStringLiteral("hemispheric_power")] = TJson();
  }
  return o;
}

}  // namespace AppMain
