// The program in German, French, Norwegian, Swedish and Finnish: each language loads, the
// window's commands read in it, numbers and dates take the language's form, Qt's own buttons and
// text menus follow, every window's Alt keys are distinct, and at the least window size and in
// every dialog no text is cut.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTest>
#include <memory>

#include "geomag/space/NowFeed.h"
#include "support/TextFile.h"
#include "tests/ui/window/UiFixture.h"
#include "ui/desktop/StormAlert.h"
#include "ui/window/HelpUI.h"
#include "ui/window/MessagesDialog.h"
#include "ui/window/PlaceDialog.h"
#include "ui/window/PreferencesDialog.h"
#include "ui/words/AuroraTonight.h"
#include "ui/words/DateFormat.h"
#include "ui/words/Language.h"
#include "ui/words/Words.h"

using namespace Main;

namespace {

class LanguageTest : public UiTest {
 protected:
  void TearDown() override {
    UiTest::TearDown();
    InstallLanguage(QStringLiteral("en"));
    QLocale::setDefault(QLocale::c());
  }
  // The window anew in a language, over today's documents, a place and the real-time products,
  // so that every text the window can show at once is there.
  void FormIn(const QString& Language) {
    InstallLanguage(Language);
    MakeForm();
    CopySet("today");
    TestUtil::WriteFile(Docs.FeedPath(Geomag::TFeedKind::KpMinute),
                        R"([{"time_tag": "2023-10-09T12:39:00", "estimated_kp": 6.33}])");
    TestUtil::WriteFile(Docs.FeedPath(Geomag::TFeedKind::WindField),
                        R"([{"bt": 14.1, "bz_gsm": -11.2, "time_tag": "2023-10-09T12:38:00"}])");
    TestUtil::WriteFile(Docs.FeedPath(Geomag::TFeedKind::WindSpeed),
                        R"([{"proton_speed": 612, "time_tag": "2023-10-09T12:38:00"}])");
    SetClock(2023, 10, 9, 12, 40, 0, 2.0);
    SetPlace(AppIni::TPlace{true, 68.65, 18.9, "Abisko"});
    Form->show();
    Form->resize(DesignedClient);
    Cycle(TView::Detailed);
    QCoreApplication::processEvents();
  }
  QString Text(const char* Name) const {
    return Form->findChild<QAbstractButton*>(QString::fromLatin1(Name))->text();
  }
};

constexpr const char* Languages[] = {"en", "de", "fr", "nb", "sv", "fi"};

// The box of a failed download, as the window builds it: its text and Qt's standard buttons.
std::unique_ptr<QMessageBox> FailureBox(QWidget* Parent, QMessageBox::StandardButtons Buttons) {
  auto Box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, QStringLiteral("Auroscope"),
                                           QStringLiteral("No connection"), Buttons, Parent);
  Box->setInformativeText(QStringLiteral("3-day forecast: host not found"));
  return Box;
}

// The Alt keys of the window Root: each shown button's and check box's, each label's that has
// a field, each tab's and group's, with the text that gives it (a window's child windows have
// keys of their own).
QMultiMap<QString, QString> AltKeys(QWidget* Root) {
  QMultiMap<QString, QString> Keys;
  auto Add = [&Keys](QWidget* w, const QString& Text) {
    const QString k = QKeySequence::mnemonic(Text).toString();
    if (!k.isEmpty()) Keys.insert(k, Text + QStringLiteral(" (") + w->objectName() + u')');
  };
  auto Shown = [Root](QWidget* w) { return w->window() == Root && w->isVisibleTo(Root); };
  for (auto* b : Root->findChildren<QAbstractButton*>())
    if (Shown(b)) Add(b, b->text());
  for (auto* l : Root->findChildren<QLabel*>())
    if (Shown(l) && l->buddy() != nullptr) Add(l, l->text());
  for (auto* g : Root->findChildren<QGroupBox*>())
    if (Shown(g)) Add(g, g->title());
  for (auto* t : Root->findChildren<QTabBar*>()) {
    if (!Shown(t)) continue;
    for (int i = 0; i < t->count(); ++i) Add(t, t->tabText(i));
  }
  return Keys;
}

