#include "support/TextFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <limits>

#include "support/Debug.h"

namespace TextFile {

namespace {

// Windows-1252 characters of the bytes 0x80 to 0x9F; the five undefined bytes keep their value.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t Cp1252(unsigned char b) {
  return (b >= 0x80 && b <= 0x9F) ? Cp1252High[b - 0x80] : char16_t(b);
}

// Length of the valid UTF-8 sequence at i, with its code point; 0 when it is not valid.
size_t Utf8Sequence(const std::string& s, size_t i, char32_t& cp) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  size_t n;
  char32_t min;
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  } else if ((b0 & 0xE0) == 0xC0) {
    n = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    n = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    n = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

}  // namespace

std::u16string DecodeText(const std::string& Bytes) {
  // At most one code unit per byte, so the result fits in a buffer of the input's size.
  std::u16string Out(Bytes.size(), u'\0');
  size_t o = 0;
  size_t i = 0;
  if (Bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) i = 3;
  while (i < Bytes.size()) {
    const auto b = static_cast<unsigned char>(Bytes[i]);
    if (b < 0x80) {  // the common ASCII case
      Out[o++] = b;
      ++i;
      continue;
    }
    char32_t cp;
    const size_t n = Utf8Sequence(Bytes, i, cp);
    if (n == 0) {
      Out[o++] = Cp1252(b);
      ++i;
    } else if (cp >= 0x10000) {
      cp -= 0x10000;
      Out[o++] = static_cast<char16_t>(0xD800 + (cp >> 10));
      Out[o++] = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
      i += n;
    } else {
      Out[o++] = static_cast<char16_t>(cp);
      i += n;
    }
  }
  Out.resize(o);
  return Out;
}

