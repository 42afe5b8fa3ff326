// Kp texts as SWPC writes them: the value in thirds ("4.67"), the thirds notation ("5-"), the
// activity class with its storm level ("STORM G1"), and the three-hour slot ("09-12 UTC"). The
// notation and the slot's hours are the domain's (TKp::Notation, TSlot::HoursText); these put
// them in the user's number form and words.
#pragma once

#include <QString>

#include "geomag/kp/Kp.h"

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
inline QString SlotText(const Geomag::TSlot& Slot) { return SlotText(Slot.Index); }

// The same for a value: "4.67 (5-)"; "-" without a value.
QString KpValueText(const Geomag::TKp& Kp);
// The value alone in the language's number form: "4.67" ("4,67" in German); "-" without a value.
QString KpNumberText(const Geomag::TKp& Kp);
// "STORM G1 (Sturm)"; "-" without a value.
inline QString KpClassLabel(const Geomag::TKp& Kp) { return KpClassLabel(Kp.Whole()); }
// "observed", "estimated" or "predicted" in the user's language.
QString KindWords(Geomag::TKpKind Kind);

}  // namespace Main
