#pragma once

#include "core/library/Geometry.h"
#include "core/model/LineSource.h"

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

// A position moved by an offset, kept on the scheme plane.
inline Point ClampedSum(Point a, Point b)
{
    const auto plane = [](std::int64_t v) {
        return static_cast<std::int32_t>(
            std::clamp<std::int64_t>(v, -kMaxSchemeCoordinate, kMaxSchemeCoordinate));
    };
    return {plane(std::int64_t {a.x} + b.x), plane(std::int64_t {a.y} + b.y)};
}

// Objects are placed within half the plane, so that their labels, pins and segments, which
// are offsets from their position, stay on it.
inline Point WithinObjectRange(Point p)
{
    constexpr std::int32_t limit = kMaxSchemeCoordinate / 2;
    return {std::clamp(p.x, -limit, limit), std::clamp(p.y, -limit, limit)};
}

// Exact for every distance a drawing has; far-out points only need the right order.
inline double SquaredDistance(Point a, Point b)
{
    const double dx = static_cast<double>(a.x) - b.x;
    const double dy = static_cast<double>(a.y) - b.y;
    return dx * dx + dy * dy;
}

} // namespace velmora
