#include "calc/CalcPass.h"

#include "model/Primitive.h"
#include "model/Scheme.h"

namespace velmora {

TCalcMemo::Key TCalcMemo::MakeKey(const TPrimitive &prim, TCalcQuantity quantity, int argument,
    int side, const TCalcContext &context)
{
    std::uint32_t what = static_cast<std::uint32_t>(quantity);
    what = what << 4 | static_cast<std::uint32_t>(argument & 0xF);
    what = what << 1 | (side == 2 ? 1U : 0U);
    what = what << 1 | (context.variant ? 1U : 0U);
    what = what << 1 | (context.analyticCable ? 1U : 0U);
    return {&prim, what};
}

TCalcMemo::TCalcMemo() : errorLists_(1) { }

const TCalcMemo::Entry *TCalcMemo::Find(const Key &key) const
{
    const auto found = byPrim_.find(key.prim);
    if (found == byPrim_.end()) {
        return nullptr;
    }
    for (const Entry &entry : found->second) {
        if (entry.what == key.what) {
            return &entry;
        }
    }
    return nullptr;
}

void TCalcMemo::Store(const Key &key, TComplex value, std::vector<std::string> errors)
{
    std::uint32_t index = 0;
    if (!errors.empty()) {
        index = static_cast<std::uint32_t>(errorLists_.size());
        errorLists_.push_back(std::move(errors));
    }
    std::vector<Entry> &entries = byPrim_[key.prim];
    for (Entry &entry : entries) {
        if (entry.what == key.what) {
            entry = {key.what, index, value};
            return;
        }
    }
    entries.push_back({key.what, index, value});
}

std::vector<std::string> TCalcMemo::EndRecording()
{
    std::vector<std::string> errors = std::move(open_.back());
    open_.pop_back();
    return errors;
}

void TCalcMemo::Record(const std::string &error)
{
    ++errorCount_;
    for (std::vector<std::string> &errors : open_) {
        errors.push_back(error);
    }
}

void TCalcMemo::Replay(const TPrimitive &prim, const Entry &entry)
{
    for (const std::string &error : errorLists_[entry.errors]) {
        CalcError(prim, error);
    }
}

TCalcPass::TCalcPass(const TScheme &scheme) : context_(&scheme.Calc())
{
    if (context_->memo == nullptr) {
        memo_ = std::make_unique<TCalcMemo>();
        memo_->Reserve(static_cast<size_t>(scheme.Elems().Count() + scheme.Wires().Count()));
        context_->memo = memo_.get();
    }
}

TCalcPass::~TCalcPass()
{
    if (memo_ != nullptr) {
        context_->memo = nullptr;
    }
}

void CalcError(const TPrimitive &prim, const std::string &text)
{
    prim.Host().ShowStatusError(text);
    if (TCalcMemo *memo = prim.Scheme().Calc().memo) {
        memo->Record(text);
    }
}

} // namespace velmora
