#pragma once

#include <cstddef>

namespace velmora {

// Asks the memory for every cache line of the bytes, to be written: a walk over many objects
// scattered over the heap asks for the next ones while it works on the current one, instead of
// waiting for each in turn.
inline void PrefetchForWrite(const void *begin, size_t bytes)
{
    constexpr size_t kLine = 64;
    const char *at = static_cast<const char *>(begin);
    for (size_t offset = 0; offset < bytes; offset += kLine) {
        __builtin_prefetch(at + offset, 1);
    }
}

} // namespace velmora
