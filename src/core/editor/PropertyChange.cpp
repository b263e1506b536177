/*
 * Wraps a caller's modification in one undo step: the object is captured before the callback runs
 * and committed after it.
 */
#include "core/editor/PropertyChange.h"

#include "core/editor/Edit.h"
#include "core/editor/SchemeEditor.h"

namespace velmora {

void ChangeProperties(
    TSchemeEditor &editor, TSchemeObject &object, const std::function<void()> &change)
{
    Edit edit(editor.History());
    edit.Changing({&object});
    change();
    edit.Commit();
    editor.SetSaved(false);
    editor.Host().Repaint();
}

} // namespace velmora
