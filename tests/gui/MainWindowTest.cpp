// The main window at the level of its widgets, on the offscreen platform: the menu as the user
// reads it, the enabling rules across opening and closing scheme windows, the status panels,
// and the question before an unsaved scheme closes.
#include "GuiTestSupport.h"

#include "core/document/SchemeFile.h"
#include "core/editor/EditCommands.h"
#include "gui/app/StatusPanel.h"
#include "gui/editor/SchemeCanvas.h"
#include "gui/editor/SchemeWindow.h"
#include "gui/help/Help.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// What one menu command must look like to the user. The rows are compared field by field with the
// live QAction, so a change to a caption, shortcut or hint in the program needs the same change
// here.
struct MenuRow
{
    // The action's object name, which MenuItem searches for among the window's direct children.
    const char *name;
    const char *caption;
    // Compared with QKeySequence::toString() in its default portable form, hence spellings such as
    // "Ctrl+Shift+Z" and "Del". An empty string is a check too: the item must have no shortcut.
    const char *shortcut;
    const char *hint;
};

// Written out from the program's documentation, not from the menu's own table.
const MenuRow kMenuRows[] = {
    {"NewItem", "&Новый", "Ctrl+N", "Создает новую схему"},
    {"OpenItem", "&Открыть...", "Ctrl+O", "Открывает схему"},
    {"SaveItem", "&Сохранить", "Ctrl+S", "Сохраняет схему"},
    {"SaveAsItem", "Сохранить &как...", "", "Сохраняет схему в заданном формате"},
    {"CloseItem", "&Закрыть", "", "Закрывает схему"},
    {"PageSetupItem", "Н&астройка печати...", "", "Изменяет параметры печати"},
    {"PreviewItem", "П&росмотр...", "", "Отображает страницы так, как они будут напечатаны"},
    {"PrintItem", "&Печать...", "Ctrl+P", "Печатает схему"},
    {"ExitItem", "&Выход", "", "Завершает программу с запросом о сохранении схемы"},
    {"UndoItem", "&Отмена", "Ctrl+Z", "Отменяет последнюю операцию"},
    {"RedoItem", "&Возврат", "Ctrl+Shift+Z", "Возвращает последнюю отмененную операцию"},
    {"HistoryItem", "&История...", "Alt+F8", "Показывает список последних команд"},
    {"CutItem", "В&ырезать", "Ctrl+X", "Вырезает выделение и помещает его в буфер обмена"},
    {"CopyItem", "&Копировать", "Ctrl+C", "Копирует выделение в буфер обмена"},
    {"PasteItem", "В&ставить", "Ctrl+V", "Вставляет содержимое буфера обмена в точку ввода"},
    {"DeleteItem", "&Удалить", "Del", "Удаляет выделение"},
    {"PasteAllItem", "Выделить вс&е", "Ctrl+A", "Выделяет все примитивы схемы"},
    {"FindItem", "&Найти...", "Ctrl+F", "Ищет примитив по наименованию или обозначению"},
    {"FindNextItem", "Найти &далее", "F3", "Переходит к следующему найденному примитиву"},
    {"LinksItem", "&Взаимосвязи", "F5", "Проверяет корректность ссылок примитивов друг на друга"},
    {"CurrentSafersItem", "&Защита", "F6", "Проверяет правильность уставок защиты"},
    {"VoltItem", "&Напряжение", "F7", "Проверяет допустимость потерь напряжения"},
    {"FullItem", "К&омплексный...", "", "Производит заданный анализ"},
    {"CablesItem", "&Кабели", "F8", "Выводит сводку по кабелям"},
    {"KZCurrentsItem", "&Токи КЗ", "F9", "Выводит сводку по точкам короткого замыкания"},
    {"ReportItem", "&Сводка текущего...", "", "Выводит сводку по примитивам заданного вида"},
    {"ToolsItem", "&Панель инструментов", "", "Включает или выключает панель инструментов"},
    {"StatusItem", "&Статус строка", "", "Включает или выключает статус строку"},
    {"PaletteItem", "Пали&тра", "", "Включает или выключает палитру примитивов с их изображениями"},
    {"ZoomActualItem", "&Масштаб 100 %", "Ctrl+0", "Показывает схему в натуральную величину"},
    {"ZoomInItem", "Ув&еличить", "Ctrl++", "Увеличивает масштаб схемы"},
    {"ZoomOutItem", "Уме&ньшить", "Ctrl+-", "Уменьшает масштаб схемы"},
    {"ZoomFitItem", "По ра&змеру окна", "", "Показывает всю схему в окне"},
    {"ZoomSelectionItem", "В&ыделенное", "", "Показывает выделенные примитивы во все окно"},
    {"CascadeItem", "&Каскад", "", "Размещает окна каскадом"},
    {"VertTileItem", "С&верху вниз", "", "Размещает окна сверху вниз"},
    {"HorzTileItem", "С&лева направо", "", "Размещает окна слева направо"},
    {"ArrangeIconsItem", "&Упорядочить", "", "Упорядочивает значки свернутых окон"},
    {"RefreshItem", "&Освежить", "Ctrl+R", "Перерисовывает экран"},
    {"RefreshLabelsItem", "О&бновить поля", "Ctrl+L", "Переопределяет содержание меток и таблиц"},
    {"EditorItem", "&Редактор...", "", "Изменяет настройки редактора схемы"},
    {"LibraryItem", "&Библиотека...", "", "Определяет файлы библиотеки примитивов"},
    {"AnalyzatorItem", "&Анализатор...", "", "Изменяет настройку средств анализа схемы"},
    {"LanguageItem", "&Язык...", "", "Выбирает язык интерфейса программы"},
    {"ContentsItem", "&Содержание", "", "Показывает содержание справки"},
    {"ContextItem", "&Поиск темы...", "", "Ищет указанный раздел справки"},
    {"AboutItem", "&О программе", "", "Показывает сведения о программе и разработчике"},
};

