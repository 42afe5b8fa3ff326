#include "geomag/sky/AuroraGrid.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

#include "geomag/sky/AuroraGridScan.h"

namespace Geomag {

namespace {

enum class TFileRead { Read, Missing, TooLarge };

// Reads a regular file of at most Cap bytes; a larger one is given up once its size (or the
// bytes read so far) shows it, and a FIFO or device is never waited on.
TFileRead ReadCapped(const std::string& Path, size_t Cap, std::string& Bytes) {
  const int Fd = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (Fd < 0) return TFileRead::Missing;
  TFileRead Result = TFileRead::Read;
  struct stat St {};
  if (::fstat(Fd, &St) != 0 || !S_ISREG(St.st_mode)) {
    Result = TFileRead::Missing;
  } else if (static_cast<unsigned long long>(St.st_size) > Cap) {
    Result = TFileRead::TooLarge;
  } else {
    try {
      // One byte more than the size told, to notice a file that grows while it is read.
      Bytes.resize(static_cast<size_t>(St.st_size) + 1);
      size_t Got = 0;
      while (Got < Bytes.size()) {
        const ssize_t n = ::read(Fd, Bytes.data() + Got, Bytes.size() - Got);
        if (n < 0) {
          Result = TFileRead::Missing;
          break;
        }
        if (n == 0) break;
        Got += static_cast<size_t>(n);
        if (Got == Bytes.size() && Got <= Cap) Bytes.resize(std::min(2 * Got, Cap + 1));
      }
      if (Got > Cap) Result = TFileRead::TooLarge;  // it grew past the cap while being read
      Bytes.resize(std::min(Got, Cap));
    } catch (const std::bad_alloc&) {
      Result = TFileRead::TooLarge;
    }
  }
  ::close(Fd);
  return Result;
}

}  // namespace

int TAuroraGrid::At(int Longitude, int Latitude) const {
  const int Lon = (Longitude % AuroraLongitudes + AuroraLongitudes) % AuroraLongitudes;
  const int Lat = std::clamp(Latitude, -90, 90);
  return Values[static_cast<size_t>(Lon * AuroraLatitudes + Lat + 90)];
}

long AuroraGridAgeMinutes(const TAuroraGrid& Grid, TDateTime Now) {
  // Half a second's grace, so that a grid read in the minute of its observation is 0, not -1.
  return static_cast<long>(std::floor((Now - Grid.ObservationTime) * 1440 + 0.5 / 60));
}

bool AuroraGridFresh(const TAuroraGrid& Grid, TDateTime Now) {
  const long Age = AuroraGridAgeMinutes(Grid, Now);
  return Age >= -AuroraGridClockMinutes && Age <= AuroraGridFreshMinutes;
}

TReason AuroraGridTimesAt(const TAuroraGrid& Grid, TDateTime Now) {
  const double Ahead = AuroraGridClockMinutes / 1440.0, Behind = AuroraGridRefusedAfterDays;
  if (Grid.ObservationTime > Now + Ahead || Grid.ForecastTime > Now + Behind)
    return {TReasonCode::GridDatedAhead};
  if (Grid.ObservationTime < Now - Behind || Grid.ForecastTime < Now - Behind)
    return {TReasonCode::GridTooOld};
  return {};
}

namespace {

// Fills r (as made: all zero) from what ReadCapped gave.
void ReadInto(TAuroraGridRead& r, TFileRead Got, const std::string& Bytes) {
  switch (Got) {
    case TFileRead::Read:
      r.Why = {ScanAuroraGrid(Bytes, r.Grid)};
      if (!r.Why.Ok()) r.Grid = TAuroraGrid();
      break;
    case TFileRead::Missing:
      r.Stored = false;
      r.Why = {TReasonCode::FileNotFound};
      break;
    case TFileRead::TooLarge:
      r.Why = {TReasonCode::LargerThan, static_cast<long>(AuroraGridByteCap >> 10)};
      break;
  }
  r.Reason = ReasonText(r.Why);
}

}  // namespace

TAuroraGridRead ReadAuroraGrid(const std::string& Bytes) {
  TAuroraGridRead r;
  ReadInto(r, TFileRead::Read, Bytes);
  return r;
}

std::string CheckAuroraGrid(const std::string& Bytes) { return ReadAuroraGrid(Bytes).Reason; }

TAuroraGridRead LoadAuroraGrid(const std::string& Path) {
  std::string Bytes;
  const TFileRead Got = ReadCapped(Path, AuroraGridByteCap, Bytes);
  TAuroraGridRead r;
  ReadInto(r, Got, Bytes);
  return r;
}

std::shared_ptr<const TAuroraGridRead> LoadSharedAuroraGrid(const std::string& Path) {
  std::string Bytes;
  const TFileRead Got = ReadCapped(Path, AuroraGridByteCap, Bytes);
  if (Got == TFileRead::Missing) {
    // Every missing grid reads alike: one reading made once serves them all.
    static const std::shared_ptr<const TAuroraGridRead> NotStored = [] {
      auto r = std::make_shared<TAuroraGridRead>();
      ReadInto(*r, TFileRead::Missing, {});
      return r;
    }();
    return NotStored;
  }
  // Read in place: the table is neither copied nor moved.
  auto r = std::make_shared<TAuroraGridRead>();
  ReadInto(*r, Got, Bytes);
  return r;
}

}  // namespace Geomag
