#pragma once

namespace velmora {

// Bits per pixel of an exported scheme picture. 15 is the 5-5-5 form of a 16-bit pixel; 16 is
// 5-6-5.
enum class PictureDepth
{
    Bits1 = 1,
    Bits4 = 4,
    Bits8 = 8,
    Bits15 = 15,
    Bits16 = 16,
    Bits24 = 24,
    Bits32 = 32,
};

// The depth chosen by the "PictureColorDepth" setting: 1 to 7 pick 1, 4, 8, 15, 16, 24 and 32
// bits. 0, "the screen's colours", and any unknown value give 32 bits: every display this
// program runs on is true-colour with 32-bit pixels, so a picture left in the screen's format
// is a 32-bit one.
PictureDepth PictureDepthOfSetting(int setting);

} // namespace velmora
