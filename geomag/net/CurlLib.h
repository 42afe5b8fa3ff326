// libcurl opened at the first transfer rather than linked: the program starts without libcurl
// and its TLS libraries (some 26 libraries), which only a download needs. The functions the
// network room calls are looked up once into a table.
#pragma once

#include <curl/curl.h>

#include <string>

namespace Geomag {

// The file opened: Debian's libcurl4 (the package depends on it).
inline constexpr const char* CurlLibraryFile = "libcurl.so.4";

// The libcurl functions the network room calls: curl's names without "curl_", in this program's
// spelling.
#define AUROSCOPE_CURL_FUNCTIONS(X)              \
  X(GlobalInit, curl_global_init)                \
  X(GlobalCleanup, curl_global_cleanup)          \
  X(EasyInit, curl_easy_init)                    \
  X(EasyCleanup, curl_easy_cleanup)              \
  X(EasySetopt, curl_easy_setopt)                \
  X(EasyGetinfo, curl_easy_getinfo)              \
  X(EasyStrerror, curl_easy_strerror)            \
  X(EasyHeader, curl_easy_header)                \
  X(MultiInit, curl_multi_init)                  \
  X(MultiAddHandle, curl_multi_add_handle)       \
  X(MultiRemoveHandle, curl_multi_remove_handle) \
  X(MultiPerform, curl_multi_perform)            \
  X(MultiInfoRead, curl_multi_info_read)         \
  X(MultiPoll, curl_multi_poll)                  \
  X(MultiCleanup, curl_multi_cleanup)            \
  X(Url, curl_url)                               \
  X(UrlSet, curl_url_set)                        \
  X(UrlGet, curl_url_get)                        \
  X(UrlCleanup, curl_url_cleanup)                \
  X(Free, curl_free)                             \
  X(SlistAppend, curl_slist_append)              \
  X(SlistFreeAll, curl_slist_free_all)           \
  X(Getdate, curl_getdate)

struct TCurlLib {
#define AUROSCOPE_CURL_POINTER(Name, Symbol) decltype(&::Symbol) Name = nullptr;
  AUROSCOPE_CURL_FUNCTIONS(AUROSCOPE_CURL_POINTER)
#undef AUROSCOPE_CURL_POINTER
};

// A library opened for its curl functions: the table, or why it could not be had.
struct TCurlOpen {
  TCurlLib Lib;
  bool Ok = false;
  std::string Error;  // the loader's words: a missing file, a missing function
};

// Opens File and looks up every function of the table; Ok false with the loader's words when
// the file or a function is missing. Sets nothing up; the library stays open for the process.
TCurlOpen OpenCurlLibrary(const char* File);

// libcurl (CurlLibraryFile), opened and set up (curl_global_init) by the first call from any
// thread, once for the process; null, on this and every later call, when it could not be.
// CurlLoaded (net/Geomag.h) tells whether it has been opened.
const TCurlLib* CurlLib();

}  // namespace Geomag
