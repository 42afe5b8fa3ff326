#include "ui/SingleInstance.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QSocketNotifier>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <memory>

namespace AppMain {

namespace {

// A message is one short word and a newline; a peer that sends more without one is dropped.
constexpr qint64 MessageLimit = 64;

// True when Path is a folder (not a link) of this user that nobody else may enter.
bool PrivateFolder(const QString& Path) {
  struct stat st;
  if (lstat(QFile::encodeName(Path).constData(), &st) != 0) return false;
  return S_ISDIR(st.st_mode) && st.st_uid == getuid() && (st.st_mode & 077) == 0;
}

// Letters and digits as they are, anything else as '_': a part of a file name.
QString NamePart(QString Text) {
  for (QChar& c : Text) {
    if (!c.isLetterOrNumber()) c = QLatin1Char('_');
  }
  return Text;
}

// The inode at Path, 0 when there is nothing there or it is not of the kind Mode.
ino_t NodeAt(const QByteArray& Path, mode_t Mode) {
  struct stat st;
  if (lstat(Path.constData(), &st) != 0 || (st.st_mode & S_IFMT) != Mode) return 0;
  return st.st_ino;
}

// The address of the socket at Path; false when the path does not fit.
bool SocketAddress(const QByteArray& Path, sockaddr_un& Address) {
  Address = {};
  Address.sun_family = AF_UNIX;
  if (Path.isEmpty() || static_cast<size_t>(Path.size()) >= sizeof Address.sun_path) return false;
  std::memcpy(Address.sun_path, Path.constData(), static_cast<size_t>(Path.size()));
  return true;
}

// Waits until Fd is ready for Events or the deadline passes; true when ready.
bool WaitFor(int Fd, short Events, const QDeadlineTimer& Deadline) {
  for (;;) {
    pollfd p{Fd, Events, 0};
    const int r = poll(&p, 1, static_cast<int>(std::max<qint64>(0, Deadline.remainingTime())));
    if (r > 0) return true;
    if (r == 0 || errno != EINTR) return false;
  }
}

// A connected socket that closes itself.
struct TFd {
  int Fd;
  ~TFd() {
    if (Fd >= 0) close(Fd);
  }
};

}  // namespace

bool PeerIsThisUser(qintptr SocketDescriptor) {
  struct ucred Cred {};
  socklen_t Size = sizeof Cred;
  if (getsockopt(static_cast<int>(SocketDescriptor), SOL_SOCKET, SO_PEERCRED, &Cred, &Size) != 0)
    return false;
  return Cred.uid == getuid();
}

TSingleInstance::TSingleInstance(QString Name, QObject* Parent)
    : QObject(Parent), Name_(std::move(Name)) {}

TSingleInstance::~TSingleInstance() {
  CloseSocket();
  for (QSocketNotifier* Peer : findChildren<QSocketNotifier*>()) {
    if (Peer->isEnabled()) close(static_cast<int>(Peer->socket()));
  }
  if (LockFd_ >= 0) close(LockFd_);
}

QString TSingleInstance::DefaultName() {
  QString Display = qEnvironmentVariable("WAYLAND_DISPLAY");
  if (Display.isEmpty()) Display = qEnvironmentVariable("DISPLAY");
  if (Display.isEmpty()) Display = qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("none"));
  Display = NamePart(Display);
  const auto Uid = static_cast<qulonglong>(getuid());
  QString Path;
  const QString Runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!Runtime.isEmpty() && PrivateFolder(Runtime)) {
    Path = QDir(Runtime).filePath(QStringLiteral("auroscope-%1-%2").arg(Uid).arg(Display));
  } else {
    // Without a runtime folder: a folder under the user's home, where nobody else can make a
    // name first (a shared temporary folder would let another user take the name and switch
    // the single instance off). A home may be shared between machines, so the host is part of
    // the name: another machine's instance holds a lock here but listens elsewhere.
    QString Cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (!QDir::isAbsolutePath(Cache)) Cache = QDir::home().filePath(QStringLiteral(".cache"));
    const QString Folder = QDir(Cache).filePath(QStringLiteral("auroscope"));
    QDir().mkpath(Cache);
    mkdir(QFile::encodeName(Folder).constData(), 0700);
    // Made by this user alone and still private: anything else there is not trusted.
    if (!PrivateFolder(Folder)) return {};
    Path = QDir(Folder).filePath(QStringLiteral("auroscope-%1-%2-%3")
                                     .arg(Uid)
                                     .arg(NamePart(QSysInfo::machineHostName()), Display));
  }
  // A socket's path has a small fixed room; a longer one could not be listened on.
  if (static_cast<size_t>(QFile::encodeName(Path).size()) >= sizeof(sockaddr_un::sun_path))
    return {};
  return Path;
}

