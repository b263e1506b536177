#pragma once

#include "core/library/Geometry.h"

namespace velmora {

// A rubber band with its corners ordered. Dragged from right to left it is a crossing band,
// which catches whatever it touches; otherwise a window band, which catches only what lies
// wholly inside it.
struct TBand
{
    Point topLeft;
    Point bottomRight;
    bool crossing = false;
};

TBand OrderedBand(Point start, Point end);

// Whether the band catches a control's area (right and bottom exclusive). A window band needs
// the area strictly inside. A crossing band needs one of the area's edges inside the band's
// range with the band reaching across the other direction, or the other way round; so an area
// inside the band is caught, but one that encloses the whole band is not.
bool InBand(const Rect &area, const TBand &band);

} // namespace velmora