// Commands that are disabled with no scheme window and enabled as soon as one is open, even an
// empty new one. UndoItem, RedoItem, HistoryItem, PasteItem and CutItem stay out because an open
// window alone does not enable them.
const char *const kSchemeRuleItems[] = {"SaveItem", "SaveAsItem", "CloseItem", "PrintItem",
    "PreviewItem", "PasteAllItem", "RefreshLabelsItem", "LinksItem", "CurrentSafersItem",
    "VoltItem", "CablesItem", "KZCurrentsItem", "ReportItem", "FullItem", "CascadeItem",
    "VertTileItem", "HorzTileItem", "ArrangeIconsItem", "RefreshItem"};

// Checks each row of kMenuRows against a freshly started window, so the captions are those of a
// program without a settings file.
TEST(MainMenu, EveryItemHasItsCaptionShortcutAndHint)
{
    MainWindowFixture fixture;
    for (const MenuRow &row : kMenuRows) {
        SCOPED_TRACE(row.name);
        const QAction *action = MenuItem(fixture.Form(), row.name);
        // MenuItem has already recorded the failure for a missing name; the assert ends the test
        // before the null pointer is used below.
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), QString::fromUtf8(row.caption));
        EXPECT_EQ(action->shortcut().toString(), QString::fromUtf8(row.shortcut));
        EXPECT_EQ(action->statusTip(), QString::fromUtf8(row.hint));
    }
}

TEST(MainMenu, MenusComeInOrderWithTheirHints)
{
    MainWindowFixture fixture;
    QStringList captions;
    for (const QAction *menu : fixture.Form().menuBar()->actions())
        captions << menu->text();
    EXPECT_EQ(captions, QStringList({"&Файл", "П&равка", "&Анализ", "&Вид", "&Опции", "&Помощь"}));
    // A menu's hint belongs to the action that stands for it in the menu bar, so it is read
    // through menuAction() and not from the QMenu.
    EXPECT_EQ(fixture.Form().findChild<QMenu *>("EditItem")->menuAction()->statusTip(),
        "Отмена, копирование, выделение, удаление, замена и поиск");
}

