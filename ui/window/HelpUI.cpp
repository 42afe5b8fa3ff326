#include "ui/window/HelpUI.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QVBoxLayout>
#include <cerrno>
#include <cstring>

#include "support/AppIni.h"
#include "support/TextFile.h"
#include "ui/words/Language.h"
#include "ui/window/Placement.h"

#ifndef AUROSCOPE_DATA_DIR
#define AUROSCOPE_DATA_DIR "/usr/local/share/auroscope"
#endif

namespace HelpUI {

QStringList HelpFileCandidates() {
  // The current folder, beside the program (a build), the data folder of the prefix the
  // program stands in (an installed or unpacked package: the window program is in
  // libexec/auroscope, the front in bin), and the one it was built for; in each, the help in
  // the program's language first, then the English one.
  const QDir ExeDir(QCoreApplication::applicationDirPath());
  const QStringList Folders = {QDir::currentPath(), ExeDir.absolutePath(),
                               ExeDir.absoluteFilePath(QStringLiteral("../../share/auroscope")),
                               ExeDir.absoluteFilePath(QStringLiteral("../share/auroscope")),
                               QStringLiteral(AUROSCOPE_DATA_DIR)};
  const QString Language = Main::CurrentLanguage();
  QStringList Files;
  for (const QString& f : Folders) {
    if (Language != QLatin1String("en"))
      Files << QDir(f).absoluteFilePath(QStringLiteral("help_%1.txt").arg(Language));
    Files << QDir(f).absoluteFilePath(QStringLiteral("help.txt"));
  }
  return Files;
}

bool LoadHelpText(QString& Text, QString& Error) {
  for (const QString& Path : HelpFileCandidates()) {
    std::string Bytes;
    if (QFileInfo(Path).isFile() && TextFile::ReadFileBytes(Path.toStdString(), Bytes)) {
      QStringList Lines;
      for (const auto& Line : TextFile::SplitLines(TextFile::DecodeText(Bytes)))
        Lines << QString::fromStdU16String(Line);
      Text = Lines.join(QLatin1Char('\n'));
      return true;
    }
  }
  const QString First = QDir::current().absoluteFilePath(QStringLiteral("help.txt"));
  Error = THelpUIForm::tr("Cannot open file \"%1\". %2")
              .arg(QDir::toNativeSeparators(First), QString::fromLocal8Bit(std::strerror(ENOENT)));
  return false;
}

THelpUIForm::THelpUIForm(QWidget* Owner, AppIni::TSettings& Settings)
    : QWidget(Owner, Qt::Window), Settings_(Settings) {
  setObjectName(QStringLiteral("HelpUIForm"));
  resize(642, 348);
  // The help text is Markdown: headings, lists and paragraphs that flow to the window's width.
  HelpMemo = new QTextBrowser(this);
  HelpMemo->setObjectName(QStringLiteral("HelpMemo"));
  HelpMemo->setReadOnly(true);
  HelpMemo->setOpenExternalLinks(true);
  HelpMemo->setLineWrapMode(QTextEdit::WidgetWidth);
  HelpMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  HelpMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  HelpMemo->setPlainText(QStringLiteral("HelpMemo"));
  auto* Layout = new QVBoxLayout(this);  // the memo follows the window's size
  Layout->setContentsMargins(0, 0, 0, 0);
  Layout->addWidget(HelpMemo);
  FormCreate();
}

void THelpUIForm::FormCreate() {
  setWindowTitle(tr("Help - Auroscope"));
  using AppIni::TKey;
  const int Left = Settings_.Int(TKey::HelpUILeft), Top = Settings_.Int(TKey::HelpUITop);
  if (Left != -1 && Top != -1 && Main::PlaceIsReachable(QRect(Left, Top, width(), height())))
    move(Left, Top);
  QString Text, Error;
  if (LoadHelpText(Text, Error)) {
    HelpMemo->setMarkdown(Text);
  } else {
    QMessageBox::critical(nullptr, QCoreApplication::applicationName(), Error);
  }
}

void THelpUIForm::closeEvent(QCloseEvent* e) {
  if (!EndingProgram) {
    Settings_.Set(AppIni::TKey::HelpUILeft, x());
    Settings_.Set(AppIni::TKey::HelpUITop, y());
  }
  e->accept();  // a top-level widget is hidden, not destroyed
}

void THelpUIForm::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(e);
}

void THelpUIForm::SetNight(bool Night) {
  // The program's palette is the theme's (dark or red at night); the help text follows it.
  QPalette p = QApplication::palette();
  if (Night && p.color(QPalette::Base).lightness() > 60) {
    p.setColor(QPalette::Base, QColor(12, 12, 12));
    p.setColor(QPalette::Text, QColor(160, 160, 160));
    p.setColor(QPalette::Window, QColor(12, 12, 12));
    p.setColor(QPalette::WindowText, QColor(160, 160, 160));
  }
  HelpMemo->setPalette(p);
  setPalette(p);
}

}  // namespace HelpUI
