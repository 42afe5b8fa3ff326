#include "geomag/MessageAlert.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "geomag/Aurora.h"
#include "geomag/Sun.h"
#include "support/TextFile.h"

namespace Geomag {

namespace {

// A notification for an event is worth little after the few days SWPC's product holds.
constexpr int NightsAhead = 5;
constexpr size_t StateByteCap = 16u << 10;

// True when [From, To) meets the dark hours of one of the place's coming nights.
bool MeetsDark(const std::vector<TNight>& Nights, TDateTime From, TDateTime To) {
  return std::any_of(Nights.begin(), Nights.end(), [&](const TNight& n) {
    return n.Dark.Any() && n.Dark.From < To && n.Dark.To > From;
  });
}

}  // namespace

bool MessageCounts(const TSpaceEvent& e, const TAlertRule& Rule, TDateTime Now) {
  if (Rule.ThresholdKp <= 0 || !e.InForce()) return false;
  std::vector<TNight> Nights;
  if (Rule.DarkOnly) Nights = NextNights(Rule.Latitude, Rule.Longitude, Now, NightsAhead);
  if (e.Scale == TScale::G) {
    const bool Inside =
        Rule.ForPlace && e.ImpactLatitude &&
        std::fabs(GeomagneticLatitude(Rule.Latitude, Rule.Longitude)) >= *e.ImpactLatitude;
    return std::any_of(e.Days.begin(), e.Days.end(), [&](const TWatchDay& d) {
      if (d.G <= 0 || d.Day + 1 <= Now) return false;
      if (d.G + 4 < Rule.ThresholdKp && !Inside) return false;
      return !Rule.DarkOnly || MeetsDark(Nights, std::max(d.Day, Now), d.Day + 1);
    });
  }
  if (e.Scale != TScale::K || e.Level < Rule.ThresholdKp) return false;
  return !Rule.DarkOnly || MeetsDark(Nights, std::max(e.ValidFrom, Now), e.ValidTo);
}

std::string NotifiedText(const std::set<TMessageId>& Ids) {
  std::string Text;
  for (const auto& Id : Ids) Text += Id.Text() + "\n";
  return Text;
}

std::set<TMessageId> ParseNotified(const std::string& Text) {
  std::set<TMessageId> Ids;
  std::istringstream In(Text);
  std::string Line;
  while (std::getline(In, Line)) {
    if (!Line.empty() && Line.back() == '\r') Line.pop_back();
    TMessageId Id;
    if (ParseMessageId(Line, Id)) Ids.insert(Id);
  }
  return Ids;
}

TMessageAlert::TMessageAlert(std::string StateFile) : StateFile_(std::move(StateFile)) {
  std::string Text;
  if (!StateFile_.empty() && TextFile::ReadFileBytes(StateFile_, Text) &&
      Text.size() <= StateByteCap)
    Notified_ = ParseNotified(Text);
}

TMessageNotices TMessageAlert::Check(const std::vector<TSpaceEvent>& Events, const TAlertRule& Rule,
                                     TDateTime Now) {
  // Those in force that do not count are left out, so that they are neither told nor kept;
  // the rest (cancelled ones among them) decide what is withdrawn.
  std::vector<TSpaceEvent> Considered;
  for (const auto& e : Events) {
    if (!e.InForce() || MessageCounts(e, Rule, Now)) Considered.push_back(e);
  }
  const TNotifyChanges c = NotifyChanges(Considered, Notified_);
  TMessageNotices n;
  for (const auto& Id : c.NewlyInForce) {
    const auto It = std::find_if(Considered.begin(), Considered.end(),
                                 [&Id](const TSpaceEvent& e) { return e.Id == Id; });
    if (It != Considered.end()) n.Notify.push_back(*It);
  }
  n.Withdraw = c.Withdrawn;
  std::set<TMessageId> Keep = c.Notified;
  // The product holds a few days: ids it no longer lists are done with.
  if (!Events.empty()) {
    std::erase_if(Keep, [&Events](const TMessageId& Id) {
      return std::none_of(Events.begin(), Events.end(),
                          [&Id](const TSpaceEvent& e) { return e.Id == Id; });
    });
  }
  if (Keep != Notified_) {
    Notified_ = std::move(Keep);
    // A list that cannot be written costs at most one repeated notification after a restart.
    if (!StateFile_.empty()) TextFile::WriteFileAtomic(StateFile_, NotifiedText(Notified_));
  }
  return n;
}

}  // namespace Geomag
