#pragma once

#include "core/library/Geometry.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace velmora {

// Sums and differences of scheme coordinates are formed in 64 bits and kept within 32: the
// reader keeps positions and sizes far inside the plane, yet an edit may still push an offset
// against its edge, and a sum past it must stop at the edge rather than wrap to the other side.
inline std::int32_t SaturatedInt(std::int64_t v)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// p moved by the offset d.
inline Point Shifted(Point p, Point d)
{
    return {SaturatedInt(std::int64_t {p.x} + d.x), SaturatedInt(std::int64_t {p.y} + d.y)};
}

// The offset that leads from b to a.
inline Point Difference(Point a, Point b)
{
    return {SaturatedInt(std::int64_t {a.x} - b.x), SaturatedInt(std::int64_t {a.y} - b.y)};
}

// The rectangle of a size placed with its top-left corner at p.
inline Rect RectAt(Point p, std::int32_t width, std::int32_t height)
{
    return {p.x, p.y, SaturatedInt(std::int64_t {p.x} + width),
        SaturatedInt(std::int64_t {p.y} + height)};
}

} // namespace velmora
