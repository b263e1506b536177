#pragma once

#include "Commands.h"
#include "app/Settings.h"
#include "library/PrimsLib.h"

#include <string>

namespace velmora::cli {

// What every command that works on schemes needs: the base library named by --library (or the
// bundled one) and the settings named by --settings (or the built-in defaults).
struct CliSession
{
    TLibrary library;
    TSettings settings;
};

// Loads the library and the settings of the common options. The host reports what loading
// shows; false (after a line on err) when the base library cannot be read.
bool OpenCliSession(
    const CommonOptions &options, CliSession &session, CliHost &host, std::ostream &err);

} // namespace velmora::cli
