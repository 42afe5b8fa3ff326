// Reading SWPC's space-weather messages: the product's JSON and each message's text lines. One
// file, a little past the usual size, because the message grammar reads best as a whole.
#include "geomag/space/SpaceMessages.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <new>
#include <nlohmann/json.hpp>
#include <string_view>

#include "geomag/kp/JsonBody.h"
#include "support/TextFile.h"

namespace Geomag {

using nlohmann::json;

namespace {

// The product is an array of flat objects; anything nested deeper is not it. Checked on the
// bytes before parsing, so a hostile body never reaches the parser's or the copies' recursion.
constexpr int MaxNesting = 4;

bool Space(char c) { return c == ' ' || c == '\t'; }

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (Space(s.front()) || s.front() == '\r' || s.front() == '\n'))
    s.remove_prefix(1);
  while (!s.empty() && (Space(s.back()) || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

// Lines at CR LF, LF or CR, each trimmed: SWPC mixes the line ends within one message.
std::vector<std::string_view> Lines(std::string_view Text) {
  std::vector<std::string_view> Out;
  size_t Start = 0;
  for (size_t i = 0; i <= Text.size(); ++i) {
    if (i < Text.size() && Text[i] != '\r' && Text[i] != '\n') continue;
    Out.push_back(Trim(Text.substr(Start, i - Start)));
    if (i + 1 < Text.size() && Text[i] == '\r' && Text[i + 1] == '\n') ++i;
    Start = i + 1;
  }
  return Out;
}

bool StartsWithNoCase(std::string_view s, std::string_view Prefix) {
  if (s.size() < Prefix.size()) return false;
  for (size_t i = 0; i < Prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(s[i])) !=
        std::tolower(static_cast<unsigned char>(Prefix[i])))
      return false;
  }
  return true;
}

// The text after "Label" at the start of Line, trimmed; nullopt when Line has another label.
std::optional<std::string_view> After(std::string_view Line, std::string_view Label) {
  if (!StartsWithNoCase(Line, Label)) return std::nullopt;
  return Trim(Line.substr(Label.size()));
}

// A whole non-negative number of up to nine digits; nullopt for anything else.
std::optional<int> WholeNumber(std::string_view s) {
  int v = 0;
  if (s.empty() || s.size() > 9) return std::nullopt;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size() || v < 0) return std::nullopt;
  return v;
}

std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> Out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && Space(s[i])) ++i;
    const size_t b = i;
    while (i < s.size() && !Space(s[i])) ++i;
    if (i > b) Out.push_back(s.substr(b, i - b));
  }
  return Out;
}

int MonthNumber(std::string_view s) {
  static const char* const Names[12] = {"jan", "feb", "mar", "apr", "may", "jun",
                                        "jul", "aug", "sep", "oct", "nov", "dec"};
  if (s.size() != 3) return 0;
  for (int m = 0; m < 12; ++m) {
    if (StartsWithNoCase(s, Names[m])) return m + 1;
  }
  return 0;
}

// SWPC's message time "2026 Apr 24 2350 UTC" (the "UTC" may be missing).
std::optional<TDateTime> MessageTime(std::string_view s) {
  const auto w = Words(s);
  if (w.size() < 4 || w.size() > 5 || (w.size() == 5 && Lower(std::string(w[4])) != "utc"))
    return std::nullopt;
  const auto Year = WholeNumber(w[0]), Day = WholeNumber(w[2]), HhMm = WholeNumber(w[3]);
  const int Month = MonthNumber(w[1]);
  if (!Year || !Day || !HhMm || Month == 0 || w[0].size() != 4 || w[3].size() != 4 ||
      *HhMm / 100 > 23 || *HhMm % 100 > 59)
    return std::nullopt;
  TDateTime Date = 0;
  if (!DateTime::TryEncodeDate(*Year, Month, *Day, Date)) return std::nullopt;
  return Date + (*HhMm / 100 * 60 + *HhMm % 100) / 1440.0;
}

