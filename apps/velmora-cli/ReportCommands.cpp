// velmora-cli report, cables and faults: the summaries of a scheme as tab-separated text, the
// same table the report window shows. Standard output gets the rows only, so that a script can
// read them directly; --out writes the file the report window saves, in the format its
// extension chooses (an Excel workbook, CSV, or the text with its title).
#include "ReportCommands.h"

#include "CliSession.h"
#include "core/reports/ReportFiles.h"
#include "core/reports/ReportText.h"
#include "core/reports/Summary.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace velmora::cli {

namespace {

struct SummaryArgs
{
    std::vector<std::string> positional;
    std::string outFile;
};

// Takes --out FILE from anywhere among the arguments.
std::optional<SummaryArgs> ParseSummaryArgs(const std::string &command,
    const std::vector<std::string> &args, size_t positionalCount, std::ostream &err)
{
    SummaryArgs parsed;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--out") {
            parsed.positional.push_back(args[i]);
            continue;
        }
        if (i + 1 >= args.size()) {
            err << "velmora-cli: --out needs a file name\n";
            return std::nullopt;
        }
        parsed.outFile = args[++i];
    }
    if (parsed.positional.size() != positionalCount) {
        err << "velmora-cli: " << command << " takes "
            << (positionalCount == 1 ? "SCHEME" : "SCHEME KIND MASK") << " [--out FILE]\n";
        return std::nullopt;
    }
    return parsed;
}

// The library's kind of the identifier; none, after a line on err, when it has no such kind.
const TKind *LibraryKind(const TLibrary &library, std::string_view kindId, std::ostream &err)
{
    const TKind *kind = library.KindOfId(kindId);
    if (!kind)
        err << "velmora-cli: the library has no kind " << kindId << '\n';
    return kind;
}

int WriteSummary(const TSummary &summary, const SummaryArgs &args, CliHost &host, std::ostream &out)
{
    if (!args.outFile.empty()) {
        const ReportHeading heading {summary.title,
            std::filesystem::path(args.positional.front()).filename().string(), TodayText()};
        return SaveReport(args.outFile, heading, summary.table, host) ? kExitOk : kExitUsage;
    }
    for (const std::string &line : ReportTextLines("", summary.table))
        out << line << '\n';
    return kExitOk;
}

int RunFixedSummary(const std::string &command, const TFixedSummary &fixed,
    const CommonOptions &options, const std::vector<std::string> &args, CliHost &host,
    std::ostream &out, std::ostream &err)
{
    const auto parsed = ParseSummaryArgs(command, args, 1, err);
    if (!parsed)
        return kExitUsage;
    CliSession session;
    const auto document = OpenCliScheme(options, session, parsed->positional[0], host, err);
    if (!document)
        return kExitUsage;
    if (!LibraryKind(session.library, fixed.kindId, err))
        return kExitUsage;
    const std::optional<TSummary> summary = FixedSummary(document->Scheme(), fixed);
    if (!summary)
        return kExitUsage;
    return WriteSummary(*summary, *parsed, host, out);
}

} // namespace

int RunReportCommand(const CommonOptions &options, const std::vector<std::string> &args,
    CliHost &host, std::ostream &out, std::ostream &err)
{
    const auto parsed = ParseSummaryArgs("report", args, 3, err);
    if (!parsed)
        return kExitUsage;
    CliSession session;
    const auto document = OpenCliScheme(options, session, parsed->positional[0], host, err);
    if (!document)
        return kExitUsage;
    const TKind *kind = LibraryKind(session.library, parsed->positional[1], err);
    if (!kind)
        return kExitUsage;
    const std::optional<TReportTable> table
        = Report(document->Scheme(), *kind, parsed->positional[2]);
    if (!table)
        return kExitUsage;
    return WriteSummary(TSummary {ReportTitle(*kind), *table}, *parsed, host, out);
}

int RunCablesCommand(const CommonOptions &options, const std::vector<std::string> &args,
    CliHost &host, std::ostream &out, std::ostream &err)
{
    return RunFixedSummary("cables", kCableSummary, options, args, host, out, err);
}

int RunFaultsCommand(const CommonOptions &options, const std::vector<std::string> &args,
    CliHost &host, std::ostream &out, std::ostream &err)
{
    return RunFixedSummary("faults", kShortCircuitSummary, options, args, host, out, err);
}

} // namespace velmora::cli
