#pragma once

#include "model/SchemeObject.h"

namespace velmora {

// A drawn addition to a scheme that is not part of the network: inscriptions, paragraphs,
// frames, tables and pictures. The scheme owns them in creation order.
class TDecoration : public TSchemeObject
{
public:
    ~TDecoration() override = default;
};

} // namespace velmora
