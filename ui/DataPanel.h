// The data panel at the right end of the status bar: when the stored forecast was issued, its
// colour by age, and a tooltip with the three documents and the last download.
#pragma once

#include <QLabel>

#include "geomag/Retriever.h"
#include "support/Clock.h"

namespace Main {

// How old the stored forecast is.
enum class TDataAge { Fresh, Old, Stale };

class TDataPanel : public QLabel {
  Q_OBJECT
 public:
  explicit TDataPanel(QWidget* Parent);
  // Issued: the three documents' issue times (UTC, 0 for none); Report: the last download's,
  // or null before the first.
  void Update(const TDateTime (&Issued)[3], const Geomag::TRetrievalReport* Report,
              const TClock& Clock);
  // Adds the real-time products to the tooltip: each one's newest sample and its age, or why
  // there is none, and the last download of them (Report, null before the first).
  void AddFeeds(const Geomag::TNowRead& Feeds, const Geomag::TNowReport* Report,
                const TClock& Clock);
  TDataAge Age() const { return Age_; }
  // The theme whose colours mark the age: the light ones, or dark ones for "night" and "red".
  void SetTheme(const QString& Theme) { Theme_ = Theme.trimmed().toLower(); }
  // "Forecast 8 Oct 14:30": when the stored forecast was issued, local time; "" without one.
  QString IssuedText() const { return IssuedText_; }
  // "31 h old", "40 min old", "4 days old" for an age in hours.
  static QString AgeWords(double Hours);
  // The next of SWPC's forecast times (00:30 and 12:30 UTC) after UTC.
  static TDateTime NextForecastTime(TDateTime UTC);

 private:
  TDataAge Age_ = TDataAge::Fresh;
  QString IssuedText_;
  QString Theme_;
};

}  // namespace Main
