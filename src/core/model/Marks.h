#pragma once

#include <string>
#include <vector>

namespace velmora {

class TPrimitive;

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
