#include "ui/cli/SolarJson.h"

#include "geomag/space/SolarRead.h"
#include "ui/cli/CommandLine.h"

namespace AppMain {

namespace {

TJson Index(int Value) { return Value >= 0 ? TJson(Value) : TJson(); }

TJson XrayJson(const Geomag::TXraySample& s) {
  TJson x = TJson::Object();
  x[QStringLiteral("time")] = IsoUtc(s.Time);
  x[QStringLiteral("flux")] = s.Flux;
  x[QStringLiteral("class")] = QString::fromStdString(Geomag::FlareClassOf(s.Flux).Text());
  return x;
}

}  // namespace

void AddDayRadioJson(TJson& Day, const Geomag::TGeomagUTCDateRec& Rec) {
  Day[QStringLiteral("a_index")] = Index(Rec.AIndex);
  if (Rec.Flux >= 0 || Rec.Ap >= 0) {
    Day[QStringLiteral("f107")] = Index(Rec.Flux);
    Day[QStringLiteral("ap")] = Index(Rec.Ap);
  }
}

void AddSolarJson(TJson& Root, const Main::TSnapshot& Snapshot) {
  const Geomag::TRadioNow r = Snapshot.Radio();
  TJson s = TJson::Object();
  s[QStringLiteral("xray")] = r.Xray.Has ? XrayJson(r.Xray.Latest) : TJson();
  s[QStringLiteral("xray_peak")] = r.Xray.Has ? XrayJson(r.Xray.Peak) : TJson();
  if (r.HasScales) {
    TJson Scales = TJson::Object();
    Scales[QStringLiteral("R")] = Index(r.Scales.R);
    Scales[QStringLiteral("S")] = Index(r.Scales.S);
    Scales[QStringLiteral("G")] = Index(r.Scales.G);
    s[QStringLiteral("scales")] = std::move(Scales);
  } else {
    s[QStringLiteral("scales")] = TJson();
  }
  const TDateTime Time = r.Xray.Latest.Time;
  s[QStringLiteral("age_minutes")] =
      r.Xray.Has ? TJson(static_cast<qint64>(Geomag::SampleAgeMinutes(Time, Snapshot.Now)))
                 : TJson();
  s[QStringLiteral("stale")] =
      r.Xray.Has ? TJson(!Geomag::SampleFresh(Time, Snapshot.Now)) : TJson();
  Root[QStringLiteral("solar")] = std::move(s);
}

}  // namespace AppMain
