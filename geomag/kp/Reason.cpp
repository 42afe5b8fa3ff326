#include "geomag/kp/Reason.h"

#include <iterator>

// The translation tools read this file too and collect the texts marked so; for the program it
// is the text and its comment.
#define QT_TRANSLATE_NOOP3(Context, Text, Comment) Text, Comment
#define QT_TRANSLATE_NOOP(Context, Text) Text

namespace Geomag {

namespace {

using C = TReasonCode;
using F = TFigure;

constexpr TReasonWords ReasonTab[] = {
    {C::None, QT_TRANSLATE_NOOP("Words", ""), "", F::None},
    {C::Cancelled, QT_TRANSLATE_NOOP("Words", "cancelled"), "", F::None},
    {C::ConnectionTimedOut, QT_TRANSLATE_NOOP("Words", "connection timed out"), "", F::None},
    {C::NoAnswer, QT_TRANSLATE_NOOP("Words", "no answer from the server"), "", F::None},
    //: %1 how long no data came, as 5 s
    {C::NoDataFor, QT_TRANSLATE_NOOP("Words", "no data for %1"), "", F::Milliseconds},
    //: %1 the size limit in kibibytes, as 512
    {C::LargerThan, QT_TRANSLATE_NOOP("Words", "larger than %1 KiB"), "", F::Number},
    {C::HttpStatus, QT_TRANSLATE_NOOP3("Words", "HTTP %1", "an HTTP status code such as 404"),
     F::Number},
    {C::ConnectionRefused, QT_TRANSLATE_NOOP("Words", "connection refused"), "", F::None},
    {C::CannotConnect, QT_TRANSLATE_NOOP("Words", "cannot connect"), "", F::None},
    {C::HostNotFound, QT_TRANSLATE_NOOP("Words", "host not found"), "", F::None},
    //: %1 the time limit of the whole transfer, as 60 s
    {C::NotCompleteWithin, QT_TRANSLATE_NOOP("Words", "not complete within %1"), "",
     F::Milliseconds},
    {C::CertificateNotTrusted, QT_TRANSLATE_NOOP("Words", "certificate not trusted"), "", F::None},
    {C::SecureConnectionFailed, QT_TRANSLATE_NOOP("Words", "secure connection failed"), "",
     F::None},
    {C::FtpLoginRefused, QT_TRANSLATE_NOOP("Words", "FTP login refused"), "", F::None},
    {C::FileNotFound, QT_TRANSLATE_NOOP("Words", "file not found"), "", F::None},
    {C::FolderNotFound, QT_TRANSLATE_NOOP("Words", "folder not found"), "", F::None},
    {C::TooManyRedirects, QT_TRANSLATE_NOOP("Words", "too many redirects"), "", F::None},
    {C::UnsupportedAddress, QT_TRANSLATE_NOOP("Words", "unsupported address"), "", F::None},
    {C::TransferCutOff, QT_TRANSLATE_NOOP("Words", "transfer cut off"), "", F::None},
    {C::BadCompressedData, QT_TRANSLATE_NOOP("Words", "bad compressed data"), "", F::None},
    {C::HeadersTooLarge, QT_TRANSLATE_NOOP("Words", "answer headers too large"), "", F::None},
    {C::OutOfMemory, QT_TRANSLATE_NOOP("Words", "out of memory"), "", F::None},
    {C::TimeLimitReached, QT_TRANSLATE_NOOP("Words", "time limit reached"), "", F::None},
    {C::UnchangedWithoutCopy,
     QT_TRANSLATE_NOOP("Words", "server said unchanged, but no stored copy"), "", F::None},
    {C::CannotStore, QT_TRANSLATE_NOOP3("Words", "cannot store %1", "%1 is a file name"), F::Text},
    {C::NotADocument, "%1", "", F::Text},
    {C::Empty, QT_TRANSLATE_NOOP3("Words", "empty", "a downloaded product with nothing in it"),
     F::None},
    {C::HtmlPage, QT_TRANSLATE_NOOP("Words", "an HTML page, not JSON"), "", F::None},
    {C::TruncatedJson, QT_TRANSLATE_NOOP("Words", "truncated JSON"), "", F::None},
    {C::NotJson, QT_TRANSLATE_NOOP("Words", "not JSON"), "", F::None},
    {C::UnexpectedShape,
     QT_TRANSLATE_NOOP3("Words", "unexpected shape", "a JSON product laid out in an unknown way"),
     F::None},
    {C::NoReadableValues, QT_TRANSLATE_NOOP("Words", "no readable values"), "", F::None},
    {C::GridDatedAhead,
     QT_TRANSLATE_NOOP3("Words", "dated ahead of this computer's clock",
                        "a downloaded aurora forecast whose time lies in the future"),
     F::None},
    {C::GridTooOld,
     QT_TRANSLATE_NOOP3("Words", "more than a day old",
                        "a downloaded aurora forecast observed over a day ago"),
     F::None},
    {C::StoredFileTooLarge, QT_TRANSLATE_NOOP("Words", "stored file too large"), "", F::None},
    {C::DatedAhead, QT_TRANSLATE_NOOP("Words", "every row dated ahead of the clock"), "", F::None},
    {C::OtherPlace,
     QT_TRANSLATE_NOOP3("Words", "forecast for another place",
                        "the weather service answered for a place other than the one asked for"),
     F::None},
    {C::RedirectRefused,
     QT_TRANSLATE_NOOP3("Words", "redirected to another host",
                        "the server sent the request to another host, or from https to http"),
     F::None},
    //: %1 the file name of the library that downloads, as libcurl.so.4
    {C::NoDownloadLibrary,
     QT_TRANSLATE_NOOP3("Words", "download library %1 not available",
                        "the library is missing or damaged; %1 its file name"),
     F::Text},
    {C::Other, "%1", "", F::Text},
};

constexpr const char* NotADocumentTab[3] = {
    QT_TRANSLATE_NOOP("Words", "not a daily geomagnetic indices document"),
    QT_TRANSLATE_NOOP("Words", "not a 3-day forecast"),
    QT_TRANSLATE_NOOP("Words", "not a 27-day outlook"),
};

}  // namespace

const TReasonWords& ReasonWordsOf(TReasonCode Code) {
  for (const auto& w : ReasonTab) {
    if (w.Code == Code) return w;
  }
  return ReasonTab[std::size(ReasonTab) - 1];  // Other: the text as it stands
}

const char* NotADocumentPattern(long Kind) {
  return NotADocumentTab[Kind >= 0 && Kind < 3 ? Kind : 0];
}

const char* NotDocumentDetailPattern(TNotDocument Detail) {
  // The text of a text marked with its comment.
  auto Text = [](const char* t, const char*) { return t; };
  switch (Detail) {
    case TNotDocument::NulBytes:
      return Text(QT_TRANSLATE_NOOP3("Words", "%1: NUL bytes", "%1 says which document it is not"));
    case TNotDocument::Markup:
      return Text(QT_TRANSLATE_NOOP3("Words", "%1: markup", "%1 says which document it is not"));
    case TNotDocument::KpTableIncomplete:
      return Text(QT_TRANSLATE_NOOP3("Words", "%1: Kp table incomplete",
                                     "%1 says which document it is not"));
    case TNotDocument::Plain:
      break;
  }
  return "%1";
}

TDuration DurationWords(long Ms) {
  if (Ms % 1000 == 0) return {QT_TRANSLATE_NOOP3("Words", "%1 s", "seconds"), Ms / 1000};
  return {QT_TRANSLATE_NOOP3("Words", "%1 ms", "milliseconds"), Ms};
}

std::string FillPattern(const char* Pattern, const std::string& Figure) {
  std::string s = Pattern;
  const size_t At = s.find("%1");
  if (At != std::string::npos) s.replace(At, 2, Figure);
  return s;
}

std::string ReasonText(const TReason& r) {
  if (r.Code == C::NotADocument)
    return FillPattern(NotDocumentDetailPattern(r.Detail), NotADocumentPattern(r.Value));
  const TReasonWords& w = ReasonWordsOf(r.Code);
  switch (w.Figure) {
    case F::None:
      return w.Pattern;
    case F::Number:
      return FillPattern(w.Pattern, std::to_string(r.Value));
    case F::Milliseconds: {
      const TDuration d = DurationWords(r.Value);
      return FillPattern(w.Pattern, FillPattern(d.Pattern, std::to_string(d.Figure)));
    }
    case F::Text:
      break;
  }
  return FillPattern(w.Pattern, r.Text);
}

}  // namespace Geomag
