// The main window's display cycle: the model's snapshot handed to the chart view, the present
// Kp, the solar wind, the data panel and the tray; and the place that the chart follows.
#include <QApplication>
#include <QCoreApplication>
#include <QKeySequence>
#include <QStringList>
#include <cstdio>

#include "support/Debug.h"
#include "ui/window/Main.h"
#include "ui/window/MessagesDialog.h"
#include "ui/window/PlaceDialog.h"
#include "ui/words/DateFormat.h"
#include "ui/words/KpText.h"
#include "ui/words/Words.h"

namespace Main {

namespace {

struct TTr {
  Q_DECLARE_TR_FUNCTIONS(MainDisplay)
};

// What the status line says of the documents that were not read: those stored but unreadable
// (by file name after the designed text, which stands alone when no day could be drawn), and
// those never stored (in the user's words); "" when every document was read.
QString DocumentsStatus(const Geomag::TDocumentsRead& Read, bool Partial) {
  QStringList Unreadable, Missing;
  for (int d = 0; d < 3; ++d) {
    if (Read.Results[d] == 0) continue;
    if (Read.Stored[d]) {
      Unreadable << QString::fromLatin1(Geomag::DocumentFileNames[d]);
    } else {
      Missing << DocumentWords(d);
    }
  }
  const QString Comma = QStringLiteral(", ");
  QStringList Parts;
  if (!Unreadable.isEmpty())
    //: %1 the file names of the stored documents that cannot be read, as GMForecast.txt
    Parts << (Partial ? TTr::tr("Error processing data: %1").arg(Unreadable.join(Comma))
                      : TTr::tr("Error processing data"));
  if (!Missing.isEmpty())
    //: %1 the names of the documents never stored, as 3-day forecast, 27-day outlook
    Parts
        << TTr::tr("Not downloaded yet: %1", "the documents never stored").arg(Missing.join(Comma));
  return Parts.join(QStringLiteral("; "));
}

}  // namespace

void TMainForm::DisplayData() { Model_->Reload(); }

void TMainForm::ShowSnapshot() {
  ++DisplayCycles;
  Timers_.StopMinute();
  const TSnapshotPtr Snapshot = Model_->Snapshot();
  const TSnapshot& s = *Snapshot;
  const Geomag::TDocumentsRead& Read = s.Read;
  // The place as the settings hold it: the chart's line, the dark hours and the read-out.
  if (!(s.Place == Place_.Place())) {
    Place_.Set(s.Place);
    PlaceToChart();
  }
  if (!MapShown() && !NextHourShown())
    ChartView_->SetView(static_cast<TView>(TabControl->currentIndex()));
  // A document that could not be read leaves the days of the others to draw.
  const bool Partial = Read.Result != 0 && s.HasDays();
  SolarWind_->Update(s, Theme_.Chart);
  Radio_->Update(s, Theme_.Chart);
  // Tonight's line: shown or hidden with the place, the chart taking the room it leaves.
  if (Tonight_->Show(s)) LayOut();
  PlaceHint_->setHidden(s.Place.Set);

  if (Read.Result != 0 && !Partial) {
    if (Read.AnyStored) {
      ChartView_->ShowEmpty(QString());
      StatusBarWriteln(DocumentsStatus(Read, false));
    } else {
      ChartView_->ShowEmpty(tr("No data yet. Connect to the internet and press Forecast (Alt+F)."));
      StatusBarWriteln(tr("No data yet"));
    }
    DataReady_ = false;
  } else {
    const Geomag::TDayTable& Table = s.Table();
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
    ChartView_->Draw(Snapshot);
    // A forecast too old to cover the present is said so, where nothing else needs the line.
    IdleText_.clear();
    const double ForecastAgeHours = (s.Now - Read.ForecastIssued()) * 24;
    if (IdleText_.isEmpty() && Read.ForecastIssued() > 0 && ForecastAgeHours > 72)
      //: %1 how long ago the forecast was issued, as 4 days ago; %2 the Forecast button with its
      //: key, as Forecast (Alt+F)
      IdleText_ =
          tr("Forecast issued %1: press %2", "how long ago; the Forecast button")
              .arg(AgoWords(AgeMinutes(Read.ForecastIssued(), s.Now)),
                   QString(ForecastButton->text()).remove(QLatin1Char('&')) + QStringLiteral(" (") +
                       QKeySequence::mnemonic(ForecastButton->text())
                           .toString(QKeySequence::NativeText) +
                       QLatin1Char(')'));
    // One present value in both views: the present three-hour slot's.
    PresentKp_->Show(s);
    const TDownloadController& d = *Downloads_;
    if (Partial) {
      StatusBarWriteln(DocumentsStatus(Read, true));
    } else if (d.Downloading() && d.Manual()) {
      // The Forecast command's text stays while its download runs.
      StatusBarWriteln(DownloadingText());
    } else {
      StatusBarWriteln(IdleText_);
    }
    DataReady_ = true;
    Timer1Setup();
  }
  UpdateDataPanel();
  ShowMap(Snapshot);
  Tray_->Update(s, DataPanel_->IssuedText(), Theme_.Chart);
  // The list of SWPC's messages, while it is open, follows every snapshot.
  if (Messages_ != nullptr && Messages_->isVisible()) Messages_->Update(Snapshot);

  while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
  if (!(Downloads_->Downloading() && Downloads_->Manual())) unsetCursor();
  update();
  PresentKp_->Sign()->update();
}

void TMainForm::UpdateDataPanel() {
  const TSnapshot& s = *Model_->Snapshot();
  DataPanel_->Update(s);
}

void TMainForm::PlaceToChart() {
  ChartView_->Chart().SetPlaceLine(Place_.Thirds(), Place_.LineLabel());
  const AppIni::TPlace& p = Place_.Place();
  ChartView_->Chart().SetDarkPlace(p.Set, p.Latitude, p.Longitude);
}

bool TMainForm::MyPlaceDialog() {
  TPlaceDialog Dialog(this, Settings_);
  if (Dialog.exec() != QDialog::Accepted) return false;
  // The dialog saved the place; the model takes it from the settings with the new cycle.
  DisplayData();
  return true;
}

}  // namespace Main
