/*
 * Takes the program's calls to its host without showing anything, and appends messages, status
 * texts, hints and progress to one list in the order they come. Beside that list it keeps the
 * latest state: the status text and whether it is an error, the gauge, and the busy depth. Message
 * boxes are answered from a queue that a test fills beforehand, then by defaults. The query
 * methods filter the list, and Dump prints it for failure reports.
 */
#include "support/RecordingHost.h"

namespace velmora::test {

MsgAnswer RecordingHost::Message(
    MsgKind kind, const std::string &title, const std::string &text, MsgButtons buttons)
{
    HostEvent e;
    e.type = HostEvent::Type::Message;
    e.kind = kind;
    e.title = title;
    e.text = text;
    e.buttons = buttons;
    events.push_back(e);
    // Scripted answers go first, one per message and without regard to its buttons: after
    // Script({No, Ok}) the third message gets the default.
    if (!script_.empty()) {
        const MsgAnswer a = script_.front();
        script_.pop_front();
        return a;
    }
    // With the queue empty, a question is answered No or Cancel, so a test that wants consent must
    // script it.
    switch (buttons) {
    case MsgButtons::Ok:
    case MsgButtons::OkHelp:
        return MsgAnswer::Ok;
    case MsgButtons::YesNoHelp:
        return MsgAnswer::No;
    case MsgButtons::YesNoCancel:
        return MsgAnswer::Cancel;
    }
    return MsgAnswer::Ok;
}

void RecordingHost::ShowStatus(const std::string &text)
{
    // Filled by position, so the order of HostEvent's fields matters: the text is fifth and the
    // two numbers are last.
    events.push_back({HostEvent::Type::Status, {}, {}, {}, text, 0, 0});
    status = text;
    statusIsError = false;
}

void RecordingHost::ShowStatusError(const std::string &text)
{
    events.push_back({HostEvent::Type::StatusError, {}, {}, {}, text, 0, 0});
    status = text;
    statusIsError = true;
}

void RecordingHost::ShowMenuHint(const std::string &text)
{
    events.push_back({HostEvent::Type::MenuHint, {}, {}, {}, text, 0, 0});
}

void RecordingHost::ProgressStart(int minimum, int maximum)
{
    events.push_back({HostEvent::Type::ProgressStart, {}, {}, {}, {}, minimum, maximum});
    gaugeVisible = true;
}

void RecordingHost::ProgressStep(int position)
{
    events.push_back({HostEvent::Type::ProgressStep, {}, {}, {}, {}, position, 0});
}

void RecordingHost::ProgressStop()
{
    events.push_back({HostEvent::Type::ProgressStop, {}, {}, {}, {}, 0, 0});
    gaugeVisible = false;
}

void RecordingHost::SetBusy(bool busy)
{
    // A count rather than a flag, because busy sections can nest: true, true, false leaves the
    // depth one higher than before. No event is recorded.
    busyDepth += busy ? 1 : -1;
}

void RecordingHost::Script(std::initializer_list<MsgAnswer> answers)
{
    // Added at the back, so answers left from an earlier call are used up before these.
    script_.insert(script_.end(), answers.begin(), answers.end());
}

std::vector<std::string> RecordingHost::Messages() const
{
    std::vector<std::string> out;
    for (const auto &e : events)
        if (e.type == HostEvent::Type::Message)
            out.push_back(e.text);
    return out;
}

std::vector<std::string> RecordingHost::StatusTexts() const
{
    std::vector<std::string> out;
    for (const auto &e : events)
        if (e.type == HostEvent::Type::Status)
            out.push_back(e.text);
    return out;
}

std::vector<std::string> RecordingHost::StatusErrors() const
{
    std::vector<std::string> out;
    for (const auto &e : events)
        if (e.type == HostEvent::Type::StatusError)
            out.push_back(e.text);
    return out;
}

const HostEvent *RecordingHost::LastMessage() const
{
    // Searched from the end. The result points into the list and is not a copy, so read it before
    // more events are recorded; null means there was no message.
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (it->type == HostEvent::Type::Message)
            return &*it;
    return nullptr;
}

std::string RecordingHost::Dump() const
{
    // Indexed by the numeric value of the message kind, so the order must follow that enumeration,
    // and a new kind needs its word here.
    static const char *kKinds[] = {"warning", "error", "information", "question"};
    std::string out;
    for (const auto &e : events) {
        switch (e.type) {
        case HostEvent::Type::Message:
            out += std::string(kKinds[static_cast<int>(e.kind)]) + " [" + e.title + "]: " + e.text;
            break;
        case HostEvent::Type::Status:
            out += "status: " + e.text;
            break;
        case HostEvent::Type::StatusError:
            out += "status-error: " + e.text;
            break;
        case HostEvent::Type::MenuHint:
            out += "hint: " + e.text;
            break;
        case HostEvent::Type::ProgressStart:
            // A start from 0 to 10 prints as "progress-start 0 10".
            out += "progress-start " + std::to_string(e.a) + " " + std::to_string(e.b);
            break;
        case HostEvent::Type::ProgressStep:
            out += "progress-step " + std::to_string(e.a);
            break;
        case HostEvent::Type::ProgressStop:
            out += "progress-stop";
            break;
        }
        out += "\n";
    }
    return out;
}

} // namespace velmora::test
