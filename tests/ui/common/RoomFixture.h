// A temporary data folder and settings file with a fixed clock: what every room's tests stand on.
// The window's tests add the window (tests/ui/window/UiFixture.h).
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <filesystem>
#include <memory>

#include "geomag/space/DocumentSet.h"
#include "support/Clock.h"
#include "support/Settings.h"
#include "tests/common/TestUtil.h"
#include "ui/model/SnapshotBuilder.h"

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

class TRoomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A help text in the current folder, where the help window looks first.
    TestUtil::WriteFile(Dir.File("help.txt"), "help text\n");
    OldCwd = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(Dir.Dir()));
    SetClock(2023, 10, 9, 12, 0, 0, 0.0);
    Settings = std::make_unique<AppIni::TSettings>(IniFile);
    // Tests never reach the internet: GFZ's service is asked only where a test names a host.
    Settings->Set(AppIni::TKey::GfzHost, std::string());
    ASSERT_EQ(Settings->Save(), 0);
  }
  void TearDown() override { QDir::setCurrent(OldCwd); }
  // The place and the theme as the user sets them, in the settings.
  virtual void SetPlace(const AppIni::TPlace& Place) { Settings->SetPlace(Place); }
  void SetTheme(const std::string& Name) { Change(AppIni::TKey::Theme, Name); }
  // A setting as the user changes it: set and saved, which tells the parts that follow it.
  template <typename TValue>
  void Change(AppIni::TKey Key, const TValue& Value) {
    Settings->Set(Key, Value);
    ASSERT_EQ(Settings->Save(), 0);
  }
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

  TestUtil::TTempDir Dir;
  QString OldCwd;
  std::string IniFile = Dir.File("auroscope.ini");
  TFixedClock Clock;
  Geomag::TDocumentSet Docs{Dir.Dir()};
  std::unique_ptr<AppIni::TSettings> Settings;
};
