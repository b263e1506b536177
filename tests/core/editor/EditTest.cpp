// The contract of an Edit over the history, at engine level on a document and its history (no
// editor, no window): one committed edit is one step that undoes and redoes as a whole; an
// edit left without commit, or spoiled by a part it could not record, adds nothing; a commit
// means the scheme changed, so the undone steps go; edits opened inside others stay steps of
// their own.

#include "HistoryFixture.h"

#include "core/editor/Edit.h"

namespace velmora::test {
namespace {

class EditTest : public HistoryFixture
{
protected:
    TElem *Place(std::string_view id, Point at)
    {
        TElem *elem = AddElem(id, at);
        Edit edit(*history);
        edit.Created({elem});
        EXPECT_TRUE(edit.Commit());
        return elem;
    }
};

TEST_F(EditTest, PartsOfOneEditAreOneStepUndoneNewestFirst)
{
    Place("Г", {0, 0});
    const std::string before = Saved();
    // A breaker placed and then moved within the same edit: undoing the creation before the
    // move would leave the move nothing to take back.
    Edit edit(*history);
    TElem *breaker = AddElem("Q", {100, 0});
    edit.Created({breaker});
    breaker->SetSelected(true);
    Scheme().Selection().MoveBy({8, 0});
    edit.Moved({breaker}, {8, 0});
    ASSERT_TRUE(edit.Commit());
    const std::string after = Saved();

    EXPECT_EQ(history->Count(), 2);
    EXPECT_EQ(history->Record(1).kind, RecordKind::Replace);
    // Named by its last part.
    EXPECT_EQ(history->Descriptions(),
        (std::vector<std::string> {"Создание примитива", "Перемещение примитива"}));
    history->Replay(-1);
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(Scheme().Elems().Count(), 1);
    history->Replay(1);
    EXPECT_EQ(Saved(), after);
    history->Replay(-1);
    EXPECT_EQ(Saved(), before);
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
    EXPECT_MODEL_SOUND(Scheme());
}

TEST_F(EditTest, AnEditLeftWithoutCommitLeavesTheSchemeAndTheHistoryAsTheyWere)
{
    TElem *first = Place("Q", {0, 0});
    Place("Q", {50, 0});
    history->Replay(-1);
    const std::string before = Saved();
    host.Clear();
    {
        Edit left(*history);
        left.Changing({first});
        left.Created({first});
    }
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(history->Count(), 2);
    EXPECT_EQ(history->UndoneCount(), 1);
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
    // The undone step is still there to redo.
    history->Replay(1);
    EXPECT_EQ(Scheme().Elems().Count(), 2);
}

TEST_F(EditTest, ACommitWithNothingRecordedPushesNothingButDropsTheUndoneSteps)
{
    for (int i = 0; i < 3; ++i) {
        Place("Q", {i * 50, 0});
    }
    history->Replay(-2);
    Edit empty(*history);
    EXPECT_FALSE(empty.Commit());
    EXPECT_EQ(history->Count(), 1);
    EXPECT_FALSE(history->CanRedo());
    EXPECT_TRUE(history->CanUndo());

    // A committed edit is empty again: a second commit adds no second step.
    Edit once(*history);
    once.Created({AddElem("Q", {200, 0})});
    EXPECT_TRUE(once.Commit());
    EXPECT_FALSE(once.Commit());
    EXPECT_EQ(history->Count(), 2);
}

TEST_F(EditTest, APartThatCannotBeRecordedSpoilsTheWholeEdit)
{
    TElem *elem = AddElem("Q", {0, 0});
    Edit edit(*history);
    edit.Changing({elem});
    edit.Created({});
    EXPECT_FALSE(edit.Commit());
    EXPECT_EQ(history->Count(), 0);
    EXPECT_EQ(host.Messages(), (std::vector<std::string> {"Действие над ничем"})) << host.Dump();
    // The next edit starts clean.
    edit.Changing({elem});
    EXPECT_TRUE(edit.Commit());
    EXPECT_EQ(history->Count(), 1);
}

TEST_F(EditTest, AnEditOpenedInsideAnotherIsAStepOfItsOwn)
{
    TElem *elem = AddElem("Q", {0, 0});
    elem->SetParam(1, "6");
    const std::string before = Saved();
    // As the parameter dialog does while an assembly is built from it.
    Edit outer(*history);
    outer.Changing({elem});
    {
        Edit inner(*history);
        inner.Created({AddElem("М", {0, 200})});
        ASSERT_TRUE(inner.Commit());
    }
    const std::string built = Saved();
    elem->SetParam(1, "10");
    ASSERT_TRUE(outer.Commit());
    EXPECT_EQ(history->Descriptions(),
        (std::vector<std::string> {"Создание примитива", "Изменение свойств примитива"}));
    history->Replay(-1);
    EXPECT_EQ(Saved(), built);
    history->Replay(-1);
    EXPECT_EQ(Saved(), before);
}

} // namespace
} // namespace velmora::test