void ExpectDistinctKeys(QWidget* Root, const std::string& Where) {
  const QMultiMap<QString, QString> Keys = AltKeys(Root);
  for (const QString& k : Keys.uniqueKeys()) {
    EXPECT_EQ(Keys.count(k), 1) << Where << ": " << k.toStdString() << " opens "
                                << Keys.values(k).join(QStringLiteral(", ")).toStdString();
  }
}

}  // namespace

TEST_F(LanguageTest, EachLanguageLoadsAndTheWindowSpeaksIt) {
  const struct {
    const char *Code, *Forecast, *FirstCommand, *Value, *Cancel;  // the command: the button's name
    bool ClassWord;  // the class word differs from SWPC's and stands beside it
  } Cases[] = {
      {"de", "&Abruf", "Abruf", "Kp: 6,33 (6+)", "Abbrechen", true},
      {"fr", "&Prévision", "Prévision", "Kp\u00A0: 6,33 (6+)", "Annuler", true},
      {"nb", "&Prognose", "Prognose", "Kp: 6,33 (6+)", "Avbryt", false},
      {"sv", "&Prognos", "Prognos", "Kp: 6,33 (6+)", "Avbryt", false},
      {"fi", "&Ennuste", "Ennuste", "Kp: 6,33 (6+)", "Peru", true},
      {"en", "&Forecast", "Forecast", "Kp: 6.33 (6+)", "Cancel", false},
  };
  for (const auto& c : Cases) {
    FormIn(QString::fromLatin1(c.Code));
    EXPECT_EQ(Text("ForecastButton"), QString::fromUtf8(c.Forecast)) << c.Code;
    EXPECT_EQ(Form->Menu()->actions().first()->text().section(QLatin1Char('\t'), 0, 0),
              QString::fromUtf8(c.FirstCommand));
    const QString Label = Form->findChild<QLabel*>(QStringLiteral("KpLabel"))->text();
    EXPECT_TRUE(Label.endsWith(QString::fromUtf8(c.Value))) << Label.toStdString();
    // Each button and tab has its own key, and none is Alt+X, which ends the program; the menu
    // shows the keys the language gives.
    QStringList Keys;
    for (const char* Name : {"ForecastButton", "LoadDataButton", "MenuButton"})
      Keys << QKeySequence::mnemonic(Text(Name)).toString();
    auto* Tabs = Form->findChild<QTabBar*>();
    for (int i = 0; i < Tabs->count(); ++i)
      Keys << QKeySequence::mnemonic(Tabs->tabText(i)).toString();
    for (const QString& k : Keys) {
      EXPECT_FALSE(k.isEmpty()) << c.Code;
      EXPECT_EQ(Keys.count(k), 1) << c.Code << ": " << k.toStdString() << " twice";
      EXPECT_NE(k, QStringLiteral("Alt+X")) << c.Code;
    }
    EXPECT_TRUE(Form->Menu()->actions().first()->text().endsWith(Keys.first())) << c.Code;
    // The read-out names SWPC's class and, in another language, its own word beside it.
    const QString Bar = Form->ChartView().BarName(20);
    EXPECT_TRUE(Bar.contains(QStringLiteral("STORM G2"))) << Bar.toStdString();
    EXPECT_EQ(Bar.contains(QStringLiteral("STORM G2 (")), c.ClassWord) << Bar.toStdString();
    // Qt's own buttons follow (Qt ships no Bokmål or Swedish translation of its base module).
    if (c.Cancel != nullptr) {
      QDialogButtonBox Box(QDialogButtonBox::Cancel);
      EXPECT_EQ(Box.button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8(c.Cancel))
          << c.Code;
    }
  }
}

