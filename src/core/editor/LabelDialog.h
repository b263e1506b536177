#pragma once

#include "core/host/TextMetrics.h"

#include "core/text/Translation.h"

#include <optional>
#include <string>

namespace velmora {

class TInscription;
class TPrimitive;
class TSchemeEditor;

// What the label dialog shows and lets the user change. A mark label takes its text from its
// mask and the common mark font, so only its visible and vertical states can change; an
// inscription is always drawn, so there the visible box is off limits.
struct TLabelDialogState
{
    std::string caption; // "Метка" or "Надпись"
    std::string text;
    FontSpec font;
    bool visible = true;
    bool vertical = false;
    bool textEnabled = false;
    bool fontEnabled = false;
    bool visibleEnabled = false;
};

// The dialog over mark label `label` (from 1) of the primitive, shown in the mark font.
TLabelDialogState MarkLabelDialogState(
    const TPrimitive &primitive, int label, const FontSpec &markFont);
TLabelDialogState InscriptionDialogState(const TInscription &inscription);

inline constexpr const char *kEmptyInscriptionFault = TrNoop(
    "LabelDialog", "Надпись: введите текст; пустую надпись не видно на схеме, и её нельзя выбрать");

// Why OK cannot take the state: an inscription's text must not be empty or only spaces
// (kEmptyInscriptionFault) and must come back from the file exactly as typed
// (TypedTextFault), and so must the name of its font (FontNameFault). None when it can, and
// always for a mark label, whose text and font the dialog does not edit.
std::optional<std::string> LabelTextFault(const TLabelDialogState &state);

// OK: the primitive's state is recorded for undo, then the label takes the visible and
// vertical states; the scheme counts as changed and is repainted. OK without a change changes
// nothing and records nothing.
void AcceptMarkLabel(
    TSchemeEditor &editor, TPrimitive &primitive, int label, const TLabelDialogState &state);
// OK: the inscription's state is recorded for undo, then it takes the text, the font and the
// vertical state; the scheme counts as changed and is repainted.
void AcceptInscription(
    TSchemeEditor &editor, TInscription &inscription, const TLabelDialogState &state);

} // namespace velmora
