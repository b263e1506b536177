#pragma once

#include "library/Geometry.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace velmora {

// Coordinates read from scheme text may be anything a 32-bit integer holds. Offsets between
// them are taken in 64 bits and cut back to 32, so a hostile file cannot overflow them.
inline std::int32_t ClampToInt32(std::int64_t v)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

inline Point ClampedDifference(Point a, Point b)
{
    return {ClampToInt32(std::int64_t {a.x} - b.x), ClampToInt32(std::int64_t {a.y} - b.y)};
}

inline Point ClampedSum(Point a, Point b)
{
    return {ClampToInt32(std::int64_t {a.x} + b.x), ClampToInt32(std::int64_t {a.y} + b.y)};
}

// Exact for every distance a drawing has; far-out points only need the right order.
inline double SquaredDistance(Point a, Point b)
{
    const double dx = static_cast<double>(a.x) - b.x;
    const double dy = static_cast<double>(a.y) - b.y;
    return dx * dx + dy * dy;
}

} // namespace velmora
