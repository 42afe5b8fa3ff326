// The main window's aurora map: its tab beside the two views, and the snapshot handed to it.
// The map takes the chart view's place while its tab is selected; the chart view keeps its
// view and its read-out for when its tab comes back.
#include "ui/window/Main.h"

namespace Main {

void TMainForm::BuildMap() {
  AuroraMap_ = new TAuroraMapView(TabFrame, Theme_.Map);
  AuroraMap_->setObjectName(QStringLiteral("AuroraMap"));
  AuroraMap_->setGeometry(ChartView_->geometry());
  AuroraMap_->hide();
  TabControl->addTab(QStringLiteral("  ") + tr("Au&rora map", "tab") + QStringLiteral("  "));
}

bool TMainForm::MapShown() const { return TabControl->currentIndex() == MapTab; }

void TMainForm::SelectMapQuiet() {
  const QSignalBlocker Block(TabControl);
  TabControl->setCurrentIndex(MapTab);
}

void TMainForm::ShowMap(const TSnapshotPtr& Snapshot) {
  const bool Map = MapShown(), Next = NextHourShown();
  // The widget with the focus keeps it across the swap where it can.
  const bool Focus = ChartView_->hasFocus() || AuroraMap_->hasFocus() || NextHour_->hasFocus();
  ChartView_->setVisible(!Map && !Next);
  AuroraMap_->setVisible(Map);
  NextHour_->setVisible(Next);
  AuroraMap_->SetTheme(Theme_.Map);
  AuroraMap_->Show(Snapshot);
  NextHour_->SetTheme(Theme_.Chart);
  NextHour_->Show(Snapshot);
  if (Focus) {
    QWidget* Seen = Map ? static_cast<QWidget*>(AuroraMap_) : ChartView_;
    (Next ? NextHour_ : Seen)->setFocus();
  }
}

}  // namespace Main
