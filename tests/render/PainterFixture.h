#pragma once

#include "core/decorations/DecorationServices.h"
#include "core/model/Scheme.h"
#include "render/QtTextMetrics.h"
#include "render/SchemePainter.h"
#include "support/RecordingHost.h"

#include <QImage>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::test {

// Picture files are probed by reading them.
class QImageFiles : public ImageProbe
{
public:
    std::optional<ImageSize> Probe(const std::string &path) const override;
};

// A scheme over the small model library with two kinds more (a short-circuit point with a
// mark, and a tap whose picture reaches left of the element's position), the real fonts, and
// helpers that paint controls into images and show them as text.
class PainterFixture : public ::testing::Test
{
protected:
    PainterFixture();

    const TKind *Kind(std::string_view id) const;
    TElem *AddElem(std::string_view id, Point at);
    TWire *AddWire(std::string_view id, Point at);

    // The control painted alone into an image of its own size over the background.
    QImage PaintOne(const TControl &control, QColor background = Qt::white);
    // The controls painted into an image of the given size with the scheme point `origin` at
    // its top-left corner.
    QImage PaintAll(
        const std::vector<TControl> &controls, int width, int height, Point origin = {});

    RecordingHost host;
    QtTextMetrics metrics;
    QImageFiles images;
    TDecorationServices services;
    TLibrary library;
    std::unique_ptr<TScheme> scheme;
    PaintLook look;
    PictureCache pictures;
    const TFrame *frame = nullptr;
    const TTarget *target = nullptr;
};

// The image as one text row per pixel row: each pixel the character its colour has in the key,
// '?' for any other colour.
std::vector<std::string> Ascii(const QImage &image, const std::map<QRgb, char> &key);

// The smallest rectangle holding every pixel that differs from the background; empty for none.
QRect InkBounds(const QImage &image, QColor background = Qt::white);

} // namespace velmora::test
