/*
 * Lets a QPainter draw into a DXF document: a paint device whose engine records entities instead
 * of setting pixels. The painter reports its transformation, pen and brush through updateState(),
 * and the drawing calls use what was stored last. Points pass through that transformation to
 * scheme pixels and then through the mapping to the drawing's coordinates. Add() puts the
 * resulting shape on the current layer, so the layer has to be set before the painting it is meant
 * for.
 */
#include "render/DxfPaintEngine.h"

#include <QFontMetricsF>
#include <QPolygonF>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace velmora {

// Claiming all features keeps QPainter from emulating some itself, so shapes arrive untransformed
// and are transformed here. The engine holds plain pointers to the document and the device, and
// both must outlive its use.
class DxfRecordingEngine final : public QPaintEngine
{
public:
    DxfRecordingEngine(DxfDocument &document, DxfMapping mapping, const QPaintDevice &device)
        : QPaintEngine(AllFeatures), document_(&document), mapping_(mapping), device_(&device)
    { }

    void SetLayer(const std::string &layer) { layer_ = layer; }

    // The integer forms come here through the engine's own conversions.
    using QPaintEngine::drawEllipse;
    using QPaintEngine::drawLines;
    using QPaintEngine::drawPolygon;
    using QPaintEngine::drawRects;

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    // Only the parts marked as changed are taken over; the others keep their stored values.
    // Clipping and opacity are not recorded, and the font comes with each text item.
    void updateState(const QPaintEngineState &changed) override
    {
        const QPaintEngine::DirtyFlags dirty = changed.state();
        if (dirty & DirtyTransform)
            transform_ = changed.transform();
        if (dirty & DirtyPen)
            pen_ = changed.pen();
        if (dirty & DirtyBrush)
            brush_ = changed.brush();
    }

    void drawLines(const QLineF *lines, int count) override
    {
        if (!Stroked())
            return;
        for (int i = 0; i < count; ++i)
            Add(DxfLine {Map(lines[i].p1()), Map(lines[i].p2())}, pen_.color());
    }

    void drawRects(const QRectF *rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            DrawRect(rects[i]);
    }

    void drawEllipse(const QRectF &rect) override
    {
        if (!Stroked() && !Filled())
            return;
        // mapRect() gives an upright box, which suits moves, scalings and quarter turns. A box of
        // 20 by 20 pixels at 0.25 mm per pixel becomes a circle of radius 2.5; unequal half-axes
        // make an ellipse.
        const QRectF box = transform_.mapRect(rect);
        const DxfPoint centre = mapping_.Map(box.center());
        const double a = box.width() / 2 * mapping_.millimetresPerPixel;
        const double b = box.height() / 2 * mapping_.millimetresPerPixel;
        const QColor colour = Stroked() ? pen_.color() : brush_.color();
        if (std::abs(a - b) < 1e-9)
            Add(DxfCircle {centre, a}, colour);
        else
            Add(DxfEllipse {centre, a, b, 0, 2 * std::numbers::pi}, colour);
    }

    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        // An open line needs a pen; a closed shape can do with a fill, and then its outline takes
        // the fill's colour.
        const bool open = mode == PolylineMode;
        if (count < 2 || (open ? !Stroked() : !Stroked() && !Filled()))
            return;
        DxfPolyline polyline;
        polyline.closed = !open;
        for (int i = 0; i < count; ++i)
            polyline.points.push_back(Map(points[i]));
        Add(std::move(polyline), Stroked() ? pen_.color() : brush_.color());
    }

    void drawPath(const QPainterPath &path) override
    {
        // Curves the painter makes of arcs and rounded shapes come as paths: each closed part
        // as a closed polyline, each open one as an open polyline.
        for (const QPolygonF &part : path.toSubpathPolygons()) {
            // A closed part repeats its first point at the end. That point is dropped, as the
            // closed flag stands for it: a rectangle's five points become four. The points are
            // still untransformed, since drawPolygon() maps them.
            const bool closed = part.isClosed() && part.size() > 2;
            drawPolygon(part.constData(), static_cast<int>(closed ? part.size() - 1 : part.size()),
                closed ? OddEvenMode : PolylineMode);
        }
    }

    // Pictures made of pixels leave nothing in the drawing.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
    void drawImage(
        const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override
    { }

    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        const QString text = item.text();
        if (text.trimmed().isEmpty())
            return;
        const QFont font = item.font();
        const QFontMetricsF metrics(font, device_);
        // The drawing's text height is the height of capitals; the scale of the painter's
        // transformation (a mark drawn vertically keeps its size) carries it to the scheme.
        const double scale = std::hypot(transform_.m11(), transform_.m12());
        // For a painter turned by 90 degrees m11 is 0 and m12 is 1: the scale is 1, the angle π/2
        // and the entity's rotation -90.
        const double angle = std::atan2(transform_.m12(), transform_.m11());
        DxfText entity;
        entity.at = Map(p);
        entity.height = metrics.capHeight() * scale * mapping_.millimetresPerPixel;
        // y grows down the scheme and up the drawing: a turn the screen sees clockwise is
        // counter-clockwise there.
        entity.rotationDegrees = -angle * 180 / std::numbers::pi;
        entity.utf8 = text.toStdString();
        Add(std::move(entity), pen_.color());
    }

