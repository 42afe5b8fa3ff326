// A main window over a temporary data folder and settings file, with a fixed clock in place
// from its first display cycle, and a retriever whose servers the test may change.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "geomag/net/Geomag.h"
#include "support/Clock.h"
#include "support/Settings.h"
#include "tests/common/TestUtil.h"
#include "ui/model/SnapshotBuilder.h"
#include "ui/window/HelpUI.h"
#include "ui/window/Main.h"

// Failures print QStrings as text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

// The snapshot a cycle makes of the stored documents at the instant Now (UTC) with a place and
// a local offset in days (Zone, when given, for other instants).
inline Main::TSnapshot SnapshotOf(const Geomag::TDocumentSet& Docs, const AppIni::TPlace& Place,
                                  TDateTime Now, double LocalOffset = 0,
                                  const TClock* Zone = nullptr) {
  Main::TSnapshotBuilder Builder;
  Builder.Read(Docs, Now);
  return Builder.At({}, Now, LocalOffset, Zone, Place);
}

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A help text in the current folder, where the help window looks first.
    TestUtil::WriteFile(Dir.File("help.txt"), "help text\n");
    OldCwd = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(Dir.Dir()));
    SetClock(2023, 10, 9, 12, 0, 0, 0.0);
    MakeForm();
  }
  void TearDown() override {
    Form.reset();
    QDir::setCurrent(OldCwd);
  }
  // A new window over the settings file as it is now (the previous window goes first).
  void MakeForm() {
    Form.reset();
    Settings = std::make_unique<AppIni::TSettings>(IniFile);
    Retriever = std::make_unique<Geomag::TRetriever>(Net, Docs, Clock);
    Form = std::make_unique<Main::TMainForm>(*Settings, Clock, Docs, *Retriever);
    // Tests run the cycles and downloads themselves.
    Form->Timer1->stop();
    Form->StartTimer()->stop();
  }
  // Ends the window as the program does, and writes the settings file.
  void EndForm() {
    Form.reset();
    ASSERT_EQ(Settings->Save(), 0);
  }
  // The place and the theme as the user sets them: in the settings, which the window follows.
  void SetPlace(const AppIni::TPlace& Place) {
    Settings->SetPlace(Place);
    Form->Model().TakePlace();
  }
  void SetTheme(const std::string& Name) { Settings->Set(AppIni::TKey::Theme, Name); }
  void SetTheme(const QString& Name) { SetTheme(Name.toStdString()); }
  void SetTheme(const char* Name) { SetTheme(std::string(Name)); }
  // A snapshot of a table at the fixed clock, with the settings' place.
  Main::TSnapshot SnapshotOf(const Geomag::TDayTable& Table) const {
    Main::TSnapshot s;
    s.Now = Clock.UTCNow();
    s.LocalOffset = Clock.LocalUTCOffset();
    s.Read.Table = Table;
    s.Place = Settings->Place();
    return s;
  }
  // The servers the window's downloads go to.
  void SetHosts(const std::string& Http, const std::string& Ftp) {
    Net.HttpHost = Http;
    Net.FtpHost = Ftp;
    Retriever->SetSettings(Net);
  }
  // The present UTC instant and the local offset (in hours) the window sees.
  void SetClock(int Y, int M, int D, int H, int Mi, int S, double OffsetHours) {
    Clock.Set(DateTime::EncodeDateTime(Y, M, D, H, Mi, S, 0), OffsetHours);
  }
  void CopySet(const std::string& Set) {
    for (const char* f : Geomag::DocumentFileNames)
      std::filesystem::copy_file(std::string(AUROSCOPE_FIXTURES) + "/" + Set + "/" + f, Dir.File(f),
                                 std::filesystem::copy_options::overwrite_existing);
  }
  // Three documents that exist but none of which reads.
  void WriteUnreadableSet() {
    for (const char* f : Geomag::DocumentFileNames)
      TestUtil::WriteFile(Dir.File(f), "garbage\n1 2 3\n");
  }
  void Cycle(Main::TView View) {
    Form->SetViewQuiet(View);
    Form->DisplayData();
  }
  void Cycle(int Tab) { Cycle(static_cast<Main::TView>(Tab)); }
  TColor Px(int X, int Y) const { return Form->Chart().Picture().Pixel(X, Y); }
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
  std::string IniFile = Dir.File("auroscope.ini");
  TFixedClock Clock;
  Geomag::TDocumentSet Docs{Dir.Dir()};
  Geomag::TRetrievalSettings Net;
  std::unique_ptr<AppIni::TSettings> Settings;
  std::unique_ptr<Geomag::TRetriever> Retriever;
  std::unique_ptr<Main::TMainForm> Form;
};
