// The Kp chart: the display cycle, both views, the bars, the now marker, the present-Kp label
// and sign, and the pointer read-out.
#include <QApplication>
#include <QStringList>
#include <algorithm>
#include <cstdio>

#include "DateFormat.h"
#include "Debug.h"
#include "Geomag.h"
#include "KpText.h"
#include "Main.h"

namespace Main {

const int KpClassTab[10] = {0, 0, 0, 0, 1, 2, 2, 2, 2, 2};
const char* const KpClassNameTab[3] = {"QUIET", "UNSETTLED", "STORM"};
const TColor KpClassColorTab[3] = {0x00FF00, 0x00FFFF, 0x0010E0};
const TColor KpColorTab[10] = {0x00FF00, 0x00FF00, 0x00FF00, 0x00FF00, 0x00FFFF,
                               0x0010E0, 0x0010E0, 0x0010E0, 0x0010E0, 0x0010E0};

namespace {

using DateTime::Trunc;

constexpr int ChartWidth = 684;  // division labels must end before ChartWidth - 4

bool IsKp(int Kp) { return Kp >= 0 && Kp <= 9; }

}  // namespace

void TMainForm::BuildBarBitMap() {
  BarBitMap_ = std::make_unique<TBitmap>(48, 224);
  TBitmap& b = *BarBitMap_;
  b.SetBrushColor(FrameColorOutlook);
  b.FillRect(0, 0, 48, 224);
  for (int c = 0; c < 3; ++c) {
    b.SetBrushColor(KpClassColorTab[c]);
    b.FillRect(16 * c, 0, 16 * c + 13, 224);
  }
  // Diagonals rising to the right: every pixel whose x + y leaves 0, 6 or 7 modulo 8.
  b.SetPenColor(HatchColor);
  for (int i = 0; i <= 40; ++i) {
    for (int j = 0; j <= 2; ++j) {
      b.MoveTo(0, 8 * i - j);
      b.LineTo(8 * i, -j);
    }
  }
}

void TMainForm::DisplayData(QObject*) {
  ++DisplayCycles;
  Timer1->stop();
  Geomag::GeomagData->Clear();
  const int Result = Geomag::GeomagData->ProcessFiles();
  // A document that could not be read leaves the days of the others to draw.
  const bool Partial = Result != 0 && Geomag::UTCDateCount > 0;
  TBitmap& b = *BitMap_;
  b.SetBrushColor(Background_);
  b.FillRect(0, 0, b.Width(), b.Height());

  const TDateTime Now = UTCNowFn();
  LocalUTCDiff = LocalUTCOffsetFn();
  const TDateTime Today = Trunc(Now);
  const double NowFrac = Now - Today;

  if (Result == 0 || Partial) {
    b.SetBrushColor(TabIndex() == 1 ? FrameColorOutlook : FrameColorDetailed);
    b.SetPenColor(Black);
    b.Rectangle(31, 31, 672, 256);
    b.SetPenColor(Black);
    b.SetBrushClear();
    for (int k = 0; k <= 8; k += 2) {
      const int y = 250 - 24 * k;
      b.MoveTo(31, y);
      b.LineTo(672, y);
      b.TextOut(12, y - 8, QString::number(k));
    }
    b.TextOut(12, 28, QStringLiteral("Kp"));
  }

  if (Result != 0 && !Partial) {
    if (Geomag::AnyDocumentStored()) {
      StatusBarWriteln(QStringLiteral("Error processing data"));
    } else {
      StatusBarWriteln(QStringLiteral("No data yet"));
      DrawCentredText(
          QStringLiteral("No data yet. Connect to the internet and press Forecast (Alt+F)."));
    }
    DataReady = false;
  } else {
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

    int PresentKp = -1, PresentThirds = -1;
    if (TabIndex() == 1) {
      DrawOutlookView(Now, Today, NowFrac, PresentKp, PresentThirds);
    } else {
      DrawDetailedView(Now, Today, NowFrac, PresentKp, PresentThirds);
    }

    b.SetPenColor(Black);
    b.SetFontSize(8);
    b.SetFontBold(false);
    b.TextOut(548, 266,
              FormatDateTime(QStringLiteral("\"UTC: \"yyyy-mm-dd   hh\":\"nn"), UTCNowFn()));

    ShowPresentKp(Now + LocalUTCDiff, PresentKp, PresentThirds);
    if (Partial) {
      QStringList Failed;
      for (int d = 0; d < 3; ++d) {
        if (Geomag::DocumentResults[d] != 0)
          Failed << QString::fromLatin1(Geomag::DocumentFileNames[d]);
      }
      StatusBarWriteln(QStringLiteral("Error processing data: ") +
                       Failed.join(QStringLiteral(", ")));
    } else if (Downloading_ && ManualDownload_) {
      // The Forecast command's text stays while its download runs.
      StatusBarWriteln(QString::fromLatin1("Get NOAA forecast and history data..."));
    } else {
      StatusBarWriteln(QString());
    }
    DataReady = true;
    Timer1Setup();
  }
  UpdateDataPanel();
  UpdateDesktop();

  while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
  if (!(Downloading_ && ManualDownload_)) unsetCursor();
  update();
  SolarPaintBox->update();
  KpSignPaintBox->update();
}

void TMainForm::UpdateDesktop() {
  const Geomag::TGeomag& g = *Geomag::GeomagData;
  const TDateTime Now = UTCNowFn();
  const int V = g.GetKp(Now);
  const int Kp = V >= 0 ? (V & Geomag::KpValueMask) : -1;
  const auto Slots = AlertSlots(g, Now, AlertAheadHours);
  // The look ahead after the present slot.
  std::vector<TAlertSlot> Ahead;
  for (const auto& s : Slots) {
    if (!s.Present) Ahead.push_back(s);
  }
  const QString Forecast = Geomag::ForecastIssued == 0 ? QString() : DataPanel->text();
  TrayToolTipText =
      TrayToolTip(Kp, g.GetKpThirds(Now), MaxThirds(Ahead), AlertAheadHours, Forecast);
  if (TrayIcon != nullptr) {
    TrayIcon->setIcon(QIcon(QPixmap::fromImage(TrayIconImage(Kp))));
    TrayIcon->setToolTip(TrayToolTipText);
  }
  if (const auto Note = StormAlert.Check(Slots, LocalUTCOffsetFn())) Notifier->Send(*Note);
}

void TMainForm::DrawCentredText(const QString& Text) {
  TBitmap& b = *BitMap_;
  b.SetPenColor(Black);
  b.SetFontSize(8);
  b.SetFontBold(false);
  b.SetBrushClear();
  const QSize Size = b.TextExtent(Text);
  b.TextOut((b.Width() - Size.width()) / 2, (b.Height() - Size.height()) / 2, Text);
}

void TMainForm::UpdateDataPanel() {
  using Geomag::TDocOutcome;
  const double Offset = LocalUTCOffsetFn();
  auto Local = [Offset](TDateTime UTC) {
    return FormatDateTime(QStringLiteral("d mmm hh:nn"), UTC + Offset);
  };
  const TDateTime Issued = Geomag::ForecastIssued;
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
    for (const auto& r : LastReport_.Doc) Attempt = std::max(Attempt, r.AttemptTime);
    Tip << QStringLiteral("Last download: ") + Local(Attempt);
    for (int d = 0; d < 3; ++d) {
      const auto& r = LastReport_.Doc[d];
      const QString Outcome =
          r.Outcome == TDocOutcome::New         ? QStringLiteral("new")
          : r.Outcome == TDocOutcome::Unchanged ? QStringLiteral("unchanged")
          : r.Outcome == TDocOutcome::Failed
              ? QStringLiteral("failed (%1)").arg(QString::fromStdString(r.Reason))
              : QStringLiteral("not tried");
      Tip << QStringLiteral("  %1: %2").arg(QString::fromLatin1(Names[d]), Outcome);
    }
  }
  DataPanel->setToolTip(Tip.join(QLatin1Char('\n')));
}

