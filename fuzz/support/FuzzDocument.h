#pragma once

#include "core/document/SchemeDocument.h"
#include "core/host/NullHost.h"
#include "support/BundledLibrary.h"
#include "support/FixedMetrics.h"
#include "support/NullImageProbe.h"

#include <string>
#include <vector>

namespace velmora::fuzz {

// An empty scheme document over the bundled library, with a silent host.
struct FuzzDocument
{
    NullHost host;
    test::FixedMetrics metrics;
    test::NullImageProbe images;
    TDocumentEvents events;
    TSchemeDocument document {host, test::SharedBundledLibrary(),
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
