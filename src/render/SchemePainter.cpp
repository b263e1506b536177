#include "render/SchemePainter.h"

#include "core/app/Settings.h"
#include "core/decorations/FramePrim.h"
#include "core/decorations/ImagePrim.h"
#include "core/decorations/Inscription.h"
#include "core/decorations/Paragraph.h"
#include "core/decorations/TablePrim.h"
#include "core/model/Elem.h"
#include "core/model/Wire.h"
#include "render/QtFonts.h"
#include "render/QtImageProbe.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kLime(0, 255, 0);

// The dash patterns of the classic 1-pixel styled pens, in pixels: dash, gap, dash, gap ...
QVector<qreal> DashPattern(TPenStyle style)
{
    switch (style) {
    case TPenStyle::Dash:
        return {18, 6};
    case TPenStyle::Dot:
        return {3, 3};
    case TPenStyle::DashDot:
        return {9, 6, 3, 6};
    case TPenStyle::DashDotDot:
        return {9, 3, 3, 3, 3, 3};
    case TPenStyle::Solid:
        break;
    }
    return {};
}

// A solid pen as the drawing code of schemes knows it: one pixel wide unless told otherwise;
// a line leaves out its last pixel, so that lines joined end to start set each pixel once.
// Wide pens have round ends. A unit pen (see PaintLook) is one scheme pixel wide however the
// painter is scaled.
QPen SchemePen(QColor colour, int width = 1, bool unit = false)
{
    QPen pen(colour);
    if (width <= 1) {
        pen.setWidth(unit ? 1 : 0); // 0: cosmetic, exactly one pixel of the device
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin); // square corners, as the pixels of the screen have
    } else {
        pen.setWidth(width);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    return pen;
}

// A unit pen strokes along the middle of the pixels a one-pixel screen pen sets, which lie to
// the right of and below the points: for as long as it lives, such a pen's strokes are moved
// by half a pixel. (Only unit pens are one pixel wide, flat-ended and not cosmetic.) Unscaled,
// Qt draws a pen of one pixel like a cosmetic one, on the pixels themselves.
class OnPixelCentres
{
public:
    explicit OnPixelCentres(QPainter &painter) : painter_(painter)
    {
        const QPen &pen = painter.pen();
        shifted_ = !pen.isCosmetic() && pen.widthF() == 1.0 && pen.capStyle() == Qt::FlatCap
            && painter.transform().type() > QTransform::TxTranslate;
        if (shifted_) {
            painter_.save();
            painter_.translate(0.5, 0.5);
        }
    }
    ~OnPixelCentres()
    {
        if (shifted_)
            painter_.restore();
    }
    OnPixelCentres(const OnPixelCentres &) = delete;
    OnPixelCentres &operator=(const OnPixelCentres &) = delete;
    bool Shifted() const { return shifted_; }

private:
    QPainter &painter_;
    bool shifted_ = false;
};

void SortEdges(int &left, int &top, int &right, int &bottom)
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
}

// A rectangle given by its edges, right and bottom exclusive: the outline covers the pixels
// from left to right - 1 and from top to bottom - 1.
void DrawEdgeRect(QPainter &painter, int left, int top, int right, int bottom)
{
    SortEdges(left, top, right, bottom);
    const OnPixelCentres centres(painter);
    painter.drawRect(
        QRect(left, top, std::max(0, right - left - 1), std::max(0, bottom - top - 1)));
}

