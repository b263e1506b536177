#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace velmora {

class TKind;
class TPrimitive;

// A mask taken apart once for a kind: what a label shows is the pieces joined, each a fixed
// text (a literal, a parameter's name, an identifier the kind does not carry) or the text of
// one of the primitive's slots.
struct MaskPlan
{
    struct Piece
    {
        std::string text;
        // The slot whose text is shown; -1 for the fixed text.
        int slot = -1;
    };

    static MaskPlan Of(const TKind &kind, const std::string &mask);

    std::vector<Piece> pieces;
};

// The plans of every kind's marks, made as a kind is first met: refreshing the marks of a
// whole scheme then takes each kind's masks apart once instead of once per primitive. Valid
// while the kinds stay as they are (one refresh).
class MarkPlans
{
public:
    // The plan of the kind's mark i (numbered from 1).
    const MaskPlan &Of(const TKind &kind, int i);

private:
    std::unordered_map<const TKind *, std::vector<MaskPlan>> plans_;
};

// One row of the marks dialog: the mark number, "*" or empty for enabled, visible and
// vertical, the mask and the label's current caption.
struct TMarkRow
{
    std::string number;
    std::string enabled;
    std::string visible;
    std::string vertical;
    std::string mask;
    std::string caption;
};

// The marks dialog's caption: "Метки [kind display name]".
std::string MarksDialogCaption(const TPrimitive &prim);
// Refreshes the marks and gives one row per mark of the kind (none for a kind without marks;
// the dialog still shows one empty row).
std::vector<TMarkRow> MarksDialogRows(TPrimitive &prim);
// A press on the enabled, visible or vertical cell (columns 1 to 3) turns it between "*" and
// empty; other columns do not toggle.
void ToggleMarkCell(TMarkRow &row, int column);
// What OK applies: each label's states become true exactly where its row holds "*". Rows
// beyond the labels are ignored. Nothing is recorded for undo.
void ApplyMarksDialogRows(TPrimitive &prim, const std::vector<TMarkRow> &rows);

} // namespace velmora
