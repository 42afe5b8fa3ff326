#include "ui/AppMain.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QFile>
#include <QImageReader>
#include <QMessageBox>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <exception>

#include "geomag/net/Geomag.h"
#include "support/AppIni.h"
#include "support/Clock.h"
#include "support/Debug.h"
#include "support/Settings.h"
#include "support/Version.h"
#include "ui/SingleInstance.h"
#include "ui/cli/CommandLine.h"
#include "ui/cli/DownloadStep.h"
#include "ui/cli/Front.h"
#include "ui/window/Main.h"
#include "ui/words/Language.h"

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

// The window icon, read by Qt's own PNG reader: a reader left to guess the format loads every
// image format plugin of the system to ask it first.
QIcon WindowIcon() {
  // The file opened here: a reader that opens it itself, with guessing off, peeks at it before
  // it is open and reads nothing.
  QFile File(QStringLiteral(":/auroscope.png"));
  if (!File.open(QIODevice::ReadOnly)) return {};
  QImageReader Reader(&File, "png");
  Reader.setAutoDetectImageFormat(false);
  return QIcon(QPixmap::fromImage(Reader.read()));
}

// How long a second start waits for the running instance to take its wish.
constexpr int HandOverSeconds = 20;

// The window: brought up once per user and display, downloading at once when asked.
int RunWindow(int& argc, char** argv, const TCommandLine& Line, AppIni::TSettings& Settings,
              const TClock& Clock, const Geomag::TDocumentSet& Documents) {
  TApplication App(argc, argv);
  App.setApplicationName(ApplicationTitle());
  App.setWindowIcon(WindowIcon());
  Main::InstallLanguage(Settings.Choice<AppIni::TLanguageChoice>());
  TSingleInstance Instance(TSingleInstance::DefaultName());
  // A running instance takes the wish and comes to the front; this start ends. One that is
  // still starting or busy gets HandOverSeconds to answer; one that never does is told of, and
  // this start ends all the same: never a second window.
  const QString Wish = Line.Download ? QStringLiteral("download") : QStringLiteral("raise");
  switch (Instance.ClaimOrHandOver(Wish, HandOverSeconds * 1000)) {
    case TSingleInstance::THandOver::Handed:
      return 0;
    case TSingleInstance::THandOver::NoAnswer: {
      //: %1 how long it waited in seconds, as 20
      const QByteArray Text =
          TTr::tr(
              "auroscope: a window of this user on this display is running but did not answer "
              "within %1 s; no second window was opened\n")
              .arg(HandOverSeconds)
              .toUtf8();
      std::fwrite(Text.constData(), 1, static_cast<size_t>(Text.size()), stderr);
      return 1;
    }
    case TSingleInstance::THandOver::Mine:
      break;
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
      Code = RunPrintingMain(argc, argv, Args, Settings, Documents, Clock, false, DownloadFirst);
    } else if (!WindowPossible()) {
      // Qt would abort without a display: the one line, in the user's language.
      Code = RunPrintingMain(argc, argv, Args, Settings, Documents, Clock, true, {});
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
