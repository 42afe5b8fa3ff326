#include <curl/curl.h>

#include "geomag/net/Geomag.h"

namespace Geomag {

void Startup() { curl_global_init(CURL_GLOBAL_DEFAULT); }

void Shutdown() { curl_global_cleanup(); }

}  // namespace Geomag
