#pragma once

#include "host/UiHost.h"
#include "model/SchemeObject.h"

#include <vector>

namespace velmora {

// The selection: the selected objects in the order they were selected, each at most once.
// Objects enter and leave it through their own SetSelected, which keeps their flag and look
// in step with their membership.
class TFramedControls
{
public:
    explicit TFramedControls(UiHost &host) : host_(&host) { }
    TFramedControls(const TFramedControls &) = delete;
    TFramedControls &operator=(const TFramedControls &) = delete;

    // Appends the object; returns its index from 1, or 0 for no object (with an error box).
    // An object already present keeps its place.
    int AddControl(TSchemeObject *object);
    // Removes the object; returns its former index from 1, or 0 when it was not present.
    int RemoveControl(const TSchemeObject *object);
    bool Contains(const TSchemeObject *object) const;
    int Count() const { return static_cast<int>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }
    const std::vector<TSchemeObject *> &Items() const { return items_; }

private:
    UiHost *host_;
    std::vector<TSchemeObject *> items_;
};

} // namespace velmora
