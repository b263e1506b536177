/*
 * Builds a small scheme for the render tests and turns painted controls into data that can be
 * compared. The constructor loads an extended kind library and creates the scheme over it; tests
 * then add elements and wires by kind id. Painting goes through a fresh SchemePainter, which takes
 * the fixture's look, frame and target as they stand at that call, so tests set them beforehand.
 * The resulting image is read back as rows of characters or as the rectangle its ink covers.
 */
#include "PainterFixture.h"

#include "support/ModelFixtures.h"

#include <QImageReader>
#include <QPainter>

#include <algorithm>

namespace velmora::test {

std::optional<ImageSize> QImageFiles::Probe(const std::string &path) const
{
    QImageReader reader(QString::fromStdString(path));
    // Asks for the dimensions without decoding the pixels; the size is invalid when the format
    // cannot tell them.
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid())
        return std::nullopt;
    return ImageSize {size.width(), size.height()};
}

namespace {

std::vector<std::string> PainterLibraryLines()
{
    std::vector<std::string> lines = SmallLibraryLines();
    const auto point = std::find(lines.begin(), lines.end(), "#[Точка КЗ]Точка КЗ/КЗ");
    // After the short-circuit point's picture and its end line: a mark beside it.
    lines.insert(point + 3, "12,0/0/SN");
    // Searched only after the insertion above, which may invalidate iterators into the vector.
    const auto wires = std::find(lines.begin(), lines.end(), "##Линии");
    lines.insert(wires, {"#[Простой]Отвод/ОТ", "LINE(-10,5,10,5)", "!"});
    return lines;
}

} // namespace

PainterFixture::PainterFixture()
    : services {metrics, images, FontSpec {"Arial Cyr", 0, -13, 0}, {}, {}, {}}
{
    library.LoadFromLines(PainterLibraryLines(), host);
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
    // Tests that check the recorded messages start from an empty log.
    host.Clear();
    scheme = std::make_unique<TScheme>(host, library);
    look.markFont = FontSpec {"Arial Cyr", 0, -11, 0};
}

const TKind *PainterFixture::Kind(std::string_view id) const
{
    const TKind *kind = library.KindOfId(id);
    // A failed expectation does not stop the test, so an unknown id still returns null.
    EXPECT_NE(kind, nullptr) << "no kind " << id;
    return kind;
}

TElem *PainterFixture::AddElem(std::string_view id, Point at)
{
    return scheme->Elems().AddElem(Kind(id), at);
}

TWire *PainterFixture::AddWire(std::string_view id, Point at)
{
    return scheme->Wires().AddWire(Kind(id), at);
}

QImage PainterFixture::PaintOne(const TControl &control, QColor background)
{
    // Right and bottom are exclusive: {9, 9, 31, 51} gives 22 by 42 pixels.
    QImage image(control.rect.right - control.rect.left, control.rect.bottom - control.rect.top,
        QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    SchemePainter schemePainter(painter, look, pictures);
    schemePainter.SetWindowControls(frame, target);
    // Using the control's own corner as origin puts it at pixel (0, 0).
    PaintControls(painter, {control}, 0, {control.rect.left, control.rect.top}, schemePainter);
    return image;
}

QImage PainterFixture::PaintAll(
    const std::vector<TControl> &controls, int width, int height, Point origin)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    SchemePainter schemePainter(painter, look, pictures);
    schemePainter.SetWindowControls(frame, target);
    PaintControls(painter, controls, 0, origin, schemePainter);
    return image;
}

std::vector<std::string> Ascii(const QImage &image, const std::map<QRgb, char> &key)
{
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            // Forces the alpha byte to opaque, since the keys include it.
            const auto it = key.find(image.pixel(x, y) | 0xff000000u);
            row += it == key.end() ? '?' : it->second;
        }
        rows.push_back(row);
    }
    return rows;
}

QRect InkBounds(const QImage &image, QColor background)
{
    // Starts null, so the first differing pixel alone sets the bounds.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) | 0xff000000u) != (background.rgb() | 0xff000000u))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace velmora::test
