#pragma once

#include <functional>

namespace velmora {

class TSchemeEditor;
class TSchemeObject;

// A change that a property dialog accepted: the object's state before it goes into the history
// as a property change, then the change is made, the scheme is marked changed and shown again.
void ChangeProperties(
    TSchemeEditor &editor, TSchemeObject &object, const std::function<void()> &change);

} // namespace velmora
