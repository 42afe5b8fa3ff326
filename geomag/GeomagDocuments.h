// The readers of the three documents over lines already loaded, each filling a given day table:
// the module's table for the display, or a scratch table to check a downloaded document before
// it replaces the stored one.
#pragma once

#include <string>
#include <vector>

#include "Geomag.h"

namespace Geomag {

struct TDayTable {
  TGeomagUTCDateRec Tab[UTCDateTabSize];
  int32_t Count = 0;

  TDayTable() { Clear(); }
  void Clear();
  // Adds or merges one day: 0, or 9999 when the table is full or the date is 0.
  int Merge(const TGeomagUTCDateRec& DateRec);
};

// The table behind UTCDateTab and UTCDateCount.
extern TDayTable ModuleTable;

enum class TDocKind { History = 0, Forecast = 1, Outlook = 2 };

// Each returns 0, or 9999 at the first line it cannot read (the days merged before stay).
int ReadHistoryLines(TDayTable& Table, const std::vector<std::u16string>& Lines);
int ReadForecastLines(TDayTable& Table, const std::vector<std::u16string>& Lines);
int ReadOutlookLines(TDayTable& Table, const std::vector<std::u16string>& Lines);
int ReadDocumentLines(TDocKind Kind, TDayTable& Table, const std::vector<std::u16string>& Lines);

// The UTC instant of the first ":Issued:" line, in either of SWPC's forms
// ("2026 Nov 04 1230 UTC" or "0230 UT 09 Oct 2023"); 0 when there is none or it is unreadable.
TDateTime IssuedTime(const std::vector<std::u16string>& Lines);

// "" when Bytes read as a document of that kind (":Product:" and ":Issued:" lines, accepted by
// its reader with at least one day); otherwise the reason, such as "not a 3-day forecast".
std::string CheckDocument(TDocKind Kind, const std::string& Bytes);

}  // namespace Geomag
