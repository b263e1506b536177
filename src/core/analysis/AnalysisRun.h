#pragma once

#include "core/analysis/AnalysisLog.h"
#include "core/analysis/AnalysisOptions.h"
#include "core/analysis/CheckEnd.h"
#include "core/document/LinkCheck.h"
#include "core/document/SchemeDocument.h"
#include "core/editor/UndoHistory.h"
#include "core/text/Translation.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The checks of the analysis, in the order they run.
enum class TAnalysisStep
{
    Links,
    Protection,
    VoltageLoss,
    Disconnection,
    BreakingCapacity,
    Cables,
};
inline constexpr int kAnalysisStepCount = 6;

// Which checks the analysis window has checked.
struct TStepSelection
{
    std::array<bool, kAnalysisStepCount> checked {};

    bool Has(TAnalysisStep step) const { return checked[static_cast<size_t>(step)]; }
    // The run button is enabled exactly while at least one check is chosen.
    bool Any() const
    {
        for (const bool on : checked) {
            if (on)
                return true;
        }
        return false;
    }
};

// The selection a menu command opens the window with: one character per check, in step
// order, "1" for checked; "100" the links only, "000" none. Characters beyond the sixth are
// ignored, missing ones leave their checks unchecked.
TStepSelection SelectionOfText(std::string_view text);

// "Проверка взаимосвязей..." and the like: the process panel while the step runs.
std::string StepTitle(TAnalysisStep step);
// The process panel after a run, shown through Tr("Analysis", ...).
inline constexpr const char *kAnalysisDone = TrNoop("Analysis", "Анализ завершен");
// The window's caption for a scheme window of that caption.
std::string AnalysisCaption(const std::string &schemeCaption);

struct TStepReport
{
    TAnalysisStep step;
    TCheckCounters counters;
    TCheckEnd end;
    // The step changed the scheme: links repaired, free pins deleted, settings corrected. A
    // link check may change it without a primitive counted as fixed (one of two findings
    // repaired, or an abort after a repair).
    bool changed = false;
};

// The steps a run made, in order, each with the counters it ended with.
struct TAnalysisReport
{
    std::vector<TStepReport> steps;

    // Whether a check found a faulty primitive.
    bool FoundFaults() const;
    // Whether a check changed the scheme.
    bool Changed() const;
};

// Runs the chosen checks over the document's scheme, in step order, into the log, which is
// emptied first: the link check with the given options, then the protection and voltage-loss
// checks with the settings. Each check starts its counters from zero, and a check that
// changed the scheme marks it modified. An aborted check ends at once and the run
// goes on with the next one.
TAnalysisReport RunAnalysis(TSchemeDocument &document, const TStepSelection &selection,
    const AnalysisOptions &settings, const TLinkCheckOptions &links, TAnalysisLog &log);

// The step a run that changed the scheme leaves in the history, named through
// Tr("Analysis", ...).
inline constexpr const char *kAnalysisFixesStep = TrNoop("Analysis", "Анализ: исправления");
// The same run over a scheme window's history: when it changed the scheme (links repaired,
// protection settings corrected), the change is one step, kAnalysisFixesStep, undone and
// redone as a whole; a run that changed nothing records nothing.
TAnalysisReport RunAnalysisRecorded(UndoHistory &history, TSchemeDocument &document,
    const TStepSelection &selection, const AnalysisOptions &settings,
    const TLinkCheckOptions &links, TAnalysisLog &log);

} // namespace velmora
