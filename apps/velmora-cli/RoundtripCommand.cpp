// velmora-cli roundtrip: loads a scheme and saves it again, as opening and saving it in the
// program would, and lists what the reading kept or found wrong. A read-only OUT is kept
// unless --force is given.
#include "RoundtripCommand.h"

#include "CliSession.h"
#include "core/document/SchemeFile.h"
#include "core/text/TextFile.h"

namespace velmora::cli {

int RunRoundtripCommand(const CommonOptions &options, const std::vector<std::string> &args,
    CliHost &host, std::ostream &, std::ostream &err)
{
    std::vector<std::string> files;
    ReadOnlyTarget readOnly = ReadOnlyTarget::Ask;
    for (const std::string &arg : args) {
        if (arg == "--force")
            readOnly = ReadOnlyTarget::Replace;
        else
            files.push_back(arg);
    }
    if (files.size() != 2) {
        err << "velmora-cli: roundtrip needs an input and an output scheme file\n";
        return kExitUsage;
    }
    CliSession session;
    const auto document = OpenCliScheme(options, session, files[0], host, err);
    if (!document)
        return kExitUsage;
    // Read before the save, which forgets the faults once the file matches the scheme.
    const std::vector<std::string> findings = document->ReadReport().Lines();
    // The host answers the read-only question with No: a script replaces such a file only
    // when it says so.
    if (SaveScheme(*document, files[1], readOnly) != 0) {
        err << "velmora-cli: cannot write scheme " << files[1];
        if (readOnly == ReadOnlyTarget::Ask && IsReadOnlyFile(files[1]))
            err << " (read-only; --force replaces it)";
        err << '\n';
        return kExitUsage;
    }
    // Kept records and faults of the file: OUT is written all the same, but it is not the
    // plain copy a clean file gives.
    for (const std::string &finding : findings)
        err << "warning: " << CliHost::OneLine(finding) << '\n';
    return findings.empty() ? kExitOk : kExitFindings;
}

} // namespace velmora::cli
