#include "geomag/space/SpaceEvents.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Geomag {

namespace {

bool IsCancel(TMessageKind k) {
  return k == TMessageKind::CancelWatch || k == TMessageKind::CancelWarning ||
         k == TMessageKind::CancelAlert;
}

// The start of the three-hour slot that contains t, in whole minutes so that a slot's own start
// is never taken for the slot before it.
TDateTime SlotStart(TDateTime t) {
  const double Minutes = std::floor(t * 1440 + 1e-6);
  return std::floor(Minutes / 180) * 180 / 1440;
}

void SetWindow(const TSpaceMessage& m, TSpaceEvent& e) {
  switch (m.Family) {
    case TMessageFamily::Watch: {
      e.ValidFrom = m.Days.front().Day;
      e.ValidTo = e.IssueTime;  // a watch without a storm day never stands
      for (const auto& d : m.Days) {
        if (d.G > 0) e.ValidTo = d.Day + 1;
      }
      break;
    }
    case TMessageFamily::Warning:
      e.ValidFrom = m.ValidFrom.value_or(e.IssueTime);
      e.ValidTo = *m.ValidTo;
      break;
    case TMessageFamily::Alert:
      e.ValidFrom = SlotStart(m.ThresholdTime.value_or(e.IssueTime));
      e.ValidTo = e.ValidFrom + 0.125;
      break;
    case TMessageFamily::Other:
      break;
  }
}

// Later issue first; of the same minute, the higher serial.
bool Newer(const TSpaceMessage& a, const TSpaceMessage& b) {
  if (*a.IssueTime != *b.IssueTime) return *a.IssueTime > *b.IssueTime;
  return a.Serial > b.Serial;
}

}  // namespace

std::vector<TSpaceEvent> SpaceEvents(const std::vector<TSpaceMessage>& Messages, TDateTime Now) {
  // One message per id: the later issued (the first in the product's order on a tie).
  std::map<TMessageId, size_t> ById;
  for (size_t i = 0; i < Messages.size(); ++i) {
    const TSpaceMessage& m = Messages[i];
    if (!m.InLifecycle) continue;
    const auto [It, Added] = ById.emplace(m.Id(), i);
    if (!Added && *m.IssueTime > *Messages[It->second].IssueTime) It->second = i;
  }
  const auto Issued = [&](const TSpaceMessage& m) {
    return *m.IssueTime <= Now + IssueClockAllowance;
  };

  // What the messages issued by Now do to others: cancel, supersede, extend.
  std::map<TMessageId, TMessageId> CancelledBy, ExtendedBy;
  const TSpaceMessage* NewestWatch = nullptr;
  for (const auto& [Id, i] : ById) {
    const TSpaceMessage& m = Messages[i];
    if (!Issued(m)) continue;
    if (IsCancel(m.Kind)) {
      const auto [It, Added] = CancelledBy.emplace(TMessageId{m.Code, m.CancelsSerial}, Id);
      if (!Added && Newer(Messages[ById.at(It->second)], m)) It->second = Id;  // the first
    } else if (m.Kind == TMessageKind::ExtendedWarning && m.ExtendsSerial > 0) {
      const auto [It, Added] = ExtendedBy.emplace(TMessageId{m.Code, m.ExtendsSerial}, Id);
      if (!Added && Newer(m, Messages[ById.at(It->second)])) It->second = Id;  // the newest
    } else if (m.Family == TMessageFamily::Watch &&
               (NewestWatch == nullptr || Newer(m, *NewestWatch))) {
      NewestWatch = &m;
    }
  }
  // The cancellation of a warning, or of any warning it extends, reached by walking the chain
  // of extensions (bounded, should serials ever form a loop).
  const auto Cancellation = [&](const TSpaceMessage& m) -> std::optional<TMessageId> {
    const TSpaceMessage* Link = &m;
    for (size_t Steps = 0; Steps <= ById.size(); ++Steps) {
      if (const auto c = CancelledBy.find(Link->Id()); c != CancelledBy.end()) return c->second;
      if (Link->ExtendsSerial == 0) break;
      const auto Up = ById.find({Link->Code, Link->ExtendsSerial});
      if (Up == ById.end()) break;
      Link = &Messages[Up->second];
    }
    return std::nullopt;
  };

  std::vector<TSpaceEvent> Events;
  for (const auto& [Id, i] : ById) {
    const TSpaceMessage& m = Messages[i];
    if (IsCancel(m.Kind)) continue;
    TSpaceEvent e;
    e.Id = Id;
    e.Kind = m.Kind;
    e.Headline = m.Headline;
    e.IssueTime = *m.IssueTime;
    e.Scale = m.Scale;
    e.Level = m.Level;
    e.Days = m.Days;
    e.ImpactLatitude = m.ImpactLatitude;
    e.Message = i;
    SetWindow(m, e);
    const auto Extension = ExtendedBy.find(Id);
    if (!Issued(m)) {
      e.State = TEventState::NotYetIssued;
    } else if (const auto c = Cancellation(m)) {
      e.State = TEventState::Cancelled;
      e.By = *c;
    } else if (m.Family == TMessageFamily::Watch && &m != NewestWatch) {
      e.State = TEventState::Superseded;
      e.By = NewestWatch->Id();
    } else if (Extension != ExtendedBy.end()) {
      e.State = TEventState::Extended;
      e.By = Extension->second;
    } else if (Now >= e.ValidTo) {
      e.State = TEventState::Expired;
    }
    Events.push_back(std::move(e));
  }
  std::stable_sort(Events.begin(), Events.end(), [&](const TSpaceEvent& a, const TSpaceEvent& b) {
    if (a.IssueTime != b.IssueTime) return a.IssueTime > b.IssueTime;
    return a.Message < b.Message;
  });
  return Events;
}

int WatchLevelOn(const std::vector<TSpaceEvent>& Events, TDateTime Day) {
  const TDateTime Date = std::floor(Day);
  for (const auto& e : Events) {
    if (e.Scale != TScale::G || !e.InForce()) continue;
    for (const auto& d : e.Days) {
      if (d.Day == Date) return d.G;
    }
    return 0;
  }
  return 0;
}

TNotifyChanges NotifyChanges(const std::vector<TSpaceEvent>& Events,
                             const std::set<TMessageId>& Notified) {
  TNotifyChanges c;
  c.Notified = Notified;
  for (const auto& e : Events) {
    if (e.InForce() && !Notified.contains(e.Id)) {
      c.NewlyInForce.push_back(e.Id);
      c.Notified.insert(e.Id);
    } else if (e.State == TEventState::Cancelled && Notified.contains(e.Id)) {
      c.Withdrawn.push_back(e.Id);
      c.Notified.erase(e.Id);
    }
  }
  return c;
}

}  // namespace Geomag