TEST_F(LanguageTest, EveryWindowsAltKeysAreDistinctInEveryLanguage) {
  for (const char* Code : Languages) {
    FormIn(QString::fromLatin1(Code));
    ExpectDistinctKeys(Form.get(), std::string(Code) + " main window");
    Form->SelectMapQuiet();
    QCoreApplication::processEvents();
    ExpectDistinctKeys(Form.get(), std::string(Code) + " main window, aurora map");
    TPreferencesDialog Preferences(Form.get(), *Settings);
    Preferences.show();
    ExpectDistinctKeys(&Preferences, std::string(Code) + " Preferences");
    TPlaceDialog Place(Form.get(), *Settings);
    Place.show();
    ExpectDistinctKeys(&Place, std::string(Code) + " My place");
    Form->ShowMessages();
    ExpectDistinctKeys(Form->Messages(), std::string(Code) + " messages");
    Form->HelpBitBtnClick();
    ExpectDistinctKeys(&Form->HelpForm(), std::string(Code) + " help");
    for (const auto Buttons :
         {QMessageBox::StandardButtons(QMessageBox::Retry | QMessageBox::Close),
          QMessageBox::StandardButtons(QMessageBox::Ok)}) {
      const auto Box = FailureBox(Form.get(), Buttons);
      Box->show();
      ExpectDistinctKeys(Box.get(), std::string(Code) + " failure box");
    }
    Form->HelpForm().close();
    Form->Messages()->close();
  }
}

TEST_F(LanguageTest, QtsOwnButtonsAndTextMenusFollowTheLanguage) {
  // Debian's translations of Qt for German, French and Finnish; the program's own for Bokmål
  // and Swedish, which Qt does not ship.
  const struct {
    const char *Code, *Cancel, *Retry, *Copy;
  } Cases[] = {
      {"en", "Cancel", "Retry", "&Copy"},
      {"de", "Abbrechen", "Wiederholen", "&Kopieren"},
      {"fr", "Annuler", "R\u00E9essayer", "Cop&ier"},
      {"nb", "Avbryt", "Pr\u00F8v igjen", "&Kopier"},
      {"sv", "Avbryt", "F\u00F6rs\u00F6k igen", "&Kopiera"},
      {"fi", "Peru", "Yrit\u00E4 uudelleen", "K&opioi"},
  };
  // An editable text's menu: Undo, Redo, a separator, Cut, Copy, … (the shortcut after a tab).
  auto CopyText = [](QMenu* Menu) {
    std::unique_ptr<QMenu> Owned(Menu);
    const QList<QAction*> a = Menu->actions();
    return a.size() > 4 ? a[4]->text().section(u'\t', 0, 0) : QString();
  };
  for (const auto& c : Cases) {
    InstallLanguage(QString::fromLatin1(c.Code));
    QMessageBox Box(QMessageBox::NoIcon, QString(), QString(),
                    QMessageBox::Retry | QMessageBox::Cancel);
    EXPECT_EQ(Box.button(QMessageBox::Cancel)->text(), QString::fromUtf8(c.Cancel)) << c.Code;
    EXPECT_EQ(Box.button(QMessageBox::Retry)->text(), QString::fromUtf8(c.Retry)) << c.Code;
    // The text menus of a field (the place's, the hosts') and of a text (a message, the help).
    QLineEdit Field;
    EXPECT_EQ(CopyText(Field.createStandardContextMenu()), QString::fromUtf8(c.Copy)) << c.Code;
    QPlainTextEdit Text(QStringLiteral("text"));
    EXPECT_EQ(CopyText(Text.createStandardContextMenu()), QString::fromUtf8(c.Copy)) << c.Code;
  }
}

TEST_F(LanguageTest, DatesComeInTheLanguagesOwnForm) {
  const TDateTime Monday = DateTime::EncodeDateTime(2023, 10, 9, 14, 30, 0, 0);
  const struct {
    const char *Code, *Day, *DayTime, *DateTime;
  } Cases[] = {
      {"en", "Mon 9 Oct", "Mon 9 Oct 14:30", "9 Oct 14:30"},
      {"de", "Mo., 9. Okt.", "Mo., 9. Okt., 14:30", "9. Okt., 14:30"},
      {"fr", "lun. 9 oct.", "lun. 9 oct. 14:30", "9 oct. 14:30"},
      {"nb", "man. 9. okt.", "man. 9. okt. kl. 14:30", "9. okt. 14:30"},
      {"sv", "m\u00E5n 9 okt.", "m\u00E5n 9 okt. kl. 14:30", "9 okt. 14:30"},
      {"fi", "ma 9.10.", "ma 9.10. klo 14.30", "9.10. klo 14.30"},
  };
  for (const auto& c : Cases) {
    InstallLanguage(QString::fromLatin1(c.Code));
    EXPECT_EQ(FormatDateTime(WeekdayDatePattern(), Monday), QString::fromUtf8(c.Day));
    EXPECT_EQ(FormatDateTime(WeekdayDateTimePattern(), Monday), QString::fromUtf8(c.DayTime));
    EXPECT_EQ(FormatDateTime(DateTimePattern(), Monday), QString::fromUtf8(c.DateTime));
  }
}

