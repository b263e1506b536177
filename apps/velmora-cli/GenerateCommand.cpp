// velmora-cli generate: writes a synthetic radial scheme of about N elements, for benchmarks
// and large-scheme tests.
#include "GenerateCommand.h"

#include "CliSession.h"
#include "core/document/SchemeFile.h"
#include "core/document/SyntheticDrawing.h"
#include "core/text/Strings.h"

namespace velmora::cli {

namespace {

// Reads a count of zero or more. On text that is no number, or a negative one, it writes a line
// naming the option and leaves value as it was.
bool ReadCount(const std::string &option, const std::string &text, int &value, std::ostream &err)
{
    const auto parsed = ParseInt(text);
    if (!parsed || *parsed < 0) {
        err << "velmora-cli: " << option << " needs a whole number, not " << text << '\n';
        return false;
    }
    value = *parsed;
    return true;
}

} // namespace

// All arguments are checked before the session opens, so a mistyped command line ends without
// loading settings or library.
int RunGenerateCommand(const CommonOptions &options, const std::vector<std::string> &args,
    CliHost &host, std::ostream &, std::ostream &err)
{
    TDrawingShape shape;
    // Marks --elements as not given. ReadCount refuses negative numbers, so -1 cannot come from
    // the user, and "--elements 0" still counts as given.
    shape.elements = -1;
    std::string out;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string &a = args[i];
        if (a == "--chain") {
            shape.chain = true;
        } else if ((a == "--elements" || a == "--depth" || a == "--out") && i + 1 < args.size()) {
            // Steps onto the value, which is taken whatever it looks like. An option standing last
            // has no value and ends in the unexpected-argument branch instead.
            const std::string &value = args[++i];
            if (a == "--out")
                out = value;
            else if (!ReadCount(a, value, a == "--elements" ? shape.elements : shape.depth, err))
                return kExitUsage;
        } else {
            err << "velmora-cli: generate: unexpected argument " << a << '\n';
            return kExitUsage;
        }
    }
    if (shape.elements < 0 || out.empty()) {
        err << "velmora-cli: generate needs --elements N and --out FILE\n";
        return kExitUsage;
    }
    CliSession session;
    if (!OpenCliSession(options, session, host, err))
        return kExitUsage;
    // The drawing is built straight into the scheme of a new, empty document, which already
    // carries the session's settings when it is saved.
    const auto document = session.NewDocument(host);
    BuildSyntheticDrawing(document->Scheme(), shape);
    if (SaveScheme(*document, out) != 0) {
        err << "velmora-cli: cannot write scheme " << out << '\n';
        return kExitUsage;
    }
    return kExitOk;
}

} // namespace velmora::cli
