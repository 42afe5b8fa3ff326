// A move-only owner of one libcurl easy handle; the destructor cleans it up on every path.
#pragma once

#include <utility>

#include "geomag/net/CurlLib.h"

namespace Geomag {

class TCurlEasy {
 public:
  explicit TCurlEasy(const TCurlLib& Lib) : Lib_(&Lib), Handle_(Lib.EasyInit()) {}
  ~TCurlEasy() {
    if (Handle_ != nullptr) Lib_->EasyCleanup(Handle_);
  }
  TCurlEasy(TCurlEasy&& Other) noexcept
      : Lib_(Other.Lib_), Handle_(std::exchange(Other.Handle_, nullptr)) {}
  TCurlEasy& operator=(TCurlEasy&& Other) noexcept {
    std::swap(Lib_, Other.Lib_);
    std::swap(Handle_, Other.Handle_);
    return *this;
  }
  TCurlEasy(const TCurlEasy&) = delete;
  TCurlEasy& operator=(const TCurlEasy&) = delete;

  CURL* get() const { return Handle_; }
  explicit operator bool() const { return Handle_ != nullptr; }

 private:
  const TCurlLib* Lib_;
  CURL* Handle_;
};

}  // namespace Geomag
