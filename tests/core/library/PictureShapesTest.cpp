// Element pictures: parsing picture lines into shapes, every warning of a faulty line, and the
// bounds that size an element's control. Engine level on TElemKind, no library file.
#include "core/library/PictureShapes.h"
#include "core/library/Library.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

#include <limits>

namespace velmora {
namespace {

using test::RecordingHost;

// Parses picture lines into shapes and checks their coordinates, the warnings raised and the
// bounds that result. Most tests go through this fixture, which feeds lines to one element kind
// and records messages in one host. Shapes and messages both build up over a test, so a second
// line adds to the picture of the first. The bounds table instead calls the parser directly with a
// fresh list for each line, to see a shape's own bounds without those of the kind.
class Picture : public ::testing::Test
{
protected:
    // Returns the whole picture so far, not just the shapes of this line, so a size check after a
    // second call counts both.
    const ShapeList &Parse(const std::string &line)
    {
        kind.AddPictureLine(line, host);
        return kind.Picture();
    }
    // Works for shapes stored as corner coordinates, arcs included. A polyline makes the reference
    // cast throw std::bad_cast, and an index out of range makes at() throw.
    const CornerShape &Coords(size_t i) const
    {
        return dynamic_cast<const CornerShape &>(*kind.Picture().at(i));
    }
    std::vector<std::int32_t> CoordsOf(size_t i) const
    {
        std::vector<std::int32_t> v;
        for (int k = 0; k < Coords(i).CoordCount(); ++k)
            v.push_back(Coords(i).Coord(k));
        return v;
    }