TEST_F(LanguageTest, EachSentenceAgreesWithWhatFillsIt) {
  using Geomag::TKp;
  using Geomag::TKpKind;
  const Geomag::TSlot Slot = Geomag::TSlot::Of(DateTime::EncodeDateTime(2023, 10, 9, 21, 0, 0, 0));
  Geomag::TAlertRule ForPlace;
  ForPlace.ForPlace = ForPlace.DarkOnly = true;
  Geomag::TDarkness PolarNight;
  PolarNight.Whole = true;
  auto Summary = [&](int Level, bool Present, const Geomag::TAlertRule& Rule) {
    Geomag::TStormVerdict v;
    v.Level = Level;
    v.Peak = {Slot, TKp::FromThirds(3 * Level, Present ? TKpKind::Observed : TKpKind::Predicted),
              Present};
    return StormNotification(v, Rule, QString(), 0).Summary;
  };
  // A storm and a Kp are of different genders in French; the user's place without a name takes
  // sentences of its own; "all night" is no clock time.
  const struct {
    const char *Code, *StormExpected, *StormNow, *KpExpected, *YourPlace, *AllNight, *Tonight,
        *ClassWord;
  } Cases[] = {
      {"en", "Geomagnetic storm G1 expected", "Geomagnetic storm G2 now", "Kp 4 expected",
       "Aurora possible overhead at your place", "; dark all night",
       "Tonight at your place: ", "STORM G1"},
      {"de", "Geomagnetischer Sturm G1 erwartet", "Geomagnetischer Sturm G2 jetzt", "Kp 4 erwartet",
       "Polarlicht \u00FCber Ihrem Ort m\u00F6glich", "; die ganze Nacht dunkel",
       "Heute Nacht bei Ihnen: ", "STORM G1 (Sturm)"},
      {"fr", "Temp\u00EAte g\u00E9omagn\u00E9tique G1 attendue",
       "Temp\u00EAte g\u00E9omagn\u00E9tique G2 en cours", "Kp 4 attendu",
       "Aurores polaires possibles au z\u00E9nith chez vous",
       "\u00A0; obscurit\u00E9 toute la nuit",
       "Cette nuit chez vous\u00A0: ", "STORM G1 (temp\u00EAte)"},
      {"fi", "Geomagneettinen myrsky G1 odotettavissa", "Geomagneettinen myrsky G2 nyt",
       "Kp 4 odotettavissa", "Revontulet mahdollisia yl\u00E4puolellasi",
       "; pime\u00E4\u00E4 koko y\u00F6n",
       "T\u00E4n\u00E4 y\u00F6n\u00E4 luonasi: ", "STORM G1 (myrsky)"},
  };
  for (const auto& c : Cases) {
    InstallLanguage(QString::fromLatin1(c.Code));
    const Geomag::TAlertRule ByKp;
    EXPECT_EQ(Summary(5, false, ByKp), QString::fromUtf8(c.StormExpected));
    EXPECT_EQ(Summary(6, true, ByKp), QString::fromUtf8(c.StormNow));
    EXPECT_EQ(Summary(4, false, ByKp), QString::fromUtf8(c.KpExpected));
    EXPECT_EQ(Summary(5, false, ForPlace), QString::fromUtf8(c.YourPlace));
    Geomag::TStormVerdict Dark;
    Dark.Level = 5;
    Dark.Peak = {Slot, TKp::FromThirds(15, TKpKind::Predicted), false};
    Dark.Dark = PolarNight;
    EXPECT_TRUE(StormNotification(Dark, ForPlace, QString(), 0)
                    .Body.endsWith(QString::fromUtf8(c.AllNight)))
        << StormNotification(Dark, ForPlace, QString(), 0).Body.toStdString();
    // SWPC's class with the user's word beside it: the tray, the estimate's notification.
    const TKp Estimate = TKp::FromThirds(14, TKpKind::Estimated);
    TTrayTip Tip;
    Tip.Present = Estimate;
    EXPECT_TRUE(TrayToolTip(Tip).contains(QString::fromUtf8(c.ClassWord)))
        << TrayToolTip(Tip).toStdString();
    Geomag::TStormVerdict Now;
    Now.Level = 5;
    Now.Peak = {Slot, Estimate, true};
    EXPECT_TRUE(
        StormNotification(Now, ByKp, QString(), 0).Body.endsWith(QString::fromUtf8(c.ClassWord)))
        << StormNotification(Now, ByKp, QString(), 0).Body.toStdString();
    // The tonight line at a place without a name, and the sign for screen readers.
    FormIn(QString::fromLatin1(c.Code));
    SetPlace(AppIni::TPlace{true, 68.65, 18.9, ""});
    Cycle(TView::Detailed);
    EXPECT_TRUE(Form->Tonight().Line().Answer.startsWith(QString::fromUtf8(c.Tonight)))
        << Form->Tonight().Line().Answer.toStdString();
    const QString Sign =
        Form->findChild<QWidget*>(QStringLiteral("KpSignPaintBox"))->accessibleName();
    EXPECT_TRUE(Sign.contains(QStringLiteral("STORM G2")) &&
                Sign.endsWith(QString::fromUtf8(c.ClassWord).replace(u'1', u'2')))
        << Sign.toStdString();
  }
}

