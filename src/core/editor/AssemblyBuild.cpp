#include "core/editor/AssemblyBuild.h"

#include "core/text/Translation.h"

#include "core/editor/Edit.h"
#include "core/editor/ObjectControls.h"
#include "core/editor/SchemeEditor.h"
#include "core/model/Elem.h"
#include "core/model/Wire.h"

#include <algorithm>

namespace velmora {

namespace {

// What building changes without creating it: an assembly already feeding the element gets
// more pins; otherwise the element is hung from a new assembly and its feeding wire is
// rerouted to it.
std::vector<TSchemeObject *> TouchedByBuild(TElem &element)
{
    TPrimitive *feeder = element.PinLink(1);
    if (feeder != nullptr && feeder->AsElem() != nullptr && feeder->TypeCode() == kTypeAssembly) {
        return {feeder};
    }
    std::vector<TSchemeObject *> touched {&element};
    if (feeder != nullptr && feeder->AsWire() != nullptr) {
        touched.push_back(feeder);
    }
    return touched;
}

// The area a cell shows on the scheme: its picture and its shown marks as the window lays
// them out in the mark font, relative to the cell's position.
Rect ShownCellArea(const TElem &cell, const TControlsLook &look)
{
    const Point size = cell.PictureSize();
    Rect area {0, 0, size.x, size.y};
    LabelColumn column;
    for (int i = 1; i <= cell.LabelCount(); ++i) {
        const MarkLabel &label = cell.Label(i);
        const Rect shown = column.Place(label, look.metrics->Measure(look.markFont, label.caption));
        if (!label.visible || label.caption.empty()) {
            continue;
        }
        area.left = std::min(area.left, shown.left - cell.Pos().x);
        area.top = std::min(area.top, shown.top - cell.Pos().y);
        area.right = std::max(area.right, shown.right - cell.Pos().x);
        area.bottom = std::max(area.bottom, shown.bottom - cell.Pos().y);
    }
    return area;
}

} // namespace

TElem *BuildAssemblyFromDialog(TSchemeEditor &editor, TElem &element, const AskAssemblyCells &ask)
{
    TScheme &scheme = editor.Scheme();
    if (!CanBuildAssembly(element)) {
        editor.Ui().Warning(Tr("Assembly", "Не удалось создать сборку!"));
        return nullptr;
    }
    const std::optional<TAssemblyRequest> request = ask(ProposedCellCountFor(element));
    if (!request) {
        return nullptr;
    }
    const std::vector<TSchemeObject *> touched = TouchedByBuild(element);
    Edit edit(editor.History());
    edit.Replacing(touched);
    const int elemsBefore = scheme.Elems().Count();

    TElem *assembly = PrepareAssembly(&element, editor.Ui());
    if (assembly == nullptr) {
        return nullptr;
    }
    const TControlsLook look = editor.Look();
    AddAssemblyCells(*assembly, element, request->count, request->direction, request->offset,
        [&look](const TElem &cell) { return ShownCellArea(cell, look); });

    // Everything built is new at the end of the elements: the assembly, then the cells.
    std::vector<TSchemeObject *> after = touched;
    for (int i = elemsBefore; i < scheme.Elems().Count(); ++i) {
        after.push_back(&scheme.Elems().At(i));
    }
    if (after.size() > touched.size()) {
        edit.Created(after);
        edit.Commit();
        editor.SetSaved(false);
        editor.RefreshElemCount();
    }
    editor.Host().Repaint();
    return assembly;
}

} // namespace velmora
