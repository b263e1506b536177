// velmora-cli check: the analysis of a scheme without its window. The list's lines go to
// standard output exactly as the window shows them, and each step's counters to standard
// error as "total N errors N fixed N". Questions take the cancel or skip answer.
#include "CheckCommand.h"

#include "CliSession.h"
#include "core/analysis/AnalysisRun.h"
#include "core/app/Settings.h"
#include "core/document/SchemeFile.h"

namespace velmora::cli {

namespace {

// The analysis window on a terminal: questions are shown on standard error and answered as
// their cancel (link question) or skip (setting question) buttons would.
class CliAnalysisHost : public TAnalysisHost
{
public:
    explicit CliAnalysisHost(std::ostream &err) : err_(err) { }

    int AskChoice(const TLinkQuestion &question) override
    {
        err_ << "question: " << CliHost::OneLine(question.text) << '\n';
        return TAnalysisHost::AskChoice(question);
    }
    TSettingAnswer AskSetting(const TSettingQuestion &question) override
    {
        err_ << "question: Уставка защиты " << question.elemName << '\n';
        return TAnalysisHost::AskSetting(question);
    }

private:
    std::ostream &err_;
};

struct CheckArgs
{
    std::string scheme;
    TStepSelection steps;
    bool fixLinks = false;
    std::string saveTo;
};

bool ParseCheckArgs(const std::vector<std::string> &args, CheckArgs &parsed, std::ostream &err)
{
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string &a = args[i];
        if (a == "--links") {
            parsed.steps.checked[0] = true;
        } else if (a == "--protection") {
            parsed.steps.checked[1] = true;
        } else if (a == "--voltage") {
            parsed.steps.checked[2] = true;
        } else if (a == "--disconnection") {
            parsed.steps.checked[3] = true;
        } else if (a == "--breaking") {
            parsed.steps.checked[4] = true;
        } else if (a == "--cables") {
            parsed.steps.checked[5] = true;
        } else if (a == "--fix-links") {
            parsed.fixLinks = true;
        } else if (a == "--save") {
            if (i + 1 >= args.size()) {
                err << "velmora-cli: check: --save needs a file name\n";
                return false;
            }
            parsed.saveTo = args[++i];
        } else if (parsed.scheme.empty() && !a.starts_with("--")) {
            parsed.scheme = a;
        } else {
            err << "velmora-cli: check: unexpected argument " << a << '\n';
            return false;
        }
    }
    if (parsed.scheme.empty()) {
        err << "velmora-cli: check needs a scheme file\n";
        return false;
    }
    if (!parsed.steps.Any()) {
        parsed.steps = SelectionOfText("111");
    }
    return true;
}

// Without --fix-links the link check only reports: every reaction is "ignore" and free pins
// stay, so the scheme is left as it was.
TLinkCheckOptions LinkOptions(const TSettings &settings, bool fixLinks)
{
    TLinkCheckOptions options = LinkCheckOptionsOf(settings);
    if (!fixLinks) {
        options.deleteFreePins = false;
        options.elemWire = ElemLinkReaction::Ignore;
        options.elemElem = ElemLinkReaction::Ignore;
        options.wireElem = WireLinkReaction::Ignore;
    }
    return options;
}

} // namespace

int RunCheckCommand(const CommonOptions &options, const std::vector<std::string> &args,
    CliHost &host, std::ostream &out, std::ostream &err)
{
    CheckArgs parsed;
    if (!ParseCheckArgs(args, parsed, err))
        return kExitUsage;
    CliSession session;
    const auto document = OpenCliScheme(options, session, parsed.scheme, host, err);
    if (!document)
        return kExitUsage;

    CliAnalysisHost window(err);
    TAnalysisLog log(window);
    const TAnalysisReport report = RunAnalysis(*document, parsed.steps, session.settings,
        LinkOptions(session.settings, parsed.fixLinks), log);
    for (const std::string &line : log.Lines())
        out << line << '\n';
    for (const TStepReport &step : report.steps) {
        err << "total " << step.counters.total << " errors " << step.counters.errors << " fixed "
            << step.counters.fixed << '\n';
    }
    if (!parsed.saveTo.empty() && SaveScheme(*document, parsed.saveTo) != 0) {
        err << "velmora-cli: cannot write scheme " << parsed.saveTo << '\n';
        return kExitUsage;
    }
    return report.FoundFaults() ? kExitFindings : kExitOk;
}

} // namespace velmora::cli
