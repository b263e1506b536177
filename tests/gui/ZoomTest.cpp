// A scheme window at other scales than 100 %: the mouse reaches the same objects and moves
// them by the same scheme distances, the band selects the same set, the zoom commands and the
// wheel change the scale the status bar shows, and a fit shows the whole scheme.
#include "GuiTestSupport.h"

#include "core/editor/ViewScale.h"
#include "core/model/Elem.h"
#include "core/model/Scheme.h"
#include "core/model/Selection.h"
#include "core/model/Wire.h"
#include "gui/app/StatusPanel.h"
#include "gui/editor/SchemeCanvas.h"
#include "gui/editor/SchemeWindow.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace velmora::test {
namespace {

// 100 % first: the other scales are compared with it.
constexpr double kScales[] = {1.0, 0.5, 2.5};
// A drag of 40 scheme units right and 24 down.
constexpr Point kDrag {40, 24};

class Zoom : public ::testing::Test
{
protected:
    SchemeWindow &Open(const char *example = "substation.vlm")
    {
        fixture.Form().resize(1000, 800);
        fixture.Form().OpenHandedOver(fixture.CopyOfExample(example));
        child = fixture.Form().ActiveChild();
        child->showMaximized();
        QCoreApplication::processEvents();
        return *child;
    }
    SchemeCanvas &Canvas() { return child->Canvas(); }
    QWidget *Viewport() { return Canvas().viewport(); }

    // The scheme point in view at the scale, and the client pixel that shows it.
    QPoint Show(Point at)
    {
        Canvas().ScrollIntoView({at.x - 4, at.y - 4, at.x + 4, at.y + 4});
        return Canvas().SchemeToClient(at);
    }

    // The first control of the type the window lays out, with a centre a click can take; of
    // wires an inner segment, the one a drag moves.
    TControl FirstControl(ControlType type)
    {
        const auto inner = [](const TControl &control) {
            return control.type != ControlType::WireBit
                || (control.index > 1 && control.index < control.prim->AsWire()->SegmentCount());
        };
        // A label dragged onto another would have the other one on top at the drag back.
        const auto landsFree = [this](const TControl &control) {
            if (control.type != ControlType::MarkLabel)
                return true;
            const Point to = Shifted(Centre(control.rect), kDrag);
            for (const TControl &there : child->Editor().ControlsAt(to))
                if (there.type == ControlType::MarkLabel || there.type == ControlType::ElemImage)
                    return false;
            return true;
        };
        for (const TControl &control : child->Editor().Controls())
            if (control.type == type && control.visible && inner(control) && landsFree(control)
                && control.rect.right - control.rect.left >= 3
                && control.rect.bottom - control.rect.top >= 3)
                return control;
        ADD_FAILURE() << "no control of the type";
        return {};
    }
    static Point Centre(const Rect &r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

    std::set<std::string> SelectedNames()
    {
        std::set<std::string> names;
        for (const TSchemeObject *object : child->Editor().Selection().Items())
            if (const TPrimitive *prim = object->AsPrimitive())
                names.insert(prim->Name());
        return names;
    }

    MainWindowFixture fixture;
    SchemeWindow *child = nullptr;
};

// What a press on the control grabs, where it is: an element's picture, a segment of a wire
// (dragged sideways), a mark label (dragged on its own).
Point GrabbedPos(const TControl &control)
{
    switch (control.type) {
    case ControlType::WireBit:
        return control.prim->AsWire()->Segment(control.index)->start;
    case ControlType::MarkLabel:
        return control.prim->Label(control.index).pos;
    default:
        return control.prim->Pos();
    }
}

TEST_F(Zoom, ADragMovesWhatThePressHitByTheSameSchemeDistanceAtEveryScale)
{
    struct Case
    {
        const char *what;
        ControlType type;
        const char *example;
    };
    const Case cases[] = {{"an element's picture", ControlType::ElemImage, "substation.vlm"},
        {"a wire segment", ControlType::WireBit, "two-inputs.vlm"},
        {"a mark label", ControlType::MarkLabel, "substation.vlm"}};
    for (const Case &c : cases) {
        Open(c.example);
        Point atFullSize;
        for (const double scale : kScales) {
            SCOPED_TRACE(testing::Message() << c.what << " at " << scale * 100 << " %");
            child->Editor().Selection().ClearSelection();
            const TControl target = FirstControl(c.type);
            ASSERT_NE(target.prim, nullptr);
            Canvas().SetScale(scale);
            const Point from = Centre(target.rect);
            const Point before = GrabbedPos(target);
            // The same scheme distance, whatever that is on the screen.
            const QPoint start = Show(from);
            const QPoint end = Canvas().SchemeToClient(Shifted(from, kDrag));
            QTest::mousePress(Viewport(), Qt::LeftButton, {}, start);
            QTest::mouseMove(Viewport(), (start + end) / 2);
            QTest::mouseMove(Viewport(), end);
            QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, end);
            const Point moved = GrabbedPos(target);
            const Point by {moved.x - before.x, moved.y - before.y};
            // Dragged back where it was found, for the next scale.
            const QPoint back = Show({from.x + by.x, from.y + by.y});
            const QPoint home = Canvas().SchemeToClient(from);
            QTest::mousePress(Viewport(), Qt::LeftButton, {}, back);
            QTest::mouseMove(Viewport(), (back + home) / 2);
            QTest::mouseMove(Viewport(), home);
            QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, home);
            EXPECT_EQ(GrabbedPos(target), before);
            if (scale == 1.0) {
                atFullSize = by;
                EXPECT_NE(by, Point {}) << "the press reached nothing";
            } else {
                EXPECT_EQ(by, atFullSize);
            }
        }
    }
}

