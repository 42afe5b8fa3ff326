#include "ui/window/PresentKpSign.h"

#include <algorithm>
#include <cmath>

#include "ui/words/KpText.h"

namespace Main {

namespace {

double Luminance(TColor c) {
  double Sum = 0;
  const double Weights[3] = {0.2126, 0.7152, 0.0722};  // red, green, blue
  for (int i = 0; i < 3; ++i) {
    const double v = ((c >> (8 * i)) & 0xFF) / 255.0;
    Sum += Weights[i] * (v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
  }
  return Sum;
}

}  // namespace

double ContrastRatio(TColor A, TColor B) {
  const double a = Luminance(A), b = Luminance(B);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

void DrawKpSign(TBitmap& s, const Geomag::TKp& Kp, const TChartTheme& Theme) {
  const int W = s.Width(), H = s.Height();
  const bool Framed = Theme.IsNight && Kp.Has();
  const TColor Ground = Kp.Has() && !Framed ? Theme.KpColor(Kp.Whole()) : Theme.Background;
  s.SetBrushColor(Kp.Has() ? Theme.KpColor(Kp.Whole()) : Theme.Background);
  s.FillRect(0, 0, W, H);
  if (Framed) {
    s.SetBrushColor(Theme.Background);
    s.FillRect(3, 3, W - 3, H - 3);
  }
  TColor Ink = Theme.Text;
  if (Kp.Has() && !Framed)
    Ink = ContrastRatio(0x000000, Ground) >= ContrastRatio(0xFFFFFF, Ground) ? 0x000000 : 0xFFFFFF;
  s.SetBrushClear();
  s.SetFontColor(Ink);
  s.SetFontBold(true);
  // The large value fills the sign's height.
  s.SetFontSize(std::max(6, (H - 8) * 3 / 4));
  const QString Big = QString::fromStdString(Kp.Notation());
  const QSize BigSize = s.TextExtent(Big);
  if (!Kp.Has()) {
    s.TextOut((W - BigSize.width()) / 2, (H - BigSize.height()) / 2, Big);
    return;
  }
  // Beside it, "Kp 6.33" over the class, the two lines centred in the room that is left.
  const QString Value = QStringLiteral("Kp ") + KpNumberText(Kp);
  const QString Class = QString::fromStdString(Kp.ClassText());
  s.SetFontSize(8);
  s.SetFontBold(false);
  const QSize ValueSize = s.TextExtent(Value);
  s.SetFontBold(true);
  const QSize ClassSize = s.TextExtent(Class);
  const int Gap = 6, Lines = std::max(ValueSize.width(), ClassSize.width());
  const int Left = std::max(4, (W - BigSize.width() - Gap - Lines) / 2);
  const int Right = Left + BigSize.width() + Gap;
  s.TextOut(Right + (Lines - ClassSize.width()) / 2, H / 2, Class);
  s.SetFontBold(false);
  s.TextOut(Right + (Lines - ValueSize.width()) / 2, H / 2 - ValueSize.height(), Value);
  s.SetFontBold(true);
  s.SetFontSize(std::max(6, (H - 8) * 3 / 4));
  s.TextOut(Left, (H - BigSize.height()) / 2, Big);
}

}  // namespace Main
