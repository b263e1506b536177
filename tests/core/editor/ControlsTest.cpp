// The scheme window's controls, engine level: their areas, stacking order and hit-testing, the
// rubber band's catch rule, the cross cursor and the pin frame, and the window state built on
// them (emptiness, extent, status panels).

#include "support/EditorFixtures.h"

#include "core/editor/Band.h"

#include <functional>

namespace velmora::test {
namespace {

// The bar reaches past both ends of its line by as much as it does to the sides. For width 3 on
// the line from 10,10 to 10,50 the half is 3 / 2 = 1, so left is 10 - 1 = 9, right is 9 + 3 = 12,
// top is 9 and bottom is 50 - 1 + 3 = 52.
TEST(WireSegmentLayout, ABarOfTheWireWidthCentredOnItsLine)
{
    struct Case
    {
        const char *name;
        SegmentOrientation orientation;
        Point start;
        Point end;
        int width;
        Rect expected;
    };
    // Swapping the start and the end must give the same rectangle, and equal ends must leave a
    // square of the width instead of an empty area. For the slanting segment only the y of the
    // start counts: from 10,10 to 30,40 the bar spans 9 to 32 across and 9 to 12 down, although it
    // is declared vertical.
    const std::vector<Case> cases = {
        {"vertical downwards", SegmentOrientation::Vertical, {10, 10}, {10, 50}, 3, {9, 9, 12, 52}},
        {"vertical upwards", SegmentOrientation::Vertical, {10, 50}, {10, 10}, 3, {9, 9, 12, 52}},
        {"horizontal leftwards", SegmentOrientation::Horizontal, {50, 20}, {10, 20}, 3,
            {9, 19, 52, 22}},
        {"zero length is a square", SegmentOrientation::Vertical, {10, 10}, {10, 10}, 5,
            {8, 8, 13, 13}},
        {"even width", SegmentOrientation::Horizontal, {0, 0}, {10, 0}, 4, {-2, -2, 12, 2}},
        {"not straight: laid out horizontally from its start", SegmentOrientation::Vertical,
            {10, 10}, {30, 40}, 3, {9, 9, 32, 12}},
    };
    for (const Case &c : cases) {
        const WireSegment bit {c.orientation, c.start, c.end};
        EXPECT_EQ(WireSegmentRect(bit, c.width), c.expected) << c.name;
    }
}

// The fixed metrics give 7 by 13 pixels a character here, so "Q12" measures 21 by 13: at 5,6 it
// ends at 26,19. Turned vertical it ends at 5 + 13 = 18 and 6 + 21 = 27, its top left corner
// staying in place. Seven characters make 49, hence the bottom at 55.
TEST(LabelLayout, AVerticalLabelSwapsItsWidthAndHeight)
{
    FixedMetrics metrics;
    const FontSpec font {"Arial Cyr", 1, -11, 0};
    MarkLabel label;
    label.pos = {5, 6};
    label.caption = "Q12";
    EXPECT_EQ(LabelRect(label, font, metrics), (Rect {5, 6, 26, 19}));
    label.vertical = true;
    EXPECT_EQ(LabelRect(label, font, metrics), (Rect {5, 6, 18, 27}));
    label.caption = "Q12 0.4";
    EXPECT_EQ(LabelRect(label, font, metrics), (Rect {5, 6, 18, 55})) << "stays tall and narrow";
}

// Dragging left to right makes a window, which catches a control only when it lies strictly
// inside; dragging right to left makes a crossing, which catches a control when one of its edges
// passes through the band. That is why a crossing drawn wholly inside a control catches nothing,
// while a thin strip that cuts its left and right sides does.
TEST(BandCatch, WindowAndCrossingRules)
{
    const Rect control {100, 100, 140, 120};
    struct Case
    {
        const char *name;
        Point start;
        Point end;
        bool caught;
    };
    const std::vector<Case> cases = {
        {"window around it", {90, 90}, {150, 130}, true},
        {"window touching its edges is not strictly around", {100, 90}, {150, 130}, false},
        {"window over a part", {90, 90}, {120, 130}, false},
        {"crossing around it", {150, 130}, {90, 90}, true},
        {"crossing over its right edge", {150, 130}, {130, 110}, true},
        {"crossing over its top edge only in x", {130, 110}, {120, 90}, true},
        {"crossing beside it", {200, 130}, {150, 90}, false},
        {"crossing wholly inside it", {130, 115}, {110, 105}, false},
        {"crossing a horizontal strip through it", {150, 115}, {90, 105}, true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(InBand(control, OrderedBand(c.start, c.end)), c.caught) << c.name;
    }
    // Only the x of the two points decides the kind of band. The second drag goes upwards, from
    // 130 to 90, but left to right, and so remains a window.
    EXPECT_TRUE(OrderedBand({150, 130}, {90, 90}).crossing);
    EXPECT_FALSE(OrderedBand({90, 130}, {150, 90}).crossing) << "only right to left crosses";
}

class Controls : public EditorFixture
{ };

// The picture is 20 by 40 at 100,100 and the frame lies one pixel outside it on each side, hence
// 99,99 to 121,141. The marker is counted from the frame's corner and the pin from the picture's,
// so the two differ by one except where the mouse is held at the left or top edge.
TEST_F(Controls, ThePinFrameOutlinesThePictureAndKeepsItsMarkerOnItsOwnPixels)
{
    TElem *breaker = Scheme().Elems().AddElem(Kind("Q"), {100, 100});
    TFrame frame;
    frame.Outline(breaker);
    EXPECT_EQ(frame.BoundsRect(), (Rect {99, 99, 121, 141}));
    struct Case
    {
        Point mouse;
        Point marker;
        Point pin;
    };
    // A mouse outside the frame is pulled to the nearest place in it. At 130,160 the marker would
    // be 31,61 from the corner, but the frame is 22 by 42 pixels, so it stops on the last one,
    // 21,41, and the pin on 20,40. At 105,110, inside the frame, both follow the mouse freely.
    for (const Case &c : std::vector<Case> {
             {{110, 90}, {11, 0}, {10, 0}},
             {{130, 160}, {21, 41}, {20, 40}},
             {{50, 120}, {0, 21}, {0, 20}},
             {{121, 141}, {21, 41}, {20, 40}},
             {{105, 110}, {6, 11}, {5, 10}},
         }) {
        frame.SetMarker(c.mouse);
        EXPECT_EQ(frame.Marker(), c.marker) << c.mouse.x << "," << c.mouse.y;
        EXPECT_EQ(frame.MarkerPos(), c.pin) << c.mouse.x << "," << c.mouse.y;
    }
    frame.Outline(nullptr);
    EXPECT_FALSE(frame.IsVisible());
}

TEST_F(Controls, StackInTheirFixedOrderAndHitFromTheTop)
{
    // The decoration is placed before the breaker is selected, and the selection comes last
    // because it adds the pin marker and hides the cross cursor, both of which the list below
    // expects.
    const Feeder feeder = PlaceFeeder();
    TElem *source = feeder.source;
    TElem *breaker = feeder.breaker;
    ChooseDecoration("рамка");
    RightClick({90, 290});
    breaker->SetSelected(true);
    const std::vector<TControl> controls = editor->Controls();
    std::vector<ControlType> types;
    for (const TControl &control : controls) {
        types.push_back(control.type);
    }
    using T = ControlType;
    // The list runs from the bottom to the top, so an index is also a height in the stack, and the
    // hit tests further down search from its end. The order goes by type and not by age.
    EXPECT_EQ(types,
        (std::vector<ControlType> {T::PinFrame, T::Target, T::ElemImage, T::ElemImage, T::WireBit,
            T::WireBit, T::PinMarker, T::MarkLabel, T::MarkLabel, T::MarkLabel, T::MarkLabel,
            T::Decoration}));
    EXPECT_FALSE(controls[0].visible) << "the pin frame is hidden";
    EXPECT_FALSE(controls[1].visible) << "the cross cursor hides while something is selected";
    EXPECT_EQ(controls[2].prim, source);
    // The marker is 7 by 7 pixels with its middle on the pin at 110,300, three pixels to each side
    // and the right and bottom edges not counted: 107 to 114 and 297 to 304.
    EXPECT_EQ(controls[6].rect, (Rect {107, 297, 114, 304}));
    EXPECT_FALSE(controls[8].enabled) << "the source's voltage mark takes no mouse";

    // The frame is on top; beneath it the pin marker lies over the wire's end and the
    // element's picture.
    EXPECT_EQ(ControlAt(controls, {110, 300}), 11);
    // The search goes on beneath the index it is given, so feeding each answer back in walks down
    // the stack. At 110,320 the marker, which ends at 304, is already out of reach and the picture
    // comes next; at 95,295 there is only the frame, and -1 ends the walk.
    EXPECT_EQ(ControlBelow(controls, 11, {110, 300}), 6);
    EXPECT_EQ(ControlBelow(controls, 11, {110, 320}), 3);
    EXPECT_EQ(ControlBelow(controls, 11, {95, 295}), -1);
    EXPECT_EQ(ControlAt(controls, {130, 145}), -1) << "a disabled label lets the press through";
    EXPECT_EQ(ControlAt(controls, {10, 10}), -1) << "nor does the cross cursor take it";
}

// A scheme with a control of every kind: pictures, segments, the pin markers of a selected
// element, horizontal, vertical, hidden and disabled labels, and a frame over them.
class ControlsOfAScheme : public Controls
{
protected:
    // The second breaker at 300,300 stands apart from the feeder, which lets a viewport hold its
    // labels without the first breaker's. The mark states of the first breaker and the source are
    // set differently so that the list holds labels in several states at once.
    ControlsOfAScheme()
    {
        const Feeder feeder = PlaceFeeder();
        source = feeder.source;
        breaker = feeder.breaker;
        Place("Q", {300, 300});
        ChooseDecoration("рамка");
        RightClick({90, 290});
        breaker->SetMarkStates(1, true, true, true);
        source->SetMarkStates(1, false, false, false);
        breaker->SetSelected(true);
    }

    // The window's list as if every label were measured afresh.
    std::vector<TControl> MeasuredAfresh()
    {
        // The look is put together from the settings at the moment of the call, so a font or a
        // wire width changed by a test is already in the expected list.
        return SchemeControls(Scheme(), editor->Frame(), editor->Target(),
            TControlsLook {settings.wireWidth, settings.markFont, &metrics});
    }

    TElem *source = nullptr;
    TElem *breaker = nullptr;
};

TEST_F(ControlsOfAScheme, AViewportKeepsTheWholeListsControlsThatTouchItInTheirOrder)
{
    const std::vector<TControl> all = editor->Controls();
    struct Case
    {
        const char *name;
        Rect viewport;
    };
    const std::vector<Case> cases = {
        {"around the breaker", {95, 295, 125, 345}},
        {"through the wire only", {105, 200, 115, 210}},
        {"on the right edge of the breaker's picture", {120, 310, 200, 320}},
        {"on its bottom edge, of no size", {110, 340, 110, 340}},
        {"over the labels of the second breaker", {320, 300, 400, 330}},
        {"far out", {5000, 5000, 6000, 6000}},
        {"before the origin", {-100, -100, -1, -1}},
        {"the whole plane", kWholePlane},
    };
    // The expected list is filtered by hand from the whole one. The comparisons include equality,
    // so a control that merely touches the viewport stays: the breaker's picture ends at x 120,
    // and a viewport starting at 120 still gets it. The pin frame and the cross cursor, the first
    // two, are kept wherever the viewport lies.
    for (const Case &c : cases) {
        std::vector<TControl> expected;
        for (size_t i = 0; i < all.size(); ++i) {
            const Rect &r = all[i].rect;
            const Rect &v = c.viewport;
            if (i < 2
                || (r.left <= v.right && v.left <= r.right && r.top <= v.bottom
                    && v.top <= r.bottom)) {
                expected.push_back(all[i]);
            }
        }
        EXPECT_EQ(editor->Controls(c.viewport), expected) << c.name;
    }
    // Without this an index that ignored the viewport could hide behind cases whose answer is the
    // whole list.
    EXPECT_LT(editor->Controls(cases[0].viewport).size(), all.size());
}

// What a press or a hover at the point reaches: the control on top and those beneath it.
std::vector<TControl> ReachedAt(const std::vector<TControl> &controls, Point p)
{
    // Controls are collected by value from the top down, because the same control has a different
    // index in a shortened list. The loop ends since each step looks only beneath the last index
    // found.
    std::vector<TControl> reached;
    for (int i = ControlAt(controls, p); i >= 0; i = ControlBelow(controls, i, p)) {
        reached.push_back(controls[static_cast<size_t>(i)]);
    }
    return reached;
}

TEST_F(ControlsOfAScheme, APressReachesTheSameControlsAsInTheWholeList)
{
    const std::vector<TControl> all = editor->Controls();
    // Two empty answers would compare equal, so the points that reach a control are counted. The
    // grid has 57 rows of 69 points, and more than a hundred of them must hit something.
    int reachedSomething = 0;
    // Every fifth point lies on the edges of the pictures, the markers and the frame.
    for (int y = 80; y <= 360; y += 5) {
        for (int x = 80; x <= 420; x += 5) {
            const std::vector<TControl> reached = ReachedAt(all, {x, y});
            EXPECT_EQ(ReachedAt(editor->ControlsAt({x, y}), {x, y}), reached) << x << "," << y;
            reachedSomething += reached.empty() ? 0 : 1;
        }
    }
    EXPECT_GT(reachedSomething, 100);
}

TEST_F(ControlsOfAScheme, KeptLabelSizesFollowCaptionsFontsAndDeletedPrimitives)
{
    // This first call also fills the kept sizes, so that the changes below meet old values that
    // have to be replaced.
    EXPECT_EQ(editor->Controls(), MeasuredAfresh());
    struct Case
    {
        const char *name;
        std::function<void()> change;
    };
    // The cases run on one scheme and build on each other. The deletion stands last: it shifts the
    // places of the elements behind the source, and sizes kept by place alone would then go to the
    // wrong labels. The window checked after each case holds the labels of the second breaker, one
    // of those that move up.
    const std::vector<Case> cases = {
        {"a longer caption", [&] { breaker->Label(1).caption = "Q1 0.4 кВ, ввод"; }},
        {"an empty caption", [&] { breaker->Label(1).caption.clear(); }},
        {"a larger font", [&] { settings.markFont.height = -20; }},
        {"the labels after a deleted element move up", [&] { Scheme().Elems().Delete(source); }},
    };
    for (const Case &c : cases) {
        c.change();
        EXPECT_EQ(editor->Controls(), MeasuredAfresh()) << c.name;
        EXPECT_EQ(editor->Controls({320, 300, 400, 330}),
            SchemeControls(Scheme(), editor->Frame(), editor->Target(),
                TControlsLook {settings.wireWidth, settings.markFont, &metrics},
                {320, 300, 400, 330}))
            << c.name;
    }
}

// The editor keeps its controls between mouse events and brings up to date only what changed:
// after every sort of change its controls, near a point and in a window, and the extent are
// those laid out afresh.
TEST_F(ControlsOfAScheme, EveryChangeOfTheModelReachesTheKeptControls)
{
    TWire *wire = &Scheme().Wires().Wire(0);
    TDecoration *frame = Scheme().Decorations().front().get();
    struct Case
    {
        const char *name;
        std::function<void()> change;
    };
    // Each change is applied on top of the earlier ones, so the order matters: the wire and the
    // frame are reached through pointers taken above and may be destroyed only after their last
    // use.
    const std::vector<Case> cases = {
        {"an element moved while not selected",
            [&] {
                source->MoveTo({600, 700});
            }},
        {"a wire moved",
            [&] {
                wire->MoveTo({640, 40});
            }},
        {"an inner segment dragged",
            [&] {
                // The two inserts come first so that segment 2 has a neighbour on either side when
                // it is dragged.
                wire->InsertSegment(1);
                wire->InsertSegment(1);
                wire->DragSegment(2, {30, 30});
            }},
        {"a pin added to a selected element",
            [&] {
                breaker->AddPin({20, 40});
            }},
        {"a pin moved",
            [&] {
                breaker->SetPinPos(1, {0, 45});
            }},
        {"pin markers gone with the selection", [&] { breaker->SetSelected(false); }},
        {"a label dragged far out",
            [&] {
                breaker->Label(1).pos = {900, 1200};
            }},
        {"a decoration resized",
            [&] {
                frame->DragEdges({true, true}, {1500, 1400});
            }},
        {"a decoration moved back",
            [&] {
                frame->MoveTo({-40, -40});
            }},
        {"a new element",
            [&] {
                Place("Q", {1300, 100});
            }},
        {"the first element put last",
            [&] { Scheme().Elems().MoveToIndex(source, Scheme().Elems().Count()); }},
        {"a wire destroyed", [&] { Scheme().Wires().Delete(wire); }},
        {"the farthest decoration destroyed", [&] { Scheme().DeleteDecoration(frame); }},
        {"a wider wire", [&] { settings.wireWidth = 7; }},
    };
    // Only the wire width changes among these cases, so the look is taken once and its width
    // refreshed after each change.
    const TControlsLook look {settings.wireWidth, settings.markFont, &metrics};
    for (const Case &c : cases) {
        c.change();
        TControlsLook now = look;
        now.wireWidth = settings.wireWidth;
        const std::vector<TControl> all
            = SchemeControls(Scheme(), editor->Frame(), editor->Target(), now);
        EXPECT_EQ(editor->Controls(), all) << c.name;
        Point extent;
        // The two leading controls are no part of the drawing and are skipped. The extent starts
        // from 0,0, so an object at negative coordinates cannot pull it below the origin.
        // Destroying an object can make it smaller, which a maximum that only grows would miss.
        for (size_t i = 2; i < all.size(); ++i) {
            extent
                = {std::max(extent.x, all[i].rect.right), std::max(extent.y, all[i].rect.bottom)};
        }
        EXPECT_EQ(editor->SchemeExtent(), extent) << c.name;
        // The first window is a strip around the new places of the moved element and wire; the
        // second is a single point within the breaker's picture.
        for (const Rect &window : {Rect {580, 0, 700, 800}, Rect {110, 330, 110, 330}}) {
            EXPECT_EQ(editor->Controls(window),
                SchemeControls(Scheme(), editor->Frame(), editor->Target(), now, window))
                << c.name;
        }
    }
}

// Emptiness goes by the objects and not by the saved flag, so clearing the flag changes nothing.
// With the breaker placed, the extent takes its parts from different controls: six label
// characters of 7 pixels from 125 give 167, and the picture, 40 high from 300, gives 340.
TEST_F(Controls, AWindowWithOnlyTheFrameAndTheTargetIsEmpty)
{
    EXPECT_TRUE(editor->IsEmpty());
    EXPECT_EQ(editor->SchemeExtent(), (Point {0, 0}));
    editor->SetSaved(false);
    EXPECT_TRUE(editor->IsEmpty());
    Place("Q", {100, 300});
    EXPECT_FALSE(editor->IsEmpty());
    // The label "Q1 0.4" at 125,305 reaches furthest right.
    EXPECT_EQ(editor->SchemeExtent(), (Point {167, 340}));
}

TEST_F(Controls, ShowingAndActivatingTheWindowFillThePanels)
{
    EXPECT_EQ(editorHost.savedPanel, "");
    EXPECT_EQ(editorHost.coordPanel, "10,10");
    EXPECT_EQ(editor->Target().BoundsRect(), (Rect {6, 6, 15, 15}));
    Place("Q", {100, 300});
    // The panels are emptied by hand so that what is read after the activation was written by it
    // and is not left over from the placing.
    editorHost.elemsPanel.clear();
    editorHost.savedPanel.clear();
    editor->FormActivate();
    EXPECT_EQ(editorHost.savedPanel, "Изм");
    EXPECT_EQ(editorHost.elemsPanel, "1");
    EXPECT_EQ(editorHost.wiresPanel, "0");
    EXPECT_EQ(editorHost.coordPanel, "100,300");
    ASSERT_TRUE(editorHost.undoCommands.has_value());
    EXPECT_FALSE(editorHost.undoCommands->redo);
    EXPECT_TRUE(editorHost.undoCommands->history);
}

TEST_F(Controls, TheCoordinatePanelIsEmptyWhileTheTargetIsHidden)
{
    // Selecting hides the cross cursor and clearing the selection shows it again at its old place,
    // and both must reach the panel without a mouse event.
    TElem *breaker = Place("Q", {100, 300});
    breaker->SetSelected(true);
    EXPECT_EQ(editorHost.coordPanel, "");
    Scheme().Selection().ClearSelection();
    EXPECT_EQ(editorHost.coordPanel, "100,300");
}

class SavingHost : public ScriptedEditorHost
{
public:
    void SaveCommand() override
    {
        // A save that fails is counted too but leaves the scheme marked as changed, which is what
        // the editor can go by to stay open.
        ++saves;
        if (succeeds) {
            editor->SetSaved(true);
        }
    }
    // The editor needs its host when it is built, so this is set afterwards, before a save that is
    // to succeed.
    TSchemeEditor *editor = nullptr;
    bool succeeds = false;
    int saves = 0;
};

TEST_F(Controls, ClosingAChangedSchemeAsksToSaveIt)
{
    editor->SetSaved(false);
    EXPECT_TRUE(editor->ConfirmClose()) << "an empty window closes without a question";
    EXPECT_TRUE(host.Messages().empty());
    // Emptied by the user, the scheme of a file still differs from its file.
    document->SetFileName("/schemes/сеть.vlm");
    // The question names the file without its directory, and a Cancel keeps the window open even
    // though the scheme holds no objects.
    host.Script({MsgAnswer::Cancel});
    EXPECT_FALSE(editor->ConfirmClose());
    ASSERT_NE(host.LastMessage(), nullptr);
    EXPECT_EQ(host.LastMessage()->text, "Файл сеть.vlm не сохранен.\r\nСохранить?");
    document->SetFileName(NewSchemeFileName());
    host.Clear();

    // A second editor over the same document is used because the first was built with the
    // fixture's host, which does not take part in saving here.
    SavingHost saving;
    saving.entry = TKindEntry {"Выключатель", Kind("Q")};
    TSchemeEditor closing(*document, settings, saving, metrics);
    saving.editor = &closing;
    closing.MouseDown(MouseButton::Right, {}, {100, 100});
    ASSERT_FALSE(closing.IsSaved());
    struct Case
    {
        MsgAnswer answer;
        bool saveSucceeds;
        bool mayClose;
    };
    // The order counts: only the last row marks the scheme saved, and a row after it would close
    // without a question. Yes closes the window only if the save succeeded, while No closes it
    // without saving.
    for (const Case &c :
        std::vector<Case> {{MsgAnswer::Cancel, true, false}, {MsgAnswer::No, true, true},
            {MsgAnswer::Yes, false, false}, {MsgAnswer::Yes, true, true}}) {
        host.Clear();
        host.Script({c.answer});
        saving.succeeds = c.saveSucceeds;
        EXPECT_EQ(closing.ConfirmClose(), c.mayClose);
        ASSERT_NE(host.LastMessage(), nullptr);
        EXPECT_EQ(host.LastMessage()->text, "Файл noname.vlm не сохранен.\r\nСохранить?");
        EXPECT_EQ(host.LastMessage()->title, "Предостережение");
        EXPECT_EQ(host.LastMessage()->buttons, MsgButtons::YesNoCancel);
    }
    // Only the two Yes answers reach the save command; Cancel and No must not.
    EXPECT_EQ(saving.saves, 2);
    EXPECT_TRUE(closing.ConfirmClose()) << "saved now";

    closing.FormClose();
    EXPECT_EQ(saving.savedPanel, "");
    EXPECT_EQ(saving.elemsPanel, "");
    EXPECT_EQ(saving.coordPanel, "");
}

} // namespace
} // namespace velmora::test
