/*
 * Holds one Edit from a drag's first change to its release. Open creates it and records the
 * objects, then Commit pushes the step or Drop discards it; a null edit_ means no step is open.
 */
#include "core/editor/DragStep.h"

#include "core/document/SchemeDocument.h"

namespace velmora {

void DragStep::Open(UndoHistory &history, const std::vector<TSchemeObject *> &objects,
    Record record, bool documentSaved)
{
    if (edit_ != nullptr)
        return;
    edit_ = std::make_unique<Edit>(history);
    savedBefore_ = documentSaved;
    rewritten_.clear();
    if (record == Record::Properties) {
        edit_->Changing(objects);
    } else {
        edit_->Replacing(objects);
        // Commit passes these same pointers to Created, so the objects must still exist at the
        // release.
        rewritten_ = objects;
    }
}

void DragStep::Drop()
{
    edit_.reset();
    rewritten_.clear();
}

void DragStep::Commit(TSchemeDocument &document, std::string name)
{
    if (edit_ == nullptr)
        return;
    // Undo takes the rewritten objects away and brings them back as they were.
    if (!rewritten_.empty())
        edit_->Created(rewritten_);
    edit_->Named(std::move(name));
    document.SetSaved(savedBefore_);
    edit_->Commit();
    document.SetSaved(false);
    edit_.reset();
    rewritten_.clear();
}

} // namespace velmora
