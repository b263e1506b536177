// What every object of a scheme answers through TSchemeObject alone, without the caller knowing
// its class: which sort it is, where it lies, how it moves and the header of its record. Code
// that handles the selection, the clipboard and the undo history relies on these answers being
// the same as the class's own. Engine level on an empty scheme with fixed-width metrics.
#include "DecorationFixture.h"

#include "core/decorations/FramePrim.h"
#include "core/model/Elem.h"
#include "core/model/Wire.h"

namespace velmora {
namespace {

using test::DecorationTest;

class SchemeObjectTest : public DecorationTest
{
protected:
    // An L-shaped cable: down from (100, 50) to (100, 90), then left to (60, 90).
    TWire *LShapedCable()
    {
        TWire *wire = scheme.Wires().AddWire(library.KindOfId("К"), {100, 50});
        wire->InsertSegment(0);
        wire->MoveEnd(1, {100, 90});
        wire->InsertSegment(1);
        wire->MoveEnd(2, {60, 90});
        return wire;
    }
};

TEST_F(SchemeObjectTest, EachObjectAnswersItsSortPositionBoundsAndHeader)
{
    TElem *breaker = scheme.Elems().AddElem(library.KindOfId("Q"), {10, 20});
    TWire *cable = LShapedCable();
    ASSERT_EQ(cable->SegmentCount(), 2);
    TDecoration *frame
        = scheme.AddDecoration(CreateDecoration("рамка", scheme, {300, 40}, services));

    struct Case
    {
        const char *what;
        TSchemeObject *object;
        bool primitive;
        bool elem;
        bool wire;
        Point pos;
        Rect bounds;
        const char *header;
    };
    const Case cases[] = {
        // The picture RECT(0,0,10,10) placed at the element's position.
        {"element", breaker, true, true, false, {10, 20}, {10, 20, 20, 30}, "Q:Q1"},
        // The box of the wire's start and its segment ends, not of its first segment only.
        {"wire", cable, true, false, true, {100, 50}, {60, 50, 100, 90}, "К:К1"},
        // A new frame is 100 x 100.
        {"decoration", frame, false, false, false, {300, 40}, {300, 40, 400, 140}, "рамка"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TSchemeObject &object = *c.object;
        EXPECT_EQ(object.AsPrimitive() != nullptr, c.primitive);
        EXPECT_EQ(object.AsDecoration() != nullptr, !c.primitive);
        EXPECT_EQ(object.AsElem() != nullptr, c.elem);
        EXPECT_EQ(object.AsWire() != nullptr, c.wire);
        EXPECT_EQ(object.Pos(), c.pos);
        EXPECT_EQ(object.BoundsRect(), c.bounds);
        EXPECT_EQ(object.HeaderText(), c.header);

        object.MoveBy({5, -7});
        EXPECT_EQ(object.Pos(), (Point {c.pos.x + 5, c.pos.y - 7}));
        EXPECT_EQ(object.BoundsRect(),
            (Rect {c.bounds.left + 5, c.bounds.top - 7, c.bounds.right + 5, c.bounds.bottom - 7}))
            << "everything it covers moves with it";
    }
}

TEST_F(SchemeObjectTest, EveryDecorationIsWrittenUnderTheKeywordOfItsKind)
{
    const std::pair<const char *, DecorationKind> kinds[] = {
        {"надпись", DecorationKind::Inscription},
        {"абзац", DecorationKind::Paragraph},
        {"рамка", DecorationKind::Frame},
        {"таблица", DecorationKind::Table},
        {"рисунок", DecorationKind::Picture},
    };
    for (const auto &[keyword, kind] : kinds) {
        auto decoration = CreateDecoration(keyword, scheme, {}, services);
        ASSERT_NE(decoration, nullptr) << keyword;
        EXPECT_EQ(decoration->Kind(), kind) << keyword;
        EXPECT_EQ(KeywordOf(kind), keyword);
        EXPECT_EQ(DecorationKindOf(keyword), kind);
        EXPECT_EQ(decoration->HeaderText(), keyword);
    }
    EXPECT_EQ(DecorationKindOf("Рамка"), std::nullopt);
}

TEST_F(SchemeObjectTest, AnUnselectedFrameTakesOnlyThePressesOnItsBands)
{
    auto frame = Make<TFramePrim>("рамка", {100, 200});
    frame->SetSize(60, 40);
    struct Case
    {
        Point at;
        bool taken;
    };
    // Bands of 5 pixels along each of the four edges.
    const Case cases[] = {
        {{130, 220}, false}, // inside
        {{100, 220}, true}, // on the left edge
        {{104, 220}, true}, // left band
        {{105, 220}, false},
        {{130, 204}, true}, // top band
        {{130, 205}, false},
        {{156, 220}, true}, // right band
        {{155, 220}, false},
        {{130, 236}, true}, // bottom band
        {{130, 235}, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(frame->TakesPress(c.at), c.taken) << c.at.x << "," << c.at.y;
    frame->SetSelected(true);
    EXPECT_TRUE(frame->TakesPress({130, 220})) << "a selected frame takes every press";

    auto paragraph = CreateDecoration("абзац", scheme, {100, 200}, services);
    EXPECT_TRUE(paragraph->TakesPress({130, 220})) << "other decorations hide what lies beneath";
}

} // namespace
} // namespace velmora