// Rebuilds each menu as a list of object names and compares it whole, so a missing, extra or moved
// entry or separator fails.
TEST(MainMenu, EachMenuListsItsItemsInOrderWithTheirSeparators)
{
    MainWindowFixture fixture;
    struct Case
    {
        const char *menu;
        QStringList items;
    };
    // "-" a separator; the recent files and the window list come after these when there are any.
    const Case cases[] = {
        {"FileItem",
            {"NewItem", "OpenItem", "SaveItem", "SaveAsItem", "ExportMenu", "CloseItem", "-",
                "PageSetupItem", "PreviewItem", "PrintItem", "-", "ExitItem"}},
        {"ExportMenu", {"ExportDxfItem", "ExportSvgItem"}},
        {"EditItem",
            {"UndoItem", "RedoItem", "HistoryItem", "-", "CutItem", "CopyItem", "PasteItem",
                "DeleteItem", "PasteAllItem", "-", "FindItem", "FindNextItem"}},
        {"AnalysisItem",
            {"LinksItem", "CurrentSafersItem", "VoltItem", "-", "FullItem", "-", "CablesItem",
                "KZCurrentsItem", "-", "ReportItem"}},
        {"ViewItem",
            {"ToolsItem", "StatusItem", "PaletteItem", "-", "ZoomActualItem", "ZoomInItem",
                "ZoomOutItem", "ZoomFitItem", "ZoomSelectionItem", "-", "CascadeItem",
                "VertTileItem", "HorzTileItem", "ArrangeIconsItem", "-", "RefreshItem",
                "RefreshLabelsItem"}},
        {"OptionsItem", {"EditorItem", "LibraryItem", "AnalyzatorItem", "-", "LanguageItem"}},
        {"HelpItem", {"ContentsItem", "ContextItem", "-", "AboutItem"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.menu);
        // ExportMenu is looked up here as a QMenu by its own object name, while in the FileItem
        // list it appears under the object name of its action. Both objects must therefore carry
        // that name.
        const auto *menu = fixture.Form().findChild<QMenu *>(c.menu);
        ASSERT_NE(menu, nullptr);
        QStringList items;
        // Hidden actions are left out, since the lists describe what the user sees; a separator
        // counts as an entry of its own, so its place is checked as well.
        for (const QAction *action : menu->actions())
            if (action->isVisible())
                items << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
        EXPECT_EQ(items, c.items);
    }
    EXPECT_TRUE(MenuItem(fixture.Form(), "ToolsItem")->isCheckable());
    EXPECT_TRUE(MenuItem(fixture.Form(), "StatusItem")->isCheckable());
    EXPECT_FALSE(MenuItem(fixture.Form(), "NewItem")->isCheckable());
}

TEST(MainMenu, F1OnAHighlightedItemOpensItsTopic)
{
    MainWindowFixture fixture;
    // With a scheme open, SaveAsItem, PrintItem, LinksItem and CablesItem are enabled. CutItem
    // stays disabled, as nothing is selected, and must still lead to its topic.
    MenuItem(fixture.Form(), "NewItem")->trigger();
    struct Case
    {
        const char *menu;
        const char *item;
        int topic;
    };
    // An item without a topic of its own has its menu's, else the main window's.
    const Case cases[] = {{"FileItem", "OpenItem", 15}, {"FileItem", "SaveAsItem", 35},
        {"FileItem", "PageSetupItem", 45}, {"FileItem", "PrintItem", 40},
        {"AnalysisItem", "LinksItem", 65}, {"AnalysisItem", "CablesItem", 60},
        {"OptionsItem", "EditorItem", 30}, {"OptionsItem", "LibraryItem", 20},
        {"EditItem", "CutItem", 150}};
    // A list and not a single number, so that a key press that asks for no topic, or for two,
    // fails just as a wrong topic does.
    std::vector<int> topics;
    const auto previous = ReplaceHelpTopicHandler(
        [&](HelpTopic topic) { topics.push_back(static_cast<int>(topic)); });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        auto *menu = fixture.Form().findChild<QMenu *>(c.menu);
        ASSERT_NE(menu, nullptr);
        menu->popup(QPoint(0, 0));
        menu->setActiveAction(MenuItem(fixture.Form(), c.item));
        // Cleared after the menu is open and the item highlighted, so that only what the F1 press
        // asks for is compared.
        topics.clear();
        QTest::keyClick(menu, Qt::Key_F1);
        EXPECT_EQ(topics, std::vector<int>({c.topic}));
        menu->hide();
    }
    ReplaceHelpTopicHandler(previous);
}

