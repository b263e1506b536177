/*
 * Carries out the copy, cut, paste and history commands on an editor's scheme, selection and
 * history. Copy and paste check their Can function again, so a call in the wrong state changes
 * nothing but the hint.
 */
#include "core/editor/EditCommands.h"

#include "core/document/Transfer.h"
#include "core/editor/Deletion.h"
#include "core/editor/Edit.h"
#include "core/editor/SchemeEditor.h"

namespace velmora {

bool CanCopy(const TSchemeEditor &editor)
{
    return !editor.Selection().IsEmpty();
}

bool CanPaste(const TSchemeEditor &editor, const TClipboard &clipboard)
{
    return editor.Selection().IsEmpty() && clipboard.IsFilled();
}

void CopySelected(TSchemeEditor &editor, TClipboard &clipboard)
{
    editor.Ui().ShowMenuHint("");
    if (!CanCopy(editor)) {
        return;
    }
    CopySelection(editor.Scheme(), clipboard);
    editor.Host().SetClipboardFilled(true);
}

void CutSelected(TSchemeEditor &editor, TClipboard &clipboard)
{
    // Copying has to come first, while the selection still holds the objects to be deleted.
    CopySelected(editor, clipboard);
    DeleteSelected(editor);
}

void PasteCopied(TSchemeEditor &editor, const TClipboard &clipboard)
{
    editor.Ui().ShowMenuHint("");
    if (!CanPaste(editor, clipboard)) {
        return;
    }
    BusyCursor busy(editor.Ui());
    PasteClipboard(editor.Document(), clipboard, editor.Target().Centre());
    Edit edit(editor.History());
    // CanPaste demanded an empty selection, so what is selected now is just the pasted group.
    edit.Created(editor.Selection().Items());
    edit.Commit();
    editor.SetSaved(false);
}

void UndoStep(TSchemeEditor &editor)
{
    editor.Ui().ShowMenuHint("");
    BusyCursor busy(editor.Ui());
    // The sign gives the direction: -1 goes one step back, 1 in RedoStep one step forward.
    editor.History().Replay(-1);
}

void RedoStep(TSchemeEditor &editor)
{
    editor.Ui().ShowMenuHint("");
    BusyCursor busy(editor.Ui());
    editor.History().Replay(1);
}

void ChooseHistoryStep(TSchemeEditor &editor)
{
    editor.Ui().ShowMenuHint("");
    UndoHistory &history = editor.History();
    // No answer means the dialog was left without a choice, and nothing is replayed.
    if (const std::optional<int> item
        = editor.Host().ChooseFromHistory(history.Descriptions(), history.UndoneCount())) {
        history.ReplayChosen(*item);
    }
}

} // namespace velmora