// The family and level a code gives; Other for codes outside the lifecycle.
void ReadCode(TSpaceMessage& m) {
  static const struct {
    const char* Code;
    int G;
  } Watches[] = {{"WATA20", 1}, {"WATA30", 2}, {"WATA50", 3}, {"WATA99", 4}};
  for (const auto& w : Watches) {
    if (m.Code == w.Code) {
      m.Family = TMessageFamily::Watch;
      m.Scale = TScale::G;
      m.Level = w.G;
      return;
    }
  }
  const bool Warn = m.Code.starts_with("WARK0"), Alert = m.Code.starts_with("ALTK0");
  if ((Warn || Alert) && m.Code.size() == 6 && m.Code[5] >= '4' && m.Code[5] <= '9') {
    m.Family = Warn ? TMessageFamily::Warning : TMessageFamily::Alert;
    m.Scale = TScale::K;
    m.Level = m.Code[5] - '0';
  }
}

// Longer headlines first, so "CANCEL WATCH:" is never read as "WATCH:".
bool ReadHeadline(std::string_view Line, TSpaceMessage& m) {
  static const struct {
    const char* Words;
    TMessageKind Kind;
  } Headlines[] = {
      {"EXTENDED WARNING:", TMessageKind::ExtendedWarning},
      {"CONTINUED ALERT:", TMessageKind::ContinuedAlert},
      {"CANCEL WATCH:", TMessageKind::CancelWatch},
      {"CANCEL WARNING:", TMessageKind::CancelWarning},
      {"CANCEL ALERT:", TMessageKind::CancelAlert},
      {"WATCH:", TMessageKind::Watch},
      {"WARNING:", TMessageKind::Warning},
      {"ALERT:", TMessageKind::Alert},
      {"SUMMARY:", TMessageKind::Summary},
  };
  for (const auto& h : Headlines) {
    if (const auto Rest = After(Line, h.Words)) {
      m.Kind = h.Kind;
      m.Headline = std::string(*Rest);
      return true;
    }
  }
  return false;
}

// The day entries of one line: "Apr 25:  G1 (Minor)   Apr 26:  None (Below G1)". The colon
// must follow the day at once; the level is the next word alone, so "(Below G1)" is never one.
// The year is the issue's, moved on or back where the month is over half a year away. Returns
// how many entries the line held.
int DayEntries(std::string_view Line, int IssueYear, int IssueMonth, std::vector<TWatchDay>& Out) {
  const auto w = Words(Line);
  int Found = 0;
  for (size_t i = 0; i + 2 < w.size(); ++i) {
    const int Month = MonthNumber(w[i]);
    if (Month == 0 || w[i + 1].size() < 2 || w[i + 1].back() != ':') continue;
    const auto Day = WholeNumber(w[i + 1].substr(0, w[i + 1].size() - 1));
    const std::string Level = Lower(std::string(w[i + 2]));
    int G = -1;
    if (Level == "none")
      G = 0;
    else if (Level.size() == 2 && Level[0] == 'g' && Level[1] >= '1' && Level[1] <= '5')
      G = Level[1] - '0';
    if (!Day || G < 0) continue;
    // A December watch names January days of the next year (and the reverse, for safety).
    int Year = IssueYear;
    if (Month < IssueMonth - 6) ++Year;
    if (Month > IssueMonth + 6) --Year;
    TDateTime Date = 0;
    if (DateTime::TryEncodeDate(Year, Month, *Day, Date)) {
      Out.push_back({Date, G});
      ++Found;
    }
    i += 2;
  }
  return Found;
}

// "... primarily poleward of 60 degrees Geomagnetic Latitude."
std::optional<int> ImpactLatitude(std::string_view Line) {
  const std::string l = Lower(std::string(Line));
  const size_t At = l.find("poleward of ");
  if (At == std::string::npos) return std::nullopt;
  const auto w = Words(std::string_view(l).substr(At + 12));
  if (w.size() < 2 || !w[1].starts_with("degree")) return std::nullopt;
  const auto N = WholeNumber(w[0]);
  if (!N || *N > 90) return std::nullopt;
  return *N;
}

