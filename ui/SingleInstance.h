// One instance per user and display: a second start hands its wish (come to the front, or
// download) to the running instance over a local socket and ends.
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

namespace AppMain {

class TSingleInstance : public QObject {
  Q_OBJECT
 public:
  // Name: the socket's path; see DefaultName. An empty name makes no single instance: the
  // program runs alone (Claim true, SendToRunning and Listen false).
  explicit TSingleInstance(QString Name, QObject* Parent = nullptr);
  ~TSingleInstance() override;

  // The socket of this user on this display: "auroscope-<uid>-<display>" in $XDG_RUNTIME_DIR,
  // else in the folder "auroscope-<uid>" of the temporary folder, made for this user alone
  // (mode 0700). "" when that folder exists but is not this user's own and private.
  static QString DefaultName();

  // Takes the lock "<Name>.lock" (held while this object lives): true when no other instance,
  // running or starting, holds it.
  bool Claim();
  // Gives Message to a running instance of this user; true when one took it within TimeoutMs.
  bool SendToRunning(const QString& Message, int TimeoutMs = 1000);
  // Becomes the running instance (claiming the lock first): a socket or an empty folder left at
  // the path is removed. False when another instance holds the lock or the socket cannot be
  // made (the program then runs alone all the same).
  bool Listen();

 signals:
  // A later start's message: "raise" or "download".
  void MessageReceived(const QString& Message);

 private:
  QString Name_;
  QLocalServer* Server_ = nullptr;
  int LockFd_ = -1;
};

// True when the peer of a connected local socket runs as this user.
bool PeerIsThisUser(qintptr SocketDescriptor);

}  // namespace AppMain
