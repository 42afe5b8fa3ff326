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
  const QString Name = QString::fromLatin1(ThemeKindName(t.Kind));
  t.Window = WindowPalette(Name, System);
  // The chart takes the system's palette for the system and light themes.
  t.Chart = TChartTheme::Named(Name, System, QString::fromStdString(ClassPalette));
  t.Map = TMapTheme::For(t.Chart,
                         QString::fromStdString(ClassPalette).trimmed().toLower() == QStringLiteral("safe"));
  return t;
}

}  // namespace Main
