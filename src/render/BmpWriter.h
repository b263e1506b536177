#pragma once

#include "core/document/PictureDepth.h"
#include "render/ColourReduction.h"

#include <QImage>
#include <QSaveFile>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace velmora {

// The palette a picture of a palette depth is written with; empty for the other depths.
//  1 bit: black and white.
//  4 bits: the 16 standard VGA colours in the Windows order (black, the eight dark colours up
//          to silver, grey, then the eight bright ones up to white).
//  8 bits: those 16 colours first, so that every 4-bit colour stays exact, then the 6×6×6
//          colour cube (levels 0, 51, 102, 153, 204, 255; index 16 + 36 r + 6 g + b), then 24
//          greys from 8 to 238 in steps of 10.
std::vector<QRgb> BmpStandardPalette(PictureDepth depth);

// One tile of a band: the image drawn for it, or white paper alone, which needs no image: a
// drawing leaves most of its plane empty, and such a tile is written from one white row.
struct BandTile
{
    BandTile(QImage drawn) : image(std::move(drawn)) { }
    static BandTile White()
    {
        BandTile tile {QImage()};
        tile.white = true;
        return tile;
    }

    QImage image; // null, and not white: the tile could not be drawn
    bool white = false;
};

// Writes a Windows bitmap (BMP) file of the given depth from horizontal strips given from the
// top down, so that a picture too large for one image in memory can be drawn and written a
// strip at a time. Palette depths take the nearest palette colour (no dithering); 15 bits are
// 5-5-5, 16 bits 5-6-5 with explicit masks, 32 bits have an unused fourth byte.
//
// The file is written beside the target and renamed over it only by a successful Finish, so
// a failure (cannot create, disk full, too few rows) never leaves a partial picture under the
// target's name, and an older file of that name stays as it was.
class BmpStripWriter
{
public:
    BmpStripWriter(const QString &path, int width, int height, PictureDepth depth);

    BmpStripWriter(const BmpStripWriter &) = delete;
    BmpStripWriter &operator=(const BmpStripWriter &) = delete;

    // The next rows of the picture; the strip must be exactly as wide as the picture and must
    // not run past its bottom. False once anything has failed.
    bool AddStrip(const QImage &strip);
    // The next `rows` rows, drawn tile by tile from the left: `tile` gives the image of the
    // columns from `left`, `width` wide (at most tileWidth, a multiple of 8) and `rows` high,
    // or says that they are white. Only the band's bytes in the file's depth are held, never a
    // whole row of full pixels. With more than one worker, that many tiles are drawn and encoded
    // at once, each in its own thread (the calling one among them): `tile` must then be safe to
    // call from several threads, and a thread asks for its next tile only when it is done with
    // the image of its last.
    bool AddBand(int rows, int tileWidth, const std::function<BandTile(int left, int width)> &tile,
        int workers = 1);
    // False once anything has failed, from a size the format cannot hold on.
    bool Good() const { return !failed_ && !finished_; }
    // Rows per band that keep a band's bytes within a few tens of megabytes; at least 1.
    int RowsPerBand() const;

    // True when every row was given and the file is in place.
    bool Finish();

private:
    bool WriteRows(const QImage &strip, int firstRow, int count);
    // The pixels in the file's depth, from the start of a byte, through the given mapper of
    // the palette (each thread has its own: the mapper keeps what it found).
    void EncodeRow(const QRgb *pixels, int count, uint8_t *out, PaletteMapper &palette) const;
    bool WriteBlock(const QByteArray &block, int firstRow, int count);
    // A row of `width` white pixels in the file's depth, from the start of a byte.
    QByteArray WhiteRow(int width) const;

    QSaveFile file_;
    int width_ = 0;
    int height_ = 0;
    PictureDepth depth_;
    int64_t stride_ = 0;
    int64_t dataOffset_ = 0;
    int rowsWritten_ = 0;
    bool failed_ = false;
    bool finished_ = false;
    PaletteMapper palette_;
    QByteArray band_;
};

// The whole image in one go.
bool WriteBmp(const QString &path, const QImage &image, PictureDepth depth);

} // namespace velmora
