#include "app/EditorOptions.h"

#include <algorithm>

namespace velmora {

namespace {

std::uint8_t Within(int value, TOptionRange range)
{
    return static_cast<std::uint8_t>(std::clamp(value, range.minimum, range.maximum));
}

} // namespace

TEditorOptions TEditorOptions::From(const TSettings &s)
{
    return {s.kzPointColor, s.backColor, s.pictureColorDepth, s.showScale, s.delWithWire,
        s.moveWithWire, s.showPageGrid, s.wireWidth, s.elemWidth, s.historyCount, s.oxScale,
        s.oyScale, s.markFont, s.inscrFont};
}

void TEditorOptions::ApplyTo(TSettings &s) const
{
    s.kzPointColor = kzPointColor;
    s.backColor = backColor;
    s.pictureColorDepth = static_cast<std::uint8_t>(
        std::clamp(pictureColorDepth, 0, static_cast<int>(kColorDepthNames.size()) - 1));
    s.showScale = showScale;
    s.delWithWire = delWithWire;
    s.moveWithWire = moveWithWire;
    s.showPageGrid = showPageGrid;
    s.wireWidth = Within(wireWidth, kWidthRange);
    s.elemWidth = Within(elemWidth, kWidthRange);
    s.historyCount = Within(historyCount, kHistoryCountRange);
    s.oxScale = Within(oxScale, kGridStepRange);
    s.oyScale = Within(oyScale, kGridStepRange);
    s.markFont = markFont;
    s.inscrFont = inscrFont;
}

} // namespace velmora
