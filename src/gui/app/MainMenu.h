#pragma once

#include "core/app/Commands.h"

#include <array>

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;

namespace velmora {

// The main menu built from the command table: a menu of the bar for every menu, an action for
// every command (a child of `owner` with the command's object name, caption, shortcut and hint),
// found by its command, enabled as the rules allow.
class MainMenu
{
public:
    MainMenu(QMenuBar &bar, QWidget &owner);

    QAction *Action(Command command) const { return actions_[static_cast<std::size_t>(command)]; }
    QMenu *MenuOf(Menu menu) const { return menus_[static_cast<std::size_t>(menu)]; }
    // Every action enabled or not as its rule says for what is available.
    void Enable(const Availability &available) const;
    // The toolbar's commands with their pictures: the desktop theme's, else the program's own.
    void FillToolbar(QToolBar &bar) const;
    // The help topic of a menu's highlighted item, else of the menu, else of the main window.
    HelpTopic TopicOf(const QMenu &menu) const;

private:
    std::array<QAction *, kCommandCount> actions_ {};
    std::array<QMenu *, kMenuCount> menus_ {};
};

} // namespace velmora
