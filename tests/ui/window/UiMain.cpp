// The UI test program: the real application object on the offscreen platform, with one known
// font so that text widths do not depend on the machine.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <cstdlib>

#include "geomag/net/Geomag.h"
#include "ui/AppMain.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("LC_ALL", "C", 1);
  ::testing::InitGoogleTest(&argc, argv);
  AppMain::TApplication App(argc, argv);
  App.setApplicationName(QStringLiteral("ui_tests"));
  const int Id = QFontDatabase::addApplicationFont(
      QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
  if (Id >= 0) {
    QFont f(QFontDatabase::applicationFontFamilies(Id).value(0));
    f.setPointSize(9);
    QApplication::setFont(f);
  }
  const int Result = RUN_ALL_TESTS();
  Geomag::Shutdown();
  return Result;
}
