#include "core/model/Assembly.h"

#include "core/text/Translation.h"

#include "core/model/Elem.h"
#include "core/model/LineSource.h"
#include "core/model/Primitives.h"
#include "core/model/Scheme.h"
#include "core/model/Wire.h"

#include <algorithm>
#include <cstdint>

namespace velmora {

namespace {

bool IsAssembly(const TPrimitive *primitive)
{
    return primitive != nullptr && primitive->AsElem() != nullptr
        && primitive->TypeCode() == kTypeAssembly;
}

// A new assembly element standing directly above the element, centred on it, with its input
// pin; none when the library has no element kind "СБ".
TElem *CreateAssemblyAbove(TElem &element)
{
    TScheme &scheme = element.Scheme();
    const TKind *found = scheme.Library().KindOfId(kAssemblyKindId);
    const TElemKind *kind = found != nullptr ? found->AsElemKind() : nullptr;
    if (kind == nullptr)
        return nullptr;
    const Rect bounds = kind->PictureBounds();
    const Point at {element.Pos().x + (element.PictureSize().x - bounds.right) / 2,
        element.Pos().y - bounds.bottom + 1};
    TElem *assembly = scheme.Elems().AddElem(kind, at);
    if (assembly != nullptr)
        assembly->AddPin({kAssemblyInputX, kAssemblyInputY});
    return assembly;
}

// Links a cell's pin 1 (its input) and a new pin of the assembly at the same place.
void AttachCell(TElem &assembly, TElem &cell)
{
    cell.SetPinLink(1, &assembly);
    const int pin = assembly.AddPin(Difference(cell.PinAbsPos(1), assembly.Pos()));
    assembly.SetPinLink(pin, &cell);
}

// Where the next cell is measured from: the last cell, or whatever else hangs at the last pin
// (a wire gives the start of its first segment), or the pin itself when nothing does.
Point LastCellPosition(const TElem &assembly)
{
    const int last = assembly.PinCount();
    if (const TPrimitive *linked = assembly.PinLink(last))
        return linked->Pos();
    return assembly.PinAbsPos(last);
}

// A cell never leaves the half of the plane where the scheme reader places objects (their
// labels, pins and segments need the rest), however far out the assembly is: the file then
// gives every cell back where it was.
std::int32_t Along(std::int32_t from, std::int64_t step)
{
    constexpr std::int64_t limit = kMaxSchemeCoordinate / 2;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(from + step, -limit, limit));
}

Point NextCellPosition(Point from, Point cellSize, TAssemblyDirection direction, int offset)
{
    const std::int64_t across = std::int64_t {cellSize.x} + offset;
    const std::int64_t down = std::int64_t {cellSize.y} + offset;
    switch (direction) {
    case TAssemblyDirection::Right:
        return {Along(from.x, across), from.y};
    case TAssemblyDirection::Left:
        return {Along(from.x, -across), from.y};
    case TAssemblyDirection::Down:
        return {from.x, Along(from.y, down)};
    case TAssemblyDirection::Up:
        return {from.x, Along(from.y, -down)};
    }
    return from;
}

// The cell at the assembly's last pin, if an element hangs there.
const TElem *LastCell(const TElem &assembly)
{
    const TPrimitive *linked = assembly.PinLink(assembly.PinCount());
    return linked != nullptr ? linked->AsElem() : nullptr;
}

// Where a new cell, placed at `at` one step on from the last cell, must stand for its marks to
// keep clear of the last cell's; the areas are relative to each cell's position, their right
// and bottom edges just outside. `at` stays where the pictures alone decide, because neither
// area reaches past its picture along the row.
Point ClearOfMarks(Point last, const Rect &lastArea, const Rect &cellArea, Point picture, Point at,
    TAssemblyDirection direction)
{
    const auto clamp = [](std::int64_t v) { return Along(0, v); };
    constexpr std::int64_t gap = kMarkClearance;
    switch (direction) {
    case TAssemblyDirection::Right:
        if (lastArea.right > picture.x || cellArea.left < 0) {
            at.x = std::max(
                at.x, clamp(std::int64_t {last.x} + lastArea.right + gap - cellArea.left));
        }
        break;
    case TAssemblyDirection::Left:
        if (lastArea.left < 0 || cellArea.right > picture.x) {
            at.x = std::min(
                at.x, clamp(std::int64_t {last.x} + lastArea.left - gap - cellArea.right));
        }
        break;
    case TAssemblyDirection::Down:
        if (lastArea.bottom > picture.y || cellArea.top < 0) {
            at.y = std::max(
                at.y, clamp(std::int64_t {last.y} + lastArea.bottom + gap - cellArea.top));
        }
        break;
    case TAssemblyDirection::Up:
        if (lastArea.top < 0 || cellArea.bottom > picture.y) {
            at.y = std::min(
                at.y, clamp(std::int64_t {last.y} + lastArea.top - gap - cellArea.bottom));
        }
        break;
    }
    return at;
}

} // namespace

