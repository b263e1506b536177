/*
 * Feeds key presses to the editor and reads back the scheme, the history and the host's calls.
 * Arrow moves of a selection pile up in PendingMove and become a history record once they reach
 * eight pixels; with nothing selected the arrows move the cross cursor. FormKeyDown turns the
 * selector and scroll keys into calls on the session host.
 */
#include "EditSessionFixture.h"

namespace velmora::test {
namespace {

using KeysTest = EditSessionFixture;

TEST_F(KeysTest, SmallKeyMovesAreRecordedOnceTheyReachEightPixels)
{
    TElem *elem = Place("Q", {100, 100});
    elem->SetSelected(true);
    // Placing the element cleared the flag; it is set again so that its last check depends on the
    // key moves alone.
    editor->SetSaved(true);
    const int records = History().Count();
    // With true as its second argument Key moves by one pixel, so seven presses leave 7,0 pending
    // and the eighth makes the record.
    for (int i = 0; i < 7; ++i) {
        Key(kKeyRight, true);
    }
    EXPECT_EQ(History().Count(), records);
    EXPECT_EQ(editor->PendingMove().offset, (Point {7, 0}));
    Key(kKeyRight, true);
    ASSERT_EQ(History().Count(), records + 1);
    EXPECT_EQ(History().Record(records).data, (std::vector<std::string> {"8,0", elem->Name()}));
    EXPECT_EQ(History().Descriptions().back(), "Перемещение примитива");
    EXPECT_EQ(editor->PendingMove().offset, (Point {0, 0}));
    Key(kKeyDown);
    EXPECT_EQ(History().Record(records + 1).data.front(), "0,8");
    EXPECT_EQ(elem->Pos(), (Point {108, 108}));
    // Moving with the keys leaves the saved flag alone.
    EXPECT_TRUE(editor->IsSaved());
    // Each undo takes back one record: 108,108 goes to 108,100 and then to 100,100.
    UndoStep(*editor);
    UndoStep(*editor);
    EXPECT_EQ(elem->Pos(), (Point {100, 100}));
    RedoStep(*editor);
    EXPECT_EQ(elem->Pos(), (Point {108, 100}));
}

TEST_F(KeysTest, KeyMovesOfAnotherSelectionAreCountedAfresh)
{
    TElem *first = Place("Q", {100, 100});
    TElem *second = Place("Q", {300, 100});
    first->SetSelected(true);
    for (int i = 0; i < 4; ++i) {
        Key(kKeyRight, true);
    }
    // The first element's four pixels must not count for the second: carried over, 4 + 4 would
    // make a record too early.
    Selected().ClearSelection();
    second->SetSelected(true);
    const int records = History().Count();
    for (int i = 0; i < 4; ++i) {
        Key(kKeyRight, true);
    }
    EXPECT_EQ(History().Count(), records) << "the second element has moved 4 pixels only";
    for (int i = 0; i < 4; ++i) {
        Key(kKeyRight, true);
    }
    ASSERT_EQ(History().Count(), records + 1);
    EXPECT_EQ(History().Record(records).data, (std::vector<std::string> {"8,0", second->Name()}));
    // No record holds the first element's four pixels, so undo leaves it at 104.
    UndoStep(*editor);
    EXPECT_EQ(second->Pos(), (Point {300, 100}));
    EXPECT_EQ(first->Pos(), (Point {104, 100}));
}

TEST_F(KeysTest, ArrowsMoveTheCrossCursorWhileNothingIsSelected)
{
    editor->PlaceTarget({50, 50});
    // The plain press moves by eight, 50 to 42, the press with true by one, 50 to 49.
    Key(kKeyLeft);
    Key(kKeyUp, true);
    EXPECT_EQ(editor->Target().Centre(), (Point {42, 49}));
    EXPECT_EQ(History().Count(), 0);
}

TEST_F(KeysTest, EnterPlacesTheKindAtTheCrossCursor)
{
    Choose("Г");
    editor->PlaceTarget({64, 72});
    Key(kKeyEnter);
    ASSERT_EQ(Scheme().Elems().Count(), 1);
    EXPECT_EQ(Scheme().Elems().Elem(0).Pos(), (Point {64, 72}));
}

TEST_F(KeysTest, EscapeDropsTheWireBeingDrawnAndTheSelection)
{
    TElem *source = Place("Г", {100, 100});
    TElem *other = Place("Q", {300, 100});
    Choose("К");
    MoveMouse({120, 141});
    RightClick({120, 141});
    ASSERT_TRUE(editor->IsWiring());
    ASSERT_EQ(source->PinCount(), 1);
    // One Escape has to clear this selection, the unfinished wire and the pin that starting the
    // wire gave the source.
    other->SetSelected(true);
    Key(kKeyEscape);
    EXPECT_FALSE(editor->IsWiring());
    EXPECT_EQ(Scheme().Wires().Count(), 0);
    EXPECT_EQ(source->PinCount(), 0);
    EXPECT_TRUE(Scheme().Selection().IsEmpty());
    EXPECT_MODEL_SOUND(Scheme());
}

TEST_F(KeysTest, SelectorAndScrollKeys)
{
    struct Case
    {
        int key;
        const char *call;
    };
    // The top letter row counts kinds 0 to 9 and the next row goes on from 10 to 18; a letter code
    // with 128 added makes the same call.
    const Case cases[] = {
        {'1', "group 0"},
        {'9', "group 8"},
        {'0', "group 9"},
        {'Q', "kind 0"},
        {'P', "kind 9"},
        {'A', "kind 10"},
        {'L', "kind 18"},
        {'L' + 128, "kind 18"},
        {kKeyPageUp, "scroll 0,-1"},
        {kKeyPageDown, "scroll 0,1"},
        {kKeyHome, "scroll -1,0"},
        {kKeyEnd, "scroll 1,0"},
    };
    for (const Case &c : cases) {
        sessionHost.calls.clear();
        EXPECT_TRUE(FormKeyDown(*editor, c.key, false)) << c.key;
        EXPECT_EQ(sessionHost.calls, (std::vector<std::string> {c.call})) << c.key;
    }
    // Keys without a meaning here must return false and leave the host uncalled.
    for (const int key : std::initializer_list<int> {'Z', 'M', 'X', 'Z' + 128, 112 /* F1 */}) {
        sessionHost.calls.clear();
        EXPECT_FALSE(FormKeyDown(*editor, key, false)) << key;
        EXPECT_TRUE(sessionHost.calls.empty()) << key;
    }
}

} // namespace
} // namespace velmora::test
