// Editing sessions on the scheme surface, engine level: clicks at scheme points go through the
// editor's hit-testing exactly as the window forwards them; the saved text and the model rules
// are checked after the steps. Geometry of the small library: source Г 40 x 40, element Q
// 20 x 40 (a mark at 25,5), consumer М 30 x 30, cable К (a mark at 0,-12), point КЗ 10 x 10.

#include "support/EditorFixtures.h"
#include "support/ModelInvariants.h"

#include <functional>

namespace velmora::test {
namespace {

// Adds nothing to EditorFixture; it gives the tests a suite name of their own.
class MouseEditing : public EditorFixture
{ };

TEST_F(MouseEditing, PlacesAnElementAtThePressAndRecordsItsCreation)
{
    TElem *source = Place("Г", {100, 100});
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->Pos(), (Point {100, 100}));
    EXPECT_FALSE(editor->IsSaved());
    // The host's panels are written by the editor itself: the changed mark, the number of elements
    // and the place of the press.
    EXPECT_EQ(editorHost.savedPanel, "Изм");
    EXPECT_EQ(editorHost.elemsPanel, "1");
    EXPECT_EQ(editorHost.coordPanel, "100,100");
    EXPECT_EQ(editor->Target().Centre(), (Point {100, 100}));
    EXPECT_EQ(editor->History().Count(), 1);
    EXPECT_MODEL_SOUND(Scheme());
}

TEST_F(MouseEditing, WarnsAboutEntriesThatPlaceNothing)
{
    struct Case
    {
        const char *name;
        std::optional<TKindEntry> entry;
        MsgKind kind;
        std::string text;
    };
    // An entry can be missing, can carry a word without a kind, or can carry a kind that cannot be
    // placed by itself. Each has its own text, and the last is information, not a warning.
    const std::vector<Case> cases = {
        {"empty kind selector", std::nullopt, MsgKind::Warning,
            "Нет установленных типов примитивов"},
        {"unknown decoration word", TKindEntry {"облако", nullptr}, MsgKind::Warning,
            "Непонятное имя типа"},
        {"assembly", TKindEntry {"Сборка", library.KindOfId("СБ")}, MsgKind::Information,
            "Создать сборку можно только на базе элемента"},
    };
    for (const Case &c : cases) {
        // Emptying the host first makes sure that the last message belongs to this case.
        host.Clear();
        editorHost.entry = c.entry;
        RightClick({50, 50});
        ASSERT_NE(host.LastMessage(), nullptr) << c.name;
        EXPECT_EQ(host.LastMessage()->kind, c.kind) << c.name;
        EXPECT_EQ(host.LastMessage()->title, "Вставка") << c.name;
        EXPECT_EQ(host.LastMessage()->text, c.text) << c.name;
        EXPECT_TRUE(Scheme().IsEmpty()) << c.name;
        // A refused entry must leave the saved flag set, which also lets the cases share one
        // editor.
        EXPECT_TRUE(editor->IsSaved()) << c.name;
    }
}

TEST_F(MouseEditing, PlacesEveryDecorationByItsEntryText)
{
    for (const char *word : {"надпись", "абзац", "рамка", "таблица", "рисунок"}) {
        ChooseDecoration(word);
        // The count before the press sets the height, so the presses go to y = 30, 230, 430 and
        // on; the frame, third in the list, is at 430.
        RightClick({20, 30 + 200 * static_cast<int>(Scheme().Decorations().size())});
    }
    ASSERT_EQ(Scheme().Decorations().size(), 5u) << host.Dump();
    EXPECT_EQ(Scheme().Decorations()[2]->Keyword(), "рамка");
    EXPECT_EQ(Scheme().Decorations()[2]->Pos(), (Point {20, 430}));
    EXPECT_EQ(editor->History().Count(), 5);
    EXPECT_FALSE(editor->IsSaved());
}

// A source feeding an element: the wire starts at a new output pin where the frame's marker
// is and ends at a new input pin of the element.
TEST_F(MouseEditing, WiresAnOutputToAnInputWithEveryStatusText)
{
    TElem *source = Place("Г", {100, 100});
    TElem *breaker = Place("Q", {100, 300});
    Choose("К");
    // Below the source: the marker sits on the bottom edge of its frame.
    MoveMouse({120, 150});
    EXPECT_EQ(editor->FramedControl(), source);
    RightClick({120, 150});
    ASSERT_TRUE(editor->IsWiring());
    EXPECT_EQ(editorHost.cursor, EditorCursor::UpArrow);
    EXPECT_EQ(host.status, "Начало провода");
    TWire *wire = editor->CurrentWire();
    ASSERT_NE(wire, nullptr);
    // The press that starts the wire also creates the pin, and pin and wire name each other before
    // the wire has an end. The pin's 20,40 is the middle of the source's bottom edge.
    EXPECT_EQ(source->PinCount(), 1);
    EXPECT_EQ(source->PinPos(1), (Point {20, 40}));
    EXPECT_EQ(source->PinLink(1), wire);
    EXPECT_EQ(wire->StartElem(), source);
    EXPECT_EQ(editor->History().Count(), 2) << "the wire is recorded only when finished";
    EXPECT_MODEL_SOUND(Scheme());

    // Above the element: its frame's top edge.
    MoveMouse({110, 290});
    EXPECT_EQ(editor->FramedControl(), breaker);
    // Until it is finished the wire's last point follows the mouse, here 10 above the element.
    EXPECT_EQ(wire->PointAt(wire->SegmentCount()), (Point {110, 290}));
    LeftClick({110, 290});
    EXPECT_FALSE(editor->IsWiring());
    EXPECT_EQ(editorHost.cursor, EditorCursor::Cross);
    EXPECT_EQ(host.status, "Конец провода");
    EXPECT_EQ(breaker->PinCount(), 1);
    EXPECT_EQ(breaker->PinPos(1), (Point {10, 0}));
    EXPECT_EQ(breaker->PinLink(1), wire);
    EXPECT_EQ(wire->EndElem(), breaker);
    // Finishing moves the last point from the mouse at y = 290 to the new pin at 100 + 10, 300 + 0
    // = 110,300.
    EXPECT_EQ(wire->PointAt(wire->SegmentCount()), (Point {110, 300}));
    EXPECT_EQ(editor->History().Count(), 3);
    EXPECT_MODEL_SOUND(Scheme());

    // The route reads from the wire's start at 120,140: V160 goes down to 120,300 and H-10 goes
    // left to the pin at 110,300. In the links, К1 names Г1 and then Q1, its start and its end.
    const std::vector<std::string> expected = {"[примитивы]", "100,100:Г:Г1", "U=0.4", "S=0",
        "140,100/" + FlagBytes(false, true, true), "100,140/" + FlagBytes(false, true, false),
        "20,40|", "100,300:Q:Q1", "U=0.4", "МАРКА=не определен", "Z=0",
        "125,305/" + FlagBytes(false, true, true), "10,0|", "120,140:К:К1", "L=0", "NP=1",
        "МАРКА=не определен", "120,128/" + FlagBytes(false, true, true), "V160|H-10|", "[ссылки]",
        "Г1:", "К1", "Q1:", "К1", "К1:", "Г1", "Q1", "-"};
    EXPECT_EQ(SavedLines(), expected) << SavedText();
}

TEST_F(MouseEditing, ARightClickWhileWiringFixesABendAndTheWireStaysOrthogonal)
{
    Place("Г", {100, 100});
    TElem *consumer = Place("М", {300, 300});
    Choose("К");
    MoveMouse({120, 150});
    RightClick({120, 150});
    TWire *wire = editor->CurrentWire();
    ASSERT_NE(wire, nullptr);
    // The count is taken after the first press, so the checks below see only what each bend adds.
    const int start = wire->SegmentCount();
    MoveMouse({120, 200});
    RightClick({120, 200});
    EXPECT_EQ(wire->SegmentCount(), start + 1);
    MoveMouse({250, 200});
    RightClick({250, 200});
    EXPECT_EQ(wire->SegmentCount(), start + 2);
    // Segments are numbered from 1 and each is compared with the next, so the loop stops one short
    // of the last.
    for (int n = 1; n < wire->SegmentCount(); ++n) {
        EXPECT_NE(wire->Segment(n)->IsVertical(), wire->Segment(n + 1)->IsVertical())
            << "segment " << n;
    }
    MoveMouse({315, 290});
    LeftClick({315, 290});
    EXPECT_EQ(wire->EndElem(), consumer);
    // The click was at y = 290, above the consumer's top edge at 300; the wire has to end on the
    // pin, not at the click.
    EXPECT_EQ(wire->PointAt(wire->SegmentCount()), consumer->PinAbsPos(1));
    EXPECT_MODEL_SOUND(Scheme());
}

TEST_F(MouseEditing, OnAnElementWithoutPinsTheFirstPressDefinesItsInput)
{
    TElem *breaker = Place("Q", {100, 100});
    Choose("К");
    MoveMouse({110, 150});
    // The first pin of a switch is its input, and a wire may not start there. The press therefore
    // only creates the pin and tells the user to begin at an output.
    RightClick({110, 150});
    EXPECT_FALSE(editor->IsWiring());
    EXPECT_EQ(host.status, "Начинать нужно с выхода элемента");
    EXPECT_EQ(breaker->PinCount(), 1);
    EXPECT_EQ(breaker->KindOfPin(1), PinKind::Input);
    EXPECT_EQ(Scheme().Wires().Count(), 0);

    // The same press again adds pin 2, an output, and the wire starts from it.
    RightClick({110, 150});
    EXPECT_TRUE(editor->IsWiring());
    EXPECT_EQ(host.status, "Начало провода");
    EXPECT_EQ(breaker->PinCount(), 2);
    EXPECT_EQ(breaker->KindOfPin(2), PinKind::Output);
    EXPECT_MODEL_SOUND(Scheme());
}

TEST_F(MouseEditing, AWireCannotEndAtAnOutput)
{
    Place("Г", {100, 100});
    Place("Г", {300, 100});
    Choose("К");
    MoveMouse({120, 150});
    RightClick({120, 150});
    MoveMouse({320, 150});
    LeftClick({320, 150});
    EXPECT_TRUE(editor->IsWiring()) << "the user may try another element";
    EXPECT_EQ(host.status, "Нельзя соединить два выхода");
    EXPECT_EQ(editorHost.beeps, 1);
    // The refused click must not leave a pin on the second source.
    EXPECT_EQ(Scheme().Elems().Elem(1).PinCount(), 0);
    EXPECT_MODEL_SOUND(Scheme());
}

TEST_F(MouseEditing, AWireEndsOnlyAtAFreeInput)
{
    Place("Г", {100, 100});
    Place("Г", {200, 100});
    TElem *breaker = Place("Q", {100, 300});
    DrawWire("К", {120, 150}, {110, 290});
    // The first cable has taken the breaker's only input, which is what makes the second one fail.
    ASSERT_EQ(breaker->PinLink(1), &Scheme().Wires().Wire(0));
    MoveMouse({220, 150});
    RightClick({220, 150});
    MoveMouse({110, 290});
    LeftClick({110, 290});
    EXPECT_TRUE(editor->IsWiring());
    EXPECT_EQ(host.status, "Нельзя соединить два выхода");
    // The refusal neither adds a second pin to the breaker nor drops the wire; the message is the
    // one for two outputs.
    EXPECT_EQ(breaker->PinCount(), 1);
    EXPECT_MODEL_SOUND(Scheme());
}

TEST_F(MouseEditing, AWireFinishesWhenItsElementIsClicked)
{
    Place("Г", {100, 100});
    TElem *breaker = Place("Q", {100, 300});
    Choose("К");
    MoveMouse({120, 150});
    RightClick({120, 150});
    MoveMouse({110, 290});
    // On the picture itself: the element's handler hands the press to the wire.
    LeftClick({110, 320});
    EXPECT_FALSE(editor->IsWiring());
    EXPECT_EQ(breaker->PinLink(1), &Scheme().Wires().Wire(0));
    // The press ended the wire and must not also select the element it fell on.
    EXPECT_TRUE(Scheme().Selection().IsEmpty());
    EXPECT_MODEL_SOUND(Scheme());
}

TEST_F(MouseEditing, TheWireEndsAtTheElementUnderTheMouseEvenOverItsPicture)
{
    Place("Г", {100, 100});
    TElem *near = Place("Q", {100, 300});
    TElem *far = Place("Q", {400, 300});
    Choose("К");
    MoveMouse({120, 150});
    RightClick({120, 150});
    MoveMouse({110, 290});
    // The near element has to be framed first, otherwise the jump to the far one would not show
    // that the frame changes over.
    ASSERT_EQ(editor->FramedControl(), near);
    // Straight onto the far element's picture, and a click there.
    MoveMouse({410, 320});
    EXPECT_EQ(editor->FramedControl(), far);
    EXPECT_EQ(editorHost.cursor, EditorCursor::UpArrow);
    LeftClick({410, 320});
    EXPECT_EQ(far->PinLink(1), &Scheme().Wires().Wire(0));
    // Being framed on the way leaves no trace: a pin is made only by the click.
    EXPECT_EQ(near->PinCount(), 0);
    EXPECT_MODEL_SOUND(Scheme());
}

TEST_F(MouseEditing, DeactivatingTheWindowDestroysTheUnfinishedWireAndItsPin)
{
    TElem *source = Place("Г", {100, 100});
    Choose("К");
    MoveMouse({120, 150});
    RightClick({120, 150});
    ASSERT_TRUE(editor->IsWiring());
    // The source's pin was created together with the wire, so both must go; a pin left behind
    // would name a wire that no longer exists.
    editor->FormDeactivate();
    EXPECT_FALSE(editor->IsWiring());
    EXPECT_EQ(editor->CurrentWire(), nullptr);
    EXPECT_EQ(Scheme().Wires().Count(), 0);
    EXPECT_EQ(source->PinCount(), 0);
    EXPECT_MODEL_SOUND(Scheme());
}

TEST_F(MouseEditing, ARightPressWithAWireKindAndNoFramedElementDoesNothing)
{
    Choose("К");
    MoveMouse({10, 10});
    RightClick({10, 10});
    EXPECT_FALSE(editor->IsWiring());
    EXPECT_TRUE(Scheme().IsEmpty());
    // With no element to start from, the press is passed over without a warning.
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
}

TEST_F(MouseEditing, NoElementIsFramedFarAwayOrForOtherKinds)
{
    Place("Q", {100, 100});
    // The point is added through the model and not by a press, so it stands alone without a link
    // to the element.
    Scheme().Elems().AddElem(Kind("КЗ"), {150, 150});
    Choose("К");
    // The element's centre is at 110,120, so y = 1120 is exactly 1000 away and no longer framed,
    // while 1119 is 999 away and is.
    MoveMouse({110, 1120});
    EXPECT_EQ(editor->FramedControl(), nullptr) << "1000 pixels or more away";
    MoveMouse({110, 1119});
    EXPECT_EQ(editor->FramedControl(), &Scheme().Elems().Elem(0));
    // The mouse is next to the point, yet the frame stays on the farther switch.
    MoveMouse({155, 170});
    EXPECT_EQ(editor->FramedControl(), &Scheme().Elems().Elem(0))
        << "short-circuit points are never framed";
    // The mouse is only 20 below the switch, but the chosen kind is neither a wire nor a
    // short-circuit point, so nothing is framed.
    Choose("Q");
    MoveMouse({110, 160});
    EXPECT_EQ(editor->FramedControl(), nullptr);
}

TEST_F(MouseEditing, ShortCircuitPointsGoOnTheElementThenOnceOnEachWire)
{
    const Feeder feeder = PlaceFeeder();
    TElem *breaker = feeder.breaker;
    TWire *wire = feeder.cable;
    // The feeder's own steps are in the history already; only what the points add is of interest.
    const int historyBefore = editor->History().Count();
    host.Clear();

    Choose("КЗ");
    MoveMouse({130, 320});
    ASSERT_EQ(editor->FramedControl(), breaker);
    RightClick({130, 320});
    ASSERT_EQ(Scheme().Elems().Count(), 3);
    TElem &onElement = Scheme().Elems().Elem(2);
    // The press on the breaker's right side creates pin 2, and the point is placed on that pin and
    // linked with it both ways.
    EXPECT_EQ(breaker->PinCount(), 2);
    EXPECT_EQ(breaker->PinLink(2), &onElement);
    EXPECT_EQ(onElement.Pos(), breaker->PinAbsPos(2));
    EXPECT_EQ(onElement.PinLink(1), breaker);
    EXPECT_MODEL_SOUND(Scheme());

    // Near pin 1, which leads to the wire.
    MoveMouse({104, 296});
    RightClick({104, 296});
    ASSERT_EQ(Scheme().Elems().Count(), 4);
    TElem &onWire = Scheme().Elems().Elem(3);
    // A point on a wire uses the wire's ShortPoint and needs no new pin on the element; it stays
    // where the press was.
    EXPECT_EQ(wire->ShortPoint(), &onWire);
    EXPECT_EQ(onWire.Pos(), (Point {104, 296}));
    EXPECT_EQ(onWire.PinLink(1), wire);
    EXPECT_MODEL_SOUND(Scheme());

    // The wire's ShortPoint is taken now, so the same press adds nothing.
    RightClick({104, 296});
    EXPECT_EQ(Scheme().Elems().Count(), 4) << "one point per wire";
    EXPECT_EQ(editor->History().Count(), historyBefore) << "points are not recorded";
    EXPECT_FALSE(editor->IsSaved());
}

TEST_F(MouseEditing, APressOnTheCrossCursorReachesTheSurface)
{
    Choose("Q");
    RightClick({10, 10});
    ASSERT_EQ(Scheme().Elems().Count(), 1) << "the target sits at 10,10 after showing";
}

// One whole session: every step is a user gesture, the model stays sound after each, and the
// scheme saved at the end is exactly what the gestures built.
// Gestures that no step records still change the scheme: after one, no undo or redo gives the
// saved file back, so coming back to the saved position does not clear the mark.
TEST_F(MouseEditing, AGestureOutsideTheHistoryKeepsTheSchemeChangedThroughUndoAndRedo)
{
    struct Case
    {
        const char *what;
        // On an element Q placed with its top-left corner at x,300, and a frame at x,100.
        std::function<void(int x)> gesture;
    };
    const Case cases[] = {
        {"the element's label dragged alone",
            [&](int x) {
                Drag({x + 30, 310}, {x + 40, 300});
            }},
        {"the frame widened",
            [&](int x) {
                Drag({x + 98, 150}, {x + 120, 150});
            }},
    };
    int x = 100;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ChooseDecoration("рамка");
        RightClick({x, 100});
        Place("Q", {x, 300});
        // The consumer is there to be undone: its placing is the last step before the save, so one
        // step back leaves the saved position.
        Place("М", {x + 200, 600});
        editor->SetSaved(true);
        editor->History().Replay(-1);
        ASSERT_FALSE(editor->IsSaved()) << "undone past the save";
        const std::string before = SavedText();
        c.gesture(x);
        ASSERT_NE(SavedText(), before) << "the gesture changed nothing";
        editor->History().Replay(1);
        // Nothing is left to redo, so the flag is read as far forward as the history goes.
        ASSERT_EQ(editor->History().UndoneCount(), 0);
        EXPECT_FALSE(editor->IsSaved());
        EXPECT_EQ(editorHost.savedPanel, "Изм");
        // The scheme is not cleared between the cases; the shift keeps the new primitives away
        // from the earlier ones.
        x += 500;
    }
}

