// HelpUI: the help window, made hidden when first asked for, showing the help text (Markdown)
// in the program's language.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextBrowser>
#include <QWidget>

#include "support/Settings.h"

namespace HelpUI {

class THelpUIForm : public QWidget {
  Q_OBJECT
 public:
  // Its place is kept in Settings (section "HelpUI").
  THelpUIForm(QWidget* Owner, AppIni::TSettings& Settings);
  QTextBrowser* HelpMemo = nullptr;
  // Dark colours for the night theme, or the palette's own.
  void SetNight(bool Night);
  // Set when the program ends, so that closing the window on the way out records no place.
  bool EndingProgram = false;

 protected:
  // Closing (the close box or Escape) records the position and hides the window; the end of the
  // program does not.
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void FormCreate();
  AppIni::TSettings& Settings_;
};

// Where the help is looked for, in this order: the current folder, the executable's folder,
// the installed data folder; in each, "help_<language>.txt" of the program's language first,
// then "help.txt".
QStringList HelpFileCandidates();
// Reads the first candidate that exists as UTF-8 (a byte-order mark skipped); false with an
// error text naming the current folder's file when none can be read.
bool LoadHelpText(QString& Text, QString& Error);

}  // namespace HelpUI
