/*
 * Builds the menu bar from the command tables and keeps the resulting menus and actions in arrays
 * indexed by their ids. Top menus are made first, then submenus, then one action per command,
 * placed in its submenu or menu. The toolbar reuses these actions, so enabling or checking one
 * shows in both places. The same arrays turn a highlighted item back into its command to find its
 * help topic.
 */
#include "gui/app/MainMenu.h"

#include "core/text/Translation.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <algorithm>
#include <array>

namespace velmora {

namespace {

// A caption or hint of the command table in the interface's language.
QString Shown(const char *text)
{
    return QString::fromStdString(Tr("Commands", text));
}

} // namespace

MainMenu::MainMenu(QMenuBar &bar, QWidget &owner)
{
    for (const MenuInfo &info : Menus()) {
        QMenu *menu = bar.addMenu(Shown(info.caption));
        menu->setObjectName(QString::fromUtf8(info.objectName));
        menu->menuAction()->setStatusTip(Shown(info.hint));
        menus_[static_cast<std::size_t>(info.id)] = menu;
    }
    // A submenu stands where its first command would; its commands go into it.
    std::array<QMenu *, kCommandCount> homes {};
    for (const SubmenuInfo &info : Submenus()) {
        QMenu *submenu = new QMenu(Shown(info.caption), MenuOf(info.menu));
        submenu->setObjectName(QString::fromUtf8(info.objectName));
        submenu->menuAction()->setObjectName(QString::fromUtf8(info.objectName));
        submenu->menuAction()->setStatusTip(Shown(info.hint));
        for (const Command command : info.commands)
            homes[static_cast<std::size_t>(command)] = submenu;
    }
    // The order of the command table is the order in the menus. A submenu is still empty when its
    // first command comes up, and that is when it is attached to its parent; later commands find
    // it filled and do not attach it again.
    for (const CommandInfo &info : Commands()) {
        QMenu *menu = homes[static_cast<std::size_t>(info.id)];
        if (!menu)
            menu = MenuOf(info.menu);
        else if (menu->isEmpty())
            MenuOf(info.menu)->addMenu(menu);
        if (info.separatorBefore)
            menu->addSeparator();
        auto *action = new QAction(Shown(info.caption), &owner);
        action->setObjectName(QString::fromUtf8(info.objectName));
        action->setStatusTip(Shown(info.hint));
        action->setCheckable(info.toggle);
        // An empty string stands for no shortcut; the pointer itself must not be null.
        if (*info.shortcut)
            action->setShortcut(QKeySequence(QString::fromUtf8(info.shortcut)));
        menu->addAction(action);
        actions_[static_cast<std::size_t>(info.id)] = action;
    }
}

void MainMenu::Enable(const Availability &available) const
{
    // A disabled action is greyed and its shortcut does not fire either.
    for (const CommandInfo &info : Commands())
        Action(info.id)->setEnabled(IsEnabled(info.id, available));
}

void MainMenu::FillToolbar(QToolBar &bar) const
{
    for (const ToolbarItem &item : ToolbarItems()) {
        if (item.separatorBefore)
            bar.addSeparator();
        const QString name = QString::fromUtf8(item.icon);
        QAction *action = Action(item.command);
        // An icon from the desktop theme is preferred; the built-in SVG of the same name is the
        // fallback.
        action->setIcon(
            QIcon::fromTheme(name, QIcon(QStringLiteral(":/velmora/icons/%1.svg").arg(name))));
        bar.addAction(action);
    }
}

HelpTopic MainMenu::TopicOf(const QMenu &menu) const
{
    // The highlighted item's own topic comes first. A submenu's entry or a separator is not among
    // the actions, and a command may have no topic; both fall through to the topic of the menu.
    if (const QAction *item = menu.activeAction()) {
        const auto found = std::find(actions_.begin(), actions_.end(), item);
        if (found != actions_.end()) {
            // The position in the array is the command's id, since the constructor stored each
            // action at that index.
            const auto command = static_cast<Command>(found - actions_.begin());
            if (const HelpTopic topic = InfoOf(command).help; topic != HelpTopic::None)
                return topic;
        }
    }
    const auto found = std::find(menus_.begin(), menus_.end(), &menu);
    if (found != menus_.end()) {
        const auto id = static_cast<Menu>(found - menus_.begin());
        if (const HelpTopic topic = InfoOf(id).help; topic != HelpTopic::None)
            return topic;
    }
    // Reached also for a submenu, which is not kept in menus_, when its highlighted item gives no
    // topic.
    return HelpTopic::MainWindow;
}

} // namespace velmora
