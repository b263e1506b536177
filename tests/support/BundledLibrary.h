#pragma once

#include "core/host/UiHost.h"
#include "core/library/Library.h"

namespace velmora::test {

// Loads the library bundled in the source tree's data folder; false when it did not load
// (the host has been told why).
bool LoadBundledLibrary(TLibrary &library, UiHost &host);

// The bundled library loaded once per process with a silent host, for the fuzz harnesses and
// the benchmarks, which build many documents over one library and never change it.
const TLibrary &SharedBundledLibrary();

} // namespace velmora::test
