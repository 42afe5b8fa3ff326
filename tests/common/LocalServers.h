// The local test servers of scripts/testservers.py (two HTTP servers and an FTP stub) and a
// real FTP server (Debian's pyftpdlib), with the calls that steer them.
#pragma once

#include <curl/curl.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "tests/common/ServerProcess.h"

namespace TestUtil {

inline std::string UrlEncode(const std::string& s) {
  std::string Out;
  char Buf[4];
  for (unsigned char c : s) {
    if (isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_') {
      Out.push_back(static_cast<char>(c));
    } else {
      snprintf(Buf, sizeof Buf, "%%%02X", c);
      Out += Buf;
    }
  }
  return Out;
}

class TLocalServers {
 public:
  TLocalServers()
      : Proc_({"/usr/bin/python3", std::string(AUROSCOPE_SOURCE_DIR) + "/scripts/testservers.py"}) {
    const std::string Line = Proc_.FirstLine();
    if (sscanf(Line.c_str(), "http=%d http2=%d ftp=%d https=%d", &HttpPort, &Http2Port, &FtpPort,
               &HttpsPort) != 4)
      throw std::runtime_error("test servers did not start: " + Line);
  }

  std::string HttpHost() const { return "127.0.0.1:" + std::to_string(HttpPort); }
  std::string Http2Host() const { return "127.0.0.1:" + std::to_string(Http2Port); }
  std::string FtpHost() const { return "127.0.0.1:" + std::to_string(FtpPort); }
  std::string HttpsHost() const { return "https://127.0.0.1:" + std::to_string(HttpsPort); }

  void Reset() { Call("/_ctl/reset"); }
  void Http(const std::string& Path, const std::string& Mode, const std::string& Body = {},
            const std::string& Extra = {}) {
    Call("/_ctl/http?path=" + UrlEncode(Path) + "&mode=" + Mode + Extra, Body);
  }
  void Ftp(const std::string& Path, const std::string& Mode, const std::string& Body = {},
           const std::string& Extra = {}) {
    Call("/_ctl/ftp?path=" + UrlEncode(Path) + "&mode=" + Mode + Extra, Body);
  }
  void FtpMode(const std::string& Mode) { Call("/_ctl/ftpmode?mode=" + Mode); }
  int Count(const std::string& Key) { return std::stoi(Call("/_ctl/count?key=" + UrlEncode(Key))); }
  std::string FtpLog() { return Call("/_ctl/log"); }

  // GET or POST on the control server; with Agent empty no User-Agent header is sent.
  std::string Call(const std::string& Path, const std::string& Body = {}, bool Post = true,
                   long* Status = nullptr, const char* Agent = "control") {
    std::string Out;
    CURL* h = curl_easy_init();
    const std::string Url = "http://" + HttpHost() + Path;
    curl_easy_setopt(h, CURLOPT_URL, Url.c_str());
    if (Agent != nullptr) curl_easy_setopt(h, CURLOPT_USERAGENT, Agent);
    if (Post) {
      curl_easy_setopt(h, CURLOPT_POSTFIELDS, Body.data());
      curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE, static_cast<long>(Body.size()));
    }
    curl_easy_setopt(h, CURLOPT_TIMEOUT, 10L);
    curl_easy_setopt(
        h, CURLOPT_WRITEFUNCTION, +[](char* d, size_t s, size_t n, void* p) {
          static_cast<std::string*>(p)->append(d, s * n);
          return s * n;
        });
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &Out);
    curl_easy_perform(h);
    if (Status != nullptr) curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, Status);
    curl_easy_cleanup(h);
    return Out;
  }

  int HttpPort = 0, Http2Port = 0, FtpPort = 0, HttpsPort = 0;

 private:
  TServerProcess Proc_;
};

// Debian's pyftpdlib serving a folder read-only to anonymous users.
class TRealFtpServer {
 public:
  explicit TRealFtpServer(const std::string& Root)
      : Port(FreePort()),
        Proc_({"/usr/bin/python3", "-m", "pyftpdlib", "-i", "127.0.0.1", "-p", std::to_string(Port),
               "-d", Root}) {
    if (!WaitForPort(Port)) throw std::runtime_error("pyftpdlib did not start");
  }
  std::string Host() const { return "127.0.0.1:" + std::to_string(Port); }
  int Port;

 private:
  TServerProcess Proc_;
};

// Local servers shared by the tests of one suite: started before its first test, stopped after
// its last. A fixture derives from TSuiteServers<Fixture, Base> (the fixture's own name keeps
// each suite's servers apart) and reaches them as Servers.
template <class Fixture, class Base>
class TSuiteServers : public Base {
 public:
  static void SetUpTestSuite() { Servers = std::make_unique<TLocalServers>(); }
  static void TearDownTestSuite() { Servers.reset(); }

 protected:
  static inline std::unique_ptr<TLocalServers> Servers;
};

}  // namespace TestUtil
