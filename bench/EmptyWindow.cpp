// An empty Qt window of the main window's size, built like the program: the baseline for the
// start-up time and memory figures of bench/startup.sh.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  QWidget w;
  w.setWindowTitle(QStringLiteral("Empty"));
  w.setFixedSize(689, 366);
  w.move(0, 0);
  w.show();
  return App.exec();
}
