#include "ui/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QLocalSocket>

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
  for (QChar& c : Display) {
    if (!c.isLetterOrNumber()) c = QLatin1Char('_');
  }
  const auto Uid = static_cast<qulonglong>(getuid());
  QString Folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (Folder.isEmpty() || !QDir(Folder).exists()) {
    // The shared temporary folder is everyone's: the socket goes into a folder of this user's
    // own, and a folder of that name that someone else made (or opened up) is not used.
    Folder = QDir(QDir::tempPath()).filePath(QStringLiteral("auroscope-%1").arg(Uid));
    mkdir(QFile::encodeName(Folder).constData(), 0700);
    if (!PrivateFolder(Folder)) return {};
  }
  return QDir(Folder).filePath(QStringLiteral("auroscope-%1-%2").arg(Uid).arg(Display));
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
  QLocalSocket Socket;
  Socket.connectToServer(Name_);
  if (!Socket.waitForConnected(TimeoutMs)) return false;
  // Only an instance of this user is told anything, and only its answer counts.
  if (!PeerIsThisUser(Socket.socketDescriptor())) return false;
  Socket.write((Message + QLatin1Char('\n')).toUtf8());
  if (!Socket.waitForBytesWritten(TimeoutMs)) return false;
  // The running instance answers once it has taken the message.
  while (!Socket.canReadLine()) {
    if (Socket.bytesAvailable() > MessageLimit || !Socket.waitForReadyRead(TimeoutMs))
      return false;
  }
  return Socket.readLine().trimmed() == "ok";
}

bool TSingleInstance::Listen() {
  // Only the holder of the lock may clear the path: a start that lost the race must not remove
  // the winner's socket.
  if (Name_.isEmpty() || !Claim()) return false;
  const QByteArray Path = QFile::encodeName(Name_);
  struct stat st;
  if (lstat(Path.constData(), &st) == 0 && S_ISDIR(st.st_mode)) rmdir(Path.constData());
  Server_ = new QLocalServer(this);
  Server_->setSocketOptions(QLocalServer::UserAccessOption);
  // Nobody holds the lock: a socket file still there is a crashed instance's.
  QLocalServer::removeServer(Name_);
  if (!Server_->listen(Name_)) return false;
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
  return true;
}

}  // namespace AppMain