private:
    bool Stroked() const { return pen_.style() != Qt::NoPen; }
    bool Filled() const
    {
        // A white fill counts as none, so a white shape without a pen is not recorded.
        return brush_.style() != Qt::NoBrush && brush_.color() != QColor(Qt::white);
    }

    DxfPoint Map(QPointF p) const { return mapping_.Map(transform_.map(p)); }

    void DrawRect(const QRectF &rect)
    {
        const QPolygonF corners = transform_.map(QPolygonF(rect));
        const QRectF bounds = corners.boundingRect();
        if (!Stroked() && !Filled())
            return;
        // A fill no wider than a pixel is a line of the drawing.
        if (!Stroked() && (bounds.width() <= 1.0 || bounds.height() <= 1.0)) {
            // A filled bar of 40 by 1 pixels becomes a line through the middle of its height, from
            // its left to its right edge. The bounds are already transformed, so the points go
            // straight to the mapping; Map() would transform them twice.
            const bool across = bounds.width() >= bounds.height();
            const QPointF from = across ? QPointF(bounds.left(), bounds.center().y())
                                        : QPointF(bounds.center().x(), bounds.top());
            const QPointF to = across ? QPointF(bounds.right(), bounds.center().y())
                                      : QPointF(bounds.center().x(), bounds.bottom());
            Add(DxfLine {mapping_.Map(from), mapping_.Map(to)}, brush_.color());
            return;
        }
        DxfPolyline outline;
        outline.closed = true;
        // The polygon of a rectangle has five points, the last repeating the first; four are
        // enough for a closed outline.
        for (int i = 0; i < 4; ++i)
            outline.points.push_back(mapping_.Map(corners[i]));
        Add(std::move(outline), Stroked() ? pen_.color() : brush_.color());
    }

    template<typename Shape>
    void Add(Shape shape, const QColor &colour)
    {
        // Transparency is dropped. Black becomes the layer's colour rather than an RGB value, so
        // it follows the layer if that is recoloured.
        const auto rgb = static_cast<std::uint32_t>(colour.rgb() & 0xFFFFFF);
        document_->Add({std::move(shape), layer_, rgb == 0 ? DxfColour {} : DxfColour::Of(rgb)});
    }

    DxfDocument *document_;
    DxfMapping mapping_;
    const QPaintDevice *device_;
    std::string layer_ = "0";
    QTransform transform_;
    QPen pen_;
    QBrush brush_;
};

DxfPaintDevice::DxfPaintDevice(DxfDocument &document, DxfMapping mapping)
    : engine_(std::make_unique<DxfRecordingEngine>(document, mapping, *this))
{ }

// Defined here because destroying the unique_ptr needs the complete engine class.
DxfPaintDevice::~DxfPaintDevice() = default;

void DxfPaintDevice::SetLayer(const std::string &layer)
{
    engine_->SetLayer(layer);
}

QPaintEngine *DxfPaintDevice::paintEngine() const
{
    // The same engine for each call, so a layer set between two painters holds.
    return engine_.get();
}

int DxfPaintDevice::metric(PaintDeviceMetric metric) const
{
    // The scheme plane at the screen's 96 dots per inch, as large as a painter can address.
    switch (metric) {
    case PdmWidth:
    case PdmHeight:
        return 1 << 30;
    case PdmWidthMM:
    case PdmHeightMM:
        // 25.4 mm per inch at 96 dots is 254 / 960 mm per dot. The product exceeds 32 bits, hence
        // the long long; the quotient, 284094190, fits an int again.
        return static_cast<int>((1LL << 30) * 254 / 960);
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    case PdmNumColors:
        return 1 << 24;
    case PdmDepth:
        return 32;
    }
    return 0;
}

} // namespace velmora
