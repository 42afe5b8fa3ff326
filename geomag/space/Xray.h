// GOES X-ray flux: SWPC's six-hour product of the primary satellite, the flare class of a flux,
// and the radio blackout level (R) a flux gives on the day side.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "geomag/kp/Reason.h"
#include "support/DateTime.h"

namespace Geomag {

// Where the product lives on the HTTP host, its stored copy, its name in reports, and the
// largest body it may have (six hours of two bands, one object a minute, is about 150 KiB).
constexpr const char* XrayUrlPath = "/json/goes/primary/xrays-6-hour.json";
constexpr const char* XrayFileName = "NowXray.json";
constexpr const char* XrayName = "xray";
constexpr size_t XrayByteCap = 1u << 20;

// A flare class: its letter (A, B, C, M or X) and the flux over the class's base in tenths, cut
// (not rounded): 9.99e-6 W/m² is C with 99 tenths (C9.9), 2.3e-3 is X with 230 (X23).
struct TFlareClass {
  char Letter = 'A';
  int Tenths = 0;
  // "C9.9", "X1.0"; from X10 on the whole number alone ("X23"), as SWPC writes it.
  std::string Text() const;
};
// The class of a flux in W/m² (0.1–0.8 nm): A below 1e-7, B from 1e-7, C from 1e-6, M from
// 1e-5, X from 1e-4.
TFlareClass FlareClassOf(double Flux);
// The radio blackout level R0..R5 of NOAA's space weather scales for a peak flux in W/m².
int RadioBlackoutOf(double Flux);

// One minute of the long band (0.1–0.8 nm), the band flare classes are measured in.
struct TXraySample {
  TDateTime Time = 0;
  double Flux = 0;  // W/m²
  int Satellite = 0;
};

// One reading of the product. Why is None when it was read; Samples are the long band's minutes
// in time order, one per minute: where the primary satellite changed and both wrote the same
// minute, the satellite of the file's newest row is kept. Rows of the short band (0.05–0.4 nm),
// without a time or without a positive finite flux below 1 W/m² are left out.
struct TXrayRead {
  TReason Why;
  std::vector<TXraySample> Samples;
};

// Reads the product's bytes. Reasons as for the other products (Empty, HtmlPage, TruncatedJson,
// NotJson, UnexpectedShape), NoReadableValues without a long-band minute.
TXrayRead ReadXray(const std::string& Bytes);
// As ReadXray, read at the UTC instant Now: a product whose every minute lies more than five
// minutes ahead of Now is refused with DatedAhead, so it never replaces a good stored copy.
TXrayRead ReadXrayAt(const std::string& Bytes, TDateTime Now);

// The present flux and the six hours' peak as at Now.
struct TXrayNow {
  bool Has = false;    // a minute not after Now (five minutes of clock difference allowed)
  TXraySample Latest;  // the newest such minute
  TXraySample Peak;    // the highest of the six hours up to Latest (the earliest of equals)
};
TXrayNow XrayAt(const std::vector<TXraySample>& Samples, TDateTime Now);

}  // namespace Geomag
