/*
 * Draws a small scheme through the editor, deletes parts of it with DeleteSelected, and checks
 * what survives, how the pins and history end up, and whether undo and redo restore the exact
 * text. Each test first calls Build and then marks objects as selected, since the command acts on
 * the selection. The saved text serves as the yardstick: it is captured before a deletion and
 * compared after UndoStep. The setting delWithWire decides whether cables follow a deleted element
 * or stay behind.
 */
#include "EditSessionFixture.h"

#include <map>

namespace velmora::test {
namespace {

// A source feeding a switch that feeds a motor, drawn with the mouse.
class DeletionTest : public EditSessionFixture
{
protected:
    void Build()
    {
        // Five creation steps result from Build: source, breaker and cable here, then the motor
        // and the leaving cable. The history check in the first test counts on that number.
        const Feeder feeder = PlaceFeeder({100, 100}, {110, 250});
        source = feeder.source;
        q = feeder.breaker;
        feeding = feeder.cable;
        motor = Place("М", {105, 400});
        // The wire stops at y 399, one unit above the point where the motor was placed (y 400),
        // and must still link to it; the assertion on EndElem below confirms that.
        leaving = DrawWire("К", {120, 291}, {120, 399});
        // A failed ASSERT returns from Build only, so the calling test would carry on with
        // whatever was set by then.
        ASSERT_NE(feeding, nullptr);
        ASSERT_NE(leaving, nullptr);
        ASSERT_EQ(feeding->EndElem(), q) << host.Dump();
        ASSERT_EQ(leaving->EndElem(), motor) << host.Dump();
        EXPECT_MODEL_SOUND(Scheme());
    }

