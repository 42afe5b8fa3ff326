// Version: the program's version numbers, raised at start-up to the file version stamped into
// the executable, and the title text.
#pragma once

#include <cstdint>
#include <string>

namespace Version {

struct TProgramVersion {
  uint8_t Major, Minor, Release, Build;
};
struct TBuildDate {
  uint16_t Year;
  uint8_t Month, Day;
};

// The version in force: built in 1.0.0.0, raised by ApplyFileVersion.
const TProgramVersion& ProgramVersion();
// Back to the built-in version (for tests).
void ResetProgramVersion();
// The day the program was built, so that a user can place its version.
extern const TBuildDate BuildDate;

// Runs ReadFileVersion.
void Startup();
void Shutdown();

// Reads the file version stamped into the running executable and applies it.
void ReadFileVersion();
// Reads the two file-version words (first and second number in MS, third and fourth in LS, each
// number in 16 bits) from the ELF section ".auroscope_version" of an executable; false when the
// file has no such section or cannot be read.
bool ReadFileVersionWords(const std::string& Path, uint32_t& MS, uint32_t& LS);
// Raises ProgramVersion to MS/LS when that is higher; a lower or equal version changes nothing.
void ApplyFileVersion(uint32_t MS, uint32_t LS);

// "Major.Minor.Release" (and ".Build" when Build is not 0) with Sep; an empty Sep is ".".
std::string VersionText(const std::string& Sep);
// "Auroscope 1.2.0, 2026-12-17": the version and the build's date.
std::string TitleText();

}  // namespace Version

// Stamps the file version A.B.C.D into the executable that uses it (once, in its main file).
#define AUROSCOPE_STAMP_FILE_VERSION(A, B, C, D)                               \
  extern "C" __attribute__((used, section(".auroscope_version")))              \
  const uint32_t AuroscopeFileVersion[2] = {(uint32_t(A) << 16) | uint32_t(B), \
                                            (uint32_t(C) << 16) | uint32_t(D)}
