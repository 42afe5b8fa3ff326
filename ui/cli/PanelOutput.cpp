#include "ui/cli/PanelOutput.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>

#include "geomag/sky/Aurora.h"
#include "geomag/sky/Sun.h"
#include "geomag/space/NowFeed.h"
#include "ui/cli/AuroraJson.h"
#include "ui/cli/JsonWriter.h"
#include "ui/words/ClassColours.h"
#include "ui/words/DateFormat.h"
#include "ui/words/KpText.h"
#include "ui/words/NextHourWords.h"
#include "ui/words/Radio.h"
#include "ui/words/Tonight.h"

namespace AppMain {

namespace {

struct TTr {
  Q_DECLARE_TR_FUNCTIONS(Panel)
};

constexpr const char* ClassTokens[Geomag::KpClassCount] = {"quiet", "unsettled", "storm"};

// The running estimate's line (Values empty) or the solar wind's, with the sample's age; "old"
// beyond Geomag::NowFreshMinutes.
QString SampleAgeLine(TDateTime Time, TDateTime Now, const QString& Values) {
  const QString Age = AgeWords(Geomag::SampleAgeMinutes(Time, Now));
  const bool Fresh = Geomag::SampleFresh(Time, Now);
  if (Values.isEmpty())
    //: SWPC's running Kp estimate: %1 its age, as 3 min
    return Fresh ? TTr::tr("Running estimate from %1 ago", "its age").arg(Age)
                 //: SWPC's running Kp estimate, no longer current: %1 its age, as 2 h
                 : TTr::tr("Running estimate old: from %1 ago", "its age").arg(Age);
  //: %1 the solar wind's values, as Bz -11.2 nT · Bt 14.1 nT · 612 km/s; %2 their age, as 4 min
  return Fresh ? TTr::tr("Solar wind: %1 (%2 ago)", "values, age").arg(Values, Age)
               //: The solar wind's values, no longer current: %1 the values, as Bz -11.2 nT ·
               //: Bt 14.1 nT · 612 km/s; %2 their age, as 2 h
               : TTr::tr("Solar wind old: %1 (%2 ago)", "values, age").arg(Values, Age);
}

}  // namespace

TPanelSettings TPanelSettings::From(const AppIni::TSettings& Settings) {
  using AppIni::TKey;
  TPanelSettings s;
  s.SafePalette = Settings.Choice<AppIni::TPaletteChoice>() == AppIni::TPaletteChoice::Safe;
  s.Alert = Geomag::TAlertRule::FromSettings(Settings, Settings.Place());
  return s;
}

QString ClassToken(const Geomag::TKp& Kp) {
  if (!Kp.Has()) return QStringLiteral("none");
  return QString::fromLatin1(ClassTokens[static_cast<int>(Kp.Class())]);
}

QString ClassColour(const Geomag::TKp& Kp, bool SafePalette) {
  // The chart's class colours (ui/words/ClassColours.h), as "#rrggbb".
  const TColor c = Kp.Has() ? Main::ClassColour(SafePalette ? Main::TClassPalette::Safe
                                                            : Main::TClassPalette::Standard,
                                                Kp.Class())
                            : Main::NoKpColor;
  return QString::asprintf("#%02x%02x%02x", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

QString LevelText(const Geomag::TKp& Kp) {
  return Kp.StormLevel() > 0 ? QStringLiteral("G%1").arg(Kp.StormLevel()) : QString();
}

QString PanelKpText(const Geomag::TKp& Kp) {
  return QStringLiteral("Kp ") + QString::fromStdString(Kp.Notation());
}

QString LocalNumber(double Value, int Decimals) {
  // -0.0 would read "-0,0".
  const double Scale = std::pow(10.0, Decimals);
  const double Rounded = std::round(Value * Scale) / Scale;
  return QLocale().toString(Rounded == 0 ? 0.0 : Rounded, 'f', Decimals);
}

QString ForecastAgeWords(const Main::TSnapshot& Snapshot) {
  const TDateTime Issued = Snapshot.Read.ForecastIssued();
  if (Issued == 0) return {};
  return AgeWords(AgeMinutes(Issued, Snapshot.Now));
}

QString SolarWindWords(const Geomag::TSolarWind& Wind) {
  QStringList Parts;
  if (Wind.HasField) {
    //: %1 the field's north-south part in nanotesla, as -11.2
    Parts << TTr::tr("Bz %1 nT").arg(LocalNumber(Wind.Bz, 1))
          //: %1 the field's strength in nanotesla, as 14.1
          << TTr::tr("Bt %1 nT").arg(LocalNumber(Wind.Bt, 1));
  }
  //: %1 the solar wind's speed, as 612
  if (Wind.HasSpeed) Parts << TTr::tr("%1 km/s").arg(LocalNumber(Wind.Speed, 0));
  return Parts.join(QStringLiteral(" \u00B7 "));
}

QString TonightWords(const Main::TSnapshot& Snapshot) {
  // The window's tonight line, word for word.
  return TonightPrintLine(Snapshot).trimmed();
}

QStringList PanelTooltipLines(const Main::TSnapshot& Snapshot) {
  const Geomag::TKp V = Snapshot.Present();
  const QString Slot = Main::SlotText(Snapshot.PresentSlot());
  QStringList Lines;
  //: %1 the value, as 6.33 (6+); %2 SWPC's class, as STORM G2; %3 observed, estimated or predicted;
  //: %4 the UTC slot, as 12-15 UTC
  Lines << (V.Has() ? TTr::tr("Kp %1 %2, %3, %4", "value, class, kind, slot")
                          .arg(Main::KpValueText(V), Main::KpClassLabel(V),
                               Main::KindWords(V.Kind()), Slot)
                    //: %1 the UTC slot, as 12-15 UTC
                    : TTr::tr("Kp: no value stored for %1", "slot").arg(Slot));
  const QString Tonight = TonightWords(Snapshot);
  if (!Tonight.isEmpty()) Lines << Tonight;
  const Geomag::TDocumentsRead& Read = Snapshot.Read;
  if (Read.HasEstimate) Lines << SampleAgeLine(Read.Estimate.Time, Snapshot.Now, QString());
  const QString Wind = SolarWindWords(Read.Feeds.Wind);
  if (!Wind.isEmpty()) Lines << SampleAgeLine(Read.Feeds.Wind.Time(), Snapshot.Now, Wind);
  // The wind on its way: when it arrives and how strongly it couples.
  if (Snapshot.NextHour.HasWind)
    Lines << Main::ArrivalLine(Snapshot.NextHour, Snapshot.Now, Snapshot.LocalOffset) +
                 QStringLiteral(" \u00B7 ") + Main::CouplingLine(Snapshot.NextHour);
  // The radio amateur's numbers, each with its age.
  const Main::TRadioWords Radio =
      Main::RadioWords(Snapshot.Radio(), Snapshot.Now, Snapshot.LocalOffset);
  if (Radio.Any) Lines << Radio.Whole;
  const QString Age = ForecastAgeWords(Snapshot);
  Lines << (Age.isEmpty() ? TTr::tr("No forecast stored")
                          //: %1 its age, as 23 h
                          : TTr::tr("Forecast issued %1 ago", "its age").arg(Age));
  return Lines;
}

QByteArray WaybarLine(const Main::TSnapshot& Snapshot) {
  const Geomag::TKp V = Snapshot.Present();
  TJson Classes = TJson::Array();
  Classes.Append(QStringLiteral("kp"));
  Classes.Append(ClassToken(V));
  if (V.StormLevel() > 0) Classes.Append(LevelText(V).toLower());
  if (V.Has()) Classes.Append(QString::fromLatin1(V.KindName()));
  TJson o = TJson::Object();
  // Waybar reads text and tooltip as Pango markup: a place named "A & B" must stay text.
  o[QStringLiteral("text")] = PanelKpText(V).toHtmlEscaped();
  o[QStringLiteral("alt")] = ClassToken(V);
  o[QStringLiteral("tooltip")] =
      PanelTooltipLines(Snapshot).join(QLatin1Char('\n')).toHtmlEscaped();
  o[QStringLiteral("class")] = std::move(Classes);
  o[QStringLiteral("percentage")] = V.Has() ? V.Thirds() * 100 / 27 : 0;
  return o.ToJson(false);
}

bool AlertReached(const Main::TSnapshot& Snapshot, const Geomag::TAlertRule& Rule) {
  const Geomag::TKp V = Snapshot.Present();
  if (Rule.ThresholdKp <= 0 || !V.Has() || V.Whole() < Rule.ThresholdKp) return false;
  if (!Rule.DarkOnly) return true;
  const auto Nights = Geomag::NextNights(Rule.Latitude, Rule.Longitude, Snapshot.Now, 1);
  return !Nights.empty() && Nights.front().Dark.From <= Snapshot.Now &&
         Snapshot.Now < Nights.front().Dark.To;
}

TI3BlocksOutput I3BlocksOutput(const Main::TSnapshot& Snapshot, const TPanelSettings& Panel) {
  const Geomag::TKp V = Snapshot.Present();
  TI3BlocksOutput o;
  o.Text = PanelKpText(V) + QLatin1Char('\n') + QString::fromStdString(V.Notation()) +
           QLatin1Char('\n') + ClassColour(V, Panel.SafePalette) + QLatin1Char('\n');
  o.Urgent = AlertReached(Snapshot, Panel.Alert);
  return o;
}

}  // namespace AppMain
