/*
 * Runs the selected checks over a scheme in a fixed order and gathers a report with the counters,
 * the end and the change flag of each. RunAnalysis drives the loop and RunStep hands each step to
 * its check. The steps share one log, so its counters are copied into the report as soon as a step
 * returns, before another one can overwrite them. RunAnalysisRecorded wraps the same run in an
 * undo step, which it commits only if something changed.
 */
#include "core/analysis/AnalysisRun.h"

#include "core/analysis/DesignChecks.h"
#include "core/analysis/ProtectionCheck.h"
#include "core/analysis/VoltageLossCheck.h"
#include "core/editor/Edit.h"

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

// The link check writes its own result; the window follows it line by line and primitive by
// primitive, with the window's gauge, as it does the other checks.
class TLogProgress final : public TLinkCheckProgress
{
public:
    explicit TLogProgress(TAnalysisLog &log) : log_(log) { }

    void LineAdded(const std::string &line, const std::optional<PrimitiveRef> &subject) override
    {
        log_.AddLine(line, subject);
    }
    void Counted(const TLinkCheckResult &result) override
    {
        // The result carries running totals, so they replace the log's counters instead of being
        // added to them.
        log_.SetCounters({result.total, result.errors, result.fixed});
    }
    void GaugeStart(int maximum) override { log_.Host().GaugeStart(maximum); }
    void GaugeStep(int visited) override { log_.Host().GaugeStep(visited); }
    void GaugeStop() override { log_.Host().GaugeStop(); }

private:
    TAnalysisLog &log_;
};

struct TStepEnd
{
    TCheckEnd end = TCheckEnd::Completed;
    bool changed = false;
};

TStepEnd RunLinkCheck(TSchemeDocument &document, const TLinkCheckOptions &links, TAnalysisLog &log)
{
    // The link check counts in its own result and reaches the log only through the progress
    // object, so without this reset the previous step's numbers would stay until the first count
    // arrives.
    log.ResetCounters();
    TLinkCheckResult result;
    TLogProgress progress(log);
    LinkCheck(document, links, &result, &log.Host(), &progress);
    return {result.aborted ? TCheckEnd::Aborted : TCheckEnd::Completed, result.changed};
}

TStepEnd RunStep(TAnalysisStep step, TSchemeDocument &document, const AnalysisOptions &settings,
    const TLinkCheckOptions &links, TAnalysisLog &log)
{
    switch (step) {
    case TAnalysisStep::Links:
        return RunLinkCheck(document, links, log);
    case TAnalysisStep::Protection: {
        // Every corrected setting differs from the one it replaced.
        const TCheckEnd end = ProtectionCheck(document.Scheme(), settings, log);
        return {end, log.Counters().fixed > 0};
    }
    case TAnalysisStep::VoltageLoss:
        VoltageLossCheck(document.Scheme(), settings, log);
        break;
    case TAnalysisStep::Disconnection:
        DisconnectionCheck(document.Scheme(), settings, log);
        break;
    case TAnalysisStep::BreakingCapacity:
        BreakingCapacityCheck(document.Scheme(), log);
        break;
    case TAnalysisStep::Cables:
        CableCheck(document.Scheme(), settings, log);
        break;
    }
    // The four checks that leave the switch by break are reported with the defaults: completed,
    // nothing changed.
    return {};
}

// Every primitive of the scheme: what a repair or a correction may have changed. A repair
// changes links and pins, which only a step that replaces the objects takes back.
std::vector<TSchemeObject *> AllPrimitives(TScheme &scheme)
{
    // The pointers are borrowed from the scheme's collections, so the list must not outlive the
    // objects in it.
    std::vector<TSchemeObject *> all;
    for (const auto &elem : scheme.Elems().Items()) {
        all.push_back(elem.get());
    }
    for (const auto &wire : scheme.Wires().Items()) {
        all.push_back(wire.get());
    }
    return all;
}

} // namespace

TStepSelection SelectionOfText(std::string_view text)
{
    TStepSelection selection;
    // Reads one character per step by position: "011" unchecks the first and checks the next two.
    // Any character but '1' unchecks, surplus characters are ignored, and positions past the end
    // of a short text keep their default.
    for (size_t i = 0; i < text.size() && i < selection.checked.size(); ++i)
        selection.checked[i] = text[i] == '1';
    return selection;
}

