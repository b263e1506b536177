#include "core/app/Commands.h"

#include <array>
#include <utility>

namespace velmora {

namespace {

using enum EnableRule;
using H = HelpTopic;
using M = Menu;
using C = Command;

constexpr std::array<MenuInfo, kMenuCount> kMenus {{
    {M::File, "FileItem", "&Файл", "Создание, открытие, сохранение и печать схем или выход",
        H::Schemes},
    {M::Edit, "EditItem", "П&равка", "Отмена, копирование, выделение, удаление, замена и поиск",
        H::Selection},
    {M::Analysis, "AnalysisItem", "&Анализ",
        "Анализ схемы на уставки защит, потери напряжения, сводки по примитивам", H::Analysis},
    {M::View, "ViewItem", "&Вид", "Панели инструментов, окна", H::MainWindow},
    {M::Options, "OptionsItem", "&Опции", "Настройки редактора, библиотеки, средств анализа, схемы",
        H::MainWindow},
    {M::Help, "HelpItem", "&Помощь", "Информация", H::MainWindow},
}};

// Columns: command, menu, separator before, object name, caption, shortcut, hint, help topic,
// enabling rule, on/off item.
constexpr std::array<CommandInfo, kCommandCount> kCommands {{
    {C::New, M::File, false, "NewItem", "&Новый", "Ctrl+N", "Создает новую схему", H::Schemes,
        Always, false},
    {C::Open, M::File, false, "OpenItem", "&Открыть...", "Ctrl+O", "Открывает схему", H::Schemes,
        Always, false},
    {C::Save, M::File, false, "SaveItem", "&Сохранить", "Ctrl+S", "Сохраняет схему", H::Saving,
        SchemeOpen, false},
    {C::SaveAs, M::File, false, "SaveAsItem", "Сохранить &как...", "",
        "Сохраняет схему в заданном формате", H::Saving, SchemeOpen, false},
    {C::ExportDxf, M::File, false, "ExportDxfItem", "&DXF...", "",
        "Сохраняет схему как чертеж DXF для программ САПР", H::Saving, SchemeOpen, false},
    {C::ExportSvg, M::File, false, "ExportSvgItem", "&SVG...", "",
        "Сохраняет схему как векторный рисунок SVG", H::Saving, SchemeOpen, false},
    {C::Close, M::File, false, "CloseItem", "&Закрыть", "", "Закрывает схему", H::Schemes,
        SchemeOpen, false},
    {C::PageSetup, M::File, true, "PageSetupItem", "Н&астройка печати...", "",
        "Изменяет параметры печати", H::PageSetup, Always, false},
    {C::Preview, M::File, false, "PreviewItem", "П&росмотр...", "",
        "Отображает страницы так, как они будут напечатаны", H::Printing, SchemeOpen, false},
    {C::Print, M::File, false, "PrintItem", "&Печать...", "Ctrl+P", "Печатает схему", H::Printing,
        SchemeOpen, false},
    {C::Exit, M::File, true, "ExitItem", "&Выход", "",
        "Завершает программу с запросом о сохранении схемы", H::MainWindow, Always, false},

    {C::Undo, M::Edit, false, "UndoItem", "&Отмена", "Ctrl+Z", "Отменяет последнюю операцию",
        H::History, Undo, false},
    {C::Redo, M::Edit, false, "RedoItem", "&Возврат", "Shift+Ctrl+Z",
        "Возвращает последнюю отмененную операцию", H::History, Redo, false},
    {C::History, M::Edit, false, "HistoryItem", "&История...", "Alt+F8",
        "Показывает список последних команд", H::History, History, false},
    {C::Cut, M::Edit, true, "CutItem", "В&ырезать", "Ctrl+X",
        "Вырезает выделение и помещает его в буфер обмена", H::Selection, Selection, false},
    {C::Copy, M::Edit, false, "CopyItem", "&Копировать", "Ctrl+C",
        "Копирует выделение в буфер обмена", H::Selection, Selection, false},
    {C::Paste, M::Edit, false, "PasteItem", "В&ставить", "Ctrl+V",
        "Вставляет содержимое буфера обмена в точку ввода", H::Selection, Paste, false},
    {C::Delete, M::Edit, false, "DeleteItem", "&Удалить", "Del", "Удаляет выделение", H::Selection,
        Selection, false},
    {C::SelectAll, M::Edit, false, "PasteAllItem", "Выделить вс&е", "Ctrl+A",
        "Выделяет все примитивы схемы", H::Selection, SchemeOpen, false},
    {C::Find, M::Edit, true, "FindItem", "&Найти...", "Ctrl+F",
        "Ищет примитив по наименованию или обозначению", H::Navigation, SchemeOpen, false},
    {C::FindNext, M::Edit, false, "FindNextItem", "Найти &далее", "F3",
        "Переходит к следующему найденному примитиву", H::Navigation, SchemeOpen, false},

    {C::CheckLinks, M::Analysis, false, "LinksItem", "&Взаимосвязи", "F5",
        "Проверяет корректность ссылок примитивов друг на друга", H::LinkCheck, SchemeOpen, false},
    {C::CheckProtection, M::Analysis, false, "CurrentSafersItem", "&Защита", "F6",
        "Проверяет правильность уставок защиты", H::ProtectionCheck, SchemeOpen, false},
    {C::CheckVoltage, M::Analysis, false, "VoltItem", "&Напряжение", "F7",
        "Проверяет допустимость потерь напряжения", H::VoltageCheck, SchemeOpen, false},
    {C::ChosenAnalysis, M::Analysis, true, "FullItem", "К&омплексный...", "",
        "Производит заданный анализ", H::Analysis, SchemeOpen, false},
    {C::CableSummary, M::Analysis, true, "CablesItem", "&Кабели", "F8", "Выводит сводку по кабелям",
        H::Summaries, SchemeOpen, false},
    {C::ShortCircuitSummary, M::Analysis, false, "KZCurrentsItem", "&Токи КЗ", "F9",
        "Выводит сводку по точкам короткого замыкания", H::Summaries, SchemeOpen, false},
    {C::KindSummary, M::Analysis, true, "ReportItem", "&Сводка текущего...", "",
        "Выводит сводку по примитивам заданного вида", H::Summaries, SchemeOpen, false},

    {C::ToolsPanel, M::View, false, "ToolsItem", "&Панель инструментов", "",
        "Включает или выключает панель инструментов", H::MainWindow, Always, true},
    {C::StatusBar, M::View, false, "StatusItem", "&Статус строка", "",
        "Включает или выключает статус строку", H::MainWindow, Always, true},
    {C::Palette, M::View, false, "PaletteItem", "Пали&тра", "",
        "Включает или выключает палитру примитивов с их изображениями", H::Navigation, Always,
        true},
    {C::ZoomActual, M::View, true, "ZoomActualItem", "&Масштаб 100 %", "Ctrl+0",
        "Показывает схему в натуральную величину", H::Navigation, SchemeOpen, false},
    {C::ZoomIn, M::View, false, "ZoomInItem", "Ув&еличить", "Ctrl++", "Увеличивает масштаб схемы",
        H::Navigation, SchemeOpen, false},
    {C::ZoomOut, M::View, false, "ZoomOutItem", "Уме&ньшить", "Ctrl+-", "Уменьшает масштаб схемы",
        H::Navigation, SchemeOpen, false},
    {C::ZoomFit, M::View, false, "ZoomFitItem", "По ра&змеру окна", "",
        "Показывает всю схему в окне", H::Navigation, SchemeOpen, false},
    {C::ZoomSelection, M::View, false, "ZoomSelectionItem", "В&ыделенное", "",
        "Показывает выделенные примитивы во все окно", H::Navigation, Selection, false},
    {C::Cascade, M::View, true, "CascadeItem", "&Каскад", "", "Размещает окна каскадом",
        H::MainWindow, SchemeOpen, false},
    {C::TileTopToBottom, M::View, false, "VertTileItem", "С&верху вниз", "",
        "Размещает окна сверху вниз", H::MainWindow, SchemeOpen, false},
    {C::TileLeftToRight, M::View, false, "HorzTileItem", "С&лева направо", "",
        "Размещает окна слева направо", H::MainWindow, SchemeOpen, false},
    {C::ArrangeIcons, M::View, false, "ArrangeIconsItem", "&Упорядочить", "",
        "Упорядочивает значки свернутых окон", H::MainWindow, SchemeOpen, false},
    {C::Repaint, M::View, true, "RefreshItem", "&Освежить", "Ctrl+R", "Перерисовывает экран",
        H::SchemeWindow, SchemeOpen, false},
    {C::RefreshFields, M::View, false, "RefreshLabelsItem", "О&бновить поля", "Ctrl+L",
        "Переопределяет содержание меток и таблиц", H::SchemeWindow, SchemeOpen, false},

    {C::EditorOptions, M::Options, false, "EditorItem", "&Редактор...", "",
        "Изменяет настройки редактора схемы", H::EditorOptions, Always, false},
    {C::LibraryOptions, M::Options, false, "LibraryItem", "&Библиотека...", "",
        "Определяет файлы библиотеки примитивов", H::Library, Always, false},
    {C::AnalyserOptions, M::Options, false, "AnalyzatorItem", "&Анализатор...", "",
        "Изменяет настройку средств анализа схемы", H::AnalyserOptions, Always, false},

    {C::HelpContents, M::Help, false, "ContentsItem", "&Содержание", "",
        "Показывает содержание справки", H::MainWindow, Always, false},
    {C::HelpSearch, M::Help, false, "ContextItem", "&Поиск темы...", "",
        "Ищет указанный раздел справки", H::MainWindow, Always, false},
    {C::About, M::Help, true, "AboutItem", "&О программе", "",
        "Показывает сведения о программе и разработчике", H::MainWindow, Always, false},
}};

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

constexpr std::array kExportCommands {C::ExportDxf, C::ExportSvg};

constexpr std::array<SubmenuInfo, 1> kSubmenus {{
    {M::File, "ExportMenu", "&Экспорт", "Сохраняет схему как чертеж для других программ",
        kExportCommands},
}};

} // namespace

std::span<const ToolbarItem> ToolbarItems()
{
    return kToolbar;
}

std::span<const SubmenuInfo> Submenus()
{
    return kSubmenus;
}

std::span<const MenuInfo> Menus()
{
    return kMenus;
}

std::span<const CommandInfo> Commands()
{
    return kCommands;
}

const MenuInfo &InfoOf(Menu menu)
{
    return kMenus[static_cast<std::size_t>(menu)];
}

const CommandInfo &InfoOf(Command command)
{
    return kCommands[static_cast<std::size_t>(command)];
}

bool IsEnabled(Command command, const Availability &available)
{
    switch (InfoOf(command).rule) {
    case EnableRule::Always:
        return true;
    case EnableRule::SchemeOpen:
        return available.schemeOpen;
    case EnableRule::Undo:
        return available.schemeOpen && available.canUndo;
    case EnableRule::Redo:
        return available.schemeOpen && available.canRedo;
    case EnableRule::History:
        return available.schemeOpen && available.hasHistory;
    case EnableRule::Selection:
        return available.selection;
    case EnableRule::Paste:
        return available.schemeOpen && !available.selection && available.clipboardFilled;
    }
    return false;
}

bool MenuState::SetSchemeOpen(bool open)
{
    if (open == available_.schemeOpen)
        return false;
    available_.schemeOpen = open;
    if (!open)
        available_.canUndo = available_.canRedo = available_.hasHistory = false;
    return true;
}

bool MenuState::SetSelection(bool selected)
{
    return std::exchange(available_.selection, selected) != selected;
}

bool MenuState::SetClipboardFilled(bool filled)
{
    return std::exchange(available_.clipboardFilled, filled) != filled;
}

bool MenuState::SetHistory(bool canUndo, bool canRedo, bool hasHistory)
{
    const bool open = available_.schemeOpen;
    const Availability before = available_;
    available_.canUndo = open && canUndo;
    available_.canRedo = open && canRedo;
    available_.hasHistory = open && hasHistory;
    return available_.canUndo != before.canUndo || available_.canRedo != before.canRedo
        || available_.hasHistory != before.hasHistory;
}

} // namespace velmora
