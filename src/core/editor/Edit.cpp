/*
 * Gathers undo records in parts_ and turns them into at most one step. The recording methods ask
 * the history to write a record of their kind and hand it to Add, which keeps it or marks the edit
 * spoiled. Commit then pushes a lone part as it is and wraps several in one Replace record, while
 * Revert gives the parts back to the history.
 */
#include "core/editor/Edit.h"

#include "core/model/Primitive.h"

#include <iterator>
#include <utility>

namespace velmora {

void Edit::Changing(const std::vector<TSchemeObject *> &objects)
{
    Add(history_->Write(RecordKind::Properties, objects));
}

void Edit::Deleting(const std::vector<TSchemeObject *> &objects, const DeletionOrder &order)
{
    Add(history_->Write(RecordKind::Delete, objects, nullptr, &order));
}

void Edit::Replacing(const std::vector<TSchemeObject *> &objects)
{
    // Undone, the objects come back from their text the way deleted ones do.
    Add(history_->Write(RecordKind::Delete, objects));
}

void Edit::Created(const std::vector<TSchemeObject *> &objects)
{
    Add(history_->Write(RecordKind::Create, objects));
}

void Edit::Moved(const std::vector<TSchemeObject *> &objects, Point offset)
{
    Add(history_->Write(RecordKind::Move, objects, &offset));
}

void Edit::Renamed(const TPrimitive &primitive, const std::string &oldName)
{
    if (primitive.Name() == oldName) {
        return;
    }
    // A property record is recognised by its first line, a colon and the name. When "R1" becomes
    // "R2", the line ":R1" turns into ":R2" and rename keeps "R1".
    for (UndoRecord &part : parts_) {
        if (part.kind == RecordKind::Properties && !part.data.empty()
            && part.data.front() == ":" + oldName) {
            part.data.front() = ":" + primitive.Name();
            part.rename = oldName;
        }
    }
}

void Edit::Add(std::optional<UndoRecord> part)
{
    if (part) {
        parts_.push_back(std::move(*part));
    } else {
        spoiled_ = true;
    }
}

bool Edit::Commit()
{
    for (UndoRecord &part : parts_) {
        part.wholeScheme = wholeScheme_;
    }
    // Stays empty for a spoiled edit or one without parts; Push is still called with it at the
    // end.
    std::optional<UndoRecord> step;
    if (!spoiled_ && parts_.size() == 1) {
        step = std::move(parts_.front());
    } else if (!spoiled_ && !parts_.empty()) {
        UndoRecord whole;
        whole.kind = RecordKind::Replace;
        // Read before the parts are moved out below.
        whole.description = parts_.back().description;
        // A replay runs the steps in their order, so the newest part comes first.
        whole.steps.assign(
            std::make_move_iterator(parts_.rbegin()), std::make_move_iterator(parts_.rend()));
        step = std::move(whole);
    }
    if (step && !name_.empty()) {
        step->description = name_;
    }
    parts_.clear();
    spoiled_ = false;
    name_.clear();
    wholeScheme_ = false;
    return history_->Push(std::move(step));
}

void Edit::Revert()
{
    history_->Revert(parts_);
    parts_.clear();
    spoiled_ = false;
}

} // namespace velmora
