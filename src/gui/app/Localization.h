#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

#include <memory>
#include <string_view>
#include <vector>

namespace velmora {

// The interface in the language the settings chose (kRussianLanguage or kEnglishLanguage),
// installed before any window is built and for as long as the object lives:
// - Russian, the language every text is written in: the default locale and Qt's own Russian
//   translation for its dialogs and buttons.
// - English: the default locale, Qt's own English translation, the program's translations
//   (the .qm files built into it) and the core's translation hook, so that the core's texts
//   pass through the same translations as the windows'.
// Either way the Windows font names that schemes carry are drawn with metric-compatible
// installed fonts. The end of the object takes the translations out again and restores the
// default locale it found (a test may speak English for a while).
class Localization
{
public:
    explicit Localization(std::string_view language);
    ~Localization();
    Localization(const Localization &) = delete;
    Localization &operator=(const Localization &) = delete;

private:
    // Installs the translation in `file`, or Qt's `name` for the locale from `folder`; one
    // that cannot be read is left out.
    void Install(const QString &file);
    void Install(const QLocale &locale, const QString &name, const QString &folder);

    QLocale previousLocale_;
    std::vector<std::unique_ptr<QTranslator>> translators_;
    bool coreHook_ = false;
};

// One translation file of the program. tr() asks in the context of its class with the
// namespace ("velmora::MainWindow"), which lupdate writes only where it has seen the class's
// declaration; a file made without the include path holds the bare class name ("MainWindow").
// Both find their translation.
class ProgramTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText,
        const char *disambiguation = nullptr, int n = -1) const override;
};

// The folder of the program's built-in translations into the language.
QString TranslationsFolder(std::string_view language);

} // namespace velmora
