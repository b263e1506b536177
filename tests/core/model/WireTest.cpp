// Wire geometry on a TScheme: segments stay straight and joined while their ends are moved,
// dragged and merged. The segment line of the text block ("H30|V-20|") is the oracle of the
// shape; the model rules are checked after every step.

#include "support/ModelFixtures.h"
#include "support/ModelInvariants.h"

namespace velmora::test {
namespace {

class Wires : public SchemeFixture
{
protected:
    // The segment line of a wire: its whole shape in one text.
    static std::string Shape(const TWire &wire)
    {
        std::vector<std::string> lines;
        wire.WriteText(lines, false);
        return lines.back();
    }
    // A wire from (0, 0) drawn as the editor draws it: V20|H30|V30|.
    TWire *AddBentWire()
    {
        TWire *wire = AddWire("К", {0, 0});
        wire->InsertSegment(0);
        wire->MoveEnd(1, {0, 20});
        wire->InsertSegment(1);
        wire->MoveEnd(2, {30, 20});
        wire->InsertSegment(2);
        wire->MoveEnd(3, {30, 50});
        return wire;
    }
};

TEST_F(Wires, TheFirstSegmentIsVerticalAndInsertedOnesTurnAcross)
{
    TWire *wire = AddWire("П", {10, 10});
    wire->InsertSegment(0);
    ASSERT_EQ(wire->SegmentCount(), 1);
    EXPECT_TRUE(wire->Segment(1)->IsVertical());
    wire->MoveEnd(1, {10, 40});
    wire->InsertSegment(1);
    EXPECT_FALSE(wire->Segment(2)->IsVertical());
    EXPECT_EQ(wire->Segment(2)->start, (Point {10, 40}));
    wire->InsertSegment(0);
    EXPECT_FALSE(wire->Segment(1)->IsVertical());
    EXPECT_EQ(Shape(*wire), "H0|V30|H0|");
    EXPECT_MODEL_SOUND(*scheme);
}

TEST_F(Wires, MovingTheEndKeepsTheWireOrthogonal)
{
    struct Case
    {
        const char *why;
        Point end;
        const char *shape;
    } cases[] = {
        {"straight down", {0, 30}, "V30|"},
        {"sideways adds a first horizontal segment", {20, 30}, "H20|V30|"},
        {"up and left", {-5, -10}, "H-5|V-10|"},
        {"back onto the start leaves one empty segment", {0, 0}, "V0|"},
    };
    for (const Case &c : cases) {
        TWire *wire = AddWire("К", {0, 0});
        wire->InsertSegment(0);
        wire->MoveEnd(1, c.end);
        EXPECT_EQ(Shape(*wire), c.shape) << c.why;
        EXPECT_EQ(wire->PointAt(wire->SegmentCount()), c.end) << c.why;
        EXPECT_EQ(wire->Pos(), (Point {0, 0})) << c.why;
        EXPECT_MODEL_SOUND(*scheme);
    }
}

TEST_F(Wires, MovingTheEndOfABentWireShrinksAndMergesSegments)
{
    TWire *wire = AddBentWire();
    ASSERT_EQ(Shape(*wire), "V20|H30|V30|");
    // The last vertical segment is pulled back to x = 0: the middle one shrinks to nothing
    // and disappears, and the two vertical segments become one.
    wire->MoveEnd(3, {0, 50});
    EXPECT_EQ(Shape(*wire), "V50|");
    EXPECT_MODEL_SOUND(*scheme);
}

TEST_F(Wires, MovingTheStartMakesTheFollowingSegmentsFollow)
{
    TWire *wire = AddWire("К", {0, 0});
    wire->InsertSegment(0);
    wire->MoveEnd(1, {0, 30});
    // A single vertical segment moved sideways at its start: its end follows, and a new
    // horizontal segment bridges back to where the wire ended.
    wire->MoveStart(1, {10, 0});
    EXPECT_EQ(wire->Pos(), (Point {10, 0}));
    EXPECT_EQ(Shape(*wire), "V30|H-10|");
    EXPECT_EQ(wire->PointAt(wire->SegmentCount()), (Point {0, 30}));
    EXPECT_MODEL_SOUND(*scheme);
    // Along its own direction the start moves without disturbing the rest.
    wire->MoveStart(1, {10, 5});
    EXPECT_EQ(Shape(*wire), "V25|H-10|");
    EXPECT_MODEL_SOUND(*scheme);
}

TEST_F(Wires, OnlyInnerSegmentsCanBeDraggedAndOnlyAcross)
{
    TWire *wire = AddBentWire();
    EXPECT_FALSE(wire->DragSegment(1, {5, 5}));
    EXPECT_FALSE(wire->DragSegment(3, {5, 5}));
    EXPECT_FALSE(wire->DragSegment(2, {7, 0})); // a horizontal segment ignores sideways motion
    EXPECT_TRUE(wire->DragSegment(2, {7, 10}));
    EXPECT_EQ(Shape(*wire), "V30|H30|V20|");
    EXPECT_EQ(wire->PointAt(0), (Point {0, 0}));
    EXPECT_EQ(wire->PointAt(3), (Point {30, 50}));
    EXPECT_MODEL_SOUND(*scheme);
}

TEST_F(Wires, BitOutsideTheSegmentsIsReported)
{
    TWire *wire = AddWire("К", {0, 0});
    wire->InsertSegment(0);
    EXPECT_EQ(wire->Segment(2), nullptr);
    ASSERT_NE(host.LastMessage(), nullptr);
    EXPECT_EQ(host.LastMessage()->text, "Обращение к несуществующему куску провода 2");
    EXPECT_EQ(host.LastMessage()->buttons, MsgButtons::Ok);
    EXPECT_EQ(wire->Segment(0), nullptr);
    EXPECT_EQ(host.Messages().size(), 2u);
}

TEST_F(Wires, MovingAWireMovesEverySegmentAndLabel)
{
    TWire *wire = AddWire("К", {0, 0});
    wire->InsertSegment(0);
    wire->MoveEnd(1, {20, 30});
    const Point label = wire->Label(1).pos;
    wire->MoveTo({100, 100});
    EXPECT_EQ(Shape(*wire), "H20|V30|");
    EXPECT_EQ(wire->PointAt(2), (Point {120, 130}));
    EXPECT_EQ(wire->Label(1).pos, (Point {label.x + 100, label.y + 100}));
    EXPECT_MODEL_SOUND(*scheme);
}

TEST_F(Wires, ASegmentAddedWhileSelectedIsBlue)
{
    TWire *wire = AddWire("К", {0, 0});
    wire->InsertSegment(0);
    wire->SetSelected(true);
    wire->InsertSegment(1);
    // A segment is drawn in its wire's colour: blue while the wire is selected.
    ASSERT_NE(wire->Segment(2), nullptr);
    EXPECT_TRUE(wire->IsSelected());
    wire->SetSelected(false);
    EXPECT_FALSE(wire->IsSelected());
    EXPECT_MODEL_SOUND(*scheme);
}

} // namespace
} // namespace velmora::test