namespace {

// Every visible label, button, check box and field under Root shows its whole text (a label
// that elides has it in its tooltip instead; a field its text and its placeholder).
void ExpectNothingCut(QWidget* Root, const std::string& Where) {
  for (QLineEdit* e : Root->findChildren<QLineEdit*>()) {
    if (!e->isVisible() || qobject_cast<QAbstractSpinBox*>(e->parentWidget()) != nullptr) continue;
    QStyleOptionFrame Option;
    Option.initFrom(e);
    Option.lineWidth = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &Option, e);
    // The contents less the margins the field keeps on each side of its text.
    const int Have = e->style()->subElementRect(QStyle::SE_LineEditContents, &Option, e).width() -
                     e->textMargins().left() - e->textMargins().right() - 4;
    for (const QString& t : {e->text(), e->placeholderText()}) {
      EXPECT_LE(e->fontMetrics().horizontalAdvance(t), Have)
          << Where << ": field " << e->objectName().toStdString() << " \"" << t.toStdString()
          << "\"";
    }
  }
  for (QLabel* l : Root->findChildren<QLabel*>()) {
    if (!l->isVisible() || l->textFormat() == Qt::RichText || l->wordWrap() || l->text().isEmpty())
      continue;
    QString t = l->text();
    if (l->buddy() != nullptr) t.remove(QLatin1Char('&'));
    const int Need = l->fontMetrics().horizontalAdvance(t);
    const int Have = l->contentsRect().width();
    if (l->property("elides").toBool()) {
      if (Need > Have) {
        EXPECT_EQ(l->toolTip(), l->text()) << Where << " " << l->objectName().toStdString();
      }
      continue;
    }
    EXPECT_LE(Need, Have) << Where << ": label \"" << t.toStdString() << "\"";
  }
  for (QAbstractButton* b : Root->findChildren<QAbstractButton*>()) {
    if (!b->isVisible() || b->text().isEmpty()) continue;
    QString t = b->text();
    t.remove(QLatin1Char('&'));
    int Room = b->width();
    if (auto* p = qobject_cast<QPushButton*>(b)) {
      QStyleOptionButton Option;
      Option.initFrom(p);
      Room = p->style()->subElementRect(QStyle::SE_PushButtonContents, &Option, p).width();
      if (!p->icon().isNull()) Room -= p->iconSize().width() + 4;
    } else if (auto* c = qobject_cast<QCheckBox*>(b)) {
      QStyleOptionButton Option;
      Option.initFrom(c);
      Room = c->style()->subElementRect(QStyle::SE_CheckBoxContents, &Option, c).width();
    }
    EXPECT_LE(b->fontMetrics().horizontalAdvance(t), Room)
        << Where << ": button \"" << t.toStdString() << "\"";
  }
}

}  // namespace

