#include "ui/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <algorithm>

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
  if (Name_.isEmpty()) return false;
  const QDeadlineTimer Deadline(TimeoutMs);
  QLocalSocket Socket;
  Socket.connectToServer(Name_);
  if (!Socket.waitForConnected(Deadline.remainingTime())) return false;
  // Only an instance of this user is told anything, and only its answer counts.
  if (!PeerIsThisUser(Socket.socketDescriptor())) return false;
  Socket.write((Message + QLatin1Char('\n')).toUtf8());
  if (!Socket.waitForBytesWritten(Deadline.remainingTime())) return false;
  // The running instance answers once it has taken the message.
  while (!Socket.canReadLine()) {
    if (Socket.bytesAvailable() > MessageLimit || Deadline.hasExpired() ||
        !Socket.waitForReadyRead(Deadline.remainingTime()))
      return false;
  }
  return Socket.readLine().trimmed() == "ok";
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
  if (NodeAt(Path, S_IFDIR) != 0) rmdir(Path.constData());
  // Nobody else holds the lock: a socket file still there is a crashed instance's.
  QLocalServer::removeServer(Name_);
  if (!Server_->listen(Name_)) return false;
  SocketNode_ = NodeAt(Path, S_IFSOCK);
  return true;
}

bool TSingleInstance::Listen() {
  // Only the holder of the lock may clear the path: a start that lost the race must not remove
  // the winner's socket.
  if (Name_.isEmpty() || !Claim()) return false;
  if (Server_ == nullptr) {
    Server_ = new QLocalServer(this);
    Server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(Server_, &QLocalServer::newConnection, this, [this] {
      while (QLocalSocket* Socket = Server_->nextPendingConnection()) {
        connect(Socket, &QLocalSocket::disconnected, Socket, &QObject::deleteLater);
        if (!PeerIsThisUser(Socket->socketDescriptor())) {
          Socket->abort();
          continue;
        }
        connect(Socket, &QLocalSocket::readyRead, this, [this, Socket] {
          if (!Socket->canReadLine()) {
            if (Socket->bytesAvailable() > MessageLimit) Socket->abort();
            return;
          }
          const QString Message = QString::fromUtf8(Socket->readLine()).trimmed();
          Socket->write("ok\n");
          Socket->flush();
          emit MessageReceived(Message);
        });
      }
    });
  }
  if (!MakeSocket()) return false;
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
    Server_->close();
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
