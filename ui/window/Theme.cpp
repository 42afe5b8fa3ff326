#include "ui/window/Theme.h"

#include <QString>

#include "ui/window/WindowTheme.h"

namespace Main {

TTheme TTheme::From(TThemeKind Kind, AppIni::TPaletteChoice ClassPalette, const QPalette& System) {
  TTheme t;
  t.Kind = Kind;
  const QString Name = QString::fromLatin1(AppIni::ChoiceName(Kind));
  const bool Safe = ClassPalette == AppIni::TPaletteChoice::Safe;
  t.Window = WindowPalette(Name, System);
  // The chart takes the system's palette for the system and light themes.
  t.Chart = TChartTheme::Named(Name, System, QString::fromLatin1(AppIni::ChoiceName(ClassPalette)));
  t.Map = TMapTheme::For(t.Chart, Safe);
  return t;
}

}  // namespace Main
