#include "render/BmpWriter.h"

#include "core/text/TextFile.h"

#include <QByteArray>

#include <algorithm>
#include <atomic>
#include <limits>
#include <thread>

namespace velmora {

namespace {

constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiBitfields = 3;
constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
// 96 dots per inch, the resolution of the screen the picture is drawn for.
constexpr int32_t kPixelsPerMetre = 3780;
// Rows encoded per write, so that the row buffer stays small whatever the strip height.
constexpr int64_t kWriteChunkBytes = 4 << 20;
// The bytes of a band drawn tile by tile.
constexpr int64_t kBandBytes = 32 << 20;

int StoredBitsPerPixel(PictureDepth depth)
{
    return depth == PictureDepth::Bits15 ? 16 : static_cast<int>(depth);
}

void Put16(QByteArray &out, uint16_t v)
{
    out.append(static_cast<char>(v & 0xff));
    out.append(static_cast<char>(v >> 8));
}

void Put32(QByteArray &out, uint32_t v)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(static_cast<char>((v >> shift) & 0xff));
}

// Palette indexes of `bits` each, from the start of a byte. A drawing is mostly runs of one
// colour: each run is mapped once, and the indexes of a byte are gathered before it is stored.
// The depth is fixed at compile time, so that the test of a whole byte's pixels against the run
// is a few wide comparisons.
template<int bits>
void EncodePaletteRow(const QRgb *pixels, int count, uint8_t *out, PaletteMapper &palette)
{
    constexpr int perByte = 8 / bits;
    // A byte of one colour alone.
    const auto repeated = [](unsigned index) {
        unsigned all = 0;
        for (int i = 0; i < perByte; ++i)
            all = all << bits | index;
        return static_cast<uint8_t>(all);
    };
    QRgb runColour = pixels[0];
    unsigned runIndex = palette.Index(runColour);
    uint8_t runByte = repeated(runIndex);
    unsigned byte = 0;
    int filled = 0;
    for (int x = 0; x < count; ++x) {
        if (filled == 0 && x + perByte <= count) {
            bool same = true;
            for (int i = 0; i < perByte; ++i)
                same &= pixels[x + i] == runColour;
            if (same) {
                *out++ = runByte;
                x += perByte - 1;
                continue;
            }
        }
        if (pixels[x] != runColour) {
            runColour = pixels[x];
            runIndex = palette.Index(runColour);
            runByte = repeated(runIndex);
        }
        byte = byte << bits | runIndex;
        if (++filled == perByte) {
            *out++ = static_cast<uint8_t>(byte);
            byte = 0;
            filled = 0;
        }
    }
    if (filled > 0)
        *out = static_cast<uint8_t>(byte << (bits * (perByte - filled)));
}

} // namespace

std::vector<QRgb> BmpStandardPalette(PictureDepth depth)
{
    switch (depth) {
    case PictureDepth::Bits1:
        return {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    case PictureDepth::Bits4:
        return {qRgb(0, 0, 0), qRgb(128, 0, 0), qRgb(0, 128, 0), qRgb(128, 128, 0), qRgb(0, 0, 128),
            qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192), qRgb(128, 128, 128),
            qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(255, 255, 0), qRgb(0, 0, 255), qRgb(255, 0, 255),
            qRgb(0, 255, 255), qRgb(255, 255, 255)};
    case PictureDepth::Bits8: {
        std::vector<QRgb> palette = BmpStandardPalette(PictureDepth::Bits4);
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 6; ++g)
                for (int b = 0; b < 6; ++b)
                    palette.push_back(qRgb(51 * r, 51 * g, 51 * b));
        for (int i = 0; i < 24; ++i)
            palette.push_back(qRgb(8 + 10 * i, 8 + 10 * i, 8 + 10 * i));
        return palette;
    }
    default:
        return {};
    }
}

