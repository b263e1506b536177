// Arbitrary bytes as a base library file: the loader must report and skip every fault, never
// crash, hang or run out of memory. The results are then read back the way the model and the
// editor read them: slots, marks, pictures and groups.
#include "core/host/NullHost.h"
#include "core/library/Library.h"
#include "core/text/TextFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    velmora::NullHost host;
    velmora::TLibrary library;
    library.LoadFromLines(
        velmora::SplitCp1251Lines(std::string(reinterpret_cast<const char *>(data), size)), host);

    std::size_t sink = 0;
    for (const auto &kind : library.Kinds()) {
        const int lastSlot = kind->ParamCount() + velmora::ComputedParamCount + 1;
        for (int slot = -1; slot <= lastSlot; ++slot)
            sink += kind->SlotCaption(slot).size()
                + static_cast<std::size_t>(kind->SlotOfParam(slot) + 1);
        for (int i = 1; i <= kind->ParamCount(); ++i)
            sink += static_cast<std::size_t>(kind->Catalogue().ParamDigits(kind->Param(i), host));
        for (int i = 1; i <= kind->MarkCount(); ++i)
            sink += kind->Mark(i).mask.size();
        if (const auto *elem = dynamic_cast<const velmora::TElemKind *>(kind.get())) {
            const velmora::Rect r = elem->PictureBounds();
            sink += static_cast<std::size_t>(r.right) - static_cast<std::size_t>(r.left);
        }
        sink += library.TypeName(kind->TypeCode()).size();
        sink += library.KindOfId(kind->Id()) != nullptr;
    }
    for (const auto &group : library.Groups())
        sink += group.entries.size();
    // Keeps the reads from being optimised away.
    asm volatile("" : : "r"(sink));
    return 0;
}