TEST(MainMenu, HighlightingAnItemShowsItsHintOverThePanels)
{
    MainWindowFixture fixture;
    StatusPanel &status = fixture.Form().Status();
    // Sends the form the same status tip event that highlighting the item would, without having to
    // open the menu or move a mouse.
    MenuItem(fixture.Form(), "OpenItem")->showStatusText(&fixture.Form());
    EXPECT_EQ(status.currentMessage(), "Открывает схему");
    EXPECT_FALSE(status.MessagePanel()->isVisible());
    // Running a command takes the hint away first.
    MenuItem(fixture.Form(), "NewItem")->trigger();
    // RefreshItem is disabled until a scheme is open, and triggering a disabled action does
    // nothing, so NewItem has to run first.
    MenuItem(fixture.Form(), "RefreshItem")->trigger();
    EXPECT_EQ(status.currentMessage(), "");
    EXPECT_TRUE(status.MessagePanel()->isVisible());
}

// Follows the window count through 0, 1, 2, 1 and 0. The scheme commands must change only at the
// steps between none and one.
TEST(CommandEnabling, SchemeCommandsFollowTheOpenWindows)
{
    MainWindowFixture fixture;
    for (const char *name : kSchemeRuleItems)
        EXPECT_FALSE(fixture.Enabled(name)) << name;
    EXPECT_TRUE(fixture.Enabled("NewItem"));
    EXPECT_TRUE(fixture.Enabled("OpenItem"));

    MenuItem(fixture.Form(), "NewItem")->trigger();
    for (const char *name : kSchemeRuleItems)
        EXPECT_TRUE(fixture.Enabled(name)) << name;
    // An open scheme alone never enables the history commands nor Paste.
    for (const char *name : {"UndoItem", "RedoItem", "HistoryItem", "PasteItem", "CutItem"})
        EXPECT_FALSE(fixture.Enabled(name)) << name;

    MenuItem(fixture.Form(), "NewItem")->trigger();
    ASSERT_EQ(fixture.Form().Children().size(), 2);
    MenuItem(fixture.Form(), "CloseItem")->trigger();
    // The closed window may be waiting for its deferred deletion; running it now makes the next
    // check apply to the one window that is left.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fixture.Enabled("SaveItem")) << "one window is still open";
    // No deferred deletions are run after this close: the commands must be disabled as soon as the
    // trigger returns.
    MenuItem(fixture.Form(), "CloseItem")->trigger();
    for (const char *name : kSchemeRuleItems)
        EXPECT_FALSE(fixture.Enabled(name)) << name;
}

TEST(CommandEnabling, ClosingTheLastWindowDisablesUndoAndClearsThePanels)
{
    MainWindowFixture fixture;
    fixture.Form().OpenHandedOver(fixture.CopyOfExample("substation.vlm"));
    SchemeWindow *child = fixture.Form().ActiveChild();
    ASSERT_NE(child, nullptr);
    // Despite its name, PasteAllItem is the select-all command (Ctrl+A), so together with
    // DeleteItem it empties the scheme and leaves something to undo.
    MenuItem(fixture.Form(), "PasteAllItem")->trigger();
    MenuItem(fixture.Form(), "DeleteItem")->trigger();
    ASSERT_TRUE(fixture.Enabled("UndoItem"));
    ASSERT_EQ(fixture.PanelText("SavedPanel"), "Изм");

    // The returned boxes are not looked at, so this test does not say whether a question comes up;
    // the No only keeps one from stopping the close.
    AnswerBoxes({QMessageBox::No}, [&] { MenuItem(fixture.Form(), "CloseItem")->trigger(); });
    for (const char *name : {"UndoItem", "RedoItem", "HistoryItem", "SaveItem"})
        EXPECT_FALSE(fixture.Enabled(name)) << name;
    // With no scheme left to describe, the panels must be blank, not show zeros or the last
    // scheme's numbers.
    for (const char *panel : {"SavedPanel", "CoordPanel", "ElemsPanel", "WiresPanel"})
        EXPECT_EQ(fixture.PanelText(panel), "") << panel;
}

