#include "gui/editor/SchemeCanvas.h"

#include "core/app/Settings.h"
#include "core/editor/Keys.h"
#include "render/QtFonts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace velmora {

namespace {

std::optional<MouseButton> ButtonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

MouseMods ModsOf(const QMouseEvent &event, bool doubleClick = false)
{
    return {event.modifiers().testFlag(Qt::ShiftModifier),
        event.modifiers().testFlag(Qt::ControlModifier), doubleClick};
}

Qt::CursorShape ShapeOf(EditorCursor cursor)
{
    switch (cursor) {
    case EditorCursor::Cross:
        return Qt::CrossCursor;
    case EditorCursor::UpArrow:
        return Qt::UpArrowCursor;
    case EditorCursor::Arrow:
        return Qt::ArrowCursor;
    case EditorCursor::Drag:
        return Qt::SizeAllCursor;
    case EditorCursor::Hand:
        return Qt::PointingHandCursor;
    case EditorCursor::SizeWE:
        return Qt::SizeHorCursor;
    case EditorCursor::SizeNS:
        return Qt::SizeVerCursor;
    case EditorCursor::SizeNWSE:
        return Qt::SizeFDiagCursor;
    }
    return Qt::ArrowCursor;
}

// X11 key codes of the letter rows, for the letters that choose a kind by their place on the
// keyboard whatever the layout (a Russian layout gives Cyrillic letters).
constexpr char kTopRow[] = "QWERTYUIOP"; // key codes 24 to 33
constexpr char kMiddleRow[] = "ASDFGHJKL"; // key codes 38 to 46

// The virtual key code of a key, or 0 for a key the scheme window does not handle.
int VirtualKeyOf(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kKeyEnter;
    case Qt::Key_Escape:
        return kKeyEscape;
    case Qt::Key_Space:
        return kKeySpace;
    case Qt::Key_PageUp:
        return kKeyPageUp;
    case Qt::Key_PageDown:
        return kKeyPageDown;
    case Qt::Key_End:
        return kKeyEnd;
    case Qt::Key_Home:
        return kKeyHome;
    case Qt::Key_Left:
        return kKeyLeft;
    case Qt::Key_Up:
        return kKeyUp;
    case Qt::Key_Right:
        return kKeyRight;
    case Qt::Key_Down:
        return kKeyDown;
    default:
        break;
    }
    const int key = event.key();
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return key;
    const quint32 code = event.nativeScanCode();
    if (code >= 24 && code <= 33)
        return kTopRow[code - 24];
    if (code >= 38 && code <= 46)
        return kMiddleRow[code - 38];
    return 0;
}

// The first multiple of `step` at or before `from`, for non-negative values.
int FirstMultiple(int from, int step)
{
    return from / step * step;
}

// Dots closer than this on the screen merge into a grey plane: the grid is left out then.
constexpr double kMinDotSpacing = 4.0;
// The free border around what a fit shows, in screen pixels on each side.
constexpr int kFitBorder = 16;

// Sets a scroll bar, widening its range when the value lies past it: the plane has no end.
void SetScroll(QScrollBar *bar, int value)
{
    value = std::max(value, 0);
    bar->setMaximum(std::max(bar->maximum(), value));
    bar->setValue(value);
}

} // namespace

SchemeCanvas::SchemeCanvas(
    TSchemeEditor &editor, TSettings &settings, QSize pageSize, QWidget *parent)
    : QAbstractScrollArea(parent), editor_(&editor), settings_(&settings), pageSize_(pageSize)
{
    setObjectName("SchemeCanvas");
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    horizontalScrollBar()->setSingleStep(16);
    verticalScrollBar()->setSingleStep(16);
    ShowCursor(EditorCursor::Cross);
}

Point SchemeCanvas::ScrollPos() const
{
    return ClientToScheme(QPoint(0, 0));
}

Point SchemeCanvas::ClientToScheme(QPoint client) const
{
    // The scheme point under the pixel's centre: at 100 % the pixel's own point, zoomed out the
    // middle of the units the pixel covers, so that a thin wire is not missed for lying on its
    // edge.
    const double scale = Scale();
    const auto unit = [scale](int pixel, int scroll) {
        return static_cast<int>(std::floor((pixel + scroll + 0.5) / scale));
    };
    return {unit(client.x(), horizontalScrollBar()->value()),
        unit(client.y(), verticalScrollBar()->value())};
}

