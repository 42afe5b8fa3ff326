// The program's language: English, the source and the fallback, or one of the translations
// built into the program, chosen by [Display] Language or else by the system's locale
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Qt's own translations come with it, so that standard
// buttons speak the same language, and numbers in prose follow the language's locale.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include "support/Settings.h"

namespace Main {

// The translations built in, as language codes: the settings table's languages but English.
QStringList TranslatedLanguages();
// The language's own name: "Deutsch", "Français", "Norsk bokmål", "Svenska", "Suomi", "English".
QString LanguageName(const QString& Code);
// The language to use for the [Display] Language setting (the system's: the first of the
// system's that is built in, else English): the code of a built-in translation ("de", "fr",
// "nb", "sv", "fi") or "en".
QString ChooseLanguage(AppIni::TLanguageChoice Setting);
// Installs the program's and Qt's translators for a language code that ChooseLanguage gives
// into the running application (replacing earlier ones) and makes LanguageLocale the default
// for numbers and dates, whatever the system's locale speaks. The language installed.
QString InstallLanguage(const QString& Code);
// Installs the language of the setting (ChooseLanguage's).
QString InstallLanguage(AppIni::TLanguageChoice Setting);
// The locale for dates and numbers in a language (a code from ChooseLanguage): the system's
// where it is of that language, else the language's own (English: the C locale).
QLocale LanguageLocale(const QString& Lang);
// The language installed last ("en" before any).
QString CurrentLanguage();

}  // namespace Main