void TMainForm::DrawDivision(int X, TDateTime LabelDate) {
  TBitmap& b = *BitMap_;
  b.MoveTo(X, 32);
  b.LineTo(X, 256);
  const QString Label = FormatDateTime(QStringLiteral("ddd d mmm"), LabelDate);
  if (X + MeasureText(MeasureFont_, Label).width() < ChartWidth - 4) b.TextOut(X + 2, 16, Label);
}

void TMainForm::DrawDetailedView(TDateTime Now, TDateTime Today, double NowFrac, int& PresentKp,
                                 int& PresentThirds) {
  const Geomag::TGeomag& g = *Geomag::GeomagData;
  UTCDateStart = Today - 2;
  int N = static_cast<int>(Trunc(LocalUTCDiff * -128)) - 1;
  TDateTime LabelDate = UTCDateStart;
  BitMap_->SetPenColor(Black);
  for (int k = 0; k <= 5; ++k) {
    if (N >= 0 && N < 640) DrawDivision(N + 32, LabelDate);
    LabelDate += 1;
    N += 128;
  }
  // Each day's bars come from the record of that date, so a day missing from the table (the
  // view's first day included) leaves only that day empty.
  for (int r = 0; r < 5; ++r) {
    const int32_t DayNdx = g.GetDateIndex(UTCDateStart + r);
    for (int s = 0; s < 8; ++s) {
      const int V = g.GetKp(DayNdx, s);
      if (V >= 0) DrawBar(V, g.GetKpThirds(DayNdx, s), 8 * r + s);
    }
  }
  const int X = 32 + 128 * static_cast<int>(Trunc(Today - UTCDateStart)) +
                static_cast<int>(Trunc(NowFrac * 128));
  DrawNowMarker(X, FormatDateTime(QStringLiteral("hh:nn"), Now + LocalUTCDiff));
  const int Kp = g.GetKp(Now);
  PresentKp = Kp >= 0 ? (Kp & Geomag::KpValueMask) : -1;
  PresentThirds = ThirdsOrWhole(Kp, g.GetKpThirds(Now));
}

