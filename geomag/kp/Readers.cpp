// The readers of the three stored documents: daily indices, three-day forecast, 27-day outlook.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

#include "geomag/kp/Documents.h"
#include "scan/Item.h"
#include "support/Handy.h"
#include "support/TextFile.h"

namespace Geomag {

namespace {

using Item::TItemString;

void ClearRec(TGeomagUTCDateRec& r) {
  r.UTCDate = 0;
  for (auto& s : r.Segment) s = KpNone;
  r.MaxKp = KpNone;
  for (auto& s : r.Thirds) s = KpNone;
  r.MaxThirds = KpNone;
  r.AIndex = r.Flux = r.Ap = -1;
}

// A daily index as the table keeps it: -1 (none) for a negative or implausible value.
int16_t DailyIndex(int32_t Value, int32_t Max) {
  return Value < 0 || Value > Max ? int16_t{-1} : static_cast<int16_t>(Value);
}

// A Kp column of today's documents is a decimal in thirds ("2.33", "-1.00"); older documents
// write integers. Negative: no value. Otherwise the nearest whole Kp and the nearest third,
// refused above 9.
bool RealToKp(double Value, int8_t& Kp, int8_t& Thirds) {
  if (Value < 0) {
    Kp = Thirds = KpNone;
    return true;
  }
  if (!(Value < 9.5)) return false;
  Kp = static_cast<int8_t>(std::lround(Value));
  Thirds = static_cast<int8_t>(std::min(27L, std::lround(Value * 3)));
  return true;
}

// The issue line ":Issued: <year> <month name> <day> ...". True when all four parts are there.
bool ReadIssueLine(TItemString& Scan, std::u16string_view Line, int32_t& Year, int32_t& Month,
                   int32_t& Day) {
  Scan.AssignView(Line, 1);
  const std::u16string Token = Scan.GetNext(20, 20);
  bool YearOk = false, DayOk = false;
  Scan.GetIntNext(Year, YearOk);
  Month = MonthNameToNumber(Scan.GetNext(10, 4));
  Scan.GetIntNext(Day, DayOk);
  return Token == u":Issued:" && YearOk && DayOk && Month >= 1;
}

// Reads the issue line (line 1) of a forecast or outlook document: false when the document has
// fewer than two lines or its issue line is not valid.
bool ReadIssuedDocument(const TLines& Lines, TItemString& Scan, int32_t& Year, int32_t& Month,
                        int32_t& Day) {
  return Lines.size() >= 2 && ReadIssueLine(Scan, Lines[1], Year, Month, Day);
}

}  // namespace

int MonthNameToNumber(std::u16string_view Text) {
  static const char16_t* const MonthNames[13] = {u"",    u"JAN", u"FEB", u"MAR", u"APR",
                                                 u"MAY", u"JUN", u"JUL", u"AUG", u"SEP",
                                                 u"OCT", u"NOV", u"DEC"};
  std::u16string Upper(Text);
  for (auto& c : Upper) {
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
  }
  for (int m = 12; m >= 1; --m) {
    if (Upper == MonthNames[m]) return m;
  }
  return 0;
}

namespace {

// True for a line of the daily indices that holds no day: empty, blank, a comment or a header.
bool HistoryLineSkipped(TItemString& Scan, std::u16string_view Line) {
  Scan.AssignView(Line, 1);
  const std::u16string First = Scan.PeekCurr(1, 17);
  return First.empty() || First == u"#" || First == u":";
}

// Reads one day of the daily indices, assigned to Scan: the date, 19 integers (the A and K
// indices of two stations and the planetary A, kept as the day's AIndex), then the eight
// planetary Kp. Decimals counts
// the Kp written with a decimal point. False when any part does not read or a Kp is above 9.
bool ReadHistoryLine(TItemString& Scan, TGeomagUTCDateRec& Rec, int& Decimals) {
  ClearRec(Rec);
  bool ok = true;
  int32_t Year, Month, Day, Dummy;
  Scan.GetIntNext(Year, ok);
  Scan.GetIntNext(Month, ok);
  Scan.GetIntNext(Day, ok);
  if (ok && !DateTime::TryEncodeDate(Year, Month, Day, Rec.UTCDate)) return false;
  for (int i = 0; i < 18; ++i) Scan.GetIntNext(Dummy, ok);
  int32_t PlanetaryA = -1;
  Scan.GetIntNext(PlanetaryA, ok);
  Rec.AIndex = DailyIndex(PlanetaryA, 400);  // Ap of 400 is the scale's end (Kp 9o)
  // Once any read of the line failed, the line fails: a later decimal read that happens to
  // start where a failed integer read stopped must not make it pass.
  bool LineOk = ok;
  bool KpInRange = true;
  for (int k = 0; k < 8; ++k) {
    double Value = 0;
    bool RealOk = false;
    const int32_t From = Scan.ScanNdx();
    Scan.GetRealNext(Value, RealOk);
    LineOk = LineOk && RealOk;
    if (RealOk && !RealToKp(Value, Rec.Segment[k], Rec.Thirds[k])) KpInRange = false;
    const auto Text = Scan.ScanStr().substr(static_cast<size_t>(From),
                                            static_cast<size_t>(Scan.ScanNdx() - From));
    Decimals += Text.find(u'.') != std::u16string::npos;
  }
  TDayTable::AssignMaxKp(Rec);
  // A day still in progress writes the A of its slots so far: only a whole day's A is kept.
  if (Rec.MaxKp == KpNone) Rec.AIndex = -1;
  return LineOk && KpInRange;
}

// The daily indices' Kp table whole: every planetary Kp in one form, decimals as SWPC writes
// them today or the older integers. A body cut inside its last value ("3.67" to "3") fails.
bool HistoryTableWhole(const TLines& Lines) {
  auto Scan = std::make_unique<TItemString>();
  TGeomagUTCDateRec Rec;
  int Decimals = 0, Values = 0;
  for (const auto& Line : Lines) {
    if (HistoryLineSkipped(*Scan, Line)) continue;
    if (!ReadHistoryLine(*Scan, Rec, Decimals)) return false;
    Values += 8;
  }
  return Decimals == 0 || Decimals == Values;
}

}  // namespace

int ReadHistoryLines(TDayTable& Table, const TLines& Lines) {
  auto Scan = std::make_unique<TItemString>();
  TGeomagUTCDateRec Rec;
  int Decimals = 0;
  for (const auto& Line : Lines) {
    if (HistoryLineSkipped(*Scan, Line)) continue;
    if (!ReadHistoryLine(*Scan, Rec, Decimals)) return 9999;
    Table.MergeDateRec(Rec);  // a day the full table refuses is dropped
  }
  return 0;
}

int ReadForecastLines(TDayTable& Table, const TLines& Lines) {
  auto Scan = std::make_unique<TItemString>();
  int32_t Year, Month, Day;
  if (!ReadIssuedDocument(Lines, *Scan, Year, Month, Day)) return 9999;
  TGeomagUTCDateRec Recs[3];
  for (auto& r : Recs) ClearRec(r);
  if (!DateTime::TryEncodeDate(Year, Month, Day, Recs[0].UTCDate)) return 9999;
  Recs[1].UTCDate = DateTime::IncDay(Recs[0].UTCDate, 1);
  Recs[2].UTCDate = DateTime::IncDay(Recs[1].UTCDate, 1);

  size_t TableNdx = 1;
  while (TableNdx < Lines.size() && !Handy::StartsWith(u"00-03UT", Lines[TableNdx])) ++TableNdx;
  if (TableNdx >= Lines.size() || Lines.size() - TableNdx < 8) return 9999;

  for (int j = 0; j < 8; ++j) {
    Scan->AssignView(Lines[TableNdx + static_cast<size_t>(j)], 1);
    int32_t Label;
    bool LabelOk = false;
    Scan->GetIntNext(Label, LabelOk);  // the row's position alone gives its slot
    Scan->GetNext(10, 21);
    bool RowOk = true;
    for (int c = 0; c < 3; ++c) {
      double Value = 0;
      bool RealOk = false;
      Scan->GetRealNext(Value, RealOk);
      RowOk = RowOk && RealOk;
      int8_t Kp = KpNone, Thirds = KpNone;
      if (RealOk && !RealToKp(Value, Kp, Thirds)) return 9999;  // a Kp above 9: nothing merged
      Recs[c].Segment[j] = Kp < 0 ? KpNone : static_cast<int8_t>(Kp | KpPredicted);
      Recs[c].Thirds[j] = Thirds < 0 ? KpNone : static_cast<int8_t>(Thirds | KpPredicted);
      if (Scan->PeekNext(1, 16) == u"(") Scan->GetNext(5, 21);
    }
    if (!RowOk) return 9999;
  }

  int Result = 0;
  for (auto& r : Recs) {
    TDayTable::AssignMaxKp(r);
    if (Table.MergeDateRec(r) != 0) Result = 9999;
  }
  return Result;
}

int ReadOutlookLines(TDayTable& Table, const TLines& Lines) {
  auto Scan = std::make_unique<TItemString>();
  int32_t Year, Month, Day;
  if (!ReadIssuedDocument(Lines, *Scan, Year, Month, Day)) return 9999;

  TGeomagUTCDateRec Rec;
  ClearRec(Rec);
  int Result = 0;
  for (size_t LineNdx = 2; LineNdx < Lines.size() && Result == 0; ++LineNdx) {
    const std::u16string_view Line = Lines[LineNdx];
    if (Line.empty() || Handy::StartsWith(u"#", Line)) continue;
    Scan->AssignView(Line, 1);
    bool YearOk = false, DayOk = false;
    Scan->GetIntNext(Year, YearOk);
    Month = MonthNameToNumber(Scan->GetNext(10, 4));
    Scan->GetIntNext(Day, DayOk);
    if (!DateTime::TryEncodeDate(Year, Month, Day, Rec.UTCDate)) Result = 9999;
    if (!YearOk || !DayOk || Month == 0) Result = 9999;
    int32_t Flux, AIndex, Kp;
    bool FluxOk = false, AOk = false, KpOk = false;
    Scan->GetIntNext(Flux, FluxOk);
    Scan->GetIntNext(AIndex, AOk);
    Scan->GetIntNext(Kp, KpOk);
    if (!FluxOk || !AOk || !KpOk || Kp < 0 || Kp > 9) Result = 9999;
    if (Result == 0) {
      Rec.MaxKp = static_cast<int8_t>(Kp | KpPredicted);
      Rec.MaxThirds = static_cast<int8_t>((3 * Kp) | KpPredicted);
      Rec.Flux = DailyIndex(Flux, 9999);
      Rec.Ap = DailyIndex(AIndex, 400);
      if (Table.MergeDateRec(Rec) != 0) Result = 9999;
    }
  }
  return Result;
}

namespace {

bool EncodeIssued(int Year, int Month, int Day, int HHMM, TDateTime& Out) {
  TDateTime Date, Time;
  if (!DateTime::TryEncodeDate(Year, Month, Day, Date) ||
      !DateTime::TryEncodeTime(HHMM / 100, HHMM % 100, 0, 0, Time))
    return false;
  Out = Date + Time;
  return true;
}

}  // namespace

TDateTime IssuedTime(const std::vector<std::u16string>& Lines) {
  return IssuedTime(TLines(Lines.begin(), Lines.end()));
}

TDateTime IssuedTime(const TLines& Lines) {
  TItemString Scan;
  for (const auto& Line : Lines) {
    if (!Handy::StartsWith(u":Issued:", Line)) continue;
    int32_t Year = 0, Month = 0, Day = 0, HHMM = 0;
    bool Ok = false;
    TDateTime DT = 0;
    // "2026 Nov 04 1230 UTC", the forecast's and the outlook's form.
    if (ReadIssueLine(Scan, Line, Year, Month, Day)) {
      Scan.GetIntNext(HHMM, Ok);
      return Ok && EncodeIssued(Year, Month, Day, HHMM, DT) ? DT : 0;
    }
    // "0230 UT 09 Oct 2023", the daily indices' form.
    Scan.AssignView(Line, 1);
    Scan.GetNext(20, 20);
    bool HOk = false, DOk = false, YOk = false;
    Scan.GetIntNext(HHMM, HOk);
    Scan.GetNext(10, 4);
    Scan.GetIntNext(Day, DOk);
    Month = MonthNameToNumber(Scan.GetNext(10, 4));
    Scan.GetIntNext(Year, YOk);
    return HOk && DOk && YOk && EncodeIssued(Year, Month, Day, HHMM, DT) ? DT : 0;
  }
  return 0;
}

int ReadDocumentLines(TDocKind Kind, TDayTable& Table, const TLines& Lines) {
  switch (Kind) {
    case TDocKind::History:
      return ReadHistoryLines(Table, Lines);
    case TDocKind::Forecast:
      return ReadForecastLines(Table, Lines);
    case TDocKind::Outlook:
      return ReadOutlookLines(Table, Lines);
  }
  return 9999;
}

namespace {

// True when Bytes hold Word in any letter case.
bool HoldsWord(const std::string& Bytes, std::string_view Word) {
  return std::search(Bytes.begin(), Bytes.end(), Word.begin(), Word.end(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         }) != Bytes.end();
}

// The forecast's Kp table whole: eight rows from "00-03UT", each with three values (a storm
// level in brackets aside), all 24 in one form, decimals as SWPC writes them today or the older
// integers. A body cut inside its last value ("4.67 (G1)    4") fails the form.
bool ForecastTableWhole(const TLines& Lines) {
  size_t Row = 0;
  while (Row < Lines.size() && !Handy::StartsWith(u"00-03UT", Lines[Row])) ++Row;
  if (Lines.size() - Row < 8) return false;
  int Decimals = 0;
  for (size_t r = Row; r < Row + 8; ++r) {
    std::u16string Line(Lines[r]);
    std::replace(Line.begin(), Line.end(), u'\t', u' ');
    int Values = 0;
    size_t i = Line.find(u' ');  // after the row label
    while (i != std::u16string::npos && i < Line.size()) {
      const size_t b = Line.find_first_not_of(u' ', i);
      if (b == std::u16string::npos) break;
      size_t e = Line.find(u' ', b);
      if (e == std::u16string::npos) e = Line.size();
      const std::u16string Token = Line.substr(b, e - b);
      i = e;
      if (Token.front() == u'(') continue;  // "(G1)"
      ++Values;
      Decimals += Token.find(u'.') != std::u16string::npos;
    }
    if (Values != 3) return false;
  }
  return Decimals == 0 || Decimals == 24;
}

}  // namespace

TReason CheckDocumentReason(TDocKind Kind, const std::string& Bytes) {
  auto NotIt = [Kind](TNotDocument Detail = TNotDocument::Plain) {
    return TReason{TReasonCode::NotADocument, static_cast<long>(Kind), Detail, {}};
  };
  try {
    // A text document holds no NUL byte and no web page, not even after a whole table.
    if (Bytes.find('\0') != std::string::npos) return NotIt(TNotDocument::NulBytes);
    if (HoldsWord(Bytes, "<html") || HoldsWord(Bytes, "<!doctype"))
      return NotIt(TNotDocument::Markup);
    const std::u16string Text = TextFile::DecodeText(Bytes);
    const auto Lines = TextFile::SplitLineViews(Text);
    bool HasProduct = false, HasIssued = false;
    for (const auto& Line : Lines) {
      HasProduct = HasProduct || Handy::StartsWith(u":Product:", Line);
      HasIssued = HasIssued || Handy::StartsWith(u":Issued:", Line);
    }
    if (!HasProduct || !HasIssued) return NotIt();
    auto Scratch = std::make_unique<TDayTable>();
    if (ReadDocumentLines(Kind, *Scratch, Lines) != 0 || Scratch->UTCDateCount < 1) return NotIt();
    if ((Kind == TDocKind::Forecast && !ForecastTableWhole(Lines)) ||
        (Kind == TDocKind::History && !HistoryTableWhole(Lines)))
      return NotIt(TNotDocument::KpTableIncomplete);
    return {};
  } catch (...) {
    return NotIt();
  }
}

std::string CheckDocument(TDocKind Kind, const std::string& Bytes) {
  return ReasonText(CheckDocumentReason(Kind, Bytes));
}

int ReadDocumentFile(TDocKind Kind, const std::string& FileName, TDayTable& Table,
                     TDateTime& Issued, TReason* Why) {
  TReason Reason;
  Issued = 0;
  int Result = 9999;
  try {
    std::string Bytes;
    switch (TextFile::ReadFileBytes(FileName, Bytes, MaxStoredDocumentBytes)) {
      case TextFile::TReadResult::Unreadable:
        Reason = {TReasonCode::FileNotFound};
        break;
      case TextFile::TReadResult::TooLarge:
        Reason = {TReasonCode::StoredFileTooLarge};
        break;
      case TextFile::TReadResult::Ok: {
        const std::u16string Text = TextFile::DecodeText(Bytes);
        const auto Lines = TextFile::SplitLineViews(Text);
        Issued = IssuedTime(Lines);
        Result = ReadDocumentLines(Kind, Table, Lines);
        if (Result != 0) Reason = {TReasonCode::NotADocument, static_cast<long>(Kind)};
        break;
      }
    }
  } catch (...) {
    Reason = {TReasonCode::OutOfMemory};
    Result = 9999;
  }
  if (Why != nullptr) *Why = Reason;
  return Result;
}

}  // namespace Geomag
