#include "ui/words/AuroraTonight.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "geomag/sky/Aurora.h"
#include "ui/words/DateFormat.h"
#include "ui/words/UserPlace.h"

namespace Main {

namespace {

struct TTr {
  Q_DECLARE_TR_FUNCTIONS(AuroraTonight)
};

QString Clock(TDateTime Local) { return FormatDateTime(QStringLiteral("hh:nn"), Local); }

// What a level needs, naming the level: "Kp 5 needed low in the north", "Kp 7 needed overhead";
// beyond Kp 9, "overhead beyond Kp 9".
QString NeedWords(int Thirds, bool Overhead, bool North) {
  if (Thirds < 0) {
    if (Overhead) return TTr::tr("overhead beyond Kp 9", "aurora overhead needs more than Kp 9");
    return North ? TTr::tr("low in the north beyond Kp 9",
                           "aurora low on the northern horizon needs more than Kp 9")
                 : TTr::tr("low in the south beyond Kp 9",
                           "aurora low on the southern horizon needs more than Kp 9");
  }
  const QString Kp = QString::fromStdString(
      Geomag::TKp::FromThirds(Thirds, Geomag::TKpKind::Predicted).Notation());
  //: %1 the Kp at which aurora can be seen overhead at the place, as 7-
  if (Overhead) return TTr::tr("Kp %1 needed overhead", "the Kp a level needs").arg(Kp);
  return (North
              //: %1 the Kp at which aurora can be seen low on the northern horizon, as 5-
              ? TTr::tr("Kp %1 needed low in the north", "the Kp a level needs")
              //: %1 the Kp at which aurora can be seen low on the southern horizon, as 5-
              : TTr::tr("Kp %1 needed low in the south", "the Kp a level needs"))
      .arg(Kp);
}

// The answer's sentence at the user's place without a name: a sentence of its own, since "your
// place" cannot stand where a name stands in every language.
QString UnnamedAnswerText(Geomag::TAuroraVerdict Verdict, bool Overhead, bool North,
                          const QString* Chance) {
  const QString v = AuroraVerdictWords(Verdict);
  const int Which = (Overhead ? 0 : 2) + (North ? 0 : 1);
  if (Chance != nullptr) {
    const QString s[] = {
        TTr::tr("Tonight at your place: %1 overhead (%2)", "%1 the verdict, %2 the chance"),
        TTr::tr("Tonight at your place: aurora australis %1 overhead (%2)",
                "%1 the verdict, %2 the chance"),
        TTr::tr("Tonight at your place: %1 low in the north (%2)", "%1 the verdict, %2 the chance"),
        TTr::tr("Tonight at your place: aurora australis %1 low in the south (%2)",
                "%1 the verdict, %2 the chance"),
    };
    return s[Which].arg(v, *Chance);
  }
  const QString s[] = {
      TTr::tr("Tonight at your place: %1 overhead", "%1 the verdict"),
      TTr::tr("Tonight at your place: aurora australis %1 overhead", "%1 the verdict"),
      TTr::tr("Tonight at your place: %1 low in the north", "%1 the verdict"),
      TTr::tr("Tonight at your place: aurora australis %1 low in the south", "%1 the verdict"),
  };
  return s[Which].arg(v);
}

// The answer's sentence for a level at a named place (an empty Name: the user's place without
// a name), with or without the grid's chance.
QString AnswerText(const QString& Name, Geomag::TAuroraVerdict Verdict, bool Overhead, bool North,
                   const QString* Chance) {
  if (Name.isEmpty()) return UnnamedAnswerText(Verdict, Overhead, North, Chance);
  const QString v = AuroraVerdictWords(Verdict);
  QString s;
  if (Chance != nullptr) {
    if (Overhead) {
      s = North ? TTr::tr("%1 tonight: %2 overhead (%3)",
                          "%1 the place, %2 the verdict (likely, possible…), %3 the chance")
                : TTr::tr("%1 tonight: aurora australis %2 overhead (%3)",
                          "%1 the place, %2 the verdict (likely, possible…), %3 the chance");
    } else {
      s = North ? TTr::tr("%1 tonight: %2 low in the north (%3)",
                          "%1 the place, %2 the verdict (likely, possible…), %3 the chance")
                : TTr::tr("%1 tonight: aurora australis %2 low in the south (%3)",
                          "%1 the place, %2 the verdict (likely, possible…), %3 the chance");
    }
    return s.arg(Name, v, *Chance);
  }
  if (Overhead) {
    s = North ? TTr::tr("%1 tonight: %2 overhead", "%1 the place, %2 the verdict")
              : TTr::tr("%1 tonight: aurora australis %2 overhead", "%1 the place, %2 the verdict");
  } else {
    s = North ? TTr::tr("%1 tonight: %2 low in the north", "%1 the place, %2 the verdict")
              : TTr::tr("%1 tonight: aurora australis %2 low in the south",
                        "%1 the place, %2 the verdict");
  }
  return s.arg(Name, v);
}

}  // namespace

QString PercentWords(int Percent) {
  //: Write the percent sign as the language does, with a no-break space where it takes one
  return TTr::tr("%1%", "a chance in percent; %1 the whole number").arg(Percent);
}

QString ChanceWords(int Percent, Geomag::TSunLight Light) {
  switch (Light) {
    case Geomag::TSunLight::Day:
      return TTr::tr("daylight", "in place of the aurora's chance: the sun is up at the place");
    case Geomag::TSunLight::Twilight:
      return TTr::tr("twilight",
                     "in place of the aurora's chance: the sun is down, but less than 12 "
                     "degrees, so the sky is not yet dark");
    case Geomag::TSunLight::Dark:
      break;
  }
  return PercentWords(Percent);
}

double TZoneWords::OffsetAt(TDateTime UTC) const {
  return Clock != nullptr ? Clock->LocalUTCOffsetAt(UTC) : Offset;
}

QString TZoneWords::NameAt(TDateTime UTC) const {
  if (Clock != nullptr) {
    const std::string Name = Clock->ZoneAbbreviationAt(UTC);
    if (!Name.empty()) return QString::fromStdString(Name);
  }
  const long Minutes = std::lround(OffsetAt(UTC) * 1440);
  if (Minutes == 0) return QStringLiteral("UTC");
  const long m = std::labs(Minutes);
  QString s = QStringLiteral("UTC") + (Minutes < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
              QString::number(m / 60);
  if (m % 60 != 0) s += QStringLiteral(":%1").arg(m % 60, 2, 10, QLatin1Char('0'));
  return s;
}

QString DarkHoursInZone(const Geomag::TDarkness& Dark, const TZoneWords& Zone) {
  if (!Dark.Any()) return {};
  if (Dark.Whole) return TTr::tr("all night");
  const QString From = Clock(Dark.From + Zone.OffsetAt(Dark.From));
  const QString To = Clock(Dark.To + Zone.OffsetAt(Dark.To));
  const QString FromZone = Zone.NameAt(Dark.From), ToZone = Zone.NameAt(Dark.To);
  if (FromZone == ToZone)
    //: %1 and %2 the local start and end of the dark hours, as 21:40; %3 the time zone, as CET
    return TTr::tr("%1–%2 %3", "dark hours: from, to, the time zone").arg(From, To, FromZone);
  //: %1 the local start, as 01:40; %2 its zone, as CEST; %3 the local end; %4 its zone, as CET
  return TTr::tr("%1 %2–%3 %4", "dark hours across a zone change: from, its zone, to, its zone")
      .arg(From, FromZone, To, ToZone);
}

QString AuroraVerdictWords(Geomag::TAuroraVerdict Verdict) {
  switch (Verdict) {
    case Geomag::TAuroraVerdict::Likely:
      return TTr::tr("likely",
                     "aurora level: the forecast or the aurora grid's chance (50% or "
                     "more) makes aurora at this level likely tonight");
    case Geomag::TAuroraVerdict::Possible:
      return TTr::tr("possible",
                     "aurora level: the forecast Kp reaches what this level needs, "
                     "or the aurora grid gives 10% or more");
    case Geomag::TAuroraVerdict::Unlikely:
      return TTr::tr("unlikely",
                     "aurora level: the forecast Kp stays below what this level "
                     "needs, or there are no dark hours");
    case Geomag::TAuroraVerdict::Unknown:
      break;
  }
  return TTr::tr("unknown", "aurora level: no forecast reaches tonight's dark hours");
}

Geomag::TAuroraVerdict AnswerVerdict(const Geomag::TNightAurora& Aurora) {
  // Unknown is the lowest: a level with a word wins over one without.
  return std::max(Aurora.Horizon, Aurora.Overhead);
}

QString TTonightLine::Text(int Count) const {
  QStringList Parts{Answer};
  for (int i = 0; i < Details.size() && (Count < 0 || i < Count); ++i) Parts << Details[i];
  return Parts.join(QStringLiteral(" \u00B7 "));
}

TTonightLine NightLine(const AppIni::TPlace& Place, const Geomag::TNight& Night,
                       const Geomag::TDayTable& Table, const Geomag::TAuroraGridRead* Grid,
                       const Geomag::TKp& Present, TDateTime UTC, const TZoneWords& Zone) {
  using Geomag::TAuroraVerdict;
  TTonightLine Line;
  if (!Place.Set) return Line;
  // The name isolated from the text around it where it is written right to left; no name: the
  // sentences of the user's place.
  const QString Name = IsolatedName(QString::fromStdString(Place.Name));
  const Geomag::TAuroraGrid* g = Grid != nullptr && Grid->Ok() ? &Grid->Grid : nullptr;
  const Geomag::TNightAurora a =
      Geomag::JudgeNightAurora(Night, Table, Place.Latitude, Place.Longitude, g, UTC);
  if (!Night.Dark.Any()) {
    Line.Answer =
        Name.isEmpty()
            ? TTr::tr("Tonight at your place: no darkness (light summer night)")
            : TTr::tr("%1 tonight: no darkness (light summer night)", "%1 the place").arg(Name);
    return Line;
  }
  // The direction to look is the geomagnetic hemisphere's, with or without a grid.
  const bool North = Geomag::GeomagneticLatitude(Place.Latitude, Place.Longitude) >= 0;
  // The grid's chance is for the present instant: it is told only while the sky is dark now,
  // and only beside the word it agrees with, so that "possible" never stands beside "0%".
  const Geomag::TSunLight Light = a.GridUsed
                                      ? Geomag::SunLightAt(Place.Latitude, Place.Longitude, UTC)
                                      : Geomag::TSunLight::Dark;
  auto Chance = [&a, Light](TAuroraVerdict Verdict, int Percent) {
    const bool Agrees =
        a.GridUsed && Light == Geomag::TSunLight::Dark && Geomag::GridVerdict(Percent) == Verdict;
    return Agrees ? PercentWords(Percent) : QString();
  };
  auto OrNull = [](const QString& s) { return s.isEmpty() ? nullptr : &s; };
  const QString OverheadChance = Chance(a.Overhead, a.Chance.Overhead);
  const QString HorizonChance = Chance(a.Horizon, a.Chance.Horizon);
  if (a.Overhead == TAuroraVerdict::Unknown && a.Horizon == TAuroraVerdict::Unknown) {
    Line.Answer =
        Name.isEmpty()
            ? TTr::tr("Tonight at your place: unknown (no forecast for the dark hours)")
            : TTr::tr("%1 tonight: unknown (no forecast for the dark hours)", "%1 the place")
                  .arg(Name);
  } else if (a.Overhead == AnswerVerdict(a) && a.Overhead >= TAuroraVerdict::Possible) {
    // As good overhead as on the horizon: overhead is the answer.
    Line.Answer = AnswerText(Name, a.Overhead, true, North, OrNull(OverheadChance));
    if (!HorizonChance.isEmpty())
      Line.Details << (North ? TTr::tr("low in the north %1 (%2)",
                                       "%1 the level (likely, possible…), %2 the chance, as 23%")
                             : TTr::tr("low in the south %1 (%2)",
                                       "%1 the level (likely, possible…), %2 the chance, as 23%"))
                          .arg(AuroraVerdictWords(a.Horizon), HorizonChance);
  } else {
    Line.Answer = AnswerText(Name, a.Horizon, false, North, OrNull(HorizonChance));
    Line.Details << (OverheadChance.isEmpty()
                         ? TTr::tr("overhead %1", "%1 the level (likely, possible…)")
                               .arg(AuroraVerdictWords(a.Overhead))
                         : TTr::tr("overhead %1 (%2)",
                                   "%1 the level (likely, possible…), %2 the "
                                   "chance, as 23%")
                               .arg(AuroraVerdictWords(a.Overhead), OverheadChance));
  }
  // A night beyond the three-day forecast is judged by the 27-day outlook's daily maximum.
  if (a.Outlook.FromOutlook && a.Outlook.MaxThirds >= 0)
    //: The Kp a night beyond the three-day forecast is judged by, as 4: the 27-day outlook's
    //: highest Kp of the day
    Line.Details << TTr::tr("27-day outlook: Kp %1", "the outlook's daily maximum")
                        .arg(a.Outlook.MaxThirds / 3);
  if (Light == Geomag::TSunLight::Day)
    Line.Details << TTr::tr("daylight now",
                            "why the aurora grid's chance is not told: the sun "
                            "is up at the place");
  else if (Light == Geomag::TSunLight::Twilight)
    Line.Details << TTr::tr("twilight now",
                            "why the aurora grid's chance is not told: the sun "
                            "is down, but the sky is not yet dark");
  // The Kp of the next level not yet reached: the horizon's, then overhead's.
  const bool Overhead = a.Horizon >= TAuroraVerdict::Possible;
  const QString Need = NeedWords(Overhead ? a.OverheadNeeded : a.HorizonNeeded, Overhead, North);
  Line.Details << (Present.Has()
                       //: %1 the present Kp, as 3o; %2 the Kp a level needs, as: Kp 5 needed
                       //: low in the north
                       ? TTr::tr("Kp %1 now, %2", "the present Kp, the Kp needed")
                             .arg(QString::fromStdString(Present.Notation()), Need)
                       : Need);
  Line.Details
      << (Night.Dark.Whole
              ? TTr::tr("dark all night", "the dark hours")
              : TTr::tr("dark %1", "%1 the dark hours").arg(DarkHoursInZone(Night.Dark, Zone)));
  return Line;
}

QString LookWords(const AppIni::TPlace& Place, const Geomag::TDayTable& Table,
                  const Geomag::TAuroraGridRead* Grid, TDateTime UTC) {
  using Geomag::TAuroraVerdict;
  if (!Place.Set) return {};
  const auto Nights = Geomag::NextNights(Place.Latitude, Place.Longitude, UTC, 1);
  if (Nights.empty() || !Nights.front().Dark.Any()) return {};
  const Geomag::TAuroraGrid* g = Grid != nullptr && Grid->Ok() ? &Grid->Grid : nullptr;
  const Geomag::TNightAurora a =
      Geomag::JudgeNightAurora(Nights.front(), Table, Place.Latitude, Place.Longitude, g, UTC);
  const TAuroraVerdict v = AnswerVerdict(a);
  if (v < TAuroraVerdict::Possible) return {};
  const QString Level = AuroraVerdictWords(v);
  if (a.Overhead == v) return TTr::tr("overhead %1", "%1 the level (likely, possible…)").arg(Level);
  return Geomag::GeomagneticLatitude(Place.Latitude, Place.Longitude) >= 0
             //: Where to look tonight, for a panel: low toward the north. %1 the level, as likely
             ? TTr::tr("north %1", "the direction to look, then the level").arg(Level)
             //: Where to look tonight, for a panel: low toward the south. %1 the level, as likely
             : TTr::tr("south %1", "the direction to look, then the level").arg(Level);
}

TTonightLine TonightLine(const AppIni::TPlace& Place, const Geomag::TDayTable& Table,
                         const Geomag::TAuroraGridRead* Grid, const Geomag::TKp& Present,
                         TDateTime UTC, const TZoneWords& Zone) {
  if (!Place.Set) return {};
  const auto Nights = Geomag::NextNights(Place.Latitude, Place.Longitude, UTC, 1);
  if (Nights.empty()) return {};
  return NightLine(Place, Nights.front(), Table, Grid, Present, UTC, Zone);
}

}  // namespace Main
