// The local test servers of scripts/testservers.py (two HTTP servers and an FTP stub) and a
// real FTP server (Debian's pyftpdlib), with the calls that steer them.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdlib>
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

  // GET or POST on the control server; with Agent null no User-Agent header is sent. A plain
  // socket, not libcurl: the window's tests see when the program itself loads libcurl.
  std::string Call(const std::string& Path, const std::string& Body = {}, bool Post = true,
                   long* Status = nullptr, const char* Agent = "control") {
    std::string Request = (Post ? "POST " : "GET ") + Path + " HTTP/1.1\r\nHost: " + HttpHost() +
                          "\r\nConnection: close\r\n";
    if (Agent != nullptr) Request += std::string("User-Agent: ") + Agent + "\r\n";
    if (Post) Request += "Content-Length: " + std::to_string(Body.size()) + "\r\n";
    Request += "\r\n" + (Post ? Body : std::string());
    const std::string Answer = Exchange(HttpPort, Request);
    const size_t End = Answer.find("\r\n\r\n");
    if (Status != nullptr)
      *Status =
          Answer.size() > 12 && Answer.starts_with("HTTP/") ? std::atol(Answer.c_str() + 9) : 0;
    return End == std::string::npos ? std::string() : Answer.substr(End + 4);
  }

  int HttpPort = 0, Http2Port = 0, FtpPort = 0, HttpsPort = 0;

 private:
  // Sends Request to 127.0.0.1:Port and returns all that comes back until the server closes
  // (10 s at most); "" when it cannot connect.
  static std::string Exchange(int Port, const std::string& Request) {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) return {};
    timeval Limit{10, 0};
    setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &Limit, sizeof Limit);
    setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &Limit, sizeof Limit);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(Port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string Out;
    if (connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
      for (size_t Sent = 0; Sent < Request.size();) {
        const ssize_t n = send(s, Request.data() + Sent, Request.size() - Sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        Sent += static_cast<size_t>(n);
      }
      char Buf[4096];
      for (ssize_t n; (n = recv(s, Buf, sizeof Buf, 0)) > 0;)
        Out.append(Buf, static_cast<size_t>(n));
    }
    close(s);
    return Out;
  }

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
