#include "ui/window/WindowTheme.h"

namespace Main {

namespace {

QPalette Palette(const QColor& Window, const QColor& Base, const QColor& Button, const QColor& Text,
                 const QColor& Disabled, const QColor& Highlight, const QColor& HighlightedText) {
  QPalette p;
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const QColor& Ink = g == QPalette::Disabled ? Disabled : Text;
    p.setColor(g, QPalette::Window, Window);
    p.setColor(g, QPalette::WindowText, Ink);
    p.setColor(g, QPalette::Base, Base);
    p.setColor(g, QPalette::AlternateBase, Window);
    p.setColor(g, QPalette::Text, Ink);
    p.setColor(g, QPalette::PlaceholderText, Disabled);
    p.setColor(g, QPalette::Button, Button);
    p.setColor(g, QPalette::ButtonText, Ink);
    p.setColor(g, QPalette::BrightText, Text);
    p.setColor(g, QPalette::ToolTipBase, Button);
    p.setColor(g, QPalette::ToolTipText, Text);
    p.setColor(g, QPalette::Highlight, Highlight);
    p.setColor(g, QPalette::HighlightedText, HighlightedText);
    p.setColor(g, QPalette::Link, Text);
    p.setColor(g, QPalette::LinkVisited, Text);
    // The shades the style draws frames and bevels with.
    p.setColor(g, QPalette::Light, Button.lighter(130));
    p.setColor(g, QPalette::Midlight, Button.lighter(115));
    p.setColor(g, QPalette::Mid, Button.darker(130));
    p.setColor(g, QPalette::Dark, Button.darker(160));
    p.setColor(g, QPalette::Shadow, Qt::black);
  }
  return p;
}

}  // namespace

QPalette WindowPalette(const TChartTheme& c, const QPalette& System) {
  if (!c.OwnPalette) return System;
  return Palette(ToQColor(c.PaletteWindow), ToQColor(c.PaletteBase), ToQColor(c.PaletteButton),
                 ToQColor(c.PaletteText), ToQColor(c.PaletteDisabled), ToQColor(c.PaletteHighlight),
                 ToQColor(c.PaletteHighlightedText));
}

}  // namespace Main