QPoint SchemeCanvas::SchemeToClient(Point scheme) const
{
    // The pixel that holds the scheme point's top-left corner.
    const QPointF at = SchemeToScreen().map(QPointF(scheme.x, scheme.y));
    return {static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y()))};
}

QTransform SchemeCanvas::SchemeToScreen() const
{
    QTransform transform;
    transform.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    transform.scale(Scale(), Scale());
    return transform;
}

void SchemeCanvas::UpdateScrollRange()
{
    const Point extent = editor_->SchemeExtent();
    const QSize client = viewport()->size();
    const double scale = Scale();
    // Never below the current position: scrolling back is the user's choice, not a side
    // effect of deleting what lay far out.
    const auto reach = [scale](int edge) {
        return static_cast<int>(std::ceil((static_cast<double>(edge) + kScrollMargin) * scale));
    };
    const int right = std::max(reach(extent.x) - client.width(), 0);
    const int bottom = std::max(reach(extent.y) - client.height(), 0);
    horizontalScrollBar()->setRange(0, std::max(right, horizontalScrollBar()->value()));
    verticalScrollBar()->setRange(0, std::max(bottom, verticalScrollBar()->value()));
    horizontalScrollBar()->setPageStep(client.width());
    verticalScrollBar()->setPageStep(client.height());
}

void SchemeCanvas::ScrollTo(double schemeX, double schemeY, QPointF client)
{
    UpdateScrollRange();
    SetScroll(horizontalScrollBar(), static_cast<int>(std::lround(schemeX * Scale() - client.x())));
    SetScroll(verticalScrollBar(), static_cast<int>(std::lround(schemeY * Scale() - client.y())));
}

void SchemeCanvas::SetScale(double scale, std::optional<QPoint> anchor)
{
    const QPointF at = anchor ? QPointF(*anchor) : QRectF(viewport()->rect()).center();
    const double old = Scale();
    const double schemeX = (at.x() + horizontalScrollBar()->value()) / old;
    const double schemeY = (at.y() + verticalScrollBar()->value()) / old;
    scale_.Set(scale);
    ScrollTo(schemeX, schemeY, at);
    viewport()->update();
    if (Scale() != old)
        emit scaleChanged(Scale());
}

void SchemeCanvas::ZoomIn(std::optional<QPoint> anchor)
{
    ViewScale next = scale_;
    next.StepIn();
    SetScale(next.Value(), anchor);
}

void SchemeCanvas::ZoomOut(std::optional<QPoint> anchor)
{
    ViewScale next = scale_;
    next.StepOut();
    SetScale(next.Value(), anchor);
}

void SchemeCanvas::ZoomToRect(const Rect &extent)
{
    const QSize client = viewport()->size();
    const auto fit
        = FitScale(extent, client.width() - 2 * kFitBorder, client.height() - 2 * kFitBorder);
    if (!fit)
        return;
    const double old = Scale();
    scale_.Set(*fit);
    ScrollTo((static_cast<double>(extent.left) + extent.right) / 2,
        (static_cast<double>(extent.top) + extent.bottom) / 2, QRectF(viewport()->rect()).center());
    viewport()->update();
    if (Scale() != old)
        emit scaleChanged(Scale());
}

void SchemeCanvas::FitToWindow()
{
    const Point extent = editor_->SchemeExtent();
    ZoomToRect({0, 0, extent.x, extent.y});
}

void SchemeCanvas::ZoomToSelection()
{
    if (const auto bounds = BoundsOfObjects(editor_->Selection().Items()))
        ZoomToRect(*bounds);
}

