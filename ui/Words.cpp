#include "ui/Words.h"

#include <QCoreApplication>
#include <QLocale>

namespace Main {

namespace {

struct TWords {
  Q_DECLARE_TR_FUNCTIONS(Words)
};

QString Seconds(long Ms) {
  return Ms % 1000 == 0 ? TWords::tr("%1 s", "seconds").arg(Ms / 1000)
                        : TWords::tr("%1 ms", "milliseconds").arg(Ms);
}

}  // namespace

QString ReasonWords(const Geomag::TReason& r) {
  using C = Geomag::TReasonCode;
  switch (r.Code) {
    case C::None:
      return {};
    case C::Cancelled:
      return TWords::tr("cancelled");
    case C::ConnectionTimedOut:
      return TWords::tr("connection timed out");
    case C::NoAnswer:
      return TWords::tr("no answer from the server");
    case C::NoDataFor:
      return TWords::tr("no data for %1").arg(Seconds(r.Value));
    case C::LargerThan:
      return TWords::tr("larger than %1 KiB").arg(r.Value);
    case C::HttpStatus:
      return TWords::tr("HTTP %1", "an HTTP status code such as 404").arg(r.Value);
    case C::ConnectionRefused:
      return TWords::tr("connection refused");
    case C::CannotConnect:
      return TWords::tr("cannot connect");
    case C::HostNotFound:
      return TWords::tr("host not found");
    case C::NotCompleteWithin:
      return TWords::tr("not complete within %1").arg(Seconds(r.Value));
    case C::CertificateNotTrusted:
      return TWords::tr("certificate not trusted");
    case C::SecureConnectionFailed:
      return TWords::tr("secure connection failed");
    case C::FtpLoginRefused:
      return TWords::tr("FTP login refused");
    case C::FileNotFound:
      return TWords::tr("file not found");
    case C::FolderNotFound:
      return TWords::tr("folder not found");
    case C::TooManyRedirects:
      return TWords::tr("too many redirects");
    case C::UnsupportedAddress:
      return TWords::tr("unsupported address");
    case C::TransferCutOff:
      return TWords::tr("transfer cut off");
    case C::BadCompressedData:
      return TWords::tr("bad compressed data");
    case C::HeadersTooLarge:
      return TWords::tr("answer headers too large");
    case C::OutOfMemory:
      return TWords::tr("out of memory");
    case C::TimeLimitReached:
      return TWords::tr("time limit reached");
    case C::UnchangedWithoutCopy:
      return TWords::tr("server said unchanged, but no stored copy");
    case C::CannotStore:
      return TWords::tr("cannot store %1", "%1 is a file name").arg(QString::fromStdString(r.Text));
    case C::NotADocument: {
      QString s;
      switch (r.Value) {
        case 0:
          s = TWords::tr("not a daily geomagnetic indices document");
          break;
        case 1:
          s = TWords::tr("not a 3-day forecast");
          break;
        default:
          s = TWords::tr("not a 27-day outlook");
          break;
      }
      switch (r.Detail) {
        case Geomag::TNotDocument::NulBytes:
          return TWords::tr("%1: NUL bytes", "%1 says which document it is not").arg(s);
        case Geomag::TNotDocument::Markup:
          return TWords::tr("%1: markup", "%1 says which document it is not").arg(s);
        case Geomag::TNotDocument::KpTableIncomplete:
          return TWords::tr("%1: Kp table incomplete", "%1 says which document it is not").arg(s);
        case Geomag::TNotDocument::Plain:
          break;
      }
      return s;
    }
    case C::Empty:
      return TWords::tr("empty", "a downloaded product with nothing in it");
    case C::HtmlPage:
      return TWords::tr("an HTML page, not JSON");
    case C::TruncatedJson:
      return TWords::tr("truncated JSON");
    case C::NotJson:
      return TWords::tr("not JSON");
    case C::UnexpectedShape:
      return TWords::tr("unexpected shape", "a JSON product laid out in an unknown way");
    case C::NoReadableValues:
      return TWords::tr("no readable values");
    case C::StoredFileTooLarge:
      return TWords::tr("stored file too large");
    case C::Other:
      return QString::fromStdString(r.Text);
  }
  return QString::fromStdString(r.Text);
}

QString ReportWords(const Geomag::TDocReport& Report) {
  QString s;
  for (const auto& w : Report.Why) {
    const QString Words =
        w.Ftp ? TWords::tr("FTP: %1").arg(ReasonWords(w.Reason)) : ReasonWords(w.Reason);
    s = s.isEmpty() ? Words
                    : TWords::tr("%1; then %2", "one source failed, then another").arg(s, Words);
  }
  return s;
}

QString OutcomeWords(Geomag::TDocOutcome Outcome) {
  switch (Outcome) {
    case Geomag::TDocOutcome::New:
      return TWords::tr("new", "a download's outcome");
    case Geomag::TDocOutcome::Unchanged:
      return TWords::tr("unchanged", "a download's outcome");
    case Geomag::TDocOutcome::Failed:
      return TWords::tr("failed", "a download's outcome");
    case Geomag::TDocOutcome::NotTried:
      break;
  }
  return TWords::tr("not tried", "a download's outcome");
}

QString DocumentWords(int Doc) {
  switch (Doc) {
    case 0:
      return TWords::tr("Daily indices");
    case 1:
      return TWords::tr("3-day forecast");
    default:
      return TWords::tr("27-day outlook");
  }
}

QString FeedWords(int Feed) {
  switch (Feed) {
    case 0:
      return TWords::tr("Real-time Kp");
    case 1:
      return TWords::tr("3-hour Kp");
    case 2:
      return TWords::tr("Solar wind field");
    default:
      return TWords::tr("Solar wind speed");
  }
}

}  // namespace Main