bool FitsFamily(TMessageFamily f, TMessageKind k) {
  using K = TMessageKind;
  switch (f) {
    case TMessageFamily::Watch:
      return k == K::Watch || k == K::CancelWatch;
    case TMessageFamily::Warning:
      return k == K::Warning || k == K::ExtendedWarning || k == K::CancelWarning;
    case TMessageFamily::Alert:
      return k == K::Alert || k == K::ContinuedAlert || k == K::CancelAlert;
    case TMessageFamily::Other:
      break;
  }
  return false;
}

bool IsCancel(TMessageKind k) {
  return k == TMessageKind::CancelWatch || k == TMessageKind::CancelWarning ||
         k == TMessageKind::CancelAlert;
}

}  // namespace

std::string TMessageId::Text() const { return Code + "/" + std::to_string(Serial); }

bool ParseMessageId(const std::string& Text, TMessageId& Out) {
  const size_t Slash = Text.find('/');
  if (Slash == std::string::npos || Slash == 0) return false;
  const auto Serial = WholeNumber(std::string_view(Text).substr(Slash + 1));
  const std::string Code = Text.substr(0, Slash);
  const bool Plain = std::all_of(Code.begin(), Code.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
  });
  if (!Serial || !Plain) return false;
  Out = {Code, *Serial};
  return true;
}

TSpaceMessage ReadMessage(const std::string& Text, const std::string& ProductId,
                          std::optional<TDateTime> RecordTime) {
  TSpaceMessage m;
  m.ProductId = ProductId;
  m.Text = Text;
  const auto L = Lines(Text);
  bool HaveHeadline = false;
  size_t DaysHeader = L.size();
  for (size_t i = 0; i < L.size(); ++i) {
    const std::string_view Line = L[i];
    if (const auto v = After(Line, "Space Weather Message Code:")) {
      if (m.Code.empty()) m.Code = std::string(*v);
    } else if (const auto v = After(Line, "Serial Number:")) {
      if (m.Serial == 0) m.Serial = WholeNumber(*v).value_or(0);
    } else if (const auto v = After(Line, "Issue Time:")) {
      if (!m.IssueTime) m.IssueTime = MessageTime(*v);
    } else if (const auto v = After(Line, "Extension to Serial Number:")) {
      m.ExtendsSerial = WholeNumber(*v).value_or(0);
    } else if (const auto v = After(Line, "Cancel Serial Number:")) {
      m.CancelsSerial = WholeNumber(*v).value_or(0);
    } else if (const auto v = After(Line, "Valid From:")) {
      m.ValidFrom = MessageTime(*v);
    } else if (const auto v = After(Line, "Valid To:")) {
      if (!m.ValidTo) m.ValidTo = MessageTime(*v);
    } else if (const auto v = After(Line, "Now Valid Until:")) {
      if (const auto t = MessageTime(*v)) m.ValidTo = t;  // the extended end wins
    } else if (const auto v = After(Line, "Threshold Reached:")) {
      m.ThresholdTime = MessageTime(*v);
    } else if (StartsWithNoCase(Line, "Highest Storm Level Predicted by Day:")) {
      if (DaysHeader == L.size()) DaysHeader = i;
    } else if (!HaveHeadline) {
      HaveHeadline = ReadHeadline(Line, m);
    }
    if (!m.ImpactLatitude) m.ImpactLatitude = ImpactLatitude(Line);
  }
  if (!m.IssueTime) m.IssueTime = RecordTime;
  ReadCode(m);

  if (m.Family == TMessageFamily::Watch && m.Kind == TMessageKind::Watch && DaysHeader < L.size() &&
      m.IssueTime) {
    const auto f = DateTime::DecodeDateTime(*m.IssueTime);
    // The entries follow the header (on its own line too, should SWPC put them there), up to
    // the first line after them that holds none.
    const std::string_view HeaderRest = L[DaysHeader].substr(L[DaysHeader].find(':') + 1);
    bool Any = DayEntries(HeaderRest, f.Year, f.Month, m.Days) > 0;
    for (size_t i = DaysHeader + 1; i < L.size(); ++i) {
      const bool Entries = DayEntries(L[i], f.Year, f.Month, m.Days) > 0;
      if (!Entries && (Any || !L[i].empty())) break;
      Any = Any || Entries;
    }
    std::stable_sort(m.Days.begin(), m.Days.end(),
                     [](const TWatchDay& a, const TWatchDay& b) { return a.Day < b.Day; });
    m.Days.erase(std::unique(m.Days.begin(), m.Days.end(),
                             [](const TWatchDay& a, const TWatchDay& b) { return a.Day == b.Day; }),
                 m.Days.end());
    // SWPC's watches name the days up to three after the issue day; a day beyond (or before the
    // issue day) is no watch's, and would keep a storm in force for months.
    const TDateTime IssueDay = std::floor(*m.IssueTime);
    std::erase_if(m.Days, [IssueDay](const TWatchDay& d) {
      return d.Day < IssueDay - 1e-6 || d.Day > IssueDay + WatchDaysAfterIssue + 1e-6;
    });
    for (const auto& d : m.Days) m.Level = std::max(m.Level, d.G);
  }

  bool Complete = FitsFamily(m.Family, m.Kind) && m.Serial > 0 && m.IssueTime.has_value();
  if (IsCancel(m.Kind))
    Complete = Complete && m.CancelsSerial > 0;
  else if (m.Family == TMessageFamily::Watch)
    Complete = Complete && !m.Days.empty();
  else if (m.Family == TMessageFamily::Warning)
    Complete = Complete && m.ValidTo.has_value();
  m.InLifecycle = Complete;
  return m;
}

