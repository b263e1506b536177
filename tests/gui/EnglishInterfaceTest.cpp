// The interface in English: the translations built into the program, installed at start for the
// language the settings chose, reach the menus, the windows and the core's texts; and the
// choice made in "Опции → Язык" is what the next start reads.
#include "GuiTestSupport.h"

#include "core/app/Settings.h"
#include "core/text/Translation.h"
#include "gui/app/LanguageDialog.h"
#include "gui/app/Localization.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

QStringList MenuBarCaptions(const MainWindow &form)
{
    QStringList captions;
    for (const QAction *menu : form.menuBar()->actions())
        captions << menu->text();
    return captions;
}

TEST(EnglishInterface, TheMainWindowStartsInEnglish)
{
    const Localization english(kEnglishLanguage);
    EXPECT_EQ(QLocale().language(), QLocale::English);
    MainWindowFixture fixture;
    MainWindow &form = fixture.Form();
    EXPECT_EQ(MenuBarCaptions(form),
        QStringList({"&File", "&Edit", "&Analysis", "&View", "&Options", "&Help"}));

    struct Item
    {
        const char *name;
        const char *caption;
        const char *hint;
    };
    const Item items[] = {
        {"OpenItem", "&Open...", "Opens a scheme"},
        {"ExportDxfItem", "&DXF...", "Saves the scheme as a DXF drawing for CAD programs"},
        {"KZCurrentsItem", "&Short-Circuit Currents",
            "Shows the summary of the short-circuit points"},
        {"LanguageItem", "&Language...", "Chooses the language of the program's interface"},
        {"AboutItem", "&About", "Shows information about the program and its developers"},
    };
    for (const Item &item : items) {
        SCOPED_TRACE(item.name);
        const QAction *action = MenuItem(form, item.name);
        EXPECT_EQ(action->text(), item.caption);
        EXPECT_EQ(action->statusTip(), item.hint);
    }
    const auto *exportMenu = form.findChild<QMenu *>("ExportMenu");
    ASSERT_NE(exportMenu, nullptr);
    EXPECT_EQ(exportMenu->title(), "&Export");
    EXPECT_EQ(form.findChild<QComboBox *>("GroupComboBox")->toolTip(), "Primitive group");
    // The core's texts pass through the same translations.
    EXPECT_EQ(Tr("WorkFiles", "Открывает %1"), "Opens %1");
    EXPECT_EQ(WithValues(Tr("PageSetup", "Область печати: %1 x %2 мм"), {"190", "277"}),
        "Printable area: 190 x 277 mm");
}

TEST(EnglishInterface, TheRussianInterfaceComesBackWhenTheEnglishOneEnds)
{
    const QLocale before;
    {
        const Localization english(kEnglishLanguage);
        ASSERT_EQ(Tr("Commands", "&Файл"), "&File");
    }
    EXPECT_EQ(QLocale(), before);
    EXPECT_EQ(Tr("Commands", "&Файл"), "&Файл");
    EXPECT_EQ(QCoreApplication::translate("velmora::MainWindow", "Открыть"), "Открыть");
    MainWindowFixture fixture;
    EXPECT_EQ(MenuBarCaptions(fixture.Form()).first(), "&Файл");
}

TEST(EnglishInterface, RussianInstallsNoTranslationOfTheProgramsTexts)
{
    const Localization russian(kRussianLanguage);
    EXPECT_EQ(QLocale().language(), QLocale::Russian);
    EXPECT_EQ(Tr("Commands", "&Файл"), "&Файл");
    MainWindowFixture fixture;
    EXPECT_EQ(MenuBarCaptions(fixture.Form()).first(), "&Файл");
}

// A window's tr() asks with its namespace; the translation file may hold either form of the
// class's name, and a text it does not hold stays Russian.
TEST(EnglishInterface, ATranslationFindsAClassUnderEitherName)
{
    ProgramTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/test-i18n/bare-context.qm")));
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    const LanguageDialog dialog {std::string(kRussianLanguage)};
    EXPECT_EQ(dialog.windowTitle(), "Language, found under the bare class name");
    EXPECT_EQ(
        dialog.findChild<QGroupBox *>()->title(), "Interface language, found under the full name");
    EXPECT_EQ(dialog.findChild<QLabel *>("LanguageNote")->text(),
        "Язык сменится при следующем запуске программы.");
    EXPECT_EQ(QCoreApplication::translate("Commands", "&Файл"), "&File");
    EXPECT_EQ(QCoreApplication::translate("velmora::Commands", "&Правка"), "&Правка");
    QCoreApplication::removeTranslator(&translator);
}

// The dialog stores the choice; the window stays in the language it started with, and the
// next start, which reads the language ahead of everything else, finds the new one.
TEST(LanguageOption, TheChoiceIsWhatTheNextStartReads)
{
    MainWindowFixture fixture;
    const auto settingsFile
        = [&] { return fixture.Form().Program().Files().SettingsFile().toStdString(); };
    const auto choose = [&](const char *button, const char *close, bool englishBefore) {
        DialogScript()
            .Then<LanguageDialog>([&](LanguageDialog &dialog) {
                EXPECT_EQ(
                    dialog.findChild<QRadioButton *>("EnglishButton")->isChecked(), englishBefore);
                EXPECT_EQ(
                    dialog.findChild<QRadioButton *>("RussianButton")->isChecked(), !englishBefore);
                dialog.findChild<QRadioButton *>(button)->click();
                dialog.findChild<QPushButton *>(close)->click();
            })
            .Run([&] { MenuItem(fixture.Form(), "LanguageItem")->trigger(); });
    };

    choose("EnglishButton", "CancelBtn", false);
    EXPECT_EQ(fixture.Form().Program().Settings().language, "ru") << "Cancel changes nothing";
    choose("EnglishButton", "OKBtn", false);
    EXPECT_EQ(fixture.Form().Program().Settings().language, "en");
    EXPECT_EQ(MenuBarCaptions(fixture.Form()).first(), "&Файл") << "until the next start";

    fixture.Restart();
    EXPECT_EQ(SettingsLanguage(settingsFile()), "en");
    EXPECT_EQ(fixture.Form().Program().Settings().language, "en");
    choose("RussianButton", "OKBtn", true);
    fixture.Restart();
    EXPECT_EQ(SettingsLanguage(settingsFile()), "ru");
}

} // namespace
} // namespace velmora::test
