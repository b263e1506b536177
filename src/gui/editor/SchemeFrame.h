#pragma once

#include <QList>

#include <string>

class QWidget;

namespace velmora {

class SchemeWindow;
class StatusPanel;
class UiHost;
struct TGroupEntry;

// The frame the scheme windows live in, as they and the windows that work on them see it:
// the host of messages and status texts, the status bar, which scheme window is active, the
// tool panel's choice of what to place, and the menu commands that follow the active scheme.
// The main window is the one frame.
class SchemeFrame
{
public:
    virtual UiHost &Host() = 0;
    virtual StatusPanel &Status() const = 0;
    // The window the dialogs of the scheme windows belong to.
    virtual QWidget *DialogParent() = 0;

    virtual SchemeWindow *ActiveChild() const = 0;
    // The open scheme windows, in the frame's order.
    virtual QList<SchemeWindow *> Children() const = 0;
    virtual void ActivateChild(SchemeWindow *child) = 0;
    // Saves the active scheme under its name, asking for one when it has none.
    virtual void SaveActiveScheme() = 0;
    // A scheme opened or saved under the path goes on top of the recent-files list.
    virtual void AddRecentFile(const std::string &path) = 0;

    // The kind or decoration that a click in a scheme window places; the keys of a scheme
    // window choose a group or a kind by its index, an index without an entry changes nothing.
    virtual const TGroupEntry *CurrentEntry() const = 0;
    virtual void SelectGroup(int index) = 0;
    virtual void SelectKind(int index) = 0;

    // What the menu commands can work on: an open scheme, a selection in the active one, a
    // filled clipboard, and what the active scheme's history allows.
    virtual void SetSchemeCommands(bool on) = 0;
    virtual void SetSelectionCommands(bool selected) = 0;
    virtual void SetClipboardFilled(bool filled) = 0;
    virtual void SetUndoCommands(bool undo, bool redo, bool history) = 0;

protected:
    ~SchemeFrame() = default;
};

} // namespace velmora
