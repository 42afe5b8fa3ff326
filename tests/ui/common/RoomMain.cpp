// The test program of one room of the interface: the room's tests on the offscreen platform in
// the C locale, with one known font (where the room draws) so that text widths do not depend on
// the machine. The window's room has a main of its own with the program's application object.
#include <gtest/gtest.h>

#include <cstdlib>

#ifdef AUROSCOPE_ROOM_WIDGETS
#include <QApplication>
#include <QFontDatabase>
#else
#include <QCoreApplication>
#endif

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("LC_ALL", "C", 1);
  ::testing::InitGoogleTest(&argc, argv);
#ifdef AUROSCOPE_ROOM_WIDGETS
  QApplication App(argc, argv);
  const int Id = QFontDatabase::addApplicationFont(
      QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
  if (Id >= 0) {
    QFont f(QFontDatabase::applicationFontFamilies(Id).value(0));
    f.setPointSize(9);
    QApplication::setFont(f);
  }
#else
  QCoreApplication App(argc, argv);
#endif
  return RUN_ALL_TESTS();
}