// CopyItem and PasteItem take turns here: with everything selected Copy is enabled and Paste is
// not, even after the copy has been made; once the selection is cleared the two swap.
TEST(CommandEnabling, PasteWaitsUntilTheSelectionIsCleared)
{
    MainWindowFixture fixture;
    fixture.Form().OpenHandedOver(fixture.CopyOfExample("substation.vlm"));
    SchemeWindow *child = fixture.Form().ActiveChild();
    MenuItem(fixture.Form(), "PasteAllItem")->trigger();
    EXPECT_TRUE(fixture.Enabled("CopyItem"));
    MenuItem(fixture.Form(), "CopyItem")->trigger();
    EXPECT_FALSE(fixture.Enabled("PasteItem")) << "still selected";
    // Cleared through the editor and not by a menu command, so the enabling has to follow the
    // selection itself and not just the commands that were run.
    child->Editor().Selection().ClearSelection();
    EXPECT_TRUE(fixture.Enabled("PasteItem"));
    EXPECT_FALSE(fixture.Enabled("CopyItem"));

    // A paste is recorded as an operation of its own, which is why Undo becomes available in a
    // scheme that has only just been opened.
    MenuItem(fixture.Form(), "PasteItem")->trigger();
    EXPECT_TRUE(fixture.Enabled("UndoItem"));
}

TEST(StatusPanels, OpeningAnExampleShowsItsCountsAndTheTarget)
{
    MainWindowFixture fixture;
    fixture.Form().OpenHandedOver(fixture.CopyOfExample("substation.vlm"));
    SchemeWindow *child = fixture.Form().ActiveChild();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->windowTitle(), "substation.vlm");
    const TScheme &scheme = child->Document().Scheme();
    // The panels are compared with the document's own counts, so the example file may change
    // freely. This check keeps a scheme that loaded without elements from passing with a matching
    // "0".
    EXPECT_GT(scheme.Elems().Count(), 0);
    EXPECT_EQ(fixture.PanelText("ElemsPanel"), QString::number(scheme.Elems().Count()));
    EXPECT_EQ(fixture.PanelText("WiresPanel"), QString::number(scheme.Wires().Count()));
    EXPECT_EQ(fixture.PanelText("CoordPanel"), "10,10");
    // An empty panel stands for no unsaved changes; after an edit it reads "Изм". Opening a file
    // must not count as an edit.
    EXPECT_EQ(fixture.PanelText("SavedPanel"), "");
    EXPECT_EQ(fixture.PanelText("MessagePanel"), "Схема загружена");
}

TEST(StatusPanels, TheCountPanelsShowSixDigitsWhole)
{
    MainWindowFixture fixture;
    StatusPanel &status = fixture.Form().Status();
    for (QLabel *panel : {status.ElemsPanel(), status.WiresPanel()}) {
        panel->setText(QStringLiteral("199999"));
        // sizeHint() follows the new text at once, while a layout would resize the label only from
        // the event loop, which is not run here. The width compared is thus the one the panel had
        // before the long number arrived.
        EXPECT_GE(panel->width(), panel->sizeHint().width()) << panel->objectName().toStdString();
    }
}

