// A move-only owner of one libcurl easy handle; the destructor cleans it up on every path.
#pragma once

#include <curl/curl.h>

#include <utility>

namespace Geomag {

class TCurlEasy {
 public:
  TCurlEasy() : Handle_(curl_easy_init()) {}
  ~TCurlEasy() {
    if (Handle_ != nullptr) curl_easy_cleanup(Handle_);
  }
  TCurlEasy(TCurlEasy&& Other) noexcept : Handle_(std::exchange(Other.Handle_, nullptr)) {}
  TCurlEasy& operator=(TCurlEasy&& Other) noexcept {
    std::swap(Handle_, Other.Handle_);
    return *this;
  }
  TCurlEasy(const TCurlEasy&) = delete;
  TCurlEasy& operator=(const TCurlEasy&) = delete;

  CURL* get() const { return Handle_; }
  explicit operator bool() const { return Handle_ != nullptr; }

 private:
  CURL* Handle_;
};

}  // namespace Geomag
