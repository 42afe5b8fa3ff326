// The main window's next hour: its tab after the map's; the view takes the chart view's place
// while its tab is selected (ShowMap decides which of the three is seen).
#include "ui/window/Main.h"

namespace Main {

void TMainForm::BuildNextHour() {
  NextHour_ = new TNextHourView(TabFrame, Theme_.Chart);
  NextHour_->setObjectName(QStringLiteral("NextHour"));
  NextHour_->setGeometry(ChartView_->geometry());
  NextHour_->hide();
  TabControl->addTab(QStringLiteral("  ") + tr("&Next hour", "tab") + QStringLiteral("  "));
}

bool TMainForm::NextHourShown() const { return TabControl->currentIndex() == NextHourTab; }

}  // namespace Main
