#pragma once

#include "core/host/ImageProbe.h"
#include "core/host/NullHost.h"
#include "core/host/TextMetrics.h"
#include "core/library/Library.h"

#include <optional>
#include <string>

namespace velmora::bench {

// Text sizes from the byte count and the font height: the benchmarks time the core, not a
// font engine.
class FixedWidthMetrics : public TextMetrics
{
public:
    TextSize Measure(const FontSpec &font, const std::string &text) const override
    {
        return {
            static_cast<int>(text.size()) * 7, (font.height < 0 ? -font.height : font.height) + 2};
    }
};

// No picture is ever found, so no benchmark reads an image file.
class NoImages : public ImageProbe
{
public:
    std::optional<ImageSize> Probe(const std::string &) const override { return std::nullopt; }
};

// The library bundled in the source tree's data folder, loaded once per run and shared by
// every scheme a benchmark builds.
inline const TLibrary &BundledLibrary()
{
    struct Loaded
    {
        Loaded()
        {
            library.SetPath(std::string(VELMORA_DATA_DIR) + "/LIBRARY");
            library.Load(host);
        }
        NullHost host;
        TLibrary library;
    };
    static const Loaded loaded;
    return loaded.library;
}

} // namespace velmora::bench