TEST(StatusPanels, AHandedOverSchemeReplacesAnEmptyActiveWindowOnly)
{
    MainWindowFixture fixture;
    // This new window is empty and active, so the first hand-off takes its place and the count
    // stays at 1. By the second hand-off the active window holds a scheme, so that one is added
    // and the count becomes 2.
    MenuItem(fixture.Form(), "NewItem")->trigger();
    fixture.Form().OpenHandedOver(fixture.CopyOfExample("substation.vlm"));
    // Lets a replaced window that awaits deferred deletion go before the windows are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(fixture.Form().Children().size(), 1);
    fixture.Form().OpenHandedOver(fixture.CopyOfExample("two-inputs.vlm"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fixture.Form().Children().size(), 2);
}

TEST(StatusPanels, AnErrorIsMaroonAndBoldUntilTheNextMessage)
{
    MainWindowFixture fixture;
    StatusPanel &status = fixture.Form().Status();
    fixture.Form().Host().ShowStatusError("Ошибка");
    EXPECT_TRUE(status.MessagePanel()->font().bold());
    EXPECT_EQ(status.MessagePanel()->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    // Errors and plain messages share one label, so an ordinary message has to reset the font and
    // the colour as well as the text. Otherwise "Готово" would still look like an error.
    fixture.Form().Host().ShowStatus("Готово");
    EXPECT_EQ(status.MessagePanel()->text(), "Готово");
    EXPECT_FALSE(status.MessagePanel()->font().bold());
    EXPECT_EQ(status.MessagePanel()->palette().color(QPalette::WindowText), QColor(Qt::black));
}

TEST(StatusPanels, ALongMessageIsElidedAndTheWindowKeepsItsSize)
{
    MainWindowFixture fixture;
    MainWindow &form = fixture.Form();
    form.resize(800, 600);
    QCoreApplication::processEvents();
    // A path of 400 characters, and a hand-off of the largest length accepted.
    for (const int length : {400, 64 * 1024}) {
        const std::string message
            = "Ошибка открытия файла [/" + std::string(static_cast<size_t>(length), 'x') + "]";
        form.Host().ShowStatusError(message);
        QCoreApplication::processEvents();
        EXPECT_EQ(form.width(), 800) << length;
        // Checked besides the width, because a minimum that grew with the text could leave the
        // window at 800 now and still force it wider at the next layout.
        EXPECT_LE(form.minimumSizeHint().width(), 800) << length;
        EXPECT_EQ(fixture.PanelText("MessagePanel").toStdString(), message)
            << "the panel keeps the whole text";
        // grab() paints the panel into a pixmap, so the drawing of the long text really runs here
        // and does not depend on the platform showing the window.
        const QImage shown = form.Status().MessagePanel()->grab().toImage();
        EXPECT_LE(shown.width(), 800) << length;
    }
}

TEST(StatusPanels, TheGaugeCoversTheCoordinatesAndHidesWithThemUnderAHint)
{
    MainWindowFixture fixture;
    StatusPanel &status = fixture.Form().Status();
    fixture.Form().Host().ProgressStart(0, 0);
    // Arguments of 0 and 0 still give a range one unit wide, from -1 to 0. The position starts at
    // the minimum, so the filled width is 0.
    EXPECT_EQ(status.Gauge()->Min(), -1);
    EXPECT_EQ(status.Gauge()->Max(), 0);
    EXPECT_EQ(status.Gauge()->Position(), -1);
    EXPECT_EQ(status.Gauge()->FilledWidth(), 0);
    EXPECT_TRUE(status.Gauge()->isVisible());
    // geometry() is in the parent's coordinates and rect() starts at 0,0, so the gauge must sit at
    // its parent's origin with exactly the size of the coordinates panel.
    EXPECT_EQ(status.Gauge()->geometry(), status.CoordPanel()->rect());

    // A hint hides the gauge without ending the progress: an empty hint brings it back, and only
    // ProgressStop takes it away for good.
    fixture.Form().Host().ShowMenuHint("Подсказка");
    EXPECT_FALSE(status.Gauge()->isVisible());
    fixture.Form().Host().ShowMenuHint("");
    EXPECT_TRUE(status.Gauge()->isVisible());
    fixture.Form().Host().ProgressStop();
    EXPECT_FALSE(status.Gauge()->isVisible());
}

TEST(CloseQuery, AnUnchangedOrEmptySchemeClosesWithoutAQuestion)
{
    MainWindowFixture fixture;
    MenuItem(fixture.Form(), "NewItem")->trigger();
    // Cleared saved flag, but nothing on the scheme.
    fixture.Form().ActiveChild()->Editor().SetSaved(false);
    // No answers are given because no box is expected. Should one appear, AnswerBoxes records it
    // and cancels it, so the test fails on the list instead of hanging.
    const auto boxes = AnswerBoxes({}, [&] { MenuItem(fixture.Form(), "CloseItem")->trigger(); });
    EXPECT_TRUE(boxes.empty());
    // Deferred deletions are not run here, so the closed window may still be among the children;
    // being hidden is enough to count as closed.
    EXPECT_TRUE(fixture.Form().Children().isEmpty() || fixture.Form().Children()[0]->isHidden());
}

// Takes one file through Cancel, Yes and No in that order. Cancel must leave the window open for
// the Yes, and the Yes must write a loadable file for the No round to open.
TEST(CloseQuery, TheThreeAnswers)
{
    MainWindowFixture fixture;
    const QString path = fixture.CopyOfExample("substation.vlm");
    fixture.Form().OpenHandedOver(path);
    SchemeWindow *child = fixture.Form().ActiveChild();
    // Marks the scheme as unsaved without changing it, which is enough for the question because
    // the example is not empty.
    child->Editor().SetSaved(false);
    const auto close = [&] { MenuItem(fixture.Form(), "CloseItem")->trigger(); };

    const auto asked = AnswerBoxes({QMessageBox::Cancel}, close);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "Предостережение");
    EXPECT_EQ(asked[0].text, "Файл substation.vlm не сохранен.\nСохранить?");
    EXPECT_EQ(fixture.Form().ActiveChild(), child) << "Cancel keeps the window";

    // Yes saves under the scheme's own name, then the window may close.
    QFile(path).resize(0);
    // The file has just been cut to 0 bytes, so any size above 0 afterwards can only come from the
    // save that Yes asks for.
    AnswerBoxes({QMessageBox::Yes}, close);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fixture.Form().Children().isEmpty());
    EXPECT_GT(QFile(path).size(), 0);

    // Opens what the Yes round has just written. The file may be cut to 0 bytes again only after
    // this, since loading needs its content.
    fixture.Form().OpenHandedOver(path);
    fixture.Form().ActiveChild()->Editor().SetSaved(false);
    QFile(path).resize(0);
    // The reverse of the Yes round: the file was emptied after loading, so it stays at 0 bytes
    // unless the close saves.
    AnswerBoxes({QMessageBox::No}, close);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fixture.Form().Children().isEmpty());
    EXPECT_EQ(QFile(path).size(), 0) << "No closes without saving";
}

