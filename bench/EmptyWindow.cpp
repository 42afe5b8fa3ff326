// The bare window: a Qt window of the main window's size that draws a button and a label,
// built like the program. bench/startup.sh measures the program's start-up time and peak memory
// against it.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  QWidget Window;
  Window.setWindowTitle(QStringLiteral("Empty"));
  Window.setFixedSize(689, 366);
  Window.move(0, 0);
  auto* Button = new QPushButton(QStringLiteral("&Forecast"), &Window);
  Button->setGeometry(32, 5, 64, 25);
  auto* Label = new QLabel(QStringLiteral("Planetary Kp index"), &Window);
  Label->setGeometry(4, 346, 300, 20);
  Window.show();
  return App.exec();
}