BmpStripWriter::BmpStripWriter(const QString &path, int width, int height, PictureDepth depth)
    : file_(path), width_(width), height_(height), depth_(depth),
      palette_(BmpStandardPalette(depth))
{
    if (width <= 0 || height <= 0) {
        failed_ = true;
        return;
    }
    const int bits = StoredBitsPerPixel(depth);
    stride_ = (static_cast<int64_t>(width) * bits + 31) / 32 * 4;
    const bool masks = depth == PictureDepth::Bits16;
    dataOffset_ = kFileHeaderSize + kInfoHeaderSize
        + static_cast<int64_t>(palette_.Colours().size()) * 4 + (masks ? 12 : 0);
    // The format counts sizes in 32 bits; a picture of an object far out on the plane is
    // refused before its size, which 64 bits need not hold either, is formed.
    constexpr int64_t kLargestFile = std::numeric_limits<uint32_t>::max();
    if (stride_ > (kLargestFile - dataOffset_) / height) {
        failed_ = true;
        return;
    }
    const int64_t imageSize = stride_ * height;
    const int64_t fileSize = dataOffset_ + imageSize;
    QByteArray header;
    header.reserve(static_cast<int>(dataOffset_));
    header.append("BM");
    Put32(header, static_cast<uint32_t>(fileSize));
    Put32(header, 0);
    Put32(header, static_cast<uint32_t>(dataOffset_));
    Put32(header, kInfoHeaderSize);
    Put32(header, static_cast<uint32_t>(width));
    Put32(header, static_cast<uint32_t>(height)); // positive: rows are stored bottom-up
    Put16(header, 1);
    Put16(header, static_cast<uint16_t>(bits));
    Put32(header, masks ? kBiBitfields : kBiRgb);
    Put32(header, static_cast<uint32_t>(imageSize));
    Put32(header, kPixelsPerMetre);
    Put32(header, kPixelsPerMetre);
    Put32(header, static_cast<uint32_t>(palette_.Colours().size()));
    Put32(header, 0);
    for (QRgb colour : palette_.Colours()) {
        header.append(static_cast<char>(qBlue(colour)));
        header.append(static_cast<char>(qGreen(colour)));
        header.append(static_cast<char>(qRed(colour)));
        header.append('\0');
    }
    if (masks) {
        Put32(header, 0xf800);
        Put32(header, 0x07e0);
        Put32(header, 0x001f);
    }
    // The picture is written beside the target and renamed over it, which only a regular file
    // may be.
    failed_ = !IsReplaceableTarget(path.toStdString()) || !file_.open(QIODevice::WriteOnly)
        || file_.write(header) != header.size();
}

bool BmpStripWriter::AddStrip(const QImage &strip)
{
    if (failed_ || finished_)
        return false;
    if (strip.isNull() || strip.width() != width_ || strip.height() > height_ - rowsWritten_) {
        failed_ = true;
        return false;
    }
    const int rowsPerChunk
        = static_cast<int>(std::clamp<int64_t>(kWriteChunkBytes / stride_, 1, strip.height()));
    for (int first = 0; first < strip.height(); first += rowsPerChunk) {
        const int count = std::min(rowsPerChunk, strip.height() - first);
        if (!WriteRows(strip, first, count)) {
            failed_ = true;
            return false;
        }
    }
    rowsWritten_ += strip.height();
    return true;
}

bool BmpStripWriter::WriteRows(const QImage &strip, int firstRow, int count)
{
    QImage rows = strip;
    int top = firstRow;
    if (strip.format() != QImage::Format_RGB32) {
        rows = strip.copy(0, firstRow, width_, count).convertToFormat(QImage::Format_RGB32);
        top = 0;
    }
    if (rows.isNull())
        return false;
    // The file holds the bottom row first, so these rows are one block of the file in
    // reverse order, ending where the rows below them begin.
    QByteArray block(static_cast<qsizetype>(stride_ * count), '\0');
    auto *out = reinterpret_cast<uint8_t *>(block.data());
    for (int i = 0; i < count; ++i) {
        const auto *pixels = reinterpret_cast<const QRgb *>(rows.constScanLine(top + i));
        EncodeRow(pixels, width_, out + stride_ * (count - 1 - i), palette_);
    }
    return WriteBlock(block, firstRow, count);
}

bool BmpStripWriter::WriteBlock(const QByteArray &block, int firstRow, int count)
{
    const int64_t pictureRow = rowsWritten_ + firstRow;
    const int64_t fileRow = height_ - pictureRow - count;
    return file_.seek(dataOffset_ + fileRow * stride_) && file_.write(block) == block.size();
}

int BmpStripWriter::RowsPerBand() const
{
    if (stride_ <= 0)
        return 1;
    return static_cast<int>(std::clamp<int64_t>(kBandBytes / stride_, 1, 1 << 20));
}

QByteArray BmpStripWriter::WhiteRow(int width) const
{
    const std::vector<QRgb> white(static_cast<size_t>(width), qRgb(255, 255, 255));
    QByteArray row((static_cast<int64_t>(width) * StoredBitsPerPixel(depth_) + 7) / 8, '\0');
    PaletteMapper palette = palette_;
    EncodeRow(white.data(), width, reinterpret_cast<uint8_t *>(row.data()), palette);
    return row;
}

