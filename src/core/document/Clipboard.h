#pragma once

#include <string>
#include <vector>

namespace velmora {

// The program's own clipboard: scheme text of the last copied group, with coordinates relative
// to the group, so it can be pasted into any scheme window, also after the window it came from
// has closed. It is filled by the first copy and never emptied again; the system clipboard is
// not used.
class TClipboard
{
public:
    const std::vector<std::string> &Lines() const { return lines_; }
    bool IsFilled() const { return filled_; }
    // The text of a new copy; the clipboard counts as filled from now on.
    void Fill(std::vector<std::string> lines)
    {
        lines_ = std::move(lines);
        filled_ = true;
    }

private:
    std::vector<std::string> lines_;
    bool filled_ = false;
};

} // namespace velmora
