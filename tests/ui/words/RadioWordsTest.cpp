// The radio amateur's numbers in words: the row's forms, longest first, and the whole line.
#include <gtest/gtest.h>

#include "ui/words/Radio.h"

namespace {

TDateTime At(int H, int M) { return DateTime::EncodeDateTime(2023, 10, 9, H, M, 0, 0); }

}  // namespace

TEST(RadioWords, TheRowsFormsAndTheWholeLine) {
  Geomag::TRadioNow r;
  r.Sfi = 130;
  r.A = 12;
  r.ADay = At(0, 0) - 1;
  r.Xray.Has = true;
  r.Xray.Latest = {At(18, 5), 9.99e-6, 18};
  r.Xray.Peak = {At(18, 2), 1.0e-4, 18};
  r.HasScales = true;
  r.Scales = {1, 0, 2, At(18, 4)};
  r.Blackout = 1;
  const Main::TRadioWords w = Main::RadioWords(r, At(18, 6), 0);
  ASSERT_TRUE(w.Any);
  // With a blackout, the forms that name it come before those that leave it out.
  EXPECT_EQ(w.Forms,
            QStringList({"SFI 130 \u00B7 A 12 \u00B7 X-ray C9.9 (peak X1.0 at 18:02) \u00B7 "
                         "R1 S0 G2 \u00B7 R1 radio blackout on the day side",
                         "SFI 130 \u00B7 A 12 \u00B7 X-ray C9.9 (peak X1.0) \u00B7 R1 S0 G2 \u00B7 "
                         "HF blackout",
                         "SFI 130 \u00B7 A 12 \u00B7 C9.9 \u00B7 R1 S0 G2 \u00B7 HF blackout",
                         "SFI 130 \u00B7 A 12 \u00B7 X-ray C9.9 (peak X1.0) \u00B7 R1 S0 G2",
                         "SFI 130 \u00B7 A 12 \u00B7 C9.9 \u00B7 R1 S0 G2"}));
  EXPECT_EQ(w.Whole,
            "Solar flux 130 (the 27-day outlook's for today) \u00B7 A index 12 (Sun 8 Oct) "
            "\u00B7 X-ray C9.9, 1 min ago, peak X1.0 at 18:02 in the last six hours "
            "\u00B7 NOAA scales R1 S0 G2, 2 min ago \u00B7 R1 radio blackout on the day "
            "side");

  // Old X-ray minutes say so; a null scale is a dash; no blackout, no words for it.
  r.Blackout = 0;
  r.Scales.S = -1;
  const Main::TRadioWords Old = Main::RadioWords(r, At(19, 6), 0);
  EXPECT_TRUE(Old.XrayOld);
  EXPECT_EQ(Old.Forms.last(), "SFI 130 \u00B7 A 12 \u00B7 C9.9 old \u00B7 R1 S- G2");
  EXPECT_TRUE(Old.BlackoutWords.isEmpty());
  EXPECT_FALSE(Main::RadioWords(Geomag::TRadioNow{}, At(19, 6), 0).Any);
}
