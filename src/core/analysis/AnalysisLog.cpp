#include "core/analysis/AnalysisLog.h"

#include <utility>

namespace velmora {

void TAnalysisLog::AddLine(std::string line)
{
    lines_.push_back(std::move(line));
    host_->LineAdded(lines_.back());
}

void TAnalysisLog::ClearLines()
{
    lines_.clear();
    host_->ListCleared();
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
