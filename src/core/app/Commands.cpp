/*
 * Holds the main menu, its submenu and the toolbar as constant tables, and decides which commands
 * may be used at a given moment. The tables are built at compile time and handed out as read-only
 * spans, while both forms of InfoOf find a row by using the enum value as its index. MenuState
 * gathers the reports about windows, selection, clipboard and history into one Availability.
 * IsEnabled then applies the rule stored in a command's row to that Availability. Each setter
 * tells whether the stored state changed, and the history flags can be on only after a scheme has
 * been reported open.
 */
#include "core/app/Commands.h"

#include "core/text/Translation.h"

#include <array>
#include <utility>

namespace velmora {

namespace {

using enum EnableRule;
using H = HelpTopic;
using M = Menu;
using C = Command;

// The row order must follow the enum Menu, because InfoOf reads a row by position and never
// compares its id: Menu::Analysis has the value 2, so the third row must be the Analysis one. A
// missing row would still compile, since std::array fills the remainder with zeros, leaving null
// pointers for the caption and hint. The same holds for kCommands below, where Command::Save is 2
// and Command::Undo is 11, so a new command needs its enumerator and its row at the same place.
constexpr std::array<MenuInfo, kMenuCount> kMenus {{
    {M::File, "FileItem", TrNoop("Commands", "&Файл"),
        TrNoop("Commands", "Создание, открытие, сохранение и печать схем или выход"), H::Schemes},
    {M::Edit, "EditItem", TrNoop("Commands", "П&равка"),
        TrNoop("Commands", "Отмена, копирование, выделение, удаление, замена и поиск"),
        H::Selection},
    {M::Analysis, "AnalysisItem", TrNoop("Commands", "&Анализ"),
        TrNoop(
            "Commands", "Анализ схемы на уставки защит, потери напряжения, сводки по примитивам"),
        H::Analysis},
    {M::View, "ViewItem", TrNoop("Commands", "&Вид"),
        TrNoop("Commands", "Панели инструментов, окна"), H::MainWindow},
    {M::Options, "OptionsItem", TrNoop("Commands", "&Опции"),
        TrNoop("Commands", "Настройки редактора, библиотеки, средств анализа, схемы"),
        H::MainWindow},
    {M::Help, "HelpItem", TrNoop("Commands", "&Помощь"), TrNoop("Commands", "Информация"),
        H::MainWindow},
}};

// Columns: command, menu, separator before, object name, caption, shortcut, hint, help topic,
// enabling rule, on/off item.
constexpr std::array<CommandInfo, kCommandCount> kCommands {{
    {C::New, M::File, false, "NewItem", TrNoop("Commands", "&Новый"), "Ctrl+N",
        TrNoop("Commands", "Создает новую схему"), H::Schemes, Always, false},
    {C::Open, M::File, false, "OpenItem", TrNoop("Commands", "&Открыть..."), "Ctrl+O",
        TrNoop("Commands", "Открывает схему"), H::Schemes, Always, false},
    {C::Save, M::File, false, "SaveItem", TrNoop("Commands", "&Сохранить"), "Ctrl+S",
        TrNoop("Commands", "Сохраняет схему"), H::Saving, SchemeOpen, false},
    {C::SaveAs, M::File, false, "SaveAsItem", TrNoop("Commands", "Сохранить &как..."), "",
        TrNoop("Commands", "Сохраняет схему в заданном формате"), H::Saving, SchemeOpen, false},
    {C::ExportDxf, M::File, false, "ExportDxfItem", TrNoop("Commands", "&DXF..."), "",
        TrNoop("Commands", "Сохраняет схему как чертеж DXF для программ САПР"), H::Saving,
        SchemeOpen, false},
    {C::ExportSvg, M::File, false, "ExportSvgItem", TrNoop("Commands", "&SVG..."), "",
        TrNoop("Commands", "Сохраняет схему как векторный рисунок SVG"), H::Saving, SchemeOpen,
        false},
    {C::Close, M::File, false, "CloseItem", TrNoop("Commands", "&Закрыть"), "",
        TrNoop("Commands", "Закрывает схему"), H::Schemes, SchemeOpen, false},
    {C::PageSetup, M::File, true, "PageSetupItem", TrNoop("Commands", "Н&астройка печати..."), "",
        TrNoop("Commands", "Изменяет параметры печати"), H::PageSetup, Always, false},
    {C::Preview, M::File, false, "PreviewItem", TrNoop("Commands", "П&росмотр..."), "",
        TrNoop("Commands", "Отображает страницы так, как они будут напечатаны"), H::Printing,
        SchemeOpen, false},
    {C::Print, M::File, false, "PrintItem", TrNoop("Commands", "&Печать..."), "Ctrl+P",
        TrNoop("Commands", "Печатает схему"), H::Printing, SchemeOpen, false},
    {C::Exit, M::File, true, "ExitItem", TrNoop("Commands", "&Выход"), "",
        TrNoop("Commands", "Завершает программу с запросом о сохранении схемы"), H::MainWindow,
        Always, false},

    {C::Undo, M::Edit, false, "UndoItem", TrNoop("Commands", "&Отмена"), "Ctrl+Z",
        TrNoop("Commands", "Отменяет последнюю операцию"), H::History, Undo, false},
    {C::Redo, M::Edit, false, "RedoItem", TrNoop("Commands", "&Возврат"), "Shift+Ctrl+Z",
        TrNoop("Commands", "Возвращает последнюю отмененную операцию"), H::History, Redo, false},
    {C::History, M::Edit, false, "HistoryItem", TrNoop("Commands", "&История..."), "Alt+F8",
        TrNoop("Commands", "Показывает список последних команд"), H::History, History, false},
    {C::Cut, M::Edit, true, "CutItem", TrNoop("Commands", "В&ырезать"), "Ctrl+X",
        TrNoop("Commands", "Вырезает выделение и помещает его в буфер обмена"), H::Selection,
        Selection, false},
    {C::Copy, M::Edit, false, "CopyItem", TrNoop("Commands", "&Копировать"), "Ctrl+C",
        TrNoop("Commands", "Копирует выделение в буфер обмена"), H::Selection, Selection, false},
    {C::Paste, M::Edit, false, "PasteItem", TrNoop("Commands", "В&ставить"), "Ctrl+V",
        TrNoop("Commands", "Вставляет содержимое буфера обмена в точку ввода"), H::Selection, Paste,
        false},
    {C::Delete, M::Edit, false, "DeleteItem", TrNoop("Commands", "&Удалить"), "Del",
        TrNoop("Commands", "Удаляет выделение"), H::Selection, Selection, false},
    {C::SelectAll, M::Edit, false, "PasteAllItem", TrNoop("Commands", "Выделить вс&е"), "Ctrl+A",
        TrNoop("Commands", "Выделяет все примитивы схемы"), H::Selection, SchemeOpen, false},
    {C::Find, M::Edit, true, "FindItem", TrNoop("Commands", "&Найти..."), "Ctrl+F",
        TrNoop("Commands", "Ищет примитив по наименованию или обозначению"), H::Navigation,
        SchemeOpen, false},
    {C::FindNext, M::Edit, false, "FindNextItem", TrNoop("Commands", "Найти &далее"), "F3",
        TrNoop("Commands", "Переходит к следующему найденному примитиву"), H::Navigation,
        SchemeOpen, false},

    {C::CheckLinks, M::Analysis, false, "LinksItem", TrNoop("Commands", "&Взаимосвязи"), "F5",
        TrNoop("Commands", "Проверяет корректность ссылок примитивов друг на друга"), H::LinkCheck,
        SchemeOpen, false},
    {C::CheckProtection, M::Analysis, false, "CurrentSafersItem", TrNoop("Commands", "&Защита"),
        "F6", TrNoop("Commands", "Проверяет правильность уставок защиты"), H::ProtectionCheck,
        SchemeOpen, false},
    {C::CheckVoltage, M::Analysis, false, "VoltItem", TrNoop("Commands", "&Напряжение"), "F7",
        TrNoop("Commands", "Проверяет допустимость потерь напряжения"), H::VoltageCheck, SchemeOpen,
        false},
    {C::ChosenAnalysis, M::Analysis, true, "FullItem", TrNoop("Commands", "К&омплексный..."), "",
        TrNoop("Commands", "Производит заданный анализ"), H::Analysis, SchemeOpen, false},
    {C::CableSummary, M::Analysis, true, "CablesItem", TrNoop("Commands", "&Кабели"), "F8",
        TrNoop("Commands", "Выводит сводку по кабелям"), H::Summaries, SchemeOpen, false},
    {C::ShortCircuitSummary, M::Analysis, false, "KZCurrentsItem", TrNoop("Commands", "&Токи КЗ"),
        "F9", TrNoop("Commands", "Выводит сводку по точкам короткого замыкания"), H::Summaries,
        SchemeOpen, false},
    {C::KindSummary, M::Analysis, true, "ReportItem", TrNoop("Commands", "&Сводка текущего..."), "",
        TrNoop("Commands", "Выводит сводку по примитивам заданного вида"), H::Summaries, SchemeOpen,
        false},

    {C::ToolsPanel, M::View, false, "ToolsItem", TrNoop("Commands", "&Панель инструментов"), "",
        TrNoop("Commands", "Включает или выключает панель инструментов"), H::MainWindow, Always,
        true},
    {C::StatusBar, M::View, false, "StatusItem", TrNoop("Commands", "&Статус строка"), "",
        TrNoop("Commands", "Включает или выключает статус строку"), H::MainWindow, Always, true},
    {C::Palette, M::View, false, "PaletteItem", TrNoop("Commands", "Пали&тра"), "",
        TrNoop("Commands", "Включает или выключает палитру примитивов с их изображениями"),
        H::Navigation, Always, true},
    {C::ZoomActual, M::View, true, "ZoomActualItem", TrNoop("Commands", "&Масштаб 100 %"), "Ctrl+0",
        TrNoop("Commands", "Показывает схему в натуральную величину"), H::Navigation, SchemeOpen,
        false},
    {C::ZoomIn, M::View, false, "ZoomInItem", TrNoop("Commands", "Ув&еличить"), "Ctrl++",
        TrNoop("Commands", "Увеличивает масштаб схемы"), H::Navigation, SchemeOpen, false},
    {C::ZoomOut, M::View, false, "ZoomOutItem", TrNoop("Commands", "Уме&ньшить"), "Ctrl+-",
        TrNoop("Commands", "Уменьшает масштаб схемы"), H::Navigation, SchemeOpen, false},
    {C::ZoomFit, M::View, false, "ZoomFitItem", TrNoop("Commands", "По ра&змеру окна"), "",
        TrNoop("Commands", "Показывает всю схему в окне"), H::Navigation, SchemeOpen, false},
    {C::ZoomSelection, M::View, false, "ZoomSelectionItem", TrNoop("Commands", "В&ыделенное"), "",
        TrNoop("Commands", "Показывает выделенные примитивы во все окно"), H::Navigation, Selection,
        false},
    {C::Cascade, M::View, true, "CascadeItem", TrNoop("Commands", "&Каскад"), "",
        TrNoop("Commands", "Размещает окна каскадом"), H::MainWindow, SchemeOpen, false},
    {C::TileTopToBottom, M::View, false, "VertTileItem", TrNoop("Commands", "С&верху вниз"), "",
        TrNoop("Commands", "Размещает окна сверху вниз"), H::MainWindow, SchemeOpen, false},
    {C::TileLeftToRight, M::View, false, "HorzTileItem", TrNoop("Commands", "С&лева направо"), "",
        TrNoop("Commands", "Размещает окна слева направо"), H::MainWindow, SchemeOpen, false},
    {C::ArrangeIcons, M::View, false, "ArrangeIconsItem", TrNoop("Commands", "&Упорядочить"), "",
        TrNoop("Commands", "Упорядочивает значки свернутых окон"), H::MainWindow, SchemeOpen,
        false},
    {C::Repaint, M::View, true, "RefreshItem", TrNoop("Commands", "&Освежить"), "Ctrl+R",
        TrNoop("Commands", "Перерисовывает экран"), H::SchemeWindow, SchemeOpen, false},
    {C::RefreshFields, M::View, false, "RefreshLabelsItem", TrNoop("Commands", "О&бновить поля"),
        "Ctrl+L", TrNoop("Commands", "Переопределяет содержание меток и таблиц"), H::SchemeWindow,
        SchemeOpen, false},

    {C::EditorOptions, M::Options, false, "EditorItem", TrNoop("Commands", "&Редактор..."), "",
        TrNoop("Commands", "Изменяет настройки редактора схемы"), H::EditorOptions, Always, false},
    {C::LibraryOptions, M::Options, false, "LibraryItem", TrNoop("Commands", "&Библиотека..."), "",
        TrNoop("Commands", "Определяет файлы библиотеки примитивов"), H::Library, Always, false},
    {C::AnalyserOptions, M::Options, false, "AnalyzatorItem", TrNoop("Commands", "&Анализатор..."),
        "", TrNoop("Commands", "Изменяет настройку средств анализа схемы"), H::AnalyserOptions,
        Always, false},
    {C::Language, M::Options, true, "LanguageItem", TrNoop("Commands", "&Язык..."), "",
        TrNoop("Commands", "Выбирает язык интерфейса программы"), H::MainWindow, Always, false},

    {C::HelpContents, M::Help, false, "ContentsItem", TrNoop("Commands", "&Содержание"), "",
        TrNoop("Commands", "Показывает содержание справки"), H::MainWindow, Always, false},
    {C::HelpSearch, M::Help, false, "ContextItem", TrNoop("Commands", "&Поиск темы..."), "",
        TrNoop("Commands", "Ищет указанный раздел справки"), H::MainWindow, Always, false},
    {C::About, M::Help, true, "AboutItem", TrNoop("Commands", "&О программе"), "",
        TrNoop("Commands", "Показывает сведения о программе и разработчике"), H::MainWindow, Always,
        false},
}};

// The order here is the toolbar's own and is independent of Command, so these rows can be moved
// freely, but the array size has to follow when one is added. A true flag opens a new group: the
// gaps before Undo, ZoomIn and CheckLinks divide the eleven buttons into groups of 4, 2, 4 and 1.
constexpr std::array<ToolbarItem, 11> kToolbar {{
    {C::New, "document-new", false},
    {C::Open, "document-open", false},
    {C::Save, "document-save", false},
    {C::Print, "document-print", false},
    {C::Undo, "edit-undo", true},
    {C::Redo, "edit-redo", false},
    {C::ZoomIn, "zoom-in", true},
    {C::ZoomOut, "zoom-out", false},
    {C::ZoomActual, "zoom-original", false},
    {C::ZoomFit, "zoom-fit-best", false},
    {C::CheckLinks, "tools-check-links", true},
}};

// A named array at namespace scope, because the submenu row below keeps only a span of it. The
// elements must live as long as that span, and a constexpr span can only refer to static storage.
// These commands keep their ordinary rows in kCommands, where ExportDxf follows SaveAs; that is
// the place the submenu takes in the File menu.
constexpr std::array kExportCommands {C::ExportDxf, C::ExportSvg};

// The menu named in a row should agree with the menu in the kCommands rows of its commands, as
// M::File does here for both exports.
constexpr std::array<SubmenuInfo, 1> kSubmenus {{
    {M::File, "ExportMenu", TrNoop("Commands", "&Экспорт"),
        TrNoop("Commands", "Сохраняет схему как чертеж для других программ"), kExportCommands},
}};

} // namespace

// The span owns nothing, but the table behind it is static, so callers may keep the span, its
// elements and their text pointers for the whole run. This is true of the three functions that
// follow as well.
std::span<const ToolbarItem> ToolbarItems()
{
    return kToolbar;
}

// The rows carry a span of their own, commands, which refers to kExportCommands and is equally
// lasting.
std::span<const SubmenuInfo> Submenus()
{
    return kSubmenus;
}

std::span<const MenuInfo> Menus()
{
    return kMenus;
}

// The position of a row equals the value of its command, so an index into this span can be cast to
// Command and back.
std::span<const CommandInfo> Commands()
{
    return kCommands;
}

// The index is not checked: the argument must be one of the enumerators, not a number cast to Menu
// from elsewhere. The reference points into the static table and stays valid.
const MenuInfo &InfoOf(Menu menu)
{
    return kMenus[static_cast<std::size_t>(menu)];
}

// Works by position like the form for menus, with the same precondition, and takes constant time.
// IsEnabled relies on it for every query, so a row out of place would give a command the rule of
// its neighbour.
const CommandInfo &InfoOf(Command command)
{
    return kCommands[static_cast<std::size_t>(command)];
}

// Depends on nothing but its arguments and the constant table, so it can be asked for any
// Availability, not just the one kept by MenuState.
bool IsEnabled(Command command, const Availability &available)
{
    // There is no default branch, so a compiler that checks switches over enums can point out a
    // rule added to EnableRule but not handled here.
    switch (InfoOf(command).rule) {
    case EnableRule::Always:
        return true;
    case EnableRule::SchemeOpen:
        return available.schemeOpen;
    case EnableRule::Undo:
        // MenuState already keeps canUndo off while no scheme is open, but an Availability filled
        // in by hand need not, so the history rules test both flags.
        return available.schemeOpen && available.canUndo;
    case EnableRule::Redo:
        return available.schemeOpen && available.canRedo;
    case EnableRule::History:
        return available.schemeOpen && available.hasHistory;
    case EnableRule::Selection:
        // Answered from the selection flag alone, so it is as current as the last report to
        // SetSelection.
        return available.selection;
    case EnableRule::Paste:
        // With a scheme open and the clipboard filled, Paste is still off while something is
        // selected, and comes on once the selection is cleared.
        return available.schemeOpen && !available.selection && available.clipboardFilled;
    }
    // Reached only by a value outside EnableRule; such a command stays disabled.
    return false;
}

// Keeps the rule that the three history flags are false whenever no scheme is open. SetHistory
// keeps the other half of it by masking its reports.
bool MenuState::SetSchemeOpen(bool open)
{
    // A repeated report leaves everything alone, so opening a second scheme while one is open does
    // not wipe the history flags.
    if (open == available_.schemeOpen)
        return false;
    available_.schemeOpen = open;
    // Only closing has to clear them: on opening they are already false. The selection and
    // clipboard flags are not touched here and change through their own setters.
    if (!open)
        available_.canUndo = available_.canRedo = available_.hasHistory = false;
    // One answer covers the cleared history flags too, since they change only together with
    // schemeOpen.
    return true;
}

// std::exchange stores the new value and returns the old one, so the comparison is old against
// new: from false, a report of true answers true, and the same report again answers false.
bool MenuState::SetSelection(bool selected)
{
    return std::exchange(available_.selection, selected) != selected;
}

// Stored whether or not a scheme is open, so a clipboard filled earlier counts for Paste as soon
// as a scheme opens, without a new report.
bool MenuState::SetClipboardFilled(bool filled)
{
    return std::exchange(available_.clipboardFilled, filled) != filled;
}

// Must be called after SetSchemeOpen(true). A report made while no scheme is open is dropped, not
// remembered: SetHistory(true, false, true) then stores three false flags and answers false, and
// opening a scheme afterwards leaves Undo off until the next report.
bool MenuState::SetHistory(bool canUndo, bool canRedo, bool hasHistory)
{
    const bool open = available_.schemeOpen;
    // A copy, not a reference, because the assignments below overwrite the flags it is compared
    // with.
    const Availability before = available_;
    available_.canUndo = open && canUndo;
    available_.canRedo = open && canRedo;
    available_.hasHistory = open && hasHistory;
    // Compares what was stored after masking, not the arguments, so a report that the closed state
    // suppresses does not count as a change. The other flags cannot differ here and are left out.
    return available_.canUndo != before.canUndo || available_.canRedo != before.canRedo
        || available_.hasHistory != before.hasHistory;
}

} // namespace velmora
