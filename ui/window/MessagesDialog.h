// The list of SWPC's watches, warnings and alerts: those in force first, then those that
// ended, newest first within each, each with its kind, level, state and times; the selected
// one's whole message below, as plain text. A window of its own beside the main window, kept
// up to date with each snapshot while it is open.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <vector>

#include "ui/model/Snapshot.h"

namespace Main {

class TMessagesDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TMessagesDialog(QWidget* Parent);
  // Lists the snapshot's events as at its instant, in its local time; the selected message
  // stays selected while it is still listed.
  void Update(TSnapshotPtr Snapshot);
  // The events in the list's order (in force first, then ended; newest issue first in each);
  // the events not yet issued at the snapshot's instant are left out.
  static std::vector<Geomag::TSpaceEvent> ListOrder(const std::vector<Geomag::TSpaceEvent>& Events);
  // The whole message of the list's row Row as sent (line ends made "\n"); "" outside the list.
  QString MessageText(int Row) const;

  QLabel* SummaryLabel = nullptr;  // what stands now, in a sentence
  QTreeWidget* List = nullptr;
  QLabel* MeaningLabel = nullptr;      // what the selected message means at the place
  QPlainTextEdit* TextView = nullptr;  // the selected message's text, read-only

 private:
  void ShowSelected();

  TSnapshotPtr Snapshot_;
  std::vector<Geomag::TSpaceEvent> Rows_;
};

}  // namespace Main
