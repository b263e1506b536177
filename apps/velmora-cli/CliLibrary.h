#pragma once

#include "Commands.h"
#include "core/library/Library.h"

#include <string>

namespace velmora::cli {

// The library shipped with the program: LIBRARY/LIBRARY.INI beside the executable, or the
// source tree's data folder when running from a build directory.
std::string BundledLibraryFile();

// Loads the base library named by --library (or the bundled one) into the library: its folder
// becomes the library path and its name the base file. Returns whether the file was read.
bool LoadCliLibrary(const CommonOptions &options, TLibrary &library, UiHost &host);

} // namespace velmora::cli
