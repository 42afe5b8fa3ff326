#include "ui/chart/SkyLayer.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>

#include "geomag/sky/Moon.h"
#include "geomag/sky/SkyNight.h"
#include "geomag/sky/Sun.h"
#include "ui/chart/KpChart.h"

namespace Main {

namespace {

struct TTr {
  Q_DECLARE_TR_FUNCTIONS(SkyLayer)
};

}  // namespace

TColor MixColor(TColor a, TColor b, double Share) {
  auto Part = [a, b, Share](int Shift) {
    const double x = (a >> Shift) & 0xFF, y = (b >> Shift) & 0xFF;
    return static_cast<TColor>(std::lround(x + (y - x) * Share)) << Shift;
  };
  return Part(0) | Part(8) | Part(16);
}

void TKpChart::DrawSky(const TChartGeometry& g, TDateTime Start) {
  TBitmap& b = *Picture_;
  const int Right = g.PlotRight() - 1;  // the frame's outline
  for (int x = g.PlotLeft; x < Right; ++x) {
    const TDateTime t = g.XToInstant(x, Start);
    const double Sun = Geomag::SunAltitude(DarkLatitude_, DarkLongitude_, t);
    if (Sun >= Geomag::DarkAltitude) continue;
    const TColor Shade = Theme_.DarkShade(Sun < Geomag::AstronomicalAltitude);
    if (Geomag::MoonAt(DarkLatitude_, DarkLongitude_, t).Altitude > 0) {
      b.SetBrushColor(MixColor(Shade, Theme_.MoonInk, 1.0 / 3));
      b.FillRect(x, g.PlotTop, x + 1, g.PlotTop + 3);
    }
    const double Cover = Geomag::CloudPercentAt(Clouds_, t);
    if (Cover > 0) {
      b.SetBrushColor(MixColor(Shade, Theme_.CloudInk, 0.85 * Cover / 100));
      b.FillRect(x, g.PlotBottom() - 4, x + 1, g.PlotBottom() - 1);
      CloudsDrawn_ = true;
    }
  }
}

QString SlotSkyWords(const TSnapshot& s, const Geomag::TSlot& Slot) {
  if (!s.Place.Set) return {};
  const auto& Samples = s.Clouds.Read.Samples;
  double Sum = 0;
  int Covered = 0;
  bool Dark = false, MoonUp = false;
  // Every ten minutes of the slot's three hours.
  for (int k = 0; k < 18; ++k) {
    const TDateTime t = Slot.Start() + (k + 0.5) / 144;
    if (Geomag::SunAltitude(s.Place.Latitude, s.Place.Longitude, t) >= Geomag::DarkAltitude)
      continue;
    Dark = true;
    if (const double p = Geomag::CloudPercentAt(Samples, t); p >= 0) {
      Sum += p;
      ++Covered;
    }
    MoonUp = MoonUp || Geomag::MoonAt(s.Place.Latitude, s.Place.Longitude, t).Altitude > 0;
  }
  if (!Dark) return {};
  QStringList Parts;
  if (Covered > 0)
    //: %1 is the mean cloud cover in the slot's dark part, in percent
    Parts << TTr::tr("clouds %1%", "a bar's sky").arg(std::lround(Sum / Covered));
  if (MoonUp) Parts << TTr::tr("moon up", "a bar's sky");
  return Parts.join(QStringLiteral(", "));
}

}  // namespace Main
