#include "ui/chart/ChartAccessible.h"

#include <QCoreApplication>
#include <QWindow>

namespace Main {

namespace {

struct TTr {
  Q_DECLARE_TR_FUNCTIONS(ChartAccessible)
};

}  // namespace

namespace {

// One bar: a child without a widget of its own, named by the chart view.
class TBarAccessible : public QAccessibleInterface {
 public:
  TBarAccessible(TChartView* View, int Position) : View_(View), Position_(Position) {}
  bool isValid() const override { return !View_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return View_ ? View_->window()->windowHandle() : nullptr; }
  QVector<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation) const override {
    return {};
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return View_ ? QAccessible::queryAccessibleInterface(View_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    if (!View_ || (t != QAccessible::Name && t != QAccessible::Description)) return {};
    return View_->BarName(Position_);
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!View_) return {};
    const QRect Local = View_->BarRect(Position_);
    return QRect(View_->mapToGlobal(Local.topLeft()), Local.size());
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.focusable = true;
    s.readOnly = true;
    s.focused = View_ && View_->hasFocus() && View_->FocusPosition() == Position_;
    return s;
  }
  int Position() const { return Position_; }

 private:
  QPointer<TChartView> View_;
  int Position_;
};

}  // namespace

TChartAccessible::TChartAccessible(TChartView* View)
    : QAccessibleWidget(View, QAccessible::Chart, TTr::tr("Kp chart")) {}

TChartAccessible::~TChartAccessible() {
  for (QAccessible::Id Id : std::as_const(Bars_)) QAccessible::deleteAccessibleInterface(Id);
}

int TChartAccessible::childCount() const { return View()->DataReady() ? View()->BarCount() : 0; }

QAccessibleInterface* TChartAccessible::child(int Index) const {
  if (Index < 0 || Index >= childCount()) return nullptr;
  auto It = Bars_.find(Index);
  if (It == Bars_.end()) {
    It = Bars_.insert(Index,
                      QAccessible::registerAccessibleInterface(new TBarAccessible(View(), Index)));
  }
  return QAccessible::accessibleInterface(It.value());
}

int TChartAccessible::indexOfChild(const QAccessibleInterface* Child) const {
  const auto* Bar = dynamic_cast<const TBarAccessible*>(Child);
  return Bar != nullptr ? Bar->Position() : -1;
}

QAccessibleInterface* TChartAccessible::focusChild() const {
  return View()->hasFocus() && View()->FocusPosition() >= 0 ? child(View()->FocusPosition())
                                                            : nullptr;
}

QString TChartAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Name) return View()->ChartName();
  if (t == QAccessible::Description) return View()->ChartDescription();
  return QAccessibleWidget::text(t);
}

QAccessibleInterface* ChartAccessibleFactory(const QString& ClassName, QObject* Object) {
  if (ClassName == QLatin1String("Main::TChartView") && Object != nullptr && Object->isWidgetType())
    return new TChartAccessible(static_cast<TChartView*>(Object));
  return nullptr;
}

}  // namespace Main
