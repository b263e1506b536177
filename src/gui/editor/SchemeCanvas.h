#pragma once

#include "core/app/Settings.h"
#include "core/editor/SchemeEditor.h"
#include "core/editor/ViewScale.h"
#include "render/SchemePainter.h"

#include <QAbstractScrollArea>
#include <QPoint>
#include <QTransform>

#include <optional>

namespace velmora {

// The drawing surface of one scheme window. It owns no widget per object: it paints the
// editor's controls over the dot grid and the page lines, scrolls over the scheme plane with a
// margin beyond its right-most and bottom-most object, and hands every mouse event to the
// editor in scheme coordinates. It shows the plane at its own scale through one transformation
// (scheme to screen for painting, its inverse for the mouse); the scroll bars count screen
// pixels of the scaled plane.
class SchemeCanvas : public QAbstractScrollArea
{
    Q_OBJECT

public:
    // `settings` is the program's: painting switches off a grid it cannot draw.
    SchemeCanvas(
        TSchemeEditor &editor, TSettings &settings, QSize pageSize, QWidget *parent = nullptr);

    // The margin the window scrolls beyond the objects.
    static constexpr int kScrollMargin = 700;

    // The scheme point at the top-left corner of the viewport.
    Point ScrollPos() const;
    Point ClientToScheme(QPoint client) const;
    QPoint SchemeToClient(Point scheme) const;
    // Scheme units to viewport pixels.
    QTransform SchemeToScreen() const;

    double Scale() const { return scale_.Value(); }
    // Sets the scale keeping the scheme point under the client point where it is on the
    // screen; without a point, about the viewport's centre.
    void SetScale(double scale, std::optional<QPoint> anchor = std::nullopt);
    void ZoomIn(std::optional<QPoint> anchor = std::nullopt);
    void ZoomOut(std::optional<QPoint> anchor = std::nullopt);
    // Scales so that the rectangle fills the viewport and centres it; an empty one changes
    // nothing.
    void ZoomToRect(const Rect &extent);
    // The whole scheme: every object from the plane's origin to its right and bottom edge.
    void FitToWindow();
    void ZoomToSelection();
    // Scrolls so that the rectangle is in view, centred when it was not; at a scale where it
    // cannot be shown whole, zooms out until it is.
    void ScrollIntoView(const Rect &extent);
    void SetPageSize(QSize pageSize) { pageSize_ = pageSize; }
    QSize PageSize() const { return pageSize_; }
    // The scroll range follows the objects; called after every change.
    void UpdateScrollRange();
    void ShowCursor(EditorCursor cursor);
    // Repaints the viewport at once, with the scroll range brought up to date.
    void RefreshView();
    // By half the client width or height in the sign's direction.
    void ScrollHalfPage(int dx, int dy);

signals:
    // The view was refreshed after an event or a command that may have changed the scheme.
    void refreshed();
    void scaleChanged(double scale);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    // Scrolls so that the scheme point shows at the client point.
    void ScrollTo(double schemeX, double schemeY, QPointF client);
    void PaintDotGrid(QPainter &painter, const QRect &area);
    void PaintPageGrid(QPainter &painter, const QRect &area);

    TSchemeEditor *editor_;
    TSettings *settings_;
    QSize pageSize_;
    PictureCache pictures_;
    ViewScale scale_;
    // A drag with the middle button pans; a press released where it began is the editor's
    // middle click.
    std::optional<QPoint> panStart_;
    QPoint panLast_;
    bool panned_ = false;
};

} // namespace velmora