void TMainForm::DrawOutlookView(TDateTime Now, TDateTime Today, double NowFrac, int& PresentKp,
                                int& PresentThirds) {
  const Geomag::TGeomag& g = *Geomag::GeomagData;
  // An empty table has no last day: the view then ends today.
  const TDateTime Last =
      Geomag::UTCDateCount > 0 ? Geomag::UTCDateTab[Geomag::UTCDateCount - 1].UTCDate : Today;
  UTCDateStart = Last - 39;
  const int Shift = static_cast<int>(Trunc(LocalUTCDiff * -16)) - 1;
  const int DoW = DateTime::DayOfTheWeek(UTCDateStart);
  TDateTime WeekDate = UTCDateStart + 7 - DoW + 1;
  int Off = 16 * static_cast<int>(Trunc(WeekDate - UTCDateStart));
  BitMap_->SetPenColor(Black);
  MeasureFont_.setPointSize(11);
  MeasureFont_.setBold(false);
  while (Off < 640) {
    DrawDivision(Shift + Off + 32, WeekDate);
    Off += 112;
    WeekDate += 7;
  }
  for (int i = 0; i < 40; ++i) {
    const int32_t DayNdx = g.GetDateIndex(UTCDateStart + i);
    const int V = g.GetMaxKp(DayNdx);
    if (V >= 0) DrawBar(V, g.GetMaxKpThirds(DayNdx), i);
  }
  const int X = 32 + 16 * static_cast<int>(Trunc(Today - UTCDateStart)) +
                static_cast<int>(Trunc(NowFrac * 16));
  DrawNowMarker(X, FormatDateTime(QStringLiteral("dddd hh:nn"), Now + LocalUTCDiff));
  const int Kp = g.GetMaxKp(Now);
  PresentKp = Kp >= 0 ? (Kp & Geomag::KpValueMask) : -1;
  PresentThirds = ThirdsOrWhole(Kp, g.GetMaxKpThirds(Now));
}

void TMainForm::DrawBar(int V, int Thirds, int Position) {
  const int K = V & Geomag::KpValueMask;
  if (!IsKp(K)) return;  // never index the class tables with anything but Kp 0..9
  // The height follows the value in thirds, 8 rows a third; the colour its whole Kp's class.
  const int T = ThirdsOrWhole(V, Thirds) & Geomag::KpValueMask;
  if (T > 27) return;
  const int Left = 32 + 16 * Position, Top = 250 - 8 * T;
  if (V < 63) {
    BitMap_->SetBrushColor(KpColorTab[K]);
    BitMap_->FillRect(Left, Top, Left + 13, 255);
  } else {
    const int C = KpClassTab[K];
    BitMap_->CopyRect(Left, Top, *BarBitMap_, 16 * C, 0, 16 * C + 13, 5 + 8 * T);
  }
}

