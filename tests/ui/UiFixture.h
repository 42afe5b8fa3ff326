// A main window over a temporary data folder holding a fixture set, with a fixed clock.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "AppIni.h"
#include "Geomag.h"
#include "HelpUI.h"
#include "Main.h"
#include "TestUtil.h"

// Failures print QStrings as text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppIni::AppDataDir = Dir.Dir();
    AppIni::IniFileName = Dir.File("auroscope.ini");
    AppIni::MainUILeft = AppIni::MainUITop = AppIni::HelpUILeft = AppIni::HelpUITop = -1;
    AppIni::MainUIWidth = AppIni::MainUIHeight = -1;
    HelpUI::EndingProgram = false;
    Geomag::Startup();
    // A help text in the current folder, where the help window looks first.
    TestUtil::WriteFile(Dir.File("help.txt"), "help text\n");
    OldCwd = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(Dir.Dir()));
    Main::LastMouseX = Main::LastMouseY = 0;
    Form = std::make_unique<Main::TMainForm>();
    Main::MainForm = Form.get();
    Form->Timer1->stop();  // tests run the cycles themselves
    SetClock(2023, 10, 9, 12, 0, 0, 0.0);
  }
  void TearDown() override {
    Main::MainForm = nullptr;
    Form.reset();
    Geomag::Shutdown();
    QDir::setCurrent(OldCwd);
  }
  // The present UTC instant and the local offset (in hours) the display cycle sees.
  void SetClock(int Y, int M, int D, int H, int Mi, int S, double OffsetHours) {
    const TDateTime Now = DateTime::EncodeDateTime(Y, M, D, H, Mi, S, 0);
    Form->UTCNowFn = [Now] { return Now; };
    Form->LocalUTCOffsetFn = [OffsetHours] { return OffsetHours / 24.0; };
    Form->LocalNowFn = [Now, OffsetHours] { return Now + OffsetHours / 24.0; };
  }
  void CopySet(const std::string& Set) {
    for (const char* f : {"GMHistory.txt", "GMForecast.txt", "GMOutlook.txt"})
      std::filesystem::copy_file(std::string(AUROSCOPE_FIXTURES) + "/" + Set + "/" + f, Dir.File(f),
                                 std::filesystem::copy_options::overwrite_existing);
  }
  // Three documents that exist but none of which reads.
  void WriteUnreadableSet() {
    for (const char* f : {"GMHistory.txt", "GMForecast.txt", "GMOutlook.txt"})
      TestUtil::WriteFile(Dir.File(f), "garbage\n1 2 3\n");
  }
  void Cycle(int Tab) {
    Form->SetTabIndexQuiet(Tab);
    Form->DisplayData(nullptr);
  }
  TColor Px(int X, int Y) const { return Form->BitMap().Pixel(X, Y); }
  QString Status() const { return Form->findChild<QLabel*>(QStringLiteral("StatusPanel"))->text(); }
  // Closes the next modal box as soon as it appears; returns its text through Text.
  static void CloseNextModal(QString* Text = nullptr) {
    auto* t = new QTimer();
    t->setInterval(0);
    QObject::connect(t, &QTimer::timeout, [t, Text] {
      if (auto* w = QApplication::activeModalWidget()) {
        if (auto* Box = qobject_cast<QMessageBox*>(w); Box && Text) *Text = Box->text();
        w->close();
        t->stop();
        t->deleteLater();
      }
    });
    t->start();
  }

  TestUtil::TTempDir Dir;
  QString OldCwd;
  std::unique_ptr<Main::TMainForm> Form;
};