TEST_F(Zoom, ThePointerShowsTheSameSchemePointAtEveryScale)
{
    Open();
    for (const double scale : kScales) {
        SCOPED_TRACE(scale);
        Canvas().SetScale(scale);
        for (const Point at : {Point {100, 100}, Point {337, 241}, Point {1203, 95}}) {
            const QPoint client = Show(at);
            const Point back = Canvas().ClientToScheme(client);
            // A pixel covers 1 / scale units: the point is within the pixel that shows it.
            EXPECT_LE(std::abs(back.x - at.x), std::max(1, static_cast<int>(1 / scale)));
            EXPECT_LE(std::abs(back.y - at.y), std::max(1, static_cast<int>(1 / scale)));
        }
    }
}

TEST_F(Zoom, ABandSelectsTheSameSetAtEveryScale)
{
    Open();
    const Point extent = child->Editor().SchemeExtent();
    // Dragged to the right from the plane's corner over the left half of the scheme. Odd
    // points: zoomed out to 50 % a pixel covers two units, and shows the odd one under its
    // centre.
    const Point from {3, 3};
    const Point to {extent.x / 2 | 1, (extent.y - 2) | 1};
    std::set<std::string> atFullSize;
    for (const double scale : {1.0, 0.5, 2.5}) {
        SCOPED_TRACE(scale);
        child->Editor().Selection().ClearSelection();
        Canvas().SetScale(scale);
        // The band may reach beyond the viewport at 250 %: the press and release are given in
        // the viewport's coordinates, which carry on outside it.
        Canvas().horizontalScrollBar()->setValue(0);
        Canvas().verticalScrollBar()->setValue(0);
        const QPoint start = Canvas().SchemeToClient(from);
        const QPoint end = Canvas().SchemeToClient(to);
        QTest::mousePress(Viewport(), Qt::LeftButton, {}, start);
        QTest::mouseMove(Viewport(), end);
        QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, end);
        if (scale == 1.0) {
            atFullSize = SelectedNames();
            EXPECT_FALSE(atFullSize.empty());
        } else {
            EXPECT_EQ(SelectedNames(), atFullSize);
        }
    }
}

TEST_F(Zoom, FitToWindowShowsTheWholeSchemeAndTheStatusBarItsScale)
{
    Open();
    MenuItem(fixture.Form(), "ZoomFitItem")->trigger();
    const Point extent = child->Editor().SchemeExtent();
    const QSize client = Viewport()->size();
    const Point topLeft = Canvas().ClientToScheme({0, 0});
    const Point bottomRight = Canvas().ClientToScheme({client.width() - 1, client.height() - 1});
    EXPECT_LE(topLeft.x, 0);
    EXPECT_LE(topLeft.y, 0);
    EXPECT_GE(bottomRight.x, extent.x);
    EXPECT_GE(bottomRight.y, extent.y);
    // As large as fits: one step up would cut the scheme off on one side.
    EXPECT_TRUE(Canvas().Scale() * extent.x > client.width() * 0.85
        || Canvas().Scale() * extent.y > client.height() * 0.85)
        << Canvas().Scale();
    const QLabel *panel = fixture.Form().Status().ScalePanel();
    EXPECT_EQ(panel->text(), StatusPanel::ScaleText(Canvas().Scale()));

    MenuItem(fixture.Form(), "ZoomActualItem")->trigger();
    EXPECT_EQ(Canvas().Scale(), 1.0);
    EXPECT_EQ(panel->text(), "100 %");

    // The selection's extent fills the window: one element, zoomed in on.
    TSchemeObject *elem = child->Document().Scheme().Elems().Items().front().get();
    elem->SetSelected(true);
    MenuItem(fixture.Form(), "ZoomSelectionItem")->trigger();
    const Rect bounds = elem->BoundsRect();
    EXPECT_GT(Canvas().Scale(), 2.0);
    const QRect shown(Canvas().SchemeToClient({bounds.left, bounds.top}),
        Canvas().SchemeToClient({bounds.right, bounds.bottom}));
    EXPECT_TRUE(QRect(QPoint(0, 0), client).contains(shown));
}

