#pragma once

#include "core/host/TextMetrics.h"

#include <cstdint>

namespace velmora {

// The preferences the editing rules read: what a deletion or a move takes along, how wide
// wires are hit, how deep the history goes and the font of new mark labels. The program's
// settings hold them; the settings file's reading and writing stays with the settings.
struct EditingOptions
{
    bool delWithWire = true;
    bool moveWithWire = true;
    std::uint8_t wireWidth = 3;
    std::uint8_t historyCount = 10;
    FontSpec markFont {"Arial Cyr", 1, -11, 0};

    friend bool operator==(const EditingOptions &, const EditingOptions &) = default;
};

} // namespace velmora
