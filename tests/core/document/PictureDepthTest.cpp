// The "PictureColorDepth" setting chooses the bits per pixel of exported pictures; values
// outside the list mean the screen's format, as 0 does.
#include "core/document/PictureDepth.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(PictureDepthTest, EverySettingValueMapsToItsDepth)
{
    struct Case
    {
        int setting;
        PictureDepth depth;
    };
    const Case cases[] = {
        {0, PictureDepth::Bits32}, // the screen's format
        {1, PictureDepth::Bits1},
        {2, PictureDepth::Bits4},
        {3, PictureDepth::Bits8},
        {4, PictureDepth::Bits15},
        {5, PictureDepth::Bits16},
        {6, PictureDepth::Bits24},
        {7, PictureDepth::Bits32},
        {8, PictureDepth::Bits32}, // unknown values are treated as 0
        {-1, PictureDepth::Bits32},
        {1000000, PictureDepth::Bits32},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PictureDepthOfSetting(c.setting), c.depth) << "setting " << c.setting;
}

} // namespace
} // namespace velmora
