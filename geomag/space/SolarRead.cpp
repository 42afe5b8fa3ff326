#include "geomag/space/SolarRead.h"

#include "support/TextFile.h"

namespace Geomag {

namespace {

// The stored bytes of one product: false when the file is missing; Why is StoredFileTooLarge for
// a file too large to have come from a download.
bool Stored(const std::string& Path, size_t Cap, std::string& Bytes, TReason& Why) {
  switch (TextFile::ReadFileBytes(Path, Bytes, 4 * Cap)) {
    case TextFile::TReadResult::Unreadable:
      return false;
    case TextFile::TReadResult::TooLarge:
      Why = {TReasonCode::StoredFileTooLarge};
      Bytes.clear();
      return true;
    case TextFile::TReadResult::Ok:
      break;
  }
  return true;
}

}  // namespace

TSolarRead LoadSolar(const std::string& DataDir) {
  TSolarRead r;
  std::string Bytes;
  r.XrayStored = Stored(DataDir + XrayFileName, XrayByteCap, Bytes, r.XrayWhy);
  if (r.XrayStored && r.XrayWhy.Ok()) {
    TXrayRead x = ReadXray(Bytes);
    r.XrayWhy = x.Why;
    r.Xray = std::move(x.Samples);
  }
  Bytes.clear();
  r.ScalesStored = Stored(DataDir + ScalesFileName, ScalesByteCap, Bytes, r.ScalesWhy);
  if (r.ScalesStored && r.ScalesWhy.Ok()) {
    r.Scales = ReadScales(Bytes);
    r.ScalesWhy = r.Scales.Why;
  }
  return r;
}

}  // namespace Geomag

#include <algorithm>

#include "geomag/kp/DayTable.h"

namespace Geomag {

TRadioNow RadioAt(const TDayTable& Table, const TSolarRead& Solar, TDateTime Now) {
  TRadioNow r;
  const TDateTime Today = DateTime::Trunc(Now);
  for (int32_t i = 0; i < Table.UTCDateCount; ++i) {
    const TGeomagUTCDateRec& d = Table.UTCDateTab[i];
    if (d.UTCDate == Today && d.Flux >= 0) r.Sfi = d.Flux;
    if (d.UTCDate <= Today && d.AIndex >= 0) {
      r.A = d.AIndex;
      r.ADay = d.UTCDate;
    }
  }
  r.Xray = XrayAt(Solar.Xray, Now);
  r.HasScales = Solar.HasScales();
  if (r.HasScales) r.Scales = Solar.Scales.Now();
  // An old X-ray minute says nothing of the present blackout.
  if (r.Xray.Has && SampleFresh(r.Xray.Latest.Time, Now))
    r.Blackout = RadioBlackoutOf(r.Xray.Latest.Flux);
  if (r.HasScales) r.Blackout = std::max(r.Blackout, r.Scales.R);
  return r;
}

}  // namespace Geomag