    // Has to stay above kind, which is built from it: members are constructed in the order they
    // are declared.
    ParamCatalogue catalogue;
    TElemKind kind {catalogue, kTypeSimple};
    RecordingHost host;
};

TEST_F(Picture, EachPieceBecomesAShapeOfItsKeywordInAnyCase)
{
    const auto &shapes = Parse("ELL(0,0,40,40)|line(20,40,20,50)|Rect(1,2,3,4)|"
                               "ARC(0,0,20,20,20,10,0,10)|PLINE([0,0][10,5][0,10])");
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
    ASSERT_EQ(shapes.size(), 5u);
    EXPECT_EQ(shapes[0]->Kind(), ShapeKind::Ellipse);
    EXPECT_EQ(shapes[1]->Kind(), ShapeKind::Line);
    EXPECT_EQ(shapes[2]->Kind(), ShapeKind::Rect);
    EXPECT_EQ(shapes[3]->Kind(), ShapeKind::Arc);
    EXPECT_EQ(shapes[4]->Kind(), ShapeKind::PLine);
    EXPECT_EQ(CoordsOf(1), (std::vector<std::int32_t> {20, 40, 20, 50}));
    EXPECT_EQ(CoordsOf(3), (std::vector<std::int32_t> {0, 0, 20, 20, 20, 10, 0, 10}));
    const auto &arc = dynamic_cast<const ArcShape &>(*shapes[3]);
    EXPECT_EQ(arc.Start(), (Point {20, 10}));
    EXPECT_EQ(arc.End(), (Point {0, 10}));
    const auto &pline = dynamic_cast<const Polyline &>(*shapes[4]);
    EXPECT_EQ(pline.Points(), (std::vector<Point> {{0, 0}, {10, 5}, {0, 10}}));
    // The bottom comes from the line ending at y = 50, whose end pixel counts, giving 51. The
    // right edge, 40, is the ellipse's.
    EXPECT_EQ(kind.PictureBounds(), (Rect {0, 0, 40, 51}));
}

TEST_F(Picture, MissingValuesStayZeroAndExtraValuesAreIgnored)
{
    Parse("RECT(0,0,10)|ARC(1,2,3)|LINE(1,2,3,4,5,6)");
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
    // Too few values raise no warning: the fourth coordinate of "RECT(0,0,10)" just stays 0.
    EXPECT_EQ(CoordsOf(0), (std::vector<std::int32_t> {0, 0, 10, 0}));
    EXPECT_EQ(CoordsOf(1), (std::vector<std::int32_t> {1, 2, 3, 0, 0, 0, 0, 0}));
    EXPECT_EQ(CoordsOf(2), (std::vector<std::int32_t> {1, 2, 3, 4}));
}

TEST_F(Picture, TheLastCharacterIsTakenForTheClosingBracketWhateverItIs)
{
    Parse("RECT(0,0,10,10");
    // The final 0 is dropped as if it were the bracket, so the last value "10" is read as 1.
    EXPECT_EQ(CoordsOf(0), (std::vector<std::int32_t> {0, 0, 10, 1}));
}

struct FaultCase
{
    // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char *name;
    const char *line;
    // Compared as a whole list, so the order of the warnings matters as well as their text.
    std::vector<std::string> warnings;
    size_t shapes;
};

class PictureFaults : public Picture, public ::testing::WithParamInterface<FaultCase>
{ };

TEST_P(PictureFaults, WarnWithOneOkButtonAndGoOn)
{
    const FaultCase &c = GetParam();
    EXPECT_EQ(Parse(c.line).size(), c.shapes);
    EXPECT_EQ(host.Messages(), c.warnings) << host.Dump();
    for (const auto &e : host.events) {
        EXPECT_EQ(e.kind, MsgKind::Warning);
        EXPECT_EQ(e.buttons, MsgButtons::Ok);
        EXPECT_EQ(e.title, kAppTitle);
    }
}

// A piece with no bracket or an unknown keyword gives no shape, but the pieces after it are still
// read. A bad value or point costs only itself, so its shape still counts. The warning shows the
// keyword in upper case: "circle" is reported as CIRCLE.
INSTANTIATE_TEST_SUITE_P(Picture, PictureFaults,
    ::testing::Values(FaultCase {"EmptyLine", "", {"Не заданы параметры графпримитива "}, 0},
        FaultCase {
            "NoBracket", "LINE|RECT(0,0,1,1)", {"Не заданы параметры графпримитива LINE"}, 1},
        FaultCase {"UnknownKeyword", "circle(0,0,5)|LINE(0,0,1,1)",
            {"Не могу создать графпримитив CIRCLE"}, 1},
        FaultCase {"BadCoordinateStillCounts", "LINE(0,x,5,5.5)",
            {"Ошибочная координата x", "Ошибочная координата 5.5"}, 1},
        FaultCase {"EmptyArguments", "RECT()", {"Ошибочная координата "}, 1},
        FaultCase {"PLineNoOpenBracket", "PLINE(0,0][1,1])", {"PLine: Нет скобки [ в 0,0"}, 1},
        FaultCase {"PLineNoComma", "PLINE([0 0][1,1])", {"PLine: Нет запятой , в 0 0"}, 1},
        FaultCase {"PLineBadX", "PLINE([a,0])", {"PLine: Неверное число X: a,0"}, 1},
        FaultCase {"PLineBadY", "PLINE([0,b])", {"PLine: Неверное число Y: 0,b"}, 1},
        FaultCase {"PLineTailIgnored", "PLINE([0,0]junk)", {}, 1}),
    [](const auto &test) { return std::string(test.param.name); });

TEST_F(Picture, FaultyValuesLeaveTheirFieldsAtZero)
{
    Parse("LINE(3,x,5,7)|PLINE([1,1][a,2][3,3])");
    // The bad value keeps its place, so 5 and 7 are not shifted into the gap.
    EXPECT_EQ(CoordsOf(0), (std::vector<std::int32_t> {3, 0, 5, 7}));
    const auto &pline = dynamic_cast<const Polyline &>(*kind.Picture()[1]);
    // A polyline differs: a point with a bad number is left out altogether, not stored with a
    // zero.
    EXPECT_EQ(pline.Points(), (std::vector<Point> {{1, 1}, {3, 3}}));
}

TEST(GPrimBounds, FollowTheShapeRules)
{
    RecordingHost host;
    struct Case
    {
        const char *line;
        Rect bounds;
    };
    // Rectangles, ellipses and arcs end at their corner values, while lines and polylines reach
    // one further: x = 40 gives a right edge of 41. In the last case that extra one would overflow
    // 32 bits, so the edge stays at 2147483647.
    const Case cases[] = {
        {"RECT(10,20,0,5)", {0, 5, 10, 20}}, // corners in any order
        {"ELL(0,0,20,20)", {0, 0, 20, 20}},
        {"ARC(0,0,20,20,100,100,-50,-50)", {0, 0, 20, 20}}, // radials do not count
        {"LINE(40,0,40,20)", {40, 0, 41, 21}}, // end pixels included
        {"LINE(5,5,-5,-5)", {-5, -5, 6, 6}},
        {"PLINE()", {0, 0, 1, 1}},
        {"PLINE([7,8])", {7, 8, 8, 9}},
        {"PLINE([0,0][10,5][-3,10])", {-3, 0, 11, 11}},
        {"LINE(2147483647,0,0,2147483647)", {0, 0, 2147483647, 2147483647}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        ShapeList shapes;
        ParsePictureLine(c.line, shapes, host);
        ASSERT_EQ(shapes.size(), 1u) << host.Dump();
        EXPECT_EQ(shapes[0]->Bounds(), c.bounds);
    }
    // This covers "PLINE()" too: a polyline without points is accepted silently, whereas "RECT()"
    // warns about an empty coordinate.
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
}

TEST_F(Picture, BoundsStartFromTheUnitSquareAtTheOrigin)
{
    EXPECT_EQ(kind.PictureBounds(), (Rect {0, 0, 1, 1}));
    Parse("RECT(10,10,20,20)");
    // The rectangle starts at 10, but the unit square keeps the left and top edges at 0.
    EXPECT_EQ(kind.PictureBounds(), (Rect {0, 0, 20, 20}));
    Parse("PLINE([-4,-6])");
    // The new point moves only the left and top edges; the right and bottom ones still come from
    // the rectangle added before.
    EXPECT_EQ(kind.PictureBounds(), (Rect {-4, -6, 20, 20}));
    // A line with a single point draws nothing but still keeps the bounds.
    TElemKind single {catalogue, kTypeSimple};
    single.AddPictureLine("PLINE([0,0])", host);
    EXPECT_EQ(single.PictureBounds(), (Rect {0, 0, 1, 1}));
}

TEST(PictureShapes, PolylinePointsAreCountedAndIndexed)
{
    Polyline pline;
    EXPECT_EQ(pline.PointCount(), 0);
    // AddPoint returns the zero-based index of the new point, not the new count.
    EXPECT_EQ(pline.AddPoint({1, 2}), 0);
    EXPECT_EQ(pline.AddPoint({3, 4}), 1);
    EXPECT_EQ(pline.PointCount(), 2);
}

} // namespace
} // namespace velmora
