// The pointer read-out and the present-Kp label and sign.
#include <map>

#include "tests/ui/common/RoomFixture.h"
#include "ui/words/KpText.h"

using namespace Main;

TEST(KpTexts, ThirdsClassesAndSlots) {
  struct {
    int Thirds;
    QString Text;
  } const Values[] = {{0, "0.00 (0o)"},  {1, "0.33 (0+)"},  {2, "0.67 (1-)"},
                      {6, "2.00 (2o)"},  {11, "3.67 (4-)"}, {13, "4.33 (4+)"},
                      {14, "4.67 (5-)"}, {27, "9.00 (9o)"}, {14 | 64, "4.67 (5-)"},
                      {-1, "-"},         {28, "-"}};
  for (const auto& v : Values) EXPECT_EQ(KpThirdsText(v.Thirds), v.Text) << v.Thirds;
  const QString Classes[] = {"QUIET",    "QUIET",    "QUIET",    "QUIET",    "UNSETTLED",
                             "STORM G1", "STORM G2", "STORM G3", "STORM G4", "STORM G5"};
  for (int Kp = 0; Kp <= 9; ++Kp) EXPECT_EQ(KpClassText(Kp), Classes[Kp]) << Kp;
  EXPECT_EQ(KpClassText(-1), "-");
  EXPECT_EQ(KpClassText(10), "-");
  EXPECT_EQ(SlotText(0), "00-03 UTC");
  EXPECT_EQ(SlotText(3), "09-12 UTC");
  EXPECT_EQ(SlotText(7), "21-00 UTC");
}
