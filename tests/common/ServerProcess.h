// A helper process for tests (local servers): started with pipes, its first output line read,
// ended when the object goes (its standard input is closed, then it is killed if still there).
#pragma once

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace TestUtil {

class TServerProcess {
 public:
  explicit TServerProcess(const std::vector<std::string>& Argv) {
    int In[2], Out[2];
    if (pipe(In) != 0 || pipe(Out) != 0) return;
    Pid_ = fork();
    if (Pid_ == 0) {
      dup2(In[0], 0);
      dup2(Out[1], 1);
      const int Null = open("/dev/null", O_WRONLY);
      if (Null >= 0) dup2(Null, 2);
      close(In[1]);
      close(Out[0]);
      std::vector<char*> Args;
      for (const auto& a : Argv) Args.push_back(const_cast<char*>(a.c_str()));
      Args.push_back(nullptr);
      execv(Args[0], Args.data());
      _exit(127);
    }
    close(In[0]);
    close(Out[1]);
    StdIn_ = In[1];
    StdOut_ = Out[0];
  }
  ~TServerProcess() {
    if (StdIn_ >= 0) close(StdIn_);
    if (StdOut_ >= 0) close(StdOut_);
    if (Pid_ > 0) {
      for (int i = 0; i < 20; ++i) {
        if (waitpid(Pid_, nullptr, WNOHANG) == Pid_) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
      kill(Pid_, SIGKILL);
      waitpid(Pid_, nullptr, 0);
    }
  }
  TServerProcess(const TServerProcess&) = delete;
  TServerProcess& operator=(const TServerProcess&) = delete;

  // The first line the process prints (waits up to TimeoutMs).
  std::string FirstLine(int TimeoutMs = 10000) {
    std::string Line;
    const auto End = std::chrono::steady_clock::now() + std::chrono::milliseconds(TimeoutMs);
    while (std::chrono::steady_clock::now() < End) {
      pollfd p{StdOut_, POLLIN, 0};
      if (poll(&p, 1, 100) <= 0) continue;
      char c;
      if (read(StdOut_, &c, 1) != 1) break;
      if (c == '\n') return Line;
      Line.push_back(c);
    }
    return Line;
  }

 private:
  pid_t Pid_ = -1;
  int StdIn_ = -1;
  int StdOut_ = -1;
};

// A TCP port on 127.0.0.1 that was free a moment ago.
inline int FreePort() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t n = sizeof a;
  getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
  close(s);
  return ntohs(a.sin_port);
}

// Waits until something listens on the port.
inline bool WaitForPort(int Port, int TimeoutMs = 10000) {
  const auto End = std::chrono::steady_clock::now() + std::chrono::milliseconds(TimeoutMs);
  while (std::chrono::steady_clock::now() < End) {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(Port));
    const bool Ok = connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(s);
    if (Ok) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

}  // namespace TestUtil
