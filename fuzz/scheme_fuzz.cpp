// Any bytes as a scheme file, read with the bundled library: reading must end without a
// crash, a hang or unbounded memory, and the scheme it gives must save and read back to the
// same text (a scheme that changes on every save would lose the user's drawing bit by bit).
// Names are kept as written, so a file may hold two primitives of one name; link records
// reach only the first of them, and such a scheme settles after one more save. An element and
// a wire of one name keep their links and save stably at once. Reading is
// followed by the field refresh that opening a file runs: a table read before the primitives
// it lists (only a hand-made file puts it there) shows them once the refresh has run.
#include "core/document/FieldRefresh.h"
#include "core/document/SchemeFile.h"
#include "core/text/TextFile.h"
#include "support/FuzzDocument.h"

#include <cstdint>
#include <cstdlib>
#include <set>

namespace {

using namespace velmora;

std::vector<std::string> Resaved(const std::vector<std::string> &lines)
{
    fuzz::FuzzDocument document;
    ReadSchemeLines(document.document, lines);
    RefreshFields(document.document.Scheme());
    return SchemeFileLines(document.document.Scheme(), [](int) {});
}

bool NamesUnique(const TScheme &scheme)
{
    for (const TPrimitives *collection :
        std::initializer_list<const TPrimitives *> {&scheme.Elems(), &scheme.Wires()}) {
        std::set<std::string> names;
        for (const auto &prim : collection->Items()) {
            if (!names.insert(prim->Name()).second)
                return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    fuzz::FuzzDocument first;
    ReadSchemeLines(
        first.document, SplitCp1251Lines(std::string(reinterpret_cast<const char *>(data), size)));
    RefreshFields(first.document.Scheme());
    const auto saved = SchemeFileLines(first.document.Scheme(), [](int) {});
    const auto again = Resaved(saved);
    if (NamesUnique(first.document.Scheme()) ? again != saved : Resaved(again) != again)
        std::abort();
    return 0;
}
