#pragma once

#include "core/app/Settings.h"
#include "core/editor/SchemeEditor.h"
#include "render/SchemePainter.h"

#include <QAbstractScrollArea>
#include <QPoint>

namespace velmora {

// The drawing surface of one scheme window. It owns no widget per object: it paints the
// editor's controls over the dot grid and the page lines, scrolls over the scheme plane with a
// margin beyond its right-most and bottom-most object, and hands every mouse event to the
// editor in scheme coordinates.
class SchemeCanvas : public QAbstractScrollArea
{
    Q_OBJECT

public:
    // `settings` is the program's: painting switches off a grid it cannot draw.
    SchemeCanvas(
        TSchemeEditor &editor, TSettings &settings, QSize pageSize, QWidget *parent = nullptr);

    // The margin the window scrolls beyond the objects.
    static constexpr int kScrollMargin = 700;

    Point ScrollPos() const;
    Point ClientToScheme(QPoint client) const;
    QPoint SchemeToClient(Point scheme) const;
    void SetPageSize(QSize pageSize) { pageSize_ = pageSize; }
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

private:
    void PaintDotGrid(QPainter &painter, const QRect &area);
    void PaintPageGrid(QPainter &painter, const QRect &area);

    TSchemeEditor *editor_;
    TSettings *settings_;
    QSize pageSize_;
    PictureCache pictures_;
};

} // namespace velmora
