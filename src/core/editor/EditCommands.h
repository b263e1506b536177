#pragma once

#include "core/document/Clipboard.h"

namespace velmora {

class TSchemeEditor;

// The Edit menu's commands on the active scheme window. Each first clears the menu hint, which
// brings the status-bar panels back.
bool CanCopy(const TSchemeEditor &editor);
// Pasting needs an empty selection and a filled clipboard.
bool CanPaste(const TSchemeEditor &editor, const TClipboard &clipboard);

void CopySelected(TSchemeEditor &editor, TClipboard &clipboard);
// Copy, then Delete: the history gets one deletion, the clipboard keeps the objects.
void CutSelected(TSchemeEditor &editor, TClipboard &clipboard);
// The clipboard's group lands at the cross cursor, becomes the selection and is recorded as
// created.
void PasteCopied(TSchemeEditor &editor, const TClipboard &clipboard);

void UndoStep(TSchemeEditor &editor);
void RedoStep(TSchemeEditor &editor);
void ChooseHistoryStep(TSchemeEditor &editor);

} // namespace velmora
