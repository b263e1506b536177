#pragma once

#include "core/library/Library.h"
#include "core/reports/ReportTable.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class TPrimitives;
class TScheme;

// A column mask chooses the value slots of a summary: character i (from 1) stands for slot
// i - 1 of the kind, so the first character is the unique name, then the kind's own
// parameters, the 23 computed parameters and last the type name. "1" selects its slot; any
// other character, and every slot past the end of the mask, leaves it out.
//
// The selected slots in slot order.
std::vector<int> MaskSlots(std::string_view mask);
// Whether the mask fits the kind: at most one character per slot (n + 25 for n own
// parameters).
bool MaskFitsKind(std::string_view mask, const TKind &kind);

// The summary of one kind: row 0 is the header, column 0 numbers the data rows from "1",
// columns 1, 2, ... hold the selected slots (at least one column, empty when the mask selects
// nothing). Header cells are the slot captions; the header of column 0 stays empty. Every
// primitive of the kind in the collection gives one row, in creation order; a kind with no
// primitives gives the header and one empty row. Computed cells come from the scheme as it is
// now, within one calculation pass, and report their own faults in the status line.
//
// A mask longer than the kind's slots is refused with a message box and a status error, and
// gives nothing.
std::optional<TReportTable> Report(
    const TPrimitives &collection, const TKind &kind, std::string_view mask);

// The same on the scheme's collection that holds the kind: wires for a wire kind, elements
// otherwise.
std::optional<TReportTable> Report(const TScheme &scheme, const TKind &kind, std::string_view mask);

// The caption of the window that shows a summary: "Сводка [display name]".
std::string ReportTitle(const TKind &kind);

// A summary ready to be shown or saved: its window caption and its table.
struct TSummary
{
    std::string title;
    TReportTable table;
};

// The summaries a designer needs without choosing columns: the cable journal and the table of
// short-circuit currents. Each names its kind by identifier and its columns by a fixed mask.
struct TFixedSummary
{
    std::string_view kindId;
    std::string_view mask;
};

// Own parameters, feeding and fed primitives, impedances, voltages, the three-phase current,
// voltage drop, loaded voltage, power factor, reduced length and reduction factor (for a cable
// kind with four own parameters).
inline constexpr TFixedSummary kCableSummary {"К", "0111111111111100000010110011"};
// The own parameter, the feeding primitive, the input voltage and both short-circuit currents
// (for a short-circuit point kind with one own parameter).
inline constexpr TFixedSummary kShortCircuitSummary {"КЗ", "011000001011"};

// Nothing, silently, when the library has no kind with the identifier; nothing after the
// refusal message when the mask does not fit the kind.
std::optional<TSummary> FixedSummary(const TScheme &scheme, const TFixedSummary &summary);

} // namespace velmora
