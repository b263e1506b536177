/*
 * Turns the stored reaction codes into the link check's own reaction values and passes its three
 * switches on unchanged.
 */
#include "core/analysis/AnalysisOptions.h"

namespace velmora {

TLinkCheckOptions LinkCheckOptionsOf(const AnalysisOptions &options)
{
    return {options.testElems, options.testWires, options.freeElemPins,
        ElemLinkReactionOf(options.elemWireTest), ElemLinkReactionOf(options.elemElemTest),
        WireLinkReactionOf(options.wireElemTest)};
}

} // namespace velmora
