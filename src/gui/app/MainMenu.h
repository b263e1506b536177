#pragma once

#include <QString>

#include <vector>

class QAction;
class QMenuBar;
class QWidget;

namespace velmora {

// One item of the main menu: its object name, caption with accelerator, shortcut (in the
// portable text of QKeySequence, empty for none), the hint the status bar shows while it is
// highlighted and the help topic F1 opens then (0: the main window's). A caption "-" is a
// separator.
struct TMenuEntry
{
    const char *name;
    const char *caption;
    const char *shortcut;
    const char *hint;
    int helpTopic = 0;
};

// The name of the property that carries a menu item's help topic.
inline constexpr char kHelpTopicProperty[] = "helpTopic";

struct TMenuSpec
{
    TMenuEntry menu;
    std::vector<TMenuEntry> items;
};

// The menus of the main window in their order, each with its items.
const std::vector<TMenuSpec> &MainMenuSpec();

// Fills the menu bar; every action is a child of `owner` named as its entry, so that the
// window finds it by name. Actions start enabled; the window applies its rules afterwards.
void BuildMainMenu(QMenuBar &bar, QWidget &owner);

} // namespace velmora
