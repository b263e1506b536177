/*
 * Switches the whole application to one language and back again. The constructor sets the default
 * locale, installs Qt's translation and, for English, the program's own files and the core's hook,
 * then sets up the font substitutes. Translators that loaded are kept in a list for the object's
 * lifetime; the destructor removes the hook and the translators and restores the earlier locale.
 */
#include "gui/app/Localization.h"

#include "core/app/Settings.h"
#include "core/text/Translation.h"
#include "render/QtFonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace velmora {

namespace {

// The core's hook: its texts are UTF-8 both ways, as QCoreApplication::translate takes them.
std::string TranslateWithQt(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text).toStdString();
}

} // namespace

QString ProgramTranslator::translate(
    const char *context, const char *sourceText, const char *disambiguation, int n) const
{
    constexpr std::string_view kNamespace = "velmora::";
    QString found = QTranslator::translate(context, sourceText, disambiguation, n);
    // The full context is tried first. An empty result means not found, and "velmora::MainWindow"
    // is then asked again as "MainWindow", the pointer moved past the 9 characters of the prefix.
    if (found.isEmpty() && context && std::string_view(context).starts_with(kNamespace))
        found = QTranslator::translate(context + kNamespace.size(), sourceText, disambiguation, n);
    return found;
}

QString TranslationsFolder(std::string_view language)
{
    // The length is passed because a string_view need not end in a null character. The leading
    // ":/" names Qt's built-in resources.
    return QStringLiteral(":/velmora/i18n/")
        + QString::fromUtf8(language.data(), static_cast<qsizetype>(language.size()));
}

Localization::Localization(std::string_view language) : previousLocale_(QLocale())
{
    // Any language other than kEnglishLanguage is treated as Russian.
    const bool english = language == kEnglishLanguage;
    const QLocale locale = english ? QLocale(QLocale::English, QLocale::UnitedStates)
                                   : QLocale(QLocale::Russian, QLocale::Russia);
    QLocale::setDefault(locale);
    // Without Qt's own translation its buttons stay in English; nothing else changes.
    Install(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (english) {
        const QDir folder(TranslationsFolder(language));
        for (const QString &name : folder.entryList({QStringLiteral("*.qm")}, QDir::Files))
            Install(folder.filePath(name));
        InstallTranslation(&TranslateWithQt);
        coreHook_ = true;
    }
    InstallFontSubstitutes();
}

Localization::~Localization()
{
    // Only an object that set the hook clears it, so a Russian one leaves the hook alone.
    if (coreHook_)
        InstallTranslation(nullptr);
    for (const auto &translator : translators_)
        QCoreApplication::removeTranslator(translator.get());
    QLocale::setDefault(previousLocale_);
}

void Localization::Install(const QString &file)
{
    auto translator = std::make_unique<ProgramTranslator>();
    // installTranslator() does not take ownership, and a destroyed translator is uninstalled;
    // keeping it in the list is what keeps it working.
    if (translator->load(file) && QCoreApplication::installTranslator(translator.get()))
        translators_.push_back(std::move(translator));
}

void Localization::Install(const QLocale &locale, const QString &name, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    // Qt builds the file name from the name, the "_" and the locale, such as qtbase_ru.qm for
    // Russian.
    if (translator->load(locale, name, QStringLiteral("_"), folder)
        && QCoreApplication::installTranslator(translator.get()))
        translators_.push_back(std::move(translator));
}

} // namespace velmora
