// Kp texts as SWPC writes them: the value in thirds ("4.67"), the thirds notation ("5-"), the
// activity class with its storm level ("STORM G1"), and the three-hour slot ("09-12 UTC").
#pragma once

#include <QString>

namespace Main {

// "4.67 (5-)", "4.33 (4+)", "2.00 (2o)", "0.33 (0+)" for 14, 13, 6 and 1 thirds (a predicted
// flag is ignored); "-" for a negative value or one above 27.
QString KpThirdsText(int Thirds);
// "QUIET", "UNSETTLED", or "STORM G1" .. "STORM G5" for whole Kp 5 .. 9; "-" outside 0..9.
QString KpClassText(int Kp);
// KpClassText with the class word of the user's language beside it where that differs:
// "STORM G1 (Sturm)"; as KpClassText in English.
QString KpClassLabel(int Kp);
// "00-03 UTC" .. "21-00 UTC" for the slots 0 .. 7.
QString SlotText(int TimeNdx);
// The thirds of a table value, or 3 x its whole Kp when it has none; -1 for no value.
int ThirdsOrWhole(int KpValue, int ThirdsValue);

}  // namespace Main
