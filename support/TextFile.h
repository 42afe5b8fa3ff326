// Text files as lists of lines, and atomic replacement of stored files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace TextFile {

// Decodes UTF-8 to UTF-16; a byte that is not part of valid UTF-8 is taken as its
// Windows-1252 character, so every byte sequence decodes. A leading byte-order mark is skipped.
std::u16string DecodeText(const std::string& Bytes);
// Encodes UTF-16 to UTF-8 (a lone surrogate becomes U+FFFD).
std::string Utf16ToUtf8(const std::u16string& Text);

// Splits at CR LF, LF or CR; a final line end adds no empty line; an empty text has no lines.
// Byte-order marks (U+FEFF) at the start of a line are dropped, so a second mark or one before
// a later part of a joined file hides nothing.
std::vector<std::u16string> SplitLines(const std::u16string& Text);
// The same lines as views into Text, without a copy of each (Text must outlive them).
std::vector<std::u16string_view> SplitLineViews(std::u16string_view Text);

// Reads a whole regular file; false when it is missing, unreadable or not a regular file (a
// FIFO, a device or a folder is never waited on).
bool ReadFileBytes(const std::string& Path, std::string& Bytes);

enum class TReadResult { Ok, Unreadable, TooLarge };
// The same with a size limit: Ok when the file, at most MaxBytes long, is read into Bytes;
// TooLarge, at once and without reading it, when the file is longer (or grows longer while it
// is read, Bytes then empty); Unreadable where the call above gives false.
TReadResult ReadFileBytes(const std::string& Path, std::string& Bytes, size_t MaxBytes);
// Loads a text file as lines (DecodeText, SplitLines); false when missing or unreadable.
bool LoadLines(const std::string& Path, std::vector<std::u16string>& Lines);

// Replaces Path with Bytes atomically: a temporary file in the same folder is written, flushed
// and renamed over Path. On any failure the previous file stays as it was and false is returned.
bool WriteFileAtomic(const std::string& Path, const std::string& Bytes);

// True for the names TAtomicFileWriter gives its temporary files: "<name>.tmp-<pid>-XXXXXX",
// and "<name>.tmp-XXXXXX" of earlier versions.
bool IsTempFileName(const std::string& Name);
// The writer's process id in a temporary file's name; 0 when the name carries none.
long TempFileWriter(const std::string& Name);
// Removes the temporary files that an interrupted run left in Dir: those not changed for
// MinAgeSeconds (the longest a download and its write can take) whose writer is no longer
// running. Another running instance's file, about to be renamed, stays. The number removed.
int RemoveTempFiles(const std::string& Dir, int MinAgeSeconds = 120);

// A file written piece by piece into a temporary file beside Path and renamed over Path only by
// Commit; destroying it uncommitted removes the temporary file and leaves Path untouched. A
// rename that fails is reported on the diagnostic channel and tried once more.
class TAtomicFileWriter {
 public:
  explicit TAtomicFileWriter(const std::string& Path);
  ~TAtomicFileWriter();
  TAtomicFileWriter(const TAtomicFileWriter&) = delete;
  TAtomicFileWriter& operator=(const TAtomicFileWriter&) = delete;

  bool IsOpen() const { return Fd_ >= 0; }
  bool Write(const char* Data, size_t Size);
  bool Commit();

 private:
  void Discard();
  std::string Path_;
  std::string TempPath_;
  int Fd_ = -1;
  bool Failed_ = false;
};

}  // namespace TextFile
