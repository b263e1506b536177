#pragma once

#include "core/host/UiHost.h"
#include "core/library/Geometry.h"

#include <functional>

namespace velmora {

class TElem;
class TPrimitive;

// An assembly ("Сборка") groups a row of identical cells, such as the feeders of a
// switchboard, under one common input. It is built from an ordinary element: an assembly
// element of the kind "СБ" is put between the element and its feeding wire, the element
// becomes its first cell, and more cells of the same kind are added in a row or a column.
//
// Afterwards the feeding wire (if any) ends at the assembly's pin 1, its only input; its pins
// 2, 3, ... link to the cells in the order they were made, and each cell's pin 1 links back to
// the assembly. Building records nothing for undo and does not mark the scheme modified: the
// parameter dialog it is started from does that when it is confirmed.

// The identifier of the assembly kind in the library.
inline constexpr const char *kAssemblyKindId = "СБ";
// Where a new assembly has its input pin, relative to its position.
inline constexpr int kAssemblyInputX = 5;
inline constexpr int kAssemblyInputY = 2;
// The largest cell count the count dialog offers.
inline constexpr int kMaxAssemblyCells = 300;
// The gap between neighbouring cells, in pixels, either way: a full row of cells with the
// widest gap stays a small part of the scheme plane.
inline constexpr int kMaxAssemblyOffset = 10000;

// Where further cells go from the last one, in the order the dialog lists them.
enum class TAssemblyDirection
{
    Right,
    Left,
    Down,
    Up,
};

// An element with exactly one input that is not an assembly itself, fed by nothing, by an
// assembly or by a wire that ends at it: sources (no input), a "Комбайн" (two), short-circuit
// points (they sit on a wire, not under an assembly), wires and an element linked directly to
// another one cannot be made into cells.
bool CanBuildAssembly(const TPrimitive &primitive);

// The assembly that element is, or will be, a cell of: the one already linked at its input,
// or a new one above it that takes over its feeding wire. Errors are reported: no element or
// an assembly given ("Пустой указатель элемента!"), and no assembly kind in the library or
// another element linked directly at the input ("Не удалось создать сборку!"); then nothing
// has changed and the result is none.
TElem *PrepareAssembly(TElem *element, UiHost &host);

// The count the dialog starts at and may not go below: the assembly's pins, its input and its
// cells, so that one more cell than exist is proposed.
int ProposedCellCount(const TElem &assembly);
// The same for the assembly PrepareAssembly would give the element, before anything is built:
// the one at its input, or a new one with its input and the element as its only cell.
int ProposedCellCountFor(const TElem &element);

// The area a cell takes on the scheme with its shown marks, relative to its position; the
// model cannot measure texts, so whoever can (the editor, with the mark font) gives it.
using CellArea = std::function<Rect(const TElem &cell)>;

// Pixels kept between one cell's marks and the next cell.
inline constexpr int kMarkClearance = 3;

// Adds cells of the element's kind until the assembly has cellCount cells, each the element's
// picture size plus offset pixels on from the last (a negative offset overlaps them; -1 makes
// neighbours share their border line); an offset beyond kMaxAssemblyOffset is taken as that
// bound, and no cell goes beyond the plane the scheme text holds. Each new cell takes the
// element's own values and mark states (a cell of a switchboard is set like the one it is
// copied from). Where `areaOf` shows that the marks reach past the pictures in the direction
// of the row, a cell goes on far enough for its marks to stay kMarkClearance clear of the
// last cell's. Nothing happens for a count below the proposed one.
void AddAssemblyCells(TElem &assembly, const TElem &element, int cellCount,
    TAssemblyDirection direction, int offset, const CellArea &areaOf = {});

// Both steps, as the parameter dialog's "&Сборка..." with the count dialog confirmed.
TElem *BuildAssembly(TElem *element, int cellCount, TAssemblyDirection direction, int offset,
    UiHost &host, const CellArea &areaOf = {});

} // namespace velmora
