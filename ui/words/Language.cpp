#include "ui/words/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QResource>
#include <QTranslator>

#include "support/Settings.h"

namespace Main {

QStringList TranslatedLanguages() {
  using AppIni::TLanguageChoice;
  QStringList Codes;
  for (int i = static_cast<int>(TLanguageChoice::English) + 1;
       i <= static_cast<int>(TLanguageChoice::Finnish); ++i)
    Codes << QString::fromLatin1(AppIni::ChoiceName(static_cast<TLanguageChoice>(i)));
  return Codes;
}

QString LanguageName(const QString& Code) {
  if (Code == QLatin1String("de")) return QStringLiteral("Deutsch");
  if (Code == QLatin1String("fr")) return QStringLiteral("Fran\u00E7ais");
  if (Code == QLatin1String("nb")) return QStringLiteral("Norsk bokm\u00E5l");
  if (Code == QLatin1String("sv")) return QStringLiteral("Svenska");
  if (Code == QLatin1String("fi")) return QStringLiteral("Suomi");
  return QStringLiteral("English");
}

namespace {

// A locale name ("de_DE.UTF-8", "nb-NO", "no", "fr") as the code of a built-in language, or "":
// the settings' rule for the language key.
QString Match(const QString& Name) {
  const auto Lang = AppIni::ChoiceNamed<AppIni::TLanguageChoice>(Name.toStdString());
  if (!Lang || *Lang == AppIni::TLanguageChoice::System) return {};
  return QString::fromLatin1(AppIni::ChoiceName(*Lang));
}

}  // namespace

QString ChooseLanguage(AppIni::TLanguageChoice Setting) {
  if (Setting != AppIni::TLanguageChoice::System)
    return QString::fromLatin1(AppIni::ChoiceName(Setting));
  // The system's: LANGUAGE is a list of preferences; then the first of LC_ALL, LC_MESSAGES and
  // LANG that is set decides, as for every other program.
  for (const QString& l :
       qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
    const QString m = Match(l);
    if (!m.isEmpty()) return m;
  }
  for (const char* Var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QString v = qEnvironmentVariable(Var);
    if (v.isEmpty()) continue;
    const QString m = Match(v);
    return m.isEmpty() ? QStringLiteral("en") : m;
  }
  return QStringLiteral("en");
}

namespace {
QString Current = QStringLiteral("en");
}  // namespace

QString CurrentLanguage() { return Current; }

QLocale LanguageLocale(const QString& Lang) {
  // The system's locale by its name only: Qt's system locale object asks the C library for day
  // and month names by LC_TIME, which may speak another language than LANGUAGE (LANGUAGE=de
  // with LANG=C.UTF-8 gives a German system locale that names Thursday in English).
  const QLocale System(QLocale::system().name());
  const QLocale Wanted = Lang == QLatin1String("en") ? QLocale::c() : QLocale(Lang);
  // The system's own where it is of the same language (its country's conventions), else the
  // language's; English without an English system is the C locale's English.
  const bool Same = Lang == QLatin1String("en")
                        ? System.language() == QLocale::English || System.language() == QLocale::C
                        : System.language() == Wanted.language();
  return Same ? System : Wanted;
}

QString InstallLanguage(AppIni::TLanguageChoice Setting) {
  return InstallLanguage(ChooseLanguage(Setting));
}

namespace {

// Loads a catalogue built into the program from its bytes: the translator reads resources
// through Qt's file layer otherwise, which costs a printing command more than the catalogue.
// The bytes are kept while the translator reads them (one catalogue of each kind at a time).
bool LoadBuiltIn(QTranslator& Translator, const QString& Path, QByteArray& Bytes) {
  const QResource Resource(Path);
  if (!Resource.isValid()) return false;
  Bytes = Resource.uncompressedData();
  return !Bytes.isEmpty() &&
         Translator.load(reinterpret_cast<const uchar*>(Bytes.constData()),
                         static_cast<int>(Bytes.size()));
}

}  // namespace

QString InstallLanguage(const QString& Lang) {
  static QTranslator* Program = nullptr;
  static QTranslator* Qt = nullptr;
  static QByteArray ProgramBytes, QtBytes;
  auto* App = QCoreApplication::instance();
  for (QTranslator** t : {&Program, &Qt}) {
    if (*t != nullptr) {
      if (App != nullptr) QCoreApplication::removeTranslator(*t);
      delete *t;
      *t = nullptr;
    }
  }
  Current = Lang;
  QLocale::setDefault(LanguageLocale(Lang));
  if (Lang == QLatin1String("en")) {
    // English plural forms come from a translation of their own.
    Program = new QTranslator();
    if (LoadBuiltIn(*Program, QStringLiteral(":/i18n/auroscope_en.qm"), ProgramBytes))
      QCoreApplication::installTranslator(Program);
    return Lang;
  }
  const QLocale Locale(Lang);
  Program = new QTranslator();
  if (LoadBuiltIn(*Program, QStringLiteral(":/i18n/auroscope_%1.qm").arg(Lang), ProgramBytes))
    QCoreApplication::installTranslator(Program);
  Qt = new QTranslator();
  // Qt's own, or for the languages Qt ships none of, the standard buttons built in here.
  if (Qt->load(Locale, QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      LoadBuiltIn(*Qt, QStringLiteral(":/i18n/qtbase_%1.qm").arg(Lang), QtBytes))
    QCoreApplication::installTranslator(Qt);
  return Lang;
}

}  // namespace Main
