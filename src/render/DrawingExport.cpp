/*
 * Exports a scheme as a vector drawing, DXF or SVG. SaveDrawing takes the controls and extent from
 * the editor, has the whole file built in memory and then writes it in one step. For DXF, elements
 * become inserts of one shared block per kind, wires become polylines and frames outlines, while
 * labels and other decorations are painted by the scheme painter onto a device that adds to the
 * same document. For SVG, the scheme painter draws everything. Block shapes are scaled about the
 * element's own origin, and everything else in the DXF goes through one mapping for the whole
 * scheme.
 */
#include "render/DrawingExport.h"

#include "core/app/PageLayout.h"
#include "core/decorations/FramePrim.h"
#include "core/model/Elem.h"
#include "core/model/Wire.h"
#include "core/text/Paths.h"
#include "core/text/TextFile.h"
#include "render/DxfPaintEngine.h"
#include "render/QtFonts.h"

#include <QBuffer>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <set>

namespace velmora {

namespace {

// Element pictures in the block's own space: the element's position at (0, 0), y up. The
// rectangles and ellipses are those the painter draws, one pixel inside their right and
// bottom edges.
class BlockShapes
{
public:
    explicit BlockShapes(double millimetresPerPixel) : k_(millimetresPerPixel) { }

    // Entities on layer "0" with the colour ByBlock take the layer and colour of the insert that
    // places them, so one block serves elements of different colours. Shapes that give no entity
    // are skipped.
    std::vector<DxfEntity> Of(const ShapeList &shapes) const
    {
        std::vector<DxfEntity> entities;
        for (const auto &shape : shapes)
            if (auto entity = Of(*shape))
                entities.push_back({std::move(*entity), "0", {DxfColour::Source::ByBlock, 0}});
        return entities;
    }

private:
    using Shape = decltype(DxfEntity::shape);

    // Scheme y grows downwards and block y upwards, hence the sign. At 0.5 mm per pixel, (10, 4)
    // becomes (5, -2).
    DxfPoint P(double x, double y) const { return {x * k_, -y * k_}; }

    // The two corners may come in any order. Corners (10, 4) and (2, 9) give left 2, top 4, width
    // 7 and height 4; a side too short for the lost pixel becomes 0, not negative.
    static QRectF EdgeBox(const CornerShape &shape)
    {
        const int left = std::min(shape.P1().x, shape.P2().x);
        const int right = std::max(shape.P1().x, shape.P2().x);
        const int top = std::min(shape.P1().y, shape.P2().y);
        const int bottom = std::max(shape.P1().y, shape.P2().y);
        return QRectF(left, top, std::max(0, right - left - 1), std::max(0, bottom - top - 1));
    }

    std::optional<Shape> Of(const velmora::Shape &shape) const
    {
        switch (shape.Kind()) {
        case ShapeKind::Line: {
            const auto &line = static_cast<const LineShape &>(shape);
            return DxfLine {P(line.P1().x, line.P1().y), P(line.P2().x, line.P2().y)};
        }
        case ShapeKind::Rect: {
            const QRectF box = EdgeBox(static_cast<const RectShape &>(shape));
            return DxfPolyline {{P(box.left(), box.top()), P(box.right(), box.top()),
                                    P(box.right(), box.bottom()), P(box.left(), box.bottom())},
                true};
        }
        case ShapeKind::Ellipse:
            return Ellipse(EdgeBox(static_cast<const EllipseShape &>(shape)), 0, 360);
        case ShapeKind::Arc: {
            const auto &arc = static_cast<const ArcShape &>(shape);
            const QRectF box = EdgeBox(arc);
            // The start and end angles are taken on the ellipse of this box, and a flat box has
            // none.
            if (box.width() <= 0 || box.height() <= 0)
                return std::nullopt;
            const double start = EllipseAngle(box, QPointF(arc.Start().x, arc.Start().y));
            // An end of 45 after a start of 300 is raised to 405, so that the span is 105 degrees
            // and not negative.
            double end = EllipseAngle(box, QPointF(arc.End().x, arc.End().y));
            // Counter-clockwise from the first radial to the second; the same radial twice is
            // the whole ellipse.
            while (end <= start)
                end += 360;
            return Ellipse(box, start, end);
        }
        case ShapeKind::PLine: {
            DxfPolyline polyline;
            for (const Point &p : static_cast<const Polyline &>(shape).Points())
                polyline.points.push_back(P(p.x, p.y));
            // A lone point makes no line.
            if (polyline.points.size() < 2)
                return std::nullopt;
            return polyline;
        }
        }
        return std::nullopt;
    }

