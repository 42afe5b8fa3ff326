#include "ui/cli/MessagesJson.h"

#include "ui/cli/CommandLine.h"

namespace AppMain {

namespace {

QString KindName(Geomag::TMessageKind Kind) {
  using Geomag::TMessageKind;
  switch (Kind) {
    case TMessageKind::Watch:
      return QStringLiteral("watch");
    case TMessageKind::Warning:
      return QStringLiteral("warning");
    case TMessageKind::ExtendedWarning:
      return QStringLiteral("extended_warning");
    case TMessageKind::Alert:
      return QStringLiteral("alert");
    case TMessageKind::ContinuedAlert:
      return QStringLiteral("continued_alert");
    default:
      return QStringLiteral("other");
  }
}

QString StateName(Geomag::TEventState State) {
  using Geomag::TEventState;
  switch (State) {
    case TEventState::InForce:
      return QStringLiteral("in_force");
    case TEventState::NotYetIssued:
      return QStringLiteral("not_yet_issued");
    case TEventState::Expired:
      return QStringLiteral("expired");
    case TEventState::Cancelled:
      return QStringLiteral("cancelled");
    case TEventState::Superseded:
      return QStringLiteral("superseded");
    case TEventState::Extended:
      return QStringLiteral("extended");
  }
  return {};
}

// "G2", "K5"; null outside the scales' ranges.
TJson LevelJson(Geomag::TScale Scale, int Level) {
  if (Scale == Geomag::TScale::G && Level >= 1 && Level <= 5)
    return QStringLiteral("G%1").arg(Level);
  if (Scale == Geomag::TScale::K && Level >= 0 && Level <= 9)
    return QStringLiteral("K%1").arg(Level);
  return TJson();
}

QString DateOnly(TDateTime UTC) { return IsoUtc(UTC).left(10); }

}  // namespace

TJson MessagesJson(const Main::TSnapshot& Snapshot) {
  TJson List = TJson::Array();
  for (const auto& e : Snapshot.Events) {
    TJson o = TJson::Object();
    o[QStringLiteral("serial")] = e.Id.Serial;
    o[QStringLiteral("code")] = QString::fromStdString(e.Id.Code);
    o[QStringLiteral("kind")] = KindName(e.Kind);
    o[QStringLiteral("issued")] = IsoUtc(e.IssueTime);
    o[QStringLiteral("level")] = LevelJson(e.Scale, e.Level);
    TJson Days = TJson::Array();
    for (const auto& d : e.Days) {
      TJson Day = TJson::Object();
      Day[QStringLiteral("date")] = DateOnly(d.Day);
      Day[QStringLiteral("level")] = LevelJson(Geomag::TScale::G, d.G);
      Days.Append(std::move(Day));
    }
    o[QStringLiteral("days")] = std::move(Days);
    o[QStringLiteral("valid_from")] = IsoUtc(e.ValidFrom);
    o[QStringLiteral("valid_to")] = IsoUtc(e.ValidTo);
    o[QStringLiteral("impact_latitude")] = e.ImpactLatitude ? TJson(*e.ImpactLatitude) : TJson();
    o[QStringLiteral("in_force")] = e.InForce();
    o[QStringLiteral("state")] = StateName(e.State);
    o[QStringLiteral("by")] =
        e.By.Code.empty() ? TJson() : TJson(QString::fromStdString(e.By.Text()));
    List.Append(std::move(o));
  }
  return List;
}

void AddMessagesJson(TJson& Root, const Main::TSnapshot& Snapshot) {
  Root[QStringLiteral("messages")] = MessagesJson(Snapshot);
  if (TJson* Present = Root.Find(QStringLiteral("present")); Present && Present->IsObject())
    (*Present)[QStringLiteral("watch")] =
        LevelJson(Geomag::TScale::G, Snapshot.WatchOn(Snapshot.Now));
}

}  // namespace AppMain
