// Drives TItemString with arbitrary text and an arbitrary series of reads and arguments, and
// checks the position rules after each read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "scan/Item.h"

namespace {

void Check(bool Condition) {
  if (!Condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  if (Size < 8) return 0;
  // The first half of the input steers the reads, the second half is the text (UTF-16 units).
  const size_t OpsSize = Size / 2;
  std::u16string Text;
  // The text is read as little-endian byte pairs. With Size 9, OpsSize is 4, pairs start at 4 and
  // 6, and byte 8 is dropped.
  for (size_t i = OpsSize; i + 1 < Size; i += 2)
    Text.push_back(static_cast<char16_t>(Data[i] | (Data[i + 1] << 8)));
  // The static scanner carries over between inputs, so Init resets it on every run.
  static Item::TItemString Scan;
  Scan.Init(Item::ItemSymbolTab, 128);
  // A signed byte (-128..127) lets negative starts and starts past the text be tried.
  const int32_t Start = static_cast<int8_t>(Data[0]);
  Scan.Assign(Text, Start);
  const int32_t Len = static_cast<int32_t>(Text.size());
  bool ok = Data[1] & 1;
  // Each operation takes three bytes: the opcode, a signed length and a mask.
  for (size_t i = 2; i + 2 < OpsSize; i += 3) {
    const int32_t OldScan = Scan.ScanNdx();
    const int32_t Lng = static_cast<int8_t>(Data[i + 1]);
    const uint8_t Mask = Data[i + 2];
    switch (Data[i] % 10) {
      case 0:
        Scan.GetNext(Lng, Mask);
        break;
      case 1:
        Scan.PeekCurr(Lng, Mask);
        break;
      case 2:
        Scan.PeekNext(Lng, Mask);
        break;
      case 3:
        Scan.PeekUpdate();
        break;
      case 4: {
        int32_t v;
        Scan.GetIntNext(v, ok);
        // A failed integer read must leave ScanNdx where it was and yield 0.
        if (!ok) Check(Scan.ScanNdx() == OldScan && v == 0);
        break;
      }
      case 5: {
        // r and rok are preset to other values, so the check can see a failed read set them.
        double r = 1;
        bool rok = true;
        Scan.GetRealNext(r, rok);
        if (!rok) Check(Scan.ScanNdx() == OldScan && r == 0);
        break;
      }
      case 6: {
        std::u16string Delims(1, static_cast<char16_t>(Data[i + 1]));
        const std::u16string s = Scan.GetStrNext(Delims);
        Check(s.size() <= Text.size());
        break;
      }
      case 7:
        Scan.GetDone();
        break;
      case 8:
        Scan.Init(Item::ItemSymbolTab, Mask);
        break;
      default:
        Scan.Assign(Text, Lng);
        break;
    }
    // After every operation, PeekNdx must not be behind ScanNdx, and ScanNdx must lie in
    // 0..max(Len, max(Start,1)-1). For example, with Len 5 and Start 20 the bound is 19. The bound
    // does not apply when ScanNdx is unchanged or when opcode 9 re-assigns the text.
    Check(Scan.PeekNdx() >= Scan.ScanNdx());
    Check(Scan.ScanNdx() >= 0);
    Check(Scan.ScanNdx() <= std::max(Len, std::max<int32_t>(Start, 1) - 1) ||
          Scan.ScanNdx() == OldScan || Data[i] % 10 == 9);
  }
  return 0;
}
