// HelpUI: the help window, created hidden at start-up, showing "help.txt".
#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace HelpUI {

class THelpUIForm : public QWidget {
  Q_OBJECT
 public:
  explicit THelpUIForm(QWidget* Owner);
  QPlainTextEdit* HelpMemo = nullptr;

 protected:
  // Closing records the position and hides the window.
  void closeEvent(QCloseEvent* e) override;

 private:
  void FormCreate();
};

// Where "help.txt" is looked for, in this order: the current folder, the executable's folder,
// the installed data folder.
QStringList HelpFileCandidates();
// Reads the first candidate that exists as UTF-8 (a byte-order mark skipped); false with an
// error text naming the current folder's file when none can be read.
bool LoadHelpText(QString& Text, QString& Error);

extern THelpUIForm* HelpUIForm;

}  // namespace HelpUI
