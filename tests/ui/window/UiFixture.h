// A main window over the room fixture's data folder, settings file and fixed clock (in place
// from its first display cycle), with a retriever whose servers the test may change.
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
#include "tests/ui/common/RoomFixture.h"
#include "ui/window/HelpUI.h"
#include "ui/window/Main.h"

class UiTest : public TRoomTest {
 protected:
  void SetUp() override {
    TRoomTest::SetUp();
    MakeForm();
  }
  void TearDown() override {
    Form.reset();
    TRoomTest::TearDown();
  }
  // A new window over the settings file as it is now (the previous window goes first).
  void MakeForm() {
    Form.reset();
    Settings = std::make_unique<AppIni::TSettings>(IniFile);
    Retriever = std::make_unique<Geomag::TRetriever>(Net, Docs, Clock);
    Form = std::make_unique<Main::TMainForm>(*Settings, Clock, Docs, *Retriever);
    // Tests run the cycles and downloads themselves.
    Form->Timers().Hold();
  }
  // Ends the window as the program does, and writes the settings file.
  void EndForm() {
    Form.reset();
    ASSERT_EQ(Settings->Save(), 0);
  }
  // The place as the user sets it: in the settings, which the window follows.
  void SetPlace(const AppIni::TPlace& Place) override {
    TRoomTest::SetPlace(Place);
    Form->Model().TakePlace();
  }
  // The servers the window's downloads go to.
  void SetHosts(const std::string& Http, const std::string& Ftp) {
    Net.HttpHost = Http;
    Net.FtpHost = Ftp;
    Retriever->SetSettings(Net);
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

  Geomag::TRetrievalSettings Net;
  std::unique_ptr<Geomag::TRetriever> Retriever;
  std::unique_ptr<Main::TMainForm> Form;
};
