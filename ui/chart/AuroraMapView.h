// The aurora map's tab: the widget that keeps the snapshot it was given, draws its map once
// per snapshot, size and theme (the paint handler only copies the picture), and tells screen
// readers what the map shows.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include "geomag/sky/LandOutline.h"
#include "ui/chart/AuroraMap.h"
#include "ui/model/Snapshot.h"

namespace Main {

// Why the map has no aurora, for the centred text: "No aurora forecast stored: press
// Forecast", or "Aurora forecast unreadable: " and the grid's reason; "" when the grid read.
QString MapMessage(const TSnapshot& Snapshot);
// "UTC", "UTC+2", "UTC+5:30", "UTC−3" for a local offset in days (rounded to the minute).
QString ZoneText(double OffsetDays);
// An old grid's age ("4 days old"), or "dated ahead of this computer's clock" for one observed
// too far ahead; "" for a fresh grid or none (Geomag::AuroraGridFresh at the snapshot's instant).
QString MapAgeWords(const TSnapshot& Snapshot);
// The caption: the grid's observation and forecast times in local time with the zone
// ("Observed 9 Oct 14:05, forecast for 14:35 (UTC+2)"), after MapAgeWords and " · " for an old
// grid; "" without a readable grid.
QString MapCaption(const TSnapshot& Snapshot);
// What the map shows in words: the hemisphere, the strongest value of the grid in it and where
// ("strongest 62% near 65° N 100° W", to whole degrees, the first of equal values), or that
// it holds none; then for a fresh grid the view line's span of latitudes, the chance at the place
// overhead and on its horizon and where the place lies to the view line, or for an old grid its
// age (MapAgeWords) instead. Without a grid, the message of MapMessage instead of the values.
QString MapDescription(const TSnapshot& Snapshot);

class TAuroraMapView : public QWidget {
  Q_OBJECT
 public:
  // The coast comes from the program's resources (data/land-110m.txt), read when the map is
  // first drawn; without it the map is drawn without coast.
  TAuroraMapView(QWidget* Parent, const TMapTheme& Theme);

  // Keeps the snapshot and draws it when it is shown; the accessible description follows.
  void Show(TSnapshotPtr Snapshot);
  // New colours (the same ones change nothing): the next paint draws the map again.
  void SetTheme(const TMapTheme& Theme);
  // The picture for the widget's present size, drawn now unless the kept one fits (the same
  // snapshot, size and theme). Null before the first snapshot.
  const QImage& Picture();
  // The coast, read at the first call.
  const Geomag::TLandOutline& Land();
  // Times the picture was drawn, for tests of the cache.
  int Draws() const { return Draws_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  TMapTheme Theme_;
  Geomag::TLandOutline Land_;
  bool LandRead_ = false;
  TSnapshotPtr Snapshot_;
  Geomag::TViewLine ViewLine_;  // the drawn picture's, from its fresh grid
  QImage Picture_;
  const TSnapshot* Drawn_ = nullptr;  // the snapshot Picture_ shows; null: draw again
  int Draws_ = 0;
};

}  // namespace Main
