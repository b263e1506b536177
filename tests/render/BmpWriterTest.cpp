// Picture files of every colour depth. Each file is read back by a small reader written here
// from the file format alone (not from the writer), and by Qt's own reader, so that a wrong
// header, palette, row order or padding shows up as a wrong pixel or a rejected file.
#include "render/BmpWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>

namespace velmora {
namespace {

// What a BMP file says about itself, decoded by the book: file header, BITMAPINFOHEADER,
// optional BI_BITFIELDS masks, palette, then bottom-up rows padded to 4 bytes.
struct BmpFile
{
    std::string bytes;
    uint32_t fileSize = 0;
    uint32_t dataOffset = 0;
    int32_t width = 0;
    int32_t height = 0;
    uint16_t bitCount = 0;
    uint32_t compression = 0;
    uint32_t colorsUsed = 0;
    uint32_t masks[3] = {0, 0, 0};
    std::vector<QRgb> palette;

    uint32_t U8(size_t at) const { return static_cast<uint8_t>(bytes.at(at)); }
    int Channel(size_t at) const { return static_cast<int>(U8(at)); }
    uint32_t U16(size_t at) const { return U8(at) | U8(at + 1) << 8; }
    uint32_t U32(size_t at) const { return U16(at) | U16(at + 2) << 16; }

    static std::optional<BmpFile> Read(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        BmpFile bmp;
        bmp.bytes = file.readAll().toStdString();
        if (bmp.bytes.size() < 54 || bmp.bytes.compare(0, 2, "BM") != 0 || bmp.U32(14) != 40)
            return std::nullopt;
        bmp.fileSize = bmp.U32(2);
        bmp.dataOffset = bmp.U32(10);
        bmp.width = static_cast<int32_t>(bmp.U32(18));
        bmp.height = static_cast<int32_t>(bmp.U32(22));
        bmp.bitCount = static_cast<uint16_t>(bmp.U16(28));
        bmp.compression = bmp.U32(30);
        bmp.colorsUsed = bmp.U32(46);
        size_t at = 54;
        if (bmp.compression == 3) {
            for (uint32_t &mask : bmp.masks) {
                mask = bmp.U32(at);
                at += 4;
            }
        } else if (bmp.bitCount == 16) {
            bmp.masks[0] = 0x7c00; // BI_RGB 16 bits is 5-5-5 by definition
            bmp.masks[1] = 0x03e0;
            bmp.masks[2] = 0x001f;
        }
        if (bmp.bitCount <= 8) {
            const uint32_t count = bmp.colorsUsed ? bmp.colorsUsed : 1u << bmp.bitCount;
            for (uint32_t i = 0; i < count; ++i, at += 4)
                bmp.palette.push_back(
                    qRgb(bmp.Channel(at + 2), bmp.Channel(at + 1), bmp.Channel(at)));
        }
        return bmp;
    }

    size_t Stride() const { return (static_cast<size_t>(width) * bitCount + 31) / 32 * 4; }