TEST_F(Zoom, TheCommandsAndTheWheelStepAlongTheLadder)
{
    Open();
    struct Case
    {
        const char *action;
        double from;
        double to;
    };
    const Case cases[]
        = {{"ZoomInItem", 1.0, 1.25}, {"ZoomOutItem", 1.0, 0.75}, {"ZoomInItem", 8.0, 8.0},
            {"ZoomOutItem", 0.1, 0.1}, {"ZoomInItem", 0.42, 0.5}, {"ZoomOutItem", 0.42, 0.33}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " from " << c.from);
        Canvas().SetScale(c.from);
        MenuItem(fixture.Form(), c.action)->trigger();
        EXPECT_DOUBLE_EQ(Canvas().Scale(), c.to);
        EXPECT_EQ(fixture.Form().Status().ScalePanel()->text(), StatusPanel::ScaleText(c.to));
    }

    // Ctrl+wheel zooms about the pointer: the scheme point under it stays there.
    Canvas().SetScale(1.0);
    const QPoint pointer(200, 150);
    const Point under = Canvas().ClientToScheme(pointer);
    QWheelEvent up(pointer, Viewport()->mapToGlobal(pointer), {}, {0, 120}, Qt::NoButton,
        Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(Viewport(), &up);
    EXPECT_DOUBLE_EQ(Canvas().Scale(), 1.25);
    const Point after = Canvas().ClientToScheme(pointer);
    EXPECT_LE(std::abs(after.x - under.x), 1);
    EXPECT_LE(std::abs(after.y - under.y), 1);

    // Shift+wheel scrolls sideways, the plain wheel up and down.
    const int x = Canvas().horizontalScrollBar()->value();
    const int y = Canvas().verticalScrollBar()->value();
    ASSERT_GT(x, 0);
    ASSERT_GT(y, 0);
    QWheelEvent sideways(pointer, Viewport()->mapToGlobal(pointer), {}, {0, 120}, Qt::NoButton,
        Qt::ShiftModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(Viewport(), &sideways);
    EXPECT_LT(Canvas().horizontalScrollBar()->value(), x);
    EXPECT_EQ(Canvas().verticalScrollBar()->value(), y);
    QWheelEvent upwards(pointer, Viewport()->mapToGlobal(pointer), {}, {0, 120}, Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(Viewport(), &upwards);
    EXPECT_LT(Canvas().verticalScrollBar()->value(), y);
}

TEST_F(Zoom, TheKeysReachTheCommandsFromTheSchemeWindow)
{
    Open();
    fixture.Form().show();
    QApplication::setActiveWindow(&fixture.Form());
    Canvas().setFocus();
    struct Case
    {
        QKeyCombination keys;
        double from;
        double to;
    };
    const Case cases[] = {{Qt::ControlModifier | Qt::Key_0, 2.5, 1.0},
        {Qt::ControlModifier | Qt::Key_Plus, 1.0, 1.25},
        {Qt::ControlModifier | Qt::Key_Minus, 1.0, 0.75}};
    for (const Case &c : cases) {
        SCOPED_TRACE(QKeySequence(c.keys).toString().toStdString());
        Canvas().SetScale(c.from);
        QTest::keyClick(Viewport(), c.keys.key(), c.keys.keyboardModifiers());
        EXPECT_DOUBLE_EQ(Canvas().Scale(), c.to);
    }
}

TEST_F(Zoom, TheMiddleButtonDraggedPansAndEachWindowKeepsItsScale)
{
    SchemeWindow &first = Open();
    first.Canvas().SetScale(2.5);
    first.Canvas().horizontalScrollBar()->setValue(300);
    first.Canvas().verticalScrollBar()->setValue(300);
    const Point before = first.Canvas().ClientToScheme({100, 100});
    QTest::mousePress(Viewport(), Qt::MiddleButton, {}, {100, 100});
    QTest::mouseMove(Viewport(), {150, 125});
    QTest::mouseRelease(Viewport(), Qt::MiddleButton, {}, {150, 125});
    // The plane went with the mouse: the point that was at (100, 100) is now under (150, 125).
    const Point moved = first.Canvas().ClientToScheme({150, 125});
    EXPECT_LE(std::abs(moved.x - before.x), 1);
    EXPECT_LE(std::abs(moved.y - before.y), 1);
    EXPECT_TRUE(first.Editor().Selection().IsEmpty()) << "a pan is no click";

    MenuItem(fixture.Form(), "NewItem")->trigger();
    SchemeWindow *second = fixture.Form().ActiveChild();
    ASSERT_NE(second, &first);
    EXPECT_EQ(second->Canvas().Scale(), 1.0);
    EXPECT_EQ(fixture.Form().Status().ScalePanel()->text(), "100 %");
    fixture.Form().ActivateChild(&first);
    EXPECT_EQ(first.Canvas().Scale(), 2.5);
    EXPECT_EQ(fixture.Form().Status().ScalePanel()->text(), "250 %");
}

} // namespace
} // namespace velmora::test
