// The radio amateur's numbers in words: the solar flux, the A index, the X-ray flux's class with
// its six hours' peak, NOAA's R, S and G scales, each with its age, and the day side's radio
// blackout when there is one.
#pragma once

#include <QString>
#include <QStringList>

#include "geomag/space/SolarRead.h"
#include "support/DateTime.h"

namespace Main {

struct TRadioWords {
  bool Any = false;  // at least one number is known
  // The row's forms, longest first: "SFI 150 · A 51 · X-ray C9.9 (peak X1.0 at 20:02) · R1 S0
  // G2 · R1 radio blackout on the day side" down to "SFI 150 · A 51 · C9.9 · R1 S0 G2"; a view
  // shows the first that fits. With a blackout the forms that name it come first.
  QStringList Forms;
  // The same in parts, for a view that colours one: Blackout marks the scales' part.
  QString Scales;         // "R1 S0 G2", empty without the product
  QString BlackoutWords;  // "R1 radio blackout on the day side", empty without one
  QString BlackoutShort;  // "HF blackout", the same in the short forms
  bool XrayOld = false;   // the present X-ray minute is older than Geomag::NowFreshMinutes
  // Every number with its age, for the tooltip and screen readers: "Solar flux 150 (27-day
  // outlook for today) · A index 51 (7 Oct) · X-ray C9.9, 2 min ago, peak X1.0 at 20:02 ·
  // NOAA scales R1 S0 G2, 3 min ago · R1 radio blackout on the day side".
  QString Whole;
};

// The words of r at the UTC instant Now; LocalOffset (days) gives local times.
TRadioWords RadioWords(const Geomag::TRadioNow& r, TDateTime Now, double LocalOffset);

// "R1 S0 G2" for the levels, "-" for a level SWPC gives none.
QString ScalesText(const Geomag::TScaleLevels& Levels);
// The X-ray's present class, as "C9.9"; empty without a minute.
QString XrayClassText(const Geomag::TRadioNow& r);

}  // namespace Main

namespace Main {

// The Long Outlook's legend for its flux line: "10.7 cm flux: 100 · 150 · 200 · 250 sfu at the
// scale lines".
QString FluxLegendWords();
// A day's radio numbers for its bar: "A index 51", "outlook: 10.7 cm flux 150, Ap 25", both
// joined by "; ", or empty.
QString DayRadioWords(const Geomag::TGeomagUTCDateRec& Day);

}  // namespace Main