std::string StepTitle(TAnalysisStep step)
{
    switch (step) {
    case TAnalysisStep::Links:
        return Tr("Analysis", "Проверка взаимосвязей...");
    case TAnalysisStep::Protection:
        return Tr("Analysis", "Проверка уставок защит...");
    case TAnalysisStep::VoltageLoss:
        return Tr("Analysis", "Проверка потерь напряжения...");
    case TAnalysisStep::Disconnection:
        return Tr("Analysis", "Проверка условий отключения...");
    case TAnalysisStep::BreakingCapacity:
        return Tr("Analysis", "Проверка отключающей способности...");
    // Leaves the switch for the return below it, so the function ends in a return on every path.
    case TAnalysisStep::Cables:
        break;
    }
    return Tr("Analysis", "Проверка кабелей...");
}

std::string AnalysisCaption(const std::string &schemeCaption)
{
    //: The analysis window's caption; %1 the caption of the scheme window it checks.
    return WithValues(Tr("Analysis", "Анализ [%1]"), {schemeCaption});
}

bool TAnalysisReport::FoundFaults() const
{
    // Only the error count decides; repaired primitives are not subtracted from it.
    return std::any_of(steps.begin(), steps.end(),
        [](const TStepReport &report) { return report.counters.errors > 0; });
}

bool TAnalysisReport::Changed() const
{
    return std::any_of(
        steps.begin(), steps.end(), [](const TStepReport &report) { return report.changed; });
}

TAnalysisReport RunAnalysis(TSchemeDocument &document, const TStepSelection &selection,
    const AnalysisOptions &settings, const TLinkCheckOptions &links, TAnalysisLog &log)
{
    TAnalysisReport report;
    log.ClearLines();
    for (const TAnalysisStep step :
        {TAnalysisStep::Links, TAnalysisStep::Protection, TAnalysisStep::VoltageLoss,
            TAnalysisStep::Disconnection, TAnalysisStep::BreakingCapacity, TAnalysisStep::Cables}) {
        // A skipped step gets no entry in the report, so entries must be found by their step and
        // not by a fixed index.
        if (!selection.Has(step)) {
            continue;
        }
        log.SetStepText(StepTitle(step));
        const TStepEnd end = RunStep(step, document, settings, links, log);
        // An aborted step is recorded with the counts it reached, and the loop goes on to the next
        // selected step.
        report.steps.push_back({step, log.Counters(), end.end, end.changed});
        if (end.changed) {
            document.SetSaved(false);
        }
    }
    log.SetStepText(Tr("Analysis", kAnalysisDone));
    return report;
}

TAnalysisReport RunAnalysisRecorded(UndoHistory &history, TSchemeDocument &document,
    const TStepSelection &selection, const AnalysisOptions &settings,
    const TLinkCheckOptions &links, TAnalysisLog &log)
{
    const std::vector<TSchemeObject *> before = AllPrimitives(document.Scheme());
    // Without primitives there is nothing for an undo step to replace, so the run goes ahead
    // unrecorded.
    if (before.empty()) {
        return RunAnalysis(document, selection, settings, links, log);
    }
    // Has to be read before the run, which clears the flag on a change. For a saved scheme that
    // gets repaired the flag goes from true to false in the run, back to true for the commit, and
    // to false at the end.
    const bool wasSaved = document.IsSaved();
    Edit edit(history);
    // Comes before the run, while the objects still hold the links and settings that undo has to
    // bring back.
    edit.Replacing(before);
    TAnalysisReport report = RunAnalysis(document, selection, settings, links, log);
    if (report.Changed()) {
        // The list is collected again after the run, so it names the primitives the scheme holds
        // now and not those noted before.
        edit.Created(AllPrimitives(document.Scheme()));
        edit.WholeScheme();
        edit.Named(Tr("Analysis", kAnalysisFixesStep));
        // The step leaves the point the scheme was saved at, as an editing command's does.
        document.SetSaved(wasSaved);
        edit.Commit();
        document.SetSaved(false);
    }
    return report;
}

} // namespace velmora