TEST(CloseQuery, OneRefusalCancelsTheShutdownAndKeepsTheSettingsUnwritten)
{
    MainWindowFixture fixture;
    fixture.Form().OpenHandedOver(fixture.CopyOfExample("substation.vlm"));
    fixture.Form().ActiveChild()->Editor().SetSaved(false);
    AnswerBoxes({QMessageBox::Cancel}, [&] { fixture.Form().close(); });
    EXPECT_EQ(fixture.Form().Children().size(), 1);
    // The fixture's folder is new, so a settings file could only come from this close. A refused
    // close must not write it, since the program goes on running.
    EXPECT_FALSE(QFile::exists(fixture.Form().Program().Files().SettingsFile()));

    // The scheme is still unsaved after the refusal, so closing asks again; No lets the shutdown
    // finish, and with it the settings file appears.
    AnswerBoxes({QMessageBox::No}, [&] { fixture.Form().close(); });
    EXPECT_TRUE(QFile::exists(fixture.Form().Program().Files().SettingsFile()));
}

TEST(WindowLook, EveryWindowShowsTheProgramsIcon)
{
    MainWindowFixture fixture;
    MenuItem(fixture.Form(), "NewItem")->trigger();
    const QIcon icon = fixture.Form().windowIcon();
    // Icons that failed to load would both have the cache key 0 and pass the comparison below, so
    // a real picture is required first.
    ASSERT_FALSE(icon.pixmap(32).isNull()) << "the built-in icon did not load";
    // Copies of one QIcon share their cache key, so equal keys mean that the scheme window uses
    // the very icon of the main window.
    EXPECT_EQ(icon.cacheKey(), fixture.Form().ActiveChild()->windowIcon().cacheKey());
}

TEST(ToolPanel, TheKeyboardGoesBackToTheSchemeAfterAChoiceOrEscape)
{
    MainWindowFixture fixture;
    fixture.Form().OpenHandedOver(fixture.CopyOfExample("substation.vlm"));
    fixture.Form().activateWindow();
    // A widget has the keyboard focus only while its window is active, so without this wait the
    // hasFocus() checks could fail for reasons unrelated to the combo boxes.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fixture.Form()));
    const QWidget &canvas = fixture.Form().ActiveChild()->Canvas();
    for (QComboBox *box : {fixture.Form().GroupComboBox(), fixture.Form().ElemComboBox()}) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setFocus();
        ASSERT_TRUE(box->hasFocus());
        // QComboBox emits activated only for a choice by the user, not when code sets the index,
        // so the test emits it directly to stand for picking an entry.
        emit box->activated(1);
        EXPECT_TRUE(canvas.hasFocus()) << "after a choice";

        // The choice has just moved the focus to the canvas, so the box needs it back for Escape
        // to be tested as a separate way out.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Escape);
        EXPECT_TRUE(canvas.hasFocus()) << "after Escape";
    }
}

} // namespace
} // namespace velmora::test