bool BmpStripWriter::AddBand(
    int rows, int tileWidth, const std::function<BandTile(int left, int width)> &tile, int workers)
{
    if (failed_ || finished_)
        return false;
    if (rows <= 0 || rows > height_ - rowsWritten_ || tileWidth <= 0 || tileWidth % 8 != 0) {
        failed_ = true;
        return false;
    }
    const int bits = StoredBitsPerPixel(depth_);
    // One buffer for every band: fresh memory for each would be most of the work.
    band_.fill('\0', stride_ * rows);
    auto *out = reinterpret_cast<uint8_t *>(band_.data());
    const int tiles = (width_ + tileWidth - 1) / tileWidth;
    const int lastWidth = width_ - (tiles - 1) * tileWidth;
    const QByteArray white = tiles > 1 ? WhiteRow(tileWidth) : QByteArray();
    const QByteArray lastWhite = WhiteRow(lastWidth);
    std::atomic<int> next {0};
    std::atomic<bool> failed {false};
    // Each tile's bytes start at a whole byte (the tiles are a multiple of 8 pixels wide), so
    // tiles encoded side by side never share one.
    const auto work = [&] {
        PaletteMapper palette = palette_;
        for (int index = next++; index < tiles && !failed; index = next++) {
            const int left = index * tileWidth;
            const int width = index == tiles - 1 ? lastWidth : tileWidth;
            BandTile drawn = tile(left, width);
            uint8_t *const first = out + static_cast<int64_t>(left) * bits / 8;
            if (drawn.white) {
                const QByteArray &row = index == tiles - 1 ? lastWhite : white;
                for (int i = 0; i < rows; ++i)
                    std::copy(row.begin(), row.end(), first + stride_ * i);
                continue;
            }
            QImage &image = drawn.image;
            if (image.format() != QImage::Format_RGB32)
                image = image.convertToFormat(QImage::Format_RGB32);
            if (image.isNull() || image.width() != width || image.height() != rows) {
                failed = true;
                return;
            }
            // The file holds the bottom row first.
            for (int i = 0; i < rows; ++i) {
                EncodeRow(reinterpret_cast<const QRgb *>(image.constScanLine(i)), width,
                    first + stride_ * (rows - 1 - i), palette);
            }
        }
    };
    std::vector<std::thread> helpers;
    for (int i = 1; i < std::min(workers, tiles); ++i)
        helpers.emplace_back(work);
    work();
    for (std::thread &helper : helpers)
        helper.join();
    if (failed || !WriteBlock(band_, 0, rows)) {
        failed_ = true;
        return false;
    }
    rowsWritten_ += rows;
    return true;
}

void BmpStripWriter::EncodeRow(
    const QRgb *pixels, int count, uint8_t *out, PaletteMapper &palette) const
{
    switch (depth_) {
    case PictureDepth::Bits1:
        EncodePaletteRow<1>(pixels, count, out, palette);
        break;
    case PictureDepth::Bits4:
        EncodePaletteRow<4>(pixels, count, out, palette);
        break;
    case PictureDepth::Bits8:
        EncodePaletteRow<8>(pixels, count, out, palette);
        break;
    case PictureDepth::Bits15:
    case PictureDepth::Bits16:
        for (int x = 0; x < count; ++x, out += 2) {
            const QRgb c = pixels[x];
            const uint16_t v = depth_ == PictureDepth::Bits15
                ? static_cast<uint16_t>(
                    (qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | qBlue(c) >> 3)
                : static_cast<uint16_t>(
                    (qRed(c) >> 3) << 11 | (qGreen(c) >> 2) << 5 | qBlue(c) >> 3);
            out[0] = static_cast<uint8_t>(v & 0xff);
            out[1] = static_cast<uint8_t>(v >> 8);
        }
        break;
    case PictureDepth::Bits24:
    case PictureDepth::Bits32: {
        const int step = depth_ == PictureDepth::Bits24 ? 3 : 4;
        for (int x = 0; x < count; ++x, out += step) {
            out[0] = static_cast<uint8_t>(qBlue(pixels[x]));
            out[1] = static_cast<uint8_t>(qGreen(pixels[x]));
            out[2] = static_cast<uint8_t>(qRed(pixels[x]));
        }
        break;
    }
    }
}

bool BmpStripWriter::Finish()
{
    if (finished_)
        return false;
    finished_ = true;
    if (failed_ || rowsWritten_ != height_) {
        // Cancelling and committing removes the temporary file at once.
        if (file_.isOpen()) {
            file_.cancelWriting();
            file_.commit();
        }
        return false;
    }
    return file_.commit();
}

bool WriteBmp(const QString &path, const QImage &image, PictureDepth depth)
{
    if (image.isNull())
        return false;
    BmpStripWriter writer(path, image.width(), image.height(), depth);
    return writer.AddStrip(image) && writer.Finish();
}

} // namespace velmora
