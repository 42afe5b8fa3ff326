// Where to look tonight, in words: the tonight line that starts with the answer (the verdict of
// the better level, overhead or low on the horizon toward the geomagnetic pole, with the aurora
// grid's chance where a grid speaks for the night), then the other level, the Kp now and the Kp
// needed, and the dark hours in the computer's zone.
#pragma once

#include <QString>
#include <QStringList>

#include "geomag/AuroraGrid.h"
#include "geomag/AuroraNight.h"
#include "geomag/DayTable.h"
#include "geomag/Kp.h"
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

// A chance of the aurora grid in the user's language, "23%"; "daylight" while the sun is up at
// the place.
QString ChanceWords(int Percent, bool Daylight);

// "likely", "possible", "unlikely", "unknown" in the user's language.
QString AuroraVerdictWords(Geomag::TAuroraVerdict Verdict);

// The tonight line in parts: Answer first, then the details, least needed last, so that a
// narrow line drops details from the end and never the answer.
struct TTonightLine {
  QString Answer;       // "Edinburgh tonight: possible low in the north (23%)"; "" without a place
  QStringList Details;  // "overhead unlikely (4%)", "Kp 6+ now, 4+ needed", "dark 18:50–07:03 CET"
  // The answer and the details joined by " · " (the first Count details; all for -1).
  QString Text(int Count = -1) const;
};

// Tonight at Place (not Set: an empty line) from the day table, the stored grid (null or
// unreadable: none; used only when it speaks for the night, geomag/AuroraNight.h), the present
// Kp (no value: left out) at the instant UTC, with times in Zone. The answer for a night without
// darkness is "no darkness"; for a night the forecast does not reach, "unknown".
TTonightLine TonightLine(const AppIni::TPlace& Place, const Geomag::TDayTable& Table,
                         const Geomag::TAuroraGridRead* Grid, const Geomag::TKp& Present,
                         TDateTime UTC, const TZoneWords& Zone);

}  // namespace Main