    // The colour of pixel (x, y), y counted from the top as on screen.
    QRgb Pixel(int column, int y) const
    {
        const size_t row = dataOffset + Stride() * static_cast<size_t>(height - 1 - y);
        const auto x = static_cast<size_t>(column);
        switch (bitCount) {
        case 1:
            return palette.at(U8(row + x / 8) >> (7 - x % 8) & 1);
        case 4:
            return palette.at(U8(row + x / 2) >> (x % 2 ? 0 : 4) & 15);
        case 8:
            return palette.at(U8(row + x));
        case 16: {
            const uint32_t v = U16(row + 2 * x);
            auto channel = [v](uint32_t mask) {
                int shift = 0;
                while (!(mask >> shift & 1))
                    ++shift;
                const uint32_t max = mask >> shift;
                return static_cast<int>(((v & mask) >> shift) * 255 / max);
            };
            return qRgb(channel(masks[0]), channel(masks[1]), channel(masks[2]));
        }
        case 24:
        case 32: {
            const size_t p = row + static_cast<size_t>(x) * (bitCount / 8);
            return qRgb(Channel(p + 2), Channel(p + 1), Channel(p));
        }
        }
        return 0;
    }
};

std::string Hex(QRgb c)
{
    return QString::asprintf("#%06x", c & 0xffffff).toStdString();
}

// Blocks of colours in a picture with an odd width, so that every depth needs row padding.
QImage TestPicture()
{
    QImage image(37, 23, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(0, 0, 9, 8, QColor(0, 0, 0));
    painter.fillRect(9, 0, 9, 8, QColor(255, 0, 0));
    painter.fillRect(18, 0, 9, 8, QColor(0, 0, 128));
    painter.fillRect(27, 0, 10, 8, QColor(192, 192, 192));
    painter.fillRect(0, 8, 37, 1, QColor(128, 0, 0)); // one row: catches a swapped row order
    painter.fillRect(36, 9, 1, 14, QColor(0, 128, 0)); // last column: catches wrong padding
    painter.fillRect(0, 15, 12, 8, QColor(250, 10, 5)); // not in any palette
    painter.fillRect(12, 15, 12, 8, QColor(90, 90, 90));
    return image;
}

QRgb NearestOf(const std::vector<QRgb> &palette, QRgb c)
{
    QRgb best = palette.front();
    int bestDistance = 1 << 30;
    for (QRgb p : palette) {
        const int dr = qRed(c) - qRed(p), dg = qGreen(c) - qGreen(p), db = qBlue(c) - qBlue(p);
        if (dr * dr + dg * dg + db * db < bestDistance) {
            bestDistance = dr * dr + dg * dg + db * db;
            best = p;
        }
    }
    return best;
}

struct DepthCase
{
    PictureDepth depth;
    uint16_t bitCount;
    uint32_t compression;
    size_t paletteSize;
    // Largest difference per channel between a colour and what the file holds.
    int tolerance;
};

void PrintTo(const DepthCase &c, std::ostream *out)
{
    *out << static_cast<int>(c.depth) << " bits";
}

const DepthCase kDepths[] = {
    {PictureDepth::Bits1, 1, 0, 2, 255},
    {PictureDepth::Bits4, 4, 0, 16, 255},
    {PictureDepth::Bits8, 8, 0, 256, 255},
    {PictureDepth::Bits15, 16, 0, 0, 8},
    {PictureDepth::Bits16, 16, 3, 0, 8},
    {PictureDepth::Bits24, 24, 0, 0, 0},
    {PictureDepth::Bits32, 32, 0, 0, 0},
};

class BmpDepthTest : public testing::TestWithParam<DepthCase>
{
protected:
    QTemporaryDir dir_;
    QString PathOf(const QString &name) const { return dir_.filePath(name); }
};

std::string DepthName(const testing::TestParamInfo<DepthCase> &info)
{
    return "Bits" + std::to_string(static_cast<int>(info.param.depth));
}

TEST_P(BmpDepthTest, FileHasTheDepthAndEveryPixelReadsBack)
{
    const DepthCase c = GetParam();
    const QImage picture = TestPicture();
    const QString path = PathOf("picture.bmp");
    ASSERT_TRUE(WriteBmp(path, picture, c.depth));

    const auto bmp = BmpFile::Read(path);
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->bitCount, c.bitCount);
    EXPECT_EQ(bmp->compression, c.compression);
    EXPECT_EQ(bmp->palette.size(), c.paletteSize);
    EXPECT_EQ(bmp->width, picture.width());
    EXPECT_EQ(bmp->height, picture.height());
    EXPECT_EQ(bmp->fileSize, bmp->bytes.size());
    EXPECT_EQ(
        bmp->dataOffset + bmp->Stride() * static_cast<size_t>(picture.height()), bmp->bytes.size());
    if (c.depth == PictureDepth::Bits16) {
        EXPECT_EQ(bmp->masks[0], 0xf800u);
        EXPECT_EQ(bmp->masks[1], 0x07e0u);
        EXPECT_EQ(bmp->masks[2], 0x001fu);
    }

    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb drawn = picture.pixel(x, y);
            const QRgb read = bmp->Pixel(x, y);
            if (!bmp->palette.empty()) {
                ASSERT_EQ(Hex(read), Hex(NearestOf(bmp->palette, drawn))) << x << "," << y;
            } else {
                ASSERT_LE(std::abs(qRed(read) - qRed(drawn)), c.tolerance) << x << "," << y;
                ASSERT_LE(std::abs(qGreen(read) - qGreen(drawn)), c.tolerance) << x << "," << y;
                ASSERT_LE(std::abs(qBlue(read) - qBlue(drawn)), c.tolerance) << x << "," << y;
            }
        }
    }

