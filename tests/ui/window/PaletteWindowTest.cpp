// The colour-blind-safe palette from the settings in the window, and its README picture.
#include <array>
#include <cmath>

#include "tests/ui/window/UiFixture.h"

using namespace Main;

TEST_F(UiTest, TheSafePaletteFromTheSettingsAndItsPicture) {
  TestUtil::WriteFile(IniFile, "[Display]\nPalette=safe\n");
  CopySet("today");
  SetClock(2023, 10, 9, 14, 5, 0, 2);
  MakeForm();
  Cycle(0);
  EXPECT_EQ(Px(32, 154), SafeClassColorTab[1]);  // 7 Oct slot 0: observed 4.00, UNSETTLED
  EXPECT_EQ(Form->PresentKp().Picture().Pixel(0, 0), SafeClassColorTab[1]);  // the present 4.00
  // The README's picture of the palette.
  const char* Env = std::getenv("AUROSCOPE_RENDER_DOCS");
  const QString Out =
      Env != nullptr ? QString::fromLocal8Bit(Env) : QString::fromStdString(Dir.Dir());
  Form->show();
  QCoreApplication::processEvents();
  ASSERT_TRUE(Form->grab().toImage().save(Out + "/safe-palette.png"));
  // The class is never told by colour alone: the sign and the read-out name it.
  Form->ChartView().PointerAt(34, 154);
  EXPECT_TRUE(Status().contains("UNSETTLED")) << Status().toStdString();
}
