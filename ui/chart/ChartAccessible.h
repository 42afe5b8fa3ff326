// The chart as screen readers meet it: an accessible object of role Chart with one child per
// bar, each named in full ("Monday, 9 October 2023, 18-21 UTC (20:00–23:00 local): Kp 4.67
// (5-), STORM G1, predicted").
#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

#include "ui/chart/ChartView.h"

namespace Main {

class TChartAccessible : public QAccessibleWidget {
 public:
  explicit TChartAccessible(TChartView* View);
  ~TChartAccessible() override;
  int childCount() const override;
  QAccessibleInterface* child(int Index) const override;
  int indexOfChild(const QAccessibleInterface* Child) const override;
  QAccessibleInterface* focusChild() const override;
  QString text(QAccessible::Text t) const override;

 private:
  TChartView* View() const { return static_cast<TChartView*>(widget()); }
  mutable QHash<int, QAccessible::Id> Bars_;
};

// The factory Qt asks for the chart's interface; installed once by the chart view.
QAccessibleInterface* ChartAccessibleFactory(const QString& ClassName, QObject* Object);

}  // namespace Main
