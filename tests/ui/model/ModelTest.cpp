// The forecast model on its own: it alone reads the stored files (Reload) and the clock (Reload,
// Tick), and tells its views once per new snapshot (Changed) or per new report (ReportsChanged).
#include <QSignalSpy>
#include <filesystem>

#include "tests/ui/common/RoomFixture.h"
#include "ui/model/ForecastModel.h"

using namespace Main;

namespace {

class ModelTest : public TRoomTest {
 protected:
  void SetUp() override {
    TRoomTest::SetUp();
    CopySet("today");
    SetClock(2023, 10, 9, 12, 0, 0, 0.0);
  }
};

Geomag::TRetrievalReport ReportOf(Geomag::TDocOutcome Outcome) {
  Geomag::TRetrievalReport r;
  r.Result = Outcome == Geomag::TDocOutcome::Failed ? 9999 : 0;
  for (auto& d : r.Doc) d.Outcome = Outcome;
  return r;
}

}  // namespace

TEST_F(ModelTest, ReloadReadsTheFilesAndTickOnlyTheClock) {
  TForecastModel Model(nullptr, *Settings, Clock, Docs);
  QSignalSpy Changed(&Model, &TForecastModel::Changed);
  Model.Reload();
  ASSERT_EQ(Changed.count(), 1);
  const TSnapshotPtr First = Model.Snapshot();
  ASSERT_TRUE(First->HasDays());
  EXPECT_EQ(First->Now, Clock.UTCNow());

  // The files go; a minute passes: the instant is new, the documents are the ones read.
  for (const char* f : Geomag::DocumentFileNames) std::filesystem::remove(Dir.File(f));
  SetClock(2023, 10, 9, 12, 1, 0, 0.0);
  Model.Tick();
  EXPECT_EQ(Changed.count(), 2);
  EXPECT_EQ(Model.Snapshot()->Now, Clock.UTCNow());
  EXPECT_TRUE(Model.Snapshot()->HasDays());
  EXPECT_GT(Model.Snapshot()->Cycle, First->Cycle);
  EXPECT_TRUE(First->HasDays()) << "a view's snapshot never changes under it";

  // Only Reload reads the files again.
  Model.Reload();
  EXPECT_FALSE(Model.Snapshot()->HasDays());
  EXPECT_FALSE(Model.Snapshot()->Read.AnyStored);
}

TEST_F(ModelTest, AReportReloadsOnlyWhenSomethingNewArrived) {
  TForecastModel Model(nullptr, *Settings, Clock, Docs);
  Model.Reload();
  QSignalSpy Changed(&Model, &TForecastModel::Changed);
  QSignalSpy Reports(&Model, &TForecastModel::ReportsChanged);
  const struct {
    Geomag::TDocOutcome Outcome;
    bool Reload;
    int Changes, ReportChanges;
  } Cases[] = {
      {Geomag::TDocOutcome::Unchanged, false, 0, 1},
      {Geomag::TDocOutcome::Failed, false, 0, 1},
      {Geomag::TDocOutcome::New, false, 1, 0},
      {Geomag::TDocOutcome::Unchanged, true, 1, 0},  // the user asked: read again
  };
  for (const auto& c : Cases) {
    Changed.clear();
    Reports.clear();
    Model.SetReport(ReportOf(c.Outcome), c.Reload);
    EXPECT_EQ(Changed.count(), c.Changes) << Geomag::OutcomeText(c.Outcome) << c.Reload;
    EXPECT_EQ(Reports.count(), c.ReportChanges) << Geomag::OutcomeText(c.Outcome) << c.Reload;
    ASSERT_TRUE(Model.Snapshot()->HaveReport);
    EXPECT_EQ(Model.Snapshot()->Report.Doc[0].Outcome, c.Outcome);
  }
}

TEST_F(ModelTest, APlaceMakesOneNewSnapshotAndTheSamePlaceNone) {
  TForecastModel Model(nullptr, *Settings, Clock, Docs);
  Model.Reload();
  QSignalSpy Changed(&Model, &TForecastModel::Changed);
  Model.TakePlace();
  EXPECT_EQ(Changed.count(), 0);
  Settings->SetPlace({true, 69.65, 18.96, "Tromsø"});
  Model.TakePlace();
  EXPECT_EQ(Changed.count(), 1);
  EXPECT_TRUE(Model.Snapshot()->Place.Set);
  Model.TakePlace();
  EXPECT_EQ(Changed.count(), 1);
}
