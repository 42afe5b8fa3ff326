#include "ui/window/Theme.h"

#include <QString>

#include "ui/window/WindowTheme.h"

namespace Main {

TThemeKind ThemeKindNamed(const std::string& Name) {
  const QString n = QString::fromStdString(Name).trimmed().toLower();
  if (n == QLatin1String("light")) return TThemeKind::Light;
  if (n == QLatin1String("night")) return TThemeKind::Night;
  if (n == QLatin1String("red")) return TThemeKind::Red;
  return TThemeKind::System;
}

const char* ThemeKindName(TThemeKind Kind) {
  switch (Kind) {
    case TThemeKind::Light:
      return "light";
    case TThemeKind::Night:
      return "night";
    case TThemeKind::Red:
      return "red";
    case TThemeKind::System:
      break;
  }
  return "system";
}

TTheme TTheme::From(const std::string& Theme, const std::string& ClassPalette,
                    const QPalette& System) {
  TTheme t;
  t.Kind = ThemeKindNamed(Theme);
  const bool Safe =
      QString::fromStdString(ClassPalette).trimmed().toLower() == QStringLiteral("safe");
  // Every colour from the one table; the system and light themes take the system's palette.
  t.Chart = TChartTheme::For(t.Kind, Safe ? TClassPalette::Safe : TClassPalette::Standard, System);
  t.Window = WindowPalette(t.Chart, System);
  t.Map = TMapTheme::Of(t.Chart);
  return t;
}

}  // namespace Main
