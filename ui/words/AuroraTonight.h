// Where to look tonight, in words: the tonight line that starts with the answer (the verdict of
// the better level, overhead or low on the horizon toward the geomagnetic pole, with the aurora
// grid's chance where a grid speaks for the night), then the other level, the Kp now and the Kp
// needed, and the dark hours in the computer's zone.
#pragma once

#include <QString>
#include <QStringList>

#include "geomag/kp/DayTable.h"
#include "geomag/kp/Kp.h"
#include "geomag/sky/AuroraGrid.h"
#include "geomag/sky/AuroraNight.h"
#include "geomag/sky/Sun.h"
#include "support/AppIni.h"
#include "support/Clock.h"

namespace Main {

// The zone in which times are told: the computer's, through a clock that knows its rules; a
// fixed offset without a name when Clock is null.
struct TZoneWords {
  const TClock* Clock = nullptr;
  double Offset = 0;  // days, used without a clock

  double OffsetAt(TDateTime UTC) const;
  // The zone's abbreviation at the instant ("CET"); without one, its offset from UTC: "UTC+1",
  // "UTC-3:30", "UTC" for none.
  QString NameAt(TDateTime UTC) const;
};

// "18:50–07:03 CET" with each end at its own instant's offset; "18:50 BST–06:41 GMT" when the
// ends fall in different zone names; "all night" for a polar night; "" without darkness.
QString DarkHoursInZone(const Geomag::TDarkness& Dark, const TZoneWords& Zone);

// A chance of the aurora grid in the user's language where the sky is dark, "23%"; "daylight"
// while the sun is up at the place, "twilight" while it is down but less than DarkAltitude.
QString ChanceWords(int Percent, Geomag::TSunLight Light);

// "23%" in the user's language.
QString PercentWords(int Percent);

// A level's word, "likely", "possible", "unlikely", "unknown", in the user's language.
QString AuroraVerdictWords(Geomag::TAuroraVerdict Verdict);
// The night's answer: the better of its two levels (the horizon's, unless overhead is better);
// Unknown only when neither has a word. The tonight line's answer and --json's "verdict".
Geomag::TAuroraVerdict AnswerVerdict(const Geomag::TNightAurora& Aurora);

// The tonight line in parts: Answer first, then the details, least needed last, so that a
// narrow line drops details from the end and never the answer.
struct TTonightLine {
  QString Answer;       // "Edinburgh tonight: possible low in the north (23%)"; "" without a place
  QStringList Details;  // "overhead unlikely (4%)", "Kp 3o now, Kp 5- needed overhead",
                        // "dark 18:50–07:03 CET"
  // The answer and the details joined by " · " (the first Count details; all for -1).
  QString Text(int Count = -1) const;
};

// Night at Place (not Set: an empty line) from the day table, the stored grid (null or
// unreadable: none; used only when it speaks for the night, geomag/sky/AuroraNight.h), the present
// Kp (no value: left out) at the instant UTC, with times in Zone. The answer names the level of
// AnswerVerdict, overhead where it is as good as the horizon; the grid's chance stands beside a
// level only while the sky is dark at UTC and only when it gives the same word (while light,
// a detail says "daylight now" or "twilight now"). The Kp needed names its level: the
// horizon's until the horizon is reached, then overhead's. The answer for a night without
// darkness is "no darkness"; for a night the forecast does not reach, "unknown".
TTonightLine NightLine(const AppIni::TPlace& Place, const Geomag::TNight& Night,
                       const Geomag::TDayTable& Table, const Geomag::TAuroraGridRead* Grid,
                       const Geomag::TKp& Present, TDateTime UTC, const TZoneWords& Zone);
// Where to look tonight in two words: "north likely", "south possible", "overhead likely" (the
// answer's level and its direction, as NightLine's answer names them); "" without a place or
// darkness, or when the answer is unlikely or unknown.
QString LookWords(const AppIni::TPlace& Place, const Geomag::TDayTable& Table,
                  const Geomag::TAuroraGridRead* Grid, TDateTime UTC);
// NightLine for tonight, the first of the place's NextNights at UTC.
TTonightLine TonightLine(const AppIni::TPlace& Place, const Geomag::TDayTable& Table,
                         const Geomag::TAuroraGridRead* Grid, const Geomag::TKp& Present,
                         TDateTime UTC, const TZoneWords& Zone);

}  // namespace Main
