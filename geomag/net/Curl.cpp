// libcurl opened on demand, and the network's global clean-up.
#include <dlfcn.h>

#include <atomic>
#include <string>
#include <type_traits>

#include "geomag/net/CurlLib.h"
#include "geomag/net/Geomag.h"

namespace Geomag {

namespace {

// The process's one libcurl: opened once (a magic static, so the first of several download
// threads opens it and the others wait), never closed, since its TLS libraries keep handlers
// registered for the process's exit.
struct TProcessCurl {
  TCurlOpen Open = OpenCurlLibrary(CurlLibraryFile);
  bool SetUp = Open.Ok && Open.Lib.GlobalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK;
};

std::atomic<bool>& Loaded() {
  static std::atomic<bool> Flag{false};
  return Flag;
}

}  // namespace

TCurlOpen OpenCurlLibrary(const char* File) {
  TCurlOpen Out;
  dlerror();
  void* Handle = dlopen(File, RTLD_NOW | RTLD_LOCAL);
  if (Handle == nullptr) {
    const char* Why = dlerror();
    Out.Error = Why != nullptr ? Why : File;
    return Out;
  }
  bool Complete = true;
  const auto Find = [&](auto& Pointer, const char* Symbol) {
    Pointer = reinterpret_cast<std::remove_reference_t<decltype(Pointer)>>(dlsym(Handle, Symbol));
    if (Pointer == nullptr && Complete) {
      Complete = false;
      Out.Error = std::string(File) + ": no " + Symbol;
    }
  };
#define AUROSCOPE_CURL_FIND(Name, Symbol) Find(Out.Lib.Name, #Symbol);
  AUROSCOPE_CURL_FUNCTIONS(AUROSCOPE_CURL_FIND)
#undef AUROSCOPE_CURL_FIND
  Out.Ok = Complete;
  return Out;
}

const TCurlLib* CurlLib() {
  static const TProcessCurl Curl;
  Loaded().store(Curl.Open.Ok);
  return Curl.SetUp ? &Curl.Open.Lib : nullptr;
}

bool CurlLoaded() { return Loaded().load(); }

void Shutdown() {
  if (const TCurlLib* Lib = CurlLoaded() ? CurlLib() : nullptr) Lib->GlobalCleanup();
}

}  // namespace Geomag
