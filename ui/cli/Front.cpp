#include "ui/cli/Front.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "support/AppIni.h"
#include "support/Clock.h"
#include "support/Debug.h"
#include "support/Settings.h"
#include "support/Version.h"
#include "ui/cli/CommandLine.h"
#include "ui/words/Language.h"

#ifndef AUROSCOPE_LIBEXEC_FROM_BIN
#define AUROSCOPE_LIBEXEC_FROM_BIN "../libexec"
#endif
#ifndef AUROSCOPE_WINDOW_NAME
#define AUROSCOPE_WINDOW_NAME "auroscope"
#endif

namespace AppMain {

std::string WindowProgramPath(const std::string& FrontPath, const std::string& LibexecFromBin) {
  namespace fs = std::filesystem;
  const fs::path Folder = fs::path(FrontPath).parent_path();
  for (const fs::path& Candidate :
       {Folder / "libexec" / "auroscope" / AUROSCOPE_WINDOW_NAME,
        Folder / LibexecFromBin / "auroscope" / AUROSCOPE_WINDOW_NAME}) {
    std::error_code ec;
    if (fs::is_regular_file(Candidate, ec) && ::access(Candidate.c_str(), X_OK) == 0)
      return Candidate.lexically_normal().string();
  }
  return {};
}

int RunPrintingMain(int& argc, char** argv, const QStringList& Args, AppIni::TSettings& Settings,
                    const Geomag::TDocumentSet& Documents, const TClock& Clock, bool NoDisplay,
                    const TDownloadStep& Download) {
  QCoreApplication App(argc, argv);
  Main::InstallLanguage(Settings.Choice<AppIni::TLanguageChoice>());
  if (NoDisplay) return TellNoDisplay();
  // Parsed again in the language, for its messages.
  return RunPrinting(ParseCommandLine(Args), Settings, Documents, Clock, Download);
}

namespace {

// The printing that the front does itself: everything that prints without downloading, and
// the line that says there is no display for a window. The version stamp is read from the
// program file only for the outputs that show it.
int Print(int argc, char** argv, const QStringList& Args, bool NoDisplay, bool ShowsVersion) {
  Debug::Startup();
  if (ShowsVersion) Version::Startup();
  const AppIni::TAppFolder Folder = AppIni::Startup();
  int Code = 0;
  {
    AppIni::TSettings Settings(Folder.IniFileName);
    const TSystemClock Clock;
    const Geomag::TDocumentSet Documents(Folder.DataDir);
    Code = RunPrintingMain(argc, argv, Args, Settings, Documents, Clock, NoDisplay, {});
  }
  if (ShowsVersion) Version::Shutdown();
  Debug::Shutdown();
  return Code;
}

}  // namespace

int RunFront(int argc, char** argv) {
  QStringList Args;
  for (int i = 0; i < argc; ++i) Args << QString::fromLocal8Bit(argv[i]);
  const TCommandLine Line = ParseCommandLine(Args);
  if (Line.PrintsOnly() && !Line.Download)
    return Print(argc, argv, Args, false, Line.Version || Line.Json);
  // Qt would abort the window program without a display; a download needs none.
  if (!Line.PrintsOnly() && !Line.Download && !WindowPossible())
    return Print(argc, argv, Args, true, false);
  // The window, and --download with or without printing: the window program, in this process,
  // with the same arguments (its name included, so it is known by the same name).
  const std::string Window =
      WindowProgramPath(AppIni::ExecutablePath(), AUROSCOPE_LIBEXEC_FROM_BIN);
  if (!Window.empty()) ::execv(Window.c_str(), argv);
  const int Error = errno;
  const QByteArray Message =
      QStringLiteral("auroscope: the window program could not be started: %1 (%2)\n")
          .arg(
              QString::fromStdString(Window.empty()
                                         ? std::string("libexec/auroscope/") + AUROSCOPE_WINDOW_NAME
                                         : Window),
              QString::fromLocal8Bit(Window.empty() ? std::strerror(ENOENT) : std::strerror(Error)))
          .toUtf8();
  std::fwrite(Message.constData(), 1, static_cast<size_t>(Message.size()), stderr);
  return 1;
}

}  // namespace AppMain
