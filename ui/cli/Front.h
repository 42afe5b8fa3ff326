// The program's front: the executable that starts first. It prints (the options that need no
// download) with Qt Core alone, so that a panel's command answers as fast as a bare Qt program
// starts, and hands every other start (the window, --download) to the window program with the
// same arguments.
#pragma once

#include <QStringList>
#include <string>

#include "ui/cli/CommandLine.h"

namespace AppMain {

// The window program for a front at FrontPath: "libexec/auroscope/<name>" beside the front (a
// build) or LibexecFromBin/auroscope/<name> from the front's folder (an installed or unpacked
// package), the first that exists; "" when neither does.
std::string WindowProgramPath(const std::string& FrontPath, const std::string& LibexecFromBin);

// The printing main sequence, the same in the front and in the window program (which prints
// after --download): an application object without a display, the user's language, then the
// command line Args printed with RunPrinting (Download first when asked), or, with NoDisplay,
// the line that says there is no display for a window. Returns the exit code.
int RunPrintingMain(int& argc, char** argv, const QStringList& Args, AppIni::TSettings& Settings,
                    const Geomag::TDocumentSet& Documents, const TClock& Clock, bool NoDisplay,
                    const TDownloadStep& Download);

// The front's main sequence: prints and returns the exit code (see RunPrinting), or replaces
// itself by the window program (returning 1, with the reason on stderr, when that fails).
int RunFront(int argc, char** argv);

}  // namespace AppMain
