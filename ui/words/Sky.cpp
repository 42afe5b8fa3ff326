#include "ui/words/Sky.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "ui/words/DateFormat.h"

namespace Main {

namespace {

struct TTr {
  Q_DECLARE_TR_FUNCTIONS(Sky)
};

using Geomag::TSkyReason;

bool Has(const Geomag::TSkyVerdict& v, TSkyReason r) {
  return std::find(v.Reasons.begin(), v.Reasons.end(), r) != v.Reasons.end();
}

QString Clock(TDateTime UTC, const TOffsetAt& OffsetAt) {
  return FormatDateTime(QStringLiteral("hh:nn"), UTC + OffsetAt(UTC));
}

QString KpPhrase(const Geomag::TSkyVerdict& v) {
  if (Has(v, TSkyReason::KpBelowHorizon)) return TTr::tr("Kp too low", "sky verdict's reason");
  if (Has(v, TSkyReason::KpUnknown)) return TTr::tr("no Kp forecast", "sky verdict's reason");
  if (Has(v, TSkyReason::KpHorizon))
    return TTr::tr("aurora low on the horizon at most", "sky verdict's reason");
  // Enough Kp is a reason to go out; beside "not tonight" or "perhaps" it would only mislead.
  if (Has(v, TSkyReason::KpOverhead) && v.Verdict == Geomag::TSky::Go)
    return TTr::tr("Kp high enough for aurora overhead", "sky verdict's reason");
  return {};
}

QStringList CloudPhrases(const Geomag::TSkyVerdict& v, const Geomag::TCloudNight& c,
                         const TOffsetAt& OffsetAt) {
  QStringList p;
  if (!c.Known) return p;
  if (Has(v, TSkyReason::Overcast)) {
    p << TTr::tr("overcast all night", "sky verdict's reason");
    return p;
  }
  if (!Has(v, TSkyReason::ClearStretch))
    //: %1 is the mean cloud cover of the dark hours in percent, 0 to 100
    p << TTr::tr("clouds %1%", "sky verdict's reason").arg(c.MeanPercent);
  if (c.HasClear)
    //: %1 and %2 are the local start and end of the longest clear stretch, as 19:00
    p << TTr::tr("clear %1\u2013%2", "sky verdict's reason")
             .arg(Clock(c.ClearFrom, OffsetAt), Clock(c.ClearTo, OffsetAt));
  return p;
}

QString MoonPhrase(const Geomag::TSkyVerdict& v, const Geomag::TMoonNight& m,
                   const TOffsetAt& OffsetAt) {
  if (!m.Dark) return {};
  if (Has(v, TSkyReason::BrightMoon))
    return TTr::tr("bright moon up most of the night", "sky verdict's reason");
  const int Lit = static_cast<int>(std::lround(m.Illumination * 100));
  if (m.UpShare <= 0)
    //: %1 is the moon's lit share in percent, 0 to 100
    return TTr::tr("moon %1%, down all night", "sky verdict's reason").arg(Lit);
  if (m.UpAtStart && m.UpAtEnd && m.UpShare >= 1)
    //: %1 is the moon's lit share in percent
    return TTr::tr("moon %1%, up all night", "sky verdict's reason").arg(Lit);
  if (m.UpAtStart && !m.UpAtEnd && m.Set > 0)
    //: %1 is the moon's lit share in percent, %2 the local time it sets, as 21:40
    return TTr::tr("moon %1%, down after %2", "sky verdict's reason")
        .arg(Lit)
        .arg(Clock(m.Set, OffsetAt));
  if (!m.UpAtStart && m.UpAtEnd && m.Rise > 0)
    //: %1 is the moon's lit share in percent, %2 the local time it rises, as 03:15
    return TTr::tr("moon %1%, up from %2", "sky verdict's reason")
        .arg(Lit)
        .arg(Clock(m.Rise, OffsetAt));
  //: %1 is the moon's lit share in percent, %2 the share of the dark hours it is up, 0 to 100
  return TTr::tr("moon %1%, up %2% of the dark hours", "sky verdict's reason")
      .arg(Lit)
      .arg(static_cast<int>(std::lround(m.UpShare * 100)));
}

}  // namespace

QString WeatherAttributionText() { return TTr::tr("Weather data from MET Norway"); }

QStringList SkyReasonWords(const Geomag::TSkyVerdict& Verdict, const Geomag::TNight& Night,
                           const Geomag::TMoonNight& Moon, const Geomag::TCloudNight& Clouds,
                           const TOffsetAt& OffsetAt) {
  QStringList Parts;
  if (!Night.Dark.Any() || Has(Verdict, TSkyReason::NoDarkHours))
    return {TTr::tr("no dark hours", "sky verdict's reason")};
  if (const QString k = KpPhrase(Verdict); !k.isEmpty()) Parts << k;
  Parts << CloudPhrases(Verdict, Clouds, OffsetAt);
  if (const QString m = MoonPhrase(Verdict, Moon, OffsetAt); !m.isEmpty()) Parts << m;
  if (Has(Verdict, TSkyReason::LowChance))
    Parts << TTr::tr("low aurora chance", "sky verdict's reason");
  return Parts;
}

QString SkySentence(Geomag::TSky Sky, const QString& Reasons) {
  if (Reasons.isEmpty()) {
    switch (Sky) {
      case Geomag::TSky::Go:
        return TTr::tr("Worth going out", "sky verdict: dark, clear enough, Kp high enough");
      case Geomag::TSky::Maybe:
        return TTr::tr("Perhaps", "sky verdict: worth a look, but something stands in the way");
      case Geomag::TSky::Unknown:
        return TTr::tr("Unknown", "sky verdict: no forecast tells of tonight's aurora");
      case Geomag::TSky::No:
        break;
    }
    return TTr::tr("Not tonight", "sky verdict: no aurora to be seen tonight");
  }
  switch (Sky) {
    case Geomag::TSky::Go:
      //: The sky verdict as a sentence: aurora worth going out for tonight. %1 its reasons, as:
      //: clear 19:00–02:00 · moon 12%, down after 21:40
      return TTr::tr("Worth going out: %1", "sky verdict").arg(Reasons);
    case Geomag::TSky::Maybe:
      //: The sky verdict as a sentence: worth a look, but something stands in the way. %1 its
      //: reasons, as: clouds 60% · bright moon up most of the night
      return TTr::tr("Perhaps: %1", "sky verdict").arg(Reasons);
    case Geomag::TSky::Unknown:
      //: The sky verdict as a sentence: nothing tells of tonight's aurora. %1 its reasons, as:
      //: no Kp forecast · clear 19:00–02:00
      return TTr::tr("Unknown: %1", "sky verdict").arg(Reasons);
    case Geomag::TSky::No:
      break;
  }
  //: The sky verdict as a sentence: no aurora to be seen tonight. %1 its reasons, as: Kp too
  //: low · overcast all night
  return TTr::tr("Not tonight: %1", "sky verdict").arg(Reasons);
}

QString SkyVerdictWords(const Geomag::TSkyVerdict& Verdict, const Geomag::TNight& Night,
                        const Geomag::TMoonNight& Moon, const Geomag::TCloudNight& Clouds,
                        const TOffsetAt& OffsetAt) {
  return SkySentence(
      Verdict.Verdict,
      SkyReasonWords(Verdict, Night, Moon, Clouds, OffsetAt).join(QStringLiteral(" \u00B7 ")));
}

QString SkyVerdictWords(const Geomag::TSkyNight& Night, const TOffsetAt& OffsetAt) {
  return SkyVerdictWords(Night.Sky, Night.Outlook.Night, Night.Moon, Night.Clouds, OffsetAt);
}

TTonightSky TonightSky(const AppIni::TPlace& Place, const Geomag::TDayTable& Table,
                       const std::vector<Geomag::TCloudSample>& Clouds,
                       const Geomag::TAuroraGrid* Grid, TDateTime UTC) {
  TTonightSky t;
  if (!Place.Set) return t;
  const auto Nights = Geomag::NextNights(Place.Latitude, Place.Longitude, UTC, 1);
  if (Nights.empty()) return t;
  t.Valid = true;
  t.Night = Geomag::JudgeSkyNight(Nights.front(), Table, Place.Latitude, Place.Longitude, Clouds,
                                  Grid, UTC);
  return t;
}

QString TonightSkyText(const TTonightSky& Sky, const TOffsetAt& OffsetAt) {
  return Sky.Valid ? SkyVerdictWords(Sky.Night, OffsetAt) : QString();
}

void PutSkyFirst(TTonightLine& Line, const TTonightSky& Sky, const TOffsetAt& OffsetAt) {
  if (!Sky.Valid || Line.Answer.isEmpty()) return;
  const Geomag::TSkyNight& n = Sky.Night;
  QStringList Reasons = SkyReasonWords(n.Sky, n.Outlook.Night, n.Moon, n.Clouds, OffsetAt);
  // The verdict keeps its first reason in the answer; the others lead the details.
  const QString First = Reasons.isEmpty() ? QString() : Reasons.takeFirst();
  Line.Answer = TTr::tr("%1 \u00B7 %2",
                        "%1 the sky verdict for tonight with its first reason, as: Worth going "
                        "out: clear 19:00–02:00; %2 the aurora answer, as: Edinburgh tonight: "
                        "possible low in the north (23%)")
                    .arg(SkySentence(n.Sky.Verdict, First), Line.Answer);
  if (!Reasons.isEmpty()) Line.Details.prepend(Reasons.join(QStringLiteral(" \u00B7 ")));
}

}  // namespace Main
