#pragma once

#include "core/document/PictureDepth.h"

#include <QImage>

#include <cstdint>
#include <vector>

namespace velmora {

// The nearest colour of a fixed palette, by the distance in red, green and blue. Drawings
// repeat few colours, so a small direct-mapped cache in front of the full search makes the
// mapping cheap.
class PaletteMapper
{
public:
    explicit PaletteMapper(std::vector<QRgb> palette);

    const std::vector<QRgb> &Colours() const { return palette_; }
    // The index of the nearest colour; the palette must not be empty.
    std::uint8_t Index(QRgb colour);

private:
    struct CachedColour
    {
        std::uint32_t key = 0; // colour | 0xff000000 when filled
        std::uint8_t index = 0;
    };
    std::vector<QRgb> palette_;
    std::vector<CachedColour> cache_;
};

// The image in the colours a Windows bitmap of that depth holds, as the picture export writes
// it: the nearest colour of the depth's standard palette for 1, 4 and 8 bits, the high five
// bits of each channel for 15 bits (six of green for 16); 24 and 32 bits keep every colour.
QImage ReduceToDepth(const QImage &image, PictureDepth depth);

} // namespace velmora
