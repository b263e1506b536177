/*
 * Stores each finding as a text and a subject in two parallel vectors that grow and empty
 * together, so one row number indexes both. Changes to lines, step text and counters are stored
 * first and then reported, so the host can already read the new state from the log while it is
 * being called.
 */
#include "core/analysis/AnalysisLog.h"

#include <utility>

namespace velmora {

void TAnalysisLog::AddLine(std::string line)
{
    AddLine(std::move(line), std::nullopt);
}

void TAnalysisLog::AddFinding(const TPrimitive &subject, std::string line)
{
    AddLine(std::move(line), PrimitiveRef::Of(subject));
}

void TAnalysisLog::AddLine(std::string line, std::optional<PrimitiveRef> subject)
{
    lines_.push_back(std::move(line));
    subjects_.push_back(std::move(subject));
    // The text was moved into the list above, so the host is given the stored string, not the
    // emptied parameter.
    host_->LineAdded(lines_.back());
}

void TAnalysisLog::ClearLines()
{
    lines_.clear();
    subjects_.clear();
    host_->ListCleared();
}

TPrimitive *TAnalysisLog::SubjectOf(size_t row, const TScheme &scheme) const
{
    // The range test must come first, since it guards the indexing after it.
    if (row >= subjects_.size() || !subjects_[row]) {
        return nullptr;
    }
    return subjects_[row]->Find(scheme);
}

void TAnalysisLog::SetStepText(std::string text)
{
    stepText_ = std::move(text);
    host_->StepChanged(stepText_);
}

void TAnalysisLog::ResetCounters()
{
    counters_ = {};
    CountersChanged();
}

void TAnalysisLog::SetCounters(const TCheckCounters &counters)
{
    counters_ = counters;
    CountersChanged();
}

void TAnalysisLog::CountChecked()
{
    ++counters_.total;
    CountersChanged();
}

void TAnalysisLog::CountError()
{
    ++counters_.errors;
    CountersChanged();
}

void TAnalysisLog::CountFixed()
{
    ++counters_.fixed;
    CountersChanged();
}

} // namespace velmora
