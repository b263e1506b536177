#pragma once

#include "core/library/Geometry.h"

namespace velmora {

// p moved by the offset d.
inline Point Shifted(Point p, Point d)
{
    return {p.x + d.x, p.y + d.y};
}

// The offset that leads from b to a.
inline Point Difference(Point a, Point b)
{
    return {a.x - b.x, a.y - b.y};
}

} // namespace velmora