void TMainForm::DrawNowMarker(int X, const QString& Text) {
  TBitmap& b = *BitMap_;
  b.SetBrushColor(NowMarkerColor);
  b.FillRect(X, 16, X + 2, 268);
  b.SetBrushColor(Background_);
  b.SetPenColor(Black);
  b.SetFontSize(8);
  b.SetFontBold(false);
  const int W = b.TextExtent(Text).width();
  b.TextOut(X + 1 - W / 2, 0, Text);
}

void TMainForm::ShowPresentKp(TDateTime LocalDT, int Kp, int Thirds) {
  const QString When = FormatDateTime(QStringLiteral("yyyy-mm-dd  hh:nn"), LocalDT);
  TBitmap& s = *KpSignBitmap_;
  QString Name;
  if (IsKp(Kp)) {
    KpLabel->setText(QStringLiteral("    Local: %1,  Kp: %2")
                         .arg(When, KpThirdsText(ThirdsOrWhole(Kp, Thirds))));
    s.SetBrushColor(KpColorTab[Kp]);
    Name = KpClassText(Kp);
  } else {
    KpLabel->setText(QStringLiteral("    Local: %1,  Kp: -").arg(When));
    s.SetBrushColor(Background_);
    Name = QStringLiteral("-");
  }
  // The label runs to the window's right edge; a wide interface font steps down from 11 points
  // until the whole text fits there.
  QFont LabelFont = KpLabel->font();
  for (int Points = 11; Points >= 7; --Points) {
    LabelFont.setPointSize(Points);
    KpLabel->setFont(LabelFont);
    KpLabel->adjustSize();
    if (KpLabel->x() + KpLabel->width() <= width() - 2) break;
  }
  s.FillRect(0, 0, s.Width(), s.Height());
  s.SetPenColor(Black);
  s.SetFontSize(11);
  s.SetFontBold(true);
  const QSize Size = s.TextExtent(Name);
  s.TextOut((125 - Size.width()) / 2, (25 - Size.height()) / 2, Name);
}

int TMainForm::CoordToKpData(int SolarPaintBoxX, int SolarPaintBoxY, TDateTime& DT, int& Kp,
                             QString& KpNumStr, QString& KpNameStr) const {
  const int dx = SolarPaintBoxX - 32, dy = SolarPaintBoxY - 32;
  if (dx < 0 || dx >= 640 || dy < 0 || dy >= 224) return 9999;
  const Geomag::TGeomag& g = *Geomag::GeomagData;
  int Thirds = -1;
  if (TabIndex() == 0) {
    DT = UTCDateStart + dx / 128 + (dx % 128) / 128.0;
    Kp = g.GetKp(DT);
    Thirds = g.GetKpThirds(DT);
  } else {
    DT = UTCDateStart + dx / 16 + (dx % 16) / 16.0;
    Kp = g.GetMaxKp(DT);
    Thirds = g.GetMaxKpThirds(DT);
  }
  DT = DT + LocalUTCDiff;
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
  if (DataReady && !(X == LastMouseX && Y == LastMouseY))
    Result = CoordToKpData(X, Y, DT, Kp, KpNumStr, KpNameStr);
  LastMouseX = X;
  LastMouseY = Y;
  if (Result != 0) return;
  // Whether the value is observed or predicted, and its slot or the day's maximum.
  QString Detail;
  if (Kp >= 0) {
    const TDateTime UTC = DT - LocalUTCDiff;
    const Geomag::TGeomag& g = *Geomag::GeomagData;
    const int V = TabIndex() == 0 ? g.GetKp(UTC) : g.GetMaxKp(UTC);
    Detail = (V & Geomag::KpPredicted) != 0 ? QStringLiteral(", predicted")
                                            : QStringLiteral(", observed");
    Detail += TabIndex() == 0
                  ? QStringLiteral(", ") +
                        SlotText(static_cast<int>(DateTime::Trunc(DateTime::Frac(UTC) * 8)))
                  : QStringLiteral(", daily maximum");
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

void TMainForm::SolarPaintBoxMouseLeave() { StatusBarWriteln(QString()); }

}  // namespace Main