bool TSingleInstance::Claim() {
  if (Name_.isEmpty() || LockFd_ >= 0) return true;
  const QByteArray Path = QFile::encodeName(Name_ + QStringLiteral(".lock"));
  const int Fd = open(Path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  // A lock file that cannot be had at all decides nothing: run alone.
  if (Fd < 0) return true;
  if (flock(Fd, LOCK_EX | LOCK_NB) != 0) {
    close(Fd);
    return false;
  }
  LockFd_ = Fd;
  return true;
}

bool TSingleInstance::SendToRunning(const QString& Message, int TimeoutMs) {
  sockaddr_un Address;
  if (Name_.isEmpty() || !SocketAddress(QFile::encodeName(Name_), Address)) return false;
  const QDeadlineTimer Deadline(TimeoutMs);
  const TFd Socket{socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)};
  if (Socket.Fd < 0) return false;
  // A full queue of waiting connections refuses for the moment: try again until the deadline.
  while (::connect(Socket.Fd, reinterpret_cast<const sockaddr*>(&Address), sizeof Address) != 0) {
    if ((errno != EAGAIN && errno != EINTR) || Deadline.hasExpired()) return false;
    QThread::msleep(10);
  }
  // Only an instance of this user is told anything, and only its answer counts.
  if (!PeerIsThisUser(Socket.Fd)) return false;
  const QByteArray Out = (Message + QLatin1Char('\n')).toUtf8();
  for (qsizetype Sent = 0; Sent < Out.size();) {
    const ssize_t n = send(Socket.Fd, Out.constData() + Sent,
                           static_cast<size_t>(Out.size() - Sent), MSG_NOSIGNAL);
    if (n > 0) {
      Sent += n;
    } else if ((n < 0 && errno != EAGAIN && errno != EINTR) ||
               !WaitFor(Socket.Fd, POLLOUT, Deadline)) {
      return false;
    }
  }
  // The running instance answers once it has taken the message.
  QByteArray In;
  while (!In.contains('\n')) {
    if (In.size() > MessageLimit || !WaitFor(Socket.Fd, POLLIN, Deadline)) return false;
    char Chunk[64];
    const ssize_t n = recv(Socket.Fd, Chunk, sizeof Chunk, 0);
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) return false;
    if (n > 0) In.append(Chunk, n);
  }
  return In.left(In.indexOf('\n')).trimmed() == "ok";
}

TSingleInstance::THandOver TSingleInstance::ClaimOrHandOver(const QString& Message, int WaitMs) {
  const QDeadlineTimer Deadline(WaitMs);
  for (;;) {
    if (Claim()) return THandOver::Mine;
    // The holder of the lock may still be starting (no socket yet), busy (the answer comes
    // late, and one message waits for it rather than several piling up), or gone a moment ago
    // (its lock is free at the next turn).
    if (SendToRunning(Message, static_cast<int>(Deadline.remainingTime())))
      return THandOver::Handed;
    if (Deadline.hasExpired()) return THandOver::NoAnswer;
    QThread::msleep(static_cast<unsigned long>(std::min<qint64>(100, Deadline.remainingTime())));
  }
}

