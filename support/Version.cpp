#include "support/Version.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "support/AppIni.h"

namespace Version {

namespace {
TProgramVersion CurrentVersion = {1, 0, 0, 0};
}  // namespace

const TProgramVersion& ProgramVersion() { return CurrentVersion; }
void ResetProgramVersion() { CurrentVersion = {1, 0, 0, 0}; }
namespace {

#ifndef AUROSCOPE_BUILD_DATE
#define AUROSCOPE_BUILD_DATE "2026-12-17"
#endif

// "yyyy-mm-dd" as a date, at compile time.
constexpr TBuildDate DateOf(const char* Text) {
  auto Digits = [Text](int From, int Count) {
    int v = 0;
    for (int i = From; i < From + Count; ++i) v = 10 * v + (Text[i] - '0');
    return v;
  };
  return {static_cast<uint16_t>(Digits(0, 4)), static_cast<uint8_t>(Digits(5, 2)),
          static_cast<uint8_t>(Digits(8, 2))};
}

}  // namespace

const TBuildDate BuildDate = DateOf(AUROSCOPE_BUILD_DATE);

namespace {

// Reads Size bytes at Offset, all or nothing. Plain pread: the printing commands read their own
// file for the version, and the streams' machinery would cost them more than the read.
bool ReadBytes(int Fd, uint64_t Offset, void* Out, size_t Size) {
  auto* p = static_cast<char*>(Out);
  while (Size > 0) {
    const ssize_t n = ::pread(Fd, p, Size, static_cast<off_t>(Offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    Offset += static_cast<uint64_t>(n);
    Size -= static_cast<size_t>(n);
  }
  return true;
}

template <typename T>
bool ReadAt(int Fd, uint64_t Offset, T& Out) {
  return ReadBytes(Fd, Offset, &Out, sizeof(T));
}

// Closes the file however the reading ends.
struct TFileCloser {
  int Fd;
  ~TFileCloser() {
    if (Fd >= 0) ::close(Fd);
  }
};

}  // namespace

bool ReadFileVersionWords(const std::string& Path, uint32_t& MS, uint32_t& LS) {
  try {
    const int f = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC);
    if (f < 0) return false;
    const TFileCloser Closer{f};
    unsigned char Ident[16];
    if (!ReadAt(f, 0, Ident) ||
        std::memcmp(Ident,
                    "\x7F"
                    "ELF",
                    4) != 0 ||
        Ident[4] != 2 || Ident[5] != 1)
      return false;  // only 64-bit little-endian ELF
    uint64_t ShOff;
    uint16_t ShEntSize, ShNum, ShStrNdx;
    if (!ReadAt(f, 0x28, ShOff) || !ReadAt(f, 0x3A, ShEntSize) || !ReadAt(f, 0x3C, ShNum) ||
        !ReadAt(f, 0x3E, ShStrNdx) || ShEntSize < 64 || ShStrNdx >= ShNum)
      return false;
    auto Section = [&](uint16_t i, uint32_t& Name, uint64_t& Off, uint64_t& Size) {
      const uint64_t h = ShOff + uint64_t(i) * ShEntSize;
      return ReadAt(f, h, Name) && ReadAt(f, h + 0x18, Off) && ReadAt(f, h + 0x20, Size);
    };
    uint32_t StrName;
    uint64_t StrOff, StrSize;
    if (!Section(ShStrNdx, StrName, StrOff, StrSize) || StrSize > (1u << 24)) return false;
    std::vector<char> Names(StrSize + 1, '\0');
    if (!ReadBytes(f, StrOff, Names.data(), StrSize)) return false;
    for (uint16_t i = 0; i < ShNum; ++i) {
      uint32_t Name;
      uint64_t Off, Size;
      if (!Section(i, Name, Off, Size)) return false;
      if (Name < StrSize && std::strcmp(&Names[Name], ".auroscope_version") == 0 && Size >= 8) {
        uint32_t Words[2];
        if (!ReadAt(f, Off, Words)) return false;
        MS = Words[0];
        LS = Words[1];
        return true;
      }
    }
  } catch (...) {
  }
  return false;
}

void ApplyFileVersion(uint32_t MS, uint32_t LS) {
  const int64_t Current = (int64_t(CurrentVersion.Major) << 48) |
                          (int64_t(CurrentVersion.Minor) << 32) |
                          (int64_t(CurrentVersion.Release) << 16) | int64_t(CurrentVersion.Build);
  const int64_t File = static_cast<int64_t>((uint64_t(MS) << 32) | uint64_t(LS));
  if (File > Current) {
    CurrentVersion.Major = static_cast<uint8_t>(MS >> 16);
    CurrentVersion.Minor = static_cast<uint8_t>(MS);
    CurrentVersion.Release = static_cast<uint8_t>(LS >> 16);
    CurrentVersion.Build = static_cast<uint8_t>(LS);
  }
}

void ReadFileVersion() {
  uint32_t MS, LS;
  if (ReadFileVersionWords(AppIni::ExecutablePath(), MS, LS)) ApplyFileVersion(MS, LS);
}

void Startup() { ReadFileVersion(); }
void Shutdown() {}

std::string VersionText(const std::string& SepPrm) {
  const std::string Sep = SepPrm.empty() ? "." : SepPrm;
  std::string Text = std::to_string(CurrentVersion.Major) + Sep +
                     std::to_string(CurrentVersion.Minor) + Sep +
                     std::to_string(CurrentVersion.Release);
  if (CurrentVersion.Build != 0) Text += Sep + std::to_string(CurrentVersion.Build);
  return Text;
}

std::string TitleText() {
  char D[32];
  std::snprintf(D, sizeof D, "%4d-%.2d-%.2d", BuildDate.Year, BuildDate.Month, BuildDate.Day);
  return "Auroscope " + VersionText(".") + ", " + D;
}

}  // namespace Version
