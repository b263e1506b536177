#pragma once

#include "core/host/UiHost.h"

#include <deque>
#include <string>
#include <vector>

namespace velmora::test {

// One call the core made on its host, as the user would have seen it.
struct HostEvent
{
    enum class Type
    {
        Message,
        Status,
        StatusError,
        MenuHint,
        ProgressStart,
        ProgressStep,
        ProgressStop,
    };
    Type type = Type::Message;
    MsgKind kind = MsgKind::Warning;
    MsgButtons buttons = MsgButtons::Ok;
    std::string title;
    std::string text;
    int a = 0;
    int b = 0;
};

// A host that records everything and answers message boxes from a script (then with the
// default answer: OK, or No where there is no OK, ... the safe button).
class RecordingHost : public UiHost
{
public:
    MsgAnswer Message(MsgKind kind, const std::string &title, const std::string &text,
        MsgButtons buttons) override;
    void ShowStatus(const std::string &text) override;
    void ShowStatusError(const std::string &text) override;
    void ShowMenuHint(const std::string &text) override;
    void ProgressStart(int minimum, int maximum) override;
    void ProgressStep(int position) override;
    void ProgressStop() override;
    void SetBusy(bool busy) override;

    // Answers for the next message boxes, in order.
    void Script(std::initializer_list<MsgAnswer> answers);

    std::vector<HostEvent> events;
    // Every message box text, in order, for short assertions.
    std::vector<std::string> Messages() const;
    std::vector<std::string> StatusTexts() const;
    std::vector<std::string> StatusErrors() const;
    const HostEvent *LastMessage() const;
    int busyDepth = 0;
    bool gaugeVisible = false;
    std::string status;
    bool statusIsError = false;
    void Clear() { events.clear(); }

    // Everything recorded, one line per event, for failure messages.
    std::string Dump() const;

private:
    std::deque<MsgAnswer> script_;
};

} // namespace velmora::test
