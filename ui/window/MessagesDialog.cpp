#include "ui/window/MessagesDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/window/Main.h"
#include "ui/words/DateFormat.h"
#include "ui/words/MessageWords.h"

namespace Main {

TMessagesDialog::TMessagesDialog(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("MessagesDialog"));
  setWindowTitle(tr("Watches, warnings and alerts"));
  setModal(false);
  resize(640, 420);
  auto* Layout = new QVBoxLayout(this);
  SummaryLabel = new QLabel(this);
  SummaryLabel->setObjectName(QStringLiteral("MessagesSummary"));
  // The program's own words only, never taken as markup.
  SummaryLabel->setTextFormat(Qt::PlainText);
  SummaryLabel->setWordWrap(true);
  Layout->addWidget(SummaryLabel);
  List = new QTreeWidget(this);
  List->setObjectName(QStringLiteral("MessagesList"));
  List->setAccessibleName(tr("Watches, warnings and alerts"));
  List->setRootIsDecorated(false);
  List->setUniformRowHeights(true);
  List->setHeaderLabels({tr("State"), tr("Kind"), tr("Level"), tr("Issued", "local time"),
                         tr("Valid", "local times, from and to"), tr("Message", "code/serial")});
  List->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  Layout->addWidget(List, 1);
  // What the selected message means at the user's place.
  MeaningLabel = new QLabel(this);
  MeaningLabel->setObjectName(QStringLiteral("MessageMeaning"));
  MeaningLabel->setTextFormat(Qt::PlainText);
  MeaningLabel->setWordWrap(true);
  Layout->addWidget(MeaningLabel);
  auto* TextLabel = new QLabel(tr("&Text of the selected message:"), this);
  Layout->addWidget(TextLabel);
  TextView = new QPlainTextEdit(this);
  TextView->setObjectName(QStringLiteral("MessageText"));
  TextView->setAccessibleName(tr("Text of the selected message"));
  TextView->setReadOnly(true);
  TextView->setLineWrapMode(QPlainTextEdit::NoWrap);
  // SWPC's messages are laid out in columns.
  QFont Fixed = TextView->font();
  Fixed.setFamily(QStringLiteral("monospace"));
  Fixed.setStyleHint(QFont::Monospace);
  TextView->setFont(Fixed);
  TextLabel->setBuddy(TextView);
  Layout->addWidget(TextView, 1);
  auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  Layout->addWidget(Buttons);
  connect(List, &QTreeWidget::currentItemChanged, this, [this] { ShowSelected(); });
}

std::vector<Geomag::TSpaceEvent> TMessagesDialog::ListOrder(
    const std::vector<Geomag::TSpaceEvent>& Events) {
  std::vector<Geomag::TSpaceEvent> Rows;
  for (const auto& e : Events) {
    if (e.State != Geomag::TEventState::NotYetIssued) Rows.push_back(e);
  }
  // The events come newest first; in force before ended keeps that order within each.
  std::stable_partition(Rows.begin(), Rows.end(),
                        [](const Geomag::TSpaceEvent& e) { return e.InForce(); });
  return Rows;
}

void TMessagesDialog::Update(TSnapshotPtr Snapshot) {
  Snapshot_ = std::move(Snapshot);
  if (!Snapshot_) return;
  const TSnapshot& s = *Snapshot_;
  Geomag::TMessageId Selected;
  if (const int Row = List->indexOfTopLevelItem(List->currentItem());
      Row >= 0 && Row < static_cast<int>(Rows_.size()))
    Selected = Rows_[static_cast<size_t>(Row)].Id;
  Rows_ = ListOrder(s.Events);
  auto Local = [&s](TDateTime UTC) {
    return FormatDateTime(WeekdayDateTimePattern(), UTC + s.OffsetAt(UTC));
  };
  const QSignalBlocker Quiet(List);
  List->clear();
  QTreeWidgetItem* Current = nullptr;
  for (const auto& e : Rows_) {
    // Plain texts of the program's own and the figures read: item views show them as they are.
    auto* Item = new QTreeWidgetItem(
        List, {EventStateWords(e), EventKindWords(e.Kind), EventLevelText(e), Local(e.IssueTime),
               Local(e.ValidFrom) + QStringLiteral(" \u2013 ") + Local(e.ValidTo),
               QString::fromStdString(e.Id.Text())});
    // Each row tells what it means at the place, for the pointer and for screen readers.
    if (const QString Meaning = EventAtPlaceWords(e, s.Place); !Meaning.isEmpty())
      for (int Column = 0; Column < List->columnCount(); ++Column)
        Item->setToolTip(Column, Meaning);
    if (e.Id == Selected) Current = Item;
  }
  if (Current == nullptr && List->topLevelItemCount() > 0) Current = List->topLevelItem(0);
  List->setCurrentItem(Current);
  // A sentence for what stands now.
  const int InForce = static_cast<int>(
      std::count_if(Rows_.begin(), Rows_.end(), [](const auto& e) { return e.InForce(); }));
  const QString Watch = WatchAheadText(s.Events, s.Now);
  QString Summary =
      !s.Read.Messages || !s.Read.Messages->Stored ? tr("No messages from SWPC stored yet.")
      : InForce == 0                               ? tr("No watches, warnings or alerts in force.")
                     //: %n how many are in force; %1 how many are listed
                     : tr("%n in force of %1 listed.", "watches, warnings and alerts", InForce)
                           .arg(Rows_.size());
  if (!Watch.isEmpty()) Summary += QLatin1Char(' ') + Watch + QLatin1Char('.');
  SummaryLabel->setText(Summary);
  ShowSelected();
}

QString TMessagesDialog::MessageText(int Row) const {
  if (!Snapshot_ || !Snapshot_->Read.Messages || Row < 0 || Row >= static_cast<int>(Rows_.size()))
    return {};
  const auto& Messages = Snapshot_->Read.Messages->Messages;
  const size_t Index = Rows_[static_cast<size_t>(Row)].Message;
  if (Index >= Messages.size()) return {};
  QString Text = QString::fromStdString(Messages[Index].Text);
  Text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  Text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return Text;
}

void TMessagesDialog::ShowSelected() {
  // setPlainText: the message is shown as the characters it holds, never as markup.
  const int Row = List->indexOfTopLevelItem(List->currentItem());
  TextView->setPlainText(MessageText(Row));
  const bool Has = Snapshot_ && Row >= 0 && Row < static_cast<int>(Rows_.size());
  MeaningLabel->setText(Has ? EventAtPlaceWords(Rows_[static_cast<size_t>(Row)], Snapshot_->Place)
                            : QString());
  MeaningLabel->setVisible(!MeaningLabel->text().isEmpty());
}

void TMainForm::ShowMessages() {
  if (Messages_ == nullptr) Messages_ = new TMessagesDialog(this);
  Messages_->Update(Model_->Snapshot());
  Messages_->show();
  Messages_->raise();
  Messages_->activateWindow();
}

}  // namespace Main
