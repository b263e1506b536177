#pragma once

#include "core/document/SchemeDocument.h"
#include "core/host/NullHost.h"

#include <filesystem>
#include <string>
#include <vector>

namespace velmora::fuzz {

// The bundled library of the source tree this harness was built from, loaded once per run.
inline const TLibrary &BundledLibrary()
{
    static const TLibrary *library = [] {
        static NullHost host;
        auto *loaded = new TLibrary;
        const std::filesystem::path repo
            = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
        loaded->SetPath((repo / "data" / "LIBRARY").string());
        loaded->Load(host);
        return loaded;
    }();
    return *library;
}

class FixedWidth : public TextMetrics
{
public:
    TextSize Measure(const FontSpec &font, const std::string &text) const override
    {
        return {
            static_cast<int>(text.size()) * 7, (font.height < 0 ? -font.height : font.height) + 2};
    }
};

class NoPictures : public ImageProbe
{
public:
    std::optional<ImageSize> Probe(const std::string &) const override { return std::nullopt; }
};

// An empty scheme document over the bundled library, with a silent host.
struct FuzzDocument
{
    NullHost host;
    FixedWidth metrics;
    NoPictures images;
    TDocumentEvents events;
    TSchemeDocument document {host, BundledLibrary(),
        TDecorationServices {metrics, images, FontSpec {}, {}, {}, {}}, events};
};

// A source, a breaker and a motor joined by cables: something for pasted links to reach.
inline std::vector<std::string> SmallNetworkLines()
{
    return {"[примитивы]", "40,40:С:С1", "200,120:QF:QF1", "200,240:M:M1", "58,90:К:К1",
        "V20|H152|V10|", "210,160:К:К2", "V80|", "[ссылки]", "С1:", "К1", "QF1:", "К1", "К2",
        "M1:", "К2", "К1:", "С1", "QF1", "-", "К2:", "QF1", "M1", "-"};
}

} // namespace velmora::fuzz
