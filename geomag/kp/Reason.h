// Why a download, a document or a product failed, as a code with its figures, so that the
// interface can put it in the user's language; ReasonText gives the English words the
// diagnostic channel, the tests and the command line's JSON use.
#pragma once

#include <string>

namespace Geomag {

enum class TReasonCode {
  None,
  Cancelled,
  ConnectionTimedOut,
  NoAnswer,
  NoDataFor,   // Value: milliseconds of silence
  LargerThan,  // Value: the cap in KiB
  HttpStatus,  // Value: the status code
  ConnectionRefused,
  CannotConnect,
  HostNotFound,
  NotCompleteWithin,  // Value: milliseconds
  CertificateNotTrusted,
  SecureConnectionFailed,
  FtpLoginRefused,
  FileNotFound,
  FolderNotFound,
  TooManyRedirects,
  UnsupportedAddress,
  TransferCutOff,
  BadCompressedData,
  HeadersTooLarge,
  OutOfMemory,
  TimeLimitReached,
  UnchangedWithoutCopy,
  CannotStore,   // Text: the file's name
  NotADocument,  // Value: the document kind (0 history, 1 forecast, 2 outlook); Detail
  Empty,
  HtmlPage,
  TruncatedJson,
  NotJson,
  UnexpectedShape,
  NoReadableValues,
  // The aurora grid's times against the clock.
  GridDatedAhead,
  GridTooOld,
  // A stored file far larger than any download, left unread.
  StoredFileTooLarge,
  // A product whose every row lies ahead of the clock.
  DatedAhead,
  // A forecast for a place other than the one asked for.
  OtherPlace,
  // A redirect to another host, or from https to http.
  RedirectRefused,
  // The download library could not be loaded. Text: its file's name.
  NoDownloadLibrary,
  Other,  // Text: the transfer library's own words
};

// What made a text not its document (Detail of NotADocument).
enum class TNotDocument { Plain = 0, NulBytes = 1, Markup = 2, KpTableIncomplete = 3 };

struct TReason {
  TReason() = default;
  TReason(TReasonCode c, long v = 0, TNotDocument d = TNotDocument::Plain, std::string t = {})
      : Code(c), Value(v), Detail(d), Text(std::move(t)) {}
  TReasonCode Code = TReasonCode::None;
  long Value = 0;
  TNotDocument Detail = TNotDocument::Plain;
  std::string Text;
  bool Ok() const { return Code == TReasonCode::None; }
};

// "HTTP 404", "no data for 5 s", "not a 3-day forecast: markup", …; "" for None.
std::string ReasonText(const TReason& Reason);

// The one table of a reason's words: the English pattern, in which %1 stands for the figure,
// with a note for translators. The interface translates the same patterns (context "Words"),
// so the English of the log and the JSON and the user's words never drift apart.
enum class TFigure { None, Number, Milliseconds, Text };
struct TReasonWords {
  TReasonCode Code;
  const char* Pattern;
  const char* Comment;  // "" for none
  TFigure Figure;
};
// The words of a code (NotADocument's are its kind's and detail's below); Other's pattern is "%1",
// its text.
const TReasonWords& ReasonWordsOf(TReasonCode Code);
// "not a 3-day forecast", by document kind (0 history, 1 forecast, 2 outlook; others as 0).
const char* NotADocumentPattern(long Kind);
// "%1: NUL bytes", by detail ("%1" for Plain); the comment for translators.
const char* NotDocumentDetailPattern(TNotDocument Detail);
inline constexpr const char* NotDocumentDetailComment = "%1 says which document it is not";
// "%1 s" for whole seconds, else "%1 ms"; with the figure to put in.
struct TDuration {
  const char* Pattern;
  const char* Comment;
  long Figure;
};
TDuration DurationWords(long Milliseconds);
// A pattern with its %1 replaced by Figure.
std::string FillPattern(const char* Pattern, const std::string& Figure);

}  // namespace Geomag
