#include "ui/window/Theme.h"

#include "ui/window/WindowTheme.h"

namespace Main {

TTheme TTheme::From(TThemeKind Kind, TClassPalette ClassPalette, const QPalette& System) {
  TTheme t;
  t.Kind = Kind;
  // Every colour from the one table; the system and light themes take the system's palette.
  t.Chart = TChartTheme::For(Kind, ClassPalette, System);
  t.Window = WindowPalette(t.Chart, System);
  t.Map = TMapTheme::Of(t.Chart);
  return t;
}

}  // namespace Main
