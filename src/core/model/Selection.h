#pragma once

#include "core/host/UiHost.h"
#include "core/library/Geometry.h"
#include "core/model/SchemeObject.h"

#include <string_view>
#include <vector>

namespace velmora {

class TPrimitive;
class TScheme;

// What the selection tells the window it belongs to: the Edit commands and the cross cursor
// follow whether it is empty, and selecting an object hides the pin frame.
class SelectionEvents
{
public:
    virtual ~SelectionEvents() = default;

    virtual void SelectionCommands(bool /*filled*/) { }
    virtual void ObjectSelected() { }
};

// The selection: the selected objects in the order they were selected, each at most once.
// Objects enter and leave it through their own SetSelected, which keeps their flag and look
// in step with their membership.
class Selection
{
public:
    Selection(UiHost &host, const TScheme &scheme) : host_(&host), scheme_(&scheme) { }
    Selection(const Selection &) = delete;
    Selection &operator=(const Selection &) = delete;

    // The window that shows this selection; none detaches it.
    void SetEvents(SelectionEvents *events) { events_ = events; }

    // Appends a primitive or a decoration and returns its index from 1. No object, or one of
    // another class, is refused with an error box and gives 0. An object already present keeps
    // its place.
    int AddControl(TSchemeObject *object);
    // Removes the object; returns its former index from 1, or 0 when it was not present.
    int RemoveControl(const TSchemeObject *object);
    // Deselects every entry, last first, then disables the selection commands and clears the
    // status line, also when the selection was empty already.
    void ClearSelection();
    // The first primitive in selection order with exactly that name; decorations never match.
    TPrimitive *FindByName(std::string_view name) const;
    // Moves every entry by the offset, taking along the wires between moving elements and the
    // short-circuit points of moving elements and wires.
    void MoveBy(Point offset);

    // Room for that many entries, so that selecting a whole scheme grows nothing step by step.
    void Reserve(size_t count);

    bool Contains(const TSchemeObject *object) const;
    int Count() const { return static_cast<int>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }
    const std::vector<TSchemeObject *> &Items() const { return items_; }

private:
    void SelectionCommands(bool filled);
    // The entry's position, searched from the newest: objects mostly leave last first.
    std::vector<TSchemeObject *>::iterator Find(const TSchemeObject *object);

    // Whether every element and wire of the scheme is selected: then nothing stays behind
    // when the selection moves.
    bool HoldsEveryPrimitive() const;

    UiHost *host_;
    const TScheme *scheme_;
    SelectionEvents *events_ = nullptr;
    int primitives_ = 0;
    // Each object marks its own membership, so that it costs no walk over a selection of
    // everything.
    std::vector<TSchemeObject *> items_;
};

// Selects every element, wire and decoration of the scheme, keeping what was selected, and
// shows how many objects are selected.
void SelectAll(TScheme &scheme);

// "Выбрано примитивов: " and the count, or an empty status for an empty selection.
void ShowSelectedCount(const Selection &selection, UiHost &host);

} // namespace velmora
