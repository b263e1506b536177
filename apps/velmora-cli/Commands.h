#pragma once

#include "CliHost.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace velmora::cli {

// Exit codes shared by every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFindings = 1;
inline constexpr int kExitUsage = 2;

// Options every command accepts, taken out of the argument list before the command runs.
struct CommonOptions
{
    std::string libraryFile; // base library file; the bundled one when empty
    std::string settingsFile; // settings file; built-in defaults when empty
    // "--method classic|gost|iec": the short-circuit method, over the settings file's.
    std::optional<std::uint8_t> faultMethod;
};

int RunCommand(std::vector<std::string> args, CliHost &host, std::ostream &out, std::ostream &err);

} // namespace velmora::cli
