// Every dialog of the program opened offscreen, walked for the rules all of them keep: its help
// (the button and F1) opens the page about it, no two of its controls share an access letter,
// and it ends with the one shared button row. The menus are walked for access letters as well,
// and every menu command's help topic has a page. A new dialog joins the table below; the
// table of window topics in the code must have a case here for each of its windows.
#include "GuiTestSupport.h"
#include "TsTranslator.h"
#include "core/text/Translation.h"

#include "core/analysis/AnalysisSettingsForms.h"
#include "core/app/Commands.h"
#include "core/app/EditorOptions.h"
#include "core/app/HelpTopic.h"
#include "core/app/LibraryOptions.h"
#include "core/app/Settings.h"
#include "core/decorations/DecorationFactory.h"
#include "core/decorations/FramePrim.h"
#include "core/decorations/ImagePrim.h"
#include "core/decorations/Inscription.h"
#include "core/decorations/Paragraph.h"
#include "core/decorations/TablePrim.h"
#include "core/editor/LabelDialog.h"
#include "core/model/Templates.h"
#include "gui/analysis/AnalyserOptionsDialog.h"
#include "gui/analysis/AnalysisWindow.h"
#include "gui/analysis/AnswerDialog.h"
#include "gui/analysis/LinkCheckOptionsDialog.h"
#include "gui/analysis/ProtectionCheckOptionsDialog.h"
#include "gui/analysis/SettingQuestionDialog.h"
#include "gui/analysis/VoltageLossOptionsDialog.h"
#include "gui/app/AboutBox.h"
#include "gui/app/EditorOptionsDialog.h"
#include "gui/app/KindPalette.h"
#include "gui/app/LanguageDialog.h"
#include "gui/app/LibraryOptionsDialog.h"
#include "gui/app/Localization.h"
#include "gui/decorations/FrameDialog.h"
#include "gui/decorations/ImageDialog.h"
#include "gui/decorations/ParagraphDialog.h"
#include "gui/decorations/TableDialog.h"
#include "gui/editor/FindDialog.h"
#include "gui/editor/HistoryDialog.h"
#include "gui/editor/SchemeWindow.h"
#include "gui/help/Help.h"
#include "gui/help/HelpWindow.h"
#include "gui/model/AssemblyDialog.h"
#include "gui/model/MarksDialog.h"
#include "gui/model/ParamDialog.h"
#include "gui/model/TemplateDialog.h"
#include "gui/printing/PageSetupDialog.h"
#include "gui/printing/PreviewDialog.h"
#include "gui/reports/ColumnChoiceDialog.h"
#include "gui/reports/KindDialog.h"
#include "gui/reports/ReportWindow.h"
#include "gui/view/LabelDialog.h"
#include "gui/view/PinDialog.h"
#include "gui/widgets/DialogButtons.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHelpEngine>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace velmora::test {
namespace {

// The access letter of a caption: the character after a single "&", upper-cased; none for a
// caption without one ("&&" is a literal ampersand).
QChar AccessLetter(const QString &caption)
{
    // Stops one short of the end, because a "&" in last place has no character after it. "Cats &&
    // &dogs" gives D: the doubled pair is stepped over as a whole, so its second "&" is not taken
    // for a marker.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption[i + 1].toUpper();
    }
    // The null character stands for "no letter"; callers test it with isNull().
    return {};
}

// The captions sharing an access letter among those given, as "letter: a, b" lines.
QStringList Clashes(const QStringList &captions)
{
    // Captions without a letter never enter the map. "&Начать" and "&Нет" both land under Н and
    // come out as the line "Н: &Начать, &Нет", with the markers kept so that a failure shows which
    // letter to move.
    std::map<QChar, QStringList> byLetter;
    for (const QString &caption : captions)
        if (const QChar letter = AccessLetter(caption); !letter.isNull())
            byLetter[letter] << caption;
    QStringList clashes;
    for (const auto &[letter, sharing] : byLetter)
        if (sharing.size() > 1)
            clashes << QString(letter) + QStringLiteral(": ") + sharing.join(QStringLiteral(", "));
    return clashes;
}

