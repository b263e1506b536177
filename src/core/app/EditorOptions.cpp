/*
 * Copies the editor's settings out for the dialog unchanged and stores them back with the ranged
 * numbers clamped.
 */
#include "core/app/EditorOptions.h"

#include <algorithm>

namespace velmora {

namespace {

// Clamping has to come before the narrowing: 300 in kWidthRange becomes 255, while a bare cast
// would leave 44.
std::uint8_t Within(int value, TOptionRange range)
{
    return static_cast<std::uint8_t>(std::clamp(value, range.minimum, range.maximum));
}

} // namespace

TEditorOptions TEditorOptions::From(const TSettings &s)
{
    // The list fills the members by position, so its order must follow their declaration; two
    // swapped neighbours of one type would still compile.
    return {s.faultPointColor, s.backColor, s.pictureColorDepth, s.showScale, s.delWithWire,
        s.moveWithWire, s.showPageGrid, s.wireWidth, s.elemWidth, s.historyCount, s.gridStepX,
        s.gridStepY, s.markFont, s.inscriptionFont, s.autosaveMinutes};
}

void TEditorOptions::ApplyTo(TSettings &s) const
{
    s.faultPointColor = faultPointColor;
    s.backColor = backColor;
    // The limit follows the name table: with eight names the last code is 7, so 9 is stored as 7.
    s.pictureColorDepth = static_cast<std::uint8_t>(
        std::clamp(pictureColorDepth, 0, static_cast<int>(kColorDepthNames.size()) - 1));
    s.showScale = showScale;
    s.delWithWire = delWithWire;
    s.moveWithWire = moveWithWire;
    s.showPageGrid = showPageGrid;
    s.wireWidth = Within(wireWidth, kWidthRange);
    s.elemWidth = Within(elemWidth, kWidthRange);
    s.historyCount = Within(historyCount, kHistoryCountRange);
    s.gridStepX = Within(gridStepX, kGridStepRange);
    s.gridStepY = Within(gridStepY, kGridStepRange);
    s.markFont = markFont;
    s.inscriptionFont = inscriptionFont;
    s.autosaveMinutes = Within(autosaveMinutes, kAutosaveMinutesRange);
}

} // namespace velmora
