#include "ui/words/Words.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace Main {

namespace {

struct TWords {
  Q_DECLARE_TR_FUNCTIONS(Words)
};

QString Translated(const char* Pattern, const char* Comment) {
  return QCoreApplication::translate("Words", Pattern, *Comment != '\0' ? Comment : nullptr);
}

}  // namespace

QString ReasonWords(const Geomag::TReason& r) {
  // The patterns are geomag's one table; their translations are found by the same English.
  using Geomag::TFigure;
  if (r.Code == Geomag::TReasonCode::NotADocument)
    return Translated(Geomag::NotDocumentDetailPattern(r.Detail), Geomag::NotDocumentDetailComment)
        .arg(Translated(Geomag::NotADocumentPattern(r.Value), ""));
  const Geomag::TReasonWords& w = Geomag::ReasonWordsOf(r.Code);
  const QString Pattern = Translated(w.Pattern, w.Comment);
  switch (w.Figure) {
    case TFigure::None:
      return Pattern;
    case TFigure::Number:
      return Pattern.arg(r.Value);
    case TFigure::Milliseconds: {
      const Geomag::TDuration d = Geomag::DurationWords(r.Value);
      return Pattern.arg(Translated(d.Pattern, d.Comment).arg(d.Figure));
    }
    case TFigure::Text:
      break;
  }
  return Pattern.arg(QString::fromStdString(r.Text));
}

QString ReportWords(const Geomag::TDocReport& Report) {
  // One source: its reason alone. Several: each named, and a source's same reason said once.
  if (Report.Why.size() == 1) return ReasonWords(Report.Why.front().Reason);
  QStringList Parts;
  for (const auto& w : Report.Why) {
    //: %1 why the FTP source failed, as host not found
    const QString Words = w.Ftp ? TWords::tr("FTP: %1").arg(ReasonWords(w.Reason))
                                : TWords::tr("HTTP: %1", "a source: why it failed")
                                      .arg(ReasonWords(w.Reason));
    if (!Parts.contains(Words)) Parts << Words;
  }
  return Parts.join(QStringLiteral("; "));
}

QString OutcomeWords(Geomag::TDocOutcome Outcome) {
  switch (Outcome) {
    case Geomag::TDocOutcome::New:
      return TWords::tr("new", "a download's outcome");
    case Geomag::TDocOutcome::Unchanged:
      return TWords::tr("unchanged", "a download's outcome");
    case Geomag::TDocOutcome::Failed:
      return TWords::tr("failed", "a download's outcome");
    case Geomag::TDocOutcome::NotTried:
      break;
  }
  return TWords::tr("not tried", "a download's outcome");
}

QString DocumentWords(int Doc) {
  switch (Doc) {
    case 0:
      return TWords::tr("Daily indices");
    case 1:
      return TWords::tr("3-day forecast");
    default:
      return TWords::tr("27-day outlook");
  }
}

QString FeedWords(int Feed) {
  switch (Feed) {
    case 0:
      return TWords::tr("Real-time Kp");
    case 1:
      return TWords::tr("3-hour Kp");
    case 2:
      return TWords::tr("Solar wind field");
    default:
      return TWords::tr("Solar wind speed");
  }
}

}  // namespace Main
