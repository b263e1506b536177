/*
 * Builds summary tables from the primitives of a scheme. A mask or a fixed summary is first turned
 * into a list of slot numbers, and SlotsTable then fills the header and the data rows from that
 * list. Masks given to Report are checked against the kind beforehand and may be refused, while
 * ready slot lists go straight to the table. FixedSummary runs the whole path and, by a standards
 * method, goes over the finished rows again, relying on their order being that of the collection.
 */
#include "core/reports/Summary.h"

#include "core/text/Translation.h"

#include "core/calc/CalcPass.h"
#include "core/calc/StandardFaults.h"
#include "core/library/ParamCatalogue.h"
#include "core/model/Primitives.h"
#include "core/model/Scheme.h"
#include "core/text/Strings.h"
#include "core/text/TypedText.h"

#include <algorithm>

namespace velmora {

namespace {

// In UTF-8 the bytes after the first of a character have 10 as their top two bits: 0x96 is one,
// while the lead byte 0xD0 is not.
bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

TReportTable EmptyTable(size_t rows, size_t columns)
{
    TReportTable table;
    table.rows.assign(rows, std::vector<std::string>(columns));
    return table;
}

} // namespace

std::vector<int> MaskAddresses(std::string_view mask)
{
    // Positions count characters, not bytes: a mask typed with other letters than "0" keeps
    // the meaning of every "1" after them.
    std::vector<int> addresses;
    // Starts before the first character, so that this one becomes address 0: "101" gives 0 and 2.
    // In "Ж1" the second byte of the letter is skipped, and the "1" is address 1.
    int address = -1;
    for (const char c : mask) {
        if (IsContinuationByte(c))
            continue;
        ++address;
        if (c == '1')
            addresses.push_back(address);
    }
    return addresses;
}

std::vector<int> MaskSlots(std::string_view mask, const TKind &kind)
{
    const std::vector<int> slotOfAddress = kind.SlotsByAddress();
    std::vector<int> slots;
    for (const int address : MaskAddresses(mask)) {
        // Addresses count up from 0, so the cast to an unsigned type keeps their value.
        if (static_cast<size_t>(address) < slotOfAddress.size())
            slots.push_back(slotOfAddress[static_cast<size_t>(address)]);
    }
    return slots;
}

bool MaskFitsKind(std::string_view mask, const TKind &kind)
{
    return CharCount(mask) <= static_cast<size_t>(kind.ClassicAddressCount());
}

namespace {

TReportTable SlotsTable(
    const TPrimitives &collection, const TKind &kind, const std::vector<int> &slots)
{
    UiHost &host = collection.Scheme().Host();
    // Filled inside the block and returned after it, so that the calculation pass and the busy
    // cursor have ended before the final status text is shown.
    std::optional<TReportTable> result;
    {
        const BusyCursor busy(host);
        // The scheme does not change while the table is built: every walk towards the source
        // is made once, not once per cell.
        const TCalcPass pass(collection.Scheme());
        // One column for the row numbers and one per slot, but two at least: no slots give 2
        // columns, three slots give 4.
        const size_t columns = std::max<size_t>(2, slots.size() + 1);
        TReportTable table = EmptyTable(1, columns);
        for (size_t c = 0; c < slots.size(); ++c)
            table.rows[0][c + 1] = kind.SlotCaption(slots[c]);
        for (const auto &prim : collection.Items()) {
            // Kinds are compared by address, so the caller must pass the very object the
            // primitives refer to; an equal copy would match no primitive.
            if (&prim->Kind() != &kind)
                continue;
            std::vector<std::string> row(columns);
            // The header is already in the table, so its size before the push is the number of
            // this row: the first primitive finds size 1 and gets "1".
            row[0] = std::to_string(table.rows.size());
            for (size_t c = 0; c < slots.size(); ++c)
                row[c + 1] = prim->GetText(slots[c]);
            table.rows.push_back(std::move(row));
        }
        // A kind without primitives still shows one (empty) data row under the header.
        if (table.rows.size() == 1)
            table.rows.emplace_back(columns);
        result = std::move(table);
    }
    host.ShowStatus(Tr("Summary", "Сводка создана"));
    return std::move(*result);
}

const TPrimitives &CollectionOf(const TScheme &scheme, const TKind &kind)
{
    if (kind.IsWireKind())
        return scheme.Wires();
    return scheme.Elems();
}

// The Russian method covers networks up to 1 kV; a fault above is computed by the
// international formulas, and its row says so after its number.
void MarkInternationalRows(const TPrimitives &collection, const TKind &kind, TReportTable &table)
{
    // A pass of its own, since the one in SlotsTable ended when the table was done.
    const TCalcPass pass(collection.Scheme());
    size_t row = 0;
    for (const auto &prim : collection.Items()) {
        if (&prim->Kind() != &kind)
            continue;
        // Counts just as SlotsTable did, over the same collection with the same test of the kind,
        // so that `row` is the table row of this primitive. Change the filter or the order in one
        // and the marks land on other rows. Counting before use keeps the header, row 0, unmarked.
        ++row;
        // Only a scheme set to Gost gets marks, and only where the primitive falls to Iec: the
        // number "3" becomes "3 МЭК".
        if (row < table.rows.size() && collection.Scheme().Calc().method == FaultMethod::Gost
            && EffectiveMethod(*prim) == FaultMethod::Iec)
            table.rows[row][0] = WithValues(Tr("Summary", "%1 МЭК"), {table.rows[row][0]});
    }
}

} // namespace

std::optional<TReportTable> Report(
    const TPrimitives &collection, const TKind &kind, std::string_view mask)
{
    UiHost &host = collection.Scheme().Host();
    host.ShowStatus(Tr("Summary", "Формирование сводки..."));
    // Must come before MaskSlots, which drops surplus addresses without a word: the user would get
    // a table and never learn that part of the mask had no effect.
    if (!MaskFitsKind(mask, kind)) {
        host.Error(WithValues(
            Tr("Summary", "Слишком много параметров ключа сводки [%1]"), {std::string(mask)}));
        host.ShowStatusError(Tr("Summary", "Ошибка создания сводки"));
        return std::nullopt;
    }
    return SlotsTable(collection, kind, MaskSlots(mask, kind));
}

std::optional<TReportTable> Report(
    const TScheme &scheme, const TKind &kind, const std::vector<int> &slots)
{
    scheme.Host().ShowStatus(Tr("Summary", "Формирование сводки..."));
    return SlotsTable(CollectionOf(scheme, kind), kind, slots);
}

// Collects the columns in three groups that follow one another: own parameters, computed ones,
// then the extra ones of the standards methods.
std::vector<int> FixedSummarySlots(const TKind &kind, const TFixedSummary &summary, bool standards)
{
    std::vector<int> slots;
    const std::vector<std::string> ids = SplitAll(summary.ownIds, ' ');
    // The loop runs over the slots of the kind, not over the identifiers, so the order in `ownIds`
    // does not matter and an identifier the kind lacks adds nothing.
    for (int slot = 1; slot <= kind.ParamCount(); ++slot) {
        if (std::find(ids.begin(), ids.end(), kind.SlotId(slot)) != ids.end())
            slots.push_back(slot);
    }
    for (size_t k = 0; k < summary.computed.size(); ++k) {
        // Computed slots start right after the own ones. With 10 own parameters the mask
        // "1000001011" gives slots 11, 17, 19 and 20. Positions here are bytes, so the mask has to
        // be plain ASCII.
        if (summary.computed[k] == '1')
            slots.push_back(kind.ParamCount() + static_cast<int>(k) + 1);
    }
    // Both must agree: the caller asks for the standards columns and the summary has them.
    if (standards && summary.standardsFaults) {
        for (int k = 1; k <= ExtraComputedCount; ++k)
            slots.push_back(kind.ExtraComputedSlot(k));
    }
    return slots;
}

std::optional<TReportTable> Report(const TScheme &scheme, const TKind &kind, std::string_view mask)
{
    if (kind.IsWireKind())
        return Report(scheme.Wires(), kind, mask);
    return Report(scheme.Elems(), kind, mask);
}

std::string ReportTitle(const TKind &kind)
{
    return WithValues(Tr("Summary", "Сводка [%1]"), {kind.Name()});
}

std::string ScreenCaption(std::string_view caption)
{
    constexpr std::string_view kNoUnit = ", ";
    // Only the view is shortened; the text the caller holds stays as it was.
    if (caption.ends_with(kNoUnit))
        caption.remove_suffix(kNoUnit.size());
    return ScreenForm(caption);
}

std::optional<TSummary> FixedSummary(const TScheme &scheme, const TFixedSummary &summary)
{
    const TKind *kind = scheme.Library().KindOfId(summary.kindId);
    if (!kind)
        return std::nullopt;
    const FaultMethod method = scheme.Calc().method;
    // One flag decides the extra columns, the method in the title and the row marks, so the three
    // stay in step.
    const bool standards = method != FaultMethod::Classic && summary.standardsFaults;
    std::optional<TReportTable> table
        = Report(scheme, *kind, FixedSummarySlots(*kind, summary, standards));
    if (!table)
        return std::nullopt;
    std::string title = ReportTitle(*kind);
    if (standards) {
        title += " - " + std::string(FaultMethodName(method));
        // Needs the finished table, because it rewrites the numbers already in column 0.
        MarkInternationalRows(CollectionOf(scheme, *kind), *kind, *table);
    }
    return TSummary {std::move(title), std::move(*table)};
}

} // namespace velmora