TEST_F(LanguageTest, NoTextIsCutAtTheLeastWindowSize) {
  for (const char* Code : {"en", "de", "fr", "nb", "sv", "fi"}) {
    FormIn(QString::fromLatin1(Code));
    ASSERT_EQ(Form->size(), DesignedClient);
    ExpectNothingCut(Form.get(), Code);
    auto* Tabs = Form->findChild<QTabBar*>();
    for (int i = 0; i < Tabs->count(); ++i) {
      QString t = Tabs->tabText(i);
      t.remove(QLatin1Char('&'));
      EXPECT_LE(Tabs->fontMetrics().horizontalAdvance(t), Tabs->tabRect(i).width())
          << Code << ": tab " << t.toStdString();
    }
    // The tonight line is there (a place is set) and whole, or elided with its tooltip.
    EXPECT_TRUE(Form->Tonight().isVisible()) << Code;
    // The solar wind's item in the status bar is whole.
    const TSolarWindPanel& Wind = Form->SolarWind();
    EXPECT_LE(Wind.sizeHint().width(), Wind.width())
        << Code << ": " << Wind.PlainText().toStdString();
    // The dialogs lay themselves out around their texts.
    TPreferencesDialog Preferences(Form.get(), *Settings);
    Preferences.show();
    QCoreApplication::processEvents();
    ExpectNothingCut(&Preferences, std::string(Code) + " Preferences");
    Preferences.hide();
    TPlaceDialog Place(Form.get(), *Settings);
    Place.show();
    QCoreApplication::processEvents();
    ExpectNothingCut(&Place, std::string(Code) + " My place");
    Place.hide();
    Form->ShowMessages();
    QCoreApplication::processEvents();
    ExpectNothingCut(Form->Messages(), std::string(Code) + " messages");
    Form->Messages()->close();
    for (const auto Buttons :
         {QMessageBox::StandardButtons(QMessageBox::Retry | QMessageBox::Close),
          QMessageBox::StandardButtons(QMessageBox::Ok)}) {
      const auto Box = FailureBox(Form.get(), Buttons);
      Box->show();
      QCoreApplication::processEvents();
      ExpectNothingCut(Box.get(), std::string(Code) + " failure box");
    }
    // The aurora map in the chart's place.
    Form->SelectMapQuiet();
    QCoreApplication::processEvents();
    ExpectNothingCut(Form.get(), std::string(Code) + " aurora map");
    Form->hide();
  }
}

TEST_F(LanguageTest, TheHelpComesInTheLanguage) {
  // Each language has the whole help: the same sections as the English one.
  auto Sections = [](const std::string& File) {
    int n = 0;
    for (const auto& Line : TextFile::SplitLines(TextFile::DecodeText(
             TestUtil::ReadFile(std::string(AUROSCOPE_SOURCE_DIR) + "/data/" + File))))
      n += Line.rfind(u"## ", 0) == 0;
    return n;
  };
  const int English = Sections("help.txt");
  EXPECT_GT(English, 10);
  for (const char* Code : {"de", "fr", "nb", "sv", "fi"})
    EXPECT_EQ(Sections(std::string("help_") + Code + ".txt"), English) << Code;
  // The help window takes the language's file where it finds one.
  TestUtil::WriteFile(Dir.File("help_de.txt"), "# Hilfe\n\nHilfetext\n");
  FormIn(QStringLiteral("de"));
  Form->HelpBitBtnClick();
  EXPECT_TRUE(Form->HelpForm().HelpMemo->toPlainText().contains(QStringLiteral("Hilfetext")))
      << Form->HelpForm().HelpMemo->toPlainText().toStdString();
  EXPECT_EQ(Form->HelpForm().windowTitle(), QStringLiteral("Hilfe - Auroscope"));
  Form->HelpForm().close();
}

TEST_F(LanguageTest, TheChartsLegendComesInTheLanguage) {
  FormIn(QStringLiteral("de"));
  EXPECT_EQ(Form->ChartView().toolTip(),
            QStringLiteral("Volle Balken: beobachtet \u00B7 umrandet: gesch\u00E4tzt \u00B7 "
                           "schraffiert: vorhergesagt"));
}
