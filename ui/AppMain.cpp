#include "ui/AppMain.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <exception>

#include "geomag/Geomag.h"
#include "support/AppIni.h"
#include "support/Clock.h"
#include "support/Debug.h"
#include "support/Settings.h"
#include "support/Version.h"
#include "ui/cli/CommandLine.h"
#include "ui/cli/DownloadStep.h"
#include "ui/words/Language.h"
#include "ui/window/Main.h"
#include "ui/SingleInstance.h"

namespace AppMain {

namespace {

struct TTr {
  Q_DECLARE_TR_FUNCTIONS(AppMain)
};

}  // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* Receiver, QEvent* e) {
  try {
    return QApplication::notify(Receiver, e);
  } catch (const std::exception& Error) {
    QMessageBox::critical(nullptr, ApplicationTitle(), QString::fromLocal8Bit(Error.what()));
  } catch (...) {
    QMessageBox::critical(nullptr, ApplicationTitle(), TTr::tr("Unknown error"));
  }
  return false;
}

QString ApplicationTitle() {
  const QString Name = QFileInfo(QString::fromStdString(AppIni::ExecutablePath())).fileName();
  const qsizetype Dot = Name.indexOf(QLatin1Char('.'));
  return Dot >= 0 ? Name.left(Dot) : Name;
}

namespace {

// True when a window can be shown: a display is named, or Qt is told which platform to use.
bool WindowPossible() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// The window: brought up once per user and display, downloading at once when asked.
int RunWindow(int& argc, char** argv, const TCommandLine& Line, AppIni::TSettings& Settings,
              const TClock& Clock, const Geomag::TDocumentSet& Documents) {
  TApplication App(argc, argv);
  App.setApplicationName(ApplicationTitle());
  App.setWindowIcon(QIcon(QStringLiteral(":/auroscope.png")));
  Main::InstallLanguage(QString::fromStdString(Settings.Text(AppIni::TKey::Language)));
  TSingleInstance Instance(TSingleInstance::DefaultName());
  // A running instance takes the wish and comes to the front; this start ends. One that is
  // still starting (it holds the lock, its socket is not there yet) gets a few seconds.
  if (!Instance.Claim()) {
    const QString Wish = Line.Download ? QStringLiteral("download") : QStringLiteral("raise");
    for (int Try = 0; Try < 10; ++Try) {
      if (Instance.SendToRunning(Wish)) return 0;
      QThread::msleep(300);
    }
  }
  Instance.Listen();
  Geomag::TRetriever Retriever(Geomag::TRetrievalSettings::From(Settings), Documents, Clock);
  int Code = 0;
  {
    Main::TMainForm Form(Settings, Clock, Documents, Retriever);
    QObject::connect(&Instance, &TSingleInstance::MessageReceived, &Form,
                     [&Form](const QString& Message) {
                       Form.BringToFront();
                       if (Message == QStringLiteral("download")) Form.ForecastButtonClick();
                     });
    Form.ShowAsSaved();
    if (Line.Download) QTimer::singleShot(0, &Form, [&Form] { Form.ForecastButtonClick(); });
    Code = App.exec();
  }  // the window records its size and place on the way out
  Settings.Save();
  return Code;
}

}  // namespace

int Run(int argc, char** argv) {
  Debug::Startup();
  Version::Startup();
  const AppIni::TAppFolder Folder = AppIni::Startup();
  Geomag::Startup();

  int Code = 0;
  {
    // The objects the program runs on, built once and handed to the parts that need them.
    AppIni::TSettings Settings(Folder.IniFileName);
    const TSystemClock Clock;
    const Geomag::TDocumentSet Documents(Folder.DataDir);
    QStringList Args;
    for (int i = 0; i < argc; ++i) Args << QString::fromLocal8Bit(argv[i]);
    const TCommandLine Line = ParseCommandLine(Args);
    // A download asked for where no window can be shown runs as --download --print would,
    // without printing: the failures on stderr, the same exit code.
    if (Line.PrintsOnly() || (Line.Download && !WindowPossible())) {
      // Printing needs no display, only the language: the texts are parsed again in it.
      QCoreApplication App(argc, argv);
      Main::InstallLanguage(QString::fromStdString(Settings.Text(AppIni::TKey::Language)));
      Code = RunPrinting(ParseCommandLine(Args), Settings, Documents, Clock, DownloadFirst);
    } else {
      Code = RunWindow(argc, argv, Line, Settings, Clock, Documents);
    }
  }

  Geomag::Shutdown();
  Version::Shutdown();
  Debug::Shutdown();
  return Code;
}

}  // namespace AppMain
