// The main window's menu and the commands that only it offers: preferences, the night-theme
// switch, the about box, the box of a failed download, and bringing the window up.
#include <QApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include "support/Version.h"
#include "ui/window/Main.h"
#include "ui/window/PreferencesDialog.h"
#include "ui/words/Words.h"

namespace Main {

namespace {

// "services.swpc.noaa.gov" of "https://services.swpc.noaa.gov:443/x".
QString HostName(const std::string& Host) {
  QString h = QString::fromStdString(Host);
  const qsizetype Scheme = h.indexOf(QStringLiteral("://"));
  if (Scheme >= 0) h = h.mid(Scheme + 3);
  return h.section(QLatin1Char('/'), 0, 0).section(QLatin1Char(':'), 0, 0);
}

}  // namespace

void TMainForm::BuildMenu() {
  Menu_ = new QMenu(this);
  Menu_->setObjectName(QStringLiteral("MainMenu"));
  // The keys are the window's own; the menu shows them after a tab and takes none itself.
  auto Add = [this](const QString& Text, const QString& Key, auto Handler) {
    QAction* a = Menu_->addAction(Key.isEmpty() ? Text : Text + QLatin1Char('\t') + Key);
    connect(a, &QAction::triggered, this, Handler);
    return a;
  };
  // The buttons' and tabs' keys are their mnemonics, which follow the language ("&Abruf" is
  // Alt+A in German).
  auto Mnemonic = [](const QString& Text) {
    return QKeySequence::mnemonic(Text).toString(QKeySequence::NativeText);
  };
  Add(tr("Forecast", "menu: download the documents now, as the Forecast button"),
      Mnemonic(ForecastButton->text()), [this] { ForecastButtonClick(); });
  Add(tr("Load stored data", "menu"), Mnemonic(LoadDataButton->text()),
      [this] { LoadDataButtonClick(); });
  Menu_->addSeparator();
  Add(tr("Detailed Forecast", "menu"), Mnemonic(TabControl->tabText(0)),
      [this] { TabControl->setCurrentIndex(0), TabControlChange(); });
  Add(tr("Long Outlook", "menu"), Mnemonic(TabControl->tabText(1)),
      [this] { TabControl->setCurrentIndex(1), TabControlChange(); });
  Add(tr("Aurora map", "menu"), Mnemonic(TabControl->tabText(MapTab)),
      [this] { TabControl->setCurrentIndex(MapTab), TabControlChange(); });
  Add(tr("Next hour", "menu"), Mnemonic(TabControl->tabText(NextHourTab)),
      [this] { TabControl->setCurrentIndex(NextHourTab), TabControlChange(); });
  Add(tr("Watches, warnings and alerts\u2026", "menu"), Mnemonic(MessagesButton->text()),
      [this] { ShowMessages(); });
  Menu_->addSeparator();
  Add(tr("Preferences\u2026", "menu"), QStringLiteral("Ctrl+,"), [this] { PreferencesDialog(); });
  Add(tr("My place\u2026", "menu"), QString(), [this] { MyPlaceDialog(); });
  NightAction_ = Add(tr("Night theme", "menu"), QStringLiteral("Ctrl+Shift+N"),
                     [this] { ToggleNightTheme(); });
  NightAction_->setCheckable(true);
  NightAction_->setChecked(Theme_.Chart.IsNight);
  Menu_->addSeparator();
  Add(tr("Help", "menu"), QStringLiteral("F1"), [this] { HelpBitBtnClick(); });
  Add(tr("About Auroscope", "menu"), QString(), [this] { AboutBox(); });
  Menu_->addSeparator();
  Add(tr("Quit", "menu"), QStringLiteral("Alt+X"), [this] { EndProgram(); });
  MenuButton->setMenu(Menu_);
}

bool TMainForm::PreferencesDialog() {
  // The dialog writes the settings the user changed; each part follows its own.
  TPreferencesDialog Dialog(this, Settings_);
  if (Dialog.exec() != QDialog::Accepted) return false;
  // A new place is shown at once, not only when its keys' queued note arrives.
  Model_->TakePlace();
  return true;
}

void TMainForm::ToggleNightTheme() {
  // A cycle: the user's own theme, night, red, and back to the user's own (the one in force
  // before the cycle left it; the system's when the program started in a dark one).
  const TThemeKind Was = Theme_.Kind;
  const TThemeKind To = Was == TThemeKind::Night ? TThemeKind::Red
                        : Was == TThemeKind::Red ? UserTheme_
                                                 : TThemeKind::Night;
  // The theme follows its setting once saved; a setting that cannot be saved changes nothing.
  Settings_.Set(To);
  if (Settings_.Save() != 0) {
    // The menu's check mark, which a click has already turned, shows the theme in force.
    NightAction_->setChecked(Theme_.Chart.IsNight);
    QMessageBox::warning(this, QCoreApplication::applicationName(),
                         tr("The settings file could not be written; the theme is unchanged."));
    return;
  }
  if (Was != TThemeKind::Night && Was != TThemeKind::Red) UserTheme_ = Was;
}

void TMainForm::AboutBox() {
  QMessageBox Box(QMessageBox::NoIcon, tr("About Auroscope"),
                  QString::fromStdString(Version::TitleText()), QMessageBox::Ok, this);
  Box.setObjectName(QStringLiteral("AboutBox"));
  Box.setInformativeText(
      tr("The planetary Kp index from NOAA's Space Weather Prediction Center: the daily "
         "geomagnetic indices, the three-day forecast and the 27-day outlook.\n\nData folder: %1")
          .arg(QString::fromStdString(Documents_.DataDir())) +
      QStringLiteral("\n\n") +
      tr("Kp and Hp30: GFZ Potsdam, CC BY 4.0", "the credit the licence of GFZ's data asks for"));
  Box.exec();
}

void TMainForm::ShowAsSaved() {
  if (Settings_.Int(AppIni::TKey::MainUIMaximized) != 0) {
    showMaximized();
  } else {
    show();
  }
}

void TMainForm::BringToFront() {
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  if (!isVisible()) ShowAsSaved();
  raise();
  activateWindow();
}

QString TMainForm::DownloadFailedText(const Geomag::TRetrievalReport& Report) const {
  // The designed text when there is stored data to fall back on; otherwise what happened.
  if (Documents_.AnyStored()) return tr("Unable to get Internet data, will use stored data");
  QString FirstReason;
  for (const auto& r : Report.Doc) {
    if (r.Outcome == Geomag::TDocOutcome::Failed && FirstReason.isEmpty())
      FirstReason = ReportWords(r);
  }
  //: %1 the HTTP host's name, as services.swpc.noaa.gov; %2 why the download failed
  return tr("No connection to %1: %2", "%1 is the host, %2 the reason")
      .arg(HostName(Retriever_.Settings().HttpHost),
           FirstReason.isEmpty() ? tr("storing failed") : FirstReason);
}

bool TMainForm::DownloadFailedBox(const Geomag::TRetrievalReport& Report) {
  // Each distinct reason once, after the documents that failed for it.
  QStringList Reasons, Docs;
  for (int d = 0; d < 3; ++d) {
    const auto& r = Report.Doc[d];
    if (r.Outcome != Geomag::TDocOutcome::Failed) continue;
    const QString Words = ReportWords(r);
    const qsizetype i = Reasons.indexOf(Words);
    if (i < 0) {
      Reasons << Words;
      Docs << DocumentWords(d);
    } else {
      Docs[i] += QStringLiteral(", ") + DocumentWords(d);
    }
  }
  QStringList Failed;
  for (qsizetype i = 0; i < Reasons.size(); ++i)
    //: %1 the documents' names, as 3-day forecast, 27-day outlook; %2 why they failed
    Failed << tr("%1: %2", "a document: why it failed").arg(Docs[i], Reasons[i]);
  const QString Text = DownloadFailedText(Report);
  StatusBarWriteln(Text);
  // With stored data the box only tells; without, it offers to try again.
  const bool Stored = Documents_.AnyStored();
  QMessageBox Box(QMessageBox::NoIcon, QCoreApplication::applicationName(), Text,
                  Stored ? QMessageBox::Ok : QMessageBox::Retry | QMessageBox::Close, this);
  Box.setObjectName(QStringLiteral("DownloadFailedBox"));
  Box.setInformativeText(Failed.join(QLatin1Char('\n')));
  if (!Stored) Box.setDefaultButton(QMessageBox::Retry);
  return Box.exec() == QMessageBox::Retry;
}

}  // namespace Main
