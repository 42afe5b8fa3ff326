#include "geomag/space/LookNow.h"

#include <algorithm>
#include <sstream>

#include "geomag/kp/JsonBody.h"
#include "geomag/sky/Sun.h"
#include "geomag/space/AlertEpisode.h"
#include "support/TextFile.h"

namespace Geomag {

namespace {

TLookNowRecord ParseRecord(const std::string& Text) {
  TLookNowRecord r;
  std::istringstream In(Text);
  std::string Line;
  while (std::getline(In, Line)) {
    const size_t Eq = Line.find('=');
    if (Eq == std::string::npos) continue;
    TDateTime t = 0;
    if (!ParseTimeTag(Line.substr(Eq + 1), t)) continue;
    if (Line.compare(0, Eq, "Until") == 0) r.Until = t;
    if (Line.compare(0, Eq, "Popup") == 0) r.LastPopup = t;
  }
  return r;
}

}  // namespace

TLookNowStretch SustainedCoupling(const std::vector<TArrivalRow>& Rows, TCouplingLevel Level,
                                  TDateTime Now) {
  std::vector<const TArrivalRow*> ByArrival;
  for (const auto& r : Rows) {
    if (r.Complete()) ByArrival.push_back(&r);
  }
  std::stable_sort(
      ByArrival.begin(), ByArrival.end(),
      [](const TArrivalRow* a, const TArrivalRow* b) { return a->Arrives < b->Arrives; });
  TLookNowStretch s, Best;
  TDateTime Previous = 0;
  auto Close = [&] {
    if (!Best.Found && s.Found && s.To - s.From >= LookNowStretchDays - 0.5 / 86400 &&
        s.To >= Now - LookNowStretchDays)
      Best = s;
    s = {};
  };
  for (const TArrivalRow* r : ByArrival) {
    const double c = NewellCoupling(*r->Speed, *r->By, *r->Bz);
    const bool Strong = CouplingLevelOf(c) >= Level;
    if (!Strong || (s.Found && r->Arrives - Previous > LookNowGapDays)) Close();
    if (Strong) {
      if (!s.Found) {
        s.Found = true;
        s.From = r->Arrives;
      }
      s.To = r->Arrives;
      if (c > s.Coupling) {
        s.Coupling = c;
        s.Peak = *r;
      }
    }
    Previous = r->Arrives;
  }
  Close();
  return Best;
}

TLookNow::TLookNow(std::string StateFile) : StateFile_(std::move(StateFile)) {
  std::string Text;
  if (!StateFile_.empty() &&
      TextFile::ReadFileBytes(StateFile_, Text, 4096) == TextFile::TReadResult::Ok)
    Record_ = ParseRecord(Text);
}

void TLookNow::Keep(const TLookNowRecord& Record) {
  if (Record.Until == Record_.Until && Record.LastPopup == Record_.LastPopup) return;
  Record_ = Record;
  if (StateFile_.empty()) return;
  std::string Text;
  if (Record_.Until > 0) Text += "Until=" + TimeTagText(Record_.Until) + "\n";
  if (Record_.LastPopup > 0) Text += "Popup=" + TimeTagText(Record_.LastPopup) + "\n";
  TextFile::WriteFileAtomic(StateFile_, Text);
}

bool TLookNow::Check(const std::vector<TArrivalRow>& Rows, TCouplingLevel Level, double Latitude,
                     double Longitude, TDateTime Now, bool Quiet, TDateTime OtherPopup,
                     TLookNowStretch& Stretch) {
  Stretch = SustainedCoupling(Rows, Level, Now);
  if (!Stretch.Found) return false;
  // The episode told already goes on while stretches follow within the gap.
  TLookNowRecord r = Record_;
  if (r.Until > 0 && Stretch.From <= r.Until + LookNowEpisodeGapDays) {
    r.Until = std::max(r.Until, Stretch.To);
    Keep(r);
    return false;
  }
  // It must reach Earth in the dark: at its start, or now when it is arriving already.
  if (SunLightAt(Latitude, Longitude, std::max(Stretch.From, Now)) != TSunLight::Dark) return false;
  if (Quiet) {
    r.Until = Stretch.To;
    Keep(r);
    return false;
  }
  const TDateTime Last = std::max(r.LastPopup, OtherPopup);
  if (Last > 0 && Now - Last < PopupSpacingDays && Now >= Last) return false;
  r.Until = Stretch.To;
  r.LastPopup = Now;
  Keep(r);
  return true;
}

}  // namespace Geomag
