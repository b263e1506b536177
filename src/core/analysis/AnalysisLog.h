#pragma once

#include "core/document/LinkCheck.h"
#include "core/model/PrimitiveRef.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

// The three numbers a check keeps while it runs: primitives checked, primitives with findings
// and primitives repaired.
struct TCheckCounters
{
    int total = 0;
    int errors = 0;
    int fixed = 0;

    friend bool operator==(const TCheckCounters &, const TCheckCounters &) = default;
};

// What the protection check asks when a weak setting is to be set by the user: the device and
// its currents as the question dialog shows them, and the setting to edit.
struct TSettingQuestion
{
    // The device, which the window shows while the question is open.
    TElem *device = nullptr;
    std::string elemName;
    std::string faultCurrent; // Iав, amperes
    std::string backupFaultCurrent; // Iав.рез, amperes
    std::string loadCurrent; // Iн, amperes
    std::string setting; // Iуст, the text the user edits
};

struct TSettingAnswer
{
    enum class Action
    {
        Accept, // take the edited text as the new setting
        Skip, // leave this device and go on
        Abort, // end the check at once
    };
    Action action = Action::Skip;
    std::string setting;
};

// The analysis window as the checks see it: the list of findings, the counter panels, the
// gauge and the question dialogs. Every call has a quiet default, so a host without a window
// (the command line, a test) overrides only what it shows; a question is answered as its
// cancel or skip button would: the link question breaks the check off, the setting question
// goes on with the next device.
class TAnalysisHost : public TChoiceHost
{
public:
    virtual void LineAdded(const std::string & /*line*/) { }
    virtual void ListCleared() { }
    // The counter panels repaint at once whenever a number changes.
    virtual void CountersChanged(const TCheckCounters & /*counters*/) { }
    // The name of the running step, or "Анализ завершен".
    virtual void StepChanged(const std::string & /*text*/) { }

    virtual void GaugeStart(int /*maximum*/) { }
    virtual void GaugeStep(int /*position*/) { }
    virtual void GaugeStop() { }

    int AskChoice(const TLinkQuestion & /*question*/) override { return kAbortChoice; }
    virtual TSettingAnswer AskSetting(const TSettingQuestion & /*question*/)
    {
        return {TSettingAnswer::Action::Skip, {}};
    }
};

// The findings list and the counters of the analysis window, kept apart from the window so
// that the checks run anywhere. Every change is passed on to the host at once.
class TAnalysisLog
{
public:
    explicit TAnalysisLog(TAnalysisHost &host) : host_(&host) { }

    TAnalysisHost &Host() const { return *host_; }

    const std::vector<std::string> &Lines() const { return lines_; }
    // The primitive each line is about, by row: none for a heading or a total.
    const std::vector<std::optional<PrimitiveRef>> &Subjects() const { return subjects_; }
    // A heading or a total.
    void AddLine(std::string line);
    // A finding about the primitive; its text begins with the primitive's label.
    void AddFinding(const TPrimitive &subject, std::string line);
    void AddLine(std::string line, std::optional<PrimitiveRef> subject);
    void ClearLines();
    // The primitive the line of the row is about, as the scheme holds it now; none for a
    // heading, a total or a row past the end, and none once the primitive is gone or renamed.
    TPrimitive *SubjectOf(size_t row, const TScheme &scheme) const;

    // The running step as the process panel shows it.
    const std::string &StepText() const { return stepText_; }
    void SetStepText(std::string text);

    const TCheckCounters &Counters() const { return counters_; }
    // Each check starts from zero.
    void ResetCounters();
    // The counters of a check that counted on its own.
    void SetCounters(const TCheckCounters &counters);
    void CountChecked();
    void CountError();
    void CountFixed();

private:
    void CountersChanged() { host_->CountersChanged(counters_); }

    TAnalysisHost *host_;
    std::vector<std::string> lines_;
    // One entry per line.
    std::vector<std::optional<PrimitiveRef>> subjects_;
    std::string stepText_;
    TCheckCounters counters_;
};

// Shows the window's gauge over the primitives a check visits and hides it on every exit
// path, an aborted check included.
class TCheckGauge
{
public:
    TCheckGauge(TAnalysisHost &host, int maximum) : host_(host) { host_.GaugeStart(maximum); }
    ~TCheckGauge() { host_.GaugeStop(); }
    TCheckGauge(const TCheckGauge &) = delete;
    TCheckGauge &operator=(const TCheckGauge &) = delete;

    void Step(int visited) { host_.GaugeStep(visited); }

private:
    TAnalysisHost &host_;
};

} // namespace velmora
