// The yardstick of bench/cli-speed.sh: a bare Qt Core program that prints "{}" and ends.
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication App(argc, argv);
  std::puts("{}");
  return 0;
}
