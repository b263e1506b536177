// The handlers shared by the controls on the scheme window, engine level: presses on element
// pictures, wire segments, mark labels, pin markers and decorations, at scheme points, through
// the editor's hit-testing. Each case checks what was selected, moved, recorded and saved.

#include "core/editor/Keys.h"
#include "support/EditorFixtures.h"
#include "support/ModelInvariants.h"

#include <algorithm>

namespace velmora::test {
namespace {

// Each test builds a small scheme, drives the editor with simulated mouse input and then checks
// the model, the history, the saved flag and what the host recorded. The press points are absolute
// scheme coordinates, so a change to the geometry built here moves the targets of the tests below.
class ControlHandlers : public EditorFixture
{
protected:
    // A source at 100,100 feeding an element Q at 100,300 through cable К1 (V160|H-10|); the
    // label of Q ("Q1 0.4") lies at 125,305, 42 x 13.
    void BuildFeeder()
    {
        // The cable leaves the source's pin at (120, 140); V160 leads down to (120, 300) and H-10
        // left to (110, 300), which is pin 1 of the breaker at offset (10, 0). Presses at (110,
        // 320) land on the breaker's picture, those at (120, 200) on the cable.
        const Feeder feeder = PlaceFeeder();
        source = feeder.source;
        breaker = feeder.breaker;
        wire = feeder.cable;
        // Drops the messages produced while building, so a test sees just those of its own
        // actions.
        host.Clear();
    }
    // A source at 100,100 feeding a consumer М at 300,300 through a wire with an inner
    // horizontal segment at y = 200: V60|H195|V100|.
    void BuildBentWire()
    {
        source = Place("Г", {100, 100});
        Place("М", {300, 300});
        Choose("К");
        // The right press starts the wire at the source, the second one fixes the corner at (120,
        // 200), and the left press ends it on the consumer. The ends lie on the elements' edges,
        // not at the press points: V60 starts at y = 140 although the press was at 150, and V100
        // ends at y = 300 although the press was at 290.
        MoveMouse({120, 150});
        RightClick({120, 150});
        MoveMouse({120, 200});
        RightClick({120, 200});
        // Going right along y = 200 and then down gives the horizontal run of 315 - 120 = 195
        // before the last vertical one.
        MoveMouse({315, 200});
        MoveMouse({315, 290});
        LeftClick({315, 290});
        wire = &Scheme().Wires().Wire(0);
        host.Clear();
    }

