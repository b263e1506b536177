/*
 * Declares the print command, which returns an exit code and explains usage errors on err.
 */
#pragma once

#include "Commands.h"

#include <ostream>
#include <string>
#include <vector>

namespace velmora::cli {

int RunPrintCommand(const CommonOptions &options, const std::vector<std::string> &args,
    CliHost &host, std::ostream &out, std::ostream &err);

} // namespace velmora::cli
