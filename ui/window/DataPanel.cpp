#include "ui/window/DataPanel.h"

#include <QApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "geomag/space/NowFeed.h"
#include "ui/window/CloudsStatus.h"
#include "ui/words/DateFormat.h"
#include "ui/words/Words.h"

namespace Main {

TDataPanel::TDataPanel(QWidget* Parent) : QLabel(Parent) {
  setObjectName(QStringLiteral("DataPanel"));
  setContentsMargins(4, 0, 4, 0);
}

void TDataPanel::Update(const TSnapshot& s) {
  ShowDocuments(s.Read.Issued, s.HaveReport ? &s.Report : nullptr, s.Now, s.LocalOffset);
  AddFeeds(s.Read.Feeds, s.HaveNowReport ? &s.NowReport : nullptr, s.Now, s.LocalOffset);
  AddAurora(s);
  // The cloud forecast's line, when the clouds are asked for at the place.
  if (const QString Clouds = CloudsStatusLine(s); !Clouds.isEmpty()) {
    setToolTip(toolTip() + QLatin1Char('\n') + Clouds);
    setAccessibleDescription(toolTip());
  }
  AddMessages(s, s.HaveNowReport ? &s.NowReport : nullptr);
}

void TDataPanel::ShowDocuments(const TDateTime (&Issued)[3], const Geomag::TRetrievalReport* Report,
                               TDateTime Now, double Offset) {
  using Geomag::TDocOutcome;
  auto Local = [Offset](TDateTime UTC) { return FormatDateTime(DateTimePattern(), UTC + Offset); };
  const TDateTime Forecast = Issued[1];
  const double AgeHours = (Now - Forecast) * 24;
  Age_ = Forecast == 0 || AgeHours > 72 ? TDataAge::Stale
         : AgeHours > 24                ? TDataAge::Old
                                        : TDataAge::Fresh;
  // A failed last download marks the panel at least amber: its tooltip says why.
  if (Age_ == TDataAge::Fresh && Report != nullptr && Report->Result != 0) Age_ = TDataAge::Old;
  IssuedText_ =
      //: %1 the local date and time it was issued, as 9 Oct 12:30
      Forecast == 0 ? QString()
                    : tr("Forecast issued %1", "when it was issued").arg(Local(Forecast));
  // The age in words as well as by colour. Without a forecast, why the last download failed
  // stays here once its box is closed (cut to the panel's room; the tooltip has it whole).
  QString Failure;
  if (Forecast == 0 && Report != nullptr && Report->Result != 0)
    for (const auto& r : Report->Doc)
      if (r.Outcome == TDocOutcome::Failed && Failure.isEmpty()) Failure = ReportWords(r);
  setText(Forecast == 0
              ? (Failure.isEmpty()
                     ? tr("No forecast")
                     //: %1 why the last download failed, as: no answer from the server
                     : fontMetrics().elidedText(tr("No forecast: %1", "why").arg(Failure),
                                                Qt::ElideRight, 300))
              //: %1 how long ago the forecast was issued, as 23 h ago
              : tr("Forecast issued %1", "how long ago").arg(AgoWords(AgeMinutes(Forecast, Now))));
  // Amber once SWPC should have issued a newer forecast, red when it no longer covers today
  // (the theme's old and stale colours), on the program's palette, which the theme may just
  // have changed.
  QPalette Colours = QApplication::palette();
  if (Age_ != TDataAge::Fresh) {
    const bool Old = Age_ == TDataAge::Old;
    Colours.setColor(QPalette::Window, ToQColor(Old ? Colours_.OldGround : Colours_.StaleGround));
    Colours.setColor(QPalette::WindowText, ToQColor(Old ? Colours_.OldInk : Colours_.StaleInk));
  }
  setAutoFillBackground(Age_ != TDataAge::Fresh);
  setPalette(Colours);

  QStringList Tip;
  for (int d = 0; d < 3; ++d) {
    //: %1 a document's name, as 3-day forecast; %2 when it was issued, or none
    Tip << tr("%1: %2", "a document: when it was issued")
               .arg(DocumentWords(d), Issued[d] == 0 ? tr("none", "no document")
                                                     //: %1 the local date and time it was issued,
                                                     //: as 9 Oct 12:30
                                                     : tr("issued %1").arg(Local(Issued[d])));
  }
  //: %1 the local date and time, as 10 Oct 02:30
  Tip << tr("SWPC issues the next forecast at about %1").arg(Local(NextForecastTime(Now)));
  if (Report == nullptr) {
    Tip << tr("No download yet");
  } else {
    TDateTime Attempt = 0;
    for (const auto& r : Report->Doc) Attempt = std::max(Attempt, r.AttemptTime);
    //: %1 the local date and time of the last download, as 9 Oct 12:39
    Tip << tr("Last download: %1").arg(Local(Attempt));
    for (int d = 0; d < 3; ++d) {
      const auto& r = Report->Doc[d];
      const QString Outcome =
          r.Why.empty()
              ? OutcomeWords(r.Outcome)
              //: %1 the download's outcome, as failed; %2 why, as HTTP 404
              : tr("%1 (%2)", "outcome (reason)").arg(OutcomeWords(r.Outcome), ReportWords(r));
      Tip << QStringLiteral("  ") +
                 //: %1 a document's name, as 3-day forecast; %2 its download's outcome, as new
                 tr("%1: %2", "a document: its download's outcome").arg(DocumentWords(d), Outcome);
    }
  }
  setToolTip(Tip.join(QLatin1Char('\n')));
  setAccessibleDescription(toolTip());
}

void TDataPanel::AddFeeds(const Geomag::TNowRead& Feeds, const Geomag::TNowReport* Report,
                          TDateTime Now, double Offset) {
  using Geomag::TFeedKind;
  // Nothing to say before the first product is stored or asked for (or with them switched off).
  if (Report == nullptr &&
      std::none_of(std::begin(Feeds.Stored), std::end(Feeds.Stored), [](bool b) { return b; }))
    return;
  QStringList Tip;
  for (TFeedKind Kind : Geomag::FeedKinds) {
    const int k = static_cast<int>(Kind);
    TDateTime Newest = 0;
    switch (Kind) {
      case TFeedKind::KpMinute:
        if (!Feeds.Minutes.empty()) Newest = Feeds.Minutes.back().Time;
        break;
      case TFeedKind::KpSlots:
        if (!Feeds.Slots.empty()) Newest = Feeds.Slots.back().Time + 0.125;  // the slot's end
        break;
      case TFeedKind::WindField:
        Newest = Feeds.Wind.HasField ? Feeds.Wind.FieldTime : 0;
        break;
      case TFeedKind::WindSpeed:
        Newest = Feeds.Wind.HasSpeed ? Feeds.Wind.SpeedTime : 0;
        break;
    }
    QString State;
    if (!Feeds.Stored[k]) {
      State = tr("none", "no product");
    } else if (!Feeds.Reason[k].empty()) {
      //: %1 why the stored product cannot be read, as not JSON
      State = tr("unreadable (%1)").arg(ReasonWords(Feeds.Why[k]));
    } else {
      //: %1 the local date and time of the newest sample, as 9 Oct 12:38; %2 how long ago, as 2 min
      //: ago
      State = tr("%1 (%2)", "a sample's time (its age)")
                  .arg(FormatDateTime(DateTimePattern(), Newest + Offset),
                       AgoWords(AgeMinutes(Newest, Now)));
    }
    if (Report != nullptr && Report->Feed[k].Outcome == Geomag::TDocOutcome::Failed)
      //: %1 why, as HTTP 404
      State += tr("; last download failed: %1").arg(ReportWords(Report->Feed[k]));
    //: %1 a product's name, as Solar wind speed or Watches and alerts; %2 its state
    Tip << tr("%1: %2", "a product: its state").arg(FeedWords(k), State);
  }
  setToolTip(toolTip() + QLatin1Char('\n') + Tip.join(QLatin1Char('\n')));
  setAccessibleDescription(toolTip());
}

void TDataPanel::AddMessages(const TSnapshot& s, const Geomag::TNowReport* Report) {
  const Geomag::TMessagesRead* Read = s.Read.Messages.get();
  // Like the products: nothing before the first is stored or asked for.
  if (Read == nullptr || (!Read->Stored && Report == nullptr)) return;
  QString State;
  if (!Read->Stored) {
    // "none" agrees with its noun: here the watches and alerts.
    State = tr("none", "no watches or alerts");
  } else if (!Read->Reason.empty()) {
    //: %1 why the stored product cannot be read, as not JSON
    State = tr("unreadable (%1)").arg(ReasonWords(Read->Why));
  } else {
    TDateTime Newest = 0;
    for (const auto& m : Read->Messages) {
      const TDateTime t = m.IssueTime.value_or(0);
      if (t <= s.Now + Geomag::IssueClockAllowance) Newest = std::max(Newest, t);
    }
    const auto InForce = std::count_if(s.Events.begin(), s.Events.end(),
                                       [](const Geomag::TSpaceEvent& e) { return e.InForce(); });
    //: %n how many watches, warnings and alerts are in force
    State = tr("%n in force", "watches, warnings and alerts", static_cast<int>(InForce));
    if (Newest > 0)
      //: %1 the local date and time the newest message was issued, as 25 Apr 02:55; %2 how long
      //: ago, as 3 h ago
      State += tr("; newest issued %1 (%2)", "its time (its age)")
                   .arg(FormatDateTime(DateTimePattern(), Newest + s.LocalOffset),
                        AgoWords(AgeMinutes(Newest, s.Now)));
  }
  if (Report != nullptr && Report->Messages.Outcome == Geomag::TDocOutcome::Failed)
    //: %1 why, as HTTP 404
    State += tr("; last download failed: %1").arg(ReportWords(Report->Messages));
  setToolTip(toolTip() + QLatin1Char('\n') +
             //: %1 a product's name, as Solar wind speed or Watches and alerts; %2 its state
             tr("%1: %2", "a product: its state").arg(tr("Watches and alerts"), State));
  setAccessibleDescription(toolTip());
}

TDateTime TDataPanel::NextForecastTime(TDateTime UTC) {
  const TDateTime Day = DateTime::Trunc(UTC);
  for (int k = 0; k < 3; ++k) {
    const TDateTime t = Day + k * 0.5 + 0.5 / 24;  // 00:30 and 12:30
    if (t > UTC) return t;
  }
  return Day + 1 + 0.5 / 24;
}

}  // namespace Main