    // Qt reads every one of these depths as well.
    const QImage loaded(path, "BMP");
    ASSERT_FALSE(loaded.isNull());
    ASSERT_EQ(loaded.size(), picture.size());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_LE(std::abs(qGreen(loaded.pixel(x, y)) - qGreen(bmp->Pixel(x, y))), 8)
                << x << "," << y;
}

TEST_P(BmpDepthTest, StripsMakeTheSameFileAsOneImage)
{
    const DepthCase c = GetParam();
    const QImage picture = TestPicture();
    ASSERT_TRUE(WriteBmp(PathOf("whole.bmp"), picture, c.depth));

    BmpStripWriter writer(PathOf("strips.bmp"), picture.width(), picture.height(), c.depth);
    int top = 0;
    for (int height : {1, 7, 15}) {
        // Strips of another format than the drawing, as a painter on a smaller image gives.
        ASSERT_TRUE(writer.AddStrip(
            picture.copy(0, top, picture.width(), height).convertToFormat(QImage::Format_RGB888)));
        top += height;
    }
    ASSERT_EQ(top, picture.height());
    ASSERT_TRUE(writer.Finish());

    QFile whole(PathOf("whole.bmp")), strips(PathOf("strips.bmp"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly) && strips.open(QIODevice::ReadOnly));
    EXPECT_TRUE(whole.readAll() == strips.readAll());
}

// Bands drawn in tiles narrower than the picture (the last one narrower still): the same file.
TEST_P(BmpDepthTest, TiledBandsMakeTheSameFileAsOneImage)
{
    const DepthCase c = GetParam();
    const QImage picture = TestPicture();
    ASSERT_TRUE(WriteBmp(PathOf("whole.bmp"), picture, c.depth));

    BmpStripWriter writer(PathOf("bands.bmp"), picture.width(), picture.height(), c.depth);
    int top = 0;
    for (int height : {1, 7, 15}) {
        ASSERT_TRUE(writer.AddBand(height, 8, [&](int left, int width) {
            return picture.copy(left, top, width, height).convertToFormat(QImage::Format_RGB888);
        }));
        top += height;
    }
    ASSERT_EQ(top, picture.height());
    ASSERT_TRUE(writer.Finish());

    QFile whole(PathOf("whole.bmp")), bands(PathOf("bands.bmp"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly) && bands.open(QIODevice::ReadOnly));
    EXPECT_TRUE(whole.readAll() == bands.readAll());
}