// Every drag that changes the scheme is one named step: undo gives back the text before it
// and, from a saved scheme, the saved state; redo gives back the text after it. The scene is
// the session's below: a source, an element, a consumer, two cables, the second bent.
TEST_F(MouseEditing, EveryDragIsOneNamedStepUndoneAndRedoneExactly)
{
    Place("Г", {100, 100});
    Place("Q", {100, 300});
    Place("М", {300, 500});
    DrawWire("К", {120, 150}, {110, 290});
    Choose("К");
    MoveMouse({110, 350});
    RightClick({110, 350});
    MoveMouse({110, 420});
    RightClick({110, 420});
    // The wire is led right and then down, which gives the second cable a horizontal inner segment
    // at y = 420, the one that is dragged below.
    MoveMouse({315, 420});
    MoveMouse({315, 490});
    LeftClick({315, 490});
    ASSERT_EQ(Scheme().Wires().Count(), 2);

    // The element shows its pin markers while it is selected.
    const auto selectTheElement = [&] { Drag({50, 250}, {200, 360}); };
    struct Case
    {
        const char *step;
        std::function<void()> gesture;
    };
    // The cases build on each other: each ends with its redo, so the segment moved to y = 440 by
    // the second is grabbed there by the last. Pin 2 is at 110,340 and is grabbed 2 pixels to its
    // left.
    const Case cases[] = {
        {"Перемещение метки",
            [&] {
                Drag({130, 310}, {140, 300});
            }},
        {"Перемещение сегмента",
            [&] {
                Drag({200, 420}, {200, 440});
            }},
        {"Перемещение вывода",
            [&] {
                selectTheElement();
                Drag({110, 300}, {105, 300});
            }},
        {"Перемещение вывода",
            [&] {
                selectTheElement();
                Drag({108, 340}, {123, 340});
            }},
        {"Перемещение сегмента",
            [&] {
                Drag({200, 440}, {200, 400});
            }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.step);
        // Saving before each gesture makes the text before it the clean point that the undo has to
        // come back to.
        editor->SetSaved(true);
        const std::string before = SavedText();
        const int steps = editor->History().Count();
        c.gesture();
        const std::string after = SavedText();
        ASSERT_NE(after, before) << "the gesture changed nothing";
        // The pin cases also draw the selecting band, so one added step shows that selecting is
        // not recorded.
        ASSERT_EQ(editor->History().Count(), steps + 1);
        EXPECT_EQ(editor->History().Descriptions().back(), c.step);
        EXPECT_FALSE(editor->IsSaved());
        EXPECT_MODEL_SOUND(Scheme());

        editor->History().Replay(-1);
        EXPECT_EQ(SavedText(), before);
        EXPECT_TRUE(editor->IsSaved()) << "back at the saved scheme";
        EXPECT_EQ(editorHost.savedPanel, "");
        EXPECT_MODEL_SOUND(Scheme());
        editor->History().Replay(1);
        EXPECT_EQ(SavedText(), after);
        EXPECT_FALSE(editor->IsSaved());
        EXPECT_MODEL_SOUND(Scheme());
    }
}