bool TSingleInstance::MakeSocket() {
  const QByteArray Path = QFile::encodeName(Name_);
  sockaddr_un Address;
  if (!SocketAddress(Path, Address)) return false;
  if (NodeAt(Path, S_IFDIR) != 0) rmdir(Path.constData());
  // Nobody else holds the lock: a socket file still there is a crashed instance's.
  unlink(Path.constData());
  const int Fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (Fd < 0) return false;
  // Only this user may connect; nobody can before listen, so the mode is set in time.
  if (bind(Fd, reinterpret_cast<const sockaddr*>(&Address), sizeof Address) != 0 ||
      chmod(Path.constData(), 0600) != 0 || listen(Fd, 16) != 0) {
    close(Fd);
    return false;
  }
  ServerFd_ = Fd;
  Accepting_ = new QSocketNotifier(Fd, QSocketNotifier::Read, this);
  connect(Accepting_, &QSocketNotifier::activated, this, &TSingleInstance::Accept);
  SocketNode_ = NodeAt(Path, S_IFSOCK);
  return true;
}

// Stops listening; the socket file goes with it unless another has taken its place.
void TSingleInstance::CloseSocket() {
  if (ServerFd_ < 0) return;
  delete Accepting_;
  Accepting_ = nullptr;
  close(ServerFd_);
  ServerFd_ = -1;
  const QByteArray Path = QFile::encodeName(Name_);
  if (SocketNode_ != 0 && NodeAt(Path, S_IFSOCK) == SocketNode_) unlink(Path.constData());
  SocketNode_ = 0;
}

void TSingleInstance::Accept() {
  for (;;) {
    const int Fd = accept4(ServerFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (Fd < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;
    }
    if (!PeerIsThisUser(Fd)) {
      close(Fd);
      continue;
    }
    auto* Peer = new QSocketNotifier(Fd, QSocketNotifier::Read, this);
    auto Got = std::make_shared<QByteArray>();
    connect(Peer, &QSocketNotifier::activated, this, [this, Peer, Got] { Serve(Peer, *Got); });
  }
}

// Reads from a peer until its message's newline, answers "ok" and hangs up; a peer that ends
// early, or sends more than a message without a newline, is dropped.
void TSingleInstance::Serve(QSocketNotifier* Peer, QByteArray& Got) {
  const int Fd = static_cast<int>(Peer->socket());
  char Chunk[256];
  const ssize_t n = recv(Fd, Chunk, sizeof Chunk, 0);
  if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
  QString Message;
  bool Heard = false, Done = n <= 0;
  if (!Done) {
    Got.append(Chunk, n);
    const qsizetype End = Got.indexOf('\n');
    if (End >= 0) {
      Message = QString::fromUtf8(Got.left(End)).trimmed();
      send(Fd, "ok\n", 3, MSG_NOSIGNAL);
      Heard = Done = true;
    } else {
      Done = Got.size() > MessageLimit;
    }
  }
  if (!Done) return;
  Peer->setEnabled(false);
  close(Fd);
  Peer->deleteLater();
  if (Heard) emit MessageReceived(Message);
}

bool TSingleInstance::Listen() {
  // Only the holder of the lock may clear the path: a start that lost the race must not remove
  // the winner's socket.
  if (Name_.isEmpty() || !Claim()) return false;
  if (ServerFd_ < 0 && !MakeSocket()) return false;
  if (RenewTimer_ == nullptr) {
    RenewTimer_ = new QTimer(this);
    connect(RenewTimer_, &QTimer::timeout, this, &TSingleInstance::Renew);
    RenewTimer_->start(RenewMs);
  }
  return true;
}

// A later start finds this instance by the socket and the lock at their paths; either may be
// removed while it runs, and a start would then open a second window.
void TSingleInstance::Renew() {
  if (NodeAt(QFile::encodeName(Name_), S_IFSOCK) != SocketNode_ || SocketNode_ == 0) {
    CloseSocket();
    MakeSocket();
  }
  struct stat Held;
  const QByteArray LockPath = QFile::encodeName(Name_ + QStringLiteral(".lock"));
  if (LockFd_ >= 0 && fstat(LockFd_, &Held) == 0 && NodeAt(LockPath, S_IFREG) != Held.st_ino) {
    const int Fd = open(LockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (Fd >= 0 && flock(Fd, LOCK_EX | LOCK_NB) == 0) {
      close(LockFd_);
      LockFd_ = Fd;
    } else if (Fd >= 0) {
      close(Fd);
    }
  }
}

}  // namespace AppMain
