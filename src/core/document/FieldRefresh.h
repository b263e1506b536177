#pragma once

#include "core/model/Scheme.h"

namespace velmora {

// Mark labels and tables show texts computed from the whole scheme, which are not kept up to
// date on every change: this recomputes all of them at once, in the order of the scheme's
// components (elements, wires, then the tables among the decorations). Inscriptions,
// paragraphs, frames and pictures hold fixed contents and are left alone.
void RefreshFields(TScheme &scheme);

} // namespace velmora
