/*
 * Ties the zoom and search actions of the menu to the active scheme window. The constructor makes
 * the connections through two nested helpers: one clears the menu hint and runs a handler, the
 * other finds the active window when the action fires and hands over its canvas. Both search
 * actions share one dialog, which is created on first demand and reached through Finder.
 */
#include "gui/editor/ViewCommands.h"

#include "core/host/UiHost.h"
#include "gui/app/MainMenu.h"
#include "gui/editor/FindDialog.h"
#include "gui/editor/SchemeCanvas.h"
#include "gui/editor/SchemeFrame.h"
#include "gui/editor/SchemeWindow.h"

#include <QAction>
#include <QLineEdit>

namespace velmora {

ViewCommands::ViewCommands(SchemeFrame &frame, const MainMenu &menu, QObject *parent)
    : QObject(parent), frame_(&frame)
{
    setObjectName("ViewCommands");
    // The menu is captured by reference because connectItem runs only inside the constructor; the
    // handler is copied because the slot outlives it.
    const auto connectItem = [this, &menu](Command command, auto handler) {
        connect(menu.Action(command), &QAction::triggered, this, [this, handler] {
            frame_->Host().ShowMenuHint("");
            handler();
        });
    };
    // With no scheme window active the command clears the hint and does nothing more.
    const auto onCanvas = [this, connectItem](Command command, auto handler) {
        connectItem(command, [this, handler] {
            if (SchemeWindow *child = frame_->ActiveChild())
                handler(child->Canvas());
        });
    };
    onCanvas(Command::ZoomActual, [](SchemeCanvas &canvas) { canvas.SetScale(1.0); });
    onCanvas(Command::ZoomIn, [](SchemeCanvas &canvas) { canvas.ZoomIn(); });
    onCanvas(Command::ZoomOut, [](SchemeCanvas &canvas) { canvas.ZoomOut(); });
    onCanvas(Command::ZoomFit, [](SchemeCanvas &canvas) { canvas.FitToWindow(); });
    onCanvas(Command::ZoomSelection, [](SchemeCanvas &canvas) { canvas.ZoomToSelection(); });
    connectItem(Command::Find, [this] {
        FindDialog &finder = Finder();
        finder.Refresh();
        finder.show();
        finder.raise();
        finder.activateWindow();
        finder.QueryEdit()->setFocus();
        finder.QueryEdit()->selectAll();
    });
    connectItem(Command::FindNext, [this] { FindNext(); });
}

FindDialog &ViewCommands::Finder()
{
    // The QPointer turns null when the dialog is destroyed, so the next request makes a new one
    // instead of using a dangling pointer.
    if (!finder_)
        finder_ = new FindDialog(*frame_);
    return *finder_;
}

void ViewCommands::FindNext()
{
    FindDialog &finder = Finder();
    // The empty query is tested first, so GoToNext runs only with a text to look for; a search
    // that fails brings the dialog up as well.
    if (finder.QueryEdit()->text().isEmpty() || !finder.GoToNext()) {
        finder.show();
        finder.raise();
        finder.QueryEdit()->setFocus();
    }
}

} // namespace velmora