std::string Utf16ToUtf8(const std::u16string& Text) {
  std::string Out;
  Out.reserve(Text.size());
  for (size_t i = 0; i < Text.size(); ++i) {
    char32_t cp = Text[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < Text.size() && Text[i + 1] >= 0xDC00 &&
        Text[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (Text[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;
    }
    if (cp < 0x80) {
      Out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      Out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      Out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      Out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      Out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      Out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      Out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      Out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      Out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      Out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return Out;
}

std::vector<std::u16string_view> SplitLineViews(std::u16string_view Text) {
  std::vector<std::u16string_view> Lines;
  const auto Add = [&Lines](std::u16string_view Line) {
    const size_t Marks = Line.find_first_not_of(u'\uFEFF');
    Lines.push_back(Marks == std::u16string_view::npos ? Line.substr(Line.size())
                                                       : Line.substr(Marks));
  };
  size_t Start = 0, i = 0;
  while (i < Text.size()) {
    const char16_t c = Text[i];
    if (c == u'\r' || c == u'\n') {
      Add(Text.substr(Start, i - Start));
      if (c == u'\r' && i + 1 < Text.size() && Text[i + 1] == u'\n') ++i;
      Start = ++i;
    } else {
      ++i;
    }
  }
  if (Start < Text.size()) Add(Text.substr(Start));
  return Lines;
}

std::vector<std::u16string> SplitLines(const std::u16string& Text) {
  const auto Views = SplitLineViews(Text);
  return std::vector<std::u16string>(Views.begin(), Views.end());
}

TReadResult ReadFileBytes(const std::string& Path, std::string& Bytes, size_t MaxBytes) {
  try {
    // Non-blocking, so that a FIFO put in a document's place cannot hold the open; anything
    // but a regular file (a FIFO, a device, a folder) is unreadable.
    const int Fd = open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (Fd < 0) return TReadResult::Unreadable;
    struct stat st;
    if (fstat(Fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      close(Fd);
      return TReadResult::Unreadable;
    }
    Bytes.clear();
    if (static_cast<unsigned long long>(st.st_size) > MaxBytes) {
      close(Fd);
      return TReadResult::TooLarge;
    }
    Bytes.reserve(static_cast<size_t>(st.st_size));
    char Buf[65536];
    for (;;) {
      const ssize_t n = read(Fd, Buf, sizeof Buf);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        close(Fd);
        return TReadResult::Unreadable;
      }
      if (n == 0) break;
      if (static_cast<size_t>(n) > MaxBytes - Bytes.size()) {
        close(Fd);
        Bytes.clear();
        return TReadResult::TooLarge;
      }
      Bytes.append(Buf, static_cast<size_t>(n));
    }
    close(Fd);
    return TReadResult::Ok;
  } catch (...) {
    return TReadResult::Unreadable;
  }
}

bool ReadFileBytes(const std::string& Path, std::string& Bytes) {
  return ReadFileBytes(Path, Bytes, std::numeric_limits<size_t>::max()) == TReadResult::Ok;
}

bool LoadLines(const std::string& Path, std::vector<std::u16string>& Lines) {
  std::string Bytes;
  if (!ReadFileBytes(Path, Bytes)) return false;
  try {
    Lines = SplitLines(DecodeText(Bytes));
  } catch (...) {
    return false;
  }
  return true;
}

TAtomicFileWriter::TAtomicFileWriter(const std::string& Path) : Path_(Path) {
  std::string Template = Path + ".tmp-" + std::to_string(getpid()) + "-XXXXXX";
  Fd_ = mkstemp(Template.data());
  if (Fd_ >= 0) {
    TempPath_ = Template;
    fchmod(Fd_, 0644);
  }
}

TAtomicFileWriter::~TAtomicFileWriter() { Discard(); }

void TAtomicFileWriter::Discard() {
  if (Fd_ >= 0) {
    close(Fd_);
    Fd_ = -1;
  }
  if (!TempPath_.empty()) {
    unlink(TempPath_.c_str());
    TempPath_.clear();
  }
}

bool TAtomicFileWriter::Write(const char* Data, size_t Size) {
  if (Fd_ < 0 || Failed_) return false;
  while (Size > 0) {
    const ssize_t n = ::write(Fd_, Data, Size);
    if (n < 0) {
      if (errno == EINTR) continue;
      Failed_ = true;
      return false;
    }
    Data += n;
    Size -= static_cast<size_t>(n);
  }
  return true;
}

bool TAtomicFileWriter::Commit() {
  if (Fd_ < 0 || Failed_) {
    Discard();
    return false;
  }
  const bool Synced = fsync(Fd_) == 0;
  const bool Closed = close(Fd_) == 0;
  Fd_ = -1;
  bool Renamed = Synced && Closed && rename(TempPath_.c_str(), Path_.c_str()) == 0;
  if (Synced && Closed && !Renamed) {
    Debug::DebugWriteln("cannot rename " + TempPath_ + " to " + Path_ + ": " +
                        std::strerror(errno) + "; trying once more");
    Renamed = rename(TempPath_.c_str(), Path_.c_str()) == 0;
  }
  if (!Renamed) {
    Discard();
    return false;
  }
  TempPath_.clear();
  return true;
}

bool WriteFileAtomic(const std::string& Path, const std::string& Bytes) {
  TAtomicFileWriter w(Path);
  return w.Write(Bytes.data(), Bytes.size()) && w.Commit();
}

}  // namespace TextFile

namespace TextFile {

namespace {

// The "<pid>-XXXXXX" or "XXXXXX" after ".tmp-", if Name ends so; 0 for the old form, -1 for no
// temporary name at all.
long ParseTempName(const std::string& Name) {
  const auto p = Name.rfind(".tmp-");
  if (p == std::string::npos || p == 0 || Name.size() - p < 11) return -1;
  for (size_t i = Name.size() - 6; i < Name.size(); ++i) {
    const char c = Name[i];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return -1;
  }
  if (Name.size() - p == 11) return 0;
  const std::string Pid = Name.substr(p + 5, Name.size() - 7 - (p + 5));
  if (Name[Name.size() - 7] != '-' || Pid.empty() || Pid.size() > 9 ||
      Pid.find_first_not_of("0123456789") != std::string::npos)
    return -1;
  return std::stol(Pid);
}

}  // namespace

bool IsTempFileName(const std::string& Name) { return ParseTempName(Name) >= 0; }

long TempFileWriter(const std::string& Name) { return std::max(0L, ParseTempName(Name)); }

int RemoveTempFiles(const std::string& Dir, int MinAgeSeconds) {
  // The system's calls directly: every start, the printing commands' too, runs this, and
  // std::filesystem's machinery would cost each of them more memory than the work.
  int Removed = 0;
  DIR* d = ::opendir(Dir.c_str());
  if (d == nullptr) return 0;
  const int DirFd = ::dirfd(d);
  const time_t Now = ::time(nullptr);
  while (const dirent* e = ::readdir(d)) {
    const std::string Name = e->d_name;
    if (!IsTempFileName(Name)) continue;
    struct stat St;
    if (::fstatat(DirFd, e->d_name, &St, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(St.st_mode) ||
        Now - St.st_mtime < MinAgeSeconds)
      continue;
    // A writer that still runs may yet rename its file.
    const long Pid = TempFileWriter(Name);
    if (Pid > 0 && (kill(static_cast<pid_t>(Pid), 0) == 0 || errno == EPERM)) continue;
    if (::unlinkat(DirFd, e->d_name, 0) == 0) ++Removed;
  }
  ::closedir(d);
  return Removed;
}

}  // namespace TextFile