bool CanBuildAssembly(const TPrimitive &primitive)
{
    const TElem *elem = primitive.AsElem();
    if (elem == nullptr || elem->InputCount() != 1 || elem->TypeCode() == kTypeAssembly
        || elem->TypeCode() == kTypeShortCircuit) {
        return false;
    }
    const TPrimitive *feeder = elem->PinCount() > 0 ? elem->PinLink(1) : nullptr;
    if (IsAssembly(feeder)) {
        return true;
    }
    const TKind *kind = elem->Scheme().Library().KindOfId(kAssemblyKindId);
    if (kind == nullptr || kind->AsElemKind() == nullptr) {
        return false;
    }
    const TWire *wire = feeder != nullptr ? feeder->AsWire() : nullptr;
    return feeder == nullptr || (wire != nullptr && wire->EndElem() == elem);
}

TElem *PrepareAssembly(TElem *element, UiHost &host)
{
    if (element == nullptr || IsAssembly(element)) {
        host.Error(Tr("Assembly", "Пустой указатель элемента!"));
        return nullptr;
    }
    TPrimitive *feeder = element->PinLink(1);
    if (IsAssembly(feeder))
        return feeder->AsElem();

    TElem *assembly = CreateAssemblyAbove(*element);
    if (assembly != nullptr && feeder != nullptr) {
        // Only a wire that feeds the element can be rerouted to the assembly's input.
        TWire *wire = feeder->AsWire();
        if (wire != nullptr && wire->EndElem() == element) {
            wire->SetEndElem(assembly);
            assembly->SetPinLink(1, wire);
            wire->MoveEnd(wire->SegmentCount(), assembly->PinAbsPos(1));
        } else {
            element->Scheme().Elems().Delete(assembly);
            assembly = nullptr;
        }
    }
    if (assembly == nullptr) {
        host.Warning(Tr("Assembly", "Не удалось создать сборку!"));
        return nullptr;
    }
    if (element->PinCount() == 0)
        element->AddPin({1, 1});
    AttachCell(*assembly, *element);
    assembly->RefreshMarks();
    return assembly;
}

int ProposedCellCount(const TElem &assembly)
{
    return assembly.PinCount();
}

int ProposedCellCountFor(const TElem &element)
{
    const TPrimitive *feeder = element.PinCount() > 0 ? element.PinLink(1) : nullptr;
    return IsAssembly(feeder) ? ProposedCellCount(*feeder->AsElem()) : 2;
}

void AddAssemblyCells(TElem &assembly, const TElem &element, int cellCount,
    TAssemblyDirection direction, int offset, const CellArea &areaOf)
{
    const int existing = ProposedCellCount(assembly);
    if (cellCount < existing)
        return;
    TElems &elems = assembly.Scheme().Elems();
    offset = std::clamp(offset, -kMaxAssemblyOffset, kMaxAssemblyOffset);
    Point at = LastCellPosition(assembly);
    const TElem *last = LastCell(assembly);
    for (int i = existing; i <= cellCount; ++i) {
        at = NextCellPosition(at, element.PictureSize(), direction, offset);
        TElem *cell = elems.AddElem(&element.Kind(), at);
        if (cell == nullptr)
            return;
        cell->AddPin({1, 1});
        cell->CopyValuesFrom(element);
        cell->RefreshMarks();
        // Its marks read as they will, so their area can be measured before the cell is hung
        // from the assembly at its place.
        if (areaOf && last != nullptr) {
            const Point clear = ClearOfMarks(
                last->Pos(), areaOf(*last), areaOf(*cell), element.PictureSize(), at, direction);
            if (clear != at) {
                cell->MoveTo(clear);
                at = clear;
            }
        }
        AttachCell(assembly, *cell);
        cell->RefreshMarks();
        last = cell;
    }
}

TElem *BuildAssembly(TElem *element, int cellCount, TAssemblyDirection direction, int offset,
    UiHost &host, const CellArea &areaOf)
{
    TElem *assembly = PrepareAssembly(element, host);
    if (assembly != nullptr)
        AddAssemblyCells(*assembly, *element, cellCount, direction, offset, areaOf);
    return assembly;
}

} // namespace velmora
