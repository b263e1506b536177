#pragma once

#include <optional>
#include <string>

namespace velmora {

struct ImageSize
{
    int width = 0;
    int height = 0;
};

// Whether a picture file loads, and its size. The GUI answers with the toolkit's image reader;
// the core only needs to know this to lay out picture decorations.
class ImageProbe
{
public:
    virtual ~ImageProbe() = default;
    virtual std::optional<ImageSize> Probe(const std::string &path) const = 0;
};

} // namespace velmora
