/*
 * Routes a command line to the function that carries it out. RunCommand first pulls the common
 * options out of the arguments wherever they stand, then takes the first remaining word as the
 * command and looks it up in CommandTable. The chosen function gets the words after its name, and
 * its result becomes the exit code. The usage text is printed from the same table, so a new entry
 * there is both runnable and listed.
 */
#include "Commands.h"

#include "core/model/CalcContext.h"

#include "CheckCommand.h"
#ifdef VELMORA_CLI_EXPORT
#include "ExportCommand.h"
#include "PrintCommand.h"
#endif
#include "GenerateCommand.h"
#include "LibraryCommand.h"
#include "MarksCommand.h"
#include "ReportCommands.h"
#include "RoundtripCommand.h"
#include "ValuesCommand.h"

#include <filesystem>
#include <map>

namespace velmora::cli {

namespace {

using CommandFn = int (*)(const CommonOptions &, const std::vector<std::string> &, CliHost &,
    std::ostream &, std::ostream &);

struct CommandEntry
{
    CommandFn run;
    const char *usage;
};

// Built on the first call and shared afterwards. The map is ordered by command name, so the usage
// lists the commands alphabetically, not in the order written here. "export" and "print" exist
// just in builds with VELMORA_CLI_EXPORT; elsewhere they are unknown commands.
const std::map<std::string, CommandEntry> &CommandTable()
{
    static const std::map<std::string, CommandEntry> table = {
        {"library",
            {RunLibraryCommand,
                "library                  list the kinds of the base library, one per line"}},
        {"values",
            {RunValuesCommand,
                "values SCHEME [NAME...]  every value slot of every (or each named) primitive"}},
        {"marks", {RunMarksCommand, "marks SCHEME             every mark label after loading"}},
        {"roundtrip",
            {RunRoundtripCommand,
                "roundtrip IN OUT [--force]  load a scheme and save it (--force: over a read-only "
                "OUT)"}},
        {"check",
            {RunCheckCommand,
                "check SCHEME [--links] [--protection] [--voltage] [--disconnection] [--breaking]"
                " [--cables] [--fix-links] [--save OUT]"
                "  run the analysis; lines on stdout, each step's counters on stderr"}},
        {"generate",
            {RunGenerateCommand,
                "generate --elements N [--depth D | --chain] --out FILE  a synthetic radial "
                "scheme"}},
        {"report",
            {RunReportCommand,
                "report SCHEME KIND MASK  summary of a kind, a 1 in MASK for each value slot shown"
                " [--out FILE]"}},
        {"cables", {RunCablesCommand, "cables SCHEME            the cable journal [--out FILE]"}},
        {"faults",
            {RunFaultsCommand, "faults SCHEME            the short-circuit currents [--out FILE]"}},
#ifdef VELMORA_CLI_EXPORT
        {"export",
            {RunExportCommand,
                "export SCHEME OUT.EXT    the scheme as a picture or drawing by the extension:"
                " .bmp [--depth 1|4|8|15|16|24|32], .png, .svg, .dxf, .pdf (as print)"}},
        {"print",
            {RunPrintCommand,
                "print SCHEME OUT.pdf     the pages as printed, one PDF sheet each"
                " [--pages FROM-TO] [--fit COLSxROWS] [--paper NAME] [--landscape]"}},
#endif
    };
    return table;
}

void PrintUsage(std::ostream &stream)
{
    stream << "usage: velmora-cli [--library FILE] [--settings FILE] [--method classic|gost|iec]"
              " COMMAND [ARGS...]\n"
              "commands:\n";
    for (const auto &[name, entry] : CommandTable())
        stream << "  " << entry.usage << '\n';
}

} // namespace

// For "--method iec check a --links", rest becomes {"check", "a", "--links"}, faultMethod is set,
// and the check command receives {"a", "--links"}.
int RunCommand(std::vector<std::string> args, CliHost &host, std::ostream &out, std::ostream &err)
{
    CommonOptions options;
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string &a = args[i];
        // These words are taken even after the command name, so no command can have an option of
        // its own called --library, --settings or --method. When one is repeated, the last value
        // wins.
        if (a == "--library" || a == "--settings") {
            if (i + 1 >= args.size()) {
                err << "velmora-cli: " << a << " needs a file name\n";
                return kExitUsage;
            }
            (a == "--library" ? options.libraryFile : options.settingsFile) = args[++i];
        } else if (a == "--method") {
            // A missing value and an unknown word both end as nullopt and share one message. The
            // bound is tested before args[i + 1] is read.
            const std::optional<FaultMethod> method
                = i + 1 < args.size() ? FaultMethodOfWord(args[i + 1]) : std::nullopt;
            if (!method) {
                err << "velmora-cli: --method needs classic, gost or iec\n";
                return kExitUsage;
            }
            options.faultMethod = static_cast<std::uint8_t>(*method);
            ++i;
        } else {
            rest.push_back(a);
        }
    }
    // No command at all is a usage error, so the text goes to the error stream, unlike the help
    // request below. Help counts only as the first remaining word: "check --help" goes to the
    // check command.
    if (rest.empty()) {
        PrintUsage(err);
        return kExitUsage;
    }
    // Asked for, the usage is the answer: standard output and success.
    if (rest.front() == "--help" || rest.front() == "-h" || rest.front() == "help") {
        PrintUsage(out);
        return kExitOk;
    }
    const auto &table = CommandTable();
    const auto it = table.find(rest.front());
    if (it == table.end()) {
        err << "velmora-cli: unknown command " << rest.front() << '\n';
        PrintUsage(err);
        return kExitUsage;
    }
    // Commands read their arguments from index 0, so their own name has to go first. The iterator
    // points into the table, not into rest, and stays valid.
    rest.erase(rest.begin());
    return it->second.run(options, rest, host, out, err);
}

} // namespace velmora::cli