// The outline of a styled 1-pixel pen, walked pixel by pixel clockwise from the top-left
// corner with the style's pattern running on around the corners. Every pixel is set once, so
// an inverting outline inverts its corners too.
void DrawStyledEdgeRect(
    QPainter &painter, int left, int top, int right, int bottom, TPenStyle style)
{
    SortEdges(left, top, right, bottom);
    const QVector<qreal> dashes = DashPattern(style);
    if (dashes.isEmpty() || right - left < 1 || bottom - top < 1) {
        DrawEdgeRect(painter, left, top, right, bottom);
        return;
    }
    // Only the pixels that can show are walked: an outline far larger than the device (a frame
    // of a million pixels across, seen in a window) costs what the device shows of it. The
    // pattern's phase at a pixel follows from its distance along the outline.
    // The clip of a control reaches as far as the control does: the device bounds it too.
    const QRectF device(0, 0, painter.device()->width(), painter.device()->height());
    QRectF seen = painter.transform().inverted().mapRect(device);
    if (painter.hasClipping())
        seen &= painter.clipBoundingRect();
    const QRect visible = seen.toAlignedRect();
    std::vector<bool> on;
    for (int part = 0; part < dashes.size(); ++part)
        on.insert(on.end(), static_cast<size_t>(dashes[part]), part % 2 == 0);
    const auto period = static_cast<std::int64_t>(on.size());
    QPolygon dots;
    const auto dot = [&](std::int64_t along, int x, int y) {
        if (on[static_cast<size_t>(along % period)])
            dots << QPoint(x, y);
    };
    const int r = right - 1;
    const int b = bottom - 1;
    const std::int64_t width = std::int64_t {r} - left;
    const std::int64_t height = std::int64_t {b} - top;
    // The pixels of a row from `from` to `to` (either way), `along` at `from`.
    const auto row = [&](int y, int from, int to, std::int64_t along) {
        if (y < visible.top() || y > visible.bottom())
            return;
        const int step = from <= to ? 1 : -1;
        const int first
            = step > 0 ? std::max(from, visible.left()) : std::min(from, visible.right());
        const int last = step > 0 ? std::min(to, visible.right()) : std::max(to, visible.left());
        for (int x = first; step > 0 ? x <= last : x >= last; x += step)
            dot(along + std::abs(std::int64_t {x} - from), x, y);
    };
    const auto column = [&](int x, int from, int to, std::int64_t along) {
        if (x < visible.left() || x > visible.right())
            return;
        const int step = from <= to ? 1 : -1;
        const int first
            = step > 0 ? std::max(from, visible.top()) : std::min(from, visible.bottom());
        const int last = step > 0 ? std::min(to, visible.bottom()) : std::max(to, visible.top());
        for (int y = first; step > 0 ? y <= last : y >= last; y += step)
            dot(along + std::abs(std::int64_t {y} - from), x, y);
    };
    if (r == left) {
        column(left, top, b, 0);
    } else if (b == top) {
        row(top, left, r, 0);
    } else {
        row(top, left, r - 1, 0);
        column(r, top, b - 1, width);
        row(b, r, left + 1, width + height);
        column(left, b, top + 1, 2 * width + height);
    }
    const OnPixelCentres centres(painter);
    QPen pen = painter.pen();
    pen.setStyle(Qt::SolidLine);
    if (centres.Shifted())
        pen.setCapStyle(Qt::SquareCap); // a dot is the square of its pixel
    else
        pen.setWidth(0);
    painter.setPen(pen);
    painter.drawPoints(dots);
}

void DrawEdgeEllipse(QPainter &painter, int left, int top, int right, int bottom)
{
    SortEdges(left, top, right, bottom);
    const OnPixelCentres centres(painter);
    painter.drawEllipse(
        QRect(left, top, std::max(0, right - left - 1), std::max(0, bottom - top - 1)));
}

int Scaled(std::int32_t v, double scale)
{
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(static_cast<double>(v) * scale));
}

void DrawArc(QPainter &painter, const ArcShape &arc, double scale)
{
    int left = Scaled(arc.Coord(0), scale);
    int top = Scaled(arc.Coord(1), scale);
    int right = Scaled(arc.Coord(2), scale);
    int bottom = Scaled(arc.Coord(3), scale);
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    const QRectF box(left, top, right - left - 1, bottom - top - 1);
    if (box.width() <= 0 || box.height() <= 0)
        return;
    const QPointF from(Scaled(arc.Start().x, scale), Scaled(arc.Start().y, scale));
    const QPointF to(Scaled(arc.End().x, scale), Scaled(arc.End().y, scale));
    const double start = EllipseAngle(box, from);
    double span = EllipseAngle(box, to) - start;
    // Counter-clockwise from the first radial to the second; the same radial twice is the
    // whole ellipse.
    while (span <= 0)
        span += 360;
    const OnPixelCentres centres(painter);
    painter.drawArc(
        box, static_cast<int>(std::lround(start * 16)), static_cast<int>(std::lround(span * 16)));
}

// Text into a rectangle as paragraphs and table cells show it: aligned, tabs expanded every
// eight average characters, wrapped at words, cut off at the rectangle's edges.
void DrawWrappedText(
    QPainter &painter, const QRect &rect, const std::string &text, std::uint8_t alignment)
{
    if (text.empty() || rect.isEmpty())
        return;
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    QTextOption option(HorizontalAlignment(alignment) | Qt::AlignTop);
    option.setWrapMode(QTextOption::WordWrap);
    option.setTabStopDistance(8.0 * QFontMetrics(painter.font()).averageCharWidth());
    painter.drawText(QRectF(rect), QString::fromStdString(text), option);
    painter.restore();
}