// A label drag whose release never came (the window lost the mouse) is still one step once the
// next press begins something else, and the next drag is a step of its own.
TEST_F(MouseEditing, ADragWithoutItsReleaseEndsAsItsStepAtTheNextPress)
{
    Place("Q", {100, 300});
    const std::string before = SavedText();
    // Press and move come without MouseUp, so the drag is still open when the next Place presses.
    editor->MouseDown(MouseButton::Left, {}, {130, 310});
    editor->MouseMove({}, {140, 300});
    const std::string dragged = SavedText();
    ASSERT_NE(dragged, before);
    Place("Q", {300, 300});
    const std::vector<std::string> steps = editor->History().Descriptions();
    ASSERT_GE(steps.size(), 2u);
    // The drag must be closed before the placing is recorded, which puts it last but one.
    EXPECT_EQ(steps[steps.size() - 2], "Перемещение метки");
    // The first undo takes the second switch away and leaves the dragged label, the next puts the
    // label back.
    editor->History().Replay(-1);
    EXPECT_EQ(SavedText(), dragged);
    editor->History().Replay(-1);
    EXPECT_EQ(SavedText(), before);
}

// A move of the selection from a saved scheme, undone, is the saved scheme again.
TEST_F(MouseEditing, UndoingAMoveFromASavedSchemeComesBackToTheCleanPoint)
{
    Place("Q", {100, 300});
    editor->SetSaved(true);
    const std::string before = SavedText();
    // The press falls on the switch's picture, 100 to 120 by 300 to 340, and not on its label, so
    // the whole element moves 40 to the right.
    Drag({105, 305}, {145, 305});
    ASSERT_NE(SavedText(), before);
    editor->History().Replay(-1);
    EXPECT_EQ(SavedText(), before);
    EXPECT_TRUE(editor->IsSaved());
}

