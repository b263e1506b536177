#pragma once

#include <vector>

namespace velmora {

class TScheme;
class TSchemeEditor;
class TSchemeObject;

// The Delete command: destroys the selection, with the wires and short-circuit points at the
// pins of its elements when the settings say so, after recording all of it for undo.
void DeleteSelected(TSchemeEditor &editor);

// Destroys the objects the way the Delete command destroys its selection: the last one first,
// each element with the wires and short-circuit points at its pins when withWires is set;
// objects already gone with an earlier one are passed over. When a wire goes, the elements at
// its ends may drop the pins it was linked at, and whether they do depends on the order, so
// redoing a deletion destroys its objects through here in the same order.
void DestroyAsDeleted(TScheme &scheme, const std::vector<TSchemeObject *> &objects, bool withWires);

} // namespace velmora