void UseFont(QPainter &painter, const FontSpec &font)
{
    painter.setFont(ToQFont(font));
    painter.setPen(ToQColor(font.colour));
}

} // namespace

double EllipseAngle(const QRectF &box, QPointF point)
{
    const QPointF c = box.center();
    const double a = std::max(box.width() / 2, 1e-9);
    const double b = std::max(box.height() / 2, 1e-9);
    const double dx = point.x() - c.x();
    const double dy = c.y() - point.y(); // y grows downwards on the scheme
    return std::atan2(dy / b, dx / a) * 180 / std::numbers::pi;
}

Qt::Alignment HorizontalAlignment(std::uint8_t alignment)
{
    switch (alignment) {
    case kAlignRight:
        return Qt::AlignRight;
    case kAlignCenter:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

void DrawStyledLine(QPainter &painter, int x1, int x2, int y, TPenStyle style)
{
    DrawStyledEdgeRect(painter, x1, y, x2, y + 1, style);
}

PaintLook PaintLook::FromSettings(const TSettings &settings)
{
    return {settings.elemWidth, settings.faultPointColor, settings.markFont};
}

TextDetail TextDetailAt(double viewScale, const FontSpec &font)
{
    constexpr double kLegiblePixels = 5.0;
    constexpr double kVisiblePixels = 1.5;
    const double pixels = std::max(1, std::abs(font.height)) * viewScale;
    return pixels >= kLegiblePixels ? TextDetail::Full
        : pixels >= kVisiblePixels  ? TextDetail::Bar
                                    : TextDetail::None;
}

const QImage &PictureCache::Image(const std::string &path)
{
    auto it = images_.find(path);
    if (it == images_.end())
        it = images_.emplace(path, ReadPictureFile(path)).first;
    return it->second;
}

void DrawPicture(QPainter &painter, const ShapeList &shapes, double scale)
{
    for (const auto &shape : shapes) {
        switch (shape->Kind()) {
        case ShapeKind::Line: {
            const auto &line = static_cast<const LineShape &>(*shape);
            const OnPixelCentres centres(painter);
            painter.drawLine(Scaled(line.P1().x, scale), Scaled(line.P1().y, scale),
                Scaled(line.P2().x, scale), Scaled(line.P2().y, scale));
            break;
        }
        case ShapeKind::Rect: {
            const auto &rect = static_cast<const RectShape &>(*shape);
            DrawEdgeRect(painter, Scaled(rect.P1().x, scale), Scaled(rect.P1().y, scale),
                Scaled(rect.P2().x, scale), Scaled(rect.P2().y, scale));
            break;
        }
        case ShapeKind::Ellipse: {
            const auto &ellipse = static_cast<const EllipseShape &>(*shape);
            DrawEdgeEllipse(painter, Scaled(ellipse.P1().x, scale), Scaled(ellipse.P1().y, scale),
                Scaled(ellipse.P2().x, scale), Scaled(ellipse.P2().y, scale));
            break;
        }
        case ShapeKind::Arc:
            DrawArc(painter, static_cast<const ArcShape &>(*shape), scale);
            break;
        case ShapeKind::PLine: {
            const auto &pline = static_cast<const Polyline &>(*shape);
            QPolygon polygon;
            for (const Point &p : pline.Points())
                polygon << QPoint(Scaled(p.x, scale), Scaled(p.y, scale));
            const OnPixelCentres centres(painter);
            if (polygon.size() >= 2)
                painter.drawPolyline(polygon);
            break;
        }
        }
    }
}

SchemePainter::SchemePainter(QPainter &painter, const PaintLook &look, PictureCache &pictures)
    : painter_(&painter), look_(look), pictures_(&pictures)
{ }

QPen SchemePainter::Pen(QColor colour, int width) const
{
    return SchemePen(colour, width, look_.unitPens);
}

void SchemePainter::SetWindowControls(const TFrame *frame, const TTarget *target)
{
    frame_ = frame;
    target_ = target;
}

void SchemePainter::PaintControl(const TControl &control)
{
    const int width = control.rect.right - control.rect.left;
    const int height = control.rect.bottom - control.rect.top;
    switch (control.type) {
    case ControlType::PinFrame:
        PaintPinFrame(width, height);
        break;
    case ControlType::Target:
        PaintTarget();
        break;
    case ControlType::ElemImage:
        if (const TElem *elem = control.prim ? control.prim->AsElem() : nullptr)
            PaintElemImage(*elem, width, height);
        break;
    case ControlType::WireBit:
        if (const TWire *wire = control.prim ? control.prim->AsWire() : nullptr)
            PaintWireSegment(*wire, width, height);
        break;
    case ControlType::PinMarker:
        if (const TElem *elem = control.prim ? control.prim->AsElem() : nullptr)
            PaintPinMarker(*elem, control.index);
        break;
    case ControlType::MarkLabel:
        // Read through const: the label's writable access tells the scheme that the object
        // changed, which a drawing must not.
        if (const TPrimitive *prim = control.prim;
            prim && control.index >= 1 && control.index <= prim->LabelCount())
            PaintMarkLabel(*prim, prim->Label(control.index), width, height);
        break;
    case ControlType::Decoration:
        if (control.decoration)
            PaintDecoration(*control.decoration, width, height);
        break;
    }
}

void SchemePainter::PaintElemImage(const TElem &elem, int width, int height)
{
    QPainter &p = *painter_;
    const QColor colour
        = elem.TypeCode() == kTypeShortCircuit ? ToQColor(look_.faultPointColor) : kBlack;
    p.setPen(Pen(colour, look_.elemWidth));
    p.setBrush(Qt::NoBrush);
    DrawPicture(p, elem.ElemKind().Picture(), 1.0);
    if (elem.IsSelected())
        DrawSelectionOutline(width, height);
}

void SchemePainter::PaintWireSegment(const TWire &wire, int width, int height)
{
    painter_->fillRect(QRect(0, 0, width, height), wire.IsSelected() ? kBlue : kBlack);
}

void SchemePainter::PaintPinMarker(const TElem &elem, int pin)
{
    QPainter &p = *painter_;
    const TPrimitive *link = elem.PinLink(pin);
    p.setBrush(!link ? kWhite : link->AsWire() ? kLime : kRed);
    p.setPen(Pen(kBlack));
    switch (elem.KindOfPin(pin)) {
    case PinKind::Input:
        DrawEdgeRect(p, 0, 0, kPinMarkerSize, kPinMarkerSize);
        break;
    case PinKind::Output:
        DrawEdgeRect(p, 1, 1, kPinMarkerSize - 1, kPinMarkerSize - 1);
        break;
    case PinKind::Transit:
        DrawEdgeEllipse(p, 0, 0, kPinMarkerSize, kPinMarkerSize);
        break;
    }
}

void SchemePainter::PaintMarkLabel(
    const TPrimitive &prim, const MarkLabel &label, int width, int height)
{
    const QColor colour = prim.TypeCode() == kTypeShortCircuit ? ToQColor(look_.faultPointColor)
                                                               : ToQColor(look_.markFont.colour);
    DrawLabelText(label.caption, look_.markFont, colour, label.vertical, width, height);
}

void SchemePainter::DrawLabelText(const std::string &text, const FontSpec &font, QColor colour,
    bool vertical, int width, int height)
{
    if (text.empty())
        return;
    QPainter &p = *painter_;
    switch (TextDetailAt(look_.viewScale, font)) {
    case TextDetail::Full:
        break;
    case TextDetail::Bar: {
        QColor light = colour;
        light.setAlpha(70);
        // The middle third across the text's run.
        p.fillRect(vertical ? QRectF(width / 3.0, 0, width / 3.0, height)
                            : QRectF(0, height / 3.0, width, height / 3.0),
            light);
        return;
    }
    case TextDetail::None:
        return;
    }
    p.save();
    p.setFont(ToQFont(font));
    p.setPen(colour);
    p.setBackgroundMode(Qt::TransparentMode);
    if (vertical) {
        // Rotated a quarter turn to the left: the text runs upwards from the bottom-left
        // corner, the tops of the letters towards the left edge.
        p.translate(0, height);
        p.rotate(-90);
    }
    const QFontMetrics metrics(p.font());
    p.drawText(QPointF(0, metrics.ascent()), QString::fromStdString(text));
    p.restore();
}

void SchemePainter::DrawSelectionOutline(int width, int height)
{
    QPainter &p = *painter_;
    p.save();
    p.setCompositionMode(QPainter::RasterOp_NotDestination);
    p.setPen(Pen(kBlack));
    p.setBrush(Qt::NoBrush);
    DrawStyledEdgeRect(p, 1, 1, width - 1, height - 1, TPenStyle::Dot);
    p.restore();
}

void SchemePainter::PaintDecoration(const TDecoration &decoration, int width, int height)
{
    switch (decoration.Kind()) {
    case DecorationKind::Inscription:
        PaintInscription(static_cast<const TInscription &>(decoration), width, height);
        break;
    case DecorationKind::Paragraph:
        PaintParagraph(static_cast<const TParagraph &>(decoration), width, height);
        break;
    case DecorationKind::Frame:
        PaintFrame(static_cast<const TFramePrim &>(decoration), width, height);
        break;
    case DecorationKind::Table:
        PaintTable(static_cast<const TTablePrim &>(decoration), width, height);
        break;
    case DecorationKind::Picture:
        PaintImage(static_cast<const TImagePrim &>(decoration), width, height);
        break;
    }
}

void SchemePainter::PaintInscription(const TInscription &inscription, int width, int height)
{
    DrawLabelText(inscription.Text(), inscription.Font(), ToQColor(inscription.Font().colour),
        inscription.IsVertical(), width, height);
    if (inscription.IsSelected())
        DrawSelectionOutline(width, height);
}

void SchemePainter::PaintParagraph(const TParagraph &paragraph, int width, int height)
{
    QPainter &p = *painter_;
    p.save();
    UseFont(p, paragraph.Font());
    p.setBrush(Qt::NoBrush);
    const int lineHeight = paragraph.LineHeight();
    // No line starts below the paragraph's bottom; a line that wraps beyond its band is cut.
    for (size_t i = 0; i < paragraph.lines.size(); ++i) {
        const long long top = static_cast<long long>(i) * lineHeight;
        if (top >= height || lineHeight <= 0)
            break;
        DrawWrappedText(p, QRect(0, static_cast<int>(top), width, lineHeight), paragraph.lines[i],
            paragraph.alignment);
    }
    p.restore();
    if (paragraph.IsSelected())
        DrawSelectionOutline(width, height);
}

void SchemePainter::PaintFrame(const TFramePrim &frame, int width, int height)
{
    QPainter &p = *painter_;
    p.setPen(Pen(frame.IsSelected() ? kBlue : ToQColor(frame.Colour())));
    p.setBrush(Qt::NoBrush);
    DrawStyledEdgeRect(p, 0, 0, width, height, frame.PenStyle());
}

void SchemePainter::PaintTable(const TTablePrim &table, int width, int height)
{
    QPainter &p = *painter_;
    // A selected table shows on a white ground; otherwise the scheme shows through.
    if (table.IsSelected())
        p.fillRect(QRect(0, 0, width, height), kWhite);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(Pen(kBlack));
    DrawEdgeRect(p, 0, 0, width, height);

    p.setPen(Pen(kBlack, table.VertLineWidth()));
    // The lines lie where the table's cells end.
    for (int c = 0; c < table.ColCount(); ++c) {
        const int x = table.CellRect(c, 0).right;
        const OnPixelCentres centres(p);
        p.drawLine(x, 0, x, height);
    }

    for (int r = 0; r < table.RowCount(); ++r) {
        const int y = table.CellRect(0, r).bottom;
        p.setPen(Pen(kBlack, table.HorzLineWidth()));
        {
            const OnPixelCentres centres(p);
            p.drawLine(0, y, width, y);
        }
        UseFont(p, table.Font());
        for (int c = 0; c < table.ColCount(); ++c) {
            const Rect cell = table.CellRect(c, r);
            DrawWrappedText(p,
                QRect(QPoint(cell.left, cell.top), QPoint(cell.right - 1, cell.bottom - 1)),
                table.Cell(c, r), table.Alignment());
        }
    }
    p.restore();
}

void SchemePainter::PaintImage(const TImagePrim &image, int width, int height)
{
    QPainter &p = *painter_;
    p.setBrush(Qt::NoBrush);
    if (!image.IsSelected()) {
        p.setPen(Pen(kBlack));
        DrawEdgeRect(p, 0, 0, width, height);
    }
    if (!image.PicturePath().empty()) {
        const QImage &picture = pictures_->Image(image.PicturePath());
        if (!picture.isNull()) {
            if (image.Stretch())
                p.drawImage(QRect(0, 0, width, height), picture);
            else if (image.Center())
                p.drawImage(QPoint((width - picture.width()) / 2, (height - picture.height()) / 2),
                    picture);
            else
                p.drawImage(QPoint(0, 0), picture);
        }
    }
    if (image.IsSelected()) {
        p.setPen(Pen(kBlack));
        DrawStyledEdgeRect(p, 0, 0, width, height, TPenStyle::Dot);
    }
}

void SchemePainter::PaintPinFrame(int width, int height)
{
    if (!frame_)
        return;
    QPainter &p = *painter_;
    p.setBrush(Qt::NoBrush);
    p.setPen(Pen(kBlue));
    DrawEdgeRect(p, 0, 0, width, height);
    // A tick across the edge where the new pin would go.
    const Point m = frame_->Marker();
    p.setPen(Pen(kRed));
    if (m.y == 0 || m.y == height - 1)
        p.drawLine(m.x - 3, m.y, m.x + 3, m.y);
    if (m.x == 0 || m.x == width - 1)
        p.drawLine(m.x, m.y - 3, m.x, m.y + 3);
}

void SchemePainter::PaintTarget()
{
    if (!target_)
        return;
    const int a = target_->ArmLength();
    QPainter &p = *painter_;
    p.setPen(Pen(kRed));
    // Lines leave out their last pixel: 2a + 1 pixels each.
    p.drawLine(0, a, 2 * a + 1, a);
    p.drawLine(a, 0, a, 2 * a + 1);
}

void PaintControls(QPainter &painter, const std::vector<TControl> &controls, std::size_t first,
    Point origin, SchemePainter &schemePainter)
{
    QRect visible;
    if (painter.hasClipping())
        visible = painter.clipBoundingRect().toAlignedRect();
    else if (painter.device())
        visible = painter.transform().inverted().mapRect(
            QRect(0, 0, painter.device()->width(), painter.device()->height()));
    // Shifted by the origin once, so that each control costs four comparisons.
    const std::int64_t clipLeft = std::int64_t {visible.left()} + origin.x;
    const std::int64_t clipTop = std::int64_t {visible.top()} + origin.y;
    const std::int64_t clipRight = clipLeft + visible.width();
    const std::int64_t clipBottom = clipTop + visible.height();
    // Below a device pixel a control cannot show its drawing: an element or a wire segment is
    // one dot among all the others then, drawn at once; its marks and pin markers are left out.
    // Only a window zoomed far out comes here: paper and pictures are drawn at full size.
    const double deviceScale = std::abs(painter.transform().m11());
    QPolygonF dots;
    for (std::size_t i = first; i < controls.size(); ++i) {
        const TControl &control = controls[i];
        const Rect &r = control.rect;
        if (!control.visible || r.right <= r.left || r.bottom <= r.top || r.right <= clipLeft
            || r.left >= clipRight || r.bottom <= clipTop || r.top >= clipBottom)
            continue;
        if ((r.right - r.left) * deviceScale < 1.0 && (r.bottom - r.top) * deviceScale < 1.0) {
            if (control.type == ControlType::ElemImage || control.type == ControlType::WireBit)
                dots << QPointF(static_cast<double>(std::int64_t {r.left} - origin.x),
                    static_cast<double>(std::int64_t {r.top} - origin.y));
            continue;
        }
        const int left = static_cast<int>(std::int64_t {r.left} - origin.x);
        const int top = static_cast<int>(std::int64_t {r.top} - origin.y);
        painter.save();
        painter.translate(left, top);
        painter.setClipRect(QRect(0, 0, r.right - r.left, r.bottom - r.top), Qt::IntersectClip);
        schemePainter.PaintControl(control);
        painter.restore();
    }
    if (!dots.isEmpty()) {
        painter.save();
        painter.setPen(SchemePen(kBlack));
        painter.drawPoints(dots);
        painter.restore();
    }
}

void PaintBand(QPainter &painter, Point bandStart, Point bandEnd, Point origin)
{
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.setPen(SchemePen(kBlack));
    painter.setBrush(Qt::NoBrush);
    DrawStyledEdgeRect(painter, bandStart.x - origin.x, bandStart.y - origin.y,
        bandEnd.x - origin.x, bandEnd.y - origin.y,
        bandEnd.x < bandStart.x ? TPenStyle::Dot : TPenStyle::Solid);
    painter.restore();
}

} // namespace velmora
