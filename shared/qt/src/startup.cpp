#include "qt/startup.h"

#include <QLibraryInfo>
#include <QLocale>

#include "qt/icon.h"
#include "qt/locale_separator.h"

namespace optics::qt {
namespace {

// Qt's texts in Japanese: a missing translation file leaves them English.
void InstallJapaneseToolkitTexts(QTranslator& translator) {
  if (translator.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&translator);
  }
}

}  // namespace

std::string Startup::AfterToolkit(std::string title) {
  steps_.AfterToolkit();  // whatever the toolkit's start-up did to the environment
  QApplication::setWindowIcon(CalculatorIcon());
  InstallJapaneseToolkitTexts(toolkit_texts_);
  return app::Startup::Title(QCoreApplication::applicationFilePath().toStdString(),
                             std::move(title));
}

Startup::Startup(int& argc, char** argv, std::string title)
    : steps_(ReadUserDecimalSeparator), qt_(argc, argv), app_(AfterToolkit(std::move(title)), steps_) {}

}  // namespace optics::qt
