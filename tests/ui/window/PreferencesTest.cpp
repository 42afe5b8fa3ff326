// Preferences over the settings file: its lists come from the settings table, the stored value
// is selected however it is spelt, and OK writes only what the user changed.
#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "tests/ui/window/UiFixture.h"
#include "ui/window/PreferencesDialog.h"

using namespace Main;

namespace {

// The names a list holds as item data, in order.
QStringList Names(const QComboBox* Box) {
  QStringList l;
  for (int i = 0; i < Box->count(); ++i) l << Box->itemData(i).toString();
  return l;
}

// Opens Preferences from the window, lets Act do what a user does in it (with the dialog
// found as the active modal widget once it shows), then presses OK. True when it closed
// accepted.
template <typename F>
bool PreferencesThenOk(TMainForm& Form, F Act) {
  QTimer::singleShot(0, [Act] {
    auto* d = qobject_cast<TPreferencesDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    Act(*d);
    d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    // Should a value be refused, the dialog would stay: say which, and end it.
    if (d->isVisible()) {
      ADD_FAILURE() << "still open: " << d->PlaceMessage->text().toStdString() << " / "
                    << d->RefreshMessage->text().toStdString() << " / "
                    << d->NowMessage->text().toStdString() << " / "
                    << d->HostMessage->text().toStdString() << " / "
                    << d->SaveMessage->text().toStdString();
      d->reject();
    }
  });
  return Form.PreferencesDialog();
}

}  // namespace

TEST_F(UiTest, PreferencesLeavesTheFileAsItWasWhenNothingChanges) {
  const struct {
    const char* Name;
    const char* Text;
    const char *Theme, *Palette, *Language;  // the entries selected
  } Cases[] = {
      {"red theme", "[Display]\nTheme=Red\n", "red", "standard", "system"},
      {"night theme", "[Display]\nTheme=Night\n", "night", "standard", "system"},
      {"safe palette in capitals", "[Display]\nPalette=SAFE\n", "system", "safe", "system"},
      {"language with blanks", "[Display]\n Language = de \n", "system", "standard", "de"},
      {"all three spaced and mixed", "[display]\ntheme =  nIGHT \nPALETTE=Safe \nlanguage= SV\n",
       "night", "safe", "sv"},
      {"line ends of Windows", "[Display]\r\nTheme=LIGHT\r\nPalette=Standard\r\n", "light",
       "standard", "system"},
      {"Norwegian", "[Display]\nLanguage=no\n", "system", "standard", "nb"},
      {"a locale name", "[Display]\nLanguage=fr_CA.UTF-8\n", "system", "standard", "fr"},
      {"system language spelt out", "[Display]\nLanguage=System\n", "system", "standard", "system"},
      {"empty language", "[Display]\nLanguage=\n", "system", "standard", "system"},
      {"unknown theme", "[Display]\nTheme=purple\n", "system", "standard", "system"},
      {"unknown language", "[Display]\nLanguage=klingon\n", "system", "standard", "system"},
      // The other fields too: numbers in other spellings, a period below its floor, a place
      // written with a comma and fewer decimals, hosts, and lines of someone else.
      {"every field",
       "; mine\n[Network]\nHttpHost=http://127.0.0.1:1\nFtpHost=\nRefreshMinutes=10\n"
       "NowMinutes=0x1E\n[Display]\nTheme=Red\nPalette=safe\nLanguage=de\n[Alert]\nTray=0\n"
       "Kp=$5\nAheadHours=2000\nDarkOnly=0\n[Location]\nLatitude=55,95\nLongitude=-3.19\n"
       "Name=Edinburgh\nExtra=kept\n",
       "red", "safe", "de"},
  };
  for (const auto& c : Cases) {
    TestUtil::WriteFile(IniFile, c.Text);
    MakeForm();
    QString Theme, Palette, Language;
    const bool Accepted = PreferencesThenOk(*Form, [&](TPreferencesDialog& d) {
      Theme = d.ThemeBox->currentData().toString();
      Palette = d.PaletteBox->currentData().toString();
      Language = d.LanguageBox->currentData().toString();
    });
    EXPECT_TRUE(Accepted) << c.Name;
    EXPECT_EQ(Theme, c.Theme) << c.Name;
    EXPECT_EQ(Palette, c.Palette) << c.Name;
    EXPECT_EQ(Language, c.Language) << c.Name;
    EXPECT_EQ(TestUtil::ReadFile(IniFile), c.Text) << c.Name;
  }
}

