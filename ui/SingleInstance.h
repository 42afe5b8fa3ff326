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
  // Name: the socket's path; see DefaultName.
  explicit TSingleInstance(QString Name, QObject* Parent = nullptr);

  // The socket of this user on this display: "auroscope-<uid>-<display>" in $XDG_RUNTIME_DIR,
  // else in the temporary folder.
  static QString DefaultName();

  // Gives Message to a running instance; true when one took it within TimeoutMs.
  bool SendToRunning(const QString& Message, int TimeoutMs = 1000);
  // Becomes the running instance; a socket left by a crashed one is removed first. False when
  // the socket cannot be made (the program then runs alone all the same).
  bool Listen();

 signals:
  // A later start's message: "raise" or "download".
  void MessageReceived(const QString& Message);

 private:
  QString Name_;
  QLocalServer* Server_ = nullptr;
};

}  // namespace AppMain
