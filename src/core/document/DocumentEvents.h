#pragma once

#include <string>

namespace velmora {

// What a scheme document asks of the program around it when its file changes: the recent-file
// list takes the path of every scheme saved or opened, and the status-bar panels (saved flag,
// counts) are shown again for the window. A program without either ignores them.
class TDocumentEvents
{
public:
    virtual ~TDocumentEvents() = default;

    virtual void AddRecentFile(const std::string &) { }
    virtual void RefreshPanels() { }
};

} // namespace velmora
