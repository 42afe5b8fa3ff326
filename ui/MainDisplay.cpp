// The main window's display cycle: the stored documents read into a table, which the chart
// view, the present-Kp label and sign, the data panel and the tray are given; and the place
// that the chart and the alert follow.
#include <QApplication>
#include <QStringList>
#include <cstdio>

#include "support/Debug.h"
#include "ui/DateFormat.h"
#include "ui/KpText.h"
#include "ui/Main.h"
#include "ui/PlaceDialog.h"
#include "ui/Tonight.h"

namespace Main {

namespace {

bool IsKp(int Kp) { return Kp >= 0 && Kp <= 9; }

}  // namespace

void TMainForm::DisplayData() {
  ++DisplayCycles;
  Timer1->stop();
  ChartView_->SetView(static_cast<TView>(TabControl->currentIndex()));
  const TDateTime Now = Clock_.UTCNow();
  const double LocalUTCDiff = Clock_.LocalUTCOffset();
  // The documents, with SWPC's real-time estimates where they have no observed value.
  const Geomag::TDocumentsRead Read = Documents_.LoadWithFeeds(Now);
  for (int d = 0; d < 3; ++d) Issued_[d] = Read.Issued[d];
  Feeds_ = Read.Feeds;
  // A document that could not be read leaves the days of the others to draw.
  const bool Partial = Read.Result != 0 && Read.Table.UTCDateCount > 0;
  SolarWind_->Update(Read.Feeds.Wind, Now, LocalUTCDiff, Chart().Theme());

  if (Read.Result != 0 && !Partial) {
    if (Read.AnyStored) {
      ChartView_->ShowEmpty(QString());
      StatusBarWriteln(tr("Error processing data"));
    } else {
      ChartView_->ShowEmpty(tr("No data yet. Connect to the internet and press Forecast (Alt+F)."));
      StatusBarWriteln(tr("No data yet"));
    }
    DataReady = false;
  } else {
    const Geomag::TDayTable& Table = Read.Table;
    for (int32_t r = 0; r < Table.UTCDateCount; ++r) {
      const auto& Rec = Table.UTCDateTab[r];
      std::string Slots;
      for (int8_t v : Rec.Segment) Slots += std::to_string(v) + " ";
      char Line[160];
      std::snprintf(Line, sizeof Line, "#%d,  %s,  %s", r,
                    FormatDateTime(QStringLiteral("yyyy-mm-dd"), Rec.UTCDate).toStdString().c_str(),
                    Slots.c_str());
      Debug::DebugWriteln(Line);
    }
    ChartView_->SetEstimateTime(Read.HasEstimate ? Read.Estimate.Time : 0);
    ChartView_->Draw(Table, Now, LocalUTCDiff, Clock_.UTCNow());
    SolarWind_->Place(Chart().Geometry(ChartView_->View()));
    IdleText_ = TonightText(Place_, Table, Now, LocalUTCDiff);
    // One present value in both views: the present three-hour slot's.
    const Geomag::TKpValue Present = Table.ValueAt(TView::Detailed, Now);
    ShowPresentKp(Now + LocalUTCDiff, Present.Whole(), ThirdsOrWhole(Present.Kp, Present.Thirds));
    const TDownloadController& d = *Downloads_;
    if (Partial) {
      QStringList Failed;
      for (int i = 0; i < 3; ++i) {
        if (Read.Results[i] != 0) Failed << QString::fromLatin1(Geomag::DocumentFileNames[i]);
      }
      StatusBarWriteln(tr("Error processing data: ") + Failed.join(QStringLiteral(", ")));
    } else if (d.Downloading() && d.Manual()) {
      // The Forecast command's text stays while its download runs.
      StatusBarWriteln(DownloadingText());
    } else {
      StatusBarWriteln(IdleText_);
    }
    DataReady = true;
    Timer1Setup();
  }
  UpdateDataPanel();
  Tray_->Update(Read.Table, Clock_, DataPanel_->IssuedText(), Chart().Theme());

  while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
  if (!(Downloads_->Downloading() && Downloads_->Manual())) unsetCursor();
  update();
  KpSignPaintBox->update();
}

void TMainForm::UpdateDataPanel() {
  DataPanel_->Update(Issued_, Downloads_->HaveReport() ? &Downloads_->LastReport() : nullptr,
                     Clock_);
  DataPanel_->AddFeeds(Feeds_, Now_->HaveReport() ? &Now_->LastReport() : nullptr, Clock_);
}

void TMainForm::ShowPresentKp(TDateTime LocalDT, int Kp, int Thirds) {
  const QString When = FormatDateTime(QStringLiteral("yyyy-mm-dd  hh:nn"), LocalDT);
  KpLabel->setText(
      QStringLiteral("    ") +
      (IsKp(Kp) ? tr("Local: %1,  Kp: %2").arg(When, KpThirdsText(ThirdsOrWhole(Kp, Thirds)))
                : tr("Local: %1,  Kp: -").arg(When)));
  FitKpLabel();
  ChartView_->Chart().DrawSign(IsKp(Kp) ? Kp : -1);
  // What the sign shows, for screen readers.
  KpSignPaintBox->setAccessibleName(
      tr("Activity class: %1").arg(IsKp(Kp) ? KpClassText(Kp) : tr("none", "no activity class")));
}

void TMainForm::FitKpLabel() {
  // The label runs to the window's right edge; a wide interface font steps down from 11 points
  // until the whole text fits there.
  QFont LabelFont = KpLabel->font();
  for (int Points = 11; Points >= 7; --Points) {
    LabelFont.setPointSize(Points);
    KpLabel->setFont(LabelFont);
    KpLabel->adjustSize();
    if (KpLabel->x() + KpLabel->width() <= width() - 2) break;
  }
}

void TMainForm::PlaceToChart() {
  ChartView_->Chart().SetPlaceLine(Place_.Thirds(), Place_.LineLabel());
  const AppIni::TPlace& p = Place_.Place();
  ChartView_->Chart().SetDarkPlace(p.Set, p.Latitude, p.Longitude);
}

void TMainForm::SetPlace(const AppIni::TPlace& NewPlace) {
  Place_.Set(NewPlace);
  PlaceToChart();
  Tray_->PlaceChanged();
}

bool TMainForm::MyPlaceDialog() {
  TPlaceDialog Dialog(this, Settings_);
  if (Dialog.exec() != QDialog::Accepted) return false;
  SetPlace(Dialog.Place);
  DisplayData();
  return true;
}

}  // namespace Main
