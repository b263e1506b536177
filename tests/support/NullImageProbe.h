#pragma once

#include "core/host/ImageProbe.h"

#include <optional>
#include <string>

namespace velmora::test {

// No picture file loads: picture decorations lay out as missing, and nothing reads the disk.
class NullImageProbe : public ImageProbe
{
public:
    std::optional<ImageSize> Probe(const std::string &) const override { return std::nullopt; }
};

} // namespace velmora::test
