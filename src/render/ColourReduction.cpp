/*
 * Brings pixels down to the colours a bitmap depth can hold. Palette depths go through a mapper
 * that keeps earlier answers in a hashed table and searches the palette only on a miss; 15 and 16
 * bits rely on Qt's conversion to the narrower format and back.
 */
#include "render/ColourReduction.h"

#include "render/BmpWriter.h"

#include <limits>

namespace velmora {

namespace {

std::uint8_t NearestIndex(const std::vector<QRgb> &palette, QRgb colour)
{
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (size_t i = 0; i < palette.size(); ++i) {
        const int dr = qRed(colour) - qRed(palette[i]);
        const int dg = qGreen(colour) - qGreen(palette[i]);
        const int db = qBlue(colour) - qBlue(palette[i]);
        const int distance = dr * dr + dg * dg + db * db;
        // The strict comparison gives a tie to the lower index, so black in the 8-bit palette is 0
        // and not its repeat at 16.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
            if (distance == 0)
                break;
        }
    }
    return static_cast<std::uint8_t>(best);
}

} // namespace

PaletteMapper::PaletteMapper(std::vector<QRgb> palette) : palette_(std::move(palette))
{
    if (!palette_.empty())
        cache_.resize(4096);
}

std::uint8_t PaletteMapper::Index(QRgb colour)
{
    // The alpha is forced to 255, so a filled key is never 0, the mark of an empty slot.
    const std::uint32_t key = (colour & 0xffffff) | 0xff000000;
    // The product wraps at 32 bits and its top 12 bits pick one of 4096 slots; a colliding colour
    // simply replaces the older one.
    CachedColour &slot = cache_[((key & 0xffffff) * 2654435761u) >> 20 & 4095];
    if (slot.key != key) {
        slot.key = key;
        slot.index = NearestIndex(palette_, colour);
    }
    return slot.index;
}

QImage ReduceToDepth(const QImage &image, PictureDepth depth)
{
    switch (depth) {
    case PictureDepth::Bits1:
    case PictureDepth::Bits4:
    case PictureDepth::Bits8: {
        PaletteMapper palette(BmpStandardPalette(depth));
        QImage reduced = image.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < reduced.height(); ++y) {
            auto *pixels = reinterpret_cast<QRgb *>(reduced.scanLine(y));
            for (int x = 0; x < reduced.width(); ++x)
                pixels[x] = palette.Colours()[palette.Index(pixels[x])];
        }
        return reduced;
    }
    case PictureDepth::Bits15:
        return image.convertToFormat(QImage::Format_RGB555).convertToFormat(QImage::Format_RGB32);
    case PictureDepth::Bits16:
        return image.convertToFormat(QImage::Format_RGB16).convertToFormat(QImage::Format_RGB32);
    case PictureDepth::Bits24:
    case PictureDepth::Bits32:
        break;
    }
    return image;
}

} // namespace velmora
