#include "ui/AppMain.h"

#include <QFileInfo>
#include <QMessageBox>
#include <exception>

#include "geomag/Geomag.h"
#include "support/AppIni.h"
#include "support/Clock.h"
#include "support/Debug.h"
#include "support/Settings.h"
#include "support/Version.h"
#include "ui/Main.h"

namespace AppMain {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* Receiver, QEvent* e) {
  try {
    return QApplication::notify(Receiver, e);
  } catch (const std::exception& Error) {
    QMessageBox::critical(nullptr, ApplicationTitle(), QString::fromLocal8Bit(Error.what()));
  } catch (...) {
    QMessageBox::critical(nullptr, ApplicationTitle(), QStringLiteral("Unknown error"));
  }
  return false;
}

QString ApplicationTitle() {
  const QString Name = QFileInfo(QString::fromStdString(AppIni::ExecutablePath())).fileName();
  const qsizetype Dot = Name.indexOf(QLatin1Char('.'));
  return Dot >= 0 ? Name.left(Dot) : Name;
}

int Run(int argc, char** argv) {
  Debug::Startup();
  Version::Startup();
  const AppIni::TAppFolder Folder = AppIni::Startup();
  Geomag::Startup();

  int Code = 0;
  {
    // The objects the program runs on, built once and handed to the window.
    AppIni::TSettings Settings(Folder.IniFileName);
    const TSystemClock Clock;
    const Geomag::TDocumentSet Documents(Folder.DataDir);
    const Geomag::TRetriever Retriever(Geomag::TRetrievalSettings::From(Settings), Documents,
                                       Clock);
    TApplication App(argc, argv);
    App.setApplicationName(ApplicationTitle());
    App.setWindowIcon(QIcon(QStringLiteral(":/auroscope.png")));
    {
      Main::TMainForm Form(Settings, Clock, Documents, Retriever);
      Form.show();
      Code = App.exec();
    }  // the window records its size and place on the way out
    Settings.Save();
  }

  Geomag::Shutdown();
  Version::Shutdown();
  Debug::Shutdown();
  return Code;
}

}  // namespace AppMain