// Every caption with an access letter the user can reach in the window as it shows: buttons
// and boxes, labels (their letter goes to their buddy), group box titles and tab titles.
QStringList WindowCaptions(QWidget &window)
{
    QStringList captions;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        // Asks whether the widget would show with its window. Pages of a tab widget that are not
        // in front are left out, so two pages may use the same letter without counting as a clash.
        if (!widget->isVisibleTo(&window))
            continue;
        // A label counts only with a buddy, since its letter does nothing otherwise. For a tab
        // widget the titles of all tabs are taken, because they can all be reached whichever page
        // is in front.
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            captions << button->text();
        else if (auto *label = qobject_cast<QLabel *>(widget); label && label->buddy())
            captions << label->text();
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            captions << group->title();
        else if (auto *tabs = qobject_cast<QTabWidget *>(widget))
            for (int tab = 0; tab < tabs->count(); ++tab)
                captions << tabs->tabText(tab);
    }
    return captions;
}

QStringList MenuCaptions(const QMenu &menu)
{
    QStringList captions;
    // Hidden items and separators have no letter to press. Disabled items do count, as they may be
    // enabled later while the menu keeps its captions.
    for (const QAction *action : menu.actions())
        if (action->isVisible() && !action->isSeparator())
            captions << action->text();
    return captions;
}

// The box layout that holds the button, if any.
QBoxLayout *LayoutHolding(QWidget &window, QWidget *button)
{
    // indexOf finds direct items only, so this gives the innermost row around the button and not
    // the layouts that enclose that row.
    for (QBoxLayout *layout : window.findChildren<QBoxLayout *>())
        if (layout->indexOf(button) >= 0)
            return layout;
    return nullptr;
}

// The factories below open their dialogs over what the fixture holds.
class WindowWalk : public ::testing::Test
{
public:
    // A scheme window with a source feeding a transformer through a cable, each decoration
    // once, and the transformer's default template row applied.
    WindowWalk() : app(true)
    {
        child = app.Form().NewChild();
        const TLibrary &library = app.Form().Program().Library();
        source = Scheme().Elems().AddElem(library.KindOfId("С"), {100, 20});
        transformer = Scheme().Elems().AddElem(library.KindOfId("T"), {100, 120});
        ApplyDefaultTemplateRow(*transformer);
        // These keywords are the keys that Decoration() is called with in the table of cases; a
        // new decoration dialog needs its keyword added here first.
        for (const char *keyword : {"надпись", "абзац", "рамка", "таблица", "рисунок"})
            decorations[keyword] = Scheme().AddDecoration(
                CreateDecoration(keyword, Scheme(), {400, 40}, child->Document().Services()));
    }

    TScheme &Scheme() { return child->Document().Scheme(); }
    TSchemeEditor &Editor() { return child->Editor(); }
    template<class T>
    T &Decoration(const char *keyword)
    {
        // T has to be the class created for the keyword. at() throws for a keyword the constructor
        // did not add.
        return *dynamic_cast<T *>(decorations.at(keyword));
    }
    TSettings &Settings() { return app.Form().Program().Settings(); }

    MainWindowFixture app;
    // Plain pointers set by the constructor and never deleted here. They are null until the
    // constructor has run, and the factories rely on them being set.
    SchemeWindow *child = nullptr;
    TElem *source = nullptr;
    TElem *transformer = nullptr;
    std::map<std::string, TDecoration *> decorations;
    // Kept in the fixture because the template dialog outlives the factory that reads the table
    // for it.
    TTemplateTable templateTable {0};
};

using DialogFactory = std::function<std::unique_ptr<QDialog>(WindowWalk &)>;

// One dialog of the program: the name the table of window topics knows it by, how the walk
// opens it, the title of its help page, and the caption of its accepting button (the row's
// first).
struct DialogCase
{
    // Has to match the window's name in WindowHelpTopics() letter for letter. It is usually the
    // class name, but two cases share one class and differ only here.
    const char *window;
    DialogFactory open;
    // The expected title of the page, not its address. Several windows may share a page.
    const char *helpTitle;
    // Compared with the button's text as it stands, "&" included. Rows that leave it out expect
    // the common OK caption.
    QString accept = kOkCaption;
};

