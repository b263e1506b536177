// The selection, engine level: rubber bands dragged on the scheme surface, select all, the
// selection's moves with the wires and short-circuit points they take along, and the commands
// and cross cursor that follow whether it is empty.

#include "support/EditorFixtures.h"
#include "support/ModelInvariants.h"

#include "core/decorations/Inscription.h"

namespace velmora::test {
namespace {

// Sends mouse events and direct selection calls to the fixture's editor, then checks what is
// selected, where the objects stand and what the host was told. Bands, SetSelected and SelectAll
// feed one selection, which MoveBy then shifts as it stands at that moment. BuildFeeder has to run
// before AddShortCircuitPoints or any use of source, breaker and wire. The expected positions are
// worked out from where the objects are placed, so changing a placement means working out the
// bands and the results again.
class SelectionTest : public EditorFixture
{
protected:
    // A source at 100,100 feeding an element Q at 100,300 through cable К1 (V160|H-10|).
    void BuildFeeder()
    {
        const Feeder feeder = PlaceFeeder();
        source = feeder.source;
        breaker = feeder.breaker;
        wire = feeder.cable;
        // Drops what placing the feeder reported, so that later checks see only the messages of
        // their own steps.
        host.Clear();
    }

    // The feeder's two short-circuit points: one linked to Q at 130,330, one on the cable at
    // 125,200.
    std::pair<TElem *, TElem *> AddShortCircuitPoints()
    {
        TElem *onElement = Scheme().Elems().AddElem(Kind("КЗ"), {130, 330});
        // The link is made from both sides, a new pin on each element pointing at the other. The
        // offset 30,30 from the breaker's position 100,300 gives 130,330, where the point stands.
        breaker->SetPinLink(breaker->AddPin({30, 30}), onElement);
        onElement->SetPinLink(onElement->AddPin({1, 1}), breaker);
        TElem *onWire = Scheme().Elems().AddElem(Kind("КЗ"), {125, 200});
        onWire->SetPinLink(onWire->AddPin({1, 1}), wire);
        // A wire refers back to its point through SetShortPoint, where an element uses a pin.
        wire->SetShortPoint(onWire);
        return {onElement, onWire};
    }