TEST_F(UiTest, PreferencesListsTheTablesChoicesAndWritesOnlyWhatChanged) {
  TestUtil::WriteFile(IniFile, "[Display]\nTheme=Night\nPalette=SAFE\nLanguage= De \n");
  MakeForm();
  Form->show();
  QStringList Themes, Palettes, Languages, ThemeWords;
  const bool Accepted = PreferencesThenOk(*Form, [&](TPreferencesDialog& d) {
    Themes = Names(d.ThemeBox);
    Palettes = Names(d.PaletteBox);
    Languages = Names(d.LanguageBox);
    for (int i = 0; i < d.ThemeBox->count(); ++i) ThemeWords << d.ThemeBox->itemText(i);
    // Down from Night is Red; the palette goes and comes back, which is no change.
    QTest::keyClick(d.ThemeBox, Qt::Key_Down);
    QTest::keyClick(d.PaletteBox, Qt::Key_Up);
    QTest::keyClick(d.PaletteBox, Qt::Key_Down);
  });
  ASSERT_TRUE(Accepted);
  EXPECT_EQ(Themes, (QStringList{"system", "light", "night", "red"}));
  EXPECT_EQ(ThemeWords, (QStringList{"System colours", "Light", "Night", "Red"}));
  EXPECT_EQ(Palettes, (QStringList{"standard", "safe"}));
  EXPECT_EQ(Languages, (QStringList{"system", "en", "de", "fr", "nb", "sv", "fi"}));
  EXPECT_EQ(TestUtil::ReadFile(IniFile), "[Display]\nTheme=red\nPalette=SAFE\nLanguage= De \n");
  // Applied at once: the whole window in red.
  EXPECT_TRUE(Form->Chart().Theme().IsRed);
  EXPECT_EQ(Form->Theme().Kind, TThemeKind::Red);
  // The system language chosen from a code is written by its name.
  EXPECT_TRUE(PreferencesThenOk(*Form, [](TPreferencesDialog& d) {
    d.LanguageBox->setCurrentIndex(d.LanguageBox->findData(QStringLiteral("system")));
  }));
  EXPECT_EQ(TestUtil::ReadFile(IniFile), "[Display]\nTheme=red\nPalette=SAFE\nLanguage=system\n");
  // The kinds that notify and the popups over the night themes, each its own key; the tray
  // follows them at once.
  EXPECT_TRUE(PreferencesThenOk(*Form, [](TPreferencesDialog& d) {
    EXPECT_TRUE(d.WarningsCheck->isChecked());
    EXPECT_FALSE(d.NightPopupsCheck->isChecked());
    d.WarningsCheck->setChecked(false);
    d.NightPopupsCheck->setChecked(true);
  }));
  EXPECT_EQ(TestUtil::ReadFile(IniFile),
            "[Display]\nTheme=red\nPalette=SAFE\nLanguage=system\n"
            "[Alert]\nWarnings=0\nNightPopups=1\n");
  EXPECT_FALSE(Form->Tray().Rule.Kinds.Warnings);
  EXPECT_TRUE(Form->Tray().Rule.Kinds.Watches);
  EXPECT_TRUE(Form->Tray().NightPopups);
}

// A settings file that cannot be written (a folder in its place) changes nothing: Preferences
// says so and stays, the window keeps its theme, its download period, its alert rule and its
// place, and Preferences opened again shows the values in force. The night-theme switch says
// so too. Once the file can be written, the same change goes through.
TEST_F(UiTest, PreferencesWithAFailingSaveKeepsWhatIsInForceAndSaysSo) {
  TestUtil::WriteFile(IniFile, "[Network]\nRefreshMinutes=60\n");
  MakeForm();
  std::filesystem::remove(IniFile);
  std::filesystem::create_directory(IniFile);
  auto ChangeAll = [](TPreferencesDialog& d) {
    d.ThemeBox->setCurrentIndex(d.ThemeBox->findData(QStringLiteral("night")));
    d.RefreshSpin->setValue(30);
    d.AlertBox->setCurrentIndex(d.AlertBox->findData(7));
    d.LatitudeEdit->setText(QStringLiteral("60.39"));
    d.LongitudeEdit->setText(QStringLiteral("5.32"));
  };
  QString Message, Theme;
  int Refresh = 0;
  bool StillOpen = false;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<TPreferencesDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    ChangeAll(*d);
    d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    StillOpen = d->isVisible();
    Message = d->SaveMessage->text();
    d->reject();
  });
  EXPECT_FALSE(Form->PreferencesDialog());
  EXPECT_TRUE(StillOpen);
  EXPECT_EQ(Message, "The settings file could not be written; it is unchanged.");
  auto ExpectAsBefore = [this](const char* Where) {
    EXPECT_EQ(Form->Theme().Kind, TThemeKind::System) << Where;
    EXPECT_FALSE(Form->Chart().Theme().IsNight) << Where;
    EXPECT_EQ(Form->Downloads().RefreshMinutes, 60) << Where;
    EXPECT_EQ(Form->Tray().Rule.ThresholdKp, 5) << Where;
    EXPECT_FALSE(Form->Model().Snapshot()->Place.Set) << Where;
    EXPECT_TRUE(std::filesystem::is_empty(IniFile)) << Where;
  };
  QApplication::processEvents();  // a queued note of a place would arrive here
  ExpectAsBefore("after Preferences");
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<TPreferencesDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    Theme = d->ThemeBox->currentData().toString();
    Refresh = d->RefreshSpin->value();
    Message = d->LatitudeEdit->text();
    d->reject();
  });
  Form->PreferencesDialog();
  EXPECT_EQ(Theme, "system");
  EXPECT_EQ(Refresh, 60);
  EXPECT_EQ(Message, "");
  // The night-theme switch, from the menu: its check mark stays off.
  QAction* Night = nullptr;
  for (QAction* a : Form->findChild<QMenu*>(QStringLiteral("MainMenu"))->actions())
    if (a->text().startsWith(QStringLiteral("Night theme"))) Night = a;
  ASSERT_NE(Night, nullptr);
  CloseNextModal(&Message);
  Night->trigger();
  EXPECT_EQ(Message, "The settings file could not be written; the theme is unchanged.");
  EXPECT_FALSE(Night->isChecked());
  ExpectAsBefore("after the night-theme switch");
  // Writable again: the same change, and the window follows it.
  std::filesystem::remove(IniFile);
  TestUtil::WriteFile(IniFile, "[Network]\nRefreshMinutes=60\n");
  ASSERT_TRUE(PreferencesThenOk(*Form, ChangeAll));
  EXPECT_EQ(Form->Theme().Kind, TThemeKind::Night);
  EXPECT_EQ(Form->Downloads().RefreshMinutes, 30);
  EXPECT_EQ(Form->Tray().Rule.ThresholdKp, 7);
  EXPECT_TRUE(Form->Model().Snapshot()->Place.Set);
}