// Nothing is opened while the table is built. Each factory gets the fixture as an argument when it
// is called, so a test can build the table first and open one dialog at a time.
std::vector<DialogCase> DialogCases()
{
    // A typed null parent for the dialogs opened without one. The lambdas copy it, so they stay
    // valid after this function has returned.
    QWidget *none = nullptr;
    return {
        {"EditorOptionsDialog",
            [none](WindowWalk &walk) {
                return std::make_unique<EditorOptionsDialog>(
                    TEditorOptions::From(walk.Settings()), walk.app.Form().Host(), none);
            },
            "Настройки редактора"},
        {"LibraryOptionsDialog",
            [none](WindowWalk &walk) {
                return std::make_unique<LibraryOptionsDialog>(
                    TLibraryOptions::From(walk.app.Form().Program().Library(), true), none);
            },
            "Библиотека примитивов"},
        {"AnalyserOptionsDialog",
            [](WindowWalk &walk) {
                return std::make_unique<AnalyserOptionsDialog>(TAnalyzerForm::Of(walk.Settings()));
            },
            "Настройки анализатора"},
        {"LinkCheckOptionsDialog",
            [](WindowWalk &walk) {
                return std::make_unique<LinkCheckOptionsDialog>(
                    TLinkAnalysisForm::Of(walk.Settings()));
            },
            "Проверка взаимосвязей"},
        {"ProtectionCheckOptionsDialog",
            [](WindowWalk &walk) {
                return std::make_unique<ProtectionCheckOptionsDialog>(
                    TSafeCurAnalysisForm::Of(walk.Settings()));
            },
            "Проверка уставок защиты"},
        {"VoltageLossOptionsDialog",
            [](WindowWalk &walk) {
                return std::make_unique<VoltageLossOptionsDialog>(
                    TVoltLossAnalysisForm::Of(walk.Settings()));
            },
            "Проверка потерь напряжения"},
        {"AnalysisWindow",
            [](WindowWalk &walk) {
                return std::make_unique<AnalysisWindow>(walk.app.Form().Program(), walk.app.Form());
            },
            "Анализ схемы", QStringLiteral("&Начать")},
        {"AnswerDialog",
            [](WindowWalk &) {
                // The question and its choices as the link check asks them, in the language
                // of the interface.
                return std::make_unique<AnswerDialog>(
                    Tr("LinkCheck", "Односторонняя ссылка элемента на провод"),
                    Tr("LinkCheck", "Игнорировать|Обнулить|Удалить|Исправить"), 0);
            },
            "Анализ схемы"},
        {"SettingQuestionDialog",
            [](WindowWalk &) {
                return std::make_unique<SettingQuestionDialog>(
                    TSettingQuestion {nullptr, "QF1", "900", "700", "120", "5000"});
            },
            "Проверка уставок защиты", QStringLiteral("&Принять")},
        {"ReportWindow",
            [](WindowWalk &walk) {
                return std::make_unique<ReportWindow>(TSummary {"Сводка", {}},
                    ReportOrigin {QStringLiteral("substation.vlm"), QStringLiteral("Кабель")},
                    QStringLiteral("report"), walk.app.Form().Host());
            },
            "Сводки", QStringLiteral("&Закрыть")},
        {"ColumnChoiceDialog",
            [](WindowWalk &walk) {
                return std::make_unique<ColumnChoiceDialog>(walk.transformer->Kind());
            },
            "Сводки"},
        {"KindDialog",
            [](WindowWalk &walk) {
                return std::make_unique<KindDialog>(
                    walk.app.Form().Program().Library(), &walk.transformer->Kind());
            },
            "Выбор вида"},
        {"ParamDialog",
            [](WindowWalk &walk) {
                return std::make_unique<ParamDialog>(walk.Editor(), *walk.transformer, walk.child);
            },
            "Параметры элемента"},
        {"TemplateDialog",
            [](WindowWalk &walk) {
                const TKind &kind = walk.transformer->Kind();
                const auto opened = OpenTemplate(
                    kind, walk.app.Form().Program().Library(), walk.app.Form().Host());
                // The table goes into the fixture because the locals of this lambda end before the
                // dialog does. Opening the dialog again overwrites it, so the previous one must be
                // gone by then, as it is when each loop pass destroys its own.
                walk.templateTable = ReadTemplateTable(kind, opened->lines);
                return std::make_unique<TemplateDialog>(kind, walk.templateTable, walk.child);
            },
            "Шаблоны"},
        {"MarksDialog",
            [](WindowWalk &walk) {
                return std::make_unique<MarksDialog>(*walk.transformer, walk.child);
            },
            "Метки"},
        {"AssemblyDialog",
            [](WindowWalk &walk) { return std::make_unique<AssemblyDialog>(2, walk.child); },
            "Сборки и комбайны"},
        {"PinDialog",
            [](WindowWalk &walk) {
                return std::make_unique<PinDialog>(TPinDialogState {}, walk.child);
            },
            "Выводы"},
        {"MarkLabelDialog",
            [](WindowWalk &walk) {
                // This case and the inscription below open the same LabelDialog class; only the
                // state handed in tells a mark's label from an inscription. That is why their
                // names in the table differ from the class name.
                return std::make_unique<LabelDialog>(
                    MarkLabelDialogState(*walk.transformer, 1, walk.Settings().markFont),
                    walk.Editor().Ui(), walk.child);
            },
            "Метка"},
        {"InscriptionDialog",
            [](WindowWalk &walk) {
                return std::make_unique<LabelDialog>(
                    InscriptionDialogState(walk.Decoration<TInscription>("надпись")),
                    walk.Editor().Ui(), walk.child);
            },
            "Надпись"},
        {"FrameDialog",
            [](WindowWalk &walk) {
                return std::make_unique<FrameDialog>(
                    walk.Editor(), walk.Decoration<TFramePrim>("рамка"), walk.child);
            },
            "Рамка"},
        {"ParagraphDialog",
            [](WindowWalk &walk) {
                return std::make_unique<ParagraphDialog>(
                    walk.Editor(), walk.Decoration<TParagraph>("абзац"), walk.child);
            },
            "Параграф"},
        {"ImageDialog",
            [](WindowWalk &walk) {
                return std::make_unique<ImageDialog>(
                    walk.Editor(), walk.Decoration<TImagePrim>("рисунок"), walk.child);
            },
            "Рисунок"},
        {"TableDialog",
            [](WindowWalk &walk) {
                return std::make_unique<TableDialog>(
                    walk.Editor(), walk.Decoration<TTablePrim>("таблица"), walk.child);
            },
            "Таблицы"},
        {"PageSetupDialog",
            [](WindowWalk &walk) {
                return std::make_unique<PageSetupDialog>(
                    walk.Settings(), walk.Editor().SchemeExtent(), walk.child);
            },
            "Настройка печати"},
        {"PreviewDialog",
            [](WindowWalk &walk) {
                return std::make_unique<PreviewDialog>(
                    walk.app.Form().Program(), walk.Editor(), walk.child);
            },
            "Печать и просмотр", QStringLiteral("&Закрыть")},
        {"HistoryDialog",
            [](WindowWalk &walk) {
                // Two made-up command names are enough to fill the list without running real edits
                // in the scheme.
                return std::make_unique<HistoryDialog>(
                    std::vector<std::string> {"Перенос", "Удаление"}, 0, walk.child);
            },
            "История команд", QStringLiteral("&Отменить")},
        {"FindDialog",
            [](WindowWalk &walk) { return std::make_unique<FindDialog>(walk.app.Form()); },
            "Масштаб, поиск и палитра", QStringLiteral("&Перейти")},
        {"AboutBox", [](WindowWalk &) { return std::make_unique<AboutBox>(); }, "Главное окно"},
        {"LanguageDialog", [](WindowWalk &) { return std::make_unique<LanguageDialog>("ru"); },
            "Главное окно"},
    };
}

