/*
 * Routes requests for help to the program's single help window. Requests for a topic go to a
 * replacement handler while one is set; the contents and the search go straight to the window.
 * Before each use the window is attached to the active modal dialog, or else to the main window.
 * Topics are found by class name, for a widget or for the nearest parent that has one.
 */
#include "gui/help/Help.h"

#include "gui/help/HelpWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

#include <string_view>
#include <utility>

namespace velmora {

namespace {

// Returned by reference so that ReplaceHelpTopicHandler can swap the stored handler; it starts
// empty, which means the help window answers.
HelpTopicHandler &TopicHandler()
{
    static HelpTopicHandler handler;
    return handler;
}

// Null when no main window exists; BelongTo ignores a null owner, so the help window then stays
// where it is.
QMainWindow *MainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *main = qobject_cast<QMainWindow *>(widget))
            return main;
    return nullptr;
}

// One help window for the program; it goes with the main window.
HelpWindow &Window()
{
    // The owner deletes the window as its child, which clears this pointer, and the next request
    // builds a new window.
    static QPointer<HelpWindow> window;
    QWidget *main = MainWindow();
    if (!window)
        window = new HelpWindow(main ? main : QApplication::activeWindow());
    // Help asked for from a modal dialog must not be blocked by it.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != window)
        window->BelongTo(modal);
    else
        window->BelongTo(main);
    return *window;
}

} // namespace

void ShowHelp(HelpTopic topic)
{
    if (TopicHandler())
        TopicHandler()(topic);
    else
        Window().ShowTopic(topic);
}

void ShowHelpContents()
{
    Window().ShowContents();
}

void ShowHelpSearch()
{
    Window().ShowSearch();
}

HelpWindow &TheHelpWindow()
{
    return Window();
}

void ConnectHelp(QWidget &dialog, QAbstractButton *button, HelpTopic topic)
{
    if (button)
        QObject::connect(button, &QAbstractButton::clicked, &dialog, [topic] { ShowHelp(topic); });
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), &dialog);
    // F1 works only while the focus is in the dialog or its children; the default context would
    // cover the whole active window around it.
    f1->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(f1, &QShortcut::activated, &dialog, [topic] { ShowHelp(topic); });
}

HelpTopic HelpTopicOfWindow(const QWidget &window)
{
    // The table names the classes without the program's namespace.
    std::string_view name = window.metaObject()->className();
    // For "velmora::FindDialog" the last colons are at 7, so 9 characters go and "FindDialog" is
    // left; a name without colons stays whole.
    if (const auto colons = name.rfind("::"); colons != std::string_view::npos)
        name.remove_prefix(colons + 2);
    return HelpTopicOfWindow(name);
}

HelpTopic HelpTopicAround(const QWidget *widget)
{
    for (; widget; widget = widget->parentWidget())
        if (const HelpTopic topic = HelpTopicOfWindow(*widget); topic != HelpTopic::None)
            return topic;
    return HelpTopic::None;
}

HelpTopicHandler ReplaceHelpTopicHandler(HelpTopicHandler handler)
{
    // The old handler is moved out to the caller, who can pass it back later to restore it.
    return std::exchange(TopicHandler(), std::move(handler));
}

} // namespace velmora
