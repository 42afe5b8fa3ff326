// One document reader (or ProcessFiles on three documents) over arbitrary file contents; the
// day table must stay ascending with one record per date and only valid Kp values.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "tests/common/TestUtil.h"
#include "tests/geomag/GeomagAccess.h"

namespace {

void Check(bool Condition) {
  if (!Condition) __builtin_trap();
}

// The valid values are -1 (none), 0..9, or KpPredicted (64) added to 0..9, which gives 64..73.
bool ValidKp(int8_t v) { return v == -1 || (v >= 0 && v <= 9) || (v >= 64 && v <= 73); }

const std::string& Folder() {
  // The folder is made once per process and reused by every input, and each input overwrites its
  // files.
  static const std::string Dir = [] {
    char Template[] = "/tmp/auroscope-fuzz-XXXXXX";
    return std::string(mkdtemp(Template)) + "/";
  }();
  return Dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  using namespace Geomag;
  const std::string Bytes(reinterpret_cast<const char*>(Data), Size);
  TDayTable Table;
  int Result;
#if defined(FUZZ_READER_process)
  // Three documents separated by form feeds: history, forecast, outlook.
  const TDocumentSet Docs(Folder());
  std::string Parts[3];
  size_t p = 0;
  // Splitting "a\fb": Parts[0] is "a" and p becomes 2; no second form feed is found, so Parts[1]
  // is "b" and p becomes 3; Parts[2] is then "". The third part keeps everything after the second
  // form feed, including any further form feeds.
  for (int i = 0; i < 3; ++i) {
    const size_t e = i < 2 ? Bytes.find('\f', p) : std::string::npos;
    Parts[i] =
        Bytes.substr(std::min(p, Bytes.size()), e == std::string::npos ? std::string::npos : e - p);
    p = e == std::string::npos ? Bytes.size() : e + 1;
  }
  for (int i = 0; i < 3; ++i) TestUtil::WriteFile(Docs.Path(DocKinds[i]), Parts[i]);
  const TDocumentsRead Read = Docs.Load();
  Result = Read.Result;
  Table = Read.Table;
#else
  const std::string Path = Folder() + "doc.txt";
  TestUtil::WriteFile(Path, Bytes);
#if defined(FUZZ_READER_history)
  Result = ReadHistory(Table, Path);
#elif defined(FUZZ_READER_forecast)
  Result = ReadForecast(Table, Path);
#else
  Result = ReadOutlook(Table, Path);
#endif
#endif
  // A reader returns only 0 or 9999.
  Check(Result == 0 || Result == 9999);
  Check(Table.UTCDateCount >= 0 && Table.UTCDateCount <= UTCDateTabSize);
  for (int32_t i = 0; i < Table.UTCDateCount; ++i) {
    const auto& r = Table.UTCDateTab[i];
    // Each date must be nonzero and a whole day.
    Check(r.UTCDate != 0 && r.UTCDate == DateTime::Trunc(r.UTCDate));
    // A strictly ascending order also rules out a duplicate date.
    if (i > 0) Check(Table.UTCDateTab[i - 1].UTCDate < r.UTCDate);
    for (int8_t v : r.Segment) Check(ValidKp(v));
    Check(ValidKp(r.MaxKp));
  }
  return 0;
}
