#pragma once

#include "host/ImageProbe.h"

namespace velmora {

// Whether a picture file loads, answered by the toolkit's image reader without decoding the
// whole picture.
class QtImageProbe final : public ImageProbe
{
public:
    std::optional<ImageSize> Probe(const std::string &path) const override;
};

} // namespace velmora
