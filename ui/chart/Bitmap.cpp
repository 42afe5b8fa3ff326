#include "ui/chart/Bitmap.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

QColor ToQColor(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

TColor FromQColor(const QColor& c) {
  return static_cast<TColor>(c.red()) | (static_cast<TColor>(c.green()) << 8) |
         (static_cast<TColor>(c.blue()) << 16);
}

TBitmap::TBitmap(int Width, int Height, int Scale)
    : Width_(std::max(Width, 0)),
      Height_(std::max(Height, 0)),
      Scale_(std::max(Scale, 1)),
      Image_(Width_ * Scale_, Height_ * Scale_, QImage::Format_RGB32),
      Font_(QGuiApplication::font()) {
  Image_.setDevicePixelRatio(Scale_);
  Image_.fill(Qt::white);
  Font_.setPointSize(8);
  Font_.setBold(false);
}

TColor TBitmap::Pixel(int X, int Y) const {
  if (X < 0 || Y < 0 || X >= Width() || Y >= Height()) return 0;
  return FromQColor(QColor(Image_.pixel(X * Scale_, Y * Scale_)));
}

void TBitmap::FillDevice(int Left, int Top, int Right, int Bottom, QRgb Rgb) {
  for (int y = Top * Scale_; y < Bottom * Scale_; ++y) {
    auto* Line = reinterpret_cast<QRgb*>(Image_.scanLine(y));
    std::fill(Line + Left * Scale_, Line + Right * Scale_, Rgb);
  }
}

void TBitmap::SetPixel(int X, int Y, TColor c) {
  if (X < 0 || Y < 0 || X >= Width() || Y >= Height()) return;
  FillDevice(X, Y, X + 1, Y + 1, ToQColor(c).rgb());
}

void TBitmap::FillRect(int Left, int Top, int Right, int Bottom) {
  const int l = std::max(Left, 0), t = std::max(Top, 0);
  const int r = std::min(Right, Width()), b = std::min(Bottom, Height());
  if (l >= r || t >= b) return;
  FillDevice(l, t, r, b, ToQColor(BrushColor_).rgb());
}

void TBitmap::FrameRect(int Left, int Top, int Right, int Bottom) {
  if (Right - Left < 1 || Bottom - Top < 1) return;
  FillRect(Left, Top, Right, Top + 1);
  FillRect(Left, Bottom - 1, Right, Bottom);
  FillRect(Left, Top, Left + 1, Bottom);
  FillRect(Right - 1, Top, Right, Bottom);
}

void TBitmap::Rectangle(int Left, int Top, int Right, int Bottom) {
  if (Right - Left < 1 || Bottom - Top < 1) return;
  if (!BrushClear_) FillRect(Left + 1, Top + 1, Right - 1, Bottom - 1);
  for (int x = Left; x < Right; ++x) {
    SetPixel(x, Top, PenColor_);
    SetPixel(x, Bottom - 1, PenColor_);
  }
  for (int y = Top; y < Bottom; ++y) {
    SetPixel(Left, y, PenColor_);
    SetPixel(Right - 1, y, PenColor_);
  }
}

void TBitmap::MoveTo(int X, int Y) {
  PenX_ = X;
  PenY_ = Y;
}

void TBitmap::LineTo(int X, int Y) {
  // Bresenham from the current point; the end point itself is left out.
  int x = PenX_, y = PenY_;
  const int dx = std::abs(X - x), dy = -std::abs(Y - y);
  const int sx = x < X ? 1 : -1, sy = y < Y ? 1 : -1;
  int Err = dx + dy;
  while (x != X || y != Y) {
    SetPixel(x, y, PenColor_);
    const int e2 = 2 * Err;
    if (e2 >= dy) {
      Err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      Err += dx;
      y += sy;
    }
  }
  PenX_ = X;
  PenY_ = Y;
}

namespace {
// The metrics of a 96-dpi picture: the same text takes the same picture pixels at any scale.
QFontMetrics MetricsOf(const QFont& Font) {
  static const QImage Device(1, 1, QImage::Format_RGB32);
  return QFontMetrics(Font, &Device);
}
}  // namespace

QSize MeasureText(const QFont& Font, const QString& Text) {
  const QFontMetrics fm = MetricsOf(Font);
  return QSize(fm.horizontalAdvance(Text), fm.height());
}

QSize TBitmap::TextExtent(const QString& Text) const { return MeasureText(Font_, Text); }

void TBitmap::TextOut(int X, int Y, const QString& Text) {
  const QFontMetrics fm = MetricsOf(Font_);
  if (!BrushClear_) FillRect(X, Y, X + fm.horizontalAdvance(Text), Y + fm.height());
  QPainter p(&Image_);
  p.setFont(Font_);
  p.setPen(ToQColor(FontColor_));
  p.drawText(QPoint(X, Y + fm.ascent()), Text);
}

void TBitmap::CopyRect(int DL, int DT, const TBitmap& Source, int SL, int ST, int SR, int SB) {
  // Clip the source rectangle to both pictures, then copy whole rows of pixels.
  const int Dx = DL - SL, Dy = DT - ST;
  const int l = std::max({SL, 0, -Dx}), t = std::max({ST, 0, -Dy});
  const int r = std::min({SR, Source.Width(), Width() - Dx});
  const int b = std::min({SB, Source.Height(), Height() - Dy});
  if (l >= r || t >= b) return;
  if (Source.Scale_ != Scale_) {
    for (int y = t; y < b; ++y)
      for (int x = l; x < r; ++x) SetPixel(x + Dx, y + Dy, Source.Pixel(x, y));
    return;
  }
  const int S = Scale_;
  for (int y = t * S; y < b * S; ++y) {
    const auto* From = reinterpret_cast<const QRgb*>(Source.Image_.constScanLine(y));
    auto* To = reinterpret_cast<QRgb*>(Image_.scanLine(y + Dy * S));
    std::copy(From + l * S, From + r * S, To + (l + Dx) * S);
  }
}
