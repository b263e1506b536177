#include "gui/editor/SchemeCanvas.h"

#include "core/app/Settings.h"
#include "core/editor/Keys.h"
#include "render/QtFonts.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QScrollBar>

#include <algorithm>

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
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

Point SchemeCanvas::ClientToScheme(QPoint client) const
{
    const Point scroll = ScrollPos();
    return {client.x() + scroll.x, client.y() + scroll.y};
}

QPoint SchemeCanvas::SchemeToClient(Point scheme) const
{
    const Point scroll = ScrollPos();
    return {scheme.x - scroll.x, scheme.y - scroll.y};
}

void SchemeCanvas::UpdateScrollRange()
{
    const Point extent = editor_->SchemeExtent();
    const QSize client = viewport()->size();
    // Never below the current position: scrolling back is the user's choice, not a side
    // effect of deleting what lay far out.
    const int right = std::max(extent.x + kScrollMargin - client.width(), 0);
    const int bottom = std::max(extent.y + kScrollMargin - client.height(), 0);
    horizontalScrollBar()->setRange(0, std::max(right, horizontalScrollBar()->value()));
    verticalScrollBar()->setRange(0, std::max(bottom, verticalScrollBar()->value()));
    horizontalScrollBar()->setPageStep(client.width());
    verticalScrollBar()->setPageStep(client.height());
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
    PaintDotGrid(painter, area);
    PaintPageGrid(painter, area);

    PaintLook look = PaintLook::FromSettings(*settings_);
    SchemePainter schemePainter(painter, look, pictures_);
    schemePainter.SetWindowControls(&editor_->Frame(), &editor_->Target());
    painter.setClipRect(area);
    // Only what the repainted area shows is laid out: a large scheme costs no more per repaint
    // than the part of it in view.
    const Point topLeft = ClientToScheme(area.topLeft());
    const Rect shown {topLeft.x, topLeft.y, topLeft.x + area.width(), topLeft.y + area.height()};
    PaintControls(painter, editor_->Controls(shown), 0, ScrollPos(), schemePainter);
    if (editor_->IsBanding())
        PaintBand(painter, editor_->BandStart(), editor_->BandEnd(), ScrollPos());
}

void SchemeCanvas::PaintDotGrid(QPainter &painter, const QRect &area)
{
    if (!settings_->showScale)
        return;
    const int sx = settings_->gridStepX;
    const int sy = settings_->gridStepY;
    if (sx < 2 || sy < 2) {
        settings_->showScale = false;
        return;
    }
    const Point scroll = ScrollPos();
    const QColor back = ToQColor(settings_->backColor);
    painter.setPen(QColor(255 - back.red(), 255 - back.green(), 255 - back.blue()));
    QPolygon dots;
    const int lastX = scroll.x + area.right();
    const int lastY = scroll.y + area.bottom();
    for (int y = FirstMultiple(scroll.y + area.top(), sy); y <= lastY; y += sy)
        for (int x = FirstMultiple(scroll.x + area.left(), sx); x <= lastX; x += sx)
            dots << QPoint(x - scroll.x, y - scroll.y);
    painter.drawPoints(dots);
}

void SchemeCanvas::PaintPageGrid(QPainter &painter, const QRect &)
{
    if (!settings_->showPageGrid)
        return;
    const int w = pageSize_.width();
    const int h = pageSize_.height();
    if (w < 2 || h < 2) {
        settings_->showPageGrid = false;
        return;
    }
    const Point scroll = ScrollPos();
    const QSize client = viewport()->size();
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    for (int k = scroll.x / w + 1; k <= (scroll.x + client.width()) / w; ++k)
        painter.drawLine(k * w - scroll.x, 0, k * w - scroll.x, client.height());
    for (int k = scroll.y / h + 1; k <= (scroll.y + client.height()) / h; ++k)
        painter.drawLine(0, k * h - scroll.y, client.width(), k * h - scroll.y);
    painter.restore();
}

void SchemeCanvas::mousePressEvent(QMouseEvent *event)
{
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
    editor_->MouseMove(ModsOf(*event), ClientToScheme(event->position().toPoint()));
    RefreshView();
}

void SchemeCanvas::mouseReleaseEvent(QMouseEvent *event)
{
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