    // Not owned here: these point at objects of the scheme and must not be used once the object is
    // deleted. They are null until a Build method sets them, and BuildBentWire leaves breaker
    // null.
    TElem *source = nullptr;
    TElem *breaker = nullptr;
    TWire *wire = nullptr;
};

TEST_F(ControlHandlers, DraggingAnElementMovesTheSelectionAndRecordsOneMove)
{
    BuildFeeder();
    // The count before the action serves twice: as the baseline, since building the scheme may
    // leave records of its own, and as the zero-based index of the record the action adds.
    const int records = editor->History().Count();
    // Marks the scheme as saved after building it, so that an unsaved state afterwards can come
    // only from the drag.
    editor->SetSaved(true);
    Drag({110, 320}, {140, 330});
    EXPECT_TRUE(breaker->IsSelected());
    EXPECT_EQ(breaker->Pos(), (Point {130, 310}));
    // The last point of the wire has the same number as its last segment, because points are
    // counted from 0 and a wire of n segments has n + 1 of them.
    EXPECT_EQ(wire->PointAt(wire->SegmentCount()), breaker->PinAbsPos(1)) << "the wire follows";
    EXPECT_EQ(wire->Pos(), (Point {120, 140})) << "its other end stays";
    EXPECT_FALSE(editor->IsMoving());
    EXPECT_FALSE(editor->IsSaved());
    ASSERT_EQ(editor->History().Count(), records + 1);
    // A move is recorded as its offset: from (110, 320) to (140, 330) is 30,10, the same offset
    // that takes the breaker from (100, 300) to (130, 310).
    EXPECT_EQ(editor->History().Record(records).data.front(), "30,10");
    EXPECT_MODEL_SOUND(Scheme());
}

TEST_F(ControlHandlers, AClickWithoutMovementSelectsButChangesNothing)
{
    BuildFeeder();
    editor->SetSaved(true);
    const int records = editor->History().Count();
    // The source is selected beforehand to tell a fresh selection from an added one: without Ctrl
    // the click must leave just the breaker selected.
    source->SetSelected(true);
    LeftClick({110, 320});
    EXPECT_TRUE(breaker->IsSelected());
    EXPECT_FALSE(source->IsSelected()) << "a click on an unselected object starts anew";
    EXPECT_TRUE(editor->IsSaved());
    EXPECT_EQ(editor->History().Count(), records);
}

TEST_F(ControlHandlers, PressingASelectedObjectKeepsTheSelectionForTheDrag)
{
    BuildFeeder();
    source->SetSelected(true);
    breaker->SetSelected(true);
    // The press is on the breaker alone, yet both elements move down by 10. Had the press started
    // the selection anew, the source would have stayed at (100, 100).
    Drag({110, 320}, {110, 330});
    EXPECT_TRUE(source->IsSelected());
    EXPECT_EQ(source->Pos(), (Point {100, 110}));
    EXPECT_EQ(breaker->Pos(), (Point {100, 310}));
    EXPECT_EQ(SegmentLine(*wire), "V160|H-10|") << "the wire between them moves as a whole";
    EXPECT_MODEL_SOUND(Scheme());
}

TEST_F(ControlHandlers, CtrlClickTogglesTheObjectAndShowsTheCount)
{
    BuildFeeder();
    LeftClick({110, 110}, {.ctrl = true});
    LeftClick({110, 320}, {.ctrl = true});
    EXPECT_EQ(Selected().Count(), 2);
    EXPECT_EQ(host.status, "Выбрано примитивов: 2");
    // The second Ctrl-click on the same element takes it out again, so the count in the status
    // falls from 2 to 1.
    LeftClick({110, 110}, {.ctrl = true});
    EXPECT_FALSE(source->IsSelected());
    EXPECT_EQ(host.status, "Выбрано примитивов: 1");
    EXPECT_MODEL_SOUND(Scheme());
}

TEST_F(ControlHandlers, AMarkLabelIsDraggedAloneAndNeverChangesTheSelection)
{
    BuildFeeder();
    editor->SetSaved(true);
    // An unrelated element is selected so that the test can notice both ways of going wrong: the
    // selection moving along with the label, or being replaced by the label's owner.
    source->SetSelected(true);
    const int records = editor->History().Count();
    // The press is 5 pixels inside the label's corner (125, 305). The label shifts by the drag's
    // offset of (20, 20) to (145, 325) instead of jumping to the pointer.
    Drag({130, 310}, {150, 330});
    EXPECT_EQ(breaker->Label(1).pos, (Point {145, 325}));
    EXPECT_EQ(breaker->Pos(), (Point {100, 300}));
    EXPECT_EQ(source->Pos(), (Point {100, 100})) << "the selection stays in place";
    EXPECT_TRUE(source->IsSelected());
    EXPECT_FALSE(breaker->IsSelected());
    // A step of its own, not a move of the selection.
    ASSERT_EQ(editor->History().Count(), records + 1);
    EXPECT_EQ(editor->History().Descriptions().back(), "Перемещение метки");
    EXPECT_FALSE(editor->IsSaved());
    // The point is inside the label's new place. Ctrl would toggle an element, so a count that
    // stays at 1 shows that labels take no part in selecting.
    LeftClick({150, 330}, {.ctrl = true});
    EXPECT_EQ(Selected().Count(), 1);
}

TEST_F(ControlHandlers, ADisabledLabelLetsThePressThroughToTheSurface)
{
    BuildFeeder();
    // The source's second mark ("U=0.4" below it) is shown but not enabled.
    ASSERT_FALSE(source->Label(2).enabled);
    Choose("М");
    // With a kind chosen, a right press on the surface places an element at that very point. Had
    // the label taken the press, there would be no third element.
    RightClick({130, 145});
    ASSERT_EQ(Scheme().Elems().Count(), 3);
    EXPECT_EQ(Scheme().Elems().Elem(2).Pos(), (Point {130, 145}));
}

TEST_F(ControlHandlers, AnInnerSegmentIsDraggedAcrossItsDirectionOnly)
{
    BuildBentWire();
    ASSERT_EQ(SegmentLine(*wire), "V60|H195|V100|");
    editor->SetSaved(true);
    // Only the 30 pixels down count and the 60 to the right are dropped. The neighbours make up
    // for the shift, V60 growing to V90 and V100 shrinking to V70, so their sum stays 160 and both
    // ends stay on their pins.
    Drag({200, 200}, {260, 230});
    EXPECT_EQ(SegmentLine(*wire), "V90|H195|V70|");
    EXPECT_FALSE(editor->IsSaved());
    EXPECT_TRUE(Selected().IsEmpty()) << "a segment press never selects its wire";
    // Along its direction nothing happens.
    Drag({200, 230}, {250, 230}, {.ctrl = true});
    EXPECT_EQ(SegmentLine(*wire), "V90|H195|V70|");
    EXPECT_TRUE(Selected().IsEmpty());
    EXPECT_MODEL_SOUND(Scheme());
}

TEST_F(ControlHandlers, TheFirstAndLastSegmentsFollowTheirPinsOnly)
{
    BuildBentWire();
    // These two segments are vertical and are pulled sideways, the direction in which an inner
    // segment would give way. They end at pins, so moving them would tear the wire off its
    // elements.
    Drag({120, 170}, {150, 170});
    Drag({315, 250}, {340, 250});
    EXPECT_EQ(SegmentLine(*wire), "V60|H195|V100|");
    EXPECT_EQ(wire->Pos(), source->PinAbsPos(1));
}

TEST_F(ControlHandlers, SegmentCursorsShowTheDirectionTheyCanBeDragged)
{
    BuildBentWire();
    // The cursor follows the segment's own direction: a vertical one shows the horizontal arrows,
    // a horizontal one the vertical arrows, and empty surface the cross.
    MoveMouse({120, 170});
    EXPECT_EQ(editorHost.cursor, EditorCursor::SizeWE);
    MoveMouse({200, 200});
    EXPECT_EQ(editorHost.cursor, EditorCursor::SizeNS);
    MoveMouse({600, 600});
    EXPECT_EQ(editorHost.cursor, EditorCursor::Cross);
}

TEST_F(ControlHandlers, ARightPressOpensTheObjectsDialogUnlessDoubleClicked)
{
    BuildFeeder();
    ChooseDecoration("надпись");
    RightClick({500, 100});
    ChooseDecoration("рамка");
    RightClick({500, 300});
    // Placing the decorations is only preparation; the list starts empty so that it holds just the
    // dialogs of the presses below, in their order.
    editorHost.dialogs.clear();
    source->SetSelected(true);
    RightClick({110, 320});
    EXPECT_TRUE(Selected().IsEmpty()) << "a right press clears the selection";
    // The remaining presses hit, in turn, the cable, the breaker's label, the inscription and the
    // right band of the frame, which spans x from 500 to 600. The double click at the end must add
    // nothing, so six presses give five dialogs.
    RightClick({120, 200});
    RightClick({130, 310});
    RightClick({505, 105});
    RightClick({598, 350});
    RightClick({110, 320}, {.doubleClick = true});
    EXPECT_EQ(editorHost.dialogs,
        (std::vector<std::string> {"EditParams Q1", "EditParams К1", "EditMarkLabel Q1 1",
            "EditInscription", "EditDecoration рамка"}));
}

TEST_F(ControlHandlers, ShiftWithTheRightButtonDeletesTheClickedObjectAlone)
{
    BuildFeeder();
    // The selected source must survive: the deletion goes by what is under the pointer, not by the
    // selection.
    source->SetSelected(true);
    const int records = editor->History().Count();
    RightClick({110, 320}, {.shift = true});
    EXPECT_EQ(Scheme().Elems().Count(), 1);
    EXPECT_EQ(&Scheme().Elems().Elem(0), source);
    EXPECT_TRUE(editorHost.dialogs.empty());
    EXPECT_EQ(editor->History().Count(), records + 1);
    EXPECT_MODEL_SOUND(Scheme());
    // Replaying by -1 undoes the last step. The breaker pointer is not used after the deletion,
    // since the object it named is gone; the test counts the elements instead.
    editor->History().Replay(-1);
    EXPECT_EQ(Scheme().Elems().Count(), 2) << "the deletion can be undone";
    EXPECT_MODEL_SOUND(Scheme());
}

TEST_F(ControlHandlers, ShiftRightOnAMarkLabelDeletesNothing)
{
    BuildFeeder();
    // The label belongs to the breaker, so a press wrongly passed on to the owner would show as a
    // missing element.
    RightClick({130, 310}, {.shift = true});
    EXPECT_EQ(Scheme().Elems().Count(), 2);
}

TEST_F(ControlHandlers, DraggingAPinMarkerMovesThePinAndTheWireEnd)
{
    BuildFeeder();
    // Pin markers appear on a selected element, so this click has to come before the marker can be
    // hovered or dragged.
    LeftClick({110, 320});
    ASSERT_TRUE(breaker->HasPinMarkers());
    editor->SetSaved(true);
    MoveMouse({110, 300});
    EXPECT_EQ(editorHost.cursor, EditorCursor::Hand);
    // Six pixels to the left take the pin from offset (10, 0) to (4, 0). The element stays put and
    // the wire's end goes with the pin to (104, 300).
    Drag({110, 300}, {104, 300});
    EXPECT_EQ(breaker->PinPos(1), (Point {4, 0}));
    EXPECT_EQ(wire->PointAt(wire->SegmentCount()), (Point {104, 300}));
    EXPECT_EQ(breaker->Pos(), (Point {100, 300}));
    EXPECT_FALSE(editor->IsSaved());
    EXPECT_MODEL_SOUND(Scheme());
}

TEST_F(ControlHandlers, WhileAWireIsDrawnAPressOnAPinMarkerBelongsToTheWire)
{
    BuildFeeder();
    // Remembered before the wire is begun, because the drag below runs over the marker and would
    // shift the pin if the marker got the press.
    const Point pin = breaker->PinPos(1);
    Choose("К");
    MoveMouse({135, 150});
    RightClick({135, 150});
    ASSERT_TRUE(editor->IsWiring());
    // Selected, the breaker shows its pin markers; selecting hides the pin frame, so the wire
    // has no element to end at yet.
    breaker->SetSelected(true);
    ASSERT_TRUE(breaker->HasPinMarkers());
    // The same drag that moves the pin in the test above. Here the press goes to the wire, which
    // cannot end at this point: one beep, and the drawing goes on.
    Drag({110, 300}, {104, 300});
    EXPECT_EQ(breaker->PinPos(1), pin);
    EXPECT_TRUE(editor->IsWiring());
    EXPECT_EQ(editorHost.beeps, 1);
}

TEST_F(ControlHandlers, AKeyPressHandedToTheSurfaceEndsTheDragInProgress)
{
    BuildFeeder();
    const int records = editor->History().Count();
    // Sends the raw events instead of using Drag, because the key has to arrive while the button
    // is still down.
    editor->MouseDown(MouseButton::Left, {}, {110, 320});
    editor->MouseMove({}, {120, 320});
    ASSERT_TRUE(editor->IsMoving());
    // Space presses the surface at the cross cursor: a band replaces the drag.
    FormKeyDown(*editor, kKeySpace, false);
    EXPECT_FALSE(editor->IsMoving());
    EXPECT_TRUE(editor->IsBanding());
    FormKeyUp(*editor, kKeySpace);
    // The button's release comes after the drag was already dropped; it must neither finish the
    // move nor record it, which the history count at the end confirms.
    editor->MouseUp(MouseButton::Left, {}, {120, 320});
    // Hovering over a mark label afterwards drags nothing.
    const Point label = breaker->Label(1).pos;
    editor->MouseMove({}, {140, 310});
    editor->MouseMove({}, {150, 312});
    EXPECT_EQ(breaker->Label(1).pos, label);
    EXPECT_EQ(editor->History().Count(), records);
    EXPECT_MODEL_SOUND(Scheme());
}

// Adds a scheme for the pin dialog, built directly through the model rather than with the mouse.
// The host answers the dialog with pinAnswer and keeps the state each dialog was opened with in
// pinDialogs.
class PinDialog : public ControlHandlers
{
protected:
    // An assembly feeding a cell РУ directly; the cell's output pin 2 feeds a consumer.
    void BuildCell()
    {
        assembly = Scheme().Elems().AddElem(Kind("СБ"), {100, 100});
        cell = Scheme().Elems().AddElem(Kind("РУ"), {100, 200});
        consumer = Scheme().Elems().AddElem(Kind("М"), {100, 400});
        // The cell and the assembly are linked pin to element without a wire between them, so the
        // link has to be set on both sides. AddPin returns the number of the new pin, counted from
        // 1.
        cell->SetPinLink(cell->AddPin({10, 0}), assembly);
        assembly->SetPinLink(assembly->AddPin({10, 10}), cell);
        cell->AddPin({10, 30});
        feed = AddFeed(*cell, 2, *consumer);
        // A failed ASSERT leaves only this method, not the test that called it. The check comes
        // after all links are set, as the model is incomplete while they are being made.
        ASSERT_EQ(::velmora::test::ModelViolations(Scheme()), "");
        // Selected so that its pins show the markers on which the tests press.
        cell->SetSelected(true);
        host.Clear();
    }
    // Joins two elements with a wire, setting each link from both the wire's side and the pin's.
    // The receiving element must have no pins yet: the one added here is linked as number 1.
    TWire *AddFeed(TElem &from, int pin, TElem &to)
    {
        TWire *w = Scheme().Wires().AddWire(Kind("К"), from.PinAbsPos(pin));
        w->SetStartElem(&from);
        from.SetPinLink(pin, w);
        w->InsertSegment(0);
        w->MoveEnd(1, to.PinAbsPos(to.AddPin({15, 0})));
        to.SetPinLink(1, w);
        w->SetEndElem(&to);
        return w;
    }