// Checks one direction: a window in the topic table without a case here fails. It is what keeps
// the other tests from silently passing over a new dialog.
TEST_F(WindowWalk, EveryWindowOfTheTopicTableHasACaseHere)
{
    std::set<std::string> walked;
    for (const DialogCase &c : DialogCases())
        walked.insert(c.window);
    // Uses EXPECT rather than ASSERT below, so one run names every window that lacks a case.
    for (const WindowHelp &entry : WindowHelpTopics())
        // The scheme window and the palette are no dialogs: their F1 is walked below.
        if (entry.window != "SchemeWindow" && entry.window != "KindPalette") {
            EXPECT_TRUE(walked.count(std::string(entry.window))) << entry.window;
        }
}

TEST_F(WindowWalk, EveryDialogsHelpButtonAndF1OpenItsPage)
{
    HelpWindow &help = TheHelpWindow();
    for (const DialogCase &c : DialogCases()) {
        SCOPED_TRACE(c.window);
        const std::unique_ptr<QDialog> dialog = c.open(*this);
        dialog->show();
        // Moves the help window off the page it shows. Neighbouring cases can share a title, as
        // AnalysisWindow and AnswerDialog do, and a button that did nothing would then pass on the
        // page left by the case before.
        help.ShowContents();
        // The button is found by its object name, so renaming it breaks this test and the one for
        // the button row.
        auto *button = dialog->findChild<QPushButton *>("HelpBtn");
        ASSERT_NE(button, nullptr);
        button->click();
        EXPECT_EQ(help.CurrentTitle().toStdString(), c.helpTitle);

        // The click has just opened the right page, so the help goes back to its contents before
        // F1 is tried.
        help.ShowContents();
        // The click brought up the help window, which may have become the active one. The dialog
        // has to be active again before its focus widget means anything.
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        // Sends the key where a real one would go, to the widget with the focus, so a control that
        // swallows F1 is noticed. With no focus anywhere the dialog itself gets it.
        QTest::keyClick(
            QApplication::focusWidget() ? QApplication::focusWidget() : dialog.get(), Qt::Key_F1);
        EXPECT_EQ(help.CurrentTitle().toStdString(), c.helpTitle) << "F1";
        dialog->hide();
    }
}

