#pragma once

namespace velmora {

class TSchemeEditor;

// The Delete command: destroys the selection, with the wires and short-circuit points at the
// pins of its elements when the settings say so, after recording all of it for undo.
void DeleteItemClick(TSchemeEditor &editor);

} // namespace velmora
