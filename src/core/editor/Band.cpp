/*
 * Selects or deselects objects with a dragged rectangle. OrderedBand turns the two drag points
 * into sorted corners plus the direction of the drag, InBand tests one rectangle against that
 * band, and SelectByBand applies the test to elements, wires and decorations in turn. Objects the
 * band misses keep their selection state, so successive bands add up.
 */
#include "core/editor/Band.h"

#include "core/editor/Controls.h"
#include "core/editor/SchemeEditor.h"

#include <algorithm>

namespace velmora {

// Only a leftward drag is crossing: (50, 10) to (20, 40) gives corners (20, 10) and (50, 40) with
// crossing set, while a straight vertical drag leaves it unset.
TBand OrderedBand(Point start, Point end)
{
    return {{std::min(start.x, end.x), std::min(start.y, end.y)},
        {std::max(start.x, end.x), std::max(start.y, end.y)}, end.x < start.x};
}

bool InBand(const Rect &area, const TBand &band)
{
    const int x1 = band.topLeft.x;
    const int y1 = band.topLeft.y;
    const int x2 = band.bottomRight.x;
    const int y2 = band.bottomRight.y;
    const int l = area.left;
    const int t = area.top;
    const int r = area.right;
    const int b = area.bottom;
    if (!band.crossing) {
        // The comparisons are strict, so an area that shares an edge with the band is not
        // enclosed.
        return x1 < l && y1 < t && r < x2 && b < y2;
    }
    const bool edgeInX = (x1 < l && l < x2) || (x1 < r && r < x2);
    const bool edgeInY = (y1 < t && t < y2) || (y1 < b && b < y2);
    const bool bandInX = (l <= x1 && x1 < r) || (l < x2 && x2 <= r);
    const bool bandInY = edgeInY || (t <= y1 && y1 < b) || (t < y2 && y2 <= b);
    // Some edge of the area must run through the band: for an area of 0 to 100 on both axes, a
    // band of 40 to 60 on both catches nothing.
    return (edgeInX && bandInY) || (bandInX && edgeInY);
}

void TSchemeEditor::SelectByBand(const mode::Banding &dragged, bool deselect)
{
    BusyCursor busy(Ui());
    const TBand band = OrderedBand(dragged.start, dragged.end);
    const bool select = !deselect;
    const int wireWidth = options_->wireWidth;
    const auto bitInBand = [&](const TWire &wire, int n) {
        return InBand(WireSegmentRect(*wire.Segment(n), wireWidth), band);
    };
    for (const auto &prim : Scheme().Elems().Items()) {
        if (InBand(prim->AsElem()->PictureRect(), band)) {
            prim->SetSelected(select);
        }
    }
    for (const auto &prim : Scheme().Wires().Items()) {
        const TWire &wire = *prim->AsWire();
        bool caught = !band.crossing;
        // An enclosing band starts from true and stops at the first segment outside; a crossing
        // band starts from false and stops at the first segment hit. So the former needs all
        // segments, the latter just one.
        for (int n = 1; n <= wire.SegmentCount() && caught != band.crossing; ++n) {
            caught = bitInBand(wire, n);
        }
        if (caught) {
            prim->SetSelected(select);
        }
    }
    for (const auto &decoration : Scheme().Decorations()) {
        if (InBand(decoration->BoundsRect(), band)) {
            decoration->SetSelected(select);
        }
    }
    if (!Selection().IsEmpty()) {
        ShowSelectedCount(Selection(), Ui());
    }
}

} // namespace velmora
