#include "core/editor/PropertyChange.h"

#include "core/editor/SchemeEditor.h"

namespace velmora {

void ChangeProperties(
    TSchemeEditor &editor, TSchemeObject &object, const std::function<void()> &change)
{
    editor.History().Remember(kActionProperties, {&object});
    change();
    editor.SetSaved(false);
    editor.Host().Repaint();
}

} // namespace velmora