namespace {

// A member by name in any letter case, when it is a string.
const std::string* StringMember(const json& Object, const char* Name) {
  for (auto it = Object.begin(); it != Object.end(); ++it) {
    if (Lower(it.key()) == Name && it->is_string()) return &it->get_ref<const std::string&>();
  }
  return nullptr;
}

TReason ReadMessagesCode(const std::string& Bytes, std::vector<TSpaceMessage>& Out) {
  json Doc;
  if (const TReason Why = ParseJsonBody(Bytes, MaxNesting, Doc); Why.Code != TReasonCode::None)
    return Why;
  if (!Doc.is_array()) return {TReasonCode::UnexpectedShape};
  bool AnyCode = false;
  for (const json& Rec : Doc) {
    if (!Rec.is_object()) return {TReasonCode::UnexpectedShape};
    const std::string* Text = StringMember(Rec, "message");
    if (Text == nullptr) continue;
    const std::string* Id = StringMember(Rec, "product_id");
    const std::string* When = StringMember(Rec, "issue_datetime");
    std::optional<TDateTime> RecordTime;
    TDateTime t = 0;
    if (When != nullptr && ParseTimeTag(*When, t)) RecordTime = t;
    Out.push_back(ReadMessage(*Text, Id != nullptr ? *Id : std::string(), RecordTime));
    AnyCode = AnyCode || !Out.back().Code.empty();
  }
  if (!Doc.empty() && Out.empty()) return {TReasonCode::UnexpectedShape};
  if (!Out.empty() && !AnyCode) return {TReasonCode::NoReadableValues};
  return {};
}

}  // namespace

TMessagesRead ReadMessages(const std::string& Bytes) {
  TMessagesRead r;
  try {
    r.Why = ReadMessagesCode(Bytes, r.Messages);
  } catch (const std::bad_alloc&) {
    r.Why = {TReasonCode::OutOfMemory};
  }
  if (!r.Why.Ok()) r.Messages.clear();
  r.Reason = ReasonText(r.Why);
  return r;
}

std::string CheckMessages(const std::string& Bytes) { return ReadMessages(Bytes).Reason; }

TMessagesRead LoadMessages(const std::string& Path) {
  std::string Bytes;
  if (!TextFile::ReadFileBytes(Path, Bytes)) {
    TMessagesRead r;
    r.Stored = false;
    r.Why = {TReasonCode::FileNotFound};
    r.Reason = ReasonText(r.Why);
    return r;
  }
  return ReadMessages(Bytes);
}

}  // namespace Geomag
