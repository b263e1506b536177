#pragma once

#include <string>

namespace velmora {

// Anything of a scheme that the user can select: primitives and decorations. Its selected flag
// is true exactly while it is in the scheme's selection; SetSelected keeps both in step.
class TSchemeObject
{
public:
    TSchemeObject() = default;
    virtual ~TSchemeObject() = default;
    TSchemeObject(const TSchemeObject &) = delete;
    TSchemeObject &operator=(const TSchemeObject &) = delete;

    // The class name that messages about an unexpected object show.
    virtual std::string ClassName() const = 0;

    virtual void SetSelected(bool selected) = 0;
    bool IsSelected() const { return selected_; }

protected:
    void StoreSelected(bool selected) { selected_ = selected; }

private:
    bool selected_ = false;
};

} // namespace velmora
