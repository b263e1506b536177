/*
 * Reads the library from LIBRARY under VELMORA_DATA_DIR, into a caller's object or one shared
 * instance.
 */
#include "support/BundledLibrary.h"

#include "core/host/NullHost.h"

#include <string>

namespace velmora::test {

bool LoadBundledLibrary(TLibrary &library, UiHost &host)
{
    library.SetPath(std::string(VELMORA_DATA_DIR) + "/LIBRARY");
    return library.Load(host);
}

const TLibrary &SharedBundledLibrary()
{
    struct Loaded
    {
        Loaded() { LoadBundledLibrary(library, host); }
        // Declared before the library, so it outlives it on destruction.
        NullHost host;
        TLibrary library;
    };
    static const Loaded loaded;
    return loaded.library;
}

} // namespace velmora::test
