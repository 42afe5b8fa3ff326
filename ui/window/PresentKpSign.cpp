#include "ui/window/PresentKpSign.h"

#include <algorithm>

#include "ui/words/KpText.h"

namespace Main {

void DrawKpSign(TBitmap& s, const Geomag::TKp& Kp, const TChartTheme& Theme) {
  const int W = s.Width(), H = s.Height();
  const int c = static_cast<int>(Kp.Class());
  s.SetBrushColor(Kp.Has() ? Theme.SignFrame[c] : Theme.Background);
  s.FillRect(0, 0, W, H);
  if (Kp.Has()) {
    s.SetBrushColor(Theme.SignGround[c]);
    s.FillRect(3, 3, W - 3, H - 3);
  }
  s.SetBrushClear();
  s.SetFontColor(Kp.Has() ? Theme.SignInk[c] : Theme.Text);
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
