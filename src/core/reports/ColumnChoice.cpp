#include "core/reports/ColumnChoice.h"

#include "core/library/ParamCatalogue.h"
#include "core/reports/Summary.h"

namespace velmora {

TColumnChoice::TColumnChoice(const TKind &kind, std::string_view mask) : kind_(&kind)
{
    const int ownSlots = kind.ParamCount() + 1;
    marked_.assign(static_cast<size_t>(ownSlots) + ComputedParamCount + 1, false);
    const std::vector<int> chosen = MaskSlots(mask);
    if (chosen.empty()) {
        for (int slot = 0; slot < ownSlots; ++slot)
            marked_[static_cast<size_t>(slot)] = true;
        return;
    }
    for (const int slot : chosen)
        if (static_cast<size_t>(slot) < marked_.size())
            marked_[static_cast<size_t>(slot)] = true;
}

std::string TColumnChoice::SlotTitle(int row) const
{
    const std::string unit = kind_->SlotUnit(row);
    return unit.empty() ? kind_->SlotName(row) : kind_->SlotName(row) + ", " + unit;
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
    while (group < count - 1 && !HoldsKind(groups[static_cast<size_t>(group)], kind))
        ++group;
    SelectGroup(group);
    const auto &entries = Entries();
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