// Tiles said to be white, among drawn ones, at the left, in the middle and as the narrower last
// tile: the same file as those pixels painted white.
TEST_P(BmpDepthTest, WhiteTilesMakeTheSameFileAsWhitePixels)
{
    const DepthCase c = GetParam();
    const QImage picture = TestPicture();
    constexpr int kTileWidth = 8;
    // Every other tile of each band, the first band from the left one, the next from the
    // second, so that each position is white somewhere.
    const auto isWhite = [](int band, int left) { return (band + left / kTileWidth) % 2 == 0; };
    const std::vector<int> heights {1, 7, 15};

    QImage expected = picture;
    {
        QPainter painter(&expected);
        int top = 0;
        for (size_t band = 0; band < heights.size(); ++band) {
            for (int left = 0; left < picture.width(); left += kTileWidth)
                if (isWhite(static_cast<int>(band), left))
                    painter.fillRect(left, top, kTileWidth, heights[band], Qt::white);
            top += heights[band];
        }
    }
    ASSERT_TRUE(WriteBmp(PathOf("expected.bmp"), expected, c.depth));

    BmpStripWriter writer(PathOf("bands.bmp"), picture.width(), picture.height(), c.depth);
    int top = 0;
    for (size_t band = 0; band < heights.size(); ++band) {
        const int height = heights[band];
        ASSERT_TRUE(writer.AddBand(height, kTileWidth, [&](int left, int width) {
            if (isWhite(static_cast<int>(band), left))
                return BandTile::White();
            return BandTile(picture.copy(left, top, width, height));
        }));
        top += height;
    }
    ASSERT_TRUE(writer.Finish());

    QFile want(PathOf("expected.bmp")), got(PathOf("bands.bmp"));
    ASSERT_TRUE(want.open(QIODevice::ReadOnly) && got.open(QIODevice::ReadOnly));
    EXPECT_TRUE(want.readAll() == got.readAll());
}

// Tiles drawn and encoded by several threads at once, white ones among them: the same file as
// one thread makes.
TEST_P(BmpDepthTest, TilesDrawnSideBySideMakeTheSameFileAsOneAfterAnother)
{
    const DepthCase c = GetParam();
    const QImage picture = TestPicture();
    const auto write = [&](const QString &name, int workers) {
        BmpStripWriter writer(PathOf(name), picture.width(), picture.height(), c.depth);
        int top = 0;
        for (int height : {1, 7, 15}) {
            const bool added = writer.AddBand(
                height, 8,
                [&](int left, int width) {
                    if (left == 8)
                        return BandTile::White();
                    return BandTile(picture.copy(left, top, width, height));
                },
                workers);
            if (!added)
                return false;
            top += height;
        }
        return writer.Finish();
    };
    ASSERT_TRUE(write("one.bmp", 1));
    ASSERT_TRUE(write("several.bmp", 4));

    QFile one(PathOf("one.bmp")), several(PathOf("several.bmp"));
    ASSERT_TRUE(one.open(QIODevice::ReadOnly) && several.open(QIODevice::ReadOnly));
    EXPECT_TRUE(one.readAll() == several.readAll());
}

INSTANTIATE_TEST_SUITE_P(AllDepths, BmpDepthTest, testing::ValuesIn(kDepths), DepthName);

TEST(BmpPaletteTest, PaletteColoursAreExactAndOthersTakeTheNearest)
{
    const auto four = BmpStandardPalette(PictureDepth::Bits4);
    const auto eight = BmpStandardPalette(PictureDepth::Bits8);
    ASSERT_EQ(four.size(), 16u);
    ASSERT_EQ(eight.size(), 256u);
    // Every 4-bit colour keeps its exact value in 8 bits.
    for (size_t i = 0; i < four.size(); ++i)
        EXPECT_EQ(Hex(eight[i]), Hex(four[i]));

    QTemporaryDir dir;
    struct Case
    {
        PictureDepth depth;
        QRgb drawn;
        QRgb expected;
    };
    const Case cases[] = {
        {PictureDepth::Bits1, qRgb(100, 100, 100), qRgb(0, 0, 0)},
        {PictureDepth::Bits1, qRgb(200, 180, 190), qRgb(255, 255, 255)},
        {PictureDepth::Bits1, qRgb(255, 0, 0), qRgb(0, 0, 0)},
        {PictureDepth::Bits4, qRgb(250, 10, 5), qRgb(255, 0, 0)},
        {PictureDepth::Bits4, qRgb(110, 120, 130), qRgb(128, 128, 128)},
        {PictureDepth::Bits4, qRgb(0, 0, 128), qRgb(0, 0, 128)},
        {PictureDepth::Bits8, qRgb(128, 0, 0), qRgb(128, 0, 0)},
        {PictureDepth::Bits8, qRgb(50, 100, 150), qRgb(51, 102, 153)},
        {PictureDepth::Bits8, qRgb(20, 20, 20), qRgb(18, 18, 18)},
    };
    for (const Case &c : cases) {
        QImage image(3, 1, QImage::Format_RGB32);
        image.fill(c.drawn);
        const QString path = dir.filePath("nearest.bmp");
        ASSERT_TRUE(WriteBmp(path, image, c.depth));
        const auto bmp = BmpFile::Read(path);
        ASSERT_TRUE(bmp);
        EXPECT_EQ(Hex(bmp->Pixel(2, 0)), Hex(c.expected))
            << Hex(c.drawn) << " at " << static_cast<int>(c.depth) << " bits";
    }
}

