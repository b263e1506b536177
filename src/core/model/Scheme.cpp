#include "model/Scheme.h"

#include <algorithm>

namespace velmora {

TScheme::TScheme(UiHost &host, const TLibrary &library)
    : host_(&host), library_(&library), selection_(host), elems_(*this), wires_(*this)
{ }

TScheme::~TScheme()
{
    while (!decorations_.empty()) {
        DeleteDecoration(decorations_.back().get());
    }
    // Wires first: destroying a wire also destroys the short-circuit point on it.
    wires_.Clear();
    elems_.Clear();
}

TDecoration *TScheme::AddDecoration(std::unique_ptr<TDecoration> decoration)
{
    decoration->SetSerial(++lastDecorationSerial_);
    decorations_.push_back(std::move(decoration));
    return decorations_.back().get();
}

void TScheme::DeleteDecoration(TDecoration *decoration)
{
    auto found = std::find_if(decorations_.begin(), decorations_.end(),
        [decoration](const auto &item) { return item.get() == decoration; });
    if (found == decorations_.end()) {
        return;
    }
    selection_.RemoveControl(decoration);
    decorations_.erase(found);
}

bool TScheme::IsEmpty() const
{
    return elems_.Count() == 0 && wires_.Count() == 0 && decorations_.empty();
}

} // namespace velmora
