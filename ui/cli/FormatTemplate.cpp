#include "ui/cli/FormatTemplate.h"

#include <QCoreApplication>

#include "geomag/sky/Sun.h"
#include "geomag/space/SpaceEvents.h"
#include "ui/words/AuroraTonight.h"
#include "ui/words/KpText.h"
#include "ui/words/Sky.h"
#include "ui/words/NextHourWords.h"
#include "ui/words/Radio.h"

namespace AppMain {

namespace {

struct TTr {
  Q_DECLARE_TR_FUNCTIONS(Panel)
};

// What every field is computed from: the snapshot, its present value, the solar wind and the
// panel's settings.
struct TFieldInput {
  const Main::TSnapshot& Snapshot;
  const Geomag::TKp Kp;
  const Geomag::TSolarWind& Wind;
  const TPanelSettings& Panel;
  const Geomag::TAuroraChance
      Chance;  // at the place now; not Valid without a place or a fresh grid
  const Geomag::TNextHour& Next;
  const Geomag::TRadioNow Radio;  // the radio amateur's numbers now
};
using TIn = const TFieldInput&;

struct TField {
  const char* Name;
  QString (*Value)(TIn In);
};

// "23%" while the sky is dark at the place; "daylight" or "twilight" before that.
QString ChanceText(TIn i, int Percent) {
  const AppIni::TPlace& p = i.Snapshot.Place;
  return Main::ChanceWords(Percent, Geomag::SunLightAt(p.Latitude, p.Longitude, i.Snapshot.Now));
}

// Text when there is a value, else Without.
QString Or(bool Has, const QString& Text, const QString& Without = QString()) {
  return Has ? Text : Without;
}
QString Dash() { return QStringLiteral("-"); }
// A whole index, empty for none (-1).
QString Index(int Value) { return Or(Value >= 0, QString::number(Value)); }
// An X-ray class that is the present's: its minute at most Geomag::NowFreshMinutes old.
bool XrayNow(TIn i) {
  return i.Radio.Xray.Has && Geomag::SampleFresh(i.Radio.Xray.Latest.Time, i.Snapshot.Now);
}

// Tonight's sky verdict without its reasons: "Worth going out", "Perhaps", "Not tonight",
// "Unknown"; nothing without a place.
QString GoText(TIn i) {
  const Main::TSnapshot& s = i.Snapshot;
  const Main::TTonightSky Sky =
      Main::TonightSky(s.Place, s.Table(), s.Clouds.Read.Samples, s.AuroraGrid(), s.Now);
  return Or(Sky.Valid, Main::SkySentence(Sky.Night.Sky.Verdict, QString()));
}

// The storm level of the watch in force for today (UTC), "G2"; nothing without one.
QString WatchText(TIn i) {
  const int G = Geomag::WatchLevelOn(i.Snapshot.Events, i.Snapshot.Now);
  return Or(G > 0, QStringLiteral("G%1").arg(G));
}

// One line per field: a new field is one more line.
// clang-format off
constexpr TField Fields[] = {
  {"kp", [](TIn i) { return Or(i.Kp.Has(), QString::number(i.Kp.Whole()), Dash()); }},
  {"notation", [](TIn i) { return QString::fromStdString(i.Kp.Notation()); }},
  {"value", [](TIn i) { return Or(i.Kp.Has(), LocalNumber(i.Kp.Value(), 2), Dash()); }},
  {"thirds", [](TIn i) { return Or(i.Kp.Has(), QString::number(i.Kp.Thirds())); }},
  {"class", [](TIn i) { return ClassToken(i.Kp); }},
  {"level", [](TIn i) { return LevelText(i.Kp); }},
  {"kind", [](TIn i) { return Or(i.Kp.Has(), Main::KindWords(i.Kp.Kind())); }},
  {"slot", [](TIn i) { return Main::SlotText(i.Snapshot.PresentSlot()); }},
  {"colour", [](TIn i) { return ClassColour(i.Kp, i.Panel.SafePalette); }},
  {"tonight", [](TIn i) { return TonightWords(i.Snapshot); }},
  {"bz", [](TIn i) { return Or(i.Wind.HasField, LocalNumber(i.Wind.Bz, 1)); }},
  {"bt", [](TIn i) { return Or(i.Wind.HasField, LocalNumber(i.Wind.Bt, 1)); }},
  {"speed", [](TIn i) { return Or(i.Wind.HasSpeed, LocalNumber(i.Wind.Speed, 0)); }},
  {"age", [](TIn i) { return ForecastAgeWords(i.Snapshot); }},
  {"overhead", [](TIn i) { return Or(i.Chance.Valid, ChanceText(i, i.Chance.Overhead)); }},
  {"horizon", [](TIn i) { return Or(i.Chance.Valid, ChanceText(i, i.Chance.Horizon)); }},
  {"go", [](TIn i) { return GoText(i); }},
  {"watch", [](TIn i) { return WatchText(i); }},
  {"look", [](TIn i) { const auto& s = i.Snapshot; return Main::LookWords(s.Place, s.Table(), s.Read.Aurora.get(), s.Now); }},
  {"arrival", [](TIn i) { return Or(i.Next.HasWind, Main::ArrivalClock(i.Next.Row.Arrives, i.Snapshot.LocalOffset)); }},
  {"coupling", [](TIn i) { return Or(i.Next.HasWind, Main::SignedNumber(Geomag::CouplingShown(i.Next.Coupling), 1)); }},
  {"power", [](TIn i) { return Main::PowerHere(i.Next, i.Snapshot.Place.Set && i.Snapshot.Place.Latitude < 0); }},
  {"sfi", [](TIn i) { return Index(i.Radio.Sfi); }},
  {"a", [](TIn i) { return Index(i.Radio.A); }},
  {"xray", [](TIn i) { return Or(XrayNow(i), Main::XrayClassText(i.Radio)); }},
  {"r", [](TIn i) { return Index(i.Radio.HasScales ? i.Radio.Scales.R : -1); }},
  {"s", [](TIn i) { return Index(i.Radio.HasScales ? i.Radio.Scales.S : -1); }},
  {"g", [](TIn i) { return Index(i.Radio.HasScales ? i.Radio.Scales.G : -1); }},
};
// clang-format on

int FieldIndex(const QString& Name) {
  for (int i = 0; i < static_cast<int>(std::size(Fields)); ++i) {
    if (Name == QLatin1String(Fields[i].Name)) return i;
  }
  return -1;
}

}  // namespace

QStringList FormatFieldNames() {
  QStringList Names;
  for (const TField& f : Fields) Names << QString::fromLatin1(f.Name);
  return Names;
}

TFormatTemplate TFormatTemplate::Parse(const QString& Text, QString& Error) {
  TFormatTemplate t;
  Error.clear();
  QString Literal;
  auto Fail = [&t, &Error](const QString& Why) {
    Error = Why;
    t.Pieces_.clear();
    return t;
  };
  for (qsizetype i = 0; i < Text.size(); ++i) {
    const QChar c = Text[i];
    const bool Doubled = i + 1 < Text.size() && Text[i + 1] == c;
    if ((c == QLatin1Char('{') || c == QLatin1Char('}')) && Doubled) {
      Literal += c;
      ++i;
    } else if (c == QLatin1Char('}')) {
      return Fail(TTr::tr("--format: a lone '}' (write '}}' for a brace)"));
    } else if (c == QLatin1Char('{')) {
      const qsizetype End = Text.indexOf(QLatin1Char('}'), i + 1);
      if (End < 0) return Fail(TTr::tr("--format: a '{' without its '}' (write '{{' for a brace)"));
      const QString Name = Text.mid(i + 1, End - i - 1);
      const int Field = FieldIndex(Name);
      if (Field < 0) {
        //: %1 the unknown field's name as written; %2 the list of fields, as {kp} {notation} …
        return Fail(TTr::tr("--format: unknown field {%1}; the fields are %2")
                        .arg(Name, QStringLiteral("{") +
                                       FormatFieldNames().join(QStringLiteral("} {")) +
                                       QStringLiteral("}")));
      }
      if (!Literal.isEmpty()) t.Pieces_.push_back({Literal, -1});
      Literal.clear();
      t.Pieces_.push_back({QString(), Field});
      i = End;
    } else {
      Literal += c;
    }
  }
  if (!Literal.isEmpty()) t.Pieces_.push_back({Literal, -1});
  return t;
}

QString TFormatTemplate::Apply(const Main::TSnapshot& Snapshot, const TPanelSettings& Panel) const {
  // An old grid's chance is not the present's: its fields stay empty.
  const TFieldInput In{
      Snapshot,
      Snapshot.Present(),
      Snapshot.Read.Feeds.Wind,
      Panel,
      Snapshot.FreshAuroraGrid() != nullptr ? Snapshot.AuroraChanceHere() : Geomag::TAuroraChance{},
      Snapshot.NextHour, Snapshot.Radio()};
  QString Text;
  for (const TPiece& p : Pieces_) Text += p.Field < 0 ? p.Literal : Fields[p.Field].Value(In);
  return Text;
}

}  // namespace AppMain
