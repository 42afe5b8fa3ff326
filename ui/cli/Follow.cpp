#include "ui/cli/Follow.h"

#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "geomag/sky/CloudForecast.h"
#include "geomag/space/NowFeed.h"
#include "ui/model/ForecastModel.h"

namespace AppMain {

namespace {

struct TTr {
  Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// Each stored file's identity, size and time of change: a different stamp means a file was
// written (the program replaces files by renaming, which gives a new inode).
std::string FileStamp(const std::string& Path) {
  struct stat s {};
  if (::stat(Path.c_str(), &s) != 0) return "-;";
  return std::to_string(s.st_ino) + ':' + std::to_string(s.st_size) + ':' +
         std::to_string(s.st_mtim.tv_sec) + '.' + std::to_string(s.st_mtim.tv_nsec) + ';';
}

// The stamps of every stored file that the printed text is made from.
std::string FilesStamp(const Geomag::TDocumentSet& Documents) {
  std::string Stamp;
  auto Add = [&Stamp](const std::string& Path) { Stamp += FileStamp(Path); };
  for (Geomag::TDocKind Kind : Geomag::DocKinds) Add(Documents.Path(Kind));
  for (Geomag::TFeedKind Kind : Geomag::FeedKinds) Add(Documents.FeedPath(Kind));
  Add(Documents.AuroraPath());
  Add(Documents.MessagesPath());
  Add(Documents.DataDir() + Geomag::PropagatedWindFileName);
  Add(Documents.DataDir() + Geomag::HemiPowerFileName);
  Add(Documents.DataDir() + Geomag::CloudsFileName);
  return Stamp;
}

long MinuteOf(TDateTime UTC) { return std::lround(std::floor(UTC * 1440 + 1e-7)); }

// True when nobody reads standard output any more: a pipe whose reader closed reports an
// error, a terminal that hung up reports so.
bool ReaderGone() {
  pollfd p{STDOUT_FILENO, 0, 0};
  return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLERR | POLLHUP)) != 0;
}

}  // namespace

int RunFollow(const TRender& Render, AppIni::TSettings& Settings,
              const Geomag::TDocumentSet& Documents, const TClock& Clock, int PollMs) {
  // A reader that goes away makes writes fail with EPIPE instead of killing the program.
  struct sigaction Ignore {};
  Ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &Ignore, nullptr);
  // The signals that end a follower arrive as readable data, so the loop ends in order.
  sigset_t Ending;
  sigemptyset(&Ending);
  for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&Ending, s);
  sigset_t Before;
  ::sigprocmask(SIG_BLOCK, &Ending, &Before);
  const int SignalFd = ::signalfd(-1, &Ending, SFD_CLOEXEC | SFD_NONBLOCK);
  int Code = 0;
  {
    QSocketNotifier Signals(SignalFd, QSocketNotifier::Read);
    QObject::connect(&Signals, &QSocketNotifier::activated, [SignalFd] {
      // Taken off the queue, so that it is not delivered when the mask is restored.
      signalfd_siginfo Info;
      while (::read(SignalFd, &Info, sizeof Info) == sizeof Info) {
      }
      QCoreApplication::exit(0);
    });

    // The caller's settings until the file changes, then the file as it is then.
    AppIni::TSettings* Current = &Settings;
    std::unique_ptr<AppIni::TSettings> Reread;
    auto Model = std::make_unique<Main::TForecastModel>(nullptr, *Current, Clock, Documents);
    std::string Stamp = FilesStamp(Documents), SettingsStamp = FileStamp(Settings.FileName());
    Model->Reload();
    long Minute = MinuteOf(Model->Snapshot()->Now);
    QString Last;
    // Prints the snapshot's text when it is new; false when the loop is to end (Code says how).
    auto Emit = [&]() {
      const QString Text = Render(*Model->Snapshot(), *Current);
      if (Text == Last) return true;
      Last = Text;
      const QByteArray Bytes = Text.toUtf8();
      std::fwrite(Bytes.constData(), 1, static_cast<size_t>(Bytes.size()), stdout);
      if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return true;
      const int Error = errno;
      if (Error != EPIPE) {
        //: %1 the system's reason, as No space left on device
        const QByteArray Message = TTr::tr("auroscope: the output could not be written: %1\n")
                                       .arg(QString::fromLocal8Bit(std::strerror(Error)))
                                       .toUtf8();
        std::fwrite(Message.constData(), 1, static_cast<size_t>(Message.size()), stderr);
        Code = 1;
      }
      return false;
    };
    if (Emit()) {
      QTimer Poll;
      Poll.setInterval(PollMs);
      QObject::connect(&Poll, &QTimer::timeout, [&] {
        if (ReaderGone()) {
          QCoreApplication::exit(0);
          return;
        }
        const std::string Now = FilesStamp(Documents);
        const std::string SettingsNow = FileStamp(Settings.FileName());
        if (SettingsNow != SettingsStamp) {
          // The model keeps a reference to its settings: it goes before them.
          SettingsStamp = SettingsNow;
          Stamp = Now;
          Model.reset();
          Reread = std::make_unique<AppIni::TSettings>(Settings.FileName());
          Current = Reread.get();
          Model = std::make_unique<Main::TForecastModel>(nullptr, *Current, Clock, Documents);
          Model->Reload();
        } else if (Now != Stamp) {
          Stamp = Now;
          Model->Reload();
        } else if (MinuteOf(Clock.UTCNow()) != Minute) {
          Model->Tick();
        } else {
          return;
        }
        Minute = MinuteOf(Model->Snapshot()->Now);
        if (!Emit()) QCoreApplication::exit(Code);
      });
      Poll.start();
      QCoreApplication::exec();
    }
  }
  if (SignalFd >= 0) ::close(SignalFd);
  ::sigprocmask(SIG_SETMASK, &Before, nullptr);
  return Code;
}

}  // namespace AppMain
