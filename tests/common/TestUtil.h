// Shared helpers of the test programs: temporary folders and small files.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace TestUtil {

// A fresh folder under /tmp, removed with everything in it when the object goes.
class TTempDir {
 public:
  TTempDir() {
    char Template[] = "/tmp/auroscope-test-XXXXXX";
    Path_ = mkdtemp(Template);
  }
  ~TTempDir() {
    std::error_code ec;
    std::filesystem::remove_all(Path_, ec);
  }
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;
  // The folder with a trailing '/'.
  std::string Dir() const { return Path_ + "/"; }
  std::string File(const std::string& Name) const { return Dir() + Name; }

 private:
  std::string Path_;
};

inline void WriteFile(const std::string& Path, const std::string& Bytes) {
  std::ofstream f(Path, std::ios::binary | std::ios::trunc);
  f << Bytes;
}

inline std::string ReadFile(const std::string& Path) {
  std::ifstream f(Path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

inline bool Exists(const std::string& Path) { return std::filesystem::exists(Path); }

}  // namespace TestUtil
