// Any bytes as clipboard text, pasted and then restored into a scheme that already holds a
// small network: neither may crash, hang or grow without bound, and the scheme must stay
// sound enough to be saved and destroyed.
#include "core/document/SchemeFile.h"
#include "core/document/Transfer.h"
#include "core/text/TextFile.h"
#include "support/FuzzDocument.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    using namespace velmora;
    fuzz::FuzzDocument target;
    ReadSchemeLines(target.document, fuzz::SmallNetworkLines());
    const auto lines = SplitCp1251Lines(std::string(reinterpret_cast<const char *>(data), size));
    InsertPrimitives(target.document, lines, true, {300, 300});
    InsertPrimitives(target.document, lines, false);
    SchemeFileLines(target.document.Scheme(), [](int) {});
    return 0;
}