    // Null until BuildFeeder has run; the objects belong to the scheme.
    TElem *source = nullptr;
    TElem *breaker = nullptr;
    TWire *wire = nullptr;
};

TEST_F(SelectionTest, AWindowBandCatchesOnlyWhatLiesWhollyInside)
{
    TElem *motor = Place("М", {300, 100});
    TElem *qf = Place("Q", {100, 100});
    Drag({90, 90}, {200, 200});
    EXPECT_TRUE(qf->IsSelected());
    EXPECT_FALSE(motor->IsSelected());
    EXPECT_EQ(host.status, "Выбрано примитивов: 1");
    EXPECT_FALSE(editor->IsBanding());
    // Touching the motor's outline from left to right is not enough.
    Drag({250, 90}, {320, 200});
    EXPECT_FALSE(motor->IsSelected());
    EXPECT_TRUE(Selected().IsEmpty()) << "a band without Ctrl starts a new selection";
    EXPECT_MODEL_SOUND(Scheme());
}

TEST_F(SelectionTest, ACrossingBandCatchesWhatItTouches)
{
    TElem *motor = Place("М", {300, 100});
    TElem *qf = Place("Q", {100, 100});
    // Sent as separate events because the band's ends are read between the press and the release.
    // The drag goes from x 340 to 320, right to left, which is what makes the band a crossing one,
    // and BandStart stays at the pressed point instead of becoming the top left corner.
    editor->MouseDown(MouseButton::Left, {}, {340, 125});
    editor->MouseMove({}, {320, 95});
    EXPECT_EQ(editor->BandStart(), (Point {340, 125}));
    EXPECT_EQ(editor->BandEnd(), (Point {320, 95}));
    editor->MouseUp(MouseButton::Left, {}, {320, 95});
    EXPECT_TRUE(motor->IsSelected());
    EXPECT_FALSE(qf->IsSelected());
}

TEST_F(SelectionTest, AWireIsCaughtWhollyByAWindowBandAndByAnySegmentInACrossingOne)
{
    BuildFeeder();
    // Around the vertical segment only, from left to right: not the whole wire.
    Drag({110, 145}, {130, 295});
    EXPECT_FALSE(wire->IsSelected());
    // The cable runs from 120,140 down to 120,300 and then left to 110,300. This band, 95 to 130
    // by 135 to 305, holds all of it; the one before covered only y 145 to 295 and missed both
    // ends.
    Drag({95, 135}, {130, 305});
    EXPECT_TRUE(wire->IsSelected());
    // From right to left over the vertical segment alone.
    Drag({130, 200}, {115, 210});
    EXPECT_TRUE(wire->IsSelected());
    EXPECT_EQ(Selected().Count(), 1);
}

TEST_F(SelectionTest, ShiftBandDeselectsAndCtrlBandAdds)
{
    TElem *motor = Place("М", {300, 100});
    TElem *qf = Place("Q", {100, 100});
    Drag({90, 90}, {200, 200});
    Drag({290, 90}, {400, 200}, {.ctrl = true});
    EXPECT_TRUE(qf->IsSelected());
    EXPECT_TRUE(motor->IsSelected());
    EXPECT_EQ(host.status, "Выбрано примитивов: 2");
    // With Ctrl held as well, Shift takes the motor out, while Q, outside the band, stays
    // selected.
    Drag({290, 90}, {400, 200}, {.shift = true, .ctrl = true});
    EXPECT_TRUE(qf->IsSelected());
    EXPECT_FALSE(motor->IsSelected());
    EXPECT_MODEL_SOUND(Scheme());
}

TEST_F(SelectionTest, AClickWithoutMovementSelectsNothing)
{
    TElem *qf = Place("Q", {100, 100});
    qf->SetSelected(true);
    // The mouse does move here, but only downwards, so the band has no width and catches nothing,
    // while the plain press still drops the earlier selection.
    Drag({50, 50}, {50, 250});
    EXPECT_TRUE(Selected().IsEmpty()) << "a band of zero width";
    EXPECT_EQ(host.status, "");
    qf->SetSelected(true);
    LeftClick({50, 50}, {.ctrl = true});
    EXPECT_TRUE(qf->IsSelected()) << "Ctrl keeps the selection";
}

TEST_F(SelectionTest, ARightPressCancelsTheBand)
{
    Place("Q", {100, 100});
    editor->MouseDown(MouseButton::Left, {}, {90, 90});
    editor->MouseMove({}, {200, 200});
    editor->MouseDown(MouseButton::Right, {}, {200, 200});
    EXPECT_FALSE(editor->IsBanding());
    editor->MouseUp(MouseButton::Right, {}, {200, 200});
    // Both releases arrive after the cancel and must not finish the band: the same rectangle would
    // catch Q, as the window band test shows.
    editor->MouseUp(MouseButton::Left, {}, {200, 200});
    EXPECT_TRUE(Selected().IsEmpty());
    EXPECT_EQ(Scheme().Elems().Count(), 1) << "the cancelling press places nothing";
}

TEST_F(SelectionTest, SelectAllTakesEveryObjectAndSwitchesTheCommands)
{
    BuildFeeder();
    Place("М", {300, 300});
    DrawWire("К", {130, 150}, {315, 290});
    ChooseDecoration("надпись");
    RightClick({500, 500});
    ASSERT_TRUE(editor->Target().IsVisible());
    host.Clear();
    SelectAll(Scheme());
    // The feeder's two elements and cable, the motor, the second wire and the inscription make
    // six.
    EXPECT_EQ(Selected().Count(), 6);
    EXPECT_EQ(host.StatusTexts(),
        (std::vector<std::string> {"Выделение всех примитивов...", "Выбрано примитивов: 6"}));
    EXPECT_EQ(editorHost.selectionCommands, true);
    EXPECT_FALSE(editor->Target().IsVisible());
    EXPECT_EQ(host.busyDepth, 0);
    EXPECT_MODEL_SOUND(Scheme());

    Selected().ClearSelection();
    EXPECT_EQ(editorHost.selectionCommands, false);
    // The selection only hides the cross cursor; clearing it brings the cursor back without
    // another click.
    EXPECT_TRUE(editor->Target().IsVisible());
    EXPECT_MODEL_SOUND(Scheme());
}

TEST_F(SelectionTest, ClearingAnEmptySelectionStillDisablesTheCommandsAndClearsTheStatus)
{
    host.ShowStatus("что-то");
    // Both values are set to something the call has to overwrite, so the test fails if clearing an
    // empty selection returns early without telling the host.
    editorHost.selectionCommands = true;
    Selected().ClearSelection();
    EXPECT_EQ(editorHost.selectionCommands, false);
    EXPECT_EQ(host.status, "");
}

TEST_F(SelectionTest, MovingBothEndsAndTheWireMovesTheWireOnceAsAWhole)
{
    BuildFeeder();
    const std::string bits = SegmentLine(*wire);
    SelectAll(Scheme());
    Selected().MoveBy({10, 5});
    // The wire can be reached three ways, through its own selection and through either end. One
    // shift takes 120,140 to 130,145; a second would put it at 140,150.
    EXPECT_EQ(wire->Pos(), (Point {130, 145}));
    EXPECT_EQ(SegmentLine(*wire), bits);
    EXPECT_EQ(breaker->Pos(), (Point {110, 305}));
    EXPECT_MODEL_SOUND(Scheme());

    // The same with the wire left out of the selection: it moves with its start element.
    wire->SetSelected(false);
    Selected().MoveBy({10, 5});
    EXPECT_EQ(wire->Pos(), (Point {140, 150}));
    EXPECT_EQ(SegmentLine(*wire), bits);
    EXPECT_MODEL_SOUND(Scheme());
}

TEST_F(SelectionTest, MovingOneEndReshapesTheWireAndKeepsTheOtherEnd)
{
    BuildFeeder();
    breaker->SetSelected(true);
    Selected().MoveBy({30, 0});
    EXPECT_EQ(wire->Pos(), (Point {120, 140}));
    // Points are counted from 0, the start, so the point numbered SegmentCount is the wire's end.
    // It must follow pin 1, which goes from 110,300 to 140,300, while the start stays at 120,140.
    EXPECT_EQ(wire->PointAt(wire->SegmentCount()), breaker->PinAbsPos(1));
    EXPECT_EQ(breaker->PinAbsPos(1), (Point {140, 300}));
    EXPECT_MODEL_SOUND(Scheme());
}

TEST_F(SelectionTest, ShortCircuitPointsFollowTheirElementAndTheirWire)
{
    BuildFeeder();
    const auto [onElement, onWire] = AddShortCircuitPoints();
    ASSERT_EQ(::velmora::test::ModelViolations(Scheme()), "");

    breaker->SetSelected(true);
    Selected().MoveBy({0, 20});
    EXPECT_EQ(onElement->Pos(), (Point {130, 350}));
    EXPECT_EQ(onWire->Pos(), (Point {125, 200})) << "the wire itself stays";
    Selected().ClearSelection();

    wire->SetSelected(true);
    // Only the wire is selected now, so its point goes from 125,200 to 120,200, while the other
    // point keeps the 130,350 it got from the breaker's move.
    Selected().MoveBy({-5, 0});
    EXPECT_EQ(onWire->Pos(), (Point {120, 200}));
    EXPECT_EQ(onElement->Pos(), (Point {130, 350}));
    EXPECT_MODEL_SOUND(Scheme());
}

// With every element and wire selected nothing stays behind, and the move takes a shorter way
// than asking each object about its neighbours: every object, its labels, pins, segments and
// short-circuit points must land where the general walk puts them.
TEST_F(SelectionTest, MovingEverythingPutsEachObjectWhereMovingThemAllButOneDoes)
{
    BuildFeeder();
    const std::pair<TElem *, TElem *> points = AddShortCircuitPoints();
    TElem *onElement = points.first;
    TElem *onWire = points.second;
    // Linked to nothing and far away, this element is there to be left unselected, which keeps the
    // first move on the general walk. It is not listed in places, because it moves in only one of
    // the two runs.
    TElem *stray = Scheme().Elems().AddElem(Kind("Q"), {2000, 2000});
    const auto places = [&] {
        std::string text;
        const auto add
            = [&text](Point p) { text += std::to_string(p.x) + "," + std::to_string(p.y) + " "; };
        for (const TElem *elem : {source, breaker, onElement, onWire}) {
            add(elem->Pos());
            for (int i = 1; i <= elem->LabelCount(); ++i) {
                add(elem->Label(i).pos);
            }
            for (int n = 1; n <= elem->PinCount(); ++n) {
                add(elem->PinAbsPos(n));
            }
        }
        for (int n = 0; n <= wire->SegmentCount(); ++n) {
            add(wire->PointAt(n));
        }
        return text;
    };
    SelectAll(Scheme());
    stray->SetSelected(false);
    Selected().MoveBy({10, 5});
    const std::string walked = places();
    // Moving back lets both runs start from the same places; without it the second text would be
    // off by 10,5.
    Selected().MoveBy({-10, -5});

    stray->SetSelected(true);
    Selected().MoveBy({10, 5});
    EXPECT_EQ(places(), walked);
    EXPECT_EQ(stray->Pos(), (Point {2010, 2005}));
    EXPECT_MODEL_SOUND(Scheme());
}

TEST_F(SelectionTest, FindByNameSkipsDecorations)
{
    ChooseDecoration("надпись");
    RightClick({500, 500});
    TElem *qf = Place("Q", {100, 100});
    // The inscription is selected before Q1, so the search has to pass over it. The name must
    // match whole: "Q" does not find Q1.
    Scheme().Decorations().front()->SetSelected(true);
    qf->SetSelected(true);
    EXPECT_EQ(Selected().FindByName("Q1"), qf);
    EXPECT_EQ(Selected().FindByName("TInscription"), nullptr);
    EXPECT_EQ(Selected().FindByName("Q"), nullptr);
}

// An object of a class the scheme does not keep: neither a primitive nor a decoration.
class Stranger : public TSchemeObject
{
public:
    // The refusal message quotes this name; the other overrides are there so that the class can be
    // instantiated.
    std::string ClassName() const override { return "TStranger"; }
    Point Pos() const override { return {}; }
    Rect BoundsRect() const override { return {}; }
    void MoveTo(Point) override { }
    std::string HeaderText() const override { return "stranger"; }
    void WriteText(std::vector<std::string> &, bool) const override { }
    std::string ReadText(TLineSource &, bool) override { return {}; }
    void SetSelected(bool) override { }
};

TEST_F(SelectionTest, RefusesNoObjectAndObjectsOfOtherClasses)
{
    Stranger stranger;
    EXPECT_EQ(Selected().AddControl(nullptr), 0);
    EXPECT_EQ(Selected().AddControl(&stranger), 0);
    EXPECT_TRUE(Selected().IsEmpty());
    ASSERT_EQ(host.Messages(),
        (std::vector<std::string> {
            "Выделение пустого объекта!", "Выделение объекта недопустимого класса: TStranger"}));
    EXPECT_EQ(host.LastMessage()->title, "Выделение");
    EXPECT_EQ(host.LastMessage()->kind, MsgKind::Error);
    // Still without a value: a refused object does not switch the commands either way.
    EXPECT_EQ(editorHost.selectionCommands, std::nullopt);
}

TEST_F(SelectionTest, SelectingHidesThePinFrame)
{
    TElem *qf = Place("Q", {100, 100});
    Choose("К");
    MoveMouse({110, 150});
    ASSERT_EQ(editor->FramedControl(), qf);
    qf->SetSelected(true);
    EXPECT_EQ(editor->FramedControl(), nullptr);
    // One pixel further is a new mouse event, at a place where the frame would otherwise appear
    // again; this shows that the selection holds it back and did not just remove it once.
    MoveMouse({110, 151});
    EXPECT_EQ(editor->FramedControl(), nullptr) << "no frame while something is selected";
}

} // namespace
} // namespace velmora::test
