// A picture with a drawing surface over QImage, doing what the chart's drawing code expects:
//  - colours are TColor numbers 0x00BBGGRR;
//  - rectangles are (Left, Top, Right, Bottom) with the right column and bottom row excluded;
//  - FillRect fills the rectangle with the brush colour;
//  - Rectangle outlines it one pixel wide in the pen colour (columns Left and Right-1, rows Top
//    and Bottom-1) and fills the inside with the brush colour, or leaves it when the brush is
//    clear;
//  - MoveTo/LineTo draw a one-pixel line in the pen colour without its end point;
//  - TextOut draws text in the font colour (black unless set) whose cell's top-left corner is
//    (X, Y), on a cell filled with the brush colour, or on what is there when the brush is clear;
//  - everything is clipped to the picture; lines and fills are never antialiased.
// The brush, pen and font settings stay between calls.
//
// A picture for a high-density screen has a scale: every coordinate above stays in the
// picture's own pixels, each of which is a block of Scale x Scale device pixels, so lines and
// fills are whole blocks; text alone is drawn at the device's resolution.
#pragma once

#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>

using TColor = uint32_t;

QColor ToQColor(TColor c);
TColor FromQColor(const QColor& c);

class TBitmap {
 public:
  // A white picture; Scale below 1 counts as 1.
  TBitmap(int Width, int Height, int Scale = 1);

  int Width() const { return Width_; }
  int Height() const { return Height_; }
  int Scale() const { return Scale_; }
  // The device pixels, with the scale as their device pixel ratio.
  const QImage& Image() const { return Image_; }
  // The colour of a picture pixel (its block's top-left device pixel); 0 outside.
  TColor Pixel(int X, int Y) const;

  void SetBrushColor(TColor c) {
    BrushColor_ = c;
    BrushClear_ = false;
  }
  void SetBrushClear() { BrushClear_ = true; }
  void SetPenColor(TColor c) { PenColor_ = c; }
  void SetFontSize(double Points) { Font_.setPointSizeF(Points); }
  void SetFontBold(bool Bold) { Font_.setBold(Bold); }
  void SetFontColor(TColor c) { FontColor_ = c; }

  void FillRect(int Left, int Top, int Right, int Bottom);
  void Rectangle(int Left, int Top, int Right, int Bottom);
  // A one-pixel border in the brush colour just inside the rectangle (right and bottom
  // exclusive); the inside stays.
  void FrameRect(int Left, int Top, int Right, int Bottom);
  void MoveTo(int X, int Y);
  void LineTo(int X, int Y);
  void TextOut(int X, int Y, const QString& Text);
  QSize TextExtent(const QString& Text) const;
  // Copies Source's rectangle (SL, ST, SR, SB) onto this picture at (DL, DT), pixel for pixel
  // (device pixel for device pixel when both have the same scale).
  void CopyRect(int DL, int DT, const TBitmap& Source, int SL, int ST, int SR, int SB);

 private:
  void SetPixel(int X, int Y, TColor c);
  void FillDevice(int Left, int Top, int Right, int Bottom, QRgb Rgb);
  int Width_, Height_, Scale_;
  QImage Image_;
  TColor BrushColor_ = 0xFFFFFF;
  bool BrushClear_ = false;
  TColor PenColor_ = 0;
  TColor FontColor_ = 0;
  int PenX_ = 0, PenY_ = 0;
  QFont Font_;
};

// Size of Text in Font on a 96-dpi picture, as TBitmap::TextExtent measures it.
QSize MeasureText(const QFont& Font, const QString& Text);
