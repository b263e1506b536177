/*
 * Keeps the selection as an ordered list of pointers it does not own, searched from the front by
 * address. Indexes handed to callers count from 1, which leaves 0 free to mean failure.
 */
#include "editor/FramedControls.h"

#include <algorithm>

namespace velmora {

int TFramedControls::AddControl(TSchemeObject *object)
{
    if (object == nullptr) {
        host_->Error("Выделение пустого объекта!", MsgButtons::Ok, "Выделение");
        return 0;
    }
    auto found = std::find(items_.begin(), items_.end(), object);
    if (found != items_.end()) {
        return static_cast<int>(found - items_.begin()) + 1;
    }
    items_.push_back(object);
    return Count();
}

int TFramedControls::RemoveControl(const TSchemeObject *object)
{
    auto found = std::find(items_.begin(), items_.end(), object);
    if (found == items_.end()) {
        return 0;
    }
    // Worked out before the erase, which invalidates the iterator.
    int index = static_cast<int>(found - items_.begin()) + 1;
    items_.erase(found);
    return index;
}

bool TFramedControls::Contains(const TSchemeObject *object) const
{
    return std::find(items_.begin(), items_.end(), object) != items_.end();
}

} // namespace velmora