TEST_F(WindowWalk, NoTwoControlsOfADialogShareAnAccessLetter)
{
    for (const DialogCase &c : DialogCases()) {
        SCOPED_TRACE(c.window);
        const std::unique_ptr<QDialog> dialog = c.open(*this);
        // Shown first so that whatever a dialog hides or fills in on opening is settled before its
        // captions are read.
        dialog->show();
        const QStringList clashes = Clashes(WindowCaptions(*dialog));
        EXPECT_TRUE(clashes.isEmpty()) << clashes.join('\n').toStdString();
        dialog->hide();
    }
}

TEST_F(WindowWalk, EveryLabelWithAnAccessLetterLeadsToAControl)
{
    // Without a buddy the letter leads nowhere and the label shows its "&".
    for (const DialogCase &c : DialogCases()) {
        SCOPED_TRACE(c.window);
        const std::unique_ptr<QDialog> dialog = c.open(*this);
        // Looks at all labels, also those on tab pages that are not in front. Rich text is left
        // out because its "&" starts an entity: "&nbsp;" would be read as the letter N.
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            if (label->textFormat() != Qt::RichText && !AccessLetter(label->text()).isNull()) {
                EXPECT_NE(label->buddy(), nullptr) << label->text().toStdString();
            }
    }
}

TEST_F(WindowWalk, EveryDialogEndsWithTheSharedButtonRow)
{
    for (const DialogCase &c : DialogCases()) {
        SCOPED_TRACE(c.window);
        const std::unique_ptr<QDialog> dialog = c.open(*this);
        // The shared row is made of plain push buttons, so a QDialogButtonBox of Qt's own means
        // that the dialog built a second row.
        EXPECT_TRUE(dialog->findChildren<QDialogButtonBox *>().isEmpty())
            << "a row of its own beside the shared one";
        auto *help = dialog->findChild<QPushButton *>("HelpBtn");
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->text(), kHelpCaption);
        QPushButton *accept = nullptr;
        // Compares the whole caption, marker included, so an accepting button with its letter in
        // another place is not found and the assertion below fails.
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            if (button->text() == c.accept)
                accept = button;
        ASSERT_NE(accept, nullptr) << c.accept.toStdString();
        // The row is found through the help button, and positions in it give the order on screen,
        // left to right in the usual reading direction.
        QBoxLayout *row = LayoutHolding(*dialog, help);
        ASSERT_NE(row, nullptr);
        EXPECT_LT(row->indexOf(accept), row->indexOf(help)) << "accept, reject, help";
        // Some dialogs only close and have nothing to reject, so the cancel button is optional.
        // Where it exists, it stands between the accepting button and help.
        if (auto *cancel = dialog->findChild<QPushButton *>("CancelBtn")) {
            EXPECT_LT(row->indexOf(accept), row->indexOf(cancel));
            EXPECT_LT(row->indexOf(cancel), row->indexOf(help));
        }
        // Every OK of the program is spelt one way.
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            // Without the markers "&OK", "Ok" and "O&K" all reduce to the same word, and every one
            // of them must then equal the common caption exactly. The second spelling compared is
            // in Cyrillic letters, which look the same on screen but are different characters.
            const QString plain = QString(button->text()).remove(QLatin1Char('&'));
            if (plain.compare(QStringLiteral("OK"), Qt::CaseInsensitive) == 0
                || plain == QStringLiteral("ОК")) {
                EXPECT_EQ(button->text(), kOkCaption);
            }
        }
    }
}

