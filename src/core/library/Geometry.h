#pragma once

#include <algorithm>
#include <cstdint>

namespace velmora {

// A point of picture or scheme space: integer pixels, y growing downwards.
struct Point
{
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend bool operator==(const Point &, const Point &) = default;
};

// An axis-aligned rectangle given by its edges.
struct Rect
{
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    friend bool operator==(const Rect &, const Rect &) = default;
};

// The smallest rectangle holding both: every edge moved outwards to the farther of the two.
inline Rect UniteRects(const Rect &a, const Rect &b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
        std::max(a.bottom, b.bottom)};
}

} // namespace velmora
