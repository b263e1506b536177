#pragma once

#include "app/Settings.h"
#include "document/SchemeDocument.h"
#include "library/Geometry.h"
#include "model/SchemeObject.h"

#include <string>
#include <vector>

namespace velmora {

// What the history asks of the window it belongs to: hide the pin frame before objects move or
// vanish, and update the Undo, Redo and History commands after every change of the history.
class TActionListEvents
{
public:
    virtual ~TActionListEvents() = default;

    virtual void HidePinFrame() { }
    virtual void UndoCommandsChanged() { }
};

// The kinds of recorded action.
enum ActionKind : int
{
    kActionNone = 0,
    kActionCreate = 1,
    kActionMove = 2,
    kActionProperties = 3,
    kActionDelete = 4,
};

// The undo/redo history of one scheme window. Each record holds exactly what performs the
// inverse of its action, as plain scheme text; replaying it performs the inverse and stores the
// inverse of that in its place, so one record serves undo and redo by turns.
class TActionList
{
public:
    TActionList(TSchemeDocument &document, const TSettings &settings,
        TActionListEvents *events = nullptr);
    TActionList(const TActionList &) = delete;
    TActionList &operator=(const TActionList &) = delete;

    // Records an action on the objects: creations and moves after they were made, property
    // changes and deletions before. The undone records are discarded first. A move needs its
    // offset. False when nothing was recorded.
    bool Remember(int kind, const std::vector<TSchemeObject *> &objects,
        const Point *offset = nullptr);
    bool Remember(int kind, TSchemeObject *object, const Point *offset = nullptr);
};

} // namespace velmora
