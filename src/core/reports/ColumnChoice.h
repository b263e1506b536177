#pragma once

#include "core/library/Library.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The column chooser of a summary: one row per classic address of the kind (the unique name,
// the own parameters other than the standards methods' ones, the 23 computed parameters, the
// type name; see TKind), each with its mark. The name and the own parameters start marked, as
// they are what a summary of a kind is usually for; the computed slots and the type name start
// unmarked.
class TColumnChoice
{
public:
    // With a mask that selects addresses, the chooser opens with those marked instead: the
    // columns a table or summary already shows.
    explicit TColumnChoice(const TKind &kind, std::string_view mask = {});

    int RowCount() const { return static_cast<int>(marked_.size()); }
    // Row r shows address r.
    std::string SlotCaption(int row) const { return kind_->SlotCaption(SlotOf(row)); }
    // What the user reads for the slot: its name, with its unit after a comma where it has one.
    std::string SlotTitle(int row) const;
    std::string SlotId(int row) const { return kind_->SlotId(SlotOf(row)); }
    bool Marked(int row) const { return marked_.at(static_cast<size_t>(row)); }
    void Toggle(int row);

    // The column mask: one character per row, "1" for a marked row, "0" otherwise.
    std::string Mask() const;

private:
    int SlotOf(int row) const { return slots_.at(static_cast<size_t>(row)); }

    const TKind *kind_;
    std::vector<int> slots_;
    std::vector<bool> marked_;
};

// The kind chooser: the groups of the tool panel, each with its entries, and the entry chosen.
// Choosing a group shows its entries with the first one chosen.
class TKindChoice
{
public:
    // Opens on the group that holds `kind`, with that kind chosen; on the first group when no
    // kind is given, and on the last one when no group holds it.
    TKindChoice(const std::vector<TKindGroup> &groups, const TKind *kind);

    const std::vector<TKindGroup> &Groups() const { return *groups_; }
    int Group() const { return group_; }
    void SelectGroup(int group);

    // The entries of the chosen group, and the index of the chosen one (-1 when the group has
    // none).
    const std::vector<TGroupEntry> &Entries() const;
    int Entry() const { return entry_; }
    void SelectEntry(int entry);

    // The kind OK gives: the chosen entry's, or `kind` when no entry with a kind is chosen
    // (the decorations of the group "Прочее" are entries without a kind).
    const TKind *Result(const TKind *kind) const;

private:
    const std::vector<TKindGroup> *groups_;
    int group_ = -1;
    int entry_ = -1;
};

} // namespace velmora
