#pragma once

#include "core/editor/Edit.h"

#include <memory>
#include <string>
#include <vector>

namespace velmora {

class TSchemeDocument;

// The history step of a drag that changes objects in place (a mark label, a wire segment, a
// pin): what the drag is about to change is recorded at its first change, and the whole drag
// becomes one step at the release, so that one undo takes it back exactly.
class DragStep
{
public:
    // How the objects are recorded: by their property blocks (parameters and marks), or by
    // their full text, for a change of pins or segments.
    enum class Record
    {
        Properties,
        FullText,
    };

    // Records the objects before the drag's first change; a step already open stays as it is.
    void Open(UndoHistory &history, const std::vector<TSchemeObject *> &objects, Record record,
        bool documentSaved);
    bool IsOpen() const { return edit_ != nullptr; }
    // Closes the step without a push: for a drag whose first change did not happen.
    void Drop();
    // Pushes the step named so and closes it; nothing without an open step. The document
    // counts as it stood before the drag while the step is pushed, so that the history keeps
    // the clean point where the drag began; afterwards it counts as changed.
    void Commit(TSchemeDocument &document, std::string name);

private:
    std::unique_ptr<Edit> edit_;
    std::vector<TSchemeObject *> rewritten_;
    bool savedBefore_ = false;
};

} // namespace velmora
