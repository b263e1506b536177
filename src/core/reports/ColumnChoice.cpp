/*
 * Holds the state behind two choosers: which columns of a kind a summary shows, and which kind is
 * picked from the grouped entries. TColumnChoice turns a mask into row marks, lets them be toggled
 * and gives a mask back. TKindChoice keeps a group index and an entry index, from which Result
 * reads the kind. Both keep pointers to the caller's kind or groups, which must outlive them.
 */
#include "core/reports/ColumnChoice.h"

#include "core/library/ParamCatalogue.h"
#include "core/reports/Summary.h"

#include <algorithm>

namespace velmora {

TColumnChoice::TColumnChoice(const TKind &kind, std::string_view mask)
    : kind_(&kind), slots_(kind.SlotsByAddress())
{
    // Slots and marks get the same length, so one row number indexes both.
    const auto rows = static_cast<size_t>(kind.ClassicAddressCount());
    slots_.resize(rows);
    marked_.assign(rows, false);
    const std::vector<int> chosen = MaskAddresses(mask);
    if (chosen.empty()) {
        // The name and the own parameters come before the computed ones and the type name.
        std::fill_n(marked_.begin(), rows - ComputedParamCount - 1, true);
        return;
    }
    // Addresses beyond this kind's rows are ignored.
    for (const int address : chosen)
        if (static_cast<size_t>(address) < rows)
            marked_[static_cast<size_t>(address)] = true;
}

std::string TColumnChoice::SlotTitle(int row) const
{
    const int slot = SlotOf(row);
    const std::string unit = kind_->SlotUnit(slot);
    return unit.empty() ? kind_->SlotName(slot) : kind_->SlotName(slot) + ", " + unit;
}

void TColumnChoice::Toggle(int row)
{
    marked_.at(static_cast<size_t>(row)) = !marked_.at(static_cast<size_t>(row));
}

std::string TColumnChoice::Mask() const
{
    std::string mask;
    mask.reserve(marked_.size());
    for (const bool marked : marked_)
        mask += marked ? '1' : '0';
    return mask;
}

namespace {

// Entries returns a reference, so the empty list has to outlive the call.
const std::vector<TGroupEntry> kNoEntries;

bool HoldsKind(const TKindGroup &group, const TKind *kind)
{
    for (const TGroupEntry &entry : group.entries)
        if (entry.kind == kind)
            return true;
    return false;
}

} // namespace

TKindChoice::TKindChoice(const std::vector<TKindGroup> &groups, const TKind *kind)
    : groups_(&groups)
{
    const int count = static_cast<int>(groups.size());
    if (count == 0)
        return;
    if (kind == nullptr) {
        SelectGroup(0);
        return;
    }
    int group = 0;
    // The last group is never tested: with three groups, a kind missing from the first two leaves
    // the index at 2.
    while (group < count - 1 && !HoldsKind(groups[static_cast<size_t>(group)], kind))
        ++group;
    SelectGroup(group);
    const auto &entries = Entries();
    // SelectGroup has already chosen entry 0, which stays if no entry matches.
    for (size_t e = 0; e < entries.size(); ++e)
        if (entries[e].kind == kind) {
            SelectEntry(static_cast<int>(e));
            break;
        }
}

void TKindChoice::SelectGroup(int group)
{
    if (group < 0 || group >= static_cast<int>(groups_->size()))
        return;
    group_ = group;
    // The -1 keeps Result from indexing an empty list.
    entry_ = Entries().empty() ? -1 : 0;
}

const std::vector<TGroupEntry> &TKindChoice::Entries() const
{
    return group_ < 0 ? kNoEntries : (*groups_)[static_cast<size_t>(group_)].entries;
}

void TKindChoice::SelectEntry(int entry)
{
    if (entry >= 0 && entry < static_cast<int>(Entries().size()))
        entry_ = entry;
}

const TKind *TKindChoice::Result(const TKind *kind) const
{
    if (entry_ < 0)
        return kind;
    const TKind *chosen = Entries()[static_cast<size_t>(entry_)].kind;
    return chosen != nullptr ? chosen : kind;
}

} // namespace velmora
