// The aurora grid's scanner, behind ReadAuroraGrid (geomag/sky/AuroraGrid.h).
#pragma once

#include <string>

#include "geomag/kp/Reason.h"
#include "geomag/sky/AuroraGrid.h"

namespace Geomag {

// Scans the product's bytes into Grid and returns None, or the reason ReadAuroraGrid documents.
// Grid's times and values are left partly written when the reason is not None.
TReasonCode ScanAuroraGrid(const std::string& Bytes, TAuroraGrid& Grid);

}  // namespace Geomag