// A failed export must neither claim success nor leave anything under the target's name, and
// an older picture there stays as it was.
class BmpFailureTest : public testing::Test
{
protected:
    void SetUp() override
    {
        target_ = dir_.filePath("old.bmp");
        QFile old(target_);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("previous picture");
    }

    void ExpectTargetUntouched() const
    {
        QFile old(target_);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), QByteArray("previous picture"));
        EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList {"old.bmp"})
            << "a temporary file was left behind";
    }

    QImage Strip(int height) const
    {
        QImage image(10, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }

    QTemporaryDir dir_;
    QString target_;
};

TEST_F(BmpFailureTest, MissingRowsFailAtFinish)
{
    BmpStripWriter writer(target_, 10, 20, PictureDepth::Bits24);
    ASSERT_TRUE(writer.AddStrip(Strip(19)));
    EXPECT_FALSE(writer.Finish());
    ExpectTargetUntouched();
}

TEST_F(BmpFailureTest, StripPastTheBottomOrOfAnotherWidthFails)
{
    {
        BmpStripWriter writer(target_, 10, 20, PictureDepth::Bits8);
        ASSERT_TRUE(writer.AddStrip(Strip(15)));
        EXPECT_FALSE(writer.AddStrip(Strip(6)));
        EXPECT_FALSE(writer.AddStrip(Strip(5))) << "a writer that failed stays failed";
        EXPECT_FALSE(writer.Finish());
    }
    {
        BmpStripWriter writer(target_, 11, 20, PictureDepth::Bits8);
        EXPECT_FALSE(writer.AddStrip(Strip(20)));
        EXPECT_FALSE(writer.Finish());
    }
    ExpectTargetUntouched();
}

TEST_F(BmpFailureTest, SizesTheFormatCannotHoldFail)
{
    // 0 × 0 (an empty scheme) and a picture over the format's 4 GiB.
    EXPECT_FALSE(WriteBmp(target_, QImage(), PictureDepth::Bits24));
    EXPECT_FALSE(BmpStripWriter(target_, 0, 10, PictureDepth::Bits24).Finish());
    BmpStripWriter huge(target_, 40000, 30000, PictureDepth::Bits32);
    EXPECT_FALSE(huge.AddStrip(Strip(1)));
    EXPECT_FALSE(huge.Finish());
    ExpectTargetUntouched();
}

TEST_F(BmpFailureTest, FolderThatDoesNotExistFails)
{
    EXPECT_FALSE(
        WriteBmp(dir_.filePath("no/such/folder/picture.bmp"), Strip(5), PictureDepth::Bits24));
    ExpectTargetUntouched();
}

TEST_F(BmpFailureTest, AFifoIsNotReplacedByThePicture)
{
    // As a device would be (an output named /dev/null): the picture is refused, the FIFO stays.
    const QString fifo = dir_.filePath("fifo.bmp");
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    EXPECT_FALSE(WriteBmp(fifo, Strip(5), PictureDepth::Bits24));
    EXPECT_TRUE(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::System),
        (QStringList {"fifo.bmp", "old.bmp"}));
}

TEST_F(BmpFailureTest, DiskFullFails)
{
    // A file size limit makes writing past it fail as a full disk does.
    struct rlimit saved
    { };
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = saved;
    limited.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);

    QImage big(400, 400, QImage::Format_RGB32);
    big.fill(Qt::white);
    const bool written = WriteBmp(target_, big, PictureDepth::Bits32);

    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    ExpectTargetUntouched();
}

} // namespace
} // namespace velmora
