// The Kp chart: the display cycle, both views, the bars, the now marker, the present-Kp label
// and sign, and the pointer read-out.
#include <QApplication>
#include <QStringList>
#include <algorithm>
#include <cstdio>

#include "Aurora.h"
#include "DateFormat.h"
#include "Debug.h"
#include "Geomag.h"
#include "KpText.h"
#include "Main.h"
#include "PlaceDialog.h"

namespace Main {

namespace {

bool IsKp(int Kp) { return Kp >= 0 && Kp <= 9; }

}  // namespace

// Runs one display cycle: stops Timer1 so it cannot fire mid-cycle, empties the shared GeomagData
// table and re-reads the stored documents into it, then draws either an empty chart with a message
// or the selected tab's view, and re-arms Timer1 only in the second case.
void TMainForm::DisplayData(QObject*) {
  ++DisplayCycles;
  Timer1->stop();
  // Cleared first so that the table holds only what this read produces, not rows from an earlier
  // cycle.
  Geomag::GeomagData->Clear();
  const int Result = Geomag::GeomagData->ProcessFiles();
  // A document that could not be read leaves the days of the others to draw.
  const bool Partial = Result != 0 && Geomag::UTCDateCount > 0;
  const TDateTime Now = UTCNowFn();
  // Kept in a member because the pointer read-out converts chart instants to local time and back
  // with this same offset.
  LocalUTCDiff = LocalUTCOffsetFn();

  // Nothing was read at all, so nothing can be drawn; the status line tells a stored document that
  // failed from no document at all.
  if (Result != 0 && !Partial) {
    Chart_->Clear();
    if (Geomag::AnyDocumentStored()) {
      StatusBarWriteln(QStringLiteral("Error processing data"));
    } else {
      StatusBarWriteln(QStringLiteral("No data yet"));
      Chart_->DrawMessage(
          QStringLiteral("No data yet. Connect to the internet and press Forecast (Alt+F)."));
    }
    // With DataReady false the pointer read-out stays silent and Timer1 is not re-armed.
    DataReady = false;
  } else {
    // Each table row goes to the debug log as its index, its UTC date and its slot values
    // separated by spaces; snprintf cuts a line longer than the 160-byte buffer.
    for (int32_t r = 0; r < Geomag::UTCDateCount; ++r) {
      const auto& Rec = Geomag::UTCDateTab[r];
      std::string Slots;
      for (int8_t v : Rec.Segment) Slots += std::to_string(v) + " ";
      char Line[160];
      std::snprintf(Line, sizeof Line, "#%d,  %s,  %s", r,
                    FormatDateTime(QStringLiteral("yyyy-mm-dd"), Rec.UTCDate).toStdString().c_str(),
                    Slots.c_str());
      Debug::DebugWriteln(Line);
    }
    const TChartView View =
        Chart_->Draw(TabIndex(), *Geomag::GeomagData, Now, LocalUTCDiff, UTCNowFn());
    // The first date drawn; CoordToKpData maps an x position to an instant from it, so it has to
    // follow each draw.
    UTCDateStart = View.UTCDateStart;
    ShowPresentKp(Now + LocalUTCDiff, View.PresentKp, View.PresentThirds);
    if (Partial) {
      // Collects the file names of the documents whose result is non-zero, e.g. two failures give
      // "Error processing data: " followed by both names joined by ", ".
      QStringList Failed;
      for (int d = 0; d < 3; ++d) {
        if (Geomag::DocumentResults[d] != 0)
          Failed << QString::fromLatin1(Geomag::DocumentFileNames[d]);
      }
      StatusBarWriteln(QStringLiteral("Error processing data: ") +
                       Failed.join(QStringLiteral(", ")));
    } else if (Downloading_ && ManualDownload_) {
      // The Forecast command's text stays while its download runs.
      StatusBarWriteln(QString::fromLatin1(DownloadingText));
    } else {
      // An empty text clears the status line.
      StatusBarWriteln(QString());
    }
    // Set before Timer1Setup, which arms the timer only while DataReady is true.
    DataReady = true;
    Timer1Setup();
  }
  // UpdateDataPanel runs before UpdateDesktop because the tray tooltip copies the data panel's
  // text.
  UpdateDataPanel();
  UpdateDesktop();

  while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
  // The window's own cursor is left as it is while the Forecast command's download runs.
  if (!(Downloading_ && ManualDownload_)) unsetCursor();
  update();
  SolarPaintBox->update();
  KpSignPaintBox->update();
}

void TMainForm::SetPlace(const AppIni::TPlace& NewPlace) {
  Place = NewPlace;
  // The Kp, in thirds, from which aurora can be overhead at the place's geomagnetic latitude, or
  // -1 with no place; PlaceText reads a negative value for a set place as beyond Kp 9.
  PlaceThirds =
      Place.Set
          ? Geomag::AuroraKpThirds(Geomag::GeomagneticLatitude(Place.Latitude, Place.Longitude))
          : -1;
  Chart_->SetPlaceLine(
      PlaceThirds, Place.Name.empty() ? QStringLiteral("You") : QString::fromStdString(Place.Name));
  // Without a threshold of its own the alert watches for aurora over the place: the whole Kp
  // that reaches its edge (at least 1, so that a polar place is not told of every Kp 0).
  StormAlert.ForPlace = AlertKpSetting_ < 0 && PlaceThirds >= 0;
  StormAlert.PlaceName = QString::fromStdString(Place.Name);
  // Own setting first; else for a place the whole Kp rounded up, e.g. 13 thirds gives (13+2)/3 = 5
  // and 12 thirds gives 14/3 = 4; else 5.
  StormAlert.ThresholdKp = AlertKpSetting_ >= 0  ? AlertKpSetting_
                           : StormAlert.ForPlace ? std::max(1, (PlaceThirds + 2) / 3)
                                                 : 5;
}

// Empty with no place; Thirds of -1 means no value and omits the ", at this Kp" part, and flag
// bits outside KpValueMask are dropped before comparing.
QString TMainForm::PlaceText(int Thirds) const {
  if (!Place.Set) return {};
  if (PlaceThirds < 0) return QStringLiteral("aurora overhead beyond Kp 9 here");
  QString Text =
      QStringLiteral("aurora overhead possible here from Kp ") + KpThirdsText(PlaceThirds);
  if (Thirds >= 0 && (Thirds & Geomag::KpValueMask) >= PlaceThirds)
    Text += QStringLiteral(", at this Kp");
  return Text;
}

// Cancel leaves the place and chart as they were; accepting takes the dialog's place and runs a
// display cycle so the chart line and read-out show it at once.
bool TMainForm::MyPlaceDialog() {
  TPlaceDialog Dialog(this, Place);
  if (Dialog.exec() != QDialog::Accepted) return false;
  SetPlace(Dialog.Place);
  DisplayData(this);
  return true;
}

// Refreshes the tray icon and tooltip from the present slot and the slots ahead, then lets the
// storm alert decide whether to send a notification.
void TMainForm::UpdateDesktop() {
  const Geomag::TGeomag& g = *Geomag::GeomagData;
  const TDateTime Now = UTCNowFn();
  const int V = g.GetKp(Now);
  // A negative value means no data here, shown as Kp -1; otherwise the flag bits are masked off.
  const int Kp = V >= 0 ? (V & Geomag::KpValueMask) : -1;
  const auto Slots = AlertSlots(g, Now, AlertAheadHours);
  // The look ahead after the present slot.
  std::vector<TAlertSlot> Ahead;
  for (const auto& s : Slots) {
    if (!s.Present) Ahead.push_back(s);
  }
  // No forecast issued leaves the tooltip's forecast part empty.
  const QString Forecast = Geomag::ForecastIssued == 0 ? QString() : DataPanel->text();
  const int Thirds = ThirdsOrWhole(V, g.GetKpThirds(Now));
  TrayToolTipText = TrayToolTip(Kp, Thirds, MaxThirds(Ahead), AlertAheadHours, Forecast);
  if (Place.Set) TrayToolTipText += QStringLiteral(" \u00B7 ") + PlaceText(Thirds);
  // With no tray icon the tooltip text is still kept in TrayToolTipText.
  if (TrayIcon != nullptr) {
    TrayIcon->setIcon(QIcon(QPixmap::fromImage(TrayIconImage(Kp, 64, Chart_->Theme()))));
    TrayIcon->setToolTip(TrayToolTipText);
  }
  // A notification goes out only when Check returns one.
  if (const auto Note = StormAlert.Check(Slots, LocalUTCOffsetFn())) Notifier->Send(*Note);
}

void TMainForm::UpdateDataPanel() {
  using Geomag::TDocOutcome;
  const double Offset = LocalUTCOffsetFn();
  auto Local = [Offset](TDateTime UTC) {
    return FormatDateTime(QStringLiteral("d mmm hh:nn"), UTC + Offset);
  };
  const TDateTime Issued = Geomag::ForecastIssued;
  // TDateTime counts days, so the difference times 24 is hours: issued 30 h ago is Old (amber), 80
  // h ago or never issued is Stale (red), 24 h or less is Fresh and keeps the bar's own colours.
  const double AgeHours = (UTCNowFn() - Issued) * 24;
  DataAge = Issued == 0 || AgeHours > 72 ? TDataAge::Stale
            : AgeHours > 24              ? TDataAge::Old
                                         : TDataAge::Fresh;
  DataPanel->setText(Issued == 0 ? QStringLiteral("No forecast")
                                 : QStringLiteral("Forecast ") + Local(Issued));
  // Amber once SWPC should have issued a newer forecast, red when it no longer covers today.
  QPalette Colours = StatusBar1->palette();
  if (DataAge == TDataAge::Old) {
    Colours.setColor(QPalette::Window, QColor(255, 191, 0));
    Colours.setColor(QPalette::WindowText, Qt::black);
  } else if (DataAge == TDataAge::Stale) {
    Colours.setColor(QPalette::Window, QColor(224, 16, 0));
    Colours.setColor(QPalette::WindowText, Qt::white);
  }
  // Only an Old or Stale panel fills its background, so the palette change shows only then.
  DataPanel->setAutoFillBackground(DataAge != TDataAge::Fresh);
  DataPanel->setPalette(Colours);

  const char* const Names[3] = {"Daily indices", "3-day forecast", "27-day outlook"};
  const TDateTime IssueTimes[3] = {Geomag::HistoryIssued, Geomag::ForecastIssued,
                                   Geomag::OutlookIssued};
  QStringList Tip;
  for (int d = 0; d < 3; ++d) {
    Tip << QStringLiteral("%1: %2").arg(QString::fromLatin1(Names[d]),
                                        IssueTimes[d] == 0
                                            ? QStringLiteral("none")
                                            : QStringLiteral("issued ") + Local(IssueTimes[d]));
  }
  if (!HaveReport_) {
    Tip << QStringLiteral("No download yet");
  } else {
    TDateTime Attempt = 0;
    // The latest attempt among the three documents is the one shown as the last download.
    for (const auto& r : LastReport_.Doc) Attempt = std::max(Attempt, r.AttemptTime);
    Tip << QStringLiteral("Last download: ") + Local(Attempt);
    for (int d = 0; d < 3; ++d) {
      const auto& r = LastReport_.Doc[d];
      const QString Outcome =
          QString::fromLatin1(Geomag::OutcomeText(r.Outcome)) +
          (r.Reason.empty() ? QString()
                            : QStringLiteral(" (%1)").arg(QString::fromStdString(r.Reason)));
      Tip << QStringLiteral("  %1: %2").arg(QString::fromLatin1(Names[d]), Outcome);
    }
  }
  DataPanel->setToolTip(Tip.join(QLatin1Char('\n')));
}

void TMainForm::ShowPresentKp(TDateTime LocalDT, int Kp, int Thirds) {
  const QString When = FormatDateTime(QStringLiteral("yyyy-mm-dd  hh:nn"), LocalDT);
  KpLabel->setText(IsKp(Kp) ? QStringLiteral("    Local: %1,  Kp: %2")
                                  .arg(When, KpThirdsText(ThirdsOrWhole(Kp, Thirds)))
                            : QStringLiteral("    Local: %1,  Kp: -").arg(When));
  FitKpLabel();
  Chart_->DrawSign(IsKp(Kp) ? Kp : -1);
}

// When even 7 points does not fit, the label keeps 7 points.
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

// Returns 9999 for a point outside the plot and 0 inside; tab 0 reads the three-hour slot under
// the pointer, the other tab the day's maximum, and DT comes back in local time.
int TMainForm::CoordToKpData(int SolarPaintBoxX, int SolarPaintBoxY, TDateTime& DT, int& Kp,
                             QString& KpNumStr, QString& KpNameStr) const {
  const TChartGeometry Geometry = Chart_->Geometry(TabIndex());
  if (!Geometry.InPlot(SolarPaintBoxX, SolarPaintBoxY)) return 9999;
  const Geomag::TGeomag& g = *Geomag::GeomagData;
  int Thirds = -1;
  DT = Geometry.XToInstant(SolarPaintBoxX, UTCDateStart);
  if (TabIndex() == 0) {
    Kp = g.GetKp(DT);
    Thirds = g.GetKpThirds(DT);
  } else {
    Kp = g.GetMaxKp(DT);
    Thirds = g.GetMaxKpThirds(DT);
  }
  DT = DT + LocalUTCDiff;
  // A negative value or one outside 0..9 after masking gives Kp -1 and "-" for both texts.
  if (Kp >= 0 && IsKp(Kp & Geomag::KpValueMask)) {
    Kp &= Geomag::KpValueMask;
    KpNumStr = KpThirdsText(ThirdsOrWhole(Kp, Thirds));
    KpNameStr = KpClassText(Kp);
  } else {
    Kp = -1;
    KpNumStr = QStringLiteral("-");
    KpNameStr = QStringLiteral("-");
  }
  return 0;
}

void TMainForm::SolarPaintBoxMouseMove(int X, int Y) {
  TDateTime DT = 0;
  int Kp = -1;
  QString KpNumStr, KpNameStr;
  int Result = 9999;
  // An unmoved pointer or unready data leaves Result at 9999, so the status line is not rewritten.
  if (DataReady && !(X == LastMouseX && Y == LastMouseY))
    Result = CoordToKpData(X, Y, DT, Kp, KpNumStr, KpNameStr);
  LastMouseX = X;
  LastMouseY = Y;
  if (Result != 0) return;
  // Whether the value is observed or predicted, its slot or the day's maximum, and what it
  // means at the user's place.
  const TDateTime UTC = DT - LocalUTCDiff;
  const Geomag::TGeomag& g = *Geomag::GeomagData;
  const int V = TabIndex() == 0 ? g.GetKp(UTC) : g.GetMaxKp(UTC);
  QString Detail;
  if (Kp >= 0) {
    Detail = (V & Geomag::KpPredicted) != 0 ? QStringLiteral(", predicted")
                                            : QStringLiteral(", observed");
    Detail += TabIndex() == 0
                  ? QStringLiteral(", ") +
                        SlotText(static_cast<int>(DateTime::Trunc(DateTime::Frac(UTC) * 8)))
                  : QStringLiteral(", daily maximum");
  }
  if (Place.Set) {
    const int Thirds =
        ThirdsOrWhole(V, TabIndex() == 0 ? g.GetKpThirds(UTC) : g.GetMaxKpThirds(UTC));
    // With no value at the pointer, PlaceText gets -1 and gives only the place's own line.
    Detail += QStringLiteral("; ") + PlaceText(Kp >= 0 ? Thirds : -1);
  }
  StatusBarWriteln(QStringLiteral("Local: ") + FormatDateTime(ReadoutDatePattern(), DT) +
                   QStringLiteral("  ") + QStringLiteral("Kp: %1, %2").arg(KpNumStr, KpNameStr) +
                   Detail);
}

QString ReadoutDatePattern(const QLocale& Locale) {
  // The day name, the long date and the time; a long date that begins with the day name
  // already ("Saturday, 7 October 2023") is not preceded by it a second time.
  const QString Long = Locale.dateFormat(QLocale::LongFormat).trimmed();
  return Long.startsWith(QStringLiteral("ddd")) ? QStringLiteral("dddddd  hh:nn")
                                                : QStringLiteral("dddd  dddddd  hh:nn");
}

// Leaving the chart clears the read-out from the status line.
void TMainForm::SolarPaintBoxMouseLeave() { StatusBarWriteln(QString()); }

}  // namespace Main
