// The program's main sequence.
#pragma once

#include <QApplication>

namespace AppMain {

// An application whose event handlers may raise errors: an error ends that handler and is
// shown in a message box with its text; the event loop goes on.
class TApplication : public QApplication {
 public:
  TApplication(int& argc, char** argv);
  bool notify(QObject* Receiver, QEvent* e) override;
};

// The executable's file name up to its first dot: the caption of the program's message boxes.
QString ApplicationTitle();

// The window program's main sequence (the front hands it the window and --download): starts
// the modules, creates the two windows, runs the event loop, destroys the windows and stops
// the modules in reverse order; or, for a printing command line, prints as the front does.
// Returns the exit code.
int Run(int argc, char** argv);

}  // namespace AppMain
