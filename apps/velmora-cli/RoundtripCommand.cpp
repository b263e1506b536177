// velmora-cli roundtrip: loads a scheme and saves it again, as opening and saving it in the
// program would.
#include "RoundtripCommand.h"

#include "CliSession.h"
#include "core/document/SchemeFile.h"

namespace velmora::cli {

int RunRoundtripCommand(const CommonOptions &options, const std::vector<std::string> &args,
    CliHost &host, std::ostream &, std::ostream &err)
{
    if (args.size() != 2) {
        err << "velmora-cli: roundtrip needs an input and an output scheme file\n";
        return kExitUsage;
    }
    CliSession session;
    const auto document = OpenCliScheme(options, session, args[0], host, err);
    if (!document)
        return kExitUsage;
    if (SaveScheme(*document, args[1]) != 0) {
        err << "velmora-cli: cannot write scheme " << args[1] << '\n';
        return kExitUsage;
    }
    return kExitOk;
}

} // namespace velmora::cli
