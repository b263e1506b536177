// velmora-cli roundtrip: loads a scheme and saves it again, as opening and saving it in the
// program would, and lists what the reading kept or found wrong.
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
    // Read before the save, which forgets the faults once the file matches the scheme.
    const std::vector<std::string> findings = document->ReadReport().Lines();
    if (SaveScheme(*document, args[1]) != 0) {
        err << "velmora-cli: cannot write scheme " << args[1] << '\n';
        return kExitUsage;
    }
    // Kept records and faults of the file: OUT is written all the same, but it is not the
    // plain copy a clean file gives.
    for (const std::string &finding : findings)
        err << "warning: " << CliHost::OneLine(finding) << '\n';
    return findings.empty() ? kExitOk : kExitFindings;
}

} // namespace velmora::cli
