#include "model/Primitives.h"

#include "model/Scheme.h"

#include <algorithm>

namespace velmora {

TPrimitives::~TPrimitives() = default;

TPrimitive *TPrimitives::AddPrimitive(const TKind *kind, Point point)
{
    if (kind == nullptr) {
        return nullptr;
    }
    std::unique_ptr<TPrimitive> created = Create(*kind);
    if (!created) {
        return nullptr;
    }
    TPrimitive *prim = created.get();
    items_.push_back(std::move(created));
    prim->StorePos(point);
    prim->PlaceLabels(point);
    prim->MoveTo(point);
    CountChanged();
    return prim;
}

TPrimitive *TPrimitives::PrimOfName(std::string_view name) const
{
    for (const auto &item : items_) {
        if (item->Name() == name) {
            return item.get();
        }
    }
    return nullptr;
}

bool TPrimitives::NameTaken(std::string_view name, const TPrimitive *except) const
{
    return std::any_of(items_.begin(), items_.end(),
        [&](const auto &item) { return item.get() != except && item->Name() == name; });
}

bool TPrimitives::Contains(const TPrimitive *prim) const
{
    return std::any_of(
        items_.begin(), items_.end(), [prim](const auto &item) { return item.get() == prim; });
}

void TPrimitives::MoveToIndex(TPrimitive *prim, int index)
{
    auto found = std::find_if(
        items_.begin(), items_.end(), [prim](const auto &item) { return item.get() == prim; });
    if (found == items_.end()) {
        return;
    }
    std::unique_ptr<TPrimitive> item = std::move(*found);
    items_.erase(found);
    const size_t at = std::min(static_cast<size_t>(std::max(index, 0)), items_.size());
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
}

void TPrimitives::Delete(TPrimitive *prim)
{
    if (!Contains(prim)) {
        return;
    }
    prim->Unlink();
    // Unlinking may destroy other primitives (a wire takes its short-circuit point along),
    // so the primitive is looked up again.
    auto found = std::find_if(
        items_.begin(), items_.end(), [prim](const auto &item) { return item.get() == prim; });
    if (found != items_.end()) {
        items_.erase(found);
    }
    CountChanged();
}

void TPrimitives::Clear()
{
    while (!items_.empty()) {
        Delete(items_.back().get());
    }
}

TElems::~TElems()
{
    Clear();
}

TElem *TElems::AddElem(const TKind *kind, Point point)
{
    TPrimitive *prim = AddPrimitive(kind, point);
    return prim != nullptr ? prim->AsElem() : nullptr;
}

std::unique_ptr<TPrimitive> TElems::Create(const TKind &kind)
{
    if (dynamic_cast<const TElemKind *>(&kind) == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<TPrimitive>(new TElem(*this, kind));
}

void TElems::CountChanged()
{
    Scheme().RefreshElemCount();
}

TWires::~TWires()
{
    Clear();
}

TWire *TWires::AddWire(const TKind *kind, Point point)
{
    TPrimitive *prim = AddPrimitive(kind, point);
    return prim != nullptr ? prim->AsWire() : nullptr;
}

std::unique_ptr<TPrimitive> TWires::Create(const TKind &kind)
{
    if (dynamic_cast<const TWireKind *>(&kind) == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<TPrimitive>(new TWire(*this, kind));
}

void TWires::CountChanged()
{
    Scheme().RefreshWireCount();
}

} // namespace velmora
