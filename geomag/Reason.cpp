/*
 * Turns a TReason into the short English text used in reports. Each code has a fixed phrase; Value
 * is filled in as seconds, KiB, an HTTP status or a document kind, and Text is used for
 * CannotStore and Other. None gives an empty string.
 */
#include "geomag/Reason.h"

namespace Geomag {

namespace {

// Milliseconds are shown as whole seconds when exact, otherwise in ms. For example, 5000 gives "5
// s" and 1500 gives "1500 ms".
std::string Seconds(long Ms) {
  return Ms % 1000 == 0 ? std::to_string(Ms / 1000) + " s" : std::to_string(Ms) + " ms";
}

}  // namespace

std::string ReasonText(const TReason& r) {
  using C = TReasonCode;
  switch (r.Code) {
    case C::None:
      return {};
    case C::Cancelled:
      return "cancelled";
    case C::ConnectionTimedOut:
      return "connection timed out";
    case C::NoAnswer:
      return "no answer from the server";
    case C::NoDataFor:
      return "no data for " + Seconds(r.Value);
    case C::LargerThan:
      // Value is printed unchanged before "KiB"; no unit conversion happens here.
      return "larger than " + std::to_string(r.Value) + " KiB";
    case C::HttpStatus:
      return "HTTP " + std::to_string(r.Value);
    case C::ConnectionRefused:
      return "connection refused";
    case C::CannotConnect:
      return "cannot connect";
    case C::HostNotFound:
      return "host not found";
    case C::NotCompleteWithin:
      return "not complete within " + Seconds(r.Value);
    case C::CertificateNotTrusted:
      return "certificate not trusted";
    case C::SecureConnectionFailed:
      return "secure connection failed";
    case C::FtpLoginRefused:
      return "FTP login refused";
    case C::FileNotFound:
      return "file not found";
    case C::FolderNotFound:
      return "folder not found";
    case C::TooManyRedirects:
      return "too many redirects";
    case C::UnsupportedAddress:
      return "unsupported address";
    case C::TransferCutOff:
      return "transfer cut off";
    case C::BadCompressedData:
      return "bad compressed data";
    case C::HeadersTooLarge:
      return "answer headers too large";
    case C::OutOfMemory:
      return "out of memory";
    case C::TimeLimitReached:
      return "time limit reached";
    case C::UnchangedWithoutCopy:
      return "server said unchanged, but no stored copy";
    case C::CannotStore:
      return "cannot store " + r.Text;
    case C::NotADocument: {
      static const char* const Names[3] = {"daily geomagnetic indices document", "3-day forecast",
                                           "27-day outlook"};
      // A Value outside 0 to 2 falls back to the first name, so an unknown kind still reads as
      // "not a daily geomagnetic indices document".
      std::string s = std::string("not a ") + Names[r.Value >= 0 && r.Value < 3 ? r.Value : 0];
      // Detail adds a suffix after a colon. Plain keeps the bare text; for example, Value 1 gives
      // "not a 3-day forecast".
      switch (r.Detail) {
        case TNotDocument::NulBytes:
          return s + ": NUL bytes";
        case TNotDocument::Markup:
          return s + ": markup";
        case TNotDocument::KpTableIncomplete:
          return s + ": Kp table incomplete";
        case TNotDocument::Plain:
          break;
      }
      return s;
    }
    case C::Empty:
      return "empty";
    case C::HtmlPage:
      return "an HTML page, not JSON";
    case C::TruncatedJson:
      return "truncated JSON";
    case C::NotJson:
      return "not JSON";
    case C::UnexpectedShape:
      return "unexpected shape";
    case C::NoReadableValues:
      return "no readable values";
    case C::StoredFileTooLarge:
      return "stored file too large";
    case C::Other:
      return r.Text;
  }
  // This is reached only for a code outside the listed cases, which then shows its Text.
  return r.Text;
}

}  // namespace Geomag
