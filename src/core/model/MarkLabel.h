#pragma once

#include "core/library/Geometry.h"

#include <string>
#include <string_view>

namespace velmora {

// The label that shows one mark of a primitive next to it on the scheme. Enabled means it
// takes the mouse (can be dragged and opened), visible that it is drawn, vertical that its
// text reads from bottom to top. Its caption is never stored: marks are expanded again. Its
// hint is its kind's, which outlives every primitive of the kind.
struct MarkLabel
{
    Point pos; // scheme position of its top-left corner
    std::string caption;
    std::string_view hint;
    bool enabled = true;
    bool visible = true;
    bool vertical = false;
};

} // namespace velmora
