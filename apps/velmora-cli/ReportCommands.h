#pragma once

#include "Commands.h"

#include <ostream>
#include <string>
#include <vector>

namespace velmora::cli {

// report SCHEME KIND MASK, cables SCHEME, faults SCHEME; each also takes --out FILE.
int RunReportCommand(const CommonOptions &options, const std::vector<std::string> &args,
    CliHost &host, std::ostream &out, std::ostream &err);
int RunCablesCommand(const CommonOptions &options, const std::vector<std::string> &args,
    CliHost &host, std::ostream &out, std::ostream &err);
int RunFaultsCommand(const CommonOptions &options, const std::vector<std::string> &args,
    CliHost &host, std::ostream &out, std::ostream &err);

} // namespace velmora::cli
