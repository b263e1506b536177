#include "core/analysis/AnalysisOptions.h"

namespace velmora {

TLinkCheckOptions LinkCheckOptionsOf(const AnalysisOptions &options)
{
    return {options.testElems, options.testWires, options.freeElemPins, options.elemWireTest,
        options.elemElemTest, options.wireElemTest};
}

} // namespace velmora