TEST_F(WindowWalk, NoTwoItemsOfAMenuShareAnAccessLetter)
{
    MainWindow &form = app.Form();
    // The titles on the menu bar compete with one another, not with the items inside the menus, so
    // they are checked as a group of their own.
    QStringList titles;
    for (const QAction *menu : form.menuBar()->actions())
        titles << menu->text();
    EXPECT_TRUE(Clashes(titles).isEmpty()) << Clashes(titles).join('\n').toStdString();
    const QList<QMenu *> menus = form.findChildren<QMenu *>();
    // Guards against a walk that finds too few menus and passes for lack of anything to check.
    // Submenus are found as well, so there may be more than kMenuCount.
    ASSERT_GE(menus.size(), static_cast<qsizetype>(kMenuCount));
    // Each menu is checked alone, since a letter is looked up among the items of the open menu.
    // Two menus may use the same letter.
    for (const QMenu *menu : menus) {
        SCOPED_TRACE(menu->title().toStdString());
        const QStringList clashes = Clashes(MenuCaptions(*menu));
        EXPECT_TRUE(clashes.isEmpty()) << clashes.join('\n').toStdString();
    }
}

// The translated captions keep the rule: in English too no two controls of a dialog and no two
// items of a menu share an access letter.
// In English, with the translations the program carries: every caption of every window is
// English, and no two controls of a window or items of a menu share an access letter.
TEST_F(WindowWalk, InEnglishEveryCaptionIsEnglishAndNoTwoShareAnAccessLetter)
{
    // Has to stand before the dialogs are made, because each one takes its captions in the
    // language in force when it is built. It stays in scope to the end of the test and so covers
    // the second main window too.
    const Localization english(kEnglishLanguage);
    for (const DialogCase &c : DialogCases()) {
        SCOPED_TRACE(c.window);
        const std::unique_ptr<QDialog> dialog = c.open(*this);
        dialog->show();
        const QStringList captions = WindowCaptions(*dialog);
        const QStringList clashes = Clashes(captions);
        EXPECT_TRUE(clashes.isEmpty()) << clashes.join('\n').toStdString();
        for (const QString &caption : captions) {
            // The language dialog names each language in its own.
            if (c.window != std::string("LanguageDialog")
                || caption != QStringLiteral("&Русский")) {
                EXPECT_FALSE(HasCyrillic(caption)) << caption.toStdString();
            }
        }
        dialog->hide();
    }
    // The fixture's own main window was built before the switch to English, so its menus cannot be
    // used here. A second window is built under the new language.
    MainWindowFixture englishApp;
    MainWindow &form = englishApp.Form();
    // Makes sure that the translation is in force. Without this the checks below would pass just
    // as well on Russian menus.
    ASSERT_EQ(form.menuBar()->actions().first()->text(), "&File") << "the window is in English";
    QStringList titles;
    for (const QAction *menu : form.menuBar()->actions())
        titles << menu->text();
    EXPECT_TRUE(Clashes(titles).isEmpty()) << Clashes(titles).join('\n').toStdString();
    for (const QMenu *menu : form.findChildren<QMenu *>()) {
        SCOPED_TRACE(menu->title().toStdString());
        const QStringList clashes = Clashes(MenuCaptions(*menu));
        EXPECT_TRUE(clashes.isEmpty()) << clashes.join('\n').toStdString();
    }
}

