// The command table of the main menu and its enabling rules, headless: every command once with a
// name and a shortcut of its own, and which commands a state of the program enables. The menu
// the window builds from the table is checked in the GUI tests.
#include "core/app/Commands.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace velmora {
namespace {

using Set = std::set<Command>;

// Written out from the program's documentation, not from the table.
const Set kAlways {Command::New, Command::Open, Command::PageSetup, Command::Exit,
    Command::ToolsPanel, Command::StatusBar, Command::Palette, Command::EditorOptions,
    Command::LibraryOptions, Command::AnalyserOptions, Command::Language, Command::HelpContents,
    Command::HelpSearch, Command::About};
// What an open scheme adds by itself, even an empty one. Undo, Redo, History and Paste are in none
// of the three sets, because each waits for a further condition; the cases below add them one by
// one where they are due.
const Set kWithAScheme {Command::Save, Command::SaveAs, Command::ExportDxf, Command::ExportSvg,
    Command::Close, Command::Preview, Command::Print, Command::SelectAll, Command::Find,
    Command::FindNext, Command::ZoomActual, Command::ZoomIn, Command::ZoomOut, Command::ZoomFit,
    Command::CheckLinks, Command::CheckProtection, Command::CheckVoltage, Command::ChosenAnalysis,
    Command::CableSummary, Command::ShortCircuitSummary, Command::KindSummary, Command::Cascade,
    Command::TileTopToBottom, Command::TileLeftToRight, Command::ArrangeIcons, Command::Repaint,
    Command::RefreshFields};
// These need a selection as well as an open scheme. Paste goes the other way: a selection switches
// it off.
const Set kWithASelection {Command::Cut, Command::Copy, Command::Delete, Command::ZoomSelection};

Set Unite(std::initializer_list<Set> sets)
{
    Set all;
    for (const Set &set : sets)
        all.insert(set.begin(), set.end());
    return all;
}

// By object name, so that a failure names the commands.
std::set<std::string> Names(const Set &commands)
{
    // A set, so the order of the commands plays no part in a comparison. Two commands with one
    // name would merge into one entry here, which the table test below rules out.
    std::set<std::string> names;
    for (Command command : commands)
        names.insert(InfoOf(command).objectName);
    return names;
}

// Asks the rule about the whole table instead of the expected commands only, so a command enabled
// by mistake shows up just as a missing one does.
std::set<std::string> EnabledIn(const Availability &available)
{
    std::set<std::string> enabled;
    for (const CommandInfo &info : Commands())
        if (IsEnabled(info.id, available))
            enabled.insert(info.objectName);
    return enabled;
}

TEST(CommandTable, HoldsEveryCommandOnceWithANameAndAShortcutOfItsOwn)
{
    // Stops the test on a mismatch, because the loop below indexes the table up to kCommandCount
    // and would read past the end of a shorter one.
    ASSERT_EQ(Commands().size(), kCommandCount);
    std::set<std::string> names;
    std::set<std::string> shortcuts;
    for (std::size_t i = 0; i < kCommandCount; ++i) {
        const CommandInfo &info = Commands()[i];
        SCOPED_TRACE(info.objectName);
        // With as many entries as commands and each id equal to its index, no command can be
        // missing or listed twice.
        EXPECT_EQ(static_cast<std::size_t>(info.id), i) << "the table follows the enumeration";
        // Compares addresses: the lookup has to hand out the table's own entry, not a copy or
        // another entry with equal texts.
        EXPECT_EQ(&InfoOf(info.id), &info);
        EXPECT_TRUE(names.insert(info.objectName).second) << "a name found twice";
        EXPECT_NE(std::string(info.caption), "");
        // An empty shortcut means the command has none. Several commands may lack one, so only the
        // others go into the set. The test reads the first character, so the pointer must not be
        // null.
        if (*info.shortcut) {
            EXPECT_TRUE(shortcuts.insert(info.shortcut).second) << "a shortcut of two commands";
        }
    }
    // Menus and, further down, submenus go into the same set of names as the commands, so a name
    // has to be unique across all three kinds of item.
    for (const MenuInfo &menu : Menus()) {
        SCOPED_TRACE(menu.objectName);
        EXPECT_EQ(&InfoOf(menu.id), &menu);
        EXPECT_TRUE(names.insert(menu.objectName).second) << "a menu named as a command";
    }
    for (const SubmenuInfo &submenu : Submenus()) {
        SCOPED_TRACE(submenu.objectName);
        EXPECT_TRUE(names.insert(submenu.objectName).second) << "a submenu named as another item";
        // Without this an empty submenu would pass, since the loop after it would have nothing to
        // check.
        ASSERT_FALSE(submenu.commands.empty());
        for (const Command command : submenu.commands)
            EXPECT_EQ(InfoOf(command).menu, submenu.menu) << "a command outside its submenu's menu";
    }
}

TEST(CommandTable, MenusFollowInTheirOrderAndNoneStartsWithASeparator)
{
    std::vector<Menu> order;
    for (const CommandInfo &info : Commands()) {
        // A menu is noted whenever it differs from that of the entry before. If the table ran
        // File, Edit, File, the list would hold three entries and fail the comparison below, so
        // this checks that the commands are grouped as well as the order of the menus.
        if (order.empty() || order.back() != info.menu) {
            EXPECT_FALSE(info.separatorBefore) << info.objectName << " opens its menu";
            order.push_back(info.menu);
        }
    }
    EXPECT_EQ(order,
        (std::vector<Menu> {
            Menu::File, Menu::Edit, Menu::Analysis, Menu::View, Menu::Options, Menu::Help}))
        << "each menu's commands together, the menus in the bar's order";
}

TEST(CommandRules, EachStateEnablesExactlyItsCommands)
{
    // Flags a case doesn't name keep their defaults, so each case shows just what sets it apart.
    // Designated initializers must follow the order in which Availability declares its members.
    struct Case
    {
        const char *name;
        Availability available;
        Set enabled;
    };
    // Read together, the last cases fix the rule for Paste: a scheme open, the clipboard filled
    // and nothing selected. Dropping any one of the three takes Paste out of the enabled set.
    const Case cases[] = {
        {"nothing open", {}, kAlways},
        {"a history without a scheme counts for nothing",
            {.canUndo = true, .canRedo = true, .hasHistory = true}, kAlways},
        {"a filled clipboard without a scheme", {.clipboardFilled = true}, kAlways},
        {"an empty scheme", {.schemeOpen = true}, Unite({kAlways, kWithAScheme})},
        {"a scheme whose history has something to undo",
            {.schemeOpen = true, .canUndo = true, .hasHistory = true},
            Unite({kAlways, kWithAScheme, {Command::Undo, Command::History}})},
        {"a scheme with everything undone",
            {.schemeOpen = true, .canRedo = true, .hasHistory = true},
            Unite({kAlways, kWithAScheme, {Command::Redo, Command::History}})},
        {"a selection", {.schemeOpen = true, .selection = true},
            Unite({kAlways, kWithAScheme, kWithASelection})},
        {"a selection with a filled clipboard pastes nothing",
            {.schemeOpen = true, .selection = true, .clipboardFilled = true},
            Unite({kAlways, kWithAScheme, kWithASelection})},
        {"nothing selected and a filled clipboard", {.schemeOpen = true, .clipboardFilled = true},
            Unite({kAlways, kWithAScheme, {Command::Paste}})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EnabledIn(c.available), Names(c.enabled));
    }
}

TEST(MenuState, TheHistoryCountsOnlyWhileASchemeIsOpenAndGoesWithTheLastOne)
{
    MenuState state;
    EXPECT_FALSE(state.SetHistory(true, true, true)) << "no scheme: nothing to undo in";
    EXPECT_FALSE(state.Available().canUndo);

    // The history reported before this point was refused, not put aside: opening a scheme doesn't
    // bring it back.
    ASSERT_TRUE(state.SetSchemeOpen(true));
    EXPECT_FALSE(state.Available().canUndo) << "opening a scheme enables no history";
    EXPECT_TRUE(state.SetHistory(true, false, true));
    EXPECT_FALSE(state.SetHistory(true, false, true)) << "the same report changes nothing";
    // Goes through the enabling rule as well, so the flag is seen to reach the command itself.
    EXPECT_EQ(EnabledIn(state.Available()).count("UndoItem"), 1U);

    // Closing has to drop the history accepted above. If it only hid it, the flags would return
    // with the next scheme.
    ASSERT_TRUE(state.SetSchemeOpen(false));
    ASSERT_TRUE(state.SetSchemeOpen(true));
    const Availability &available = state.Available();
    EXPECT_FALSE(available.canUndo || available.canRedo || available.hasHistory)
        << "a scheme opened after the last one closed starts without its history";
    EXPECT_FALSE(state.SetSchemeOpen(true));
}

TEST(MenuState, EveryReportAnswersWhetherItChangedAnything)
{
    MenuState state;
    // False is the starting state, so reporting it counts as no change.
    EXPECT_FALSE(state.SetSelection(false));
    EXPECT_TRUE(state.SetSelection(true));
    EXPECT_FALSE(state.SetSelection(true));
    // No scheme is open in this test, yet the selection and the clipboard are accepted, unlike the
    // history. The enabling rules are what keep their commands off until a scheme opens.
    EXPECT_TRUE(state.SetClipboardFilled(true));
    EXPECT_FALSE(state.SetClipboardFilled(true));
    EXPECT_TRUE(state.Available().selection && state.Available().clipboardFilled);
}

} // namespace
} // namespace velmora
