#include "core/editor/EditCommands.h"

#include "core/document/Transfer.h"
#include "core/editor/Deletion.h"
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

void CopyItemClick(TSchemeEditor &editor, TClipboard &clipboard)
{
    editor.Ui().ShowMenuHint("");
    if (!CanCopy(editor)) {
        return;
    }
    CopySelection(editor.Scheme(), clipboard);
    editor.Host().SetClipboardFilled(true);
}

void CutItemClick(TSchemeEditor &editor, TClipboard &clipboard)
{
    CopyItemClick(editor, clipboard);
    DeleteItemClick(editor);
}

void PasteItemClick(TSchemeEditor &editor, const TClipboard &clipboard)
{
    editor.Ui().ShowMenuHint("");
    if (!CanPaste(editor, clipboard)) {
        return;
    }
    BusyCursor busy(editor.Ui());
    PasteClipboard(editor.Document(), clipboard, editor.Target().Centre());
    editor.History().Remember(kActionCreate, editor.Selection().Items());
    editor.SetSaved(false);
}

void UndoItemClick(TSchemeEditor &editor)
{
    editor.Ui().ShowMenuHint("");
    BusyCursor busy(editor.Ui());
    editor.History().Replay(-1);
}

void RedoItemClick(TSchemeEditor &editor)
{
    editor.Ui().ShowMenuHint("");
    BusyCursor busy(editor.Ui());
    editor.History().Replay(1);
}

void HistoryItemClick(TSchemeEditor &editor)
{
    editor.Ui().ShowMenuHint("");
    TActionList &history = editor.History();
    if (const std::optional<int> item
        = editor.Host().ChooseFromHistory(history.Descriptions(), history.UndoneCount())) {
        history.ReplayChosen(*item);
    }
}

} // namespace velmora
