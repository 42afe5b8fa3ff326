// One instance per user and display: a second start hands its wish (come to the front, or
// download) to the running instance over a local socket and ends. The socket is a plain Unix
// domain socket watched by the event loop, so that the window program needs no network library.
#pragma once

#include <sys/types.h>

#include <QObject>
#include <QString>

class QSocketNotifier;
class QTimer;

namespace AppMain {

class TSingleInstance : public QObject {
  Q_OBJECT
 public:
  // Name: the socket's path; see DefaultName. An empty name makes no single instance: the
  // program runs alone (Claim true, SendToRunning and Listen false).
  explicit TSingleInstance(QString Name, QObject* Parent = nullptr);
  ~TSingleInstance() override;

  // The socket of this user on this display, in a folder that only this user can have made:
  // "auroscope-<uid>-<display>" in $XDG_RUNTIME_DIR when that is this user's own private folder,
  // else "auroscope-<uid>-<host>-<display>" in the folder "auroscope" of the user's cache folder
  // ($XDG_CACHE_HOME, else ~/.cache), made for this user alone (mode 0700). "" when that folder
  // is not this user's own and private, or the path is too long for a socket.
  static QString DefaultName();

  // Takes the lock "<Name>.lock" (held while this object lives): true when no other instance,
  // running or starting, holds it.
  bool Claim();
  // Gives Message to a running instance of this user; true when one took it within TimeoutMs.
  bool SendToRunning(const QString& Message, int TimeoutMs = 1000);
  // Becomes the running instance (claiming the lock first): a socket or an empty folder left at
  // the path is removed. False when another instance holds the lock or the socket cannot be
  // made (the program then runs alone all the same). Once listening, a socket or lock file that
  // goes away (a cleaner of temporary files) is made anew within RenewMs.
  bool Listen();

  enum class THandOver { Mine, Handed, NoAnswer };
  // A start's choice: Mine when this start took the lock (nobody runs; Listen next); Handed when
  // the running instance took Message; NoAnswer when an instance holds the lock but took nothing
  // within WaitMs (it may still be starting, or hang): the caller ends, never a second window.
  THandOver ClaimOrHandOver(const QString& Message, int WaitMs);

  static constexpr int RenewMs = 2000;

 signals:
  // A later start's message: "raise" or "download".
  void MessageReceived(const QString& Message);

 private:
  bool MakeSocket();
  void CloseSocket();
  void Accept();
  void Serve(QSocketNotifier* Peer, QByteArray& Got);
  void Renew();

  QString Name_;
  int ServerFd_ = -1;
  QSocketNotifier* Accepting_ = nullptr;
  QTimer* RenewTimer_ = nullptr;
  ino_t SocketNode_ = 0;
  int LockFd_ = -1;
};

// True when the peer of a connected local socket runs as this user.
bool PeerIsThisUser(qintptr SocketDescriptor);

}  // namespace AppMain
