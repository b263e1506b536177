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

// A column mask chooses the value slots of a summary: character i (from 1) stands for the
// classic address i - 1 of the kind (see TKind), so the first character is the unique name,
// then the kind's own parameters other than the standards methods' ones, the 23 computed
// parameters and last the type name. "1" selects its slot; any other character, and every
// address past the end of the mask, leaves it out. A mask stored in a table keeps its meaning
// when the kind gains the standards methods' parameters.
//
// The selected addresses in address order.
std::vector<int> MaskAddresses(std::string_view mask);
// The selected slots of the kind, in address order; an address the kind does not have selects
// nothing.
std::vector<int> MaskSlots(std::string_view mask, const TKind &kind);
// Whether the mask fits the kind: at most one character per classic address (n + 25 for n own
// parameters other than the standards ones).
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
// The same with the slots chosen already.
std::optional<TReportTable> Report(
    const TScheme &scheme, const TKind &kind, const std::vector<int> &slots);

// The caption of the window that shows a summary: "Сводка [display name]".
std::string ReportTitle(const TKind &kind);

// A header cell of a summary as its window shows it. The saved file keeps the caption as other
// programs read it, "Обозн |Обозначение, " with the separator of a unit that is not there; the
// window leaves that separator out ("Обозн |Обозначение") and shows units in their screen form
// ("F |Сечение жилы, мм²").
std::string ScreenCaption(std::string_view caption);

// A summary ready to be shown or saved: its window caption and its table.
struct TSummary
{
    std::string title;
    TReportTable table;
};

// The summaries a designer needs without choosing columns: the cable journal and the table of
// short-circuit currents. Each names its kind and its own columns by identifier, so that they
// keep their meaning when the kind gains parameters, and its computed columns by a mask of the
// 23 computed parameters. By a standards method the table of currents gains the single-phase
// and peak currents after the two-phase one, and its title names the method.
struct TFixedSummary
{
    std::string_view kindId;
    // Identifiers separated by spaces; shown in the kind's order where the kind carries them.
    std::string_view ownIds;
    // Character k for computed parameter k, "1" to show it.
    std::string_view computed;
    bool standardsFaults = false;
};

// Own parameters, feeding and fed primitives, impedances, voltages, the three-phase current,
// voltage drop, loaded voltage, power factor, reduced length and reduction factor.
inline constexpr TFixedSummary kCableSummary {"К", "МАРКА F L N", "11111111100000010110011"};
// The designation, the feeding primitive, the input voltage and the short-circuit currents.
inline constexpr TFixedSummary kShortCircuitSummary {"КЗ", "Обозн", "1000001011", true};

// The value slots of a fixed summary for a kind, in slot order.
std::vector<int> FixedSummarySlots(const TKind &kind, const TFixedSummary &summary, bool standards);

// Nothing, silently, when the library has no kind with the identifier; nothing after the
// refusal message when the mask does not fit the kind.
std::optional<TSummary> FixedSummary(const TScheme &scheme, const TFixedSummary &summary);

} // namespace velmora