    // Null until Build fills them. No test reads one of these again after its object was deleted.
    TElem *source = nullptr;
    TElem *q = nullptr;
    TElem *motor = nullptr;
    TWire *feeding = nullptr;
    TWire *leaving = nullptr;
};

TEST_F(DeletionTest, ElementGoesWithItsCablesAndComesBackWithThem)
{
    Build();
    const std::string before = SavedText();
    q->SetSelected(true);
    host.Clear();
    DeleteSelected(*editor);
    EXPECT_MODEL_SOUND(Scheme());
    EXPECT_EQ(Scheme().Elems().Count(), 2);
    EXPECT_EQ(Scheme().Wires().Count(), 0);
    // The source loses its pin along with the cable that used it, so no unlinked pin is left
    // behind.
    EXPECT_EQ(source->PinCount(), 0);
    EXPECT_TRUE(Scheme().Selection().IsEmpty());
    EXPECT_FALSE(editor->IsSaved());
    EXPECT_EQ(host.StatusTexts().front(), "Удаление примитивов...");
    EXPECT_EQ(host.StatusTexts().back(), "Примитивы удалены");
    // Deleting one selected switch is recorded as a deletion of several, because its two cables
    // belong to the same step; a single UndoStep therefore brings all three back.
    EXPECT_EQ(History().Descriptions(),
        (std::vector<std::string> {"Создание примитива", "Создание примитива", "Создание примитива",
            "Создание примитива", "Создание примитива", "Удаление нескольких примитивов"}));
    UndoStep(*editor);
    EXPECT_EQ(SavedText(), before);
    EXPECT_MODEL_SOUND(Scheme());
    RedoStep(*editor);
    EXPECT_EQ(Scheme().Elems().Count(), 2);
    EXPECT_MODEL_SOUND(Scheme());
}

TEST_F(DeletionTest, WithoutWiresTheCablesStayWithAFreeEnd)
{
    Build();
    settings.delWithWire = false;
    q->SetSelected(true);
    const std::string before = SavedText();
    DeleteSelected(*editor);
    EXPECT_MODEL_SOUND(Scheme());
    EXPECT_EQ(Scheme().Wires().Count(), 2);
    EXPECT_EQ(feeding->EndElem(), nullptr);
    EXPECT_EQ(leaving->StartElem(), nullptr);
    // With the cables left in place only the switch goes, so the step carries the singular name.
    EXPECT_EQ(History().Descriptions().back(), "Удаление примитива");
    UndoStep(*editor);
    EXPECT_EQ(SavedText(), before);
    EXPECT_MODEL_SOUND(Scheme());
}

TEST_F(DeletionTest, ShortCircuitPointGoesAlone)
{
    Build();
    // The point is added straight to the model, not through an editor command, so the text to
    // compare with must be taken after it is linked. Pin and cable have to refer to each other
    // before the deletion starts.
    TElem *point = Scheme().Elems().AddElem(Kind("КЗ"), {115, 320});
    point->SetPinLink(point->AddPin({5, 0}), leaving);
    leaving->SetShortPoint(point);
    ASSERT_EQ(ModelViolations(Scheme()), "");
    const std::string before = SavedText();
    point->SetSelected(true);
    DeleteSelected(*editor);
    EXPECT_EQ(Scheme().Wires().Count(), 2);
    EXPECT_EQ(Scheme().Elems().Count(), 3);
    EXPECT_EQ(leaving->ShortPoint(), nullptr);
    EXPECT_MODEL_SOUND(Scheme());
    UndoStep(*editor);
    EXPECT_EQ(SavedText(), before);
    EXPECT_MODEL_SOUND(Scheme());
}

// The switch keeps an unlinked input pin only while it still has an output pin, so whether it
// keeps the feeding cable's pin depends on which cable goes first; redo must choose as the
// Delete command did. Each case starts from the scheme its undo gave back.
TEST_F(DeletionTest, RedoDestroysInTheOrderOfTheDelete)
{
    struct Case
    {
        const char *name;
        bool withWires;
        std::vector<std::string> selected;
        int switchPins;
    };
    // In the first case feeding is selected last and goes first: the output pin still exists, so
    // the input pin stays, and once leaving has gone 1 pin remains. In the second, leaving goes
    // first and takes the output pin, so the input pin goes with feeding and 0 remain.
    const std::vector<Case> cases {
        {"feeding cable selected last goes first", false, {"leaving", "feeding"}, 1},
        {"leaving cable selected last goes first", false, {"feeding", "leaving"}, 0},
        {"source selected last takes its cable first", true, {"motor", "source"}, 1},
        {"motor selected last takes its cable first", true, {"source", "motor"}, 0},
    };
    Build();
    const std::map<std::string, std::string> names {{"source", source->Name()},
        {"motor", motor->Name()}, {"feeding", feeding->Name()}, {"leaving", leaving->Name()}};
    const std::string qName = q->Name();
    const std::string before = SavedText();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        settings.delWithWire = c.withWires;
        for (const std::string &role : c.selected) {
            const std::string &name = names.at(role);
            // Looked up by name in each case, so nothing depends on pointers outliving a delete
            // and undo. Roles cover both elements and cables, hence the second lookup among the
            // wires.
            TPrimitive *prim = Scheme().Elems().PrimOfName(name);
            prim = prim != nullptr ? prim : Scheme().Wires().PrimOfName(name);
            ASSERT_NE(prim, nullptr) << name;
            prim->SetSelected(true);
        }
        DeleteSelected(*editor);
        ASSERT_EQ(Scheme().Elems().PrimOfName(qName)->AsElem()->PinCount(), c.switchPins);
        const std::string deleted = SavedText();
        // The second cycle undoes a redo instead of the original delete, so a redo that recorded
        // its order wrongly would show up there.
        for (int cycle = 0; cycle < 2; ++cycle) {
            UndoStep(*editor);
            ASSERT_EQ(SavedText(), before);
            RedoStep(*editor);
            EXPECT_EQ(SavedText(), deleted) << "cycle " << cycle;
            EXPECT_MODEL_SOUND(Scheme());
        }
        UndoStep(*editor);
        ASSERT_EQ(SavedText(), before);
    }
}

TEST_F(DeletionTest, EmptySelectionDeletesNothing)
{
    Build();
    // Compared as a count of records, since an empty step would leave the scheme unchanged yet
    // still add to the history.
    const int records = History().Count();
    DeleteSelected(*editor);
    EXPECT_EQ(History().Count(), records);
    EXPECT_EQ(Scheme().Elems().Count(), 3);
}

} // namespace
} // namespace velmora::test