TEST_F(MouseEditing, ASessionOfGesturesEndsInTheExpectedSchemeText)
{
    // Runs a gesture and checks the model straight after it, naming the step; a broken rule is
    // thus reported where it arises, and the session still goes on.
    const auto step = [&](const char *name, const std::function<void()> &gesture) {
        gesture();
        EXPECT_EQ(::velmora::test::ModelViolations(Scheme()), "") << "after " << name;
    };
    step("place a source", [&] { Place("Г", {100, 100}); });
    step("place an element", [&] { Place("Q", {100, 300}); });
    step("place a consumer", [&] { Place("М", {300, 500}); });
    step("wire the source to the element", [&] { DrawWire("К", {120, 150}, {110, 290}); });
    step("start a wire at the element's bottom", [&] {
        Choose("К");
        MoveMouse({110, 350});
        RightClick({110, 350});
    });
    step("bend it", [&] {
        MoveMouse({110, 420});
        RightClick({110, 420});
    });
    step("finish it at the consumer", [&] {
        MoveMouse({315, 420});
        MoveMouse({315, 490});
        LeftClick({315, 490});
    });
    // The press right of the consumer gives it pin 2 at 30,15, in the middle of its right edge,
    // with the point on it.
    step("a short-circuit point on the consumer", [&] {
        Choose("КЗ");
        MoveMouse({340, 515});
        RightClick({340, 515});
    });
    step("drag the consumer's wire's inner segment", [&] { Drag({200, 420}, {200, 440}); });
    // Moving the consumer by 20 has to take along its short-circuit point, from 330,515 to
    // 350,515, and the end of the wire.
    step("select the consumer and move it", [&] { Drag({315, 515}, {335, 515}); });
    step("drag the element's label alone", [&] { Drag({130, 310}, {140, 300}); });
    step("band-select the source and the element", [&] { Drag({50, 50}, {200, 360}); });
    // The band selected both; the source is taken out again so that the pin drag below works on
    // the element alone.
    step("ctrl-toggle the source off", [&] { LeftClick({110, 110}, {.ctrl = true}); });
    step("drag a pin of the selected element", [&] { Drag({110, 300}, {105, 300}); });
    step("place a frame and widen it", [&] {
        ChooseDecoration("рамка");
        RightClick({600, 100});
        Drag({698, 150}, {720, 150});
    });
    EXPECT_FALSE(editor->IsSaved());
    const std::string on = FlagBytes(false, true, true);
    // The numbers follow from the gestures. The label at 125,305 moved by 10,-10 to 135,295. Pin 1
    // moved from 10,0 to 5,0, so К1 goes H-15 from 120 to 105. К2 starts at 110,340, goes down 100
    // to the dragged segment at 440, right 225 to the moved consumer's pin at 335, and down 60 to
    // 500. The frame from 600 to 720 is 120 wide.
    const std::vector<std::string> expected = {"[примитивы]", "100,100:Г:Г1", "U=0.4", "S=0",
        "140,100/" + on, "100,140/" + FlagBytes(false, true, false), "20,40|", "100,300:Q:Q1",
        "U=0.4", "МАРКА=не определен", "Z=0", "135,295/" + on, "5,0|10,40|", "320,500:М:М1", "P=0",
        "COS=0", "КОЛ=3", "15,0|30,15|", "350,515:КЗ:КЗ1", "1,1|", "120,140:К:К1", "L=0", "NP=1",
        "МАРКА=не определен", "120,128/" + on, "V160|H-15|", "110,340:К:К2", "L=0", "NP=1",
        "МАРКА=не определен", "110,328/" + on, "V100|H225|V60|", "600,100:рамка", "120", "100", "1",
        "0", "[ссылки]", "Г1:", "К1", "Q1:", "К1", "К2", "М1:", "К2", "КЗ1", "КЗ1:", "М1",
        "К1:", "Г1", "Q1", "-", "К2:", "Q1", "М1", "-"};
    EXPECT_EQ(SavedLines(), expected) << SavedText();
}

} // namespace
} // namespace velmora::test
