// The three stored SWPC documents and their readers. Each reader works on lines already loaded
// and fills a given day table: the table of a display cycle, or a scratch table that checks a
// downloaded document before it replaces the stored one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "geomag/kp/DayTable.h"
#include "geomag/kp/Reason.h"

namespace Geomag {

enum class TDocKind { History = 0, Forecast = 1, Outlook = 2 };
inline constexpr TDocKind DocKinds[3] = {TDocKind::History, TDocKind::Forecast, TDocKind::Outlook};
// The stored documents' file names, in the order history, forecast, outlook.
inline constexpr const char* DocumentFileNames[3] = {"GMHistory.txt", "GMForecast.txt",
                                                     "GMOutlook.txt"};

// A document's lines, as views into its decoded text.
using TLines = std::vector<std::u16string_view>;

// Each returns 0, or 9999 at the first line it cannot read (the days merged before stay).
int ReadHistoryLines(TDayTable& Table, const TLines& Lines);
int ReadForecastLines(TDayTable& Table, const TLines& Lines);
int ReadOutlookLines(TDayTable& Table, const TLines& Lines);
int ReadDocumentLines(TDocKind Kind, TDayTable& Table, const TLines& Lines);
// The largest stored document that is read: four times the largest download. A larger file did
// not come from a download and is unreadable at once, without being read.
constexpr size_t MaxStoredDocumentBytes = 4u << 20;

// Loads a stored document and reads it into Table: 0, or 9999 when it is missing, unreadable,
// larger than MaxStoredDocumentBytes or its reader fails. Its issue time goes to Issued (0 when
// there is none). Why, when given, gets the reason of a 9999: FileNotFound (missing or
// unreadable), StoredFileTooLarge, NotADocument of the kind (its reader failed) or OutOfMemory;
// None for 0.
int ReadDocumentFile(TDocKind Kind, const std::string& FileName, TDayTable& Table,
                     TDateTime& Issued, TReason* Why = nullptr);

// The UTC instant of the first ":Issued:" line, in either of SWPC's forms
// ("2026 Nov 04 1230 UTC" or "0230 UT 09 Oct 2023"); 0 when there is none or it is unreadable.
TDateTime IssuedTime(const TLines& Lines);
TDateTime IssuedTime(const std::vector<std::u16string>& Lines);

// "" when Bytes read as a document of that kind (":Product:" and ":Issued:" lines, accepted by
// its reader with at least one day, and for the history and the forecast a whole Kp table: every
// value in one form, decimals or the older integers, so a body cut inside its last number
// fails); otherwise the reason, such as "not a 3-day forecast".
std::string CheckDocument(TDocKind Kind, const std::string& Bytes);
// The same as a code (NotADocument with the kind and what was wrong), None when it reads.
TReason CheckDocumentReason(TDocKind Kind, const std::string& Bytes);

// 1..12 for the English month abbreviations in any letter case, else 0.
int MonthNameToNumber(std::u16string_view Text);

}  // namespace Geomag