void SchemeCanvas::ScrollIntoView(const Rect &extent)
{
    const QSize client = viewport()->size();
    const double scale = Scale();
    const double width = (static_cast<double>(extent.right) - extent.left) * scale;
    const double height = (static_cast<double>(extent.bottom) - extent.top) * scale;
    if (width > client.width() || height > client.height()) {
        ZoomToRect(extent);
        return;
    }
    const QRectF shown(horizontalScrollBar()->value(), verticalScrollBar()->value(), client.width(),
        client.height());
    const QRectF wanted(extent.left * scale, extent.top * scale, width, height);
    if (shown.contains(wanted))
        return;
    ScrollTo((static_cast<double>(extent.left) + extent.right) / 2,
        (static_cast<double>(extent.top) + extent.bottom) / 2, QRectF(viewport()->rect()).center());
    viewport()->update();
}

void SchemeCanvas::ShowCursor(EditorCursor cursor)
{
    viewport()->setCursor(ShapeOf(cursor));
}

void SchemeCanvas::RefreshView()
{
    UpdateScrollRange();
    viewport()->update();
    emit refreshed();
}

void SchemeCanvas::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollRange();
}

void SchemeCanvas::scrollContentsBy(int, int)
{
    viewport()->update();
}

void SchemeCanvas::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const QRect area = event->rect();
    painter.fillRect(area, ToQColor(settings_->backColor));
    painter.setClipRect(area);
    painter.setTransform(SchemeToScreen());
    // The repainted area in scheme units, widened to whole units.
    const QRect shown = SchemeToScreen().inverted().mapRect(QRectF(area)).toAlignedRect();
    PaintDotGrid(painter, shown);
    PaintPageGrid(painter, shown);

    PaintLook look = PaintLook::FromSettings(*settings_);
    look.viewScale = Scale();
    // Enlarged, a line of the scheme is as wide as a scheme unit, as on paper: element
    // pictures keep their weight beside the wires.
    look.unitPens = Scale() > 1.0;
    SchemePainter schemePainter(painter, look, pictures_);
    schemePainter.SetWindowControls(&editor_->Frame(), &editor_->Target());
    // Only what the repainted area shows is laid out: a large scheme costs no more per repaint
    // than the part of it in view.
    const Rect shownRect {shown.left(), shown.top(), shown.right() + 1, shown.bottom() + 1};
    PaintControls(painter, editor_->Controls(shownRect), 0, Point {0, 0}, schemePainter);
    if (editor_->IsBanding())
        PaintBand(painter, editor_->BandStart(), editor_->BandEnd(), Point {0, 0});
}

void SchemeCanvas::PaintDotGrid(QPainter &painter, const QRect &shown)
{
    if (!settings_->showScale)
        return;
    const int sx = settings_->gridStepX;
    const int sy = settings_->gridStepY;
    if (sx < 2 || sy < 2) {
        settings_->showScale = false;
        return;
    }
    if (std::min(sx, sy) * Scale() < kMinDotSpacing)
        return;
    const QColor back = ToQColor(settings_->backColor);
    QPen pen(QColor(255 - back.red(), 255 - back.green(), 255 - back.blue()));
    pen.setWidth(0); // one screen pixel a dot at every scale
    painter.setPen(pen);
    QPolygon dots;
    const int firstX = FirstMultiple(std::max(shown.left(), 0), sx);
    const int firstY = FirstMultiple(std::max(shown.top(), 0), sy);
    for (int y = firstY; y <= shown.bottom(); y += sy)
        for (int x = firstX; x <= shown.right(); x += sx)
            dots << QPoint(x, y);
    painter.drawPoints(dots);
}

void SchemeCanvas::PaintPageGrid(QPainter &painter, const QRect &shown)
{
    if (!settings_->showPageGrid)
        return;
    const int w = pageSize_.width();
    const int h = pageSize_.height();
    if (w < 2 || h < 2) {
        settings_->showPageGrid = false;
        return;
    }
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    QPen pen(Qt::black, 0, Qt::SolidLine); // one screen pixel at every scale
    painter.setPen(pen);
    const int left = std::max(shown.left(), 0);
    const int top = std::max(shown.top(), 0);
    for (int k = left / w + 1; k <= shown.right() / w; ++k)
        painter.drawLine(k * w, shown.top(), k * w, shown.bottom() + 1);
    for (int k = top / h + 1; k <= shown.bottom() / h; ++k)
        painter.drawLine(shown.left(), k * h, shown.right() + 1, k * h);
    painter.restore();
}