    // A circle, a circular arc, an ellipse or an elliptical arc, by the box's proportions and
    // the span.
    Shape Ellipse(const QRectF &box, double startDegrees, double endDegrees) const
    {
        const DxfPoint centre = P(box.center().x(), box.center().y());
        const double a = box.width() / 2 * k_;
        const double b = box.height() / 2 * k_;
        // Only the length of the span tells a full turn, which is why the end must still be above
        // the start here and not yet reduced to one turn.
        const bool whole = endDegrees - startDegrees >= 360;
        if (std::abs(a - b) < 1e-9) {
            if (whole)
                return DxfCircle {centre, a};
            // The end goes back below 360, so 300 to 405 is stored as 300 to 45; a DXF arc runs
            // counter-clockwise and passes through zero by itself.
            return DxfArc {centre, a, startDegrees, std::fmod(endDegrees, 360.0)};
        }
        const double toRadians = std::numbers::pi / 180;
        // Here the end is not reduced: 405 degrees stays about 7.07 radians, above the start.
        return DxfEllipse {centre, a, b, startDegrees * toRadians, endDegrees * toRadians};
    }

    double k_;
};

// The wire as polylines through its segments' ends, a new one wherever a segment does not
// start where the previous ended.
void AddWire(DxfDocument &drawing, const TWire &wire, const DxfMapping &mapping)
{
    DxfPolyline line;
    // Stores the points gathered so far as one polyline and starts afresh. Fewer than two points
    // store nothing, so the call before the first segment is harmless.
    const auto flush = [&] {
        if (line.points.size() >= 2)
            drawing.Add({line, kDxfWiresLayer, {}});
        line.points.clear();
    };
    Point last {};
    // Segments are numbered from 1.
    for (int n = 1; n <= wire.SegmentCount(); ++n) {
        const WireSegment &segment = *wire.Segment(n);
        // The ends are compared in scheme pixels, before mapping, so the match is exact. Segments
        // A-B, B-C and D-E give the polylines A-B-C and D-E.
        if (line.points.empty() || !(segment.start == last)) {
            flush();
            line.points.push_back(mapping.Map(QPointF(segment.start.x, segment.start.y)));
        }
        line.points.push_back(mapping.Map(QPointF(segment.end.x, segment.end.y)));
        last = segment.end;
    }
    // The last run has no following segment to flush it.
    flush();
}

// Each kind's block once, named after the kind; kinds whose names agree once the characters
// CAD names reserve are replaced get a number after the name.
class KindBlocks
{
public:
    KindBlocks(DxfDocument &drawing, double millimetresPerPixel)
        : drawing_(&drawing), shapes_(millimetresPerPixel)
    { }