    TElem *assembly = nullptr;
    TElem *cell = nullptr;
    TElem *consumer = nullptr;
    TWire *feed = nullptr;
};

TEST_F(PinDialog, OffersTransitOnlyForAnOutputFedByAnAssembly)
{
    BuildCell();
    // The consumer's pin needs a marker as well, so both elements are selected. Presses on markers
    // keep the selection, otherwise the second and third would find no marker.
    consumer->SetSelected(true);
    RightClick(cell->PinAbsPos(2));
    RightClick(cell->PinAbsPos(1));
    RightClick(consumer->PinAbsPos(1));
    ASSERT_EQ(editorHost.pinDialogs.size(), 3u);
    const TPinDialogState &output = editorHost.pinDialogs[0];
    EXPECT_EQ(output.caption, "Вывод [Ячейка]");
    EXPECT_EQ(output.owner, "Владелец: РУ1");
    EXPECT_TRUE(output.outputEnabled && output.transitEnabled && output.okEnabled);
    EXPECT_FALSE(output.inputEnabled);
    EXPECT_EQ(output.checked, PinKind::Output);
    const TPinDialogState &input = editorHost.pinDialogs[1];
    EXPECT_TRUE(input.inputEnabled);
    // The input pin offers no choice but its present kind, and there is nothing to confirm, so OK
    // is disabled too.
    EXPECT_FALSE(input.okEnabled || input.transitEnabled || input.outputEnabled);
    EXPECT_EQ(input.checked, PinKind::Input);
    const TPinDialogState &consumerInput = editorHost.pinDialogs[2];
    EXPECT_EQ(consumerInput.caption, "Вывод [Двигатель]");
    EXPECT_FALSE(consumerInput.okEnabled);
}

TEST_F(PinDialog, ATransitPinMovesToTheFeedingAssembly)
{
    BuildCell();
    // Taken before the press, since pin 2 of the cell no longer exists afterwards.
    const Point at = cell->PinAbsPos(2);
    editorHost.pinAnswer = {true, PinKind::Transit};
    RightClick(at);
    EXPECT_EQ(cell->PinCount(), 1);
    ASSERT_EQ(assembly->PinCount(), 2);
    // The pin changes its owner but not its place: (110, 230) is offset (10, 30) from the cell and
    // becomes (10, 130) from the assembly. The feed therefore keeps its shape and only its start
    // element changes.
    EXPECT_EQ(assembly->PinAbsPos(2), at);
    EXPECT_EQ(assembly->PinLink(2), feed);
    EXPECT_EQ(assembly->KindOfPin(2), PinKind::Transit);
    EXPECT_EQ(feed->StartElem(), assembly);
    EXPECT_FALSE(editor->IsSaved());
    EXPECT_MODEL_SOUND(Scheme());
    // The markers follow the pins that are left.
    const std::vector<TControl> controls = editor->Controls();
    // One marker is left, for the cell's remaining pin. The assembly now has two pins but is not
    // selected, so it shows none.
    EXPECT_EQ(std::count_if(controls.begin(), controls.end(),
                  [](const TControl &c) { return c.type == ControlType::PinMarker; }),
        1);
}

TEST_F(PinDialog, CancelOrAnotherChoiceLeavesThePin)
{
    BuildCell();
    // Either the dialog is cancelled with a different kind chosen, or it is confirmed with the
    // kind the pin already has. Neither alters the scheme, so both cases can use the same cell.
    for (const TPinDialogResult answer :
        {TPinDialogResult {false, PinKind::Transit}, TPinDialogResult {true, PinKind::Output}}) {
        editorHost.pinAnswer = answer;
        RightClick(cell->PinAbsPos(2));
        EXPECT_EQ(cell->PinCount(), 2);
        EXPECT_EQ(assembly->PinCount(), 1);
    }
}

class DecorationEdges : public ControlHandlers
{
protected:
    // Places a decoration with a right press and returns it as the last one in the scheme. The
    // saved flag is set afterwards so that tests see only their own changes. The reference is
    // valid until the decoration is deleted.
    TDecoration &PlaceDecoration(const char *word, Point at)
    {
        ChooseDecoration(word);
        RightClick(at);
        editor->SetSaved(true);
        host.Clear();
        return *Scheme().Decorations().back();
    }
};

TEST_F(DecorationEdges, AParagraphIsResizedAtItsEdgesWithoutSelectingOrMoving)
{
    TDecoration &paragraph = PlaceDecoration("абзац", {400, 100});
    const int records = editor->History().Count();
    MoveMouse({498, 198});
    EXPECT_EQ(editorHost.cursor, EditorCursor::SizeNWSE);
    // The edges go to the pointer itself, not by the drag's offset: 550 - 400 gives width 150 and
    // 180 - 100 gives height 80, although the press was 2 pixels inside the corner.
    Drag({498, 198}, {550, 180});
    EXPECT_EQ(paragraph.Pos(), (Point {400, 100}));
    EXPECT_EQ(paragraph.Width(), 150);
    EXPECT_EQ(paragraph.Height(), 80);
    EXPECT_FALSE(paragraph.IsSelected());
    EXPECT_EQ(editor->History().Count(), records) << "a resize is not recorded";
    EXPECT_FALSE(editor->IsSaved()) << "but the scheme has changed";

    // Not narrower than 5 nor lower than 10 pixels: such an edge stays.
    editor->MouseDown(MouseButton::Left, {}, {548, 178});
    editor->MouseMove({}, {404, 109});
    EXPECT_EQ(paragraph.Width(), 150);
    EXPECT_EQ(paragraph.Height(), 80);
    // From (404, 109) the size would have been 4 by 9, below both limits, and was refused. One
    // pixel further it is exactly 5 by 10, so the limits themselves are allowed.
    editor->MouseMove({}, {405, 110});
    EXPECT_EQ(paragraph.Width(), 5);
    EXPECT_EQ(paragraph.Height(), 10);
    editor->MouseUp(MouseButton::Left, {}, {405, 110});
    EXPECT_MODEL_SOUND(Scheme());
}

TEST_F(DecorationEdges, EdgeCursorsOfAParagraph)
{
    PlaceDecoration("абзац", {400, 100});
    const std::vector<std::pair<Point, EditorCursor>> cases = {
        {{498, 150}, EditorCursor::SizeWE},
        {{450, 198}, EditorCursor::SizeNS},
        {{450, 150}, EditorCursor::Arrow},
    };
    for (const auto &[point, cursor] : cases) {
        MoveMouse(point);
        EXPECT_EQ(editorHost.cursor, cursor) << point.x << "," << point.y;
    }
}

TEST_F(DecorationEdges, AwayFromItsEdgesAParagraphIsSelectedAndMoved)
{
    TDecoration &paragraph = PlaceDecoration("абзац", {400, 100});
    const int records = editor->History().Count();
    // The middle of the paragraph is far from its edges, so the press acts as on an element: it
    // selects, moves by (20, 10) and, unlike a resize, leaves a record.
    Drag({450, 150}, {470, 160});
    EXPECT_TRUE(paragraph.IsSelected());
    EXPECT_EQ(paragraph.Pos(), (Point {420, 110}));
    EXPECT_EQ(paragraph.Width(), 100);
    EXPECT_EQ(editor->History().Count(), records + 1);
}

TEST_F(DecorationEdges, AFrameIsResizedAtItsRightBandAndMovedByItsTopBand)
{
    TDecoration &frame = PlaceDecoration("рамка", {400, 400});
    const int records = editor->History().Count();
    // Only the right band is held, so the width follows the pointer to 550 - 400 = 150 while the
    // height stays 100.
    Drag({498, 450}, {550, 450});
    EXPECT_EQ(frame.Width(), 150);
    EXPECT_EQ(frame.Height(), 100);
    EXPECT_FALSE(frame.IsSelected());
    EXPECT_EQ(editor->History().Count(), records) << "a resize is not recorded";
    EXPECT_FALSE(editor->IsSaved());

    // The top band is 2 pixels below the edge here, yet it moves the frame instead of changing its
    // height.
    Drag({450, 402}, {470, 422});
    EXPECT_TRUE(frame.IsSelected());
    EXPECT_EQ(frame.Pos(), (Point {420, 420}));
    ASSERT_EQ(editor->History().Count(), records + 1);
    EXPECT_EQ(editor->History().Record(records).data.front(), "20,20");
}

TEST_F(DecorationEdges, AFrameLetsPressesThroughToWhatItEncloses)
{
    TElem *qf = Place("Q", {420, 420});
    TDecoration &frame = PlaceDecoration("рамка", {400, 400});
    LeftClick({430, 430});
    EXPECT_TRUE(qf->IsSelected());
    EXPECT_FALSE(frame.IsSelected());
    MoveMouse({430, 430});
    EXPECT_EQ(editorHost.cursor, EditorCursor::Arrow);

    // Inside on empty space: the press belongs to the scheme surface.
    MoveMouse({470, 470});
    EXPECT_EQ(editorHost.cursor, EditorCursor::Cross);
    // This press on the empty surface also drops the selection of the element clicked before,
    // which is why the frame alone moves in the last drag.
    Drag({470, 470}, {480, 480});
    EXPECT_TRUE(Selected().IsEmpty());
    EXPECT_FALSE(editor->IsBanding());

    // A selected frame takes every press that hits nothing beneath it.
    frame.SetSelected(true);
    MoveMouse({470, 470});
    EXPECT_EQ(editorHost.cursor, EditorCursor::Drag);
    Drag({470, 470}, {480, 470});
    EXPECT_EQ(frame.Pos(), (Point {410, 400}));
    EXPECT_EQ(qf->Pos(), (Point {420, 420}));
}

TEST_F(DecorationEdges, AFramesOwnDialogOpensOnItsBandWithoutShiftDeletion)
{
    PlaceDecoration("рамка", {400, 400});
    // Shift with the right button deletes an element or a paragraph, but on a frame's band it just
    // opens the dialog.
    RightClick({450, 402}, {.shift = true});
    EXPECT_EQ(Scheme().Decorations().size(), 1u);
    EXPECT_EQ(editorHost.dialogs, (std::vector<std::string> {"EditDecoration рамка"}));
}

TEST_F(DecorationEdges, ARightPressOnAnyOfAFramesFourEdgesOpensItsDialog)
{
    PlaceDecoration("рамка", {400, 400});
    // Left, top, right and bottom edge of the 100 x 100 frame.
    const Point edges[] = {{400, 450}, {450, 400}, {499, 450}, {450, 499}};
    // A frame 100 wide from x = 400 has its last pixel at 499, so the right and bottom points test
    // the outermost pixels. The list is cleared in each round to tie the dialog to one edge.
    for (const Point at : edges) {
        editorHost.dialogs.clear();
        RightClick(at);
        EXPECT_EQ(editorHost.dialogs, (std::vector<std::string> {"EditDecoration рамка"}))
            << at.x << "," << at.y;
        EXPECT_EQ(Scheme().Decorations().size(), 1u) << "nothing new is placed on the edge";
    }
}

TEST_F(DecorationEdges, ShiftRightOnAnEdgeDeletesTheParagraphAndTheHeldPressLeavesItBe)
{
    PlaceDecoration("абзац", {400, 100});
    // The press deletes what it was on; moving and releasing the mouse afterwards must not
    // reach the destroyed paragraph.
    editor->MouseDown(MouseButton::Right, {.shift = true}, {498, 198});
    EXPECT_TRUE(Scheme().Decorations().empty());
    editor->MouseMove({}, {520, 210});
    editor->MouseUp(MouseButton::Right, {}, {520, 210});
    EXPECT_TRUE(Scheme().Decorations().empty());
    EXPECT_MODEL_SOUND(Scheme());
}

TEST_F(DecorationEdges, AnInscriptionSizesItselfAndIsNeverResized)
{
    TDecoration &inscription = PlaceDecoration("надпись", {400, 100});
    const int width = inscription.Width();
    // The size depends on the inscription itself, so the corner is computed; the -1 keeps the
    // point on its last pixel. On a paragraph the corner region would show the resize cursor.
    const Point corner {400 + width - 1, 100 + inscription.Height() - 1};
    MoveMouse(corner);
    EXPECT_EQ(editorHost.cursor, EditorCursor::Arrow);
    Drag(corner, {corner.x + 40, corner.y + 20});
    EXPECT_EQ(inscription.Width(), width);
    EXPECT_EQ(inscription.Pos(), (Point {440, 120})) << "it is moved instead";
}

} // namespace
} // namespace velmora::test
