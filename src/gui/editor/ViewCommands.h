#pragma once

#include <QObject>
#include <QPointer>

namespace velmora {

class FindDialog;
class MainMenu;
class SchemeFrame;

// The zoom commands of "&Вид" and the search of "П&равка" on the active scheme window. Each
// clears the menu hint first. Lives as a child of the main window.
class ViewCommands : public QObject
{
    Q_OBJECT

public:
    ViewCommands(SchemeFrame &frame, const MainMenu &menu, QObject *parent);

    // The one search window, opened on first use.
    FindDialog &Finder();
    // The next match of the search; without a query yet, the search window.
    void FindNext();

private:
    SchemeFrame *frame_;
    QPointer<FindDialog> finder_;
};

} // namespace velmora