TEST_F(WindowWalk, EveryCommandsHelpTopicHasAPage)
{
    HelpWindow &help = TheHelpWindow();
    for (const CommandInfo &command : Commands()) {
        SCOPED_TRACE(command.objectName);
        const HelpTopic own = command.help;
        // A command without a topic of its own takes the one of its menu, so a new command gets a
        // page as long as its menu has one. If neither had a topic, None would be looked up here.
        const HelpTopic topic = own != HelpTopic::None ? own : InfoOf(command.menu).help;
        EXPECT_FALSE(help.TopicPage(topic).isEmpty());
    }
    // The commands whose page was wrong, and those of zoom, find and the palette.
    const std::map<Command, std::string> pages = {
        {Command::CableSummary, "Сводки"},
        {Command::KindSummary, "Сводки"},
        {Command::AnalyserOptions, "Настройки анализатора"},
        {Command::CheckLinks, "Проверка взаимосвязей"},
        {Command::CheckProtection, "Проверка уставок защиты"},
        {Command::CheckVoltage, "Проверка потерь напряжения"},
        {Command::ZoomFit, "Масштаб, поиск и палитра"},
        {Command::Find, "Масштаб, поиск и палитра"},
        {Command::Palette, "Масштаб, поиск и палитра"},
        {Command::History, "История команд"},
    };
    // The loop above only proves that there is some page. This one opens it through ShowHelp() and
    // compares the title, which catches a command that leads to the wrong page.
    for (const auto &[command, title] : pages) {
        SCOPED_TRACE(InfoOf(command).objectName);
        ShowHelp(InfoOf(command).help);
        EXPECT_EQ(help.CurrentTitle().toStdString(), title);
    }
}

TEST_F(WindowWalk, F1InTheMainWindowOpensThePageOfWhereTheKeyboardIs)
{
    MainWindow &form = app.Form();
    form.activateWindow();
    // Key presses depend on which window is active, and activation comes from the window system
    // with a delay, so it is awaited.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // The fixture has already opened a scheme window inside the main one, so the page expected is
    // that of the scheme window and not of the main window.
    QTest::keyClick(&form, Qt::Key_F1);
    EXPECT_EQ(TheHelpWindow().CurrentTitle(), QStringLiteral("Окно схемы"))
        << "a scheme window is active";

    // A hidden button cannot take the focus, so the palette is shown before one of its buttons is
    // asked to.
    form.Palette()->show();
    QAbstractButton *kind = form.Palette()->Button(0, 0);
    ASSERT_NE(kind, nullptr);
    kind->setFocus();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // If the focus had not arrived, the key would be tried from the wrong place, and a wrong page
    // would tell nothing about the palette.
    ASSERT_EQ(QApplication::focusWidget(), kind);
    QTest::keyClick(kind, Qt::Key_F1);
    EXPECT_EQ(TheHelpWindow().CurrentTitle(), QStringLiteral("Масштаб, поиск и палитра"));
}

TEST_F(WindowWalk, TheHelpSearchSaysNothingBeforeTheFirstSearch)
{
    HelpWindow &help = TheHelpWindow();
    // The check that follows needs a help window in which no search has been run yet. Another test
    // that searches through TheHelpWindow() in the same process could break it.
    QHelpSearchEngine *search = help.Engine().searchEngine();
    // The search tab need not be the one shown: the list itself is hidden or not.
    EXPECT_TRUE(search->resultWidget()->isHidden());
    // A search needs a finished index. The signal is awaited only while indexing is still going
    // on; once it is over, the wait would run into its limit.
    if (!help.IsIndexed()) {
        QSignalSpy indexed(&help, &HelpWindow::indexed);
        ASSERT_TRUE(indexed.wait(30000));
    }
    // Attached before the search starts, so that a quick result is not missed.
    QSignalSpy finished(search, &QHelpSearchEngine::searchingFinished);
    search->queryWidget()->setSearchInput(QStringLiteral("рамка"));
    // Emitting the query widget's own signal stands in for the user pressing its search button and
    // goes the same way through whatever is connected to it.
    emit search->queryWidget()->search();
    ASSERT_TRUE(finished.wait(30000));
    // The other half of the rule: the list appears once a search has ended. The count below makes
    // sure that it appeared with at least one hit for a word the help does contain.
    EXPECT_FALSE(search->resultWidget()->isHidden());
    EXPECT_GE(search->searchResultCount(), 1);
}

} // namespace
} // namespace velmora::test
