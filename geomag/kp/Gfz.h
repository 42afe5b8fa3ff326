// GFZ Potsdam's geomagnetic indices from its JSON web service: the official Kp (each value marked
// definitive or nowcast) and the half-hourly Hp30, open-ended above 9. The data are CC BY 4.0
// with a credit to GFZ Potsdam.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "geomag/kp/Reason.h"
#include "support/DateTime.h"

namespace Geomag {

enum class TGfzIndex { Kp = 0, Hp30 = 1 };
inline constexpr int GfzIndexCount = 2;
inline constexpr TGfzIndex GfzIndexes[GfzIndexCount] = {TGfzIndex::Kp, TGfzIndex::Hp30};
// The index's name in the service's query and answer, by TGfzIndex.
inline constexpr const char* GfzIndexNames[GfzIndexCount] = {"Kp", "Hp30"};
// The stored answers in the data folder, by TGfzIndex.
inline constexpr const char* GfzFileNames[GfzIndexCount] = {"GfzKp.json", "GfzHp30.json"};
// The service's path on its host.
constexpr const char* GfzUrlPath = "/app/json/";
// The largest answer taken: forty days of Kp are about 12 KiB, five days of Hp30 about 10 KiB.
constexpr size_t GfzByteCap = 1u << 20;

// GFZ's status of a Kp value: definitive, or the nowcast that may still change. Hp30 has none.
enum class TGfzStatus { None, Definitive, Nowcast };

// One interval of an index: its UTC start, the value in thirds (Kp 0..27; Hp30 from 0, above 27
// beyond 9) and its status.
struct TGfzValue {
  TDateTime Start = 0;
  int Thirds = 0;
  TGfzStatus Status = TGfzStatus::None;
};

// One reading of an answer. Why is None when it was read; Values are the intervals that have a
// value, in time order (an interval the service marks missing with -1 is left out).
struct TGfzRead {
  TReason Why;
  std::vector<TGfzValue> Values;
};

// The length of one interval of the index in days: three hours for Kp, half an hour for Hp30.
double GfzIntervalDays(TGfzIndex Index);

// Reads the service's answer for Index: an object with "datetime" (the intervals' starts) and
// the index's array of the same length, and for Kp a "status" array of "def" or "pre" ("meta" and
// other members aside). Reasons: those of the JSON body (Empty, HtmlPage, TruncatedJson, NotJson),
// UnexpectedShape for another shape, arrays of different lengths, a time that is not one or not
// the start of an interval, a value that is neither -1 nor a third on the index's scale (Kp from
// 0 to 9, Hp30 from 0 to 30), an unknown status; NoReadableValues when no interval
// has a value. Throws nothing.
TGfzRead ReadGfz(TGfzIndex Index, const std::string& Bytes);
// As ReadGfz, read at the UTC instant Now: an answer whose every interval starts more than five
// minutes after Now is refused with DatedAhead, so it never replaces a good stored copy.
TGfzRead ReadGfzAt(TGfzIndex Index, const std::string& Bytes, TDateTime Now);
// The stored answer at Path read as ReadGfz; a missing file gives Why FileNotFound, one larger
// than GfzByteCap StoredFileTooLarge, without being read.
TGfzRead LoadGfz(TGfzIndex Index, const std::string& Path);

// The period asked for at the UTC instant Now: whole UTC days up to the end of Now's day, the
// forty days the long view can show for Kp, the Detailed Forecast's past three for Hp30.
struct TGfzPeriod {
  TDateTime Start = 0, End = 0;
};
TGfzPeriod GfzPeriodAt(TGfzIndex Index, TDateTime Now);
// The request's path and query for Index over Period:
// "/app/json/?start=2026-11-08T00:00:00Z&end=2026-12-17T23:59:59Z&index=Kp&status=all".
std::string GfzRequest(TGfzIndex Index, const TGfzPeriod& Period);

}  // namespace Geomag
