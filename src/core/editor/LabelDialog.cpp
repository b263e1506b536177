/*
 * Carries values between the label dialog's state and two kinds of object, a primitive's mark
 * label and an inscription. The state functions fill the dialog from the object, LabelTextFault
 * checks what was entered, and the Accept functions write the result back as one property step.
 */
#include "core/editor/LabelDialog.h"

#include "core/text/Translation.h"

#include "core/decorations/Inscription.h"
#include "core/editor/Edit.h"
#include "core/editor/SchemeEditor.h"
#include "core/model/Primitive.h"
#include "core/text/TypedText.h"

namespace velmora {

TLabelDialogState MarkLabelDialogState(
    const TPrimitive &primitive, int label, const FontSpec &markFont)
{
    const MarkLabel &shown = primitive.Label(label);
    TLabelDialogState state;
    state.caption = Tr("LabelDialog", "Метка");
    state.text = shown.caption;
    // The font comes from the caller, not from the label.
    state.font = markFont;
    state.visible = shown.visible;
    state.vertical = shown.vertical;
    state.visibleEnabled = true;
    return state;
}

TLabelDialogState InscriptionDialogState(const TInscription &inscription)
{
    TLabelDialogState state;
    state.caption = Tr("LabelDialog", "Надпись");
    state.text = inscription.Text();
    state.font = inscription.Font();
    state.vertical = inscription.IsVertical();
    state.textEnabled = true;
    state.fontEnabled = true;
    return state;
}

// Returns the first fault found, the text's before the font's, or none. A field that is not
// enabled is skipped, since the user could not have changed it.
std::optional<std::string> LabelTextFault(const TLabelDialogState &state)
{
    if (state.textEnabled) {
        // Nothing would be drawn, and an inscription is hit only where its text is: such an
        // inscription could never be clicked again to be edited or deleted.
        if (state.text.find_first_not_of(" \t") == std::string::npos) {
            return Tr("LabelDialog", kEmptyInscriptionFault);
        }
        if (auto fault = TypedTextFault(state.text)) {
            return WithValues(Tr("LabelDialog", "Надпись: %1"), {*fault});
        }
    }
    if (state.fontEnabled) {
        return FontNameFault(state.font.name);
    }
    return std::nullopt;
}

void AcceptMarkLabel(
    TSchemeEditor &editor, TPrimitive &primitive, int label, const TLabelDialogState &state)
{
    const MarkLabel &shown = primitive.Label(label);
    // Only these two states are written back, so when both are unchanged no step is recorded and
    // the saved state stays as it was.
    if (shown.visible == state.visible && shown.vertical == state.vertical) {
        return;
    }
    // The label states are part of the primitive's property block, so one property step takes
    // them back.
    Edit edit(editor.History());
    edit.Changing({&primitive});
    // The enabled state is passed through unchanged, as the dialog does not edit it.
    primitive.SetMarkStates(label, shown.enabled, state.visible, state.vertical);
    edit.Commit();
    editor.SetSaved(false);
    editor.Host().Repaint();
}

void AcceptInscription(
    TSchemeEditor &editor, TInscription &inscription, const TLabelDialogState &state)
{
    Edit edit(editor.History());
    // Recorded once, before the first setter, so that a single undo restores text, font and
    // direction together. The text is not checked here; LabelTextFault does that separately.
    edit.Changing({&inscription});
    inscription.SetText(state.text);
    inscription.SetFont(state.font);
    inscription.SetVertical(state.vertical);
    edit.Commit();
    editor.SetSaved(false);
    editor.Host().Repaint();
}

} // namespace velmora
