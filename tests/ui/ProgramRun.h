// The built program run in an environment of its own, and its data folder: for the tests of
// the command line and of a second start.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <string>

#include "geomag/kp/Documents.h"

namespace TestUtil {

// Runs the built program with Args in an environment of its own: no display at all, the data
// folder under Home. Returns the exit code; the output goes to Out, the errors to Err.
inline int RunProgram(const QStringList& Args, const QString& Home, QString* Out = nullptr,
                      const QStringList& More = {}, QString* Err = nullptr) {
  QProcess p;
  QProcessEnvironment Env;
  Env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
  Env.insert(QStringLiteral("HOME"), Home);
  Env.insert(QStringLiteral("XDG_DATA_HOME"), Home + QStringLiteral("/share"));
  Env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Home);
  Env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
  Env.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
  for (const QString& kv : More)
    Env.insert(kv.section(QLatin1Char('='), 0, 0), kv.section(QLatin1Char('='), 1));
  p.setProcessEnvironment(Env);
  p.start(QStringLiteral(AUROSCOPE_PROGRAM), Args);
  if (!p.waitForFinished(60000)) {
    p.kill();
    p.waitForFinished();
    return -1;
  }
  if (Out != nullptr) *Out = QString::fromUtf8(p.readAllStandardOutput());
  if (Err != nullptr) *Err = QString::fromUtf8(p.readAllStandardError());
  return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// The program's data folder under Home, with the fixture set copied in (or empty for "").
inline std::string ProgramFolder(const QString& Home, const std::string& Set) {
  const std::string Folder = Home.toStdString() + "/share/Tavelyn/Auroscope/";
  std::filesystem::create_directories(Folder);
  if (!Set.empty()) {
    for (const char* f : Geomag::DocumentFileNames)
      std::filesystem::copy_file(std::string(AUROSCOPE_FIXTURES) + "/" + Set + "/" + f, Folder + f,
                                 std::filesystem::copy_options::overwrite_existing);
  }
  return Folder;
}

}  // namespace TestUtil
