#pragma once

#include "core/app/HelpTopic.h"

#include <cstddef>
#include <span>

namespace velmora {

// The menus of the main window, in the order of the menu bar.
enum class Menu
{
    File,
    Edit,
    Analysis,
    View,
    Options,
    Help,
};

inline constexpr std::size_t kMenuCount = static_cast<std::size_t>(Menu::Help) + 1;

// Every command of the main menu, in the order the menus show them.
enum class Command
{
    New,
    Open,
    Save,
    SaveAs,
    ExportDxf,
    ExportSvg,
    Close,
    PageSetup,
    Preview,
    Print,
    Exit,
    Undo,
    Redo,
    History,
    Cut,
    Copy,
    Paste,
    Delete,
    SelectAll,
    Find,
    FindNext,
    CheckLinks,
    CheckProtection,
    CheckVoltage,
    ChosenAnalysis,
    CableSummary,
    ShortCircuitSummary,
    KindSummary,
    ToolsPanel,
    StatusBar,
    Palette,
    ZoomActual,
    ZoomIn,
    ZoomOut,
    ZoomFit,
    ZoomSelection,
    Cascade,
    TileTopToBottom,
    TileLeftToRight,
    ArrangeIcons,
    Repaint,
    RefreshFields,
    EditorOptions,
    LibraryOptions,
    AnalyserOptions,
    Language,
    HelpContents,
    HelpSearch,
    About,
};

inline constexpr std::size_t kCommandCount = static_cast<std::size_t>(Command::About) + 1;

// When a command may be used.
enum class EnableRule
{
    Always,
    // An open scheme window to work on.
    SchemeOpen,
    // The active scheme's history has a step to undo, one to redo, or any record at all; a
    // scheme window must be open as well.
    Undo,
    Redo,
    History,
    // Something is selected in the active scheme.
    Selection,
    // Nothing is selected in an open scheme and the program's clipboard holds a group.
    Paste,
};

// The captions and hints of the tables are marked for translation in the context "Commands"
// and shown through Tr with it; object names and shortcuts are never translated.

// One menu: its object name, its caption with the accelerator, the hint the status bar shows
// while it is highlighted and the help topic F1 opens there.
struct MenuInfo
{
    Menu id;
    const char *objectName;
    const char *caption;
    const char *hint;
    HelpTopic help;
};

// One command as the menu shows it: its menu, whether a separator comes before it there, its
// object name, caption with the accelerator, shortcut (in the portable text of a key
// sequence, empty for none), the status bar's hint, the help topic F1 on the highlighted item
// opens (None: its menu's), when it is enabled, and whether it is an on/off item.
struct CommandInfo
{
    Command id;
    Menu menu;
    bool separatorBefore;
    const char *objectName;
    const char *caption;
    const char *shortcut;
    const char *hint;
    HelpTopic help;
    EnableRule rule;
    bool toggle;
};

// A command on the main window's toolbar: the name of its picture in the desktop's icon theme
// (the program carries a picture of the same name for a theme without it), and whether a gap
// comes before it.
struct ToolbarItem
{
    Command command;
    const char *icon;
    bool separatorBefore;
};

// A submenu: the menu it is in, its object name, caption and hint, and its commands, which
// the menu shows in it where the first of them would stand.
struct SubmenuInfo
{
    Menu menu;
    const char *objectName;
    const char *caption;
    const char *hint;
    std::span<const Command> commands;
};

// The menus in their order.
std::span<const MenuInfo> Menus();
// Every command once, in the order of Command, which is the order of the menus.
std::span<const CommandInfo> Commands();
// The toolbar's commands from left to right.
std::span<const ToolbarItem> ToolbarItems();
std::span<const SubmenuInfo> Submenus();
const MenuInfo &InfoOf(Menu menu);
const CommandInfo &InfoOf(Command command);

// What the commands can work on at the moment: an open scheme window, a selection in the
// active one, a filled clipboard, and what the active scheme's history allows.
struct Availability
{
    bool schemeOpen = false;
    bool selection = false;
    bool clipboardFilled = false;
    bool canUndo = false;
    bool canRedo = false;
    bool hasHistory = false;
};

// Whether the command is enabled: its rule applied to what is available.
bool IsEnabled(Command command, const Availability &available);

// What is available as the windows report it. Each report answers whether it changed anything,
// so that the menu is enabled anew only then. What the history allows counts only while a
// scheme is open, and closing the last scheme forgets it: a scheme opened later starts with
// Undo, Redo and History off until its own history reports.
class MenuState
{
public:
    const Availability &Available() const { return available_; }

    bool SetSchemeOpen(bool open);
    bool SetSelection(bool selected);
    bool SetClipboardFilled(bool filled);
    bool SetHistory(bool canUndo, bool canRedo, bool hasHistory);

private:
    Availability available_;
};

} // namespace velmora
