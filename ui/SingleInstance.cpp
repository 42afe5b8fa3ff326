#include "ui/SingleInstance.h"

#include <unistd.h>

#include <QDir>
#include <QLocalSocket>

namespace AppMain {

TSingleInstance::TSingleInstance(QString Name, QObject* Parent)
    : QObject(Parent), Name_(std::move(Name)) {}

QString TSingleInstance::DefaultName() {
  QString Display = qEnvironmentVariable("WAYLAND_DISPLAY");
  if (Display.isEmpty()) Display = qEnvironmentVariable("DISPLAY");
  if (Display.isEmpty()) Display = qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("none"));
  for (QChar& c : Display) {
    if (!c.isLetterOrNumber()) c = QLatin1Char('_');
  }
  QString Folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (Folder.isEmpty() || !QDir(Folder).exists()) Folder = QDir::tempPath();
  return QDir(Folder).filePath(
      QStringLiteral("auroscope-%1-%2").arg(static_cast<qulonglong>(getuid())).arg(Display));
}

bool TSingleInstance::SendToRunning(const QString& Message, int TimeoutMs) {
  QLocalSocket Socket;
  Socket.connectToServer(Name_);
  if (!Socket.waitForConnected(TimeoutMs)) return false;
  Socket.write((Message + QLatin1Char('\n')).toUtf8());
  if (!Socket.waitForBytesWritten(TimeoutMs)) return false;
  // The running instance answers once it has taken the message.
  while (!Socket.canReadLine()) {
    if (!Socket.waitForReadyRead(TimeoutMs)) return false;
  }
  return Socket.readLine().trimmed() == "ok";
}

bool TSingleInstance::Listen() {
  Server_ = new QLocalServer(this);
  Server_->setSocketOptions(QLocalServer::UserAccessOption);
  // Nobody answered: a socket file still there is a crashed instance's.
  QLocalServer::removeServer(Name_);
  if (!Server_->listen(Name_)) return false;
  connect(Server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* Socket = Server_->nextPendingConnection()) {
      connect(Socket, &QLocalSocket::disconnected, Socket, &QObject::deleteLater);
      connect(Socket, &QLocalSocket::readyRead, this, [this, Socket] {
        if (!Socket->canReadLine()) return;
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
