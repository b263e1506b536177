/*
 * Runs copy, paste, cut and the history dialog against a live editor session, checking the
 * resulting scheme together with the steps recorded. The clipboard tests start from BuildSelected,
 * which leaves everything selected for copying or cutting; that selection must then be cleared
 * with Escape before a paste takes effect. The history test feeds its answer through the session
 * host.
 */
#include "EditSessionFixture.h"

namespace velmora::test {
namespace {

class EditCommandsTest : public EditSessionFixture
{
protected:
    // Two elements with a cable between them, selected.
    void BuildSelected()
    {
        const Feeder feeder = PlaceFeeder({100, 60}, {140, 200});
        source = feeder.source;
        q = feeder.breaker;
        cable = feeder.cable;
        ASSERT_EQ(cable->EndElem(), q) << host.Dump();
        for (TSchemeObject *object : std::initializer_list<TSchemeObject *> {source, q, cable}) {
            object->SetSelected(true);
        }
    }

    TElem *source = nullptr;
    TElem *q = nullptr;
    TWire *cable = nullptr;
};

TEST_F(EditCommandsTest, PasteIsRecordedAsACreation)
{
    BuildSelected();
    EXPECT_TRUE(CanCopy(*editor));
    // Both obstacles hold here: nothing has been copied yet and the selection is not empty.
    EXPECT_FALSE(CanPaste(*editor, clipboard));
    CopySelected(*editor, clipboard);
    EXPECT_EQ(sessionHost.clipboardFilled, true);
    // Paste waits for an empty selection.
    PasteCopied(*editor, clipboard);
    EXPECT_EQ(Scheme().Elems().Count(), 2);
    Key(kKeyEscape);
    EXPECT_TRUE(CanPaste(*editor, clipboard));
    // Marked as saved so that the later IsSaved check can only fail or pass because of the paste.
    editor->SetSaved(true);
    const std::string before = SavedText();
    editor->PlaceTarget({300, 300});
    PasteCopied(*editor, clipboard);
    EXPECT_EQ(Scheme().Elems().Count(), 4);
    EXPECT_EQ(Scheme().Wires().Count(), 2);
    EXPECT_FALSE(editor->IsSaved());
    EXPECT_EQ(History().Descriptions().back(), "Создание нескольких примитивов");
    EXPECT_MODEL_SOUND(Scheme());
    const std::string pasted = SavedText();
    UndoStep(*editor);
    EXPECT_EQ(SavedText(), before);
    RedoStep(*editor);
    EXPECT_EQ(SavedText(), pasted);
    EXPECT_MODEL_SOUND(Scheme());
}

TEST_F(EditCommandsTest, CutIsOneDeletionAndTheClipboardKeepsTheObjects)
{
    BuildSelected();
    const std::string before = SavedText();
    const int records = History().Count();
    CutSelected(*editor, clipboard);
    EXPECT_TRUE(Scheme().IsEmpty());
    // Three objects go in one record, so the single UndoStep below is enough to restore them.
    ASSERT_EQ(History().Count(), records + 1);
    EXPECT_EQ(History().Descriptions().back(), "Удаление нескольких примитивов");
    UndoStep(*editor);
    EXPECT_EQ(SavedText(), before);
    // Clears any selection left after the undo, which would make the paste do nothing. The 2
    // restored elements plus 2 pasted ones give 4.
    Key(kKeyEscape);
    PasteCopied(*editor, clipboard);
    EXPECT_EQ(Scheme().Elems().Count(), 4);
    EXPECT_MODEL_SOUND(Scheme());
}

TEST_F(EditCommandsTest, HistoryDialogChoiceReplaysItsRange)
{
    for (int i = 0; i < 5; ++i) {
        Place("Q", {100 + i * 60, 100});
    }
    UndoStep(*editor);
    UndoStep(*editor);
    // Must be set before the call, as the host answers at once from this field. Of 5 placements 2
    // are already undone; choosing 1 undoes 2 more, leaving 4 undone and 1 element.
    sessionHost.historyChoice = 1;
    ChooseHistoryStep(*editor);
    // The dialog is offered the undone steps too, so all 5 are listed.
    EXPECT_EQ(sessionHost.shownHistory.size(), 5u);
    EXPECT_EQ(History().UndoneCount(), 4);
    EXPECT_EQ(Scheme().Elems().Count(), 1);
    // An empty choice stands for a dialog closed without picking, and the history must stay where
    // it was.
    sessionHost.historyChoice.reset();
    ChooseHistoryStep(*editor);
    EXPECT_EQ(History().UndoneCount(), 4);
}

} // namespace
} // namespace velmora::test
