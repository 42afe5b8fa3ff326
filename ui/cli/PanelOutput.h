// The present Kp for desktop panels: waybar's JSON line, i3blocks' three lines and the pieces
// that --format's fields are made of. Each is a function of one snapshot (and of the few
// settings a panel follows), so a panel shows what the window and --json show.
#pragma once

#include <QString>
#include <QStringList>

#include "geomag/kp/Kp.h"
#include "geomag/space/StormEpisode.h"
#include "support/Settings.h"
#include "ui/model/Snapshot.h"

namespace AppMain {

// The settings a panel follows, read once.
struct TPanelSettings {
  bool SafePalette = false;  // [Display] Palette=safe: the colour-blind-safe class colours
  Geomag::TAlertRule Alert;  // section "Alert", for i3blocks' urgent state
  // The panel's settings from the settings model (the place from section "Location").
  static TPanelSettings From(const AppIni::TSettings& Settings);
};

// The class as a stable English token: "quiet", "unsettled", "storm"; "none" without a value.
QString ClassToken(const Geomag::TKp& Kp);
// The class's colour as "#rrggbb", the chart's designed or colour-blind-safe one; "#808080"
// without a value.
QString ClassColour(const Geomag::TKp& Kp, bool SafePalette);
// "G2" for a storm level, "" below Kp 5 and without a value.
QString LevelText(const Geomag::TKp& Kp);
// "Kp 6+"; "Kp -" without a value.
QString PanelKpText(const Geomag::TKp& Kp);
// A number as the program's language writes it, with Decimals after the point: "4,67".
QString LocalNumber(double Value, int Decimals);
// The forecast's age: "40 min", "31 h", "4 days"; "" without a stored forecast.
QString ForecastAgeWords(const Main::TSnapshot& Snapshot);
// "Bz -3.2 nT · Bt 5.1 nT · 450 km/s" (the parts that were measured); "" without any.
QString SolarWindWords(const Geomag::TSolarWind& Wind);
// Tonight's line at the user's place, as the window shows it; "" without a place.
QString TonightWords(const Main::TSnapshot& Snapshot);

// The lines of a panel's tooltip, in the program's language: the present value with its kind
// and slot, tonight at the place (with one), the running estimate's age (when the present value
// is one), the solar wind with its age (when stored), the forecast's age. An estimate or a
// solar wind older than Geomag::NowFreshMinutes is said to be old.
QStringList PanelTooltipLines(const Main::TSnapshot& Snapshot);

// One line of JSON (no line end) for waybar's custom module with "return-type": "json": text
// ("Kp 6+", escaped for Pango markup), alt (the class token), tooltip (the tooltip's lines,
// escaped), class (["kp", the class token, the storm level such as "g2" when there is one, the
// kind]) and percentage (the value's thirds x 100 / 27, 0 without a value).
QByteArray WaybarLine(const Main::TSnapshot& Snapshot);

// True when the present value reaches the alert's threshold (a threshold of 0 never does; with
// DarkOnly only in the place's dark hours).
bool AlertReached(const Main::TSnapshot& Snapshot, const Geomag::TAlertRule& Rule);

// i3blocks' output: three lines (full text, short text, colour) and whether the block is
// urgent (exit code 33).
struct TI3BlocksOutput {
  QString Text;
  bool Urgent = false;
};
TI3BlocksOutput I3BlocksOutput(const Main::TSnapshot& Snapshot, const TPanelSettings& Panel);

}  // namespace AppMain