    // A block is defined when its kind is first met, so kinds the scheme does not use add nothing.
    // The map is keyed by the kind's address, so the kinds must outlive this object; the returned
    // name stays valid while the map grows.
    const std::string &BlockOf(const TElemKind &kind)
    {
        const auto found = names_.find(&kind);
        if (found != names_.end())
            return found->second;
        const std::string base = DxfSymbolName(kind.Name());
        std::string name = base;
        // Three kinds that all come to the name R get the blocks R, R_2 and R_3.
        for (int n = 2; drawing_->HasBlock(name); ++n)
            name = base + "_" + std::to_string(n);
        drawing_->AddBlock(name);
        for (DxfEntity &entity : shapes_.Of(kind.Picture()))
            drawing_->AddToBlock(name, std::move(entity));
        return names_.emplace(&kind, name).first->second;
    }

private:
    DxfDocument *drawing_;
    BlockShapes shapes_;
    std::map<const TElemKind *, std::string> names_;
};

// The outline runs one pixel inside the right and bottom edges, like the boxes of the block
// shapes: a rectangle from 0 to 100 is drawn from 0 to 99.
DxfPolyline RectOutline(const Rect &rect, const DxfMapping &mapping)
{
    const double right = rect.right - 1;
    const double bottom = rect.bottom - 1;
    return {{mapping.Map(QPointF(rect.left, rect.top)), mapping.Map(QPointF(right, rect.top)),
                mapping.Map(QPointF(right, bottom)), mapping.Map(QPointF(rect.left, bottom))},
        true};
}

} // namespace

std::optional<DrawingFormat> DrawingFormatOf(const std::string &path)
{
    if (HasExtension(path, ".dxf"))
        return DrawingFormat::Dxf;
    if (HasExtension(path, ".svg"))
        return DrawingFormat::Svg;
    return std::nullopt;
}

double DrawingMillimetresPerPixel(const TSettings &settings)
{
    // At 100 % one millimetre of paper holds 1.95 scheme pixels.
    return EffectivePageScale(settings.pageScaleX) / 195.0;
}

DxfDocument SchemeDrawing(const std::vector<TControl> &controls, Point extent,
    const PaintLook &look, PictureCache &pictures, double millimetresPerPixel)
{
    DxfDocument drawing;
    for (const char *layer :
        {kDxfElementsLayer, kDxfWiresLayer, kDxfMarksLayer, kDxfDecorationsLayer, kDxfFramesLayer})
        drawing.AddLayer(layer);
    const DxfMapping mapping {millimetresPerPixel, static_cast<double>(extent.y)};
    KindBlocks blocks(drawing, millimetresPerPixel);
    std::set<const TWire *> wiresDrawn;

    DxfPaintDevice device(drawing, mapping);
    QPainter painter(&device);
    painter.setFont(ToQFont(look.markFont));
    painter.setPen(Qt::black);
    SchemePainter schemePainter(painter, look, pictures);
    const auto paint = [&](const TControl &control, const char *layer) {
        device.SetLayer(layer);
        painter.save();
        painter.translate(control.rect.left, control.rect.top);
        schemePainter.PaintControl(control);
        painter.restore();
    };

    for (size_t i = 2; i < controls.size(); ++i) {
        const TControl &control = controls[i];
        if (!control.visible)
            continue;
        switch (control.type) {
        case ControlType::PinFrame:
        case ControlType::Target:
        case ControlType::PinMarker:
            break;
        case ControlType::ElemImage:
            if (const TElem *elem = control.prim ? control.prim->AsElem() : nullptr) {
                const DxfColour colour = elem->TypeCode() == kTypeShortCircuit
                    ? DxfColour::Of(
                        static_cast<std::uint32_t>(ToQColor(look.faultPointColor).rgb() & 0xFFFFFF))
                    : DxfColour {};
                drawing.Add({DxfInsert {blocks.BlockOf(elem->ElemKind()),
                                 mapping.Map(QPointF(control.rect.left, control.rect.top))},
                    kDxfElementsLayer, colour});
            }
            break;
        case ControlType::WireBit:
            if (const TWire *wire = control.prim ? control.prim->AsWire() : nullptr)
                if (wiresDrawn.insert(wire).second)
                    AddWire(drawing, *wire, mapping);
            break;
        case ControlType::MarkLabel:
            paint(control, kDxfMarksLayer);
            break;
        case ControlType::Decoration:
            if (!control.decoration)
                break;
            if (control.decoration->Kind() == DecorationKind::Frame) {
                const auto &frame = static_cast<const TFramePrim &>(*control.decoration);
                const auto rgb
                    = static_cast<std::uint32_t>(ToQColor(frame.Colour()).rgb() & 0xFFFFFF);
                drawing.Add({RectOutline(control.rect, mapping), kDxfFramesLayer,
                    rgb == 0 ? DxfColour {} : DxfColour::Of(rgb)});
            } else {
                paint(control, kDxfDecorationsLayer);
            }
            break;
        }
    }
    return drawing;
}

QByteArray SchemeSvg(const std::vector<TControl> &controls, Point extent, const PaintLook &look,
    PictureCache &pictures, const std::string &title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(std::max(extent.x, 1), std::max(extent.y, 1)));
    svg.setViewBox(QRect(0, 0, std::max(extent.x, 1), std::max(extent.y, 1)));
    svg.setResolution(96);
    svg.setTitle(QString::fromStdString(title));
    {
        QPainter painter(&svg);
        painter.fillRect(QRect(0, 0, extent.x, extent.y), Qt::white);
        painter.setFont(ToQFont(look.markFont));
        painter.setPen(Qt::black);
        painter.setBrush(Qt::white);
        SchemePainter schemePainter(painter, look, pictures);
        std::vector<TControl> shown = controls;
        for (TControl &control : shown)
            if (control.type == ControlType::PinMarker)
                control.visible = false;
        PaintControls(painter, shown, 2, Point {0, 0}, schemePainter);
    }
    return bytes;
}

bool SaveDrawing(TSchemeEditor &editor, const TSettings &settings, const std::string &path,
    PictureCache &pictures, DrawingFormat format)
{
    UiHost &ui = editor.Ui();
    FileError error;
    bool saved = false;
    {
        BusyCursor busy(ui);
        ui.ShowStatus("Формирование чертежа...");
        editor.Selection().ClearSelection();
        const std::vector<TControl> controls = editor.Controls();
        const Point extent = editor.SchemeExtent();
        const PaintLook look = PaintLook::FromSettings(settings);
        std::string bytes;
        if (format == DrawingFormat::Dxf) {
            bytes = SchemeDrawing(
                controls, extent, look, pictures, DrawingMillimetresPerPixel(settings))
                        .Write();
        } else {
            bytes = SchemeSvg(controls, extent, look, pictures,
                std::filesystem::path(editor.Document().FileName()).filename().string())
                        .toStdString();
        }
        saved = WriteFileAtomically(path, bytes, &error);
    }
    if (saved) {
        ui.ShowStatus("Схема сохранена как чертеж");
        return true;
    }
    ui.Error("Ошибка сохранения чертежа схемы\r\n" + path
            + (error.reason.empty() ? std::string() : "\r\n" + error.reason),
        MsgButtons::Ok, "Сохранение чертежа схемы");
    ui.ShowStatusError("Ошибка сохранения схемы как чертежа");
    return false;
}

} // namespace velmora
