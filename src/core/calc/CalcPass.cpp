#include "calc/CalcPass.h"

#include "model/Primitive.h"
#include "model/Scheme.h"

#include <functional>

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

size_t TCalcMemo::KeyHash::operator()(const Key &key) const
{
    return std::hash<const void *>()(key.prim) * 31 + key.what;
}

const TCalcMemo::Entry *TCalcMemo::Find(const Key &key) const
{
    const auto found = entries_.find(key);
    return found != entries_.end() ? &found->second : nullptr;
}

void TCalcMemo::Store(const Key &key, TComplex value, std::vector<std::string> errors)
{
    entries_.insert_or_assign(key, Entry {value, std::move(errors)});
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

void TCalcMemo::Replay(const TPrimitive &prim, const std::vector<std::string> &errors)
{
    for (const std::string &error : errors) {
        CalcError(prim, error);
    }
}

TCalcPass::TCalcPass(const TScheme &scheme) : context_(&scheme.Calc())
{
    if (context_->memo == nullptr) {
        memo_ = std::make_unique<TCalcMemo>();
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
