// The program in German, French, Norwegian, Swedish and Finnish: each language loads, the
// window's commands read in it, numbers take the language's form, Qt's own buttons follow, and
// at the least window size no text is cut.
#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>

#include "geomag/NowFeed.h"
#include "support/TextFile.h"
#include "tests/ui/UiFixture.h"
#include "ui/words/Language.h"
#include "ui/words/Words.h"
#include "ui/window/PlaceDialog.h"
#include "ui/window/PreferencesDialog.h"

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

}  // namespace

TEST(Language, ChosenFromTheSettingThenTheEnvironment) {
  const struct {
    const char *Setting, *Language, *LcAll, *LcMessages, *Lang, *Want;
  } Cases[] = {
      {"", "", "", "", "de_DE.UTF-8", "de"},
      {"", "", "", "fi_FI.UTF-8", "de_DE.UTF-8", "fi"},
      {"", "", "sv_SE.UTF-8", "fi_FI.UTF-8", "de_DE.UTF-8", "sv"},
      {"", "nb:de", "C", "", "", "nb"},
      {"", "", "no_NO.UTF-8", "", "", "nb"},       // Norwegian without a written standard
      {"", "", "fr_CA.UTF-8", "", "", "fr"},       // another country, the same language
      {"", "", "ja_JP.UTF-8", "", "de_DE", "en"},  // no translation: English
      {"", "", "C", "", "", "en"},
      {"system", "", "", "", "sv_FI.UTF-8", "sv"},
      {"fi", "", "de_DE.UTF-8", "", "", "fi"},  // the setting holds over the system
      {"klingon", "", "de_DE.UTF-8", "", "", "en"},
  };
  for (const auto& c : Cases) {
    qputenv("LANGUAGE", c.Language);
    qputenv("LC_ALL", c.LcAll);
    qputenv("LC_MESSAGES", c.LcMessages);
    qputenv("LANG", c.Lang);
    EXPECT_EQ(ChooseLanguage(QString::fromLatin1(c.Setting)), QString::fromLatin1(c.Want))
        << c.Setting << " " << c.LcAll << " " << c.Lang;
  }
  qputenv("LANGUAGE", "");
  qputenv("LC_ALL", "C");
}

TEST(Words, AReportNamesEachSourceAndEachReasonOnce) {
  using Geomag::TReasonCode;
  const Geomag::TSourceReason FtpHost{true, {TReasonCode::HostNotFound}},
      HttpHost{false, {TReasonCode::HostNotFound}}, Http404{false, {TReasonCode::HttpStatus, 404}};
  struct {
    std::vector<Geomag::TSourceReason> Why;
    QString Want;
  } const Cases[] = {
      {{}, ""},
      {{Http404}, "HTTP 404"},
      {{FtpHost, HttpHost}, "FTP: host not found; HTTP: host not found"},
      {{FtpHost, Http404}, "FTP: host not found; HTTP: HTTP 404"},
      {{HttpHost, HttpHost}, "HTTP: host not found"},
  };
  for (const auto& c : Cases) {
    Geomag::TDocReport r;
    r.Outcome = Geomag::TDocOutcome::Failed;
    r.Why = c.Why;
    EXPECT_EQ(Main::ReportWords(r), c.Want);
  }
}

TEST_F(LanguageTest, EachLanguageLoadsAndTheWindowSpeaksIt) {
  const struct {
    const char *Code, *Forecast, *FirstCommand, *Value, *Cancel;
    bool ClassWord;  // the class word differs from SWPC's and stands beside it
  } Cases[] = {
      {"de", "&Abruf", "Jetzt herunterladen", "Kp: 6,33 (6+)", "Abbrechen", true},
      {"fr", "&Prévision", "Télécharger maintenant", "Kp\u00A0: 6,33 (6+)", "Annuler", true},
      {"nb", "&Prognose", "Last ned nå", "Kp: 6,33 (6+)", "Avbryt", false},
      {"sv", "&Prognos", "Ladda ned nu", "Kp: 6,33 (6+)", "Avbryt", false},
      {"fi", "&Ennuste", "Lataa nyt", "Kp: 6,33 (6+)", "Peru", true},
      {"en", "&Forecast", "Download now", "Kp: 6.33 (6+)", "Cancel", false},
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

namespace {

// Every visible label, button and check box under Root shows its whole text (a label that
// elides has it in its tooltip instead).
void ExpectNothingCut(QWidget* Root, const std::string& Where) {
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
    // The solar wind's row ends before the UTC clock.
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
