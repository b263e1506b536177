/*
 * Holds blocks of text lines, each tied to the scheme object it follows, so that a save can write
 * them back in place. Blocks are stored once and referred to by index; when an object is
 * forgotten, its indexes move to the orphans and the text survives. Names and links are kept
 * beside the blocks for lookup.
 */
#include "core/model/KeptRecords.h"

#include "core/model/Primitive.h"

#include <algorithm>

namespace velmora {

void AnchoredBlocks::Add(const TSchemeObject *after, std::vector<std::string> lines)
{
    // The index is taken before the push, so it is the new block's own.
    after_[after].push_back(blocks_.size());
    blocks_.push_back(std::move(lines));
}

void AnchoredBlocks::AppendAfter(const TSchemeObject *after, std::vector<std::string> &out) const
{
    // Asked once per object of every save: a scheme with nothing kept pays no lookup.
    if (after_.empty())
        return;
    if (const auto found = after_.find(after); found != after_.end())
        AppendBlocks(found->second, out);
}

void AnchoredBlocks::AppendOrphans(std::vector<std::string> &out) const
{
    AppendBlocks(orphans_, out);
}

void AnchoredBlocks::AppendBlocks(
    const std::vector<size_t> &indexes, std::vector<std::string> &out) const
{
    for (const size_t index : indexes)
        out.insert(out.end(), blocks_[index].begin(), blocks_[index].end());
}

void AnchoredBlocks::Forget(const TSchemeObject &object)
{
    const auto found = after_.find(&object);
    if (found == after_.end())
        return;
    orphans_.insert(orphans_.end(), found->second.begin(), found->second.end());
    // Sorting restores the order of adding. With blocks 0 and 2 after A and 1 after B, forgetting
    // A and then B gives 0, 2, 1, sorted to 0, 1, 2.
    std::sort(orphans_.begin(), orphans_.end());
    // Entries are keyed by address, so one left behind could attach its blocks to a later object
    // created at the same address.
    after_.erase(found);
}

void KeptRecords::AddRecord(
    const TSchemeObject *after, std::string name, std::vector<std::string> lines)
{
    records_.Add(after, std::move(lines));
    names_.insert(std::move(name));
}

void KeptRecords::AddLinkRecord(const TPrimitive *after, std::vector<std::string> lines)
{
    linkRecords_.Add(after, std::move(lines));
}

bool KeptRecords::HoldsName(std::string_view name) const
{
    // Asked for every name a primitive is given.
    if (names_.empty())
        return false;
    return names_.find(std::string(name)) != names_.end();
}

void KeptRecords::AddLink(const TPrimitive &prim, int index, const std::string &name)
{
    // A second name for the same primitive and index replaces the first.
    links_[&prim][index] = name;
}

// The result points into the stored entry, so it must not be used after the primitive is
// forgotten.
const std::string *KeptRecords::LinkName(const TPrimitive &prim, int index) const
{
    const auto found = links_.find(&prim);
    if (found == links_.end())
        return nullptr;
    const auto link = found->second.find(index);
    return link != found->second.end() ? &link->second : nullptr;
}

void KeptRecords::Forget(const TSchemeObject &object)
{
    if (records_.Empty())
        return;
    // names_ is left alone: an orphaned record still exists, so HoldsName must go on reporting its
    // name.
    records_.Forget(object);
    linkRecords_.Forget(object);
    if (const TPrimitive *prim = object.AsPrimitive())
        links_.erase(prim);
}

} // namespace velmora
