#include "AppMain.h"

#include <QFileInfo>
#include <QMessageBox>
#include <exception>

#include "AppIni.h"
#include "Debug.h"
#include "Geomag.h"
#include "HelpUI.h"
#include "Main.h"
#include "Version.h"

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
  AppIni::Startup();
  Geomag::Startup();

  int Code = 0;
  {
    TApplication App(argc, argv);
    App.setApplicationName(ApplicationTitle());
    App.setWindowIcon(QIcon(QStringLiteral(":/auroscope.png")));
    Main::MainForm = new Main::TMainForm();
    HelpUI::HelpUIForm = new HelpUI::THelpUIForm(Main::MainForm);
    HelpUI::HelpUIForm->SetNight(Main::MainForm->Chart().Theme().IsNight);
    Main::MainForm->show();
    Code = App.exec();
    delete HelpUI::HelpUIForm;
    HelpUI::HelpUIForm = nullptr;
    delete Main::MainForm;  // records the window's position
    Main::MainForm = nullptr;
  }

  Geomag::Shutdown();
  AppIni::Shutdown();
  Version::Shutdown();
  Debug::Shutdown();
  return Code;
}

}  // namespace AppMain