void SchemeCanvas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton) {
        panStart_ = panLast_ = event->position().toPoint();
        panned_ = false;
        return;
    }
    if (const auto button = ButtonOf(event->button()))
        editor_->MouseDown(*button, ModsOf(*event), ClientToScheme(event->position().toPoint()));
    RefreshView();
}

void SchemeCanvas::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (const auto button = ButtonOf(event->button()))
        editor_->MouseDown(
            *button, ModsOf(*event, true), ClientToScheme(event->position().toPoint()));
    RefreshView();
}

void SchemeCanvas::mouseMoveEvent(QMouseEvent *event)
{
    if (panStart_) {
        const QPoint at = event->position().toPoint();
        if ((at - *panStart_).manhattanLength() >= QApplication::startDragDistance())
            panned_ = true;
        if (panned_) {
            const QPoint by = at - panLast_;
            SetScroll(horizontalScrollBar(), horizontalScrollBar()->value() - by.x());
            SetScroll(verticalScrollBar(), verticalScrollBar()->value() - by.y());
            panLast_ = at;
        }
        return;
    }
    editor_->MouseMove(ModsOf(*event), ClientToScheme(event->position().toPoint()));
    RefreshView();
}

void SchemeCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton && panStart_) {
        const QPoint start = *std::exchange(panStart_, std::nullopt);
        if (panned_)
            return;
        // No drag: the click was the editor's.
        editor_->MouseDown(MouseButton::Middle, ModsOf(*event), ClientToScheme(start));
        editor_->MouseUp(MouseButton::Middle, ModsOf(*event), ClientToScheme(start));
        RefreshView();
        return;
    }
    if (const auto button = ButtonOf(event->button()))
        editor_->MouseUp(*button, ModsOf(*event), ClientToScheme(event->position().toPoint()));
    RefreshView();
}

void SchemeCanvas::ScrollHalfPage(int dx, int dy)
{
    QScrollBar *bar = dx != 0 ? horizontalScrollBar() : verticalScrollBar();
    const int half = (dx != 0 ? viewport()->width() : viewport()->height()) / 2;
    const int sign = (dx != 0 ? dx : dy) < 0 ? -1 : 1;
    // Scrolling on past the objects is allowed: the plane has no end.
    if (sign > 0 && bar->value() + half > bar->maximum())
        bar->setMaximum(bar->value() + half);
    bar->setValue(bar->value() + sign * half);
}

void SchemeCanvas::wheelEvent(QWheelEvent *event)
{
    const QPoint angle = event->angleDelta();
    // Some systems turn a vertical wheel with Shift into a horizontal one: either counts.
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    if (delta == 0)
        return;
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (mods.testFlag(Qt::ControlModifier)) {
        // One step of the ladder a notch, about the point under the mouse.
        const QPoint at = event->position().toPoint();
        if (delta > 0)
            ZoomIn(at);
        else
            ZoomOut(at);
        event->accept();
        return;
    }
    QScrollBar *bar = mods.testFlag(Qt::ShiftModifier) || angle.y() == 0 ? horizontalScrollBar()
                                                                         : verticalScrollBar();
    const int lines = QApplication::wheelScrollLines() * delta / 120;
    bar->setValue(bar->value() - lines * bar->singleStep());
    event->accept();
}

void SchemeCanvas::keyPressEvent(QKeyEvent *event)
{
    const int key = VirtualKeyOf(*event);
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    // Letters and digits with Ctrl or Alt belong to the menu.
    const bool plain = !event->modifiers().testFlag(Qt::AltModifier);
    if (key != 0 && plain && FormKeyDown(*editor_, key, ctrl)) {
        RefreshView();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void SchemeCanvas::keyReleaseEvent(QKeyEvent *event)
{
    if (event->isAutoRepeat())
        return;
    if (const int key = VirtualKeyOf(*event)) {
        FormKeyUp(*editor_, key);
        RefreshView();
        return;
    }
    QAbstractScrollArea::keyReleaseEvent(event);
}

} // namespace velmora
