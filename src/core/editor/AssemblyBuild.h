#pragma once

#include "core/model/Assembly.h"

#include <functional>
#include <optional>

namespace velmora {

class TElem;
class TSchemeEditor;

// What the user asks for in the assembly dialog.
struct TAssemblyRequest
{
    int count = 0; // the wanted total number of cells
    TAssemblyDirection direction = TAssemblyDirection::Right;
    int offset = -1; // pixels between neighbouring cells
};

// The assembly dialog: given the proposed count, which is also the lowest allowed, the
// user's request, or none on Cancel.
using AskAssemblyCells = std::function<std::optional<TAssemblyRequest>(int proposed)>;

// The parameter dialog's "&Сборка...": an element that cannot be a cell is refused ("Не
// удалось создать сборку!"); otherwise the dialog is asked for the cells first; on Cancel
// nothing is built and the answer is none. On OK the assembly the element is a cell of is
// found or built (errors shown; then nothing changes and the answer is none) and the cells are
// added. Whatever was built is one action of the history, undone and redone as a whole; the
// window shows it at once and the scheme counts as changed.
TElem *BuildAssemblyFromDialog(TSchemeEditor &editor, TElem &element, const AskAssemblyCells &ask);

} // namespace velmora
