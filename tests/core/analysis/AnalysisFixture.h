#pragma once

// Schemes for the checks: the calculation test kinds with a few more that the checks tell
// apart, and an analysis window host that records what the window would show and answers
// the setting question from a script.

#include "analysis/AnalysisLog.h"
#include "app/Settings.h"
#include "core/calc/CalcFixture.h"

#include <deque>
#include <sstream>

namespace velmora::test {

inline std::vector<std::string> AnalysisTestLibraryLines()
{
    std::vector<std::string> lines = CalcTestLibraryLines();
    const std::vector<std::string> kinds = {
        "#[Точка КЗ]Точка КЗ/КЗ",
        "RECT(0,0,4,4)",
        "!",
        "#[Трансформатор]Трансформатор с нагрузкой/ТН",
        "RECT(0,0,10,10)",
        "K",
        "R",
        "X",
        "P",
        "cosф",
        "!",
        "#[Приемник]Нагрузка без мощности/НБ",
        "RECT(0,0,10,10)",
        "cosф",
        "!",
    };
    lines.insert(lines.end(), kinds.begin(), kinds.end());
    return lines;
}

class RecordingAnalysisHost : public TAnalysisHost
{
public:
    void LineAdded(const std::string &line) override { shown.push_back(line); }
    void ListCleared() override { shown.clear(); }
    void CountersChanged(const TCheckCounters &c) override { counters = c; }
    void StepChanged(const std::string &text) override { steps.push_back(text); }
    void GaugeStart(int maximum) override
    {
        gauge << "start " << maximum << ";";
        gaugeVisible = true;
    }
    void GaugeStep(int position) override { gauge << position << ";"; }
    void GaugeStop() override
    {
        gauge << "stop;";
        gaugeVisible = false;
    }
    TSettingAnswer AskSetting(const TSettingQuestion &question) override
    {
        questions.push_back(question);
        if (answers.empty()) {
            return TAnalysisHost::AskSetting(question);
        }
        TSettingAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::vector<std::string> shown;
    TCheckCounters counters;
    std::vector<std::string> steps;
    std::ostringstream gauge;
    bool gaugeVisible = false;
    std::vector<TSettingQuestion> questions;
    std::deque<TSettingAnswer> answers;
};

class AnalysisFixture : public CalcFixture
{
protected:
    AnalysisFixture()
    {
        library.LoadFromLines(AnalysisTestLibraryLines(), host);
        settings = DefaultSettings("/velmora/");
    }

    // Everything the list shows, one line each, for failure messages.
    std::string Listing() const
    {
        std::string text;
        for (const std::string &line : log.Lines())
            text += line + "\n";
        return text;
    }

    TSettings settings;
    RecordingAnalysisHost window;
    TAnalysisLog log {window};
};

} // namespace velmora::test
