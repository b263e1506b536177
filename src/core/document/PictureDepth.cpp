/*
 * Turns a setting's number into a picture depth by table lookup; numbers outside the table get
 * entry 0.
 */
#include "core/document/PictureDepth.h"

#include <array>
#include <cstddef>

namespace velmora {

PictureDepth PictureDepthOfSetting(int setting)
{
    static constexpr std::array<PictureDepth, 8> kBySetting = {
        PictureDepth::Bits32,
        PictureDepth::Bits1,
        PictureDepth::Bits4,
        PictureDepth::Bits8,
        PictureDepth::Bits15,
        PictureDepth::Bits16,
        PictureDepth::Bits24,
        PictureDepth::Bits32,
    };
    // Tested before the cast: -1 as size_t would index far past the table.
    if (setting < 0 || setting >= static_cast<int>(kBySetting.size()))
        return kBySetting[0];
    return kBySetting[static_cast<size_t>(setting)];
}

} // namespace velmora
