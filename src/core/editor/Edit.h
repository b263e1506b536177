#pragma once

#include "core/editor/UndoHistory.h"

#include <string>
#include <utility>
#include <vector>

namespace velmora {

class TPrimitive;

// One change of the scheme as one step of its history. Open an Edit over the history, tell it
// what the change is about to alter before altering it and what the change made once it is
// made, then Commit:
//
//   before the change   Changing   the objects' property blocks: parameters and marks of a
//                                  primitive, the block of a decoration
//                       Deleting   the objects and their links, for a deletion that
//                                  destroys them in the given order: from now until Commit or
//                                  Revert the step keeps each of them the scheme lets go of,
//                                  and undoing it puts the same objects back
//                       Replacing  the objects' full text, for a change that rewires them (pins,
//                                  links, segments); once it is made, Created names every object
//                                  it left, these too, so that undo takes those away and brings
//                                  these back as they were
//   after the change    Created    the objects just made
//                       Moved      the objects just moved, by the offset
//                       Renamed    the primitive recorded by Changing now has another name
//
// Commit pushes what the edit recorded as one step: the undone steps go first, the oldest
// beyond the capacity after. The step is named by what it recorded ("Создание примитива",
// "Удаление нескольких примитивов"); of several parts, by the last. Undoing a step of several
// parts takes them back newest first, redoing it does them again in their order.
//
// Rules of the scope:
// - A part that cannot be recorded (no objects, objects that cannot be written) spoils the
//   edit: Commit then pushes nothing, since a step that undid only part of the change would
//   leave a scheme that never was. A capacity of 0 records the parts (Revert needs them) but
//   pushes nothing.
// - Commit says the scheme has changed, so the undone steps go even when nothing is pushed:
//   redoing them over a change they never saw would be wrong. After Commit the edit is empty
//   again; committing it once more pushes nothing.
// - An edit left without Commit (a dialog cancelled, a refusal, an exception) records nothing
//   and leaves the history as it was, undone steps included. It does not touch the scheme:
//   what was recorded before a change cannot tell whether the change was then made (a
//   deletion brought back that never happened would double its objects), so the code that
//   leaves an edit uncommitted either changed nothing or keeps its change outside the history.
// - Edits do not nest: one opened while another is open (an assembly built from the open
//   parameter dialog) is a step of its own, and steps land in the order they are committed.
class Edit
{
public:
    explicit Edit(UndoHistory &history) : history_(&history) { }
    Edit(const Edit &) = delete;
    Edit &operator=(const Edit &) = delete;

    void Changing(const std::vector<TSchemeObject *> &objects);
    void Deleting(const std::vector<TSchemeObject *> &objects, const DeletionOrder &order);
    void Replacing(const std::vector<TSchemeObject *> &objects);
    void Created(const std::vector<TSchemeObject *> &objects);
    void Moved(const std::vector<TSchemeObject *> &objects, Point offset);
    // The change gave the primitive that Changing recorded under oldName a new name: the step
    // finds it by the new name and gives it the old one back when undone (and the new one
    // again when redone).
    void Renamed(const TPrimitive &primitive, const std::string &oldName);

    // The parts name every primitive of the scheme (Replacing all before the change, Created
    // all after it): undone and redone, the primitives come back linked exactly as written,
    // without the link check that ties restored objects to those that stayed. For a change that
    // may rewire anything, such as the analysis's repairs, whose scheme may hold links that are
    // broken and must stay so.
    void WholeScheme() { wholeScheme_ = true; }
    // The step is called so in the history list instead of after its last part: for a change
    // of many objects with a purpose of its own, such as the analysis's repairs.
    void Named(std::string description) { name_ = std::move(description); }

    // True when a step was pushed.
    bool Commit();
    // Takes back what the edit recorded, newest part first, and pushes nothing: for a dialog
    // cancelled after it changed the scheme on the way (the marks dialog's OK inside the
    // parameter dialog). Afterwards the edit is empty again.
    void Revert();

private:
    void Add(std::optional<UndoRecord> part);

    UndoHistory *history_;
    std::vector<UndoRecord> parts_;
    bool spoiled_ = false;
    std::string name_;
    bool wholeScheme_ = false;
};

} // namespace velmora
